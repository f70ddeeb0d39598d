#include "frontend/end_screens.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "characters/character_slots.h"
#include "contentkit/png_writer.h"
#include "frontend/credit_text.h"
#include "frontend/menu_screens.h"
#include "frontend/settings_files.h"
#include "frontend/text_table.h"
#include "main/level_loop.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/test_seams.h"
#include "shared/bitmap_font.h"
#include "shared/game_state.h"
#include "shared/level_exit_wipe.h"
#include "shared/progress_tables.h"
#include "tests/main/render_fixture.h"

namespace {

constexpr int kAttackKey = 65;
constexpr int kRightArrow = 39;
constexpr int kEscape = 27;
constexpr int kEnter = 13;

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
        contentkit::writePng(folder.file("gfx/stuff/stats.png"), contentkit::RgbaImage(4, 4));
    }

    // Where the last frame of the statistics screen begins in the draw log: at its picture,
    // the only thing drawn at the screen's corner.
    static std::size_t lastStatsFrame() {
        const std::vector<DrawRecord>& log = drawLog();
        for (std::size_t i = log.size(); i-- > 0;) {
            if (log[i].call == "DrawImage" && log[i].x == 0 && log[i].y == 0) return i;
        }
        return 0;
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
    prevMap = lastStage;
    setSecretTotal(lastStage, 3);
    setSecretFound(lastStage, 1, 1);
    setSecretFound(lastStage, 3, 1);
    pressLater(kRightArrow, 300);  // an arrow does not close it
    pressLater(kAttackKey, 2000);
    const int start = MilliSecs();
    stageStatsScreen();
    EXPECT_GE(MilliSecs() - start, 2000);
    const std::size_t shown = lastStatsFrame();
    EXPECT_EQ(textAt(75, shown).text, "STAGE COMPLETE!");
    EXPECT_EQ(textAt(125, shown).text, "SECRET AREAS  2 / 3") << "found on the stage left";
    const DrawnText player = textAt(175, shown);
    EXPECT_EQ(player.x, 100);
    EXPECT_EQ(player.text, "HITS TAKEN  0UNTOUCHABLE!");
    EXPECT_EQ(textAt(225, shown).text, "");  // one line for one player
    EXPECT_EQ(textAt(390, shown).text, "PRESS ANY KEY");
}

// UNTOUCHABLE! stands at x 330, or two blanks after the count where the font is wide enough
// for the count to reach that far.
TEST_F(EndScreensTest, EveryPlayerOfTheLevelGetsALineAndOnlyTheUntouchedAreUntouchable) {
    for (int p : {1, 3, 4})
        zOnAtStart[p] = 1;
    zTimesLaunched[1] = 4;
    zTimesLaunched[3] = 2;
    for (int glyphWidth : {8, 24}) {
        SCOPED_TRACE(glyphWidth);
        for (int c = 32; c <= 126; ++c)
            fontGlyphWidth[1][c] = glyphWidth;
        clearDrawLog();
        pressLater(kEnter, 300);
        stageStatsScreen();
        const std::size_t shown = lastStatsFrame();
        EXPECT_EQ(textAt(125, shown).text, "SECRET AREAS  0 / 0");
        EXPECT_EQ(textAt(175, shown).text, "HITS TAKEN  4");
        EXPECT_EQ(textAt(225, shown).text, "HITS TAKEN  2");  // player 3
        EXPECT_EQ(textAt(275, shown).text, "HITS TAKEN  0UNTOUCHABLE!");
        const std::string count = "HITS TAKEN  0";
        const int countEnd = 100 + static_cast<int>(count.size()) * glyphWidth;
        const float untouchable = glyphWidth == 8 ? 330 : countEnd + 2 * glyphWidth;
        const std::vector<DrawRecord>& log = drawLog();
        for (std::size_t i = shown; i < log.size(); ++i) {
            if (log[i].y == 275 && log[i].x >= countEnd) {
                EXPECT_EQ(log[i].x, untouchable) << "the first glyph of UNTOUCHABLE!";
                break;
            }
        }
    }
}

// The statistics are shown again frame by frame while they wait, as the menus are: a key that
// comes by frames, as a test scripts it, closes them, and so does one that comes by time.
TEST_F(EndScreensTest, TheStatisticsAreShownEveryFrameUntilAKeyComes) {
    zOnAtStart[1] = 1;
    const int start = MilliSecs();
    const int first = flippedFrames() + 1;  // the screen's first showing
    scriptKey(first + 30, kAttackKey, true);
    pressLater(kEnter, 60000);  // for a wait that never shows a frame again
    stageStatsScreen();
    EXPECT_EQ(flippedFrames(), first + 30);
    EXPECT_LT(MilliSecs() - start, 2000);
}

TEST_F(EndScreensTest, TheCreditsRollRunsItsFramesUnlessEscapeEndsIt) {
    creditsRoll();
    EXPECT_EQ(flippedFrames(), 481);
    EXPECT_EQ(menuOption, kMenuMain);

    scriptKey(flippedFrames() + 10, kEscape, true);
    const int before = flippedFrames();
    creditsRoll();
    EXPECT_EQ(flippedFrames() - before, 10);
}

// Each waiting screen would end by itself or by a key some seconds on; the close request that
// comes before ends the game at once, as it does in the menus.
TEST_F(EndScreensTest, ClosingTheWindowEndsTheGameOnEveryWaitingScreen) {
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"statistics", stageStatsScreen},
        {"credits roll", creditsRoll},
        {"timed wait", [] { waitKeyTimeout(5000); }},
        {"notice", prototypeNotice},
    };
    for (const auto& [name, screen] : screens) {
        SCOPED_TRACE(name);
        EXPECT_EXIT(
            {
                scriptQuit(flippedFrames());
                pressLater(kEnter, 5000);
                screen();
            },
            testing::ExitedWithCode(0), "");
    }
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
