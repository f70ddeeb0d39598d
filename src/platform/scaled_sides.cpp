/*
 * Maps one axis of a scaled picture onto target pixels, so a caller works out columns and rows
 * separately. cutSpan trims source and target together, and its rounded lengths can then go to
 * sourceSteps, whose offsets count from the cut start. wholeSide steps over the uncut target and
 * keeps the entries inside the clip, so clipping does not shift which source pixel a target pixel
 * shows.
 */
#include "platform/scaled_sides.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform_internal {

ScaledSpan cutSpan(int sourceStart, int sourceLength, int targetStart, int targetLength,
                   int clipStart, int clipLength) {
    const double scale = static_cast<double>(targetLength) / sourceLength;
    double source0 = sourceStart;
    double source1 = source0 + sourceLength;
    double target0 = targetStart - clipStart;
    double target1 = target0 + targetLength;
    if (target0 < 0) {
        // target0 is negative here, so the source start moves forward: 10 source pixels on a
        // target of 20 at -4, clipped to [0, 10), keep source 2 to 7.
        source0 -= target0 / scale;
        target0 = 0;
    }
    if (target1 > clipLength) {
        source1 -= (target1 - clipLength) / scale;
        target1 = clipLength;
    }
    target0 += clipStart;
    target1 += clipStart;
    return {static_cast<int>(std::round(source0)), static_cast<int>(std::round(source1 - source0)),
            static_cast<int>(std::round(target0)), static_cast<int>(std::round(target1 - target0))};
}

std::vector<int> sourceSteps(int sourceLength, int targetLength) {
    return sourceSteps(sourceLength, targetLength, 0, targetLength);
}

std::vector<int> sourceSteps(int sourceLength, int targetLength, int first, int count) {
    std::vector<int> steps(static_cast<std::size_t>(std::max(count, 0)));
    // targetLength must not be zero, and sourceLength must stay below 65536 to survive the shift.
    // Rounding down keeps the last position inside the source.
    const std::uint32_t step =
        (static_cast<std::uint32_t>(sourceLength) << 16) / static_cast<std::uint32_t>(targetLength);
    // 10 pixels onto 4 step by 2.5 from 1.25, giving 1, 3, 6, 8.
    std::uint32_t position = step / 2 + static_cast<std::uint32_t>(first) * step;
    for (int& source : steps) {
        source = static_cast<int>(position >> 16);
        position += step;
    }
    return steps;
}

Side wholeSide(int sourceStart, int sourceLength, int targetStart, int targetLength, int clipStart,
               int clipLength, bool mirrored) {
    const int first = std::max(targetStart, clipStart);
    const int end = std::min(targetStart + targetLength, clipStart + clipLength);
    Side side{first, end - first, {}};
    // Outside the clip the length is zero or negative and sources stays empty.
    if (side.length <= 0) return side;
    // Mirrored, the target's pixel n shows the scaled picture's pixel targetLength - 1 - n.
    const int offset = first - targetStart;
    // With targetLength 10, offset 2 and length 5, steps 3 to 7 are taken, then reversed.
    const int from = mirrored ? targetLength - offset - side.length : offset;
    side.sources = sourceSteps(sourceLength, targetLength, from, side.length);
    if (mirrored) std::reverse(side.sources.begin(), side.sources.end());
    for (int& source : side.sources)
        source += sourceStart;
    return side;
}

}  // namespace platform_internal
