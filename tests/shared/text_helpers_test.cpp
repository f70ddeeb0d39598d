/*
 * Pins down the small text and difficulty helpers with tables of inputs and expected results. The
 * padding and decimal helpers work on their arguments alone, while difficultyAllows also reads the
 * global DIFFICULTY.
 */
#include "shared/text_helpers.h"

#include <gtest/gtest.h>

#include <string>

#include "shared/game_state.h"

namespace {

TEST(ZeroPad, PadsShortTextsAndLeavesLongOnes) {
    EXPECT_EQ(zeroPad("42", 6), "000042");
    EXPECT_EQ(zeroPad("1234567", 6), "1234567");
    EXPECT_EQ(zeroPad("123456", 6), "123456");
    EXPECT_EQ(zeroPad("", 3), "000");
    // A width below the text's length, even a negative one, leaves the text as it is.
    EXPECT_EQ(zeroPad("7", -2), "7");
}

TEST(DifficultyAllows, EachConditionOnEachDifficulty) {
    // Rows: condition -1 to 7; columns: easy, normal, hard, extreme.
    const int allowed[9][4] = {
        {0, 0, 0, 0},  // -1
        {1, 1, 1, 1},  // 0 any mode
        {1, 0, 0, 0},  // 1 easy only
        {0, 1, 1, 1},  // 2 normal and above
        {1, 1, 0, 0},  // 3 normal and below
        {0, 0, 1, 1},  // 4 hard and above
        {1, 1, 1, 0},  // 5 hard and below
        {0, 0, 0, 1},  // 6 extreme only
        {0, 0, 0, 0},  // 7
    };
    // DIFFICULTY is shared with other tests, so it is put back at the end.
    const int saved = DIFFICULTY;
    for (int condition = -1; condition <= 7; ++condition) {
        for (int difficulty = 1; difficulty <= 4; ++difficulty) {
            DIFFICULTY = difficulty;
            // Conditions start at -1 and difficulties at 1, hence the shifts: condition 2 on
            // difficulty 3 reads allowed[3][2], which is 1.
            EXPECT_EQ(difficultyAllows(condition), allowed[condition + 1][difficulty - 1])
                << "condition " << condition << " on difficulty " << difficulty;
        }
    }
    DIFFICULTY = saved;
}

TEST(FormatDecimals, CutsWithoutRounding) {
    EXPECT_EQ(formatDecimals(3.14159, 2), "3.14");
    EXPECT_EQ(formatDecimals(2.999, 1), "2.9");
    EXPECT_EQ(formatDecimals(0.1, 3), "0.100");
    EXPECT_EQ(formatDecimals(-1.5, 0), "-1");
    // Digits are cut toward zero; rounding down would give -0.3.
    EXPECT_EQ(formatDecimals(-0.25, 1), "-0.2");
}

}  // namespace
