#include <gtest/gtest.h>

#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "contentkit/settings_writer.h"
#include "frontend/menu_screens.h"
#include "frontend/menu_tables.h"
#include "frontend/settings_files.h"
#include "main/menu_loop.h"
#include "main/start_up.h"
#include "platform/input.h"
#include "platform/test_seams.h"
#include "shared/facing.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"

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

// Player 1 on controller port 0, with the demo's buttons: A jumps.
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
        contentkit::writeKeysConfig(folder.file("keys.cfg"), players);
    }
};

TEST_F(ControllerLevelTest, TheStickWalksPlayerOneAndUnpluggingItLeavesPlayerOneStanding) {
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

    unplugVirtualDevice(pad);
    EXPECT_EQ(playFrames(60), 60);
    EXPECT_EQ(JoyCount(), 0);
    EXPECT_EQ(zSpeedX[1], 0.0f) << "with the stick gone, player 1 slows to a stop";
    const float stopped = zx[1];
    playFrames(10);
    EXPECT_EQ(zx[1], stopped);
    EXPECT_EQ(inputDevice[1], 1);

    pad = plugVirtualController();
    setVirtualAxis(pad, PadAxis::LeftX, -1.0f);
    playFrames(10);
    EXPECT_LT(zx[1], stopped) << "plugged in again, the controller walks player 1 on port 0";
    EXPECT_EQ(zface[1], kFaceLeft);
}

}  // namespace
