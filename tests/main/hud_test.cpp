#include "main/hud.h"

#include <gtest/gtest.h>

#include "characters/character_slots.h"
#include "shared/camera_state.h"
#include "shared/game_state.h"
#include "shared/progress_tables.h"
#include "shared/resource_images.h"
#include "shared/slot_counts.h"
#include "tests/main/render_fixture.h"
#include "world/match_rules.h"
#include "world/platforms.h"

namespace {

class HudTest : public RenderTest {
  protected:
    // The base set-up comes first, as the images and glyphs are made on top of it. Clearing the
    // log last means that a test sees its own draws only.
    void SetUp() override {
        RenderTest::SetUp();
        loadGlyphs();
        hudImage = image(10, 10);
        lifeBarImage = image(213, 24, {255, 0, 0, 255});
        playerMarker[1] = image(30, 20);
        clearDrawLog();
    }
};

TEST_F(HudTest, LifeBarShowsTheLeftPartOfTheBarImage) {
    struct Case {
        int life;
        int width;  // 0: no bar
    };
    // The widths fit 2.2 px per point of life, cut to whole pixels and limited to the image width
    // of 213: 97 gives 213.4 and is shown as 213, 50 gives 110, 1 gives 2. At 0 or below no bar is
    // drawn at all.
    const Case cases[] = {{100, 213}, {97, 213}, {50, 110}, {1, 2}, {0, 0}, {-20, 0}};
    curMap = 1;
    for (const Case& c : cases) {
        clearDrawLog();
        zLife[1] = c.life;
        drawHud();
        const auto bars = drawsOf(lifeBarImage);
        if (c.width == 0) {
            EXPECT_TRUE(bars.empty()) << c.life;
            continue;
        }
        ASSERT_EQ(bars.size(), 1u) << c.life;
        EXPECT_EQ(bars[0].x, 151);
        EXPECT_EQ(bars[0].y, 78);
        EXPECT_EQ(bars[0].width, c.width) << c.life;
        EXPECT_EQ(bars[0].height, 24);
        EXPECT_EQ(bars[0].x2, 0);  // from the left edge of the bar image
    }
}

TEST_F(HudTest, HalfLifeShowsHalfTheBarOnScreen) {
    curMap = 1;
    zLife[1] = 50;
    SetClsColor(0, 0, 0);
    Cls();
    drawHud();
    const Pixmap frame = captureFrame();
    // The colours read as red, green, blue, alpha. The bar of 110 px covers x = 151 to 260, so
    // offset 109 is its last red pixel and offset 110 is background.
    EXPECT_EQ(frame.pixel(151, 90), 0xFF0000FFu);
    EXPECT_EQ(frame.pixel(151 + 109, 90), 0xFF0000FFu);
    EXPECT_EQ(frame.pixel(151 + 110, 90), 0x000000FFu);
}

TEST_F(HudTest, StageLabelAndZeroPaddedScore) {
    curMap = 1;
    points[1] = 120;
    // A scale left over from earlier drawing must not enlarge the HUD text, which is why the label
    // is expected at scale 1.
    SetScale(3, 3);
    drawHud();
    const auto label = textAt(78);
    EXPECT_EQ(label.text, "1-1");
    EXPECT_EQ(label.x, 585);
    EXPECT_EQ(label.first.scaleX, 1.0f);
    const auto score = textAt(45);
    EXPECT_EQ(score.text, "000120");
    EXPECT_EQ(score.x, 300);
    ASSERT_EQ(drawsOf(hudImage).size(), 1u);
    EXPECT_EQ(drawsOf(hudImage)[0].x, 0);
}

// An exit taken makes the next map current at once, while the map left stays on the screen under
// the closing bars: the HUD is that of the map left.
TEST_F(HudTest, WhileAnExitIsTakenTheHudIsThatOfTheMapLeft) {
    struct Case {
        int left;
        int next;
        const char* label;  // nullptr: the crossroads' door line instead of the stage HUD
    };
    // The cases cover stage to stage, stage to crossroads and crossroads to stage. The label
    // follows the map left, so leaving map 4 for 800 still shows 1-4, and leaving 800 shows the
    // door line although map 3 is already current.
    const Case cases[] = {{1, 2, "1-1"}, {4, 800, "1-4"}, {800, 3, nullptr}};
    zStageDoor[1] = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        clearDrawLog();
        stageCleared = 1;
        prevMap = c.left;
        curMap = c.next;
        drawHud();
        EXPECT_EQ(drawsOf(hudImage).size(), c.label != nullptr ? 1u : 0u);
        EXPECT_EQ(textAt(78).text, c.label != nullptr ? c.label : "");
        EXPECT_EQ(textAt(718).text.empty(), c.label != nullptr);
    }
}

TEST_F(HudTest, HubShowsOnlyTheSecretsOfTheStageDoorPlayerOneStandsIn) {
    curMap = 800;
    zStageDoor[1] = 3;
    setSecretTotal(3, 2);
    // Three secrets are marked as found against a total of 2, to test the limit on the number
    // shown.
    for (int k : {1, 2, 4})
        setSecretFound(3, k, 1);
    SetColor(10, 20, 30);
    drawHud();
    const auto line = textAt(718);
    EXPECT_EQ(line.text, "Stage# 3 - secrets: 2 / 2");  // never more found than there are
    EXPECT_EQ(line.x, 10);
    EXPECT_EQ(line.first.r, 10);  // in the colour already set
    EXPECT_TRUE(drawsOf(hudImage).empty());
    EXPECT_TRUE(drawsOf(lifeBarImage).empty());

    clearDrawLog();
    zStageDoor[1] = 0;
    drawHud();
    EXPECT_TRUE(drawLog().empty());
}

TEST_F(HudTest, MarkersOnlyOverComputerHelpers) {
    curMap = 800;
    zzamount = 7;
    camZoom = 2.0f;
    xScr = 100.0f;
    yScr = 50.0f;
    // The four slots are set alike and then differ in one point each: 4 is a player slot, 6 is not
    // run by the computer, and 7 has zOn = 2, which does not count as in play here.
    for (int guy : {4, 5, 6, 7}) {
        zOn[guy] = 1;
        zai[guy] = 1;
        zIsHelper[guy] = 1;
        zx[guy] = 300.0f;
        zy[guy] = 400.0f;
        zBaseHeight[guy] = 60;
    }
    zai[6] = 0;
    zOn[7] = 2;
    drawHud();
    const auto markers = drawsOf(playerMarker[1]);
    ASSERT_EQ(markers.size(), 1u);  // slot 5 only: slot 4 is a player
    // World positions are multiplied by the zoom of 2 before the scroll is taken off, but the
    // offsets of 15 and 35 are plain screen pixels: x = 600 - 15 - 100 = 485 and y = 630 - 35 - 50
    // = 545. The marker image itself is not zoomed either.
    EXPECT_EQ(markers[0].x, 300 * 2 - 15 - 100);
    EXPECT_EQ(markers[0].y, (400 - 85) * 2 - 35 - 50);
    EXPECT_EQ(markers[0].scaleX, 1.0f);
}

TEST_F(HudTest, SkipPromptAndFlagScores) {
    drawSkipPrompt();
    drawTeamScores();
    EXPECT_TRUE(drawLog().empty());

    skipShown = 1;
    gameMode = kCaptureTheFlagMode;
    teamScore[1] = 3;
    teamScore[2] = 5;
    drawSkipPrompt();
    drawTeamScores();
    const auto skip = textAt(688);
    EXPECT_EQ(skip.text, "SKIP >>");
    EXPECT_EQ(skip.x, 824);
    const auto scores = textAt(708);
    // Both scores stand on the same line, so the lookup by y returns them joined together.
    EXPECT_EQ(scores.text, "p: 3p: 5");
    EXPECT_EQ(scores.x, 20);
    EXPECT_EQ(scores.first.r, 255);
    EXPECT_EQ(scores.first.g, 0);
    // The last image drawn is the final glyph of the second score. Glyphs are 8 px apart, so the
    // fourth one of "p: 5" stands at 894 + 24 = 918, and its colour shows that the second score is
    // green while the first is red.
    const DrawRecord green = calls("DrawImage").back();
    EXPECT_EQ(green.x, 894 + 3 * 8);
    EXPECT_EQ(green.g, 255);
    EXPECT_EQ(green.r, 0);
}

}  // namespace
