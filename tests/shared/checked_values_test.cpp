/*
 * Checks the guards that values read from a data file pass through before they are used as counts,
 * indexes, references or divisors. A table of cases runs each guard near its limits and compares
 * the runtime error, if there is one, with the exact text naming file, field, value and range.
 */
#include "shared/checked_values.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/runtime.h"
#include "support/captured_output.h"

namespace {

// The runtime error's message, or nothing when the check let the value through.
std::optional<std::string> errorOf(const std::function<int()>& check) {
    // The checked value is dropped here, so the test confirms separately that a guard returns its
    // argument unchanged.
    return runtimeError([&check] { check(); });
}

// A case without a message expects the value to pass; otherwise the whole message has to match.
struct CheckCase {
    const char* what;
    std::function<int()> check;
    std::optional<std::string> message;
};

TEST(CheckedValues, PassValuesInsideTheirTableAndStopAtOthers) {
    // Both ends of a range are accepted. The guards differ at 0: with a maximum of 9, checkedIndex
    // refuses it because slots start at 1, while checkedReference lets it through as "no
    // reference".
    const CheckCase cases[] = {
        {"empty count", [] { return checkedCount(0, 50, "f.dat", "n"); }, std::nullopt},
        {"full count", [] { return checkedCount(50, 50, "f.dat", "n"); }, std::nullopt},
        {"count over", [] { return checkedCount(51, 50, "f.dat", "n"); },
         "f.dat: n is 51, outside 0 to 50"},
        {"negative count", [] { return checkedCount(-1, 50, "f.dat", "n"); },
         "f.dat: n is -1, outside 0 to 50"},
        {"first slot", [] { return checkedIndex(1, 9, "f.dat", "i"); }, std::nullopt},
        {"slot 0", [] { return checkedIndex(0, 9, "f.dat", "i"); },
         "f.dat: i is 0, outside 1 to 9"},
        {"no reference", [] { return checkedReference(0, 9, "f.dat", "r"); }, std::nullopt},
        {"reference over", [] { return checkedReference(10, 9, "f.dat", "r"); },
         "f.dat: r is 10, outside 0 to 9"},
        {"range", [] { return checkedInRange(-3, -3, 3, "f.dat", "v"); }, std::nullopt},
        {"below range", [] { return checkedInRange(-4, -3, 3, "f.dat", "v"); },
         "f.dat: v is -4, outside -3 to 3"},
        {"divisor", [] { return checkedDivisor(1, "f.dat", "d"); }, std::nullopt},
        {"zero divisor", [] { return checkedDivisor(0, "f.dat", "d"); },
         "f.dat: d is 0, not above 0"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorOf(c.check), c.message);
    }
    EXPECT_EQ(checkedCount(7, 50, "f.dat", "n"), 7);
    EXPECT_EQ(checkedInRange(-2, -3, 3, "f.dat", "v"), -2);
}

}  // namespace
