#include "platform/faded_rows.h"

#include <algorithm>
#include <array>

namespace platform_internal {
namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

// x / 255 rounded down, for x up to 255 * 255.
constexpr unsigned byFull(unsigned x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// The source pixel as SDL's generic path weighs it: the channels tinted, the alpha weighted by
// the draw's, and the channels weighted by that alpha where it is below full.
struct Weighed {
    std::array<unsigned, kAlpha> channels;
    unsigned alpha;
};

Weighed weighed(const std::uint8_t* source, const std::array<unsigned, kAlpha>& tint,
                unsigned strength) {
    Weighed pixel{};
    pixel.alpha = byFull(source[kAlpha] * strength);
    for (std::size_t c = 0; c < kAlpha; ++c) {
        const unsigned tinted = byFull(source[c] * tint[c]);
        pixel.channels[c] = pixel.alpha < 255 ? byFull(tinted * pixel.alpha) : tinted;
    }
    return pixel;
}

std::array<unsigned, kAlpha> tintChannels(RowTint tint) {
    return {tint.r, tint.g, tint.b};
}

}  // namespace

void blendFadedSteppedRow(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                          int pixels, RowTint tint, std::uint8_t alpha) {
    const std::array<unsigned, kAlpha> channels = tintChannels(tint);
    for (int x = 0; x < pixels; ++x, screen += kChannels) {
        const std::uint8_t* from = source + static_cast<std::ptrdiff_t>(columns[x]) * kChannels;
        const Weighed pixel = weighed(from, channels, alpha);
        const unsigned rest = 255 - pixel.alpha;
        for (std::size_t c = 0; c < kAlpha; ++c)
            screen[c] = static_cast<std::uint8_t>(pixel.channels[c] + byFull(rest * screen[c]));
        screen[kAlpha] = static_cast<std::uint8_t>(pixel.alpha + byFull(rest * screen[kAlpha]));
    }
}

void addLightSteppedRow(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                        int pixels, RowTint tint, std::uint8_t alpha) {
    const std::array<unsigned, kAlpha> channels = tintChannels(tint);
    for (int x = 0; x < pixels; ++x, screen += kChannels) {
        const std::uint8_t* from = source + static_cast<std::ptrdiff_t>(columns[x]) * kChannels;
        const Weighed pixel = weighed(from, channels, alpha);
        for (std::size_t c = 0; c < kAlpha; ++c)
            screen[c] = static_cast<std::uint8_t>(std::min(pixel.channels[c] + screen[c], 255u));
    }
}

}  // namespace platform_internal
