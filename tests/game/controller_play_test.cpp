#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "contentkit/settings_writer.h"
#include "contentkit/temp_folder.h"
#include "frontend/menu_screens.h"
#include "frontend/menu_tables.h"
#include "frontend/settings_files.h"
#include "main/menu_loop.h"
#include "main/start_up.h"
#include "platform/images.h"
#include "platform/input.h"
#include "platform/test_seams.h"
#include "shared/facing.h"
#include "shared/message_box.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/game_run.h"
#include "support/run_watch.h"

namespace {

// Controllers plugged into SDL's own joystick layer drive the real game, through SDL's event
// queue and the platform's translation.
using ControllerPlayTest = DemoLevelTest;

// The demo's keys.cfg puts player 2 on the first controller plugged in: its stick moves the
// cursor one item per push, X chooses.
TEST_F(ControllerPlayTest, PlayerTwosControllerDrivesTheMenus) {
    runStartUpSteps();
    enterMenus();
    const int pad = plugVirtualController();
    ASSERT_GE(pad, 0);
    menuPass();
    ASSERT_EQ(inputDevice[2], 1);
    ASSERT_EQ(joyPort[2], 0);
    const auto push = [pad](float y, int passes) {
        setVirtualAxis(pad, PadAxis::LeftY, y);
        for (int i = 0; i < passes; ++i)
            menuPass();
    };
    push(1.0f, 5);
    EXPECT_EQ(menuCursor, 1) << "held down, the stick pushes once";
    push(0.0f, 1);
    push(0.7f, 1);
    push(0.0f, 1);
    EXPECT_EQ(menuCursor, 2);
    push(-1.0f, 1);
    push(0.0f, 1);
    push(1.0f, 1);
    EXPECT_EQ(menuCursor, 2);
    setVirtualButton(pad, PadButton::X, true);
    menuPass();
    EXPECT_EQ(menuOption, kMenuOptions);
}

constexpr int kUpArrow = 38;
constexpr int kDownArrow = 40;

bool fallBackMessageShows(int player) {
    return msgTime > 0 && msgColor == "yellow" &&
           msgText == "Controller lag input detected for player #" + std::to_string(player) +
                          ". it's probably unplugged. disabling it and setting it to keyboard.";
}

// Player 1 switched to a controller on port 0, as the controls screen leaves him: with none
// plugged in, the first menu frame hands him back to the keyboard, whose arrows move the cursor;
// with one, he stays on it and its stick moves the cursor.
TEST_F(ControllerPlayTest, PlayerOneOnAControllerPortWithoutADeviceGoesBackToTheKeyboard) {
    for (bool plugged : {false, true}) {
        SCOPED_TRACE(plugged ? "a controller plugged in" : "no controller");
        std::string log = printed(runStartUpSteps);
        const int pad = plugged ? plugVirtualController() : -1;
        ASSERT_EQ(pad >= 0, plugged);
        inputDevice[1] = 1;
        joyPort[1] = 0;
        inputDevice[2] = 0;  // the demo's player 2 on port 0 would steer the cursor as well
        log += printed([] {
            enterMenus();
            menuPass();
        });
        EXPECT_EQ(inputDevice[1], plugged ? 1 : 0);
        EXPECT_EQ(fallBackMessageShows(1), !plugged);
        EXPECT_EQ(log.find("controller not plugged?") != std::string::npos, !plugged);
        if (plugged) {
            setVirtualAxis(pad, PadAxis::LeftY, 1.0f);
        } else {
            key(kDownArrow, true);
        }
        menuPass();
        EXPECT_EQ(menuCursor, 1) << "down moves the cursor onto the first item";
        if (plugged) unplugVirtualDevice(pad);
    }
}

// Player 1 on controller port 0, with the demo's buttons: A jumps; his keyboard keys are the
// demo's arrows.
class ControllerLevelTest : public DemoLevelTest {
  protected:
    void SetUp() override {
        contentkit::KeysConfig players;
        for (auto& player : players) {
            player = {.inputDevice = 1,
                      .joyPort = 0,
                      .keys = {},
                      .buttons = {.shoot = 2, .special = 3, .jump = 0, .block = 1, .change = 5}};
        }
        players[0].keys = {
            .up = kUpArrow, .left = kLeftArrow, .right = kRightArrow, .down = kDownArrow};
        contentkit::writeKeysConfig(folder.file("keys.cfg"), players);
    }
};

TEST_F(ControllerLevelTest, WithNoControllerPluggedInPlayerOnePlaysOnTheKeyboard) {
    const std::string log = printed([] { runLevel(1, kNormal, 5); });
    EXPECT_NE(log.find("controller not plugged?"), std::string::npos);
    EXPECT_EQ(inputDevice[1], 0);
    EXPECT_TRUE(fallBackMessageShows(1));
    const float start = zx[1];
    key(kRightArrow, true);
    playFrames(20);
    EXPECT_GT(zx[1], start + 20.0f) << "the right arrow walks him";
}

TEST_F(ControllerLevelTest, TheStickWalksPlayerOneAndUnpluggingItHandsHimToTheKeyboard) {
    int pad = -1;
    printed([&pad] { runLevel(1, kNormal, 40, [&pad] { pad = plugVirtualController(); }); });
    ASSERT_GE(pad, 0) << "plugged in before start-up";
    ASSERT_EQ(zonPlat[1], 1);

    const float start = zx[1];
    setVirtualAxis(pad, PadAxis::LeftX, 1.0f);
    playFrames(20);
    EXPECT_GT(zx[1], start + 20.0f);
    EXPECT_EQ(zface[1], kFaceRight);
    EXPECT_FLOAT_EQ(zSpeedX[1], zWalkMaxSpeed[1]);

    const float ground = zy[1];
    setVirtualButton(pad, PadButton::A, true);
    playFrames(1);
    setVirtualButton(pad, PadButton::A, false);
    EXPECT_EQ(zAniType[1], kAniJump);
    EXPECT_TRUE(playUntil(30, [ground] { return zonPlat[1] == 0 && zy[1] < ground - 10.0f; }));
    EXPECT_TRUE(playUntil(120, [] { return zonPlat[1] == 1; })) << "lands again";

    const std::string log = printed([pad] {
        unplugVirtualDevice(pad);
        EXPECT_EQ(playFrames(60), 60);
    });
    EXPECT_EQ(JoyCount(), 0);
    EXPECT_NE(log.find("controller not plugged?"), std::string::npos);
    EXPECT_EQ(inputDevice[1], 0);
    EXPECT_TRUE(fallBackMessageShows(1));
    EXPECT_EQ(zSpeedX[1], 0.0f) << "with the stick gone, player 1 slows to a stop";
    const float stopped = zx[1];
    key(kLeftArrow, true);
    playFrames(10);
    EXPECT_LT(zx[1], stopped) << "and the left arrow walks him on";
    EXPECT_EQ(zface[1], kFaceLeft);
}

// Player 1 on a controller port without a device, as the controls screen can leave him: the
// menus hand him back to the keyboard and start the yellow message, which waits there through
// seconds of menus and shows whole on the screen once play begins.
TEST(ControllerMessageTest, TheMessageStartedInTheMenusShowsWholeOncePlayBegins) {
    contentkit::TempFolder folder;
    copyDemoContent(folder.path());
    const std::filesystem::path shot = folder.path().string() + "-message.png";
    constexpr int kMenuFrames = 400;  // over six seconds
    constexpr int kIntoPlay = 10;
    const GameRun run = runGame(folder.path(), [&shot] {
        auto handedBack = std::make_shared<bool>(false);
        auto playFrom = std::make_shared<int>(-1);
        setPollHook([=] {
            const int now = flippedFrames();
            if (!*handedBack && menuOption == kMenuMain) {
                *handedBack = true;
                inputDevice[1] = 1;
                joyPort[1] = 0;
                press(kMenuFrames, {kDownArrowKey, kEnterKey, kEnterKey, kEnterKey});
            }
            if (*playFrom < 0 && playing()) {
                *playFrom = now;
                printLine("message frames left as play begins: " + std::to_string(msgTime));
            }
            if (*playFrom < 0) return;
            if (now == *playFrom + kIntoPlay) {
                clearDrawLog();
                setDrawLogEnabled(true);
                setCaptureOnFlip(true);
            } else if (now > *playFrom + kIntoPlay) {
                setDrawLogEnabled(false);
                for (const DrawRecord& text : calls("DrawText"))
                    printLine("message text at " + std::to_string(int(text.x)) + "," +
                              std::to_string(int(text.y)) + ": " + text.text);
                for (const DrawRecord& box : calls("DrawRect"))
                    printLine("message box at " + std::to_string(int(box.x)) + "," +
                              std::to_string(int(box.y)) + " " + std::to_string(int(box.width)));
                SavePixmapPNG(lastFlippedFrame(), shot.string(), 6);
                setCaptureOnFlip(false);
                scriptQuit(now + 1);
                setPollHook({});
            }
        });
    });
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> log = run.logLines();
    // Its 300 frames, less the first two frames of play, which playing() waits for.
    EXPECT_EQ(after(log, "message frames left as play begins: "), "298");
    const std::string text = after(log, "message text at ");
    int x = -1, y = -1;
    ASSERT_EQ(std::sscanf(text.c_str(), "%d,%d", &x, &y), 2) << run.out;
    const std::string shown = text.substr(text.find(": ") + 2);
    EXPECT_EQ(shown,
              "Controller lag input detected for player #1. it's probably unplugged. disabling it "
              "and setting it to keyboard.");
    // Every letter of the built-in font, 8 pixels wide, and the box around them on the screen.
    EXPECT_GE(x, 0);
    EXPECT_LE(x + 8 * static_cast<int>(shown.size()), 1024);
    int boxX = -1, boxY = -1, boxWidth = 0;
    ASSERT_EQ(
        std::sscanf(after(log, "message box at ").c_str(), "%d,%d %d", &boxX, &boxY, &boxWidth), 3);
    EXPECT_GE(boxX, 0);
    EXPECT_LE(boxX + boxWidth, 1024);
    EXPECT_LT(boxX, x);
    EXPECT_GT(boxX + boxWidth, x + 8 * static_cast<int>(shown.size()));
    // The box's yellow frame on the left, as the player sees it.
    Pixmap frame;
    bool alpha = false;
    ASSERT_TRUE(LoadPixmapPNG(shot.string(), frame, alpha));
    std::filesystem::remove(shot);
    const std::uint32_t left = frame.pixel(boxX + 1, boxY + 12);
    EXPECT_GE(left >> 24, 200u);
    EXPECT_GE((left >> 16) & 0xff, 200u);
    EXPECT_EQ((left >> 8) & 0xff, 0u);
}

}  // namespace
