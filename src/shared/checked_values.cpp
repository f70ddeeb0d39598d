/*
 * Range checks that stop the program on a bad number, and sums brought back into int range. The
 * count, index and reference checks differ only in their lower bound and share checkedInRange. A
 * failing value goes to badValue, which does not return, so callers can use the result without
 * testing it.
 */
#include "shared/checked_values.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/numbers.h"
#include "platform/runtime.h"

namespace {

[[noreturn]] void badValue(int value, std::string_view file, std::string_view field,
                           const std::string& expected) {
    // RuntimeError must not return, since running off the end of a [[noreturn]] function is
    // undefined.
    RuntimeError(std::string(file) + ": " + std::string(field) + " is " + intText(value) + ", " +
                 expected);
}

}  // namespace

int checkedCount(int value, int capacity, std::string_view file, std::string_view field) {
    return checkedInRange(value, 0, capacity, file, field);
}

int checkedIndex(int value, int capacity, std::string_view file, std::string_view field) {
    return checkedInRange(value, 1, capacity, file, field);
}

int checkedReference(int value, int capacity, std::string_view file, std::string_view field) {
    return checkedInRange(value, 0, capacity, file, field);
}

int checkedInRange(int value, int low, int high, std::string_view file, std::string_view field) {
    if (value < low || value > high)
        badValue(value, file, field, "outside " + intText(low) + " to " + intText(high));
    return value;
}

int checkedDivisor(int value, std::string_view file, std::string_view field) {
    if (value <= 0) badValue(value, file, field, "not above 0");
    return value;
}

int clampedInt(std::int64_t value) {
    // Clamped while still 64 bits wide, then narrowed: 3000000000 gives 2147483647, where a bare
    // cast would wrap.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int clampedSum(std::int64_t a, std::int64_t b, std::int64_t c) {
    return clampedInt(a + b + c);
}
