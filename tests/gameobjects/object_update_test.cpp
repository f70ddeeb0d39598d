/*
 * Places objects directly into the global slot tables, runs one or more updates on them and checks
 * position, speed, rotation, life and contacts. Most tests call updateObject for a single slot, so
 * the other objects act as still partners; the loops over all slots, the frame animation and the
 * layer bounds have tests of their own. Tests with a table of cases clear the game tables at the
 * start of each case, because the slots are shared and one case would otherwise leak into the
 * next. Settings and frame phases a case depends on are set after that reset, and then the objects
 * are placed.
 */
#include "gameobjects/object_update.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "characters/character_slots.h"
#include "frontend/settings_files.h"
#include "gameobjects/object_pool.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/slot_counts.h"
#include "support/game_tables.h"
#include "support/object_type_stand_in.h"
#include "world/collision_geometry.h"
#include "world/platforms.h"

namespace {

// The helpers fill in just what a resting object needs. Everything else keeps the value
// resetGameTables gave it, so the reset has to come before them, and a test's own settings after
// them.
class ObjectUpdateTest : public testing::Test {
  protected:
    void SetUp() override {
        resetGameTables();
        // Off the frame of three on which trails and looping sounds do their work.
        framePhase3 = 2;
        // Set after the reset so that it lasts. Phase 1 also keeps clear of the fifth frame of
        // nine, on which the layer bounds shrink.
        framePhase9 = 1;
    }
    void TearDown() override { resetGameTables(); }

    // A live object of no type at (x, y) that has stood there since its last update: no
    // gravity, friction, circles or life limit, in no one's hands.
    static int place(int obj, float x, float y) {
        objOn[obj] = 1;
        // objAmount is the highest slot in use and is only ever raised here, so slots can be
        // placed in any order.
        objAmount = std::max(objAmount, obj);
        // Old and new position are the same, so the object counts as not having moved. Tests of
        // rotation along the motion set the old position apart afterwards.
        xobj[obj] = objOldX[obj] = x;
        yobj[obj] = objOldY[obj] = y;
        objDir[obj] = kFaceRight;
        objAlpha[obj] = 1.0f;
        objScaleX[obj] = objScaleY[obj] = 1.0f;
        return obj;
    }

    // One hit circle of the given diameter round the object's position.
    static void giveCircle(int obj, int diameter) {
        // Circles are counted from 1. The base size is set along with the size because scaling
        // starts from the base. The box follows the loader's rule for a circle at distance 0 and
        // no width: half a side is the diameter, a full side twice that.
        objCircleAmount[obj] = 1;
        objCircleSize[obj][1] = objCircleBaseSize[obj][1] = diameter;
        objBoxHalf[obj] = diameter;
        objBoxSize[obj] = 2 * diameter;
    }

    static void placeOwner(int guy, float x, float y) {
        zzamount = std::max(zzamount, guy);
        zOn[guy] = 1;
        // The owner starts out unmoved sideways. A test that wants movement sets zOldX back after
        // this call, and zDeltaY for the vertical part.
        zx[guy] = zOldX[guy] = x;
        zy[guy] = y;
    }
};

// --- Motion -------------------------------------------------------------------------------

TEST_F(ObjectUpdateTest, FrictionSlowsTowardZeroAndFlatGroundStopsSlowObjects) {
    // The expected speeds also give the expected position, since the object moves by its speed
    // after friction: in the third case -2.0 becomes -1.5 and x ends at 98.5.
    struct Case {
        int floating;
        float friction;
        int slope;  // of the platform the object rested on
        float xSpeed, ySpeed;
        float wantX, wantY;
    };
    // The first two cases float, so friction works on both axes and stops at 0 instead of turning
    // the object round: 0.3 less 0.5 gives 0, not -0.2. The last two have no friction at all, so
    // the stop at 0.19 comes from the flat ground alone.
    const Case cases[] = {
        {1, 0.5f, 0, 0.3f, -1.0f, 0.0f, -0.5f},  // never past 0, on both axes
        {1, 0.5f, 0, -0.3f, 0.2f, 0.0f, 0.0f},
        {0, 0.5f, 0, -2.0f, -1.0f, -1.5f, -1.0f},  // the y speed is left to gravity
        {0, 0.0f, 0, 0.19f, 0.0f, 0.0f, 0.0f},     // too slow for flat ground
        {0, 0.0f, 1, 0.19f, 0.0f, 0.19f, 0.0f},    // slides on a slope
    };
    for (const Case& c : cases) {
        resetGameTables();
        const int obj = place(1, 100.0f, 300.0f);
        objFloating[obj] = c.floating;
        objFriction[obj] = c.friction;
        // The slope belongs to platform 1, so the object has to name it as the one below. Slope 0
        // is flat ground.
        objPlatUnder[obj] = 1;
        platSlopeDir[1] = c.slope;
        objXspeed[obj] = c.xSpeed;
        objYspeed[obj] = c.ySpeed;
        updateObject(obj);
        EXPECT_FLOAT_EQ(objXspeed[obj], c.wantX) << c.floating << " " << c.xSpeed;
        EXPECT_FLOAT_EQ(objYspeed[obj], c.wantY) << c.floating << " " << c.xSpeed;
        EXPECT_FLOAT_EQ(xobj[obj], 100.0f + c.wantX);
    }
}

// Speed and drop are listed separately because they differ on a sticky platform: there the object
// moves down by 5 yet ends with no speed of its own.
TEST_F(ObjectUpdateTest, VerticalSpeedTakesTheMovingPlatformGravityAndTheFallCap) {
    struct Case {
        int onGround;
        float platSpeed;
        int stick;
        float bounciness, gravity;
        int charAni;
        float ySpeed;
        float wantSpeed, wantDrop;
    };
    // In the second case the platform's 2.0 becomes 3.0, one and a half times as much. In the
    // third -2.0 times the bounciness 0.5 gives -1.0. In the first the platform counts for nothing
    // although it is still named as the one below, because the object is not on the ground: 1.0
    // plus gravity 0.5 is 1.5.
    const Case cases[] = {
        {0, 2.0f, 0, 0.0f, 0.5f, 0, 1.0f, 1.5f, 1.5f},     // in the air only gravity counts
        {1, 2.0f, 0, 0.0f, 0.0f, 0, 0.0f, 3.0f, 3.0f},     // a sinking platform pulls harder
        {1, -2.0f, 0, 0.5f, 0.0f, 0, 0.0f, -1.0f, -1.0f},  // a rising one by the bounciness
        {1, 2.0f, 1, 0.0f, 0.0f, 0, 4.0f, 0.0f, 5.0f},     // a sticky one takes it along
        {0, 0.0f, 0, 0.0f, 0.0f, 1, 8.0f, 5.0f, 5.0f},     // capped while it plays on a character
        {0, 0.0f, 0, 0.0f, 0.0f, 0, 8.0f, 8.0f, 8.0f},     // not capped otherwise
    };
    for (const Case& c : cases) {
        resetGameTables();
        const int obj = place(1, 100.0f, 300.0f);
        objOnGround[obj] = c.onGround;
        objPlatUnder[obj] = 1;
        platYspeed[1] = c.platSpeed;
        platStick[1] = c.stick;
        objBounciness[obj] = c.bounciness;
        objGravity[obj] = c.gravity;
        objCharAni[obj] = c.charAni;
        // The cap of 5 is set in all cases, so the last two differ in charAni alone: a speed of 8
        // is cut to 5 in one and left in the other.
        objMaxFallSpeed[obj] = 5.0f;
        objYspeed[obj] = c.ySpeed;
        updateObject(obj);
        EXPECT_FLOAT_EQ(objYspeed[obj], c.wantSpeed) << c.platSpeed << " " << c.charAni;
        EXPECT_FLOAT_EQ(yobj[obj], 300.0f + c.wantDrop) << c.platSpeed << " " << c.charAni;
    }
}

TEST_F(ObjectUpdateTest, RestingObjectsSnapFlatOnTheGroundAndMovingOnesRollOrSpin) {
    struct Case {
        int onGround, touching;  // last frame's contacts
        float xSpeed, spin, roll;
        int facing, goNeutral;
        float wantRotation;
        int wantOwner;
    };
    // Rotation starts at 30. Rolling adds speed times roll factor, 30 + 2 * 3 = 36, and spinning
    // to the left subtracts the spin, 30 - 10 = 20. Only rest on the ground turns it flat;
    // touching another object in mid-air leaves it at 30.
    const Case cases[] = {
        {1, 0, 0.0f, 0.0f, 0.0f, 2, 0, 0.0f, 7},    // lying still on a platform
        {0, 1, 0.0f, 0.0f, 0.0f, 2, 0, 30.0f, 7},   // resting against an object in mid-air
        {1, 0, 0.0f, 0.0f, 0.0f, 2, 1, 0.0f, 0},    // and at rest it belongs to no one
        {0, 0, 2.0f, 0.0f, 3.0f, 2, 0, 36.0f, 7},   // rolling by its speed
        {0, 0, 0.0f, 10.0f, 0.0f, 4, 0, 20.0f, 7},  // spinning the other way when facing left
    };
    for (const Case& c : cases) {
        resetGameTables();
        const int obj = place(1, 100.0f, 300.0f);
        objOnGround[obj] = c.onGround;
        objTouching[obj] = c.touching;
        objXspeed[obj] = c.xSpeed;
        objSpin[obj] = c.spin;
        objRollFactor[obj] = c.roll;
        objDir[obj] = c.facing;
        objGoNeutral[obj] = c.goNeutral;
        objRotation[obj] = 30.0f;
        objOwner[obj] = objTeam[obj] = 7;
        updateObject(obj);
        EXPECT_FLOAT_EQ(objRotation[obj], c.wantRotation) << c.onGround << c.touching << c.spin;
        EXPECT_EQ(objOwner[obj], c.wantOwner);
        EXPECT_EQ(objTeam[obj], c.wantOwner);
        // The flags set above are last frame's contacts. The update uses them and clears the
        // ground flag, and without a platform to land on nothing sets it again.
        EXPECT_EQ(objOnGround[obj], 0) << "the collisions of this frame set it again";
    }
}

// The angle comes from the last step and not from the speed, which is 0 here. Ten pixels right and
// ten down make 45 degrees, and an object facing left is turned half a circle further, to 225.
TEST_F(ObjectUpdateTest, RotationAlongTheMotionFacesTheWayTheObjectLooks) {
    for (const int facing : {2, 4}) {
        resetGameTables();
        const int obj = place(1, 110.0f, 310.0f);
        objOldX[obj] = 100.0f;  // it came 10 px down and 10 px right in its last frame
        objOldY[obj] = 300.0f;
        objDir[obj] = facing;
        objRotateToMotion[obj] = 1;
        updateObject(obj);
        EXPECT_NEAR(objRotation[obj], facing == kFaceRight ? 45.0f : 225.0f, 1e-3f) << facing;
    }
}

// The growing object's new sizes come from its base sizes and the horizontal scale: 10 * 1.5 = 15
// for the width and 8 * 1.5 = 12 for the circle. Keeping the base apart means that repeated
// updates do not multiply a size already scaled.
TEST_F(ObjectUpdateTest, ScaleSpeedResizesTheHitsWhileScaleWavesDoNot) {
    const int growing = place(1, 100.0f, 300.0f);
    objScaleXSpeed[growing] = 0.5f;
    objScaleYSpeed[growing] = 0.25f;
    objBaseHitWidth[growing] = objHitWidth[growing] = 10;
    giveCircle(growing, 8);
    const int waving = place(2, 400.0f, 300.0f);
    objHitWidth[waving] = 10;
    // A wave is its base plus amplitude times the sine of an angle in degrees. One update at speed
    // 90 reaches the peak, 2 + 1 = 3, and at speed -90 the trough, 1 - 0.5 = 0.5.
    objOsc1Base[waving] = 2.0f;
    objOsc1Amp[waving] = 1.0f;
    objOsc1Speed[waving] = 90.0f;
    objOsc2Base[waving] = 1.0f;
    objOsc2Amp[waving] = 0.5f;
    objOsc2Speed[waving] = -90.0f;

    updateObject(growing);
    updateObject(waving);

    EXPECT_FLOAT_EQ(objScaleX[growing], 1.5f);
    EXPECT_FLOAT_EQ(objScaleY[growing], 1.25f);
    EXPECT_EQ(objHitWidth[growing], 15);
    EXPECT_EQ(objCircleSize[growing][1], 12);
    EXPECT_FLOAT_EQ(objScaleX[waving], 3.0f);
    EXPECT_FLOAT_EQ(objScaleY[waving], 0.5f);
    EXPECT_EQ(objHitWidth[waving], 10);
}

TEST_F(ObjectUpdateTest, AnObjectThatHurtsWhileMovingIsHarmlessOnceStuck) {
    struct Case {
        float xSpeed;
        bool againstAnother;
        int wantHurt;
    };
    // Two things must come together to make it harmless: it is slow and it is against another
    // object. Speed 3 with contact still hurts, and so does standing still with nothing near.
    const Case cases[] = {{3.0f, false, 1}, {3.0f, true, 1}, {0.5f, true, 0}, {0.0f, false, 1}};
    for (const Case& c : cases) {
        resetGameTables();
        const int obj = place(1, 100.0f, 300.0f);
        giveCircle(obj, 20);
        objHurtWhileMoving[obj] = 1;
        objXspeed[obj] = c.xSpeed;
        objTeam[obj] = 1;
        if (c.againstAnother) {
            const int wall = place(2, 110.0f, 300.0f);
            giveCircle(wall, 20);
            objIndestructible[wall] = 1;  // no pushing apart
            // Different teams are needed for the two to touch at all.
            objTeam[wall] = 2;
        }
        updateObject(obj);
        EXPECT_EQ(objHurt[obj], c.wantHurt) << c.xSpeed << " " << c.againstAnother;
    }
}

// --- Life ---------------------------------------------------------------------------------

TEST_F(ObjectUpdateTest, ALimitedLifeFadesFromTheTenthUpdateAndEndsInTheNineteenth) {
    const int owner = 1;
    const int obj = place(1, 100.0f, 300.0f);
    objOwner[obj] = owner;
    // The link between owner and object is kept on both sides, so the end of the object has to
    // clear both. A slot number left with the owner would later point at whatever object takes
    // that slot.
    zGotObj[owner] = obj;
    objHeld[obj] = 1;  // a carried object ages all the same
    objDuration[obj] = 1;
    objDurationSeq[obj] = 10;
    objFadeSpeed[obj] = 0.1f;
    // Follows the expected alpha by the same repeated float subtraction, so that both gather the
    // same rounding error; 1 - 9 * 0.1 worked out in one go could differ slightly.
    float alpha = 1.0f;
    for (int update = 1; update <= 18; ++update) {
        updateObject(obj);
        if (update >= 10) alpha -= 0.1f;
        ASSERT_FLOAT_EQ(objAlpha[obj], alpha) << "update " << update;
        ASSERT_EQ(zGotObj[owner], obj) << "update " << update;
    }
    EXPECT_NEAR(objAlpha[obj], 0.1f, 1e-6f);
    updateObject(obj);
    EXPECT_LE(objAlpha[obj], 0.0f);
    EXPECT_EQ(zGotObj[owner], 0) << "the owner lets go of it at its end";
    EXPECT_EQ(objHeld[obj], 0);
    EXPECT_EQ(objAge[obj], 19);
}

// --- Links --------------------------------------------------------------------------------

TEST_F(ObjectUpdateTest, ChildrenFollowTheirParent) {
    struct Case {
        int attach;  // the parent's way of holding its children
        float wantX, wantY;
    };
    // Parent at (200, 100) moving by (3, -2); the child at (150, 150), 20 px right of and 30 px
    // below the parent's position when it was attached.
    const Case cases[] = {
        {1, 220.0f, 130.0f},  // kept at its place on the parent
        {2, 153.0f, 148.0f},  // moved along with the parent
        {0, 150.0f, 150.0f},
    };
    for (const Case& c : cases) {
        resetGameTables();
        const int parent = place(1, 200.0f, 100.0f);
        objXspeed[parent] = 3.0f;
        objYspeed[parent] = -2.0f;
        objChildAttach[parent] = c.attach;
        const int child = place(2, 150.0f, 150.0f);
        objParent[child] = parent;
        objAttachX[child] = 20;
        objAttachY[child] = 30;
        // The parent itself is not updated, so its position is still the one given above when the
        // child reads it.
        updateObject(child);
        EXPECT_FLOAT_EQ(xobj[child], c.wantX) << c.attach;
        EXPECT_FLOAT_EQ(yobj[child], c.wantY) << c.attach;
        EXPECT_EQ(objOn[child], 1);
    }
}

// A beam, an object with a maximum length, normally frees its slot in the same update in which it
// finds its parent's slot free. Behaviour 5 is the exception and keeps it alive.
TEST_F(ObjectUpdateTest, ABeamGoesOutWithItsSourceAtOnceUnlessItOrbits) {
    for (const int behaviour : {0, 5}) {
        resetGameTables();
        const int parent = 1;  // a free slot: the source is gone
        const int beam = place(2, 150.0f, 150.0f);
        objParent[beam] = parent;
        objBeamMaxLen[beam] = 400;
        objAiKind[beam] = behaviour;
        objGhostToPlayer[beam] = 1;
        updateObject(beam);
        EXPECT_EQ(objOn[beam], behaviour == 5 ? 1 : 0) << behaviour;
    }
}

// The loop's spawns search on from where the last one ended, yet a slot given back in the loop
// is the next spawn's, as it is for a search from the first slot.
TEST_F(ObjectUpdateTest, ASlotABeamLeavesInTheObjectLoopIsTakenByTheNextSpawn) {
    constexpr int kTrailType = 3;
    constexpr int kTrailEveryFrame = 2;
    standInObjectType(kTrailType, 1);
    for (int obj = 1; obj <= 4; ++obj)
        place(obj, 100.0f * static_cast<float>(obj), 100.0f);
    // Slot 1 comes before the beam in the loop and slot 4 after it. The first spawn therefore
    // moves the search on to slot 5 before slot 2 is given back, which is the situation to be
    // tested.
    for (const int trailing : {1, 4}) {
        objChildType[trailing] = kTrailType;
        objChildMode[trailing] = kTrailEveryFrame;
    }
    const int beam = 2;
    objParent[beam] = 10;  // a free slot: the source is gone
    objBeamMaxLen[beam] = 400;
    objGhostToPlayer[beam] = 1;
    // Slot 1 spawns into 5, slot 2 goes out, and slot 4 must then spawn into 2. A search that
    // merely went on from slot 5 would take 6 and leave a gap, and the last check would fail.
    updateLiveObjects();
    EXPECT_EQ(objType[5], kTrailType) << "the first trail takes the first free slot";
    EXPECT_EQ(objOn[beam], 1) << "the beam's slot is taken again";
    EXPECT_EQ(objType[beam], kTrailType);
    EXPECT_EQ(objOn[6], 0);
}

TEST_F(ObjectUpdateTest, AttachedObjectsStayAtOrMoveWithTheirOwner) {
    const int guy = 3;
    placeOwner(guy, 500.0f, 400.0f);
    // Set after placeOwner, which would put it back to 500. The sideways movement is read as the
    // difference of two positions, the vertical one from zDeltaY.
    zOldX[guy] = 490.0f;  // the owner moved 10 px right and 4 px down in its last frame
    zDeltaY[guy] = 4.0f;
    const int kept = place(1, 0.0f, 0.0f);
    objAttach[kept] = 1;
    const int carried = place(2, 100.0f, 100.0f);
    objAttach[carried] = 2;
    for (const int obj : {kept, carried}) {
        objOwner[obj] = guy;
        // Both objects get the same offset, but only the kept one uses it: 500 - 15 = 485 and 400
        // - 60 = 340. The carried one adds the owner's movement to its own place, 100 + 10 and 100
        // + 4.
        objAttachX[obj] = -15;
        objAttachY[obj] = -60;
        updateObject(obj);
    }
    EXPECT_FLOAT_EQ(xobj[kept], 485.0f);
    EXPECT_FLOAT_EQ(yobj[kept], 340.0f);
    EXPECT_FLOAT_EQ(xobj[carried], 110.0f);
    EXPECT_FLOAT_EQ(yobj[carried], 104.0f);
}

// --- Bursts and sound ---------------------------------------------------------------------

TEST_F(ObjectUpdateTest, APeriodicBurstComesEveryPeriodPlusOneFrames) {
    const int obj = place(1, 100.0f, 300.0f);
    objEmitPeriod[obj] = 2;
    // The counter has to pass the period before it returns to 0, so a period of 2 gives a cycle of
    // three updates.
    const int wantCounts[] = {1, 2, 0, 1, 2, 0};
    for (const int want : wantCounts) {
        updateObject(obj);
        EXPECT_EQ(objEmitCount[obj], want);
    }
}

TEST_F(ObjectUpdateTest, ALoopingSoundFadesWithDistanceFromTheScreenCentre) {
    struct Case {
        int sfx, phase;
        float distance;
        float wantVolume;
    };
    // The volume is 1 minus distance over hearing range, and not below 0: 50 of 100 gives 0.5, and
    // at 150 it stays 0 instead of turning negative.
    const Case cases[] = {
        {1, 1, 0.0f, 1.0f},   {1, 1, 50.0f, 0.5f}, {1, 1, 100.0f, 0.0f},
        {1, 1, 150.0f, 0.0f}, {0, 1, 50.0f, 0.7f},  // sound effects off: left alone
        {1, 2, 50.0f, 0.7f},                        // only every third frame
    };
    for (const Case& c : cases) {
        resetGameTables();
        cfgSfx = c.sfx;
        // Set after the reset, and to 1 where the volume is to be worked out. In phase 2 the old
        // volume has to survive.
        framePhase3 = c.phase;
        viewLeft = 100.0f;  // the screen centre is (612, 434)
        viewTop = 50.0f;
        const int obj = place(1, 612.0f + c.distance, 434.0f);
        objHearRange[obj] = 100;
        // A volume none of the distances here would produce, so that 0.7 afterwards means the
        // update left it alone.
        objSoundVolume[obj] = 0.7f;
        updateObject(obj);
        EXPECT_FLOAT_EQ(objSoundVolume[obj], c.wantVolume) << c.distance;
    }
}

// --- Frame animation, layer bounds and the menu's loop ------------------------------------

TEST_F(ObjectUpdateTest, EachFrameShowsForItsFrameTimeAndTheLastWrapsToTheFirst) {
    const int obj = place(1, 0.0f, 0.0f);
    objFrameAmount[obj] = 2;
    objFrameTime[obj][1] = 2;
    objFrameTime[obj][2] = 1;
    objCurFrame[obj] = 1;
    // A frame stays for one step more than its time, because the counter has to pass it. Frame 2
    // with time 1 is seen twice and frame 1 with time 2 three times. At the start frame 1 was
    // already showing before the first call, so it appears just twice in the list.
    const int wantFrames[] = {1, 1, 2, 2, 1, 1, 1, 2};
    for (const int want : wantFrames) {
        advanceObjectFrame(obj);
        EXPECT_EQ(objCurFrame[obj], want);
    }

    // A frame number beyond the frame tables reads no time and starts over.
    objFrameAmount[obj] = 50;
    objCurFrame[obj] = 40;
    advanceObjectFrame(obj);
    EXPECT_EQ(objCurFrame[obj], 1);
}

TEST_F(ObjectUpdateTest, LayerBoundsShrinkOnlyOnTheFifthFrameOfNine) {
    place(3, 0.0f, 0.0f);
    objLayer[3] = 1;
    place(4, 0.0f, 0.0f);
    objLayer[4] = 2;
    // Kept as a function so that both phases start from the same bounds and the second result does
    // not depend on the first.
    const auto setBounds = [] {
        objLayerMax1 = 5;  // slot 5 is free: one down, and slot 3 keeps the layer alive
        objLayerMax2 = 4;  // slot 4 is live in layer 2
        objLayerMax3 = 4;  // no live object of layer 3 at all
    };
    setBounds();
    framePhase9 = 4;
    shrinkLayerBounds();
    EXPECT_EQ(objLayerMax1, 5);
    EXPECT_EQ(objLayerMax3, 4);

    framePhase9 = 5;
    shrinkLayerBounds();
    // A bound drops by one slot per call while its layer still has a live object below it, so it
    // needs several calls to get from 5 to 3. Slot 4 is live but belongs to layer 2, so it does
    // not matter for layer 1. A layer without any live object goes straight to 0.
    EXPECT_EQ(objLayerMax1, 4);
    EXPECT_EQ(objLayerMax2, 4);
    EXPECT_EQ(objLayerMax3, 0);
}

TEST_F(ObjectUpdateTest, TheMenuLoopUpdatesAnimatesAndFreesTheKilledWithALogLine) {
    const int kept = place(1, 100.0f, 100.0f);
    const int killed = place(2, 200.0f, 100.0f);
    // Killed objects are listed from index 1 and freed together later. Both counters are set to
    // match the one entry, and both must be back at 0 once the list has been worked through.
    objDeadId[1] = killed;
    objDeadCount = objDeadSpare = 1;
    // Long enough that one call counts up without changing the frame, so objFrameSeq shows that
    // the animation ran.
    objFrameTime[kept][1] = 5;
    objCurFrame[kept] = 1;

    testing::internal::CaptureStdout();
    updateObjects();
    const std::string log = testing::internal::GetCapturedStdout();

    EXPECT_EQ(log, "dead id--> 2\n");
    EXPECT_EQ(objOn[killed], 0);
    EXPECT_EQ(objOn[kept], 1);
    EXPECT_EQ(objDeadCount, 0);
    EXPECT_EQ(objDeadSpare, 0);
    EXPECT_EQ(objAge[kept], 1);
    // The update comes before the freeing, so the killed object ages once more. Freeing first
    // would leave its age at 0.
    EXPECT_EQ(objAge[killed], 1) << "a killed object is updated until its slot is freed";
    EXPECT_EQ(objFrameSeq[kept], 1);
}

// --- Objects against objects --------------------------------------------------------------

TEST_F(ObjectUpdateTest, OnlyOtherTeamsOrTwoSameTeamCollidersTouch) {
    struct Case {
        int teamA, teamB, sameA, sameB;
        int wantTouch;
    };
    // In the same team both objects must have the flag; one of the two is not enough. In different
    // teams the flags do not matter.
    const Case cases[] = {{1, 2, 0, 0, 1}, {1, 1, 0, 0, 0}, {1, 1, 1, 1, 1}, {1, 1, 1, 0, 0}};
    for (const Case& c : cases) {
        resetGameTables();
        const int obj = place(1, 100.0f, 300.0f);
        const int other = place(2, 110.0f, 300.0f);
        giveCircle(obj, 20);
        giveCircle(other, 20);
        // Keeps the pair from being pushed apart, so that the contact flags are the one effect to
        // look at.
        objIndestructible[other] = 1;
        objTeam[obj] = c.teamA;
        objTeam[other] = c.teamB;
        objsameteamCollide[obj] = c.sameA;
        objsameteamCollide[other] = c.sameB;
        updateObject(obj);
        EXPECT_EQ(objTouching[obj], c.wantTouch) << c.teamA << c.teamB << c.sameA << c.sameB;
        // Updating one object marks both, so a contact is known to the partner even before its own
        // turn in the loop.
        EXPECT_EQ(objTouching[other], c.wantTouch);
    }
}

TEST_F(ObjectUpdateTest, TouchingObjectsAreSentApartFasterInTheAirThanOnTheGround) {
    for (const int onGround : {0, 1}) {
        resetGameTables();
        const int obj = place(1, 100.0f, 300.0f);
        const int other = place(2, 110.0f, 300.0f);
        giveCircle(obj, 20);
        giveCircle(other, 20);
        objTeam[other] = 1;
        objOnGround[other] = onGround;
        updateObject(obj);
        // Neither moved, so each goes at the least push speed of 2, straight away from the other.
        const float want = onGround == 1 ? 0.6f : 2.4f;
        EXPECT_FLOAT_EQ(objXspeed[other], want) << onGround;
        // The partner gets its new speed now but moves by it only in its own update, so its
        // position is unchanged here.
        EXPECT_FLOAT_EQ(xobj[other], 110.0f);
        EXPECT_FLOAT_EQ(objXspeed[obj], -want) << onGround;
        EXPECT_EQ(objectHitsObject(obj, other), 0) << "the higher (here the first) steps out";
    }
}

TEST_F(ObjectUpdateTest, PushingApartStepsTheHigherObjectOutAtMostAHundredPixels) {
    struct Case {
        float otherY;
        int diameter;
        float wantDx, wantOtherY;
    };
    // Two circles of diameter 20 are apart once their centres are 20 px from each other. From the
    // same place that takes 20 steps of one pixel; from 10 px apart the higher one needs just 10
    // more, from 290 up to 280. A diameter of 1000 would need 1000 steps, so the limit ends the
    // loop at 100 with the two still overlapping.
    const Case cases[] = {
        {300.0f, 20, 20.0f, 300.0f},     // at the same place: out along x
        {300.0f, 1000, 100.0f, 300.0f},  // too big to part: it gives up after 100 steps
        {290.0f, 20, 0.0f, 280.0f},      // the other is higher and steps up instead
    };
    for (const Case& c : cases) {
        resetGameTables();
        const int obj = place(1, 100.0f, 300.0f);
        const int other = place(2, 100.0f, c.otherY);
        giveCircle(obj, c.diameter);
        giveCircle(other, c.diameter);
        objTeam[other] = 1;
        updateObject(obj);
        // The push-apart speed has moved the first object on since.
        EXPECT_FLOAT_EQ(xobj[obj] - objXspeed[obj], 100.0f + c.wantDx) << c.diameter;
        EXPECT_FLOAT_EQ(yobj[obj], 300.0f) << c.diameter;
        EXPECT_FLOAT_EQ(xobj[other], 100.0f) << c.diameter;
        EXPECT_FLOAT_EQ(yobj[other], c.wantOtherY) << c.diameter;
    }
}

TEST_F(ObjectUpdateTest, ASolidToStandOnLiftsWhatLandsOnIt) {
    struct Case {
        int floating;
        float wantYSpeed, wantXSpeed, wantRotation;
        int wantTeam;
    };
    // A mover that floats bounces off: its rotation is mirrored and it takes the solid's team at
    // once. One that does not float settles: it keeps rotation and team, and its contact cooldown
    // starts at 1.
    const Case cases[] = {
        {0, -0.5f, 1.0f, 30.0f, 1},  // settles, drifts off the middle, keeps its team a frame
        {1, -1.0f, 0.0f, -30.0f, 2},
    };
    for (const Case& c : cases) {
        resetGameTables();
        const int mover = place(1, 100.0f, 305.0f);
        const int solid = place(2, 100.0f, 300.0f);
        giveCircle(mover, 20);
        giveCircle(solid, 20);
        // The value 2 makes a solid that things can stand on. The next test uses 1, which pushes
        // aside instead.
        objSolid[solid] = 2;
        objFloating[mover] = c.floating;
        objRotation[mover] = 30.0f;
        objTeam[mover] = 1;
        // Team and owner are both given, since a mover that bounces off may take over either.
        objTeam[solid] = objOwner[solid] = 2;
        updateObject(mover);
        EXPECT_FLOAT_EQ(objYspeed[mover], c.wantYSpeed) << c.floating;
        EXPECT_FLOAT_EQ(yobj[mover], 299.0f) << "just above the solid";
        EXPECT_FLOAT_EQ(objXspeed[mover], c.wantXSpeed);
        EXPECT_FLOAT_EQ(objRotation[mover], c.wantRotation);
        EXPECT_EQ(objTeam[mover], c.wantTeam);
        EXPECT_EQ(objContactCooldown[mover], c.floating == 1 ? 0 : 1);
    }
}

TEST_F(ObjectUpdateTest, ASolidThatPushesAsideTurnsTheMoverBackUnlessItJustBounced) {
    // The cooldown is the one difference between the rounds. While it runs the mover passes as if
    // the solid were not there, 95 + 2 = 97, which keeps a fresh bounce from being turned round
    // again in the next frame.
    for (const int cooldown : {0, 2}) {
        resetGameTables();
        const int mover = place(1, 95.0f, 300.0f);
        const int solid = place(2, 100.0f, 300.0f);
        giveCircle(mover, 20);
        giveCircle(solid, 20);
        objSolid[solid] = 1;
        objXspeed[mover] = 2.0f;
        objRotation[mover] = 30.0f;
        objContactCooldown[mover] = cooldown;
        objTeam[mover] = 1;
        objTeam[solid] = objOwner[solid] = 2;
        updateObject(mover);
        if (cooldown == 0) {
            EXPECT_FLOAT_EQ(objXspeed[mover], -2.0f);
            EXPECT_EQ(objDir[mover], 4);
            EXPECT_FLOAT_EQ(objRotation[mover], -30.0f);
            // The mover is first set back by 2 px, from 95 to 93, and then moves by its reversed
            // speed of -2 to 91.
            EXPECT_FLOAT_EQ(xobj[mover], 91.0f) << "stepped out at once, then moved on";
            EXPECT_EQ(objTeam[mover], 2);
            EXPECT_EQ(objOwner[mover], 2);
        } else {
            EXPECT_FLOAT_EQ(objXspeed[mover], 2.0f);
            EXPECT_FLOAT_EQ(xobj[mover], 97.0f);
            EXPECT_EQ(objTeam[mover], 1);
        }
    }
}

TEST_F(ObjectUpdateTest, ObjectsOfDifferentOwnersWearEachOtherDownWhenOneBurstsOnContact) {
    // Owner 4 differs from the first object's owner and 3 equals it. The teams differ in both
    // rounds, so the two touch either way and the owner alone decides whether they harm each
    // other.
    for (const int otherOwner : {4, 3}) {
        resetGameTables();
        cfgSfx = 1;
        const int obj = place(1, 100.0f, 300.0f);
        const int other = place(2, 110.0f, 300.0f);
        giveCircle(obj, 20);
        giveCircle(other, 20);
        // Keeps the two from being pushed apart, so the second object's new speed comes from the
        // clash alone.
        objIndestructible[obj] = 1;
        objBurstOnContact[obj] = 1;
        objOwner[obj] = objTeam[obj] = 3;
        objOwner[other] = otherOwner;
        objLife[obj] = objLife[other] = 5;
        objXspeed[other] = 2.0f;
        objBounciness[other] = 0.5f;
        objSoundId[other] = 12;
        updateObject(obj);
        const bool clash = otherOwner != 3;
        EXPECT_EQ(objLife[obj], 5) << "the indestructible one is unharmed";
        EXPECT_EQ(objLife[other], clash ? 4 : 5);
        EXPECT_FLOAT_EQ(objYspeed[other], clash ? -1.0f : 0.0f);
        // The sideways speed is turned round and multiplied by the bounciness: 2 * -0.5 = -1.
        EXPECT_FLOAT_EQ(objXspeed[other], clash ? -1.0f : 2.0f);
        EXPECT_EQ(objDeathSoundDone[other], clash ? 1 : 0);
        if (clash) {
            // The pair is recorded with the updated object first and its partner second, and the
            // two flags tell for each side whether the contact ends it. The first bursts on
            // contact but is indestructible, so its flag stays 0 as well.
            EXPECT_EQ(objHitPair[1], obj);
            EXPECT_EQ(objHitPair[2], other);
            EXPECT_EQ(objHitPairDies[1], 0);
            EXPECT_EQ(objHitPairDies[2], 0) << "it has life left and does not burst itself";
        }
    }
}

}  // namespace
