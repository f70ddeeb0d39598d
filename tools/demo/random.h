#pragma once

#include <cstdint>

namespace demo {

// A small deterministic generator (xorshift), so that every build writes the same pictures and
// sounds.
struct Random {
    uint32_t state = 0x2545f491u;

    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    float uniform() { return static_cast<float>(next() >> 8) / static_cast<float>(1 << 24); }
    float between(float low, float high) { return low + (high - low) * uniform(); }
};

}  // namespace demo
