#include "frontend/end_screens.h"

#include <gtest/gtest.h>

#include <string>

#include "characters/character_slots.h"
#include "frontend/bitmap_font.h"
#include "frontend/credit_text.h"
#include "frontend/menu_screens.h"
#include "frontend/settings_files.h"
#include "frontend/text_table.h"
#include "main/level_loop.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/test_seams.h"
#include "shared/game_state.h"
#include "shared/level_exit_wipe.h"
#include "tests/main/render_fixture.h"

namespace {

constexpr int kAttackKey = 65;
constexpr int kRightArrow = 39;
constexpr int kEscape = 27;

// The English texts and player 1's attack key on A; font 1 is the one selected.
class EndScreensTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        loadGlyphs();
        fontLineHeight[1] = 26;
        fontSize = 1;
        setLanguageTexts(1);
        keyBindShoot[1] = kAttackKey;
    }

    // A press and release of the key once the clock is `after` ms past now.
    static void pressLater(int key, int after) {
        scriptKeyAtTime(MilliSecs() + after, key, true);
        scriptKeyAtTime(MilliSecs() + after + 1, key, false);
    }
};

TEST_F(EndScreensTest, TheStatisticsListThePlayersOfTheLevelAndWaitForAnAttackKey) {
    zOnAtStart[1] = 1;
    zTimesLaunched[1] = 0;
    pressLater(kRightArrow, 300);  // an arrow does not close it
    pressLater(kAttackKey, 2000);
    const int start = MilliSecs();
    stageStatsScreen();
    EXPECT_GE(MilliSecs() - start, 2000);
    EXPECT_EQ(textAt(75).text, "STAGE COMPLETE!");
    EXPECT_EQ(textAt(125).text, "SECRET AREAS  to do!! / 0");
    const DrawnText player = textAt(175);
    EXPECT_EQ(player.x, 100);
    EXPECT_EQ(player.text, "HITS TAKEN  0UNTOUCHABLE!");
    EXPECT_EQ(textAt(225).text, "");  // one line for one player
    EXPECT_EQ(textAt(390).text, "PRESS ANY KEY");
    EXPECT_EQ(flippedFrames(), 1);
}

TEST_F(EndScreensTest, EveryPlayerOfTheLevelGetsALineAndOnlyTheUntouchedAreUntouchable) {
    for (int p : {1, 3, 4})
        zOnAtStart[p] = 1;
    zTimesLaunched[1] = 4;
    zTimesLaunched[3] = 2;
    pressLater(13, 300);
    stageStatsScreen();
    EXPECT_EQ(textAt(175).text, "HITS TAKEN  4");
    EXPECT_EQ(textAt(225).text, "HITS TAKEN  2");  // player 3
    EXPECT_EQ(textAt(275).text, "HITS TAKEN  0UNTOUCHABLE!");
    for (const DrawRecord& record : drawLog()) {
        if (record.y == 275 && record.x >= 330) {
            EXPECT_EQ(record.x, 330);  // the first glyph of "UNTOUCHABLE!"
            break;
        }
    }
}

TEST_F(EndScreensTest, TheCreditsRollRunsItsFramesUnlessEscapeEndsIt) {
    scriptQuit(3);  // closing the window does not stop the roll
    creditsRoll();
    EXPECT_EQ(flippedFrames(), 481);
    EXPECT_EQ(menuOption, kMenuMain);
    EXPECT_EQ(AppTerminate(), 1);

    scriptKey(flippedFrames() + 10, kEscape, true);
    const int before = flippedFrames();
    creditsRoll();
    EXPECT_EQ(flippedFrames() - before, 10);
}

TEST_F(EndScreensTest, TheCreditLinesMoveUpOnePixelAFrameFromTheirGaps) {
    creditText[1] = "TARVOSS";
    creditText[2] = "SDL2";
    creditGap[0] = 40;
    creditGap[1] = 30;
    scriptKey(flippedFrames() + 1, kEscape, true);
    SetColor(0, 0, 0);  // as the statistics screen's wipe leaves it
    creditsRoll();
    EXPECT_EQ(textAt(500).text, "TARVOSS");
    EXPECT_EQ(textAt(530).text, "SDL2");
    EXPECT_EQ(creditLineY[1], 499);
    for (const DrawRecord& glyph : calls("DrawImage"))
        EXPECT_EQ(glyph.r + glyph.g + glyph.b, 3 * 255) << "white on the black";
}

TEST_F(EndScreensTest, AGameStartsWithoutTheWipeTheStatisticsLeft) {
    pressLater(kAttackKey, 300);
    stageStatsScreen();
    EXPECT_EQ(transitionSeq, 1);
    startGame();
    EXPECT_EQ(transitionSeq, 0);
}

}  // namespace
