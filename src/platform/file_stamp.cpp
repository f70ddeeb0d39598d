#include "platform/file_stamp.h"

#include <cstring>

namespace platform_internal {

// Eight bytes a step, each step mixed in by a multiply and a shift.
FileStamp stampOf(const std::vector<std::uint8_t>& bytes) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = bytes.size();
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    for (; at < bytes.size(); ++at) {
        hash = (hash ^ bytes[at]) * kMultiplier;
        hash ^= hash >> 29;
    }
    return {bytes.size(), hash};
}

}  // namespace platform_internal
