/*
 * Pins down which entries of the global uiText table setLanguageTexts fills, and what
 * resetTextAndFonts clears. The table and font settings outlive a single test, so the fixture
 * resets them both before and after. Language 1 writes two separate ranges of entries, while
 * language 2 changes only cfgLanguage.
 */
#include "frontend/text_table.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/settings_files.h"
#include "shared/bitmap_font.h"

namespace {

class TextTableTest : public testing::Test {
  protected:
    void SetUp() override { resetTextAndFonts(); }
    void TearDown() override { resetTextAndFonts(); }
};

TEST_F(TextTableTest, EnglishTextsStandExactlyAsStored) {
    setLanguageTexts(1);
    EXPECT_EQ(cfgLanguage, 1);
    struct Entry {
        int number;
        const char* text;
    };
    // Spaces count in the comparison, so trimming "PLAYER " would fail. Entries 0, 67, 95 and 113
    // lie just outside the filled ranges.
    const Entry entries[] = {
        {0, ""},
        {1, "START GAME!"},
        {10, "TIME  "},
        {12, "PLAYER "},
        {13, " WON!!!"},
        {22, "S E L E C T   S T A G E"},
        {23, "L O A D I N G . . ."},
        {28, " TEAM WON!!!"},
        {33, "All players MUST have a TEAM."},
        {36, "STAGE COMPLETE!"},
        {60, "CONFIG."},
        {66, "MUST RESTART TO TAKE EFFECT"},
        {67, ""},
        {95, ""},
        {96, "items  on"},
        {97, "items  off"},
        {106, "special "},
        {112, "human"},
        {113, ""},
        {114, ""},
        {200, ""},
    };
    for (const Entry& e : entries)
        EXPECT_EQ(uiText[e.number], e.text) << "text " << e.number;
}

TEST_F(TextTableTest, OnlyTheListedNumbersAreFilled) {
    setLanguageTexts(1);
    // The upper bound is included, so the table needs kMaxUiTexts + 1 elements.
    for (int number = 0; number <= kMaxUiTexts; ++number) {
        const bool listed = (number >= 1 && number <= 66) || (number >= 96 && number <= 112);
        EXPECT_EQ(uiText[number].empty(), !listed) << "text " << number;
    }
}

TEST_F(TextTableTest, ControlLabelsAreEightCharactersLong) {
    setLanguageTexts(1);
    // Shorter labels are padded, as in "special ", which is seven letters and a space.
    for (int number = 99; number <= 110; ++number)
        EXPECT_EQ(uiText[number].size(), 8u) << uiText[number];
}

TEST_F(TextTableTest, OtherLanguagesAreStoredButLeaveTheTableAlone) {
    // Entry 5 is one that language 1 overwrites, so the marker shows that language 2 wrote nothing
    // there.
    uiText[5] = "kept";
    setLanguageTexts(2);
    EXPECT_EQ(cfgLanguage, 2);
    EXPECT_EQ(uiText[5], "kept");
    EXPECT_EQ(uiText[36], "");

    // Entry 150 is outside the filled ranges; its survival shows that loading English doesn't
    // empty the table first.
    uiText[150] = "kept";
    setLanguageTexts(1);
    EXPECT_EQ(uiText[5], "V-SYNC");
    EXPECT_EQ(uiText[150], "kept");
}

TEST_F(TextTableTest, ResetEmptiesTheTableAndTheFonts) {
    setLanguageTexts(1);
    // Each global is set to something other than its reset value, so the checks can't pass by
    // default. fontSize goes back to 1, not 0.
    fontSize = 2;
    fontGlyphWidth[2][int{'A'}] = 20;
    fontSpacing[1] = 2;
    textCharLimit = 7;
    resetTextAndFonts();
    EXPECT_EQ(uiText[36], "");
    EXPECT_EQ(fontSize, 1);
    EXPECT_EQ(fontGlyphWidth[2][int{'A'}], 0);
    EXPECT_EQ(fontSpacing[1], 0);
    EXPECT_EQ(textCharLimit, 0);
}

}  // namespace
