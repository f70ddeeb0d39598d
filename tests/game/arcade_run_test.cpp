// The arcade run's end, played by the real program from its main menu: the stages one after
// another to the summit, the statistics screen, the credits and the menus again; and the credits
// road that CREDITS plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "contentkit/temp_folder.h"
#include "frontend/credit_lines.h"
#include "frontend/credit_text.h"
#include "frontend/developer_overlays.h"
#include "frontend/menu_screens.h"
#include "frontend/menu_tables.h"
#include "gameobjects/object_texts.h"
#include "main/level_loop.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "shared/camera_state.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/game_run.h"
#include "support/game_tables.h"
#include "support/little_endian.h"
#include "support/log_order.h"
#include "support/program_folder.h"
#include "support/run_watch.h"
#include "world/trigger_areas.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSaveInts = 3920 / 4;  // save.dat with the empty name
constexpr int kCreditsRoad = 700;

int openMapInSave(const std::vector<int>& save, int map) {
    return save.at(static_cast<std::size_t>(1 + (map - 1) * 7));
}

// The width of a text in bitmap font 1, from its glyph pictures: each glyph and 2 pixels.
int fontOneWidth(const fs::path& folder, const std::string& text) {
    int width = 0;
    for (char c : text) {
        Pixmap glyph;
        bool alpha = false;
        const fs::path file = folder / "gfx" / "fonts" / ("l1_" + std::to_string(int(c)) + ".png");
        if (LoadPixmapPNG(file.string(), glyph, alpha)) width += glyph.width + 2;
    }
    return width;
}

bool nearWhite(std::uint32_t rgba) {
    return (rgba >> 24) > 225 && ((rgba >> 16) & 0xff) > 225 && ((rgba >> 8) & 0xff) > 225;
}

// The first and the last column of a band of rows that hold near-white pixels, or -1.
std::pair<int, int> whiteColumns(const Pixmap& frame, int top, int bottom) {
    int first = -1;
    int last = -1;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (!nearWhite(frame.pixel(x, y))) continue;
            if (first < 0 || x < first) first = x;
            last = std::max(last, x);
        }
    }
    return {first, last};
}

Pixmap picture(const fs::path& file) {
    Pixmap pixels;
    bool alpha = false;
    LoadPixmapPNG(file.string(), pixels, alpha);
    return pixels;
}

class ArcadeRunTest : public testing::Test {
  protected:
    void SetUp() override { copyDemoContent(folder.path()); }
    // A file beside the program folder, for pictures a run saves.
    fs::path beside(const std::string& name) const {
        return folder.path().parent_path() / (folder.path().filename().string() + "-" + name);
    }
    contentkit::TempFolder folder;
};

// In each map player 1 is put beside the exit and walks in. Play is drawn one frame in three, by
// the game's own render skip: the run is in the update pass, and drawing is most of its time.
TEST_F(ArcadeRunTest, TheRunLeadsFromStageOneOverTheSummitToTheEndScreensAndBackToTheMenus) {
    const fs::path stats = beside("stats.png");
    const GameRun run = runGame(folder.path(), [&stats] {
        chooseStageOne();
        auto placedOn = std::make_shared<int>(0);
        auto statsScreen = std::make_shared<StatsScreenWatch>(stats);
        auto mainMenu = std::make_shared<ScreenWatch>(kMenuMain);
        auto stageSelect = std::make_shared<ScreenWatch>(kMenuStageSelect);
        auto arcade = std::make_shared<MenuChoice>();
        auto backInMenus = std::make_shared<bool>(false);
        auto chosen = std::make_shared<bool>(false);
        setPollHook([=] {
            if (playing() && curMap != *placedOn) {
                *placedOn = curMap;
                renderSkip = 1;
                if (curMap == lastStage) {
                    setCaptureOnFlip(true);
                    // The summit opens on a scene that two presses of attack pass.
                    press(flippedFrames(), {kAttackKey, kAttackKey});
                }
                walkInto(exitTrigger());
            }
            if (stageCleared == 1 && prevMap == lastStage) statsScreen->poll();
            if (statsScreen->closed() && !*backInMenus && mainMenu->settled()) {
                *backInMenus = true;
                printLine("back in the main menu on item " + std::to_string(menuCursor));
                scriptKey(flippedFrames(), kRightArrowKey, false);
            }
            if (*backInMenus && !*chosen && mainMenu->settled()) *chosen = arcade->choose(1);
            if (*chosen && stageSelect->settled()) {
                std::string offered = "stage select offers";
                for (int item = 1; item <= menuItemAmount; ++item)
                    offered += " " + menuItemText[item];
                printLine(offered);
                scriptQuit(flippedFrames() + 1);
                setPollHook({});
            }
        });
    });
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> log = run.logLines();
    EXPECT_TRUE(inOrder(
        log,
        {"file Adv: maps/amap1.dat", "file Adv: maps/amap2.dat", "file Adv: maps/amap3.dat",
         "file Adv: maps/amap4.dat", "file Adv: maps/amap5.dat", "file Adv: maps/amap50.dat",
         "SAVE FILE OK!", "go to menu select player", "stage select offers 1-1 1-2 1-3 1-4 1-5"}));
    // The cursor stands where "NORMAL", the last item chosen, stood: on "OPTIONS".
    EXPECT_EQ(after(log, "back in the main menu on item "), "2");

    const std::vector<int> save = fileInts(folder.file("save.dat"));
    ASSERT_EQ(save.size(), kSaveInts);
    for (int map = 1; map <= 5; ++map)
        EXPECT_EQ(openMapInSave(save, map), 1) << map;

    // "STAGE COMPLETE!" in white, centred at y 75 on the picture's dark panel.
    const Pixmap shown = picture(stats);
    fs::remove(stats);
    ASSERT_GT(shown.width, 0);
    const int width = fontOneWidth(folder.path(), "STAGE COMPLETE!");
    const auto [first, last] = whiteColumns(shown, 75, 110);
    EXPECT_NEAR(first, (1024 - width) / 2, 4);
    EXPECT_NEAR(last, (1024 - width) / 2 + width - 2, 8);
    // Under the text lies gfx/stuff/stats.png: below the panel the picture shows as it is.
    const Pixmap backdrop = picture(folder.file("gfx/stuff/stats.png"));
    ASSERT_GT(backdrop.width, 0);
    int alike = 0;
    for (int x = 0; x < 1024; x += 16)
        alike += shown.pixel(x, 600) == backdrop.pixel(x, 600) ? 1 : 0;
    EXPECT_GT(alike, 48) << "of 64 pixels of a row across the mountains";
}

// The summit's words are used up when they have been spoken, and the game keeps that while it
// lasts. A game left for the main menu with the words spoken takes none of it into the next:
// CREDITS walks the road to its end screens, and 1-1's first moment, the camera looking across
// the gap, still happens in the arcade game after it.
TEST_F(ArcadeRunTest, SpokenWordsOfTheSummitDoNotCarryIntoTheNextGames) {
    const fs::path stats = beside("spoken-stats.png");
    const GameRun run = runGame(folder.path(), [&stats] {
        chooseStageOne();
        enum Step {
            ToTheSummit,
            Words,
            Pause,
            Credits,
            Road,
            EndScreens,
            Arcade,
            StageSelect,
            Difficulty,
            Moment,
            Look,
            Done
        };
        auto step = std::make_shared<int>(ToTheSummit);
        auto placedOn = std::make_shared<int>(0);
        auto statsScreen = std::make_shared<StatsScreenWatch>(stats);
        auto pauseMenu = std::make_shared<ScreenWatch>(kMenuPause);
        auto mainMenu = std::make_shared<ScreenWatch>(kMenuMain);
        auto stageSelect = std::make_shared<ScreenWatch>(kMenuStageSelect);
        auto difficultyMenu = std::make_shared<ScreenWatch>(kMenuDifficulty);
        auto choice = std::make_shared<MenuChoice>();
        auto next = [=](int to) {
            *step = to;
            *choice = MenuChoice();
        };
        setPollHook([=] {
            constexpr int kGiveUpFrame = 12000;
            if (flippedFrames() > kGiveUpFrame || *step == Done) {
                scriptQuit(flippedFrames() + 1);
                setPollHook({});
                return;
            }
            switch (*step) {
                case ToTheSummit:
                    if (!playing() || curMap == *placedOn) break;
                    *placedOn = curMap;
                    renderSkip = 1;
                    if (curMap != lastStage) {
                        walkInto(exitTrigger());
                        break;
                    }
                    // The summit opens on a scene that two presses of attack pass.
                    press(flippedFrames(), {kAttackKey, kAttackKey});
                    walkInto(findTrigger(kTriggerDialogScript));
                    next(Words);
                    break;
                case Words:
                    if (specialEvents.empty() || !playing()) break;
                    printLine("the words were spoken");
                    scriptKey(flippedFrames(), kRightArrowKey, false);
                    press(flippedFrames() + 1, {kEscapeKey});
                    next(Pause);
                    break;
                case Pause:
                    if (pauseMenu->settled() && choice->choose(4)) next(Credits);  // MAIN MENU
                    break;
                case Credits:
                    if (mainMenu->settled() && choice->choose(3)) next(Road);
                    break;
                case Road:
                    if (!playing() || curMap != kCreditsRoad) break;
                    walkInto(exitTrigger());
                    next(EndScreens);
                    break;
                case EndScreens:
                    if (playing() && curMap != kCreditsRoad) {
                        printLine("the road's gate led to map " + std::to_string(curMap));
                        next(Done);
                    }
                    if (stageCleared == 1 && prevMap == lastStage) statsScreen->poll();
                    if (statsScreen->closed() && mainMenu->settled()) next(Arcade);
                    break;
                case Arcade:
                    if (mainMenu->settled() && choice->choose(1)) next(StageSelect);
                    break;
                case StageSelect:
                    if (stageSelect->settled() && choice->choose(1)) next(Difficulty);
                    break;
                case Difficulty:
                    if (difficultyMenu->settled() && choice->choose(2)) next(Moment);
                    break;
                case Moment:
                    if (!playing() || curMap != 1) break;
                    // The area that starts the look: it sets the event the zoom waits for.
                    walkInto(findTrigger(kTriggerOnce, [](int t) {
                        return t < triggerAmount && triggerKind[t + 1] == kTriggerCameraZoom;
                    }));
                    next(Look);
                    break;
                case Look:
                    if (scriptCamState == kScriptCamOff) break;
                    printLine("the camera looks across the gap");
                    next(Done);
                    break;
                default:
                    break;
            }
        });
    });
    ASSERT_EQ(run.status, 0) << run.err;
    fs::remove(stats);
    const std::vector<std::string> log = run.logLines();
    EXPECT_TRUE(inOrder(
        log, {"file Adv: maps/amap50.dat", "the words were spoken", "go to menu select player",
              "file Adv: maps/amap700.dat", "SAVE FILE OK!", "go to menu select player",
              "file Adv: maps/amap1.dat", "the camera looks across the gap"}));
    EXPECT_EQ(after(log, "the road's gate led to map "), "(none)");
}

// "CREDITS" on the main menu, and player 1 put beside the gate at the end of the road. Some
// seconds into the credits roll that follows, a frame's lines are printed and the frame saved.
TEST_F(ArcadeRunTest, TheCreditsRoadEndsAsTheRunDoesAndTheMainMenuReturns) {
    const fs::path stats = beside("credits-stats.png");
    const fs::path rolled = beside("credits-roll.png");
    constexpr int kIntoTheRoll = 400;  // frames
    const GameRun run = runGame(folder.path(), [&stats, &rolled] {
        press(1, {kDownArrowKey, kDownArrowKey, kDownArrowKey, kEnterKey});
        auto walking = std::make_shared<bool>(false);
        auto statsScreen = std::make_shared<StatsScreenWatch>(stats);
        auto mainMenu = std::make_shared<ScreenWatch>(kMenuMain);
        auto rollStart = std::make_shared<int>(-1);
        auto texts = std::make_shared<DrawnTextWatch>();
        setPollHook([=] {
            if (!*walking && playing()) {
                walkInto(exitTrigger());
                *walking = true;
            }
            if (stageCleared == 1) statsScreen->poll();
            if (statsScreen->closed() && *rollStart < 0) *rollStart = flippedFrames();
            if (*rollStart >= 0 && flippedFrames() == *rollStart + kIntoTheRoll) {
                setCaptureOnFlip(true);
                texts->start();
            }
            if (texts->poll([](const DrawnText& line) { return line.y >= 0 && line.y < 768; })) {
                SavePixmapPNG(lastFlippedFrame(), rolled.string(), 6);
                setCaptureOnFlip(false);
            }
            if (statsScreen->closed() && mainMenu->settled()) {
                printLine("rolled for " + std::to_string(flippedFrames() - *rollStart));
                printLine("back in the main menu on item " + std::to_string(menuCursor));
                scriptQuit(flippedFrames() + 1);
                setPollHook({});
            }
        });
    });
    ASSERT_EQ(run.status, 0) << run.err;
    fs::remove(stats);
    const std::vector<std::string> log = run.logLines();
    EXPECT_TRUE(
        inOrder(log, {"file Adv: maps/amap700.dat", "SAVE FILE OK!", "go to menu select player"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "file Adv: maps/amap50.dat"), 0)
        << "the road's gate does not load the summit";
    EXPECT_EQ(after(log, "back in the main menu on item "), "3") << "on CREDITS, chosen last";

    // The credits of the road come up the screen, each line centred and white on the black.
    std::vector<std::string> shown;
    std::vector<std::string> places;
    for (const std::string& line : log) {
        if (!line.starts_with("drawn at ")) continue;
        shown.push_back(line.substr(line.find(": ") + 2));
        places.push_back(line.substr(9, line.find(": ") - 9));
    }
    ASSERT_GE(shown.size(), 6u) << run.out;
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 6),
              (std::vector<std::string>{"CONCEPT AND ART BY", "IRIS HALVORSEN", "MUSIC BY",
                                        "TEO MARANHAO", "GAME DESIGN BY", "LENA OKAFOR"}));
    const Pixmap frame = picture(rolled);
    fs::remove(rolled);
    ASSERT_GT(frame.width, 0);
    for (const std::string& place : places) {
        int x = 0, y = 0, right = 0;
        ASSERT_EQ(std::sscanf(place.c_str(), "%d,%d-%d", &x, &y, &right), 3) << place;
        EXPECT_NEAR(x + right, 1024, 4) << place << " is centred";
        const auto [first, last] = whiteColumns(frame, std::max(y, 0), std::min(y + 30, 768));
        EXPECT_NEAR(first, x, 4) << place;
        EXPECT_NEAR(last, right, 8) << place;
    }
    // Longer than the 481 frames of an empty roll, well under a minute at 62.5 frames a second.
    const int frames = std::stoi(after(log, "rolled for "));
    EXPECT_GT(frames, 1000);
    EXPECT_LT(frames, 40 * 62.5);
}

// "CREDITS" on the main menu and player 1 put beside the gate at the end of the road: closing the
// window while the statistics wait ends the game there, as it does in the menus, with the run's
// progress saved before.
TEST_F(ArcadeRunTest, ClosingTheWindowOnTheStatisticsScreenEndsTheGame) {
    const GameRun run = runGame(folder.path(), [] {
        press(1, {kDownArrowKey, kDownArrowKey, kDownArrowKey, kEnterKey});
        auto walking = std::make_shared<bool>(false);
        auto shownFrom = std::make_shared<int>(-1);
        setPollHook([=] {
            if (!*walking && playing()) {
                walkInto(exitTrigger());
                *walking = true;
            }
            if (!statsScreenShows()) {
                *shownFrom = -1;
                return;
            }
            if (*shownFrom < 0) *shownFrom = flippedFrames();
            if (flippedFrames() == *shownFrom + 10) {
                printLine("the window is closed");
                scriptQuit(flippedFrames() + 1);
                setPollHook({});
            }
        });
    });
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> log = run.logLines();
    EXPECT_TRUE(
        inOrder(log, {"file Adv: maps/amap700.dat", "SAVE FILE OK!", "the window is closed"}));
    EXPECT_EQ(after(log, "go to menu select player"), "(none)") << "no credits, no menus";
}

// "CREDITS" on the main menu, player 1 by the first board, and a frame captured.
TEST_F(ArcadeRunTest, CreditsPlaysTheCreditsRoadAndItsLabelsAreDrawn) {
    const fs::path frame = beside("credits.png");
    const GameRun run = runGame(folder.path(), [&frame] {
        press(1, {kDownArrowKey, kDownArrowKey, kDownArrowKey, kEnterKey});
        auto step = std::make_shared<int>(0);
        auto texts = std::make_shared<DrawnTextWatch>();
        setPollHook([=] {
            constexpr int kFirstBoardX = 800;
            if (*step == 0 && playing()) {
                putPlayer(kFirstBoardX, surfaceUnder(exitTrigger()));
                *step = 1;
            } else if (*step == 1 && playing() && frameCounter > 30) {
                setCaptureOnFlip(true);
                texts->start();
                *step = 2;
            } else if (*step == 2 && texts->poll([](const DrawnText& line) {
                           return line.y > 120 && line.y < 700;  // below the HUD
                       })) {
                SavePixmapPNG(lastFlippedFrame(), frame.string(), 6);
                scriptQuit(flippedFrames() + 1);
                setPollHook({});
            }
        });
    });
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> log = run.logLines();
    EXPECT_TRUE(inOrder(log, {"file Adv: maps/amap700.dat"}));

    // The first board's label, its two lines white on the board in the captured frame.
    std::vector<std::string> lines;
    for (const std::string& line : log) {
        if (line.starts_with("drawn at ")) lines.push_back(line.substr(9));
    }
    ASSERT_GE(lines.size(), 2u) << run.out;
    lines.resize(2);  // the boards further along are written off the screen
    EXPECT_EQ(lines[0].substr(lines[0].find(": ") + 2), "CONCEPT AND ART BY");
    EXPECT_EQ(lines[1].substr(lines[1].find(": ") + 2), "IRIS HALVORSEN");
    const Pixmap shown = picture(frame);
    fs::remove(frame);
    ASSERT_GT(shown.width, 0);
    for (const std::string& line : lines) {
        int x = 0, y = 0, right = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d,%d-%d", &x, &y, &right), 3) << line;
        int white = 0;
        for (int row = y; row < y + 30; ++row) {
            for (int column = x; column < right; ++column)
                white += nearWhite(shown.pixel(column, row)) ? 1 : 0;
        }
        EXPECT_GT(white, 200) << line;
    }
}

// The roll reads its lines from the demo's credits.txt; the road's boards are labelled with the
// game's object text, or painted. The labels' lines are rolled in the order of the boards.
TEST(CreditsRollContentTest, TheRollSaysWhatTheBoardsOfTheCreditsRoadSay) {
    resetGameTables();
    ProgramFolder folder;
    fs::copy_file(fs::path(TARVOSS_DEMO_DIR) / "credits.txt", folder.file("credits.txt"));
    EXPECT_EQ(printed(loadCreditLines), "");
    fillObjectTexts();
    std::vector<std::string> labels;
    for (int row : {3, 4, 5, 6, 7, 8, 1, 2}) {
        std::string text = objText[row];
        for (std::size_t brk = text.find("\\n"); brk != std::string::npos; brk = text.find("\\n")) {
            labels.push_back(text.substr(0, brk));
            text.erase(0, brk + 2);
        }
        labels.push_back(text);
    }
    const std::vector<std::string> rolled(std::begin(creditText) + 1,
                                          std::begin(creditText) + kCreditLines + 1);
    EXPECT_TRUE(inOrder(rolled, labels));
    resetGameTables();
}

}  // namespace
