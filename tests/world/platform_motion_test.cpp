/*
 * Drives updatePlatforms() over the global platform tables one frame at a time and checks where
 * the platforms, their outlines and the shared event values end up. A test fills a platform
 * through place(), which readies it with resetPlatform(), then sets the run state that the case
 * needs and steps one or more frames. Readying clears counters, speeds and the heading, so such
 * values have to be written after place(), while a parent link that path points depend on has to
 * be written before it. One test at the end takes its platform from a written map file instead.
 */
#include "world/platform_motion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "characters/characters_reset.h"
#include "contentkit/map_writer.h"
#include "main/main_reset.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "support/program_folder.h"
#include "world/map_file.h"
#include "world/platform_setup.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/trigger_areas.h"
#include "world/world_reset.h"

namespace {

struct PathPoint {
    int x;
    int y;
};

// The tables are global, so they are cleared both before and after a test to keep one test's
// platforms and events out of the next. The difficulty is set too, because resetPlatform() puts
// away a platform that the current difficulty excludes.
class PlatformMotionTest : public testing::Test {
  protected:
    void SetUp() override {
        resetMainTables();
        resetWorldTables();
        DIFFICULTY = kNormal;
    }
    void TearDown() override {
        resetWorldTables();
        resetMainTables();
    }

    // Platform t: a 100 x 20 box at (x, y) heading for point `cur` of its path, every point at
    // the same speed; readied as level set-up readies it.
    static void place(int t, float x, float y, const std::vector<PathPoint>& path, float speed,
                      int cur = 1) {
        platX[t] = x;
        platY[t] = y;
        platW[t] = 100;
        platH[t] = 20;
        platCurPoint[t] = cur;
        platPointAmount[t] = int(path.size());
        for (size_t i = 0; i < path.size(); ++i) {
            // Path points are numbered from 1, so path[0] lands in slot 1 and `cur` counts the
            // same way. Slots past the new path keep their old contents; platPointAmount marks
            // where the path ends.
            platPointX[t][i + 1] = path[i].x;
            platPointY[t][i + 1] = path[i].y;
            platPointSpeed[t][i + 1] = speed;
        }
        // This comes after the box and path are stored, because the outlines and the
        // parent-relative points are worked out from them.
        resetPlatform(t);
        // The amount only grows here, so placing a lower-numbered platform later does not drop a
        // higher one.
        platAmount = std::max(platAmount, t);
    }

    static void run(int frames) {
        for (int i = 0; i < frames; ++i)
            updatePlatforms();
    }
};

// Speed 4 gives a reach of 5: arrived only when closer than 5 px on each axis.
TEST_F(PlatformMotionTest, ArrivesOnlyStrictlyWithinReachOnEachAxis) {
    struct Case {
        float x, y;  // start; one frame of 4 px toward point 1 at (500, 300) follows
        bool arrived;
        int xHalf, yHalf;  // the halves recorded when not arrived
    };
    // The first row steps from 491 to 495, exactly 5 px short, and keeps point 1; the second
    // reaches 495.5, 4.5 px short, and goes on to point 2. A half is 1 for the axis already within
    // reach: coming from the left, y has no distance left, so yHalf is 1 while xHalf is 0.
    const Case cases[] = {
        {491.0f, 300.0f, false, 0, 1},                                 // 5 px short
        {491.5f, 300.0f, true, 0, 0},                                  // 4.5 px short
        {509.0f, 300.0f, false, 0, 1},                                 // from the right
        {508.5f, 300.0f, true, 0, 0},  {500.0f, 291.0f, false, 1, 0},  // from above
        {500.0f, 291.5f, true, 0, 0},
    };
    for (const Case& c : cases) {
        place(1, c.x, c.y, {{500, 300}, {900, 300}}, 4.0f);
        updatePlatforms();
        const int expectedPoint = c.arrived ? 2 : 1;
        EXPECT_EQ(platCurPoint[1], expectedPoint) << c.x << ", " << c.y;
        // After an arrival the halves in the table are only fillers, so they are not compared.
        if (c.arrived) continue;
        EXPECT_EQ(platArrivedX[1], c.xHalf) << c.x << ", " << c.y;
        EXPECT_EQ(platArrivedY[1], c.yHalf) << c.x << ", " << c.y;
        EXPECT_EQ(platStick[1], c.yHalf) << c.x << ", " << c.y;
    }
}

TEST_F(PlatformMotionTest, TravelMovesThePositionAndAllThreeOutlinesAlongTheHeading) {
    place(1, 200.0f, 200.0f, {{300, 300}}, 2.0f);
    // The target lies 100 px away on both axes, a heading of 45 degrees, so a speed of 2 splits
    // into about 1.414 px on each axis.
    const float step = 2.0f * std::sqrt(0.5f);
    updatePlatforms();
    EXPECT_FLOAT_EQ(platX[1], 200.0f + step);
    EXPECT_FLOAT_EQ(platY[1], 200.0f + step);
    EXPECT_EQ(platOldX[1], 200.0f);
    EXPECT_FLOAT_EQ(platParentAngle[1], 45.0f);
    // Corners run from the top left clockwise: 1 and 2 lie on the right side, 100 px across, and 2
    // and 3 at the bottom. Band B is 20 px deep, which here equals the height of the box.
    for (int v = 0; v <= 3; ++v) {
        EXPECT_FLOAT_EQ(platPolyAX[1][v] - platX[1], v == 1 || v == 2 ? 100.0f : 0.0f);
        EXPECT_FLOAT_EQ(platPolyBY[1][v] - platY[1], v < 2 ? 0.0f : 20.0f);
        EXPECT_FLOAT_EQ(platPolyCX[1][v] - platX[1], platPolyAX[1][v] - platX[1]);
    }
}

TEST_F(PlatformMotionTest, PlatformsThatStandStill) {
    struct Case {
        const char* what;
        int points;
        int needEvent;
        int moveEventValue;
        int waitCount;
        bool moves;
    };
    const Case cases[] = {
        {"no path and no parent", 0, 0, 0, 0, false},
        {"move event off", 1, 1, 0, 0, false},
        {"move event on", 1, 1, 1, 0, true},
        {"held at its stop point", 1, 0, 0, 1, false},
        {"free to go", 1, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        // Each case starts from cleared tables, so an event or a hold from the row before cannot
        // decide whether this one moves.
        resetWorldTables();
        std::vector<PathPoint> path;
        if (c.points == 1) path = {{800, 100}};
        place(1, 100.0f, 100.0f, path, 3.0f);
        platNeedEvent[1] = c.needEvent;
        platMoveEvent[1] = 9;
        EventN[9] = c.moveEventValue;
        // Written after place(), since resetPlatform() sets the wait count back to 0 and would
        // release the platform.
        platWaitCount[1] = c.waitCount;
        updatePlatforms();
        EXPECT_EQ(platX[1] != 100.0f, c.moves) << c.what;
        EXPECT_EQ(platStopped[1], c.moves ? 0 : 1) << c.what;
    }
}

TEST_F(PlatformMotionTest, BrakingSlowsNearAPointToNoLessThanATenthAndRegainsSpeedAfter) {
    place(1, 100.0f, 100.0f, {{500, 100}, {900, 100}}, 3.0f);
    platBrakeDist[1] = 100;
    platSpeedStep[1] = 0.2f;
    std::vector<float> speeds;
    // The cap ends the loop if the point is never reached, and the assertion below then reports
    // it. A correct run stays well under it: the 14 braked frames from 2.8 down to 0.2 cover 21 px
    // of the last 97, and the other 76 px at 0.1 take at most 760 frames.
    while (platCurPoint[1] == 1 && speeds.size() < 2000) {
        updatePlatforms();
        speeds.push_back(platXspeed[1]);
    }
    ASSERT_EQ(platCurPoint[1], 2) << "point 1 reached";
    const auto braking =
        std::find_if(speeds.begin(), speeds.end(), [](float s) { return s < 2.9f; });
    ASSERT_NE(braking, speeds.end());
    // 100 px away is 300 px of travel at 3 a frame; the next frame starts 97 px away.
    EXPECT_EQ(braking - speeds.begin(), 101);
    for (auto s = braking; s != speeds.end(); ++s) {
        // Speed drops by the step of 0.2 each frame until the floor: 2.8, 2.6 and so on to 0.2 in
        // the 14th braked frame, then 0.1 px a frame until arrival. The floor keeps the platform
        // from stalling short of its point.
        const float expected = std::max(2.8f - 0.2f * float(s - braking), 0.1f);
        EXPECT_NEAR(*s, expected, 1e-4f) << "frame " << (s - speeds.begin());
    }
    const float leaving[] = {0.3f, 0.5f, 0.7f};
    for (float expected : leaving) {
        updatePlatforms();
        EXPECT_NEAR(platXspeed[1], expected, 1e-4f);
    }
    // Climbing by 0.2 from 0.7 takes 12 frames to reach 3, so 20 frames also show that the speed
    // stops rising at the point's own speed.
    run(20);
    EXPECT_NEAR(platXspeed[1], 3.0f, 1e-4f);
}

TEST_F(PlatformMotionTest, AStopPointHoldsThePlatformForGoodAndFlipsItsEventOnce) {
    struct Case {
        int before, after;
    };
    // A stop point turns 1 into 0 and the other values tried here into 1. This differs from the
    // event of an ordinary path point, which becomes one minus its value, so 2 gives 1 here but -1
    // there.
    const Case cases[] = {{0, 1}, {1, 0}, {2, 1}, {-1, 1}};
    for (const Case& c : cases) {
        resetWorldTables();
        place(1, 296.0f, 100.0f, {{100, 100}, {300, 100}, {500, 100}}, 2.0f, 2);
        platStopPoint[1] = 2;
        platEvent[1] = 7;
        EventN[7] = c.before;
        // The first step, from 296 to 298, is already within reach of 300. A flip on every held
        // frame would make 40 flips and bring 0 back to 0, so the check on the event catches a
        // repeat.
        run(40);
        EXPECT_EQ(EventN[7], c.after) << "from " << c.before;
        EXPECT_EQ(platCurPoint[1], 2);
        EXPECT_EQ(platWaitCount[1], 1);
        EXPECT_EQ(platX[1], 298.0f) << "one step, then still";
        EXPECT_EQ(platXspeed[1], 0.0f);
    }
}

TEST_F(PlatformMotionTest, AReachedPointTogglesItsEventAsOneMinusItsValueAndCanFire) {
    struct Case {
        int before, after;
    };
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max();
    // One minus the least int is 2147483649, two more than an int can hold, so the result is held
    // at the greatest int instead of wrapping round.
    const Case cases[] = {{0, 1}, {1, 0}, {2, -1}, {kLeast, kMost}};
    for (const Case& c : cases) {
        resetWorldTables();
        place(1, 296.0f, 100.0f, {{300, 100}, {500, 100}}, 2.0f);
        platPointEvent[1][1] = 4;
        platPointFire[1][1] = 1;
        EventN[4] = c.before;
        updatePlatforms();
        EXPECT_EQ(EventN[4], c.after) << "from " << c.before;
        EXPECT_EQ(platFiredThisFrame, 1);
        updatePlatforms();
        EXPECT_EQ(EventN[4], c.after) << "heading for point 2 now";
        EXPECT_EQ(platFiredThisFrame, 0);
    }
}

TEST_F(PlatformMotionTest, AJumpPutsThePlatformOnItsPointAndItsOutlinesByWholePixels) {
    // The step from 107.5 to 108.5 comes within reach of point 2 at 110, which triggers the jump
    // to point 4. The outline moves by 500 - 108 = 392, so its corner goes from 108.5 to 500.5,
    // while the position is set to the point itself.
    place(1, 107.5f, 200.0f, {{100, 200}, {110, 200}, {300, 200}, {500, 260}}, 1.0f, 2);
    platJumpFrom[1] = 2;
    platJumpTo[1] = 4;
    updatePlatforms();
    EXPECT_EQ(platX[1], 500.0f);
    EXPECT_EQ(platY[1], 260.0f);
    // At 108.5 after its step, 108 in whole pixels: the outline keeps the half pixel.
    EXPECT_EQ(platPolyAX[1][0], 500.5f);
    EXPECT_EQ(platPolyAY[1][0], 260.0f);
    EXPECT_EQ(platCurPoint[1], 1) << "past point 4 the path starts over";
}

TEST_F(PlatformMotionTest, AChildWithoutAPathMovesAsItsParentHeads) {
    place(1, 300.0f, 300.0f, {{400, 400}}, 2.0f);
    place(2, 320.0f, 280.0f, {}, 0.0f);
    // The parent has the lower number and is updated first, so the child already follows the
    // parent's move in the same frame.
    platParent[2] = 1;
    updatePlatforms();
    const float step = 2.0f * std::sqrt(0.5f);
    EXPECT_FLOAT_EQ(platX[2], 320.0f + step);
    EXPECT_FLOAT_EQ(platY[2], 280.0f + step);
    EXPECT_FLOAT_EQ(platPolyAX[2][1], 420.0f + step);

    platPointAmount[1] = 0;  // the parent now stands still, and so does its child
    updatePlatforms();
    EXPECT_EQ(platStopped[1], 1);
    EXPECT_EQ(platStopped[2], 1);
    EXPECT_FLOAT_EQ(platX[2], 320.0f + step);
}

// A child numbered below its parent reads what the parent left in the previous frame.
TEST_F(PlatformMotionTest, AChildStandsStillOnAnAxisWhereItsParentDoesNotMove) {
    place(1, 100.0f, 100.0f, {}, 0.0f);
    place(2, 300.0f, 300.0f, {{1300, 1300}}, 2.0f);
    platParent[1] = 2;
    platParentAngle[2] = 45.0f;
    platXspeed[2] = 0.0f;
    // The parent's axis speeds only decide whether the child moves on that axis. The distance
    // comes from the path speed of 2 along 45 degrees, so y changes by about 1.414 and not by the
    // 1 set here.
    platYspeed[2] = 1.0f;
    updatePlatforms();
    EXPECT_EQ(platX[1], 100.0f);
    EXPECT_FLOAT_EQ(platY[1], 100.0f + 2.0f * std::sqrt(0.5f));
}

TEST_F(PlatformMotionTest, AChildsOwnPathRidesOnItsParent) {
    place(1, 300.0f, 300.0f, {{300, 900}}, 2.5f);
    // The link must exist before place(2), because resetPlatform() stores the path points relative
    // to the parent. The points' y of 250 becomes -50 from the parent's 300; after the parent's
    // step to 302.5 it is 252.5, cut to 252.
    platParent[2] = 1;
    place(2, 350.0f, 250.0f, {{350, 250}, {600, 250}}, 1.0f, 2);
    updatePlatforms();
    ASSERT_EQ(platY[1], 302.5f);
    EXPECT_EQ(platPointY[2][1], 252);
    EXPECT_EQ(platPointY[2][2], 252);
    EXPECT_EQ(platPointX[2][2], 600);
}

TEST_F(PlatformMotionTest, APressureSwitchHoldsItsValueOnlyWhilePressed) {
    place(1, 200.0f, 400.0f, {{200, 400}, {200, 300}}, 4.0f);
    platSwitchKind[1] = 2;
    platSwitchEvent[1] = 5;
    platPressedValue[1] = 7;
    platReleasedValue[1] = 3;

    updatePlatforms();
    EXPECT_EQ(EventN[5], 3);
    EXPECT_EQ(platY[1], 400.0f) << "resting on point 1";

    for (int frame = 0; frame < 3; ++frame) {
        // A press counts for one frame only, so it is repeated before each update. Three pressed
        // frames of 4 px take the platform from 400 to 388; the next update, without a press,
        // turns it back to 392.
        activatePlatformSwitch(1, 2);
        EXPECT_EQ(EventN[5], 7);
        EXPECT_EQ(platCurPoint[1], 2);
        updatePlatforms();
        EXPECT_EQ(EventN[5], 7);
    }
    EXPECT_EQ(platY[1], 388.0f);

    updatePlatforms();  // the first frame without a press
    EXPECT_EQ(EventN[5], 3);
    EXPECT_EQ(platCurPoint[1], 1);
    EXPECT_EQ(platY[1], 392.0f);
}

// Speed 4: point 2 counts as reached within 5 px, point 1 within 6 px.
TEST_F(PlatformMotionTest, APressureSwitchStaysPutOnTheEndItIsSentTo) {
    struct Case {
        float y;
        bool pressed;
        bool moves;
    };
    // Pressed platforms are sent to point 2 at y 300, released ones to point 1 at y 400. So 304.5
    // is 4.5 px away and stays, 305 is exactly 5 and moves; 405.5 is 5.5 px away and stays, 406 is
    // exactly 6 and moves.
    const Case cases[] = {
        {304.5f, true, false},
        {305.0f, true, true},
        {405.5f, false, false},
        {406.0f, false, true},
    };
    for (const Case& c : cases) {
        resetWorldTables();
        place(1, 200.0f, c.y, {{200, 400}, {200, 300}}, 4.0f);
        platSwitchKind[1] = 2;
        if (c.pressed) activatePlatformSwitch(1, 2);
        // Checked before the update, because the press itself records whether the platform is
        // already at its pressed end.
        EXPECT_EQ(platAtPressed[1], c.pressed && !c.moves ? 1 : 0) << c.y;
        updatePlatforms();
        EXPECT_EQ(platY[1] != c.y, c.moves) << c.y;
    }
}

// A map may hold any numbers: a speed past the Int range reaches everywhere, and a jump across
// the whole range moves the outlines by the true distance.
TEST_F(PlatformMotionTest, SwitchesAndJumpsTakeNumbersAtTheEndsOfTheRange) {
    constexpr int kLeast = std::numeric_limits<int>::min();
    place(1, 200.0f, 1.0e9f, {{200, 400}, {200, 300}}, 3.0e9f);
    platSwitchKind[1] = 2;
    updatePlatforms();
    EXPECT_EQ(platY[1], 1.0e9f) << "released and within the widest reach of point 1";

    resetWorldTables();
    // The jump covers -2147483648 - 100000000 = -2247483648 px, which does not fit an int.
    // Wrapped, it would be a large positive distance and throw the outline to the right.
    place(1, 1.0e8f, 0.0f, {{100000000, 0}, {kLeast, 0}}, 100.0f);
    platJumpFrom[1] = 1;
    platJumpTo[1] = 2;
    const float outlineBefore = platPolyAX[1][0];
    updatePlatforms();
    EXPECT_EQ(platX[1], float(kLeast));
    EXPECT_LT(platPolyAX[1][0], outlineBefore) << "moved left, not wrapped round";
}

TEST_F(PlatformMotionTest, AnEventSwitchFollowsItsEventAndSendsAHeldPlatformOn) {
    place(1, 200.0f, 400.0f, {{200, 400}, {200, 100}}, 3.0f);
    platSwitchKind[1] = 3;
    platSwitchEvent[1] = 6;
    platPressedValue[1] = 1;
    platReleasedValue[1] = 0;
    platStopPoint[1] = 1;
    platWaitCount[1] = 1;  // held at its stop point
    EventN[6] = 1;

    updatePlatforms();
    EXPECT_EQ(platCurPoint[1], 2);
    EXPECT_EQ(platWaitCount[1], 0);
    EXPECT_EQ(platY[1], 397.0f);
    EXPECT_EQ(platLastEventValue[1], 1);

    // The unmatched value is still remembered as the last one seen, but the target stays point 2,
    // so the platform goes on from 397 to 394.
    EventN[6] = 5;  // neither value: the platform keeps its course
    updatePlatforms();
    EXPECT_EQ(platY[1], 394.0f);
    EXPECT_EQ(platLastEventValue[1], 5);

    EventN[6] = 0;
    updatePlatforms();
    EXPECT_EQ(platCurPoint[1], 1);
    EXPECT_EQ(platY[1], 397.0f);
    updatePlatforms();
    EXPECT_EQ(platY[1], 397.0f) << "within 5 px of point 1 it counts as there";
}

TEST_F(PlatformMotionTest, AOneShotSwitchTogglesItsEventOnceForThePressersItAccepts) {
    struct Case {
        int presser;
        int activator;
        bool acts;
    };
    // Pressers 2 and 3 accept only the activator of the same number; 0 and 1 put no such limit on
    // the activators tried here.
    const Case cases[] = {{0, 2, true},  {1, 3, true}, {2, 2, true},
                          {2, 3, false}, {3, 3, true}, {3, 2, false}};
    for (const Case& c : cases) {
        resetWorldTables();
        platSwitchKind[1] = 1;
        platSwitchEvent[1] = 8;
        platPresser[1] = c.presser;
        activatePlatformSwitch(1, c.activator);
        // The second call shows that the switch is spent: the first sets its kind to 0, otherwise
        // the event would be toggled back to 0.
        activatePlatformSwitch(1, c.activator);
        EXPECT_EQ(EventN[8], c.acts ? 1 : 0) << c.presser << " by " << c.activator;
        EXPECT_EQ(platSwitchKind[1], c.acts ? 0 : 1);
    }
}

TEST_F(PlatformMotionTest, AWaitingPointHoldsUntilItsEventIsOn) {
    place(1, 100.0f, 100.0f, {{100, 100}, {400, 100}}, 3.0f, 2);
    platPointWait[1][2] = 1;
    platPointWaitMax[1][2] = 5;
    // This holds the number of the event to wait for, unlike platNeedEvent, which is a flag beside
    // platMoveEvent. The 20 frames with event 3 off do not count; once it is on, five frames are
    // held and the sixth moves 3 px.
    platPointNeedEvent[1][2] = 3;
    run(20);
    EXPECT_EQ(platX[1], 100.0f);
    EXPECT_EQ(platPointWaitCount[1][2], 0) << "the count waits for the event too";
    EventN[3] = 1;
    run(5);
    EXPECT_EQ(platX[1], 100.0f);
    updatePlatforms();
    EXPECT_EQ(platX[1], 103.0f);
}

TEST_F(PlatformMotionTest, ADelayedFiringShakesThePlatformsPieces) {
    struct Case {
        int phase;
        float dx;
    };
    // The frame phase picks the direction: 1 pushes a piece 2 px right, 6 pushes it 2 px left, and
    // 3 leaves it. The platform has no path, so the shake is the only thing that moves the piece,
    // and the delay of 100 is far from over after one frame.
    const Case cases[] = {{1, 2.0f}, {6, -2.0f}, {3, 0.0f}};
    for (const Case& c : cases) {
        resetWorldTables();
        place(1, 100.0f, 100.0f, {}, 0.0f);
        platFireState[1] = 2;
        platFireDelay[1] = 100;
        platTileAmount[1] = 1;
        platTileLayer[1][1] = 2;
        platTileIndex[1][1] = 7;
        tileX[2][7] = 50.0f;
        framePhase9 = c.phase;
        updatePlatforms();
        EXPECT_EQ(tileX[2][7], 50.0f + c.dx) << "phase " << c.phase;
        EXPECT_EQ(platFireCount[1], 1);
    }
}

class PlatformMotionMapTest : public PlatformMotionTest {
  protected:
    void SetUp() override {
        PlatformMotionTest::SetUp();
        resetCharacterTables();
    }
    void TearDown() override {
        resetCharacterTables();
        PlatformMotionTest::TearDown();
    }

    // loadMap() is given only a number, so the map has to be written into this folder under the
    // name belonging to that number.
    ProgramFolder folder_;
};

// A lift as a map gives it: it waits 60 frames before it leaves for its far end, every time
// it sets out for it.
TEST_F(PlatformMotionMapTest, AWaitIsHeldOnceEachRunOfThePath) {
    contentkit::MapData map;
    contentkit::MapPlatform lift;
    lift.x = 100;
    lift.y = 200;
    lift.w = 120;
    lift.h = 8;
    lift.curPoint = 2;
    lift.points = {{.x = 100, .y = 200, .speed = 4.0f},
                   {.x = 140, .y = 200, .speed = 4.0f, .wait = 1, .waitMax = 60}};
    map.platforms.push_back(lift);
    contentkit::writeMapData(folder_.file("maps/amap3.dat"), map);
    loadMap(3);
    // The map holds one lift, yet the loaded amount is 2 and the lift is platform 2, which is why
    // the loop below watches that slot.
    ASSERT_EQ(platAmount, 2);
    for (int t = 1; t <= platAmount; ++t)
        resetPlatform(t);

    // Frames spent at the near end before each departure for the far end.
    std::vector<int> holds;
    int held = 0;
    // The lift holds 60 frames, steps from 100 to 136, where it is within reach of 140, and turns
    // back until 104 is within reach of 100. Two holds with the trips between them need about 140
    // frames, so 400 leaves room and still ends a run that hangs.
    for (int frame = 0; frame < 400 && holds.size() < 2; ++frame) {
        const float before = platX[2];
        updatePlatforms();
        if (platX[2] == before) {
            ++held;
            continue;
        }
        // The first move after a hold must be towards point 2; a hold at the far end would show up
        // here as a departure for point 1.
        EXPECT_TRUE(held == 0 || platCurPoint[2] == 2) << "frame " << frame;
        if (held > 0) holds.push_back(held);
        held = 0;
    }
    EXPECT_EQ(holds, (std::vector<int>{60, 60}));
}

}  // namespace
