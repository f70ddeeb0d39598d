#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "contentkit/settings_writer.h"
#include "contentkit/temp_folder.h"
#include "frontend/menu_screens.h"
#include "frontend/menu_tables.h"
#include "frontend/settings_files.h"
#include "gameobjects/object_pool.h"
#include "main/menu_loop.h"
#include "main/pause_loop.h"
#include "main/start_up.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/graphics_mode.h"
#include "shared/level_exit_wipe.h"
#include "shared/message_box.h"
#include "shared/music_tables.h"
#include "shared/slot_counts.h"
#include "shared/versus_settings.h"
#include "support/draw_log.h"
#include "support/game_run.h"
#include "support/level_run.h"
#include "support/little_endian.h"
#include "support/log_order.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kUp = 38;
constexpr int kDown = 40;

// Key presses, one per frame from the frame given, each let go in the frame it was pressed.
// Frames count the flips: the first menu frame is 0 and forgets what came before it.
int press(int frame, std::initializer_list<int> keys) {
    for (int key : keys) {
        scriptKey(frame, key, true);
        scriptKey(frame, key, false);
        frame += 2;
    }
    return frame;
}

// The game as a player starts it, in a fresh copy of the demo content.
class MenuFlowTest : public testing::Test {
  protected:
    void SetUp() override { copyDemoContent(folder.path()); }
    contentkit::TempFolder folder;
};

TEST_F(MenuFlowTest, AnArcadeGameRunsFromTheMenusAndThePauseMenuLeadsBackToThem) {
    const GameRun run = runGame(folder.path(), [] {
        // Main menu: down to "ARCADE", then "1-1" and "NORMAL": the last choice is frame 7,
        // the loading screen shows twice, and play begins at frame 10.
        press(1, {kDown, kEnter, kEnter, kEnter});
        // In play: Escape pauses; "MAIN MENU" is three items down. Back in the main menu
        // Escape ends the program.
        press(30, {kEscape, kDown, kDown, kDown, kEnter});
        press(50, {kEscape});
    });
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> log = run.logLines();
    EXPECT_TRUE(
        inOrder(log, {"Loaded MENU music id# 0", "lastCheckPointTriggerId__>>", "load map ...",
                      "file Adv: maps/amap1.dat", "DIFFICULTY=2", "gamemode:>1",
                      "go to menu select player", "RESTART!", " --> exitGame()"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "FREE MAP!!"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "CLICK RESTART!"), 0);
    EXPECT_EQ(fileInts(folder.file("game.cfg")), (std::vector<int>{1, 32, 1, 1, 1, 0}));
}

// A game.cfg naming language 2 runs in language 1, so the file changes when it is written.
TEST_F(MenuFlowTest, ThePauseMenuIsLeftForGoodByTwoEscapesOrByClosingTheWindow) {
    struct Case {
        bool quit;
        int languageInFile;
        int exitGameLines;
    };
    const Case cases[] = {{false, 1, 1}, {true, 2, 0}};
    for (const Case& c : cases) {
        contentkit::GameConfig config;
        config.language = 2;
        contentkit::writeGameConfig(folder.file("game.cfg"), config);
        const GameRun run = runGame(folder.path(), [&c] {
            press(1, {kDown, kEnter, kEnter, kEnter});
            const int paused = press(30, {kEscape});
            if (c.quit) {
                scriptQuit(paused);
            } else {
                press(paused, {kEscape, kEscape});
            }
        });
        EXPECT_EQ(run.status, 0) << c.quit << run.err;
        EXPECT_EQ(fileInts(folder.file("game.cfg"))[4], c.languageInFile) << c.quit;
        const auto log = run.logLines();
        EXPECT_EQ(std::count(log.begin(), log.end(), " --> exitGame()"), c.exitGameLines);
        EXPECT_EQ(std::count(log.begin(), log.end(), "go to menu select player"), 0);
    }
}

// Options, "SOUNDS", "SFX" off; then the program ends one way or another.
TEST_F(MenuFlowTest, SettingsChosenInTheMenusAreKeptOnlyByTheExitsThatSaveThem) {
    enum class Ending { EscapeFromTheMainMenu, ExitItem, WindowClosed };
    struct Case {
        Ending ending;
        int sfxSaved;
        int exitGameLines;
    };
    const Case cases[] = {{Ending::EscapeFromTheMainMenu, 0, 1},
                          {Ending::ExitItem, 0, 0},
                          {Ending::WindowClosed, 1, 0}};
    for (const Case& c : cases) {
        contentkit::writeGameConfig(folder.file("game.cfg"), {});
        const GameRun run = runGame(folder.path(), [&c] {
            const int next = press(1, {kDown, kDown, kEnter, kDown, kDown, kEnter, kEnter});
            switch (c.ending) {
                case Ending::EscapeFromTheMainMenu:
                    press(next, {kEscape, kEscape, kEscape});
                    break;
                case Ending::ExitItem:  // back on the main menu the cursor is on item 1
                    press(next, {kEscape, kEscape, kUp, kEnter});
                    break;
                case Ending::WindowClosed:
                    scriptQuit(next);
                    break;
            }
        });
        const int ending = int(c.ending);
        EXPECT_EQ(run.status, 0) << ending << run.err;
        EXPECT_EQ(fileInts(folder.file("game.cfg"))[2], c.sfxSaved) << ending;
        const auto log = run.logLines();
        EXPECT_EQ(std::count(log.begin(), log.end(), " --> exitGame()"), c.exitGameLines) << ending;
    }
}

TEST_F(MenuFlowTest, EscapeOnTheControlsScreenWritesKeysCfgAtOnce) {
    contentkit::KeysConfig keys;
    keys[0].keys = {.up = 38, .left = 37, .right = 39, .down = 40, .shoot = 'A', .special = 'D'};
    contentkit::writeKeysConfig(folder.file("keys.cfg"), keys);
    const GameRun run = runGame(folder.path(), [] {
        // Options, "CONTROLS", and Escape on the very next frame; then the window is closed,
        // which writes nothing.
        scriptKey(press(1, {kDown, kDown, kEnter, kEnter}) - 1, kEscape, true);
        scriptQuit(20);
    });
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<int> saved = fileInts(folder.file("keys.cfg"));
    ASSERT_EQ(saved.size(), 80u);
    EXPECT_EQ(saved[6], 'A');
    EXPECT_EQ(saved[7], 20);  // the menus put player 1's special on key code 20
}

// The menus run inside the test process on the demo content, so their tables can be read.
class MenuStateTest : public testing::Test {
  protected:
    void SetUp() override { runStartUpSteps(); }

    // One pass of the menu loop with the keys pressed in it.
    static void pass(std::initializer_list<int> keys = {}) {
        for (int key : keys) {
            scriptKey(flippedFrames(), key, true);
            scriptKey(flippedFrames(), key, false);
        }
        menuPass();
    }

    DemoFolder folder;
};

// Pixels of the frame inside the item's rectangle that are not black; everything is drawn one
// pixel to the right.
int litPixels(const Pixmap& frame, int item) {
    int lit = 0;
    for (int y = menuItemY[item]; y < menuItemY[item] + menuItemH[item]; ++y) {
        for (int x = menuItemX[item]; x < menuItemX[item] + menuItemW[item]; ++x)
            lit += (frame.pixel(x + 1, y) >> 8) != 0 ? 1 : 0;
    }
    return lit;
}

TEST_F(MenuStateTest, TheDemoContentOpensOnTheMainMenu) {
    enterMenus();
    setCaptureOnFlip(true);
    pass();
    pass();
    setCaptureOnFlip(false);
    EXPECT_EQ(menuOption, kMenuMain);
    for (int item = 1; item <= 4; ++item) {
        EXPECT_EQ(menuItemY[item], 400 + 40 * (item - 1));
        EXPECT_NEAR(menuItemX[item] + menuItemW[item] / 2, 512, 1) << item;
        EXPECT_GT(litPixels(lastFlippedFrame(), item), 100) << item;
    }
}

TEST_F(MenuStateTest, EnteringTheMenusStopsEveryMusicAndEmptiesTheWorld) {
    for (int music : {0, 1}) {
        const int levelMusic = LoadSound("sounds/music1.wav", kSoundLoop);
        musicChannel[3] = PlaySound(levelMusic);  // started by a "Next Music" trigger
        const int left = musicChannel[3];
        ASSERT_EQ(ChannelPlaying(left), 1);
        cfgMusic = music;
        objOn[7] = 1;
        objAmount = 7;
        keyBindSpecial[1] = 'D';
        menuOption = 0;
        menuTop = kPauseMenuTop;

        enterMenus();
        EXPECT_EQ(ChannelPlaying(left), 0) << "music " << music;
        EXPECT_EQ(
            (std::vector<int>{musicChannel[2], musicChannel[3], musicChannel[4], musicChannel[5]}),
            (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(ChannelPlaying(musicChannel[1]), music);
        EXPECT_NE(musicSound[1], 0);
        EXPECT_EQ(objOn[7], 0) << "the level's objects are gone";
        EXPECT_EQ((std::vector<int>{objAmount, objType[1], objType[2], objType[3], menuCursorObj}),
                  (std::vector<int>{3, 180, 178, 179, 3}))
            << "the menu's own objects are spawned";
        EXPECT_EQ((std::vector<int>{keyBindSpecial[1], keyBindBlock[1], keyBindChange[1]}),
                  (std::vector<int>{20, 20, 20}));
        EXPECT_EQ((std::vector<int>{menuOption, menuTop, vsLives}),
                  (std::vector<int>{kMenuMain, 400, 3}));
        FreeSound(levelMusic);
    }
    EXPECT_EQ(menuCursor, 0);  // nothing is highlighted before the first Up or Down
}

TEST_F(MenuStateTest, EscapeStepsBackOneScreenAndEnablesEveryItem) {
    struct Case {
        int from;
        int to;
        int cursor;
    };
    const Case cases[] = {{kMenuSelectPlayer, kMenuMain, 4},     {kMenuOptions, kMenuMain, 1},
                          {kMenuControls, kMenuOptions, 1},      {kMenuGraphics, kMenuOptions, 2},
                          {kMenuSounds, kMenuOptions, 3},        {kMenuVsQuickSetup, kMenuMain, 1},
                          {kMenuReady, kMenuVsQuickSetup, 1},    {kMenuStageSelect, kMenuMain, 1},
                          {kMenuDifficulty, kMenuStageSelect, 1}};
    enterMenus();
    for (const Case& c : cases) {
        menuOption = c.from;
        menuCursor = 4;
        menuItemOn[60] = 0;
        pass({kEscape});
        EXPECT_EQ(menuOption, c.to) << "from " << c.from;
        EXPECT_EQ(menuCursor, c.cursor) << "from " << c.from;
        EXPECT_EQ(menuItemOn[60], 1);
    }
    EXPECT_EQ(fileInts(folder.file("keys.cfg"))[7], 20);  // written by Escape on the controls
}

TEST_F(MenuStateTest, EscapeInThePauseMenuStepsBackButNeverResumes) {
    struct Case {
        int from;
        int cursorBefore;
        int to;
        int cursor;
    };
    const Case cases[] = {{kMenuPause, 1, kMenuPause, 5},
                          {kMenuOptions, 2, kMenuPause, 3},
                          {kMenuControls, 2, kMenuOptions, 1},
                          {kMenuGraphics, 1, kMenuOptions, 2},
                          {kMenuSounds, 1, kMenuOptions, 3}};
    keyBindSpecial[1] = 20;  // a value keys.cfg does not hold yet
    for (const Case& c : cases) {
        gamePaused = 1;
        inGameMenu = 1;
        menuOption = c.from;
        menuCursor = c.cursorBefore;
        scriptKey(flippedFrames(), kEscape, true);
        scriptKey(flippedFrames(), kEscape, false);
        pauseFrame();
        EXPECT_EQ((std::vector<int>{menuOption, menuCursor, gamePaused}),
                  (std::vector<int>{c.to, c.cursor, 1}))
            << "from " << c.from;
    }
    EXPECT_EQ(fileInts(folder.file("keys.cfg"))[7], 20);
}

TEST_F(MenuStateTest, OnlyTheMainMenuItemLeavesALevelWithoutTheWipe) {
    struct Case {
        int downs;
        int framesPlayed;
        int menuAfter;
        int cursorAfter;
    };
    // "RESTART" closes the bars over 21 frames of play; "MAIN MENU" leaves in the frame, for the
    // main menu with the cursor on "ARCADE".
    const Case cases[] = {{1, 21, 0, 2}, {3, 1, kMenuMain, 1}};
    for (const Case& c : cases) {
        runLevel(1, 2, 5);
        gamePaused = 1;
        int frame = flippedFrames() + 1;
        for (int d = 0; d < c.downs; ++d, frame += 2) {
            scriptKey(frame, kDown, true);
            scriptKey(frame, kDown, false);
        }
        scriptKey(frame, kEnter, true);
        scriptKey(frame, kEnter, false);
        EXPECT_EQ(playFrames(100), c.framesPlayed) << c.downs;
        EXPECT_EQ(frameCounter, 5 + c.framesPlayed);
        EXPECT_EQ((std::vector<int>{menuOption, leaveLevel, transitionSeq, inGameMenu, menuCursor}),
                  (std::vector<int>{c.menuAfter, 1, 0, 0, c.cursorAfter}))
            << c.downs;
    }
}

// A message started in the menus shows there, and its time runs out there.
TEST_F(MenuStateTest, TheMenusDrawTheMessageBoxAndCountItsTimeDown) {
    enterMenus();
    pass();
    const std::string text = "a message started in the menus";
    showMessage(text, "yellow", 300, 0, 0);
    clearDrawLog();
    setDrawLogEnabled(true);
    pass();
    setDrawLogEnabled(false);
    const std::vector<DrawRecord> texts = calls("DrawText");
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [&text](const DrawRecord& drawn) { return drawn.text == text; }));
    EXPECT_EQ(msgTime, 299);
}

TEST_F(MenuStateTest, SwitchingToFullScreenKeepsTheImagesDrawing) {
    enterMenus();
    menuOption = kMenuGraphics;
    pass();
    menuCursor = 1;
    pass({kEnter});
    setCaptureOnFlip(true);
    pass();
    setCaptureOnFlip(false);
    EXPECT_TRUE(GraphicsFullScreen());
    EXPECT_EQ(curWindowed, 0);
    EXPECT_EQ(menuItemText[1], "SCREEN: FULL");
    EXPECT_EQ(menuCursor, 1);
    EXPECT_GT(litPixels(lastFlippedFrame(), 1), 100);
    EXPECT_EQ(fileInts(folder.file("game.cfg"))[0], 1);  // saved only when the program ends
}

TEST_F(MenuStateTest, MusicSwitchedBackOnPlaysTheMenuMusicAgain) {
    enterMenus();
    const int first = musicChannel[1];
    ASSERT_EQ(ChannelPlaying(first), 1);
    menuOption = kMenuSounds;
    pass();
    menuCursor = 2;
    pass({kEnter});
    EXPECT_EQ(cfgMusic, 0);
    EXPECT_EQ(ChannelPlaying(first), 0);
    testing::internal::CaptureStdout();
    pass({kEnter});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "curStageMusic>> 1\n");
    EXPECT_EQ(cfgMusic, 1);
    EXPECT_NE(musicChannel[1], first);
    EXPECT_EQ(ChannelPlaying(musicChannel[1]), 1);
    EXPECT_EQ(menuItemText[2], "MUSIC: ON");
}

}  // namespace
