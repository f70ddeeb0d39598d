/*
 * Pins down number helpers at their edges: text formatting and parsing, float conversion, seeded
 * random integers and trigonometry in degrees.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "platform/numbers.h"

namespace {

TEST(NumbersTest, FloatsAsTextHaveNineSignificantDigits) {
    // Digits on both sides of the point count, but a leading zero doesn't: 100 gets six decimals,
    // 0.5 gets nine.
    EXPECT_EQ(floatText(100.0), "100.000000");
    EXPECT_EQ(floatText(0.5), "0.500000000");
    EXPECT_EQ(floatText(-2.0), "-2.00000000");
}

TEST(NumbersTest, IntegersFromText) {
    struct Case {
        const char* text;
        int value;
    };
    // A sign comes before the $ (hexadecimal) or % (binary) prefix, so "-$10" is -16. Parsing
    // stops at the first character that doesn't fit, and no digits give 0.
    const Case cases[] = {{"42", 42},   {"  42", 42},  {"-7", -7},  {"+3", 3},
                          {"$ff", 255}, {"-$10", -16}, {"%101", 5}, {"12abc", 12},
                          {"abc", 0},   {"", 0},       {"$", 0},    {"99999999999", INT_MAX}};
    for (const Case& c : cases)
        EXPECT_EQ(intFromText(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumbersTest, FloatToIntTruncatesTowardZeroAndSaturates) {
    EXPECT_EQ(toInt(-2.5), -2);
    EXPECT_EQ(toInt(2.9), 2);
    EXPECT_EQ(toInt(1e12), INT_MAX);
    EXPECT_EQ(toInt(-1e12), INT_MIN);
    // A plain cast of NaN to int is undefined in C++, so it needs a defined result.
    EXPECT_EQ(toInt(NAN), 0);
}

TEST(NumbersTest, RandIsInclusiveWithBoundsInEitherOrder) {
    SeedRnd(1234);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int value = Rand(5, 1);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 5);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Rand(3, 3), 3);
}

TEST(NumbersTest, TheSameSeedGivesTheSameNumbers) {
    SeedRnd(99);
    const int first = Rand(0, 1000000);
    SeedRnd(99);
    EXPECT_EQ(Rand(0, 1000000), first);
}

TEST(NumbersTest, TrigonometryInDegrees) {
    EXPECT_NEAR(Sin(90), 1.0, 1e-12);
    EXPECT_NEAR(Cos(180), -1.0, 1e-12);
    EXPECT_NEAR(ATan2(1, 1), 45.0, 1e-12);
    // The quotient alone would give -45; the separate signs select the quadrant.
    EXPECT_NEAR(ATan2(1, -1), 135.0, 1e-12);
}

}  // namespace
