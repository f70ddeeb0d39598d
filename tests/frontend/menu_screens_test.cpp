/*
 * Runs the menu screens one frame at a time with scripted key presses, then checks the text and
 * rectangles they drew and the globals they changed. The screens are plain functions that share
 * menuCursor, menuOption and the menuItem tables, so a test sets the globals it depends on before
 * the first frame. frame() clears the draw log, scripts the keys, polls, draws and flips, in that
 * order; choose() builds on it to press Enter on an item. The last two tests call the cursor and
 * banner drawing directly.
 */
#include "frontend/menu_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/character_input.h"
#include "characters/character_slots.h"
#include "frontend/menu_tables.h"
#include "frontend/settings_files.h"
#include "frontend/text_table.h"
#include "gameobjects/object_pool.h"
#include "platform/input.h"
#include "shared/bitmap_font.h"
#include "shared/game_state.h"
#include "shared/menu_banner.h"
#include "shared/music_tables.h"
#include "shared/progress_tables.h"
#include "shared/versus_settings.h"
#include "tests/main/render_fixture.h"

namespace {

constexpr int kEnter = 13;
constexpr int kDownArrow = 40;
constexpr int kLineHeight = 26;

using Screen = void (*)();

// The English texts, glyphs 8 px wide in fonts 1 and 2, player 1 on the keyboard.
class MenuScreensTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        loadGlyphs();
        for (int c = 32; c <= 126; ++c) {
            // Font 2 borrows font 1's glyphs, and at 8 px each a label's width is 8 times its
            // length, which the centring checks below count on.
            fontGlyph[2][c] = fontGlyph[1][c];
            fontGlyphWidth[2][c] = 8;
        }
        fontLineHeight[1] = fontLineHeight[2] = kLineHeight;
        setLanguageTexts(1);
        keyBindDown[1] = kDownArrow;
        pointerMode = 0;
        clearDrawLog();
    }

    // One frame of the screen with the keys pressed in it; the draw log holds that frame.
    static void frame(Screen screen, std::initializer_list<int> keys = {}) {
        clearDrawLog();
        for (int key : keys) {
            // Press and release are scripted for the same frame, so no key is still held in the
            // next one. Both must be queued before PollSystem reads the input.
            scriptKey(flippedFrames(), key, true);
            scriptKey(flippedFrames(), key, false);
        }
        PollSystem();
        screen();
        Flip(0);
    }

    // A frame to lay the screen out, then Enter on the item.
    static void choose(Screen screen, int item) {
        frame(screen);
        // The cursor is set between the two frames, after the screen has placed its items and
        // before the Enter is polled.
        menuCursor = item;
        frame(screen, {kEnter});
    }

    std::vector<std::string> labelsFrom(int y, int count) const {
        // Menu lines stand 40 px apart: from y 400 a count of 4 reads the lines at 400, 440, 480
        // and 520. A line with nothing drawn on it comes back as an empty string.
        std::vector<std::string> labels;
        for (int i = 0; i < count; ++i)
            labels.push_back(textAt(float(y + 40 * i)).text);
        return labels;
    }
};

TEST_F(MenuScreensTest, TheMainMenuCentresItsFourItemsFromTheMenuTopDown) {
    frame(mainMenu);
    EXPECT_EQ(labelsFrom(400, 4),
              (std::vector<std::string>{"ARCADE", "OPTIONS", "CREDITS", "EXIT"}));
    EXPECT_EQ(menuItemAmount, 4);
    EXPECT_EQ(textAt(400).x, (1024 - 6 * 8) / 2);
    // OPTIONS has 7 glyphs, so it is 56 px wide and starts at (1024 - 56) / 2 = 484, one 40 px
    // step below the first line.
    EXPECT_EQ((std::vector<int>{menuItemX[2], menuItemY[2], menuItemW[2], menuItemH[2]}),
              (std::vector<int>{(1024 - 7 * 8) / 2, 440, 7 * 8, kLineHeight}));
    EXPECT_EQ(fontSize, 2);
}

TEST_F(MenuScreensTest, TheStageSelectShowsTheStagesOpenInARowFromStageOne) {
    struct Case {
        std::vector<int> open;
        std::vector<std::string> labels;  // the line under the last one stays empty
    };
    // In the second case stage 4 is open behind the closed stage 3, so the list still ends at 1-2.
    const Case cases[] = {{{1}, {"1-1", ""}},
                          {{1, 2, 4}, {"1-1", "1-2", ""}},
                          {{1, 2, 3, 4, 5}, {"1-1", "1-2", "1-3", "1-4", "1-5", ""}}};
    for (const Case& c : cases) {
        // All six stages are closed first, or those opened by the case before would still count.
        for (int stage = 1; stage <= 6; ++stage)
            setOpenMap(stage, 0);
        for (int stage : c.open)
            setOpenMap(stage, 1);
        const int shown = int(c.labels.size()) - 1;
        frame(stageSelectMenu);
        EXPECT_EQ(labelsFrom(400, shown + 1), c.labels);
        EXPECT_EQ(menuItemAmount, shown);
        if (shown < 5) {
            EXPECT_EQ(menuItemX[shown + 1], kLockedStageX);
        }
        menuCursor = shown;
        frame(stageSelectMenu, {kDownArrow});
        EXPECT_EQ(menuCursor, 1) << shown;  // over the locked stage and round to the top
    }
}

TEST_F(MenuScreensTest, ChoosingAnItemOpensItsScreenWithTheCursorWhereItBelongs) {
    struct Case {
        Screen screen;
        int item;
        int inGame;
        int screenAfter;
        int cursorAfter;
    };
    // Going back puts the cursor on the item that led to the screen being left: from the sounds,
    // item 3 of the options, it returns to 3. Item 4 of the options depends on inGameMenu, leading
    // to the pause menu's item 3 in a game and to the main menu's item 2 otherwise.
    const Case cases[] = {
        {mainMenu, 1, 0, kMenuStageSelect, 1},      {mainMenu, 2, 0, kMenuOptions, 1},
        {optionsMenu, 1, 0, kMenuControls, 1},      {optionsMenu, 2, 0, kMenuGraphics, 1},
        {optionsMenu, 3, 0, kMenuSounds, 1},        {optionsMenu, 4, 0, kMenuMain, 2},
        {optionsMenu, 4, 1, kMenuPause, 3},         {graphicsMenu, 3, 0, kMenuOptions, 2},
        {soundMenu, 3, 1, kMenuOptions, 3},         {pauseMenu, 3, 1, kMenuOptions, 1},
        {stageSelectMenu, 1, 0, kMenuDifficulty, 2}};
    setOpenMap(1, 1);
    for (const Case& c : cases) {
        inGameMenu = c.inGame;
        menuOption = 0;
        choose(c.screen, c.item);
        EXPECT_EQ(menuOption, c.screenAfter) << "item " << c.item << " to " << c.screenAfter;
        EXPECT_EQ(menuCursor, c.cursorAfter) << "item " << c.item << " to " << c.screenAfter;
    }
    EXPECT_EQ(curMap, 1);  // the stage chosen
}

TEST_F(MenuScreensTest, ADifficultyOrTheCreditsStartAnArcadeGame) {
    struct Case {
        Screen screen;
        int item;
        int difficulty;
        int map;
    };
    const Case cases[] = {
        {difficultyMenu, 1, 1, 3}, {difficultyMenu, 2, 2, 3}, {mainMenu, 3, 2, 700}};
    for (const Case& c : cases) {
        // Map 3 must survive a difficulty choice, while the credits replace it with map 700. The
        // other values are stale ones from a versus game: points of 40, for example, have to be
        // back at 0.
        curMap = 3;
        DIFFICULTY = kEasy;
        gameMode = kVersusBattleMode;
        gamestart = 0;
        backspaceToggle = 1;
        vsSimple = 1;
        points[1] = points[2] = 40;
        choose(c.screen, c.item);
        EXPECT_EQ((std::vector<int>{gamestart, gameMode, DIFFICULTY, curMap, backspaceToggle,
                                    vsSimple, points[1], points[2]}),
                  (std::vector<int>{1, 1, c.difficulty, c.map, 0, 0, 0, 0}))
            << "item " << c.item;
    }
}

TEST_F(MenuScreensTest, ThePauseMenuItemsResumeRestartOrLeaveTheLevel) {
    struct Case {
        int item;
        int screenAfter;
        int restart;
        int leave;
        const char* printed;
    };
    // A restart raises leaveLevel as well as restartLevel; going to the main menu raises
    // leaveLevel alone. Item 5, EXIT GAME, is checked only by its label.
    const Case cases[] = {
        {1, 0, 0, 0, ""}, {2, 0, 1, 1, "CLICK RESTART!\n"}, {4, kMenuMain, 0, 1, ""}};
    menuTop = kPauseMenuTop;
    for (const Case& c : cases) {
        gamePaused = 1;
        leaveLevel = restartLevel = 0;
        menuOption = kMenuPause;
        // Any colour but white, so that the white found after the last row must come from choosing
        // MAIN MENU.
        SetColor(10, 20, 30);
        testing::internal::CaptureStdout();
        choose(pauseMenu, c.item);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
        EXPECT_EQ((std::vector<int>{menuOption, gamePaused, restartLevel, leaveLevel}),
                  (std::vector<int>{c.screenAfter, 0, c.restart, c.leave}))
            << "item " << c.item;
    }
    EXPECT_EQ(menuCursor, 1);
    int r = 0, g = 0, b = 0;
    GetColor(r, g, b);
    EXPECT_EQ(r + g + b, 3 * 255);  // "MAIN MENU" leaves the colour white
    EXPECT_EQ(labelsFrom(300, 5),
              (std::vector<std::string>{"RESUME", "RESTART", "OPTIONS", "MAIN MENU", "EXIT GAME"}));
}

TEST_F(MenuScreensTest, TheSettingScreensShowTheirValuesAndFlipThem) {
    cfgWindowed = 1;
    cfgVsync = 0;
    cfgSfx = 1;
    cfgMusic = 0;
    frame(graphicsMenu);
    frame(soundMenu);
    EXPECT_EQ(labelsFrom(400, 3), (std::vector<std::string>{"SFX: ON", "MUSIC: OFF", "BACK"}));
    menuOption = kMenuGraphics;
    choose(graphicsMenu, 2);
    EXPECT_EQ(cfgVsync, 1);
    EXPECT_EQ(menuCursor, 2);
    // The label is read from a further frame, drawn after the Enter has flipped the value.
    frame(graphicsMenu);
    EXPECT_EQ(labelsFrom(400, 3),
              (std::vector<std::string>{"SCREEN: WINDOW", "V-SYNC: ON", "BACK"}));

    menuOption = kMenuSounds;
    choose(soundMenu, 1);
    EXPECT_EQ(cfgSfx, 0);
    EXPECT_EQ(menuCursor, 1);
    frame(soundMenu);
    EXPECT_EQ(textAt(400).text, "SFX: OFF");
    EXPECT_EQ(menuOption, kMenuSounds);
}

// A level's "Next Music" triggers can count the playing slot past the music tables; switching
// music still logs the slot, with nothing to play or stop.
TEST_F(MenuScreensTest, SwitchingMusicOnLogsThePlayingSlotEvenPastTheMusicTables) {
    menuOption = kMenuSounds;
    curStageMusic = kMaxMusicSlots + 1;
    cfgMusic = 0;
    testing::internal::CaptureStdout();
    choose(soundMenu, 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "curStageMusic>> " + std::to_string(kMaxMusicSlots + 1) + "\n");
    EXPECT_EQ(cfgMusic, 1);
    testing::internal::CaptureStdout();
    choose(soundMenu, 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // switching off logs nothing
    EXPECT_EQ(cfgMusic, 0);
    EXPECT_EQ(menuCursor, 2);
}

TEST_F(MenuScreensTest, TheCursorMovesItsObjectOrDrawsAnArrowBesideTheItem) {
    // No screen runs here, so the item's place is set by hand. The arrow is drawn 50 px left of
    // it, 300 - 50 = 250; a cursor object goes 55 px left and down by its height, 440 + 24 = 464.
    menuItemX[2] = 300;
    menuItemY[2] = 440;
    menuCursor = 2;
    menuCursorObj = 0;
    drawMenuCursor();
    const DrawnText arrow = textAt(440);
    EXPECT_EQ(arrow.text, ">");
    EXPECT_EQ(arrow.x, 250);

    clearDrawLog();
    menuCursorObj = 7;
    objHeight[7] = 24;
    drawMenuCursor();
    EXPECT_TRUE(drawLog().empty());  // the object pass draws it
    EXPECT_EQ(xobj[7], 245.0f);
    EXPECT_EQ(yobj[7], 464.0f);
}

TEST_F(MenuScreensTest, TheBannerShowsFor141FramesOverItsFlashingBox) {
    bannerOn = 1;
    // From 139 the first call draws the 140th frame and leaves the banner on; the second draws the
    // 141st and switches it off.
    bannerSeq = 139;
    bannerText = "HELLO";
    drawPopupBanner();
    EXPECT_EQ(bannerOn, 1);
    clearDrawLog();
    drawPopupBanner();
    EXPECT_EQ(bannerOn, 0);  // the 141st frame still draws
    const auto rects = calls("DrawRect");
    // The first rectangle is the grey border, the second the flashing inside, 2 px in on each
    // side: 188 + 2 = 190 and 250 - 4 = 246. The inner colour changes, so only its lower bound of
    // 1 is checked.
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ((std::vector<float>{rects[0].x, rects[0].y, rects[0].width, rects[0].height}),
              (std::vector<float>{188, 165, 250, 30}));
    EXPECT_EQ((std::vector<int>{rects[0].r, rects[0].g, rects[0].b}),
              (std::vector<int>{192, 192, 192}));
    EXPECT_EQ((std::vector<float>{rects[1].x, rects[1].y, rects[1].width, rects[1].height}),
              (std::vector<float>{190, 167, 246, 26}));
    EXPECT_GE(std::min({rects[1].r, rects[1].g, rects[1].b}), 1);
    EXPECT_EQ(textAt(175).text, "HELLO");
}

}  // namespace
