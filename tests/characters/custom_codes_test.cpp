/*
 * Checks the custom codes an animation group can carry by writing global game tables, calling the
 * code under test and reading the same tables back. Most tests put a code and its parameters into
 * the slot character 1 is playing and let doCustomCode find it there; others call leapWithAngle,
 * checkInputCondition or the animation engine directly. Because the state is global, the fixture
 * resets it around each test, and tests that loop over cases reset it again where one case would
 * spoil the next. A code that acts once needs the group sequence at 1, so it is set back before
 * such a code runs again.
 */
#include "characters/custom_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "characters/animation_engine.h"
#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "characters/character_types.h"
#include "gameobjects/object_pool.h"
#include "main/camera.h"
#include "platform/numbers.h"
#include "shared/camera_shake.h"
#include "shared/facing.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "support/object_type_stand_in.h"
#include "world/scenery_layers.h"
#include "world/trigger_areas.h"

namespace {

// Set, animation and group have different numbers, so code that mixed up the indexes would reach
// another table slot and fail.
constexpr int kGuy = 1;
constexpr int kSet = 1;
constexpr int kAni = 3;
constexpr int kGroup = 2;

// Members left out of a braced list stay 0, so {50} means P1 is 50 and P2 to P5 are 0.
struct Params {
    int p1 = 0;
    int p2 = 0;
    int p3 = 0;
    int p4 = 0;
    int p5 = 0;
};

// Character 1 in play, facing right, at the first frame of group 2 of animation 3 of set 1.
class CustomCodeTest : public testing::Test {
  protected:
    // The reset comes first because it would wipe the values set after it. Some tests also call
    // this inside a loop to start each case from the same state.
    void SetUp() override {
        resetGameTables();
        zOn[kGuy] = 1;
        zAniSet[kGuy] = kSet;
        zAniType[kGuy] = kAni;
        zCurGroup[kGuy] = kGroup;
        zGroupSeq[kGuy] = 1;
        zLife[kGuy] = 100;
        face(kFaceRight);
    }
    void TearDown() override { resetGameTables(); }

    // Sets both facing fields together. The leap takes its side from zAniFace, so changing zface
    // alone would not turn it.
    static void face(int facing) {
        zface[kGuy] = facing;
        zAniFace[kGuy] = facing;
    }

    // Fills the table slot that SetUp points the character at. It leaves the character alone, so a
    // test can change the sequence or animation first and then call doCustomCode itself.
    static void giveCode(int code, const Params& p) {
        customCode[kSet][kAni][kGroup] = code;
        customP1[kSet][kAni][kGroup] = p.p1;
        customP2[kSet][kAni][kGroup] = p.p2;
        customP3[kSet][kAni][kGroup] = p.p3;
        customP4[kSet][kAni][kGroup] = p.p4;
        customP5[kSet][kAni][kGroup] = p.p5;
    }

    // Runs the code for one frame and does not touch zGroupSeq, so the caller decides which frame
    // of the group it is.
    static void run(int code, const Params& p) {
        giveCode(code, p);
        doCustomCode(kGuy);
    }
};

TEST_F(CustomCodeTest, LeapCodeLaunchesAtTheAngleAndPowerOfItsParameters) {
    face(kFaceLeft);
    // At 45 degrees and power 10 both speeds are 10 × 0.7071, about 7.07, and the leap goes toward
    // the facing.
    run(2, {45, 10, 0});
    EXPECT_EQ(zHit[kGuy], 1);
    EXPECT_NEAR(zFallXspeed[kGuy], 7.07f, 0.01f);
    EXPECT_NEAR(zFallYspeed[kGuy], 7.07f, 0.01f);
    EXPECT_EQ(zFallDir[kGuy], kFaceLeft);

    zGroupSeq[kGuy] = 1;
    // The cosine of 135 degrees is negative, yet the stored x speed stays 7.07. The sign shows up
    // only in zFallDir, which turns from left to right.
    run(2, {135, 10, 0});
    EXPECT_NEAR(zFallXspeed[kGuy], 7.07f, 0.01f) << "the x speed is a size; the side is apart";
    EXPECT_NEAR(zFallYspeed[kGuy], 7.07f, 0.01f);
    EXPECT_EQ(zFallDir[kGuy], kFaceRight) << "an angle past straight up leaps backward";
}

// With direction 0 the leap follows the facing, and an angle strictly between 90 and 270 turns it
// round: 91 and 269 flip, 90 and 270 do not. Direction 4 means left whatever the facing, and -1
// acts like 0.
struct LeapCase {
    int angle;
    int direction;
    int aniFace;
    int fallDir;
};

TEST_F(CustomCodeTest, LeapSideComesFromTheDirectionOrElseTheFacingAndAngle) {
    const LeapCase cases[] = {
        {30, 0, kFaceRight, kFaceRight},  {30, -1, kFaceLeft, kFaceLeft},
        {91, 0, kFaceRight, kFaceLeft},   {269, 0, kFaceLeft, kFaceRight},
        {90, 0, kFaceRight, kFaceRight},  {270, 0, kFaceLeft, kFaceLeft},
        {30, 4, kFaceRight, kFaceLeft},   {135, 4, kFaceRight, kFaceLeft},
        {135, 4, kFaceLeft, kFaceLeft},   {135, 2, kFaceLeft, kFaceRight},
        {-90, 0, kFaceRight, kFaceRight},
    };
    for (const LeapCase& c : cases) {
        // Only zAniFace changes here while zface stays right from SetUp, so the cases that face
        // left fail if the leap reads the wrong field.
        zAniFace[kGuy] = c.aniFace;
        leapWithAngle(kGuy, c.angle, 10, c.direction);
        EXPECT_EQ(zFallDir[kGuy], c.fallDir)
            << "angle " << c.angle << " direction " << c.direction << " facing " << c.aniFace;
    }
}

TEST_F(CustomCodeTest, LeapStartsAFreshFlightAndClearsOnlyAShortStun) {
    zLeapSeq[kGuy] = 30;
    zFallTime[kGuy] = 3.0f;
    // Straight up at power 12 gives x 0 and y 12. The comparison allows a small error because the
    // cosine of 90 degrees does not come out as exactly zero in floating point.
    leapWithAngle(kGuy, 90, 12, 0);
    EXPECT_EQ(zHit[kGuy], 1);
    EXPECT_EQ(zLeapSeq[kGuy], 0);
    EXPECT_NEAR(zFallXspeed[kGuy], 0.0f, 1e-4f);
    EXPECT_NEAR(zFallYspeed[kGuy], 12.0f, 1e-4f);
    EXPECT_EQ(zFallTime[kGuy], 0.0f);

    // A stun of 3 was cleared by the leap above, but one of 40 must survive it, so a leap can't be
    // used to escape a long stun.
    zFallTime[kGuy] = 40.0f;
    leapWithAngle(kGuy, 0, 8, 0);
    EXPECT_EQ(zFallTime[kGuy], 40.0f);
    EXPECT_NEAR(zFallXspeed[kGuy], 8.0f, 1e-4f);
    EXPECT_NEAR(zFallYspeed[kGuy], 0.0f, 1e-4f);
}

TEST_F(CustomCodeTest, OnceCodesActOnlyAtTheGroupsFirstFrameOutsideHitStop) {
    zLife[kGuy] = 80;
    run(12, {50});
    EXPECT_EQ(zLife[kGuy], 130) << "life has no upper limit here";

    // Each of the next two calls breaks one condition only: first the sequence is 2, then it is 1
    // but zBlowStill is set. Either call would raise life to 180 if its condition were ignored.
    zGroupSeq[kGuy] = 2;
    doCustomCode(kGuy);
    zGroupSeq[kGuy] = 1;
    zBlowStill[kGuy] = 1;
    doCustomCode(kGuy);
    EXPECT_EQ(zLife[kGuy], 130);
}

TEST_F(CustomCodeTest, TheEngineRunsAOnceCodeOncePerGroup) {
    aniGroupLength[kSet][kAni][kGroup] = 4;
    aniState[kSet][kAni][kGroup] = 1;
    EDani[kSet][kAni][kGroup] = 1;
    groupamount[kSet][kAni] = kGroup;
    // Four frames fit in the group's length of 4, so the character is still in group 2 at the end.
    // One run takes life from 100 to 85; a run on each frame would leave 40.
    giveCode(12, {-15});
    setAnimation(kGuy, kAni, kGroup);
    for (int frame = 1; frame <= 4; ++frame)
        doAnimation(kGuy);
    EXPECT_EQ(zCurGroup[kGuy], kGroup);
    EXPECT_EQ(zLife[kGuy], 85);
}

TEST_F(CustomCodeTest, LifeStaysInTheIntRange) {
    zLife[kGuy] = 2'000'000'000;
    // The true sum, 4,000,000,000, does not fit in an int, so life must stop at the largest int
    // instead of wrapping to a negative number.
    run(12, {2'000'000'000});
    EXPECT_EQ(zLife[kGuy], 2'147'483'647);
}

TEST_F(CustomCodeTest, PushBackFiresEveryFrameOncePerVictimOnAWall) {
    constexpr int kVictim = 7;
    const Params pushBack{8};
    giveCode(11, pushBack);
    // A sequence of 5 shows that this code does not wait for the first frame of the group.
    zGroupSeq[kGuy] = 5;
    zLastVictim[kGuy] = kVictim;

    doCustomCode(kGuy);
    EXPECT_EQ(zHit[kGuy], 0) << "the victim is not at a wall yet";
    EXPECT_EQ(zLastVictim[kGuy], kVictim);

    // Facing right, the code looks at the victim's right wall and throws the character back to the
    // left at speed P1. Firing also clears zLastVictim, which is what stops a second push on the
    // next frame.
    zWallRight[kVictim] = 1;
    doCustomCode(kGuy);
    EXPECT_EQ(zHit[kGuy], 1);
    EXPECT_NEAR(zFallXspeed[kGuy], 8.0f, 1e-4f);
    EXPECT_EQ(zFallDir[kGuy], kFaceLeft);
    EXPECT_EQ(zLastVictim[kGuy], 0);

    zHit[kGuy] = 0;
    doCustomCode(kGuy);
    EXPECT_EQ(zHit[kGuy], 0) << "once per launch";

    face(kFaceLeft);
    // The earlier push cleared the victim, so it is named again. The wall value 2 shows that any
    // nonzero contact counts, not just 1.
    zLastVictim[kGuy] = kVictim;
    zWallRight[kVictim] = 0;
    zWallLeft[kVictim] = 2;
    doCustomCode(kGuy);
    EXPECT_EQ(zFallDir[kGuy], kFaceRight);

    zHit[kGuy] = 0;
    // The victim number is used as an index into the wall tables, so it has to be range checked
    // before they are read.
    zLastVictim[kGuy] = 999;
    doCustomCode(kGuy);
    EXPECT_EQ(zHit[kGuy], 0) << "a victim outside the slots is no one";
}

// Mode 1 fires on a wall or a platform, mode 0 on a wall only, and the other modes tried, 2 and
// -1, on neither.
struct ContactCase {
    int p4;
    int onWall;
    int onPlat;
    bool fires;
};

TEST_F(CustomCodeTest, ContactLifeFiresEveryFrameOnTheContactsItsModeNames) {
    const ContactCase cases[] = {
        {1, 1, 0, true},  {1, 0, 1, true},  {1, 0, 0, false},  {0, 1, 0, true},
        {0, 0, 1, false}, {2, 1, 1, false}, {-1, 1, 1, false},
    };
    for (const ContactCase& c : cases) {
        // A case that fires changes life, damage and animation, so every case starts again from
        // the fixture's state.
        SetUp();
        zGroupSeq[kGuy] = 9;
        zDamage[kGuy] = 10.0f;
        zOnWall[kGuy] = c.onWall;
        zonPlat[kGuy] = c.onPlat;
        // P1 is added to both life and damage, giving 105 and 15, and P2 is the animation to
        // switch to.
        run(14, {5, 6, 1, c.p4});
        const std::string label = "P4 " + std::to_string(c.p4) + " wall " +
                                  std::to_string(c.onWall) + " plat " + std::to_string(c.onPlat);
        EXPECT_EQ(zLife[kGuy], c.fires ? 105 : 100) << label;
        EXPECT_EQ(zDamage[kGuy], c.fires ? 15.0f : 10.0f) << label;
        EXPECT_EQ(zAniType[kGuy], c.fires ? 6 : kAni) << label;
        EXPECT_EQ(zGroupSeq[kGuy], c.fires ? 0 : 9) << label;
    }
}

// Plays the expected draws first, then seeds the generator again with the same number and lets the
// code repeat them. Only P3 names a group, so a draw of 3 jumps to group 4 while 1 and 2 lead to
// another draw, up to 20 in all.
TEST_F(CustomCodeTest, RandomGotoJumpsWhenADrawNamesAGroupAndStopsDrawing) {
    for (int seed = 1; seed <= 40; ++seed) {
        SeedRnd(seed);
        int draws = 0;
        bool hit = false;
        while (draws < 20 && !hit) {
            hit = Rand(1, 3) == 3;
            ++draws;
        }
        // Taken straight after the modelled draws, this number comes up again after the run only
        // if the code used exactly as many draws.
        const int nextDraw = Rand(1, 1000);

        zCurGroup[kGuy] = kGroup;
        zGroupSeq[kGuy] = 1;
        SeedRnd(seed);
        run(15, {0, 0, 4});
        if (hit) {
            EXPECT_EQ(zCurGroup[kGuy], 4) << "seed " << seed;
            EXPECT_EQ(zAniType[kGuy], kAni);
            EXPECT_EQ(zGroupSeq[kGuy], 0);
            EXPECT_EQ(Rand(1, 1000), nextDraw) << "no draw after the jump, seed " << seed;
        } else {
            EXPECT_EQ(zCurGroup[kGuy], kGroup) << "seed " << seed;
        }
    }
}

TEST_F(CustomCodeTest, RandomGotoWithNoGroupsDoesNothing) {
    // With every group 0 no draw can name a target, so both the group and its sequence stay as
    // they were.
    run(15, {0, 0, 0});
    EXPECT_EQ(zCurGroup[kGuy], kGroup);
    EXPECT_EQ(zGroupSeq[kGuy], 1);
}

struct EventCase {
    int p1;
    int eventOfP1;
    int ownEvent;
    int ownValue;
    int expectedP1;
    int expectedOwn;
};

// The last case guards the flip against overflow: 1 minus the smallest int is 2,147,483,649, one
// too many twice over for an int, so the largest int is expected.
TEST_F(CustomCodeTest, EventToggleSwitchesOffTheNamedEventOrElseFlipsTheCharactersOwn) {
    const EventCase cases[] = {
        {7, 1, 9, 0, 0, 0},    // event 7 on: it goes off, the own event is left
        {7, 0, 9, 0, 0, 1},    // event 7 off: the own event flips on
        {7, 0, 9, 1, 0, 0},    // and off again
        {7, 0, 0, 0, 0, 0},    // no own event: nothing
        {7, 0, 500, 0, 0, 0},  // an own event outside the table: nothing
        {7, 0, 9, std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max()},
    };
    for (const EventCase& c : cases) {
        SetUp();
        EventN[7] = c.eventOfP1;
        zTriggerEvent[kGuy] = c.ownEvent;
        // The test must keep to the table as well: own event 500 is never used as an index here or
        // in the check below.
        if (c.ownEvent >= 1 && c.ownEvent <= kMaxEvents) EventN[c.ownEvent] = c.ownValue;
        run(16, {c.p1});
        EXPECT_EQ(EventN[7], c.expectedP1) << "event 7 at " << c.eventOfP1;
        if (c.ownEvent >= 1 && c.ownEvent <= kMaxEvents) {
            EXPECT_EQ(EventN[c.ownEvent], c.expectedOwn) << "own event " << c.ownEvent;
        }
        // Own event 0 means none, so slot 0 must not be flipped by mistake.
        EXPECT_EQ(EventN[0], 0);
    }

    SetUp();
    zTriggerEvent[kGuy] = 9;
    // Event -3 counts as off, so the own event flips from 0 to 1. The next run names an event just
    // past the table and flips it back to 0.
    run(16, {-3});
    EXPECT_EQ(EventN[9], 1) << "a named event outside the table counts as off";
    zGroupSeq[kGuy] = 1;
    run(16, {kMaxEvents + 1});
    EXPECT_EQ(EventN[9], 0);
}

TEST_F(CustomCodeTest, ThrowReleasesOnlyTheFirstOrbitingObjectOfTheCharacterOfTheNamedType) {
    constexpr int kOrbit = 5;
    objAmount = 3;
    // All three objects start out alike, then the first two each lose one requirement, which
    // leaves object 3 as the only one that may be released.
    for (int obj = 1; obj <= 3; ++obj) {
        objOn[obj] = 1;
        objOwner[obj] = kGuy;
        objAiKind[obj] = kOrbit;
        objType[obj] = 12;
    }
    objOwner[1] = 2;      // someone else's
    objAiKind[2] = 3;     // not orbiting
    objXspeed[3] = 1.5f;  // no enemy to throw it at: it keeps its speed

    run(8, {0, 0, 20});
    EXPECT_EQ(objAiKind[3], kOrbit) << "P1 0 throws nothing";

    zGroupSeq[kGuy] = 1;
    run(8, {1, 13, 20});
    EXPECT_EQ(objAiKind[3], kOrbit) << "the first orbiting object is not of type 13";

    zGroupSeq[kGuy] = 1;
    run(8, {1, 12, 20});
    EXPECT_EQ(objAiKind[1], kOrbit);
    EXPECT_EQ(objAiKind[2], 3);
    EXPECT_EQ(objAiKind[3], 0);
    EXPECT_EQ(objXspeed[3], 1.5f);
}

// The tie has two sides: the character names a layer and piece, and tileChar names the character.
// The code undoes it only when both agree, so piece 41, which has no character, leaves everything
// alone.
TEST_F(CustomCodeTest, SceneryToggleReturnsABoundCharacterToTheCharacterPasses) {
    zSceneLayer[kGuy] = 3;
    zScenePiece[kGuy] = 40;
    tileChar[3][40] = kGuy;
    run(4, {});
    EXPECT_EQ(tileChar[3][40], 0);
    EXPECT_EQ(zSceneLayer[kGuy], 0);
    EXPECT_EQ(zScenePiece[kGuy], 0);

    zGroupSeq[kGuy] = 1;
    zSceneLayer[kGuy] = 3;
    zScenePiece[kGuy] = 41;
    run(4, {});
    EXPECT_EQ(zSceneLayer[kGuy], 3) << "not drawn with that piece: nothing changes";

    // A layer of -1 and the first layer and piece past the end must be turned away before they
    // index tileChar. Writing std::pair on the first entry gives the list its element type.
    for (const auto& [layer, piece] : {std::pair{-1, 40}, {kTileLayers, 40}, {3, kTilePicSlots}}) {
        zGroupSeq[kGuy] = 1;
        zSceneLayer[kGuy] = layer;
        zScenePiece[kGuy] = piece;
        run(4, {});
        EXPECT_EQ(zSceneLayer[kGuy], layer);
    }
}

TEST_F(CustomCodeTest, StopLeapEndsTheFlightAndWalksOnTowardTheFacing) {
    face(kFaceLeft);
    zHit[kGuy] = 1;
    zFallXspeed[kGuy] = 9.0f;
    zWalkBaseSpeed[kGuy] = 3.5f;
    // P2 alone stops the sideways flight and sets the walking speed toward the facing, -3.5 for
    // left, while zHit stays on.
    run(6, {0, 1});
    EXPECT_EQ(zHit[kGuy], 1);
    EXPECT_EQ(zFallXspeed[kGuy], 0.0f);
    EXPECT_EQ(zSpeedX[kGuy], -3.5f);

    zGroupSeq[kGuy] = 1;
    face(kFaceRight);
    zFallXspeed[kGuy] = 9.0f;
    // P1 alone ends the flight and leaves the speeds as they are. The walking speed is still -3.5
    // from the first run although the character now faces right.
    run(6, {1, 0});
    EXPECT_EQ(zHit[kGuy], 0);
    EXPECT_EQ(zFallXspeed[kGuy], 9.0f);
    EXPECT_EQ(zSpeedX[kGuy], -3.5f);
}

TEST_F(CustomCodeTest, KeySpeedChangeActsOnlyWhenTheConditionHolds) {
    zFallXspeed[kGuy] = 1.0f;
    zFallYspeed[kGuy] = 2.0f;
    // P1 is the input condition, P2 and P3 the new x and y speeds, P4 and P5 the animation and
    // group to go to. The attack buffer is still 0, so none of it happens.
    run(9, {2, 0, 6, 5, 3});
    EXPECT_EQ(zFallYspeed[kGuy], 2.0f) << "attack not pressed";
    EXPECT_EQ(zAniType[kGuy], kAni);

    zGroupSeq[kGuy] = 1;
    zAttackHitBuf[kGuy] = 12;
    run(9, {2, 0, 6, 5, 3});
    EXPECT_EQ(zFallXspeed[kGuy], 1.0f) << "P2 0 keeps the x speed";
    EXPECT_EQ(zFallYspeed[kGuy], 6.0f);
    EXPECT_EQ(zAniType[kGuy], 5);
    EXPECT_EQ(zCurGroup[kGuy], 3);
}

TEST_F(CustomCodeTest, AntiLedgeGrabLetsGoAndGivesTheDoubleJumpBack) {
    // The fields expected to be cleared start out nonzero, so a code that did nothing would fail.
    zLedgePlat[kGuy] = 4;
    zLedgeFreeSeq[kGuy] = 30;
    zJump2[kGuy] = 1;
    run(13, {20});
    EXPECT_EQ(zLedgeGrabSeq[kGuy], -15);
    EXPECT_EQ(zLedgePlat[kGuy], 0);
    EXPECT_EQ(zLedgeFreeSeq[kGuy], 0);
    EXPECT_EQ(zJump2[kGuy], 0);
}

TEST_F(CustomCodeTest, QuakeRunsForTheFramesOfTheSecondParameter) {
    run(5, {3, 25});
    EXPECT_EQ(shakeOn, 1);
    EXPECT_EQ(shakeTime, 25);
}

TEST_F(CustomCodeTest, SpawnCodesPlaceTheNewcomerAheadOfTheFacing) {
    constexpr int kType = 7;
    typeLoaded[kType] = 1;
    typeAniSet[kType] = 2;
    face(kFaceLeft);
    zx[kGuy] = 300.6f;
    zy[kGuy] = 200.0f;
    // Facing left mirrors the x offset: 300.6 - 40 is 260.6, and the fraction is dropped to give
    // 260. The y offset is not mirrored, so 200 - 10 gives 190.
    printed([] { run(7, {kType, 40, -10, 135, 6}); });
    // The search skips slot 0 and the character's own slot 1. If nothing is found the result lies
    // past the last slot, and the check below stops the test before it is used as an index.
    const int spawned = std::find(std::begin(curGuy) + 2, std::end(curGuy), kType) - curGuy;
    ASSERT_LE(spawned, kMaxCharacters);
    EXPECT_EQ(zx[spawned], 260.0f);
    EXPECT_EQ(zy[spawned], 190.0f);
    EXPECT_EQ(zAniFace[spawned], kFaceLeft);
    EXPECT_EQ(zHit[spawned], 1);
    EXPECT_EQ(zFallDir[spawned], kFaceRight) << "its leap at 135 degrees goes back from its facing";

    constexpr int kSpark = 9;
    standInObjectType(kSpark, 1);
    zTriggerObjType[kGuy] = kSpark;
    zGroupSeq[kGuy] = 1;
    face(kFaceRight);
    run(17, {25, -30, 0, 0});
    ASSERT_EQ(objOn[1], 1);
    EXPECT_EQ(objType[1], kSpark);
    EXPECT_EQ(objOwner[1], kGuy);
    EXPECT_EQ(objDir[1], kFaceRight);
    // 300.6 + 25 would be 325.6 with its fraction, outside the tolerance of 0.5, so the position
    // must come out near the whole number 325.
    EXPECT_NEAR(xobj[1], 325.0f, 0.5f);
}

// Until a trigger gives the character an object type, code 17 has nothing to spawn.
TEST_F(CustomCodeTest, TheTriggerObjectCodeSpawnsNothingWithoutATriggerObjectType) {
    zTriggerObjType[kGuy] = 0;
    // No value means the call raised no runtime error, so a type of 0 has to be a quiet no-op.
    EXPECT_EQ(runtimeError([] { run(17, {25, -30, 45, 6}); }), std::nullopt);
    EXPECT_EQ(objAmount, 0);
    EXPECT_EQ(objOn[1], 0);
}

TEST_F(CustomCodeTest, UnknownCodesAreReportedEveryFrame) {
    giveCode(18, {});
    EXPECT_EQ(printed([] { doCustomCode(kGuy); }), "UNKNOWN CUSTOM CODE!!_custom code=18 n=1\n");
    // Away from the first frame the report still appears, unlike the effect of a once code. The n
    // in the text is the character's number.
    zGroupSeq[kGuy] = 6;
    customCode[kSet][kAni][kGroup] = -2;
    EXPECT_EQ(printed([] { doCustomCode(kGuy); }), "UNKNOWN CUSTOM CODE!!_custom code=-2 n=1\n");
}

TEST_F(CustomCodeTest, ACharacterOutsideTheTablesRunsNoCode) {
    giveCode(12, {50});
    zAniType[kGuy] = kMaxAnimations + 1;
    doCustomCode(kGuy);
    // The animation is put right again so that the set of -1 is the only thing wrong in the next
    // call. Had either call run the code, life would be 150.
    zAniType[kGuy] = kAni;
    zAniSet[kGuy] = -1;
    doCustomCode(kGuy);
    EXPECT_EQ(zLife[kGuy], 100);
    // Neither number is a character slot, so these calls only have to return without using them as
    // indexes.
    doCustomCode(0);
    doCustomCode(kMaxCharacters + 1);
}

// Input conditions.

struct ConditionCase {
    int code;
    int b;
    bool holds;
};

class InputConditionTest : public CustomCodeTest {};

// A buffer must be strictly above the value: 6 passes against 5 and fails against 6. Code -1 fails
// even with b at -99, so an unknown code never holds by way of a low value.
TEST_F(InputConditionTest, EachConditionReadsItsBufferAboveTheValue) {
    zAttackHitBuf[kGuy] = 6;
    zBlockHoldBuf[kGuy] = 6;
    zUpHoldBuf[kGuy] = 6;
    zJumpHoldBuf[kGuy] = 6;
    // Jump counts as held so that code 13, which tests for its release, does not hold in the table
    // below.
    zJumpHold[kGuy] = 1;
    zAnyKeyBuf[kGuy] = 0;
    const ConditionCase cases[] = {
        {1, 0, false},  {2, 5, true},   {2, 6, false},  {3, 5, true},   {3, 6, false},
        {5, 5, true},   {5, 6, false},  {8, 5, true},   {8, 6, false},  {9, 5, true},
        {9, 6, false},  {14, 0, false}, {10, 0, false}, {11, 0, false}, {12, 0, false},
        {13, 0, false}, {15, 0, false}, {0, 0, false},  {16, 0, false}, {-1, -99, false},
    };
    for (const ConditionCase& c : cases) {
        EXPECT_EQ(checkInputCondition(kGuy, c.code, c.b), c.holds ? 1 : 0)
            << "code " << c.code << " b " << c.b;
    }
    // With attack cleared, code 9 still holds through the special buffer, so either button
    // satisfies it. Code 14 follows the special buffer: 3 passes against 2 but not against 3.
    zAttackHitBuf[kGuy] = 0;
    zSpecialHitBuf[kGuy] = 3;
    EXPECT_EQ(checkInputCondition(kGuy, 9, 2), 1);
    EXPECT_EQ(checkInputCondition(kGuy, 14, 2), 1);
    EXPECT_EQ(checkInputCondition(kGuy, 14, 3), 0);
}

TEST_F(InputConditionTest, DownIsUsedUpByTheConditionThatSeesIt) {
    zDownHoldBuf[kGuy] = 12;
    // 12 is not above 12, so the test fails and the buffer is kept. The next check succeeds and
    // empties it, so one press can satisfy only one condition and the order of checks matters.
    EXPECT_EQ(checkInputCondition(kGuy, 4, 12), 0);
    EXPECT_EQ(zDownHoldBuf[kGuy], 12) << "a failed test uses nothing";
    EXPECT_EQ(checkInputCondition(kGuy, 4, 0), 1);
    EXPECT_EQ(zDownHoldBuf[kGuy], 0);
    EXPECT_EQ(checkInputCondition(kGuy, 4, 0), 0);
}

TEST_F(InputConditionTest, NoJumpHoldsWhateverTheBufferWhileJumpIsReleased) {
    zJumpHoldBuf[kGuy] = 12;
    // The buffer is 12, so a comparison would split these values. All of them hold, which shows
    // that only zJumpHold decides.
    for (int b : {-5, 0, 12, 100})
        EXPECT_EQ(checkInputCondition(kGuy, 13, b), 1) << b;
    zJumpHold[kGuy] = 1;
    EXPECT_EQ(checkInputCondition(kGuy, 13, -5), 0);
}

// Back is the held side opposite the facing and forward the side that matches it; with neither
// side held, neither condition holds.
struct SideCase {
    int facing;
    int leftHold;
    int rightHold;
    int back;
    int forward;
};

TEST_F(InputConditionTest, BackAndForwardNeedASideBufferAndTheSideHeldNowAgainstTheFacing) {
    const SideCase cases[] = {
        {kFaceRight, 1, 0, 1, 0}, {kFaceRight, 0, 1, 0, 1}, {kFaceLeft, 1, 0, 0, 1},
        {kFaceLeft, 0, 1, 1, 0},  {kFaceLeft, 0, 0, 0, 0},
    };
    for (const SideCase& c : cases) {
        face(c.facing);
        zLeftHold[kGuy] = c.leftHold;
        zRightHold[kGuy] = c.rightHold;
        zLeftHoldBuf[kGuy] = 0;
        zRightHoldBuf[kGuy] = 8;  // either side's buffer counts
        EXPECT_EQ(checkInputCondition(kGuy, 6, 7), c.back) << c.facing << c.leftHold;
        EXPECT_EQ(checkInputCondition(kGuy, 7, 7), c.forward) << c.facing << c.leftHold;
        // Each call gives 0 or 1, so a sum of 0 means both failed: a buffer of 8 is not above 8,
        // even with a side held.
        EXPECT_EQ(checkInputCondition(kGuy, 6, 8) + checkInputCondition(kGuy, 7, 8), 0);
    }
}

}  // namespace
