/*
 * Checks the behaviours that specialAI runs for computer characters, along with the movement
 * helpers nearPoint, dampFlight, flyToward and hoverToward. A test places characters in the global
 * tables, lets specialAI run for a frame or more and reads the outcome from the same tables:
 * pressed keys, flying speed, animation state or spawned objects. The behaviour follows from the
 * type in curGuy, except that a zUseSpecialAI of 2 makes a character patrol. Two derived fixtures
 * add a flyer with waypoints and a patroller with points. Tests that loop over cases and would
 * carry state from one to the next call SetUp again first.
 */
#include "characters/special_behaviours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "platform/numbers.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "support/object_type_stand_in.h"
#include "world/platforms.h"
#include "world/trigger_areas.h"

namespace {

class SpecialBehaviourTest : public testing::Test {
  protected:
    void SetUp() override {
        resetGameTables();
        // The view's corner lies at the level's origin, so screen and level positions agree until
        // a test moves the view. Anything placed beyond x 800 is out of sight.
        viewLeft = 0.0f;
        viewRight = 800.0f;
        viewTop = 0.0f;
        viewBottom = 600.0f;
    }
    void TearDown() override { resetGameTables(); }

    // A living computer character 100 px tall facing right, its feet at (x, y).
    static void placeGuy(int guy, int team, int type, float x, float y) {
        // zzamount only rises, so slots may be filled in any order. Position, facing, team, type
        // and AI level are overwritten here, so a test changes those after the call. Held keys and
        // flying speed are left as they were.
        zzamount = std::max(zzamount, guy);
        zOn[guy] = 1;
        zai[guy] = 1;
        aiLevel[guy] = 1;
        zLife[guy] = 100;
        zTeam[guy] = team;
        curGuy[guy] = type;
        zUseSpecialAI[guy] = 1;
        zx[guy] = x;
        zy[guy] = y;
        zBoxHeight[guy] = 100;
        zBaseHeight[guy] = 100;
        zWidth[guy] = 40;
        zHalfWidth[guy] = 20;
        zface[guy] = kFaceRight;
        zAniFace[guy] = kFaceRight;
    }

    // A tumble alone is not a death: the animation group must have reached kDeathGroup. Later
    // groups count too, since a death under way may have moved past the first.
    static bool dying(int guy) {
        return zAniType[guy] == kAniTumble && zCurGroup[guy] >= kDeathGroup;
    }
};

TEST_F(SpecialBehaviourTest, NearPointTellsWhichAxesAreWithinReachInclusive) {
    struct Case {
        float x, y;
        int expected;
    };
    // The result adds 1 when x is within reach and 2 when y is. With reach 30 around (100, 100),
    // the spot (130, 131) gives 1 and (131, 100) gives 2, as a distance of exactly 30 still
    // counts.
    const Case cases[] = {
        {130.0f, 130.0f, 3}, {70.0f, 70.0f, 3},   {130.0f, 131.0f, 1},
        {131.0f, 100.0f, 2}, {131.0f, 131.0f, 0},
    };
    placeGuy(2, 2, 7, 0.0f, 0.0f);
    for (const Case& c : cases) {
        zx[2] = c.x;
        zy[2] = c.y;
        EXPECT_EQ(nearPoint(2, 100, 100, 30), c.expected) << c.x << ", " << c.y;
    }
}

TEST_F(SpecialBehaviourTest, DampingSlowsTheFlightToAStopAndMovesByTheSpeedLeft) {
    struct Case {
        float speed, accel, expected;
    };
    // A speed of 0.5 goes straight to 0 instead of stepping down to 0.25. A speed of 0.75 with an
    // acceleration of 1 passes through zero to -0.25 and is not held at 0.
    const Case cases[] = {
        {2.0f, 0.25f, 1.75f}, {-2.0f, 0.25f, -1.75f}, {0.5f, 0.25f, 0.0f},
        {-0.5f, 0.25f, 0.0f}, {0.75f, 1.0f, -0.25f},
    };
    for (const Case& c : cases) {
        placeGuy(2, 2, 8, 100.0f, 100.0f);
        zFlySpeedY[2] = c.speed;
        zWalkAccel[2] = c.accel;
        dampFlight(2);
        EXPECT_FLOAT_EQ(zFlySpeedY[2], c.expected) << c.speed;
        // The move uses the speed after damping: a speed of 2 that drops to 1.75 moves the
        // character by 1.75.
        EXPECT_FLOAT_EQ(zy[2], 100.0f + c.expected) << c.speed;
    }
}

TEST_F(SpecialBehaviourTest, SteeringSpeedsTowardThePointUpToTheFlyingSpeedLimit) {
    struct Case {
        float speed, targetY, expected;
    };
    // zWalkAccel is the step and zWalkBaseSpeed the limit in both directions. 2.75 + 0.5 would be
    // 3.25 and is held at 3, and a speed already at 5 is cut to 3 in a single call.
    const Case cases[] = {
        {0.0f, 200.0f, 0.5f}, {2.75f, 200.0f, 3.0f}, {-2.75f, 0.0f, -3.0f},
        {5.0f, 200.0f, 3.0f}, {1.0f, 100.0f, 0.5f},  // level with it counts as above
    };
    for (const Case& c : cases) {
        placeGuy(2, 2, 8, 100.0f, 100.0f);
        zFlySpeedY[2] = c.speed;
        zWalkAccel[2] = 0.5f;
        zWalkBaseSpeed[2] = 3.0f;
        flyToward(2, 50.0f, c.targetY);
        EXPECT_FLOAT_EQ(zFlySpeedY[2], c.expected) << c.speed << " to " << c.targetY;
        EXPECT_FLOAT_EQ(zy[2], 100.0f + c.expected);
        // Only the vertical part is flown through the speed. The horizontal part becomes a held
        // key, here left, because the point at 50 lies left of 100.
        EXPECT_EQ(zLeftHold[2], 1);
        EXPECT_EQ(zRightHold[2], 0);
    }
}

TEST_F(SpecialBehaviourTest, TheLifeSpanEndsInDeathUnlessOnlyGuardedTypesGoWithoutOne) {
    struct Case {
        int type, lifeTime, diesOnFrame;  // 0 = lives through all frames
    };
    // A life time of n brings death on frame n + 1, so 3 gives frame 4. With 0, types 24 and 22
    // die on the first frame, while 29 and 8 live on.
    const Case cases[] = {
        {24, 0, 1}, {22, 0, 1}, {29, 0, 0}, {29, 3, 4}, {24, 2, 3}, {8, 0, 0}, {8, 2, 3},
    };
    for (const Case& c : cases) {
        // Without a new reset, the tumble and the life counter of the case before would carry
        // over, and dying() could be true from the start.
        SetUp();
        placeGuy(2, 2, c.type, 100.0f, 100.0f);
        zLifeTime[2] = c.lifeTime;
        int diedOn = 0;
        for (int frame = 1; frame <= 6 && diedOn == 0; ++frame) {
            specialAI(2, 0);
            if (dying(2)) diedOn = frame;
        }
        EXPECT_EQ(diedOn, c.diesOnFrame) << "type " << c.type << " life " << c.lifeTime;
    }
}

TEST_F(SpecialBehaviourTest, ADyingCharacterIsNotStartedOnItsDeathAgain) {
    // Type 24 without a life time would be sent to its death on this very call, so unchanged group
    // and frame values show that a death under way is left to play on.
    placeGuy(2, 2, 24, 100.0f, 100.0f);
    zAniType[2] = kAniTumble;
    zCurGroup[2] = kDeathGroup + 2;
    zGroupSeq[2] = 5;
    specialAI(2, 0);
    EXPECT_EQ(zCurGroup[2], kDeathGroup + 2);
    EXPECT_EQ(zGroupSeq[2], 5);
}

TEST_F(SpecialBehaviourTest, TheFlyingShooterClimbsSinksOrClosesInByTheAngleToItsTarget) {
    struct Case {
        int facing;
        double degrees;  // from the shooter to the target, 0 = straight right, 90 = above
        int up, down, right, left;
    };
    // At 25 degrees it sinks, which widens the angle, and at 35 it climbs, which narrows it, so it
    // is drawn to a place between the two. Within 10 degrees of level it closes in instead. The
    // left-facing rows are mirrored: 145 is 180 - 35 and 155 is 180 - 25.
    const Case cases[] = {
        {kFaceRight, 25.0, 0, 1, 0, 0},  {kFaceRight, 35.0, 1, 0, 0, 0},
        {kFaceRight, 10.0, 0, 0, 1, 0},  {kFaceRight, -10.0, 0, 0, 1, 0},
        {kFaceRight, -40.0, 0, 1, 0, 0}, {kFaceLeft, 145.0, 1, 0, 0, 0},
        {kFaceLeft, 170.0, 0, 0, 0, 1},  {kFaceLeft, 155.0, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        placeGuy(2, 2, 4, 400.0f, 300.0f);
        zface[2] = c.facing;
        // The target sits 200 px away at the given angle. The sine is subtracted because y grows
        // downward while a positive angle means above.
        placeGuy(1, 1, 1, 400.0f + static_cast<float>(200.0 * Cos(c.degrees)),
                 300.0f - static_cast<float>(200.0 * Sin(c.degrees)));
        zai[1] = 0;
        framePhase9 = 1;
        specialAI(2, 0);
        EXPECT_EQ(aiTarget[2], 1);
        EXPECT_EQ(zAttackHit[2], 1);
        EXPECT_EQ(zUpHold[2], c.up) << c.degrees;
        EXPECT_EQ(zDownHold[2], c.down) << c.degrees;
        EXPECT_EQ(zRightHold[2], c.right) << c.degrees;
        EXPECT_EQ(zLeftHold[2], c.left) << c.degrees;
    }
}

TEST_F(SpecialBehaviourTest, TheFlyingShooterOffScreenDoesNothing) {
    placeGuy(2, 2, 4, 1000.0f, 300.0f);
    placeGuy(1, 1, 1, 900.0f, 300.0f);
    // The same phase as in the angle test, where the shooter does act, so the phase is not what
    // keeps it idle here.
    framePhase9 = 1;
    specialAI(2, 0);
    EXPECT_EQ(aiTarget[2], 0);
    EXPECT_EQ(zAttackHit[2], 0);
}

class PatternFlyerTest : public SpecialBehaviourTest {
  protected:
    void SetUp() override {
        // The base reset has to come first, as it would wipe the characters and waypoints set up
        // below.
        SpecialBehaviourTest::SetUp();
        placeGuy(1, 1, 1, 600.0f, 500.0f);
        placeGuy(2, 2, 7, 300.0f, 200.0f);
        triggerAmount = 3;
        // Waypoint 2: absolute (250, 150) within 20, for 40 frames, on to waypoint 3.
        triggerP1[2] = 250;
        triggerP2[2] = 150;
        triggerP3[2] = 20;
        triggerP4[2] = 40;
        triggerP5[2] = 3;
        triggerP6[2] = 3;
        triggerP9[2] = 1.0f;
        triggerExtraY[2] = 6;
        triggerCount[2] = 5;
        // 55 is a marker. It becomes 250 when waypoint 2 is copied and 0 on the fall back to
        // waypoint 0, and it stays 55 when nothing happens.
        zActX[2] = 55;
        zActTime[2] = 1;
        zActSeq[2] = 1;  // the next frame is past the waypoint's time
    }
};

TEST_F(PatternFlyerTest, TheNextWaypointIsDrawnFromTheThreeAndCopied) {
    // The draw among the three is left no choice, so the test does not depend on which one is
    // picked.
    zActNext1[2] = zActNext2[2] = zActNext3[2] = 2;
    specialAI(2, 0);
    EXPECT_EQ(zActX[2], 250);
    EXPECT_EQ(zActY[2], 150);
    EXPECT_EQ(zActMargin[2], 20);
    EXPECT_EQ(zActTime[2], 40);
    EXPECT_EQ(zActMode[2], 3);
    EXPECT_EQ(zActNext1[2], 3);
    EXPECT_EQ(zActKey1[2], 1);
    EXPECT_EQ(zActAni[2], 6);
    EXPECT_EQ(zActSeq[2], 0);
    EXPECT_EQ(triggerCount[2], 0);
    EXPECT_EQ(zface[2], kFaceRight);  // it faces the enemy to its right
}

TEST_F(PatternFlyerTest, WithoutAUsableNextWaypointItFallsBackToWaypointZero) {
    struct Case {
        const char* what;
        int next1, next2, next3;
    };
    // The map has 3 triggers, so 4 is out of range although the table may have room for it.
    // Negative numbers and numbers past the table must be turned down as well, before they are
    // used as an index.
    const Case cases[] = {
        {"all zero", 0, 0, 0},
        {"beyond the map's triggers", 4, 0, 4},
        {"beyond the trigger table", kMaxTriggers + 1, -1, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        zActNext1[2] = c.next1;
        zActNext2[2] = c.next2;
        zActNext3[2] = c.next3;
        // Set beforehand so that the 0 expected below shows the key was overwritten, not merely
        // left alone.
        zActKey1[2] = 1;
        specialAI(2, 0);
        EXPECT_EQ(zActKey1[2], 0) << c.what;
        EXPECT_EQ(zActX[2], 0) << c.what;
        EXPECT_EQ(zActTime[2], 0) << c.what;
        EXPECT_EQ(zActSeq[2], 0) << c.what;
        // The fall back does not count as entering waypoint 2, so that trigger's count stays as it
        // was.
        EXPECT_EQ(triggerCount[2], 5) << c.what;
    }
}

TEST_F(PatternFlyerTest, WithoutAnEnemyNothingHappens) {
    zOn[1] = 0;
    zActNext1[2] = 2;
    specialAI(2, 0);
    // Even the waypoint's clock stands still, so the flyer takes up its pattern where it left off
    // once an enemy appears.
    EXPECT_EQ(zActSeq[2], 1);
    EXPECT_EQ(zActX[2], 55);
}

TEST_F(SpecialBehaviourTest, HoverTowardArrivesOnlyWithinTheMarginInBothSteeredAxes) {
    struct Case {
        const char* what;
        int mode, actX, actY;
        float x, y;
        int expected;
    };
    // With a margin of 10, being 5 px off on each axis is an arrival and 11 px off on one axis is
    // not. A goal of 0 switches off steering on that axis, but the two axes differ: an unsteered x
    // counts as reached, while an unsteered y rules out arriving.
    const Case cases[] = {
        {"absolute, at the goal", 3, 100, 100, 105.0f, 95.0f, 1},
        {"absolute, too far right", 3, 100, 100, 111.0f, 100.0f, 0},
        {"absolute, too high", 3, 100, 100, 100.0f, 89.0f, 0},
        {"no horizontal steering", 3, 0, 100, 500.0f, 100.0f, 1},
        {"no vertical steering never arrives", 3, 100, 0, 100.0f, 0.0f, 0},
        {"screen-relative", 2, 100, 100, 150.0f, 120.0f, 1},
        {"beside the target", 1, 100, -50, 500.0f, 450.0f, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        // The moved view tells the modes apart. In mode 2 the goal (100, 100) means 50 + 100 = 150
        // and 20 + 100 = 120 in the level. In mode 1 it is added to the target: 400 + 100 = 500
        // and 500 - 50 = 450.
        viewLeft = 50.0f;
        viewTop = 20.0f;
        placeGuy(1, 1, 1, 400.0f, 500.0f);
        placeGuy(2, 2, 7, c.x, c.y);
        zActMode[2] = c.mode;
        zActX[2] = c.actX;
        zActY[2] = c.actY;
        EXPECT_EQ(hoverToward(2, 1, c.actX, c.actY, 10), c.expected) << c.what;
    }
}

TEST_F(SpecialBehaviourTest, AGoalOffsetPastTheWholeNumbersIsKeptAtTheirEnd) {
    struct Case {
        int mode, offset, right, left;
    };
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    // The key must match the sign of the offset. A sum with the target's 400 that ran past the
    // largest int and came out negative would press left where right is due.
    const Case cases[] = {{1, most, 1, 0}, {1, least, 0, 1}, {2, most, 1, 0}, {2, least, 0, 1}};
    for (const Case& c : cases) {
        SetUp();
        placeGuy(1, 1, 1, 400.0f, 500.0f);
        placeGuy(2, 2, 7, 500.0f, 300.0f);
        zActMode[2] = c.mode;
        zActX[2] = c.offset;
        EXPECT_EQ(hoverToward(2, 1, c.offset, 0, 10), 0);
        EXPECT_EQ(zRightHold[2], c.right) << c.mode << " " << c.offset;
        EXPECT_EQ(zLeftHold[2], c.left) << c.mode << " " << c.offset;
    }
}

TEST_F(PatternFlyerTest, AFlyerThatCannotArriveActsOnlyWhenItsWaypointSaysItHas) {
    // No vertical goal is set here, and such a flyer never arrives by its position. Its attack key
    // therefore has no effect until zActArrived is set.
    zActTime[2] = 0;
    zActMode[2] = 3;
    zActKey1[2] = 1;  // attack pressed
    specialAI(2, 0);
    EXPECT_EQ(zAttackHit[2], 0);
    zActArrived[2] = 1;
    specialAI(2, 0);
    EXPECT_EQ(zAttackHit[2], 1);
}

class PatrolTest : public SpecialBehaviourTest {
  protected:
    void SetUp() override {
        SpecialBehaviourTest::SetUp();
        // The patroller starts midway between its two points, which are numbered from 1, and has
        // point 1 on its left as its first goal.
        placeGuy(2, 2, 1, 400.0f, 500.0f);
        zUseSpecialAI[2] = 2;
        zSavedAI[2] = 0;
        zonPlat[2] = 1;
        zPatrolPointAmount[2] = 2;
        zPatrolX[2][1] = 100;
        zPatrolY[2][1] = 500;
        zPatrolX[2][2] = 700;
        zPatrolY[2][2] = 500;
        zPatrolPoint[2] = 1;
        zPatrolWaitTime[2] = 2;
    }
};

TEST_F(PatrolTest, ItWalksToItsPointWaitsThereAndGoesOnAroundThePoints) {
    specialAI(2, 0);
    EXPECT_EQ(zLeftHold[2], 1);
    // The test moves the character itself. 10 px from the point counts as being there, so two
    // frames pass waiting and the third moves on to the next point. After the last point it goes
    // back to the first.
    zx[2] = 110.0f;
    for (int frame = 1; frame <= 2; ++frame)
        specialAI(2, 0);
    EXPECT_EQ(zPatrolPoint[2], 1);
    specialAI(2, 0);
    EXPECT_EQ(zPatrolPoint[2], 2);
    EXPECT_EQ(zPatrolWaitSeq[2], 0);
    zx[2] = 700.0f;
    for (int frame = 1; frame <= 3; ++frame)
        specialAI(2, 0);
    EXPECT_EQ(zPatrolPoint[2], 1);
}

TEST_F(PatrolTest, APatrolWithoutPointsStandsStill) {
    zPatrolPointAmount[2] = 0;
    // A leftover point number beyond the amount must not be walked to.
    zPatrolPoint[2] = 5;
    specialAI(2, 0);
    EXPECT_EQ(zLeftHold[2] + zRightHold[2] + zJumpHit[2], 0);
}

TEST_F(PatrolTest, AnEnemySeenInFrontEndsThePatrolUnlessItIsStraightAboveAndFar) {
    struct Case {
        const char* what;
        float x, y;
        int phase;
        int notTarget;
        int alerted;
    };
    // The patroller is 100 px tall with its feet at 500. An enemy 5 px to the side is ignored when
    // it is 200 px up but noticed when it is 50 px up, within that height.
    const Case cases[] = {
        {"in front", 600.0f, 500.0f, 1, 0, 1},
        {"behind", 300.0f, 500.0f, 1, 0, 0},
        {"straight above and far", 405.0f, 300.0f, 1, 0, 0},
        {"straight above within its height", 405.0f, 450.0f, 1, 0, 1},
        {"never a target", 600.0f, 500.0f, 1, 1, 0},
        {"off the look frame", 600.0f, 500.0f, 2, 0, 0},
        {"off screen", 900.0f, 500.0f, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        // An alert ends the patrol by setting zUseSpecialAI to 1, the value saved here; without
        // one it stays 2.
        zSavedAI[2] = 1;
        placeGuy(1, 1, 1, c.x, c.y);
        zNotTarget[1] = c.notTarget;
        zx[2] = 400.0f;
        zPatrolX[2][1] = 400;  // it waits at its point, facing right
        zPatrolWaitTime[2] = 100;
        // The enemy is still only 50 px ahead, so neither distance nor direction can explain why
        // it goes unnoticed.
        if (c.x > 800.0f) zx[2] = 850.0f;  // the patroller itself is out of view
        framePhase3 = c.phase;
        specialAI(2, 0);
        EXPECT_EQ(zPatrolAlerted[2], c.alerted) << c.what;
        EXPECT_EQ(zUseSpecialAI[2], c.alerted == 1 ? 1 : 2) << c.what;
    }
}

TEST_F(SpecialBehaviourTest, TheCatapultThrowsNothingWhenItsShotCannotBeSpawned) {
    placeGuy(2, 2, 133, 100.0f, 500.0f);
    placeGuy(1, 1, 1, 300.0f, 400.0f);
    // This is the same animation state from which the catapult does throw in the later test. No
    // object types are set up here, so the attempt is made and fails, and no object slot may be
    // left half filled.
    zAniType[2] = 2;
    zCurGroup[2] = 4;
    zGroupSeq[2] = 1;
    printed([] { specialAI(2, 0); });
    EXPECT_EQ(objAmount, 0);
    for (int obj = 1; obj <= 5; ++obj)
        EXPECT_EQ(objOn[obj], 0);
}

TEST_F(SpecialBehaviourTest, ASummonerThatCannotAddItsHelperWritesNothingToSlotZero) {
    placeGuy(2, 2, 355, 100.0f, 500.0f);
    // The helper is due as this counter goes from 29 to 30. The counter must advance even though
    // adding the helper fails.
    zLifeSeq[2] = 29;
    printed([] { specialAI(2, 0); });
    EXPECT_EQ(zLifeSeq[2], 30);
    EXPECT_EQ(zLifeSeq[0], 0);
    EXPECT_EQ(zface[0], 0);
    EXPECT_FLOAT_EQ(zx[0], 0.0f);
}

TEST_F(SpecialBehaviourTest, TheSummonerEntersAtTheViewsLeftKeptInsideTheLevel) {
    viewLeft = 500.0f;
    viewTop = 300.0f;
    placeGuy(2, 2, 355, 0.0f, 0.0f);
    zface[2] = kFaceLeft;
    zCurGroup[2] = 1;
    zGroupSeq[2] = 2;
    specialAI(2, 0);
    // It enters 100 px left of the view and 80 px below its top: 500 - 100 = 400 and 300 + 80 =
    // 380.
    EXPECT_FLOAT_EQ(zx[2], 400.0f);
    EXPECT_FLOAT_EQ(zy[2], 380.0f);
    EXPECT_EQ(zface[2], kFaceRight);
    EXPECT_EQ(zAniFace[2], kFaceRight);
}

TEST_F(SpecialBehaviourTest, TheGuardBlocksAnObjectAheadElseAttacksAndClosesOnPlayerOne) {
    struct Case {
        const char* what;
        float playerX;
        bool objectAhead;
        int attack, special, right;
    };
    // The guard stands at 400. A player 50 px ahead is attacked and approached, one 250 px ahead
    // is only approached, and one 350 px ahead is ignored. In the first row the player is just as
    // close as in the second, so the object clearly comes first: no attack and no step forward.
    const Case cases[] = {
        {"object ahead", 450.0f, true, 0, 1, 0},
        {"player one close ahead", 450.0f, false, 1, 0, 1},
        {"player one in sight", 650.0f, false, 0, 0, 1},
        {"player one far", 750.0f, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        placeGuy(2, 2, 222, 400.0f, 500.0f);
        placeGuy(1, 1, 1, c.playerX, 500.0f);
        if (c.objectAhead) {
            objAmount = 1;
            objOn[1] = 1;
            objType[1] = 1;
            xobj[1] = 405.0f;
            yobj[1] = 480.0f;
            objHalfWidth[1] = 5;
            objHeight[1] = 10;
        }
        specialAI(2, 0);
        EXPECT_EQ(zAttackHit[2], c.attack) << c.what;
        EXPECT_EQ(zSpecialHit[2], c.special) << c.what;
        EXPECT_EQ(zRightHold[2], c.right) << c.what;
    }
}

TEST_F(SpecialBehaviourTest, TheCatapultThrowsItsShotUpAndFlashesOnceWhenSomeoneIsInRange) {
    standInObjectType(149, 1);
    standInObjectType(39, 2);
    placeGuy(2, 2, 133, 100.0f, 500.0f);
    placeGuy(1, 1, 1, 300.0f, 400.0f);
    // A second target in range must not bring a second shot or flash.
    placeGuy(3, 1, 1, 400.0f, 400.0f);
    zAniType[2] = 2;
    zCurGroup[2] = 4;
    zGroupSeq[2] = 1;
    printed([] { specialAI(2, 0); });
    int shots = 0;
    int flashes = 0;
    // Five slots are searched where two objects are expected, so a surplus shot or flash would be
    // counted too.
    for (int obj = 1; obj <= 5; ++obj) {
        if (objOn[obj] != 1) continue;
        shots += objType[obj] == 149 ? 1 : 0;
        flashes += objType[obj] == 39 ? 1 : 0;
    }
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(flashes, 1);
}

TEST_F(SpecialBehaviourTest, TheHunterFliesToFarPreyAndAttacksNearPrey) {
    struct Case {
        const char* what;
        float preyX, preyY;
        int attack, right;
        float speed;
    };
    // The height aimed at is the prey's head, 100 px above its feet. Feet at 300 put the head at
    // 200, so the hunter at 300 speeds upward; feet at 700 put it at 600, so it speeds downward.
    // The near row only slows down: 2 - 0.5 = 1.5.
    const Case cases[] = {
        {"far in x", 1100.0f, 300.0f, 0, 1, -0.5f},  // flies up to the prey's head
        {"far in y", 500.0f, 700.0f, 0, 1, 0.5f},
        {"near", 500.0f, 300.0f, 1, 0, 1.5f},  // damps a fall of 2
    };
    for (const Case& c : cases) {
        SetUp();
        placeGuy(2, 2, 8, 400.0f, 300.0f);
        placeGuy(1, 1, 1, c.preyX, c.preyY);
        zWalkAccel[2] = 0.5f;
        zWalkBaseSpeed[2] = 4.0f;
        // The first letter of the description picks the row that starts out falling, so rewording
        // these texts can change the test.
        zFlySpeedY[2] = c.what[0] == 'n' ? 2.0f : 0.0f;
        specialAI(2, 0);
        EXPECT_EQ(zAttackHit[2], c.attack) << c.what;
        EXPECT_EQ(zRightHold[2], c.right) << c.what;
        EXPECT_FLOAT_EQ(zFlySpeedY[2], c.speed) << c.what;
    }
}

TEST_F(SpecialBehaviourTest, TheWalkerJumpsLowWallsTurnsAtHighOnesAndFollowsJumpZones) {
    placeGuy(2, 2, 3, 400.0f, 500.0f);
    zonPlat[2] = 1;
    specialAI(2, 0);
    EXPECT_EQ(zRightHold[2], 1);

    // The feet are at 500 and the height is 100, so the head is at 400. A wall top at 450 is low
    // enough to jump, while one at 300 is not.
    zOnWall[2] = 1;
    zContactPlat[2] = 1;
    platX[1] = 420.0f;
    platY[1] = 450.0f;  // its top below the head: jumped
    // Cleared so that a key left from the first call is not mistaken for a new press.
    zRightHold[2] = 0;
    specialAI(2, 0);
    EXPECT_EQ(zJumpHit[2], 1);
    EXPECT_EQ(zRightHold[2], 0);

    zJumpHit[2] = 0;
    platY[1] = 300.0f;  // higher than its head: it turns back
    specialAI(2, 0);
    EXPECT_EQ(zJumpHit[2], 0);
    EXPECT_EQ(zLeftHold[2], 1);
}

TEST_F(SpecialBehaviourTest, TheStomperStompsNearbyTargetsAndDropsOnThoseBelow) {
    placeGuy(2, 2, 9, 400.0f, 500.0f);
    // This must come after placeGuy, which sets the level to 1.
    aiLevel[2] = 0;  // the fighter underneath presses nothing
    placeGuy(1, 1, 1, 450.0f, 500.0f);
    specialAI(2, 1);
    EXPECT_EQ(zSpecialHit[2], 1);
    EXPECT_EQ(zDownHold[2], 1);

    SetUp();
    placeGuy(2, 2, 9, 400.0f, 300.0f);
    aiLevel[2] = 0;
    zonPlat[2] = 1;
    zOnSolidPlat[2] = 1;
    // 90 px to the side and 200 px lower, the target is out of stomping reach but below, which is
    // the case for dropping through the floor.
    placeGuy(1, 1, 1, 490.0f, 500.0f);
    zStepHeight[1] = 20;
    specialAI(2, 1);
    EXPECT_EQ(zSpecialHit[2], 1);
    EXPECT_EQ(zDownHold[2], 1);
    zOnSolidPlat[2] = 0;  // on a one-way floor it stays
    zSpecialHit[2] = zDownHold[2] = 0;
    specialAI(2, 1);
    EXPECT_EQ(zSpecialHit[2], 0);
}

TEST_F(SpecialBehaviourTest, TheCompanionKeepsItsPostBehindItsOwnerAndAttacksNearEnemies) {
    placeGuy(1, 1, 1, 400.0f, 500.0f);
    zface[1] = kFaceLeft;
    zAniFace[1] = kFaceLeft;
    placeGuy(2, 1, 233, 300.0f, 500.0f);
    zHelperOwner[2] = 1;
    zWalkAccel[2] = 1.0f;
    zWalkBaseSpeed[2] = 4.0f;
    specialAI(2, 0);
    // The owner faces left, so behind it is to the right: 400 + 50 = 450. The post's height is 500
    // - 150 = 350, above the companion, hence the upward speed on the next line.
    EXPECT_EQ(zRightHold[2], 1);  // its post is at 450, 150 above the owner's feet
    EXPECT_FLOAT_EQ(zFlySpeedY[2], -1.0f);
    EXPECT_EQ(zface[2], kFaceLeft);  // no enemy: it looks where its owner looks

    // Close to the post in x but far below it, it flies there, steering toward it in x too.
    zx[2] = 440.0f;
    zRightHold[2] = 0;
    specialAI(2, 0);
    EXPECT_EQ(zRightHold[2], 1);
    // The speed builds up over the calls: -1 from the first and another -1 now, still below the
    // limit of 4.
    EXPECT_FLOAT_EQ(zFlySpeedY[2], -2.0f);

    placeGuy(3, 2, 1, 700.0f, 500.0f);
    // Turned right by hand, so that copying the owner's left once more would show up below.
    zface[2] = kFaceRight;
    specialAI(2, 0);
    EXPECT_EQ(zAttackHit[2], 1);
    EXPECT_EQ(zface[2], kFaceRight);
}

TEST_F(SpecialBehaviourTest, TheCritterHopsAwayFromTallerCharactersNearby) {
    struct Case {
        const char* what;
        float otherX;
        int height, phase, hops;
    };
    // The critter is 100 px tall. An equally tall neighbour does not scare it, and a taller one
    // does so at 100 px but not at 200. The hop shows as animation 2 together with zHit.
    const Case cases[] = {
        {"taller and near", 500.0f, 150, 1, 1},
        {"taller but far", 600.0f, 150, 1, 0},
        {"no taller", 500.0f, 100, 1, 0},
        {"off its frame", 500.0f, 150, 2, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        placeGuy(2, 2, 111, 400.0f, 500.0f);
        placeGuy(1, 1, 1, c.otherX, 500.0f);
        zBoxHeight[1] = c.height;
        framePhase3 = c.phase;
        specialAI(2, 0);
        EXPECT_EQ(zAniType[2] == 2 ? 1 : 0, c.hops) << c.what;
        EXPECT_EQ(zHit[2], c.hops) << c.what;
    }
}

TEST_F(SpecialBehaviourTest, SwimmersBiteAndChaseTheirPreyOnlyInLiquid) {
    struct Case {
        const char* what;
        int type, preyType;
        float preyX, preyY;
        int liquid, attack, right;
        float fallSpeed;
    };
    // Each swimmer has its own prey: type 3333 goes for type 4 and leaves type 1 alone, while 4444
    // goes for type 1. Close prey is bitten without swimming on, and farther prey is swum after
    // without a bite. Out of liquid the big one does neither and gets a fall speed limit of 11.
    const Case cases[] = {
        {"big one bites", 3333, 4, 450.0f, 520.0f, 1, 1, 0, 0.0f},
        {"big one chases", 3333, 4, 600.0f, 500.0f, 1, 0, 1, 0.0f},
        {"big one ignores others", 3333, 1, 450.0f, 520.0f, 1, 0, 0, 0.0f},
        {"big one out of water", 3333, 4, 450.0f, 520.0f, 0, 0, 0, 11.0f},
        {"small one bites", 4444, 1, 420.0f, 550.0f, 1, 1, 0, 0.0f},
        {"small one chases", 4444, 1, 500.0f, 500.0f, 1, 0, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SetUp();
        placeGuy(2, 2, c.type, 400.0f, 500.0f);
        zPlatUnder[2] = 1;
        platLiquid[1] = c.liquid;
        // The liquid's top is at 400, above the swimmer's feet at 500, so the swimmer is below the
        // surface.
        platY[1] = 400.0f;
        placeGuy(1, 1, c.preyType, c.preyX, c.preyY);
        specialAI(2, 0);
        EXPECT_EQ(zAttackHit[2], c.attack) << c.what;
        EXPECT_EQ(zRightHold[2], c.right) << c.what;
        EXPECT_FLOAT_EQ(zMaxFallSpeed[2], c.fallSpeed) << c.what;
    }
}

}  // namespace
