#include "frontend/menu_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "characters/character_slots.h"
#include "characters/characters_reset.h"
#include "frontend/frontend_reset.h"
#include "frontend/menu_tables.h"
#include "frontend/settings_files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/test_seams.h"
#include "shared/chosen_players.h"
#include "shared/level_exit_wipe.h"
#include "support/program_folder.h"

namespace {

constexpr int kEnter = 13;
constexpr int kUpArrow = 38;
constexpr int kDownArrow = 40;
constexpr int kRightArrow = 39;
constexpr int kF12 = 123;
constexpr int kKeyA = 'A';
constexpr int kKeyQ = 'Q';
constexpr int kController = 41;

// Four items one under the other, as a list screen lays them out, and player 1 on the keyboard
// with the arrows and A; players 2 to 4 on keyboards with no keys.
class MenuInputTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Graphics(1024, 768, 0));
        resetCharacterTables();
        resetFrontendTables();
        pointerMode = 0;
        menuItemAmount = 4;
        for (int i = 1; i <= 4; ++i) {
            menuItemX[i] = 450;
            menuItemY[i] = 400 + 40 * (i - 1);
            menuItemW[i] = 120;
            menuItemH[i] = 30;
            menuItemOn[i] = 1;
        }
        keyBindUp[1] = kUpArrow;
        keyBindDown[1] = kDownArrow;
        keyBindLeft[1] = 37;
        keyBindRight[1] = kRightArrow;
        keyBindShoot[1] = kKeyA;
    }

    // One menu frame with the input scripted for it.
    static void frame() {
        PollSystem();
        pollMenuInput();
        Flip(0);
    }

    static void tap(int key) {
        scriptKey(flippedFrames(), key, true);
        scriptKey(flippedFrames(), key, false);
    }

    static void hold(int key, bool down) { scriptKey(flippedFrames(), key, down); }

    static std::vector<int> hits() {
        return {menuItemHit[1], menuItemHit[2], menuItemHit[3], menuItemHit[4]};
    }

    ProgramFolder folder;
};

TEST_F(MenuInputTest, OnePressMovesTheCursorOneItemAndWrapsAtBothEnds) {
    struct Case {
        int from;
        int key;
        int to;
    };
    // Up and Down are player 1's own keys and also the menus' arrows: a press counts once.
    const Case cases[] = {
        {1, kDownArrow, 2}, {2, kUpArrow, 1}, {4, kDownArrow, 1}, {1, kUpArrow, 4},
        {0, kDownArrow, 1}, {0, kUpArrow, 4}};  // from the start value, straight to the last item
    for (const Case& c : cases) {
        menuCursor = c.from;
        tap(c.key);
        frame();
        EXPECT_EQ(menuCursor, c.to) << "from " << c.from << " key " << c.key;
    }
}

TEST_F(MenuInputTest, TheCursorPassesOverItemsOffTheScreen) {
    // A stage select with stages 1 and 2 open: the item after them lies at x 5000.
    menuItemAmount = 2;
    menuItemX[3] = 5000;
    menuCursor = 2;
    tap(kDownArrow);
    frame();
    EXPECT_EQ(menuCursor, 1);
    // A click on "ARCADE" leaves the cursor where the main menu had it, on "EXIT": Up climbs
    // over the locked stage onto the last open one.
    menuCursor = 4;
    tap(kUpArrow);
    frame();
    EXPECT_EQ(menuCursor, 2);

    // Inside the list an item far right is passed over both ways.
    menuItemAmount = 4;
    menuItemX[3] = 3000;
    menuCursor = 2;
    tap(kDownArrow);
    frame();
    EXPECT_EQ(menuCursor, 4);
    tap(kUpArrow);
    frame();
    EXPECT_EQ(menuCursor, 2);
}

TEST_F(MenuInputTest, AnEnterOrAttackPressChoosesTheCursorItemForTheFirstPlayerWhoAsks) {
    keyBindShoot[2] = kKeyQ;  // player 2 on the keyboard too
    struct Case {
        std::vector<int> keys;
        int chooser;
    };
    const Case cases[] = {{{kEnter}, 1},        // Enter belongs to the lower-numbered player
                          {{kKeyQ}, 2},         // player 2's own attack key
                          {{kKeyA, kKeyQ}, 1},  // both: player 2 is not looked at
                          {{kEnter, kDownArrow}, 1}};
    for (const Case& c : cases) {
        menuCursor = 3;
        for (int key : c.keys)
            tap(key);
        frame();
        EXPECT_EQ(hits(), (std::vector<int>{0, 0, 1, 0})) << "chooser " << c.chooser;
        EXPECT_EQ(menuItemChosen[3], c.chooser);
        EXPECT_EQ(menuCursor, 3);  // a choice ends the cursor's part of the frame
    }
    frame();
    EXPECT_EQ(hits(), (std::vector<int>{0, 0, 0, 0}));  // flags last one frame
}

TEST_F(MenuInputTest, ControllerSticksPressOnceUntilTheyComeBackToTheCentre) {
    inputDevice[1] = 1;
    joyPort[1] = 0;
    scriptControllerAdded(flippedFrames(), kController);
    const auto stick = [](int axis, float value) {
        scriptJoyAxis(flippedFrames(), kController, axis, value);
        frame();
    };
    std::vector<int> rights;
    for (float x : {0.7f, 0.7f, 0.7f, 0.3f, 0.7f, 0.05f, 0.7f, -0.1f, -0.7f}) {
        stick(0, x);
        rights.push_back(zRightHit[1] - zLeftHit[1]);
    }
    // Only inside -0.1..0.1, edges left out, does the latch open again.
    EXPECT_EQ(rights, (std::vector<int>{1, 0, 0, 0, 0, 0, 1, 0, 0}));

    menuCursor = 1;
    for (float y : {0.8f, 0.8f, 0.0f, 0.8f})
        stick(1, y);
    EXPECT_EQ(menuCursor, 3);

    joyBindShoot[1] = 20;  // no such button: the menus take button 1 instead
    scriptJoyButton(flippedFrames(), kController, 1, true);
    frame();
    EXPECT_EQ(joyBindShoot[1], 1);
    EXPECT_EQ(menuItemHit[3], 1);
}

TEST_F(MenuInputTest, AHeldDirectionSpeedsThePointerUpToTheCapAndTheScreenEdgeStopsIt) {
    pointerX[1] = 700;
    pointerY[1] = 300;
    hold(kRightArrow, true);
    std::vector<float> speeds;
    for (int n = 1; n <= 60; ++n) {
        frame();
        speeds.push_back(pointerDelay[1]);
    }
    // 0.4 gained and 0.2 lost every frame, from a standing start.
    EXPECT_FLOAT_EQ(speeds[0], 0.4f);
    EXPECT_FLOAT_EQ(speeds[1], 0.6f);
    EXPECT_NEAR(speeds[29], 6.2f, 1e-4);
    EXPECT_FLOAT_EQ(speeds[59], kPointerTopSpeed);
    EXPECT_EQ(pointerX[1], float(kPointerMaxX));
    EXPECT_EQ(pointerY[1], 300.0f);

    hold(kRightArrow, false);
    frame();
    EXPECT_NEAR(pointerDelay[1], kPointerTopSpeed - 0.2f, 1e-4);  // slowing down, not stopped

    pointerX[2] = -40;
    pointerY[2] = 900;
    frame();
    EXPECT_EQ(pointerX[2], 1.0f);
    EXPECT_EQ(pointerY[2], float(kPointerMaxY));
}

TEST_F(MenuInputTest, AClickChoosesTheEnabledItemUnderTheMouse) {
    pointerMode = 1;
    menuItemOn[2] = 0;
    struct Case {
        float x, y;
        std::vector<int> hit;
    };
    const Case cases[] = {{450, 400, {1, 0, 0, 0}},  // the top left corner counts
                          {570, 510, {0, 0, 1, 0}},  // so does the bottom right one
                          {571, 510, {0, 0, 0, 0}},
                          {500, 445, {0, 0, 0, 0}},  // item 2 cannot be hit
                          {100, 100, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        menuCursor = 4;
        scriptMouseMove(flippedFrames(), c.x, c.y);
        scriptMouseButton(flippedFrames(), 1, true);
        scriptMouseButton(flippedFrames(), 1, false);
        frame();
        EXPECT_EQ(hits(), c.hit) << c.x << ", " << c.y;
        EXPECT_EQ(menuCursor, 4);
    }
    EXPECT_EQ(menuItemChosen[3], 0);  // cleared by the next frame
}

TEST_F(MenuInputTest, F12DecidesWhetherPlayerOnesPointerFollowsTheMouse) {
    pointerMode = 1;
    scriptMouseMove(flippedFrames(), 300, 200);
    frame();
    EXPECT_EQ((std::vector<float>{pointerX[1], pointerY[1]}), (std::vector<float>{300, 200}));
    tap(kF12);
    scriptMouseMove(flippedFrames(), 700, 600);
    frame();
    EXPECT_EQ(pointerMode, 0);
    EXPECT_EQ((std::vector<float>{pointerX[1], pointerY[1]}), (std::vector<float>{300, 200}));
}

TEST_F(MenuInputTest, ResettingTheItemsEnablesThemOrClearsTheVersusSetup) {
    menuItemOn[100] = 0;
    for (int p = 1; p <= 4; ++p)
        zTeam[p] = 1;
    resetMenuItems(0);
    EXPECT_EQ(menuItemOn[100], 1);
    EXPECT_EQ((std::vector<int>{zTeam[1], zTeam[2], zTeam[3], zTeam[4]}),
              (std::vector<int>{0, 0, 0, 0}));
    zTeam[1] = zTeam[2] = zTeam[3] = 1;
    zTeam[4] = 2;
    resetMenuItems(0);
    EXPECT_EQ(zTeam[1], 1);  // not everyone on team 1: the teams stay

    zai[2] = 1;
    zOn[2] = 1;
    menuPlayerOn[2] = 1;
    menuPlayerCpu[2] = 1;
    zOn[3] = 1;
    resetMenuItems(1);
    EXPECT_EQ((std::vector<int>{zai[2], zOn[2], menuPlayerOn[2], menuPlayerCpu[2], zOn[3]}),
              (std::vector<int>{0, 0, 0, 0, 1}));
    for (int i : {49, 50, 58, 59, 63, 64, 67, 68, 70, 71, 79, 80})
        EXPECT_EQ(menuItemOn[i],
                  (i >= 50 && i <= 58) || (i >= 64 && i <= 67) || (i >= 71 && i <= 79) ? 0 : 1)
            << "item " << i;
}

TEST_F(MenuInputTest, TheWipeClosesOnItsTwentyFirstStep) {
    setDrawLogEnabled(true);
    clearDrawLog();
    transitionSeq = 0;
    std::vector<int> done;
    for (int step = 1; step <= 21; ++step)
        done.push_back(screenWipe(0));
    setDrawLogEnabled(false);
    std::vector<int> closed(20, 0);
    closed.push_back(1);
    EXPECT_EQ(done, closed);
    EXPECT_EQ(transitionSeq, 21);
    const std::vector<DrawRecord>& log = drawLog();
    ASSERT_EQ(log.size(), 42u);
    EXPECT_EQ((std::vector<float>{log[0].y, log[0].height, log[1].y, log[1].height}),
              (std::vector<float>{0, 0, 768, 0}));
    const DrawRecord& last = log[41];
    EXPECT_EQ((std::vector<float>{last.x, last.y, last.width, last.height}),
              (std::vector<float>{0, 368, 1025, 400}));
    EXPECT_EQ(last.r + last.g + last.b, 0);
}

}  // namespace
