#include "platform/scaled_sides.h"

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
    std::vector<int> steps(static_cast<std::size_t>(targetLength));
    const std::uint32_t step =
        (static_cast<std::uint32_t>(sourceLength) << 16) / static_cast<std::uint32_t>(targetLength);
    std::uint32_t position = step / 2;
    for (int& source : steps) {
        source = static_cast<int>(position >> 16);
        position += step;
    }
    return steps;
}

}  // namespace platform_internal
