/*
 * Drives moveObject() on one object and checks the speed, rotation, place or flags that each
 * tested value of objAiKind leaves in the global object tables. A test puts the object in slot
 * kObj, fills the objAiParam fields, whose meaning depends on the kind, and runs moveObject()
 * alone or frame(), which also counts objAge. The tables outlive a test, so the fixture resets
 * them before and after it.
 */
#include "gameobjects/movement_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_types.h"
#include "main/camera.h"
#include "platform/numbers.h"
#include "shared/camera_shake.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/slot_counts.h"
#include "support/game_tables.h"
#include "support/object_type_stand_in.h"
#include "world/platforms.h"

namespace {

constexpr int kObj = 3;
constexpr float kDiagonal = 0.70710678f;  // cos 45 and sin 45

class MovementKindsTest : public testing::Test {
  protected:
    void SetUp() override { resetGameTables(); }
    void TearDown() override { resetGameTables(); }

    // A live object of team 1 facing right at (x, y) with the given kind.
    static void placeObject(int kind, float x, float y) {
        // Only these fields are written. Speeds, parameters, timer and age keep what the slot last
        // held, so a test that places a second object sets the ones it relies on itself.
        objOn[kObj] = 1;
        objAmount = std::max(objAmount, kObj);
        objAiKind[kObj] = kind;
        xobj[kObj] = x;
        yobj[kObj] = y;
        objDir[kObj] = kFaceRight;
        objTeam[kObj] = 1;
    }

    // A living character of team 2 standing at (x, y), 100 px tall.
    static void placeGuy(int guy, float x, float y) {
        zzamount = std::max(zzamount, guy);
        zOn[guy] = 1;
        zLife[guy] = 100;
        zTeam[guy] = 2;
        zx[guy] = x;
        zy[guy] = y;
        zBoxHeight[guy] = 100;
    }

    // One update's behaviour, with the age counted after it as the update does.
    static void frame() {
        // The first frame() after a reset therefore runs moveObject() at age 0, and the nth at age
        // n - 1.
        moveObject(kObj);
        objAge[kObj] += 1;
    }
};

TEST_F(MovementKindsTest, HomingSteersTowardTheNearestEnemyByItsStep) {
    struct Case {
        const char* what;
        bool enemy;  // straight below the object's middle... or none
        float step, startX, startY;
        float wantX, wantY, wantRotation;
    };
    // The target speed is 4 along the heading, 2.83 on each axis at 45 degrees, and each axis
    // moves toward it by at most the step. A step of 10 lands on it, while 0.5 turns (0, 5) into
    // (0.5, 4.5). With step 0 only the rotation follows the heading.
    const Case cases[] = {
        // With no enemy it heads 100 px right and 100 px down.
        {"no enemy, big step snaps", false, 10.0f, 0.0f, 0.0f, 4 * kDiagonal, 4 * kDiagonal, 45},
        {"step 0 keeps the speed", false, 0.0f, -1.0f, 3.0f, -1.0f, 3.0f, 45},
        {"small step", false, 0.5f, 0.0f, 5.0f, 0.5f, 4.5f, 45},
        {"enemy to the right, at its middle", true, 10.0f, 0.0f, 0.0f, 4.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        resetGameTables();
        placeObject(2, 100.0f, 350.0f);
        objAiParam2[kObj] = c.step;
        objAiParam3[kObj] = 4;
        objXspeed[kObj] = c.startX;
        objYspeed[kObj] = c.startY;
        if (c.enemy) placeGuy(1, 300.0f, 400.0f);  // middle at (300, 350)
        moveObject(kObj);
        EXPECT_NEAR(objXspeed[kObj], c.wantX, 1e-4) << c.what;
        EXPECT_NEAR(objYspeed[kObj], c.wantY, 1e-4) << c.what;
        EXPECT_EQ(objRotation[kObj], c.wantRotation) << c.what;
    }
    // Facing left the picture turns round; the heading stays.
    resetGameTables();
    placeObject(2, 100.0f, 350.0f);
    objDir[kObj] = kFaceLeft;
    objAiParam2[kObj] = 10.0f;
    objAiParam3[kObj] = 4;
    moveObject(kObj);
    EXPECT_EQ(objRotation[kObj], 225.0f);
    EXPECT_NEAR(objXspeed[kObj], 4 * kDiagonal, 1e-4);
}

TEST_F(MovementKindsTest, ABoomerangThrownLeftComesBackAtItsLaunchSpeed) {
    placeObject(6, 0.0f, 0.0f);
    objAiParam1[kObj] = 10;
    objAiParam2[kObj] = 0.5f;
    objXspeed[kObj] = -6.0f;
    std::vector<float> speeds;
    // speeds[age] is the speed after the move made at that age. The turn starts at age 10 and adds
    // 0.5 a frame, so speeds[n] = -6 + 0.5 * (n - 9): the 24 steps from -6 to 6 end at age 33, and
    // from then on the speed is held.
    for (int age = 0; age <= 40; ++age) {
        frame();
        speeds.push_back(objXspeed[kObj]);
    }
    EXPECT_EQ(objOriginalXspeed[kObj], -6);
    EXPECT_EQ(speeds[9], -6.0f) << "age 9 still flies out";
    EXPECT_EQ(speeds[10], -5.5f);
    EXPECT_EQ(speeds[11], -5.0f);
    EXPECT_EQ(speeds[32], 5.5f);
    EXPECT_EQ(speeds[33], 6.0f);
    EXPECT_EQ(speeds[40], 6.0f) << "stops at the launch speed";
}

TEST_F(MovementKindsTest, AccelerationStopsAtTheTopSpeedAndNeverStartsFromRest) {
    struct Case {
        float speed, want;
    };
    // Each axis gains 0.5 away from zero and is capped at 5 either way: 4.8 would reach 5.3 and
    // becomes 5, and -4.8 becomes -5. Zero has no sign to push along, so an object at rest stays
    // there.
    const Case cases[] = {{4.8f, 5.0f}, {2.0f, 2.5f}, {-4.8f, -5.0f}, {-1.0f, -1.5f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        placeObject(8, 0.0f, 0.0f);
        objAiParam2[kObj] = 0.5f;
        objAiParam3[kObj] = 5;
        objXspeed[kObj] = c.speed;
        objYspeed[kObj] = c.speed;
        moveObject(kObj);
        EXPECT_FLOAT_EQ(objXspeed[kObj], c.want) << c.speed;
        EXPECT_FLOAT_EQ(objYspeed[kObj], c.want) << c.speed;
    }
}

TEST_F(MovementKindsTest, IntangibleForAWhileRestoresTheFlagsItSaved) {
    placeObject(10, 0.0f, 0.0f);
    objAiParam3[kObj] = 30;
    objGhostToPlat[kObj] = 0;
    objGhostToPlayer[kObj] = 1;
    objGhostToObj[kObj] = 0;
    objGhostHazard[kObj] = 0;
    frame();
    EXPECT_EQ(objGhostToPlat[kObj], 1);
    EXPECT_EQ(objGhostToObj[kObj], 1);
    EXPECT_EQ(objGhostHazard[kObj], 1);
    // These 29 calls run ages 1 to 29, so the frame() after the next check is the first at age 30,
    // when the saved flags come back.
    for (int age = 1; age < 30; ++age)
        frame();
    objGhostToPlayer[kObj] = 0;  // changed by something else meanwhile
    EXPECT_EQ(objGhostToPlat[kObj], 1) << "still intangible at age 29";
    frame();
    EXPECT_EQ(objGhostToPlat[kObj], 0);
    EXPECT_EQ(objGhostToPlayer[kObj], 1);
    EXPECT_EQ(objGhostToObj[kObj], 0);
    EXPECT_EQ(objGhostHazard[kObj], 0);
}

TEST_F(MovementKindsTest, DirectionalRandomDrawsHeadingsAtScalingIntervals) {
    placeObject(13, 0.0f, 0.0f);
    objAiParam1[kObj] = 10;
    objAiParam2[kObj] = 2.0f;
    objAiParam3[kObj] = 20;
    objAiParam4[kObj] = 3.0f;
    objFriction[kObj] = 0.1f;
    objRotation[kObj] = 90.0f;
    std::vector<int> draws;  // a draw scales the interval
    for (int f = 1; f <= 80; ++f) {
        const int interval = objAiParam1[kObj];
        frame();
        if (objAiParam1[kObj] != interval) {
            draws.push_back(f);
            EXPECT_EQ(objAiTimer[kObj], 1);
        }
        EXPECT_GE(objAiAngle[kObj], 0);
        EXPECT_LE(objAiAngle[kObj], 360);
    }
    // The timer counts up each frame, and a draw comes once it has reached the interval; the
    // drawing frame itself counts as 1. Each draw doubles the interval, since objAiParam2 is 2, so
    // 10, 20 and 40 put the draws in frames 11, 31 and 71 and leave 80.
    EXPECT_EQ(draws, (std::vector<int>{11, 31, 71}));
    EXPECT_EQ(objAiParam1[kObj], 80);
    EXPECT_NEAR(objAiParam4[kObj], 3.0f + 80 * 0.1f, 1e-3) << "the friction changes the speed";

    // Facing left the heading is drawn about the rotation and turned round.
    placeObject(13, 0.0f, 0.0f);
    objDir[kObj] = kFaceLeft;
    // Timer and interval both 0 make this call draw at once, and a spread of 0 takes the chance
    // out of it: 10 + 180 = 190.
    objAiTimer[kObj] = 0;
    objAiParam1[kObj] = 0;
    objAiParam3[kObj] = 0;
    objRotation[kObj] = 10.0f;
    moveObject(kObj);
    EXPECT_EQ(objAiAngle[kObj], 190);
}

TEST_F(MovementKindsTest, TheButterflyDrawsANewPointNearItWhenItsTimerRunsOut) {
    placeObject(12, 500.0f, 300.0f);
    objAiParam1[kObj] = 5;
    objAiParam2[kObj] = 100.0f;  // snaps to the target speed
    objAiParam3[kObj] = 40;
    objAiParam4[kObj] = 2.0f;
    // Equal to the interval in objAiParam1, so the first call draws a point. It lies within
    // objAiParam3 of the object on each axis, which gives 460 to 540 and 260 to 340.
    objAiTimer[kObj] = 5;
    moveObject(kObj);
    EXPECT_EQ(objAiTimer[kObj], 1);
    EXPECT_GE(objPointX[kObj], 460);
    EXPECT_LE(objPointX[kObj], 540);
    EXPECT_GE(objPointY[kObj], 260);
    EXPECT_LE(objPointY[kObj], 340);
    // The point is random, so the expected speed is worked out from it, with the heading in whole
    // degrees as the behaviour uses it.
    const int heading = toInt(ATan2(objPointY[kObj] - 300.0, objPointX[kObj] - 500.0));
    EXPECT_NEAR(objXspeed[kObj], Cos(heading) * 2.0, 1e-4);
    EXPECT_NEAR(objYspeed[kObj], Sin(heading) * 2.0, 1e-4);
    const int pointX = objPointX[kObj];
    moveObject(kObj);
    EXPECT_EQ(objPointX[kObj], pointX) << "keeps its point until the timer runs out again";
}

TEST_F(MovementKindsTest, TheFixedAngleShotAndTheQuakeActOnce) {
    placeGuy(1, 300.0f, 150.0f);  // middle at (300, 100)
    placeObject(9, 100.0f, 100.0f);
    objXspeed[kObj] = -5.0f;
    objDir[kObj] = kFaceLeft;
    moveObject(kObj);
    // Kind -1 ends the aiming after one move. The speed keeps its size of 5 but now points at the
    // character on the right, so the object that faced left is turned round.
    EXPECT_EQ(objAiKind[kObj], -1);
    EXPECT_NEAR(objXspeed[kObj], 5.0f, 1e-4);
    EXPECT_NEAR(objYspeed[kObj], 0.0f, 1e-4);
    EXPECT_EQ(objRotation[kObj], 0.0f);
    EXPECT_EQ(objDir[kObj], 2);

    placeObject(18, 0.0f, 0.0f);
    objAiParam2[kObj] = 12.9f;
    moveObject(kObj);
    EXPECT_EQ(objAiKind[kObj], -1);
    EXPECT_EQ(shakeOn, 1);
    EXPECT_EQ(shakeTime, 12);
}

TEST_F(MovementKindsTest, AnObjectOrbitsItsParentsMiddle) {
    constexpr int kParent = 1;
    objOn[kParent] = 1;
    xobj[kParent] = 200.0f;
    yobj[kParent] = 300.0f;
    objHeight[kParent] = 40;  // middle at (200, 280)
    placeObject(5, 0.0f, 0.0f);
    objParent[kObj] = kParent;
    objHeight[kObj] = 10;
    objOrbitDist[kObj] = 50.0f;
    objOrbitAngle[kObj] = 90;
    objAiParam2[kObj] = 1.0f;
    objAiParam3[kObj] = 10;
    objXspeed[kObj] = 3.0f;
    moveObject(kObj);
    EXPECT_NEAR(xobj[kObj], 200.0f, 1e-3);
    // The place is taken at angle 90, before the angle advances to 100: 280 + 50 puts the middle
    // at 330, and half the height of 10 is added because yobj is the object's lower edge.
    EXPECT_NEAR(yobj[kObj], 280.0f + 50.0f + 5.0f, 1e-3) << "its middle on the orbit";
    EXPECT_EQ(objOrbitAngle[kObj], 100);
    EXPECT_EQ(objXspeed[kObj], 0.0f);
    EXPECT_EQ(objRotation[kObj], -90.0f) << "faces up toward the parent";

    objDir[kObj] = kFaceLeft;
    moveObject(kObj);
    EXPECT_EQ(objOrbitAngle[kObj], 90) << "facing left it turns the other way";
}

TEST_F(MovementKindsTest, FollowingAPathAdvancesThroughItsPointsAndWraps) {
    constexpr int kRail = 2;
    platAmount = 2;
    platX[1] = 0.0f;  // not a rail
    platY[1] = 0.0f;
    platW[1] = 1000;
    platH[1] = 1000;
    platMaterial[kRail] = 6;
    platX[kRail] = 90.0f;
    platY[kRail] = 80.0f;
    platW[kRail] = 40;
    platH[kRail] = 10;
    platPointAmount[kRail] = 2;
    platPointX[kRail][1] = 300;
    platPointY[kRail][1] = 100;
    platPointX[kRail][2] = 100;
    platPointY[kRail][2] = 100;

    for (float launch : {4.0f, -4.0f}) {
        placeObject(11, 100.0f, 100.0f);
        objAge[kObj] = 0;
        objHeight[kObj] = 20;
        objXspeed[kObj] = launch;
        frame();
        EXPECT_EQ(objPathPlat[kObj], kRail) << launch;
        EXPECT_EQ(objAiParam4[kObj], launch);
        frame();
        EXPECT_EQ(objNextPlatPoint[kObj], 1) << launch;
        EXPECT_NEAR(objXspeed[kObj], 4.0f, 1e-4) << "toward point 1, whichever way it was launched";
        // Set by hand 1 px short of point 1, near enough to count as reached, so the object turns
        // back toward point 2 at x 100. At 101 the same happens there, and the number wraps from 2
        // to 1.
        xobj[kObj] = 299.0f;
        frame();
        EXPECT_EQ(objNextPlatPoint[kObj], 2) << launch;
        EXPECT_NEAR(objXspeed[kObj], -4.0f, 1e-4) << launch;
        xobj[kObj] = 101.0f;
        frame();
        EXPECT_EQ(objNextPlatPoint[kObj], 1) << "after the last point back to the first";
    }

    // No rail under the object: no path, and the object keeps its speed.
    placeObject(11, 600.0f, 600.0f);
    objAge[kObj] = 0;
    // The search must write 0 when it finds no rail, or the object would follow the path of the
    // slot's last user. Platform 1 covers this place too but is no rail.
    objPathPlat[kObj] = kRail;  // left by the slot's last object
    objXspeed[kObj] = 4.0f;
    frame();
    frame();
    EXPECT_EQ(objPathPlat[kObj], 0);
    EXPECT_EQ(objXspeed[kObj], 4.0f);
}

TEST_F(MovementKindsTest, ThePickupPictureShowsWhatTheOwnerPickedUpForItsGroup) {
    constexpr int kOwner = 1;
    constexpr int kPicked = 7;
    // Type 40 keeps its data in spot 5, so the type tables are filled at 5 while objType holds 40.
    // The kind gets there from objOwner through zPickedObj.
    standInObjectType(40, 5);
    objTypeFrameAmount[5] = 3;
    objTypePic[5][1] = 77;
    objTypeWidth[5] = 24;
    objTypeHeight[5] = 18;
    objType[kPicked] = 40;
    zPickedObj[kOwner] = kPicked;
    zAniSet[kOwner] = 1;
    zAniType[kOwner] = 4;
    zCurGroup[kOwner] = 2;
    aniGroupLength[1][4][2] = 12;
    placeObject(4, 0.0f, 0.0f);
    objOwner[kObj] = kOwner;
    moveObject(kObj);
    EXPECT_EQ(objDuration[kObj], 1);
    // The length of 12 for the owner's animation set, type and current group, plus 2.
    EXPECT_EQ(objDurationSeq[kObj], 14);
    EXPECT_EQ(objFrameAmount[kObj], 3);
    EXPECT_EQ(objFrameTime[kObj][1], 99);
    EXPECT_EQ(objCurFrame[kObj], 1);
    EXPECT_EQ(objPic[kObj][1], 77);
    EXPECT_EQ(objLastPic[kObj], 77);
    EXPECT_EQ(objHitWidth[kObj], 24);
    EXPECT_EQ(objHeight[kObj], 18);

    objDurationSeq[kObj] = 3;
    moveObject(kObj);
    EXPECT_EQ(objDurationSeq[kObj], 3) << "only once";
}

TEST_F(MovementKindsTest, SmallKinds) {
    // Dies when its owner is hit.
    placeObject(1, 0.0f, 0.0f);
    objOwner[kObj] = 2;
    zAniState[2] = kStateNothing;
    moveObject(kObj);
    EXPECT_EQ(objPreDead[kObj], 0);
    zAniState[2] = kStateHit;
    moveObject(kObj);
    EXPECT_EQ(objPreDead[kObj], 1);

    // A fixed place in the view.
    placeObject(17, 0.0f, 0.0f);
    viewLeft = 1000.0f;
    viewTop = -200.0f;
    objPointX[kObj] = 30;
    objPointY[kObj] = 40;
    moveObject(kObj);
    EXPECT_EQ(xobj[kObj], 1030.0f);
    EXPECT_EQ(yobj[kObj], -160.0f);

    // A sine wave about its start rotation, turned round when facing left.
    placeObject(3, 0.0f, 0.0f);
    objAiPhase[kObj] = 90.0f;
    objAiParam1[kObj] = 30;
    objAiParam2[kObj] = 15.0f;
    objAiParam3[kObj] = 2;
    objStartRotation[kObj] = 60;
    objDir[kObj] = kFaceLeft;
    moveObject(kObj);
    // The heading is 60 + 30 * sin(90) = 90 degrees at speed 2, negated because the object faces
    // left. The phase is used first and then advanced by 15 to 105.
    EXPECT_NEAR(objXspeed[kObj], -2.0f * Cos(90.0), 1e-4);
    EXPECT_NEAR(objYspeed[kObj], -2.0f * Sin(90.0), 1e-4);
    EXPECT_EQ(objAiPhase[kObj], 105.0f);
}

}  // namespace
