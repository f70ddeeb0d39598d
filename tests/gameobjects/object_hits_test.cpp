/*
 * Stages objects and characters in the game's global tables, runs updateObject and reads back what
 * the contact changed: life, guard, facing, and the object's own speed and wear. A table-driven
 * test clears the tables on each pass, then places the character and the object, and only then
 * adjusts single fields, because the placing helpers write those fields too and would undo earlier
 * adjustments. The beam fixture reuses the same placement but switches off contact damage, so that
 * life is lost through the ray alone. It also adds platforms, which have to be in their tables
 * before the grid is built over them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_update.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/slot_counts.h"
#include "support/game_tables.h"
#include "world/collision_geometry.h"
#include "world/platform_grid.h"
#include "world/platform_queries.h"
#include "world/platforms.h"

namespace {

constexpr int kObj = 1;
// An odd amount makes the rounding of a halved hit visible: half of 9 shows up as 4 lost life.
constexpr int kDamage = 9;

class ObjectHitsTest : public testing::Test {
  protected:
    void SetUp() override {
        // The tables are globals that outlive the fixture, so they are cleared here and again in
        // TearDown. Otherwise characters and objects placed by one test would still be live in the
        // next.
        resetGameTables();
        framePhase3 = 2;
        DIFFICULTY = kNormal;
    }
    void TearDown() override { resetGameTables(); }

    // A standing fighter of team 2 with full life and one body circle 40 px across, centred
    // 50 px above its feet.
    static void placeGuy(int guy, float x, float y) {
        // Raises the highest slot in use and never lowers it, so guys can be placed in any order.
        // placeObject treats objAmount the same way.
        zzamount = std::max(zzamount, guy);
        zOn[guy] = 1;
        zTeam[guy] = 2;
        zLife[guy] = 100;
        // Old and current position are equal, which makes the character stand still for this
        // frame.
        zx[guy] = zOldX[guy] = x;
        zy[guy] = zOldY[guy] = y;
        zface[guy] = zAniFace[guy] = kFaceRight;
        zHalfWidth[guy] = 20;
        zBoxHeight[guy] = 100;
        zBodyCircleAmount[guy] = 1;
        zBodyCircleY[guy][1] = 50;
        zBodyCircleD[guy][1] = 40;
    }

    // A hurting object of team 1 and no owner, at rest at (x, y), that touches whatever its
    // 20 px box reaches.
    static int placeObject(int obj, float x, float y) {
        objOn[obj] = 1;
        objAmount = std::max(objAmount, obj);
        // Equal old and new positions mean no travel. Tests that give the object a sideways speed
        // set objOldX one step back themselves.
        xobj[obj] = objOldX[obj] = x;
        yobj[obj] = objOldY[obj] = y;
        objDir[obj] = kFaceRight;
        objAlpha[obj] = 1.0f;
        objTeam[obj] = 1;
        objHurt[obj] = 1;
        objDamage[obj] = kDamage;
        // One contact costs the object 5 of this life, whatever its damage, so the tests below
        // look for 15 after a hit and 20 after none.
        objLife[obj] = 20;
        objBoxHalf[obj] = 10;
        objBoxSize[obj] = 20;
        return obj;
    }

    // Counts from the 100 life that placeGuy gives. Healing would make it negative, so the pick-up
    // test reads zLife directly.
    static int lifeLost(int guy) { return 100 - zLife[guy]; }
};

// --- Objects against characters -----------------------------------------------------------

TEST_F(ObjectHitsTest, WhoAnObjectCanTouch) {
    // The guy is in slot 1 and placeGuy puts him in team 2, so objTeam 2 means his own team and
    // owner 1 means the object is his.
    struct Case {
        const char* what;
        int teamAttack, objTeam, owner, immuneClass, intangible, invincible, unblockable;
        float dx;  // the guy's distance from the object
        bool wantHit;
    };
    // The last two rows bracket the reach: the guy's half width of 20 plus the object's 10 gives
    // 30. A distance of exactly 30 still touches, 30.5 does not.
    const Case cases[] = {
        {"another team", 0, 1, 0, 0, 0, 0, 0, 0.0f, true},
        {"its own team", 0, 2, 0, 0, 0, 0, 0, 0.0f, false},
        {"its own team with team attack", 1, 2, 0, 0, 0, 0, 0, 0.0f, true},
        {"its owner, whatever the teams", 1, 2, 1, 0, 0, 0, 0, 0.0f, false},
        {"immune to its class", 0, 1, 0, 3, 0, 0, 0, 0.0f, false},
        {"intangible", 0, 1, 0, 0, 1, 0, 0, 0.0f, false},
        {"invincible", 0, 1, 0, 0, 0, 1, 0, 0.0f, false},
        {"invincible against unblockable 2", 0, 1, 0, 0, 0, 1, 2, 0.0f, true},
        {"at the edge of the box", 0, 1, 0, 0, 0, 0, 0, 30.0f, true},
        {"just beyond it", 0, 1, 0, 0, 0, 0, 0, 30.5f, false},
    };
    for (const Case& c : cases) {
        resetGameTables();
        teamAttack = c.teamAttack;
        placeGuy(1, 300.0f + c.dx, 400.0f);
        zImmuneClass[1] = c.immuneClass;
        zIntangible[1] = c.intangible;
        zInvincible[1] = c.invincible;
        placeObject(kObj, 300.0f, 400.0f);
        objTeam[kObj] = c.objTeam;
        objOwner[kObj] = c.owner;
        // The object has class 3 in every row. It matters only where zImmuneClass is also 3; the
        // other rows leave the guy's immunity at 0.
        objClass[kObj] = 3;
        objUnblockable[kObj] = c.unblockable;
        updateObject(kObj);
        EXPECT_EQ(lifeLost(1), c.wantHit ? kDamage : 0) << c.what;
    }
}

TEST_F(ObjectHitsTest, OnEasyTheFirstPlayerTakesHalfTheDamage) {
    struct Case {
        int difficulty, guy, wantLost;
    };
    // Slot 1 on difficulty 1 loses 4, which is 9 halved with the fraction dropped. Changing either
    // the slot or the difficulty brings back the full 9, so both conditions are needed for the
    // halving.
    const Case cases[] = {{1, 1, 4}, {1, 2, 9}, {2, 1, 9}};
    for (const Case& c : cases) {
        resetGameTables();
        DIFFICULTY = c.difficulty;
        placeGuy(c.guy, 300.0f, 400.0f);
        placeObject(kObj, 300.0f, 400.0f);
        updateObject(kObj);
        EXPECT_EQ(lifeLost(c.guy), c.wantLost) << c.difficulty << " " << c.guy;
        // The halving applies to life alone: zDamage grows by 9 even in the row where only 4 life
        // is lost.
        EXPECT_FLOAT_EQ(zDamage[c.guy], 9.0f) << "the damage meter counts it whole";
    }
}

TEST_F(ObjectHitsTest, AHitMarksTheCharacterAndWearsTheObject) {
    placeGuy(1, 300.0f, 400.0f);
    placeObject(kObj, 300.0f, 400.0f);
    // No character is placed in slot 5. The owner's number is passed on to zLastHitter all the
    // same.
    objOwner[kObj] = 5;
    objStatusEffect[kObj] = 44;
    // A status effect that was already running is restarted: the 12 set here must be back at 0
    // after the hit, while zEffectObjType takes the 44 from the object.
    zEffectSeq[1] = 12;
    updateObject(kObj);
    EXPECT_EQ(zLastHitObj[1], kObj);
    EXPECT_EQ(zLastHitter[1], 5);
    EXPECT_EQ(zHitFlash[1], 10);
    EXPECT_EQ(zEffectOn[1], 1);
    EXPECT_EQ(zEffectSeq[1], 0);
    EXPECT_EQ(zEffectObjType[1], 44);
    EXPECT_EQ(objLife[kObj], 15);
}

TEST_F(ObjectHitsTest, OnlyAnIndestructibleObjectThatDoesNotBounceKeepsFallingThroughAHit) {
    struct Case {
        int bounce, indestructible;
        float wantYSpeed;
    };
    const Case cases[] = {{0, 1, 3.0f}, {1, 1, 0.0f}, {0, 0, 0.0f}};
    for (const Case& c : cases) {
        resetGameTables();
        placeGuy(1, 300.0f, 400.0f);
        // One frame at 3 px takes the object from 397 to 400, the height of the guy's feet.
        placeObject(kObj, 300.0f, 397.0f);
        objYspeed[kObj] = 3.0f;
        objBounce[kObj] = c.bounce;
        objIndestructible[kObj] = c.indestructible;
        updateObject(kObj);
        // Without a hit the first row would pass for the wrong reason, since an object that
        // touches nobody keeps its speed of 3 as well. So the hit is made certain before the speed
        // is compared.
        ASSERT_EQ(lifeLost(1), kDamage);
        EXPECT_FLOAT_EQ(objYspeed[kObj], c.wantYSpeed) << c.bounce << c.indestructible;
    }
}

TEST_F(ObjectHitsTest, ADestructibleObjectStopsAtItsFirstVictimAndAnIndestructibleGoesOn) {
    for (const int indestructible : {0, 1}) {
        resetGameTables();
        // Both guys stand on the same spot, so nothing but slot order decides who is struck first.
        for (const int guy : {1, 2}) {
            placeGuy(guy, 300.0f, 400.0f);
            zInvincible[guy] = 1;
        }
        placeObject(kObj, 300.0f, 400.0f);
        objUnblockable[kObj] = 2;  // strikes through invincibility
        objIndestructible[kObj] = indestructible;
        updateObject(kObj);
        EXPECT_EQ(lifeLost(1), kDamage) << indestructible;
        // A destructible object is spent on slot 1, and slot 2 keeps its full life. An
        // indestructible one takes 9 from both in the same update.
        EXPECT_EQ(lifeLost(2), indestructible == 1 ? kDamage : 0) << indestructible;
        // Invincibility is given back unless a destructible object struck.
        EXPECT_EQ(zInvincible[1], indestructible == 1 ? 1 : 0) << indestructible;
        EXPECT_EQ(zInvincible[2], 1) << indestructible;
    }
}

TEST_F(ObjectHitsTest, APickUpGoesToTheLowestSlotOnly) {
    placeGuy(1, 300.0f, 400.0f);
    placeGuy(2, 300.0f, 400.0f);
    placeObject(kObj, 300.0f, 400.0f);
    // The object no longer hurts, so any change of life comes from the pick-up.
    objHurt[kObj] = 0;
    objPickUp[kObj] = 1;
    objItem[kObj] = 2;  // health: used up at once
    updateObject(kObj);
    EXPECT_EQ(objOn[kObj], 0);
    // An item that is used up at once never ends up in anyone's hands, hence no held object for
    // either guy.
    EXPECT_EQ(zGotObj[1], 0);
    EXPECT_EQ(zGotObj[2], 0);
    // The item adds 50 and may go past the 100 the guy started with. A second helping for slot 1
    // would give 200, and one for slot 2 would give him 150.
    EXPECT_EQ(zLife[1], 150) << "healed once";
    EXPECT_EQ(zLife[2], 100);
    // An ordinary contact would have worn the object down to 15.
    EXPECT_EQ(objLife[kObj], 20) << "taking it is no contact";
}

TEST_F(ObjectHitsTest, ABlockerTurnsToTheObjectOrAlongAFastOneAndLosesGuard) {
    // Directions are 2 for right and 4 for left. The push is always opposite to the new facing, so
    // the blocker slides backwards.
    struct Case {
        float objectX, xSpeed;
        int wantFace, wantPush;
    };
    // A speed of 1.5 still counts as slow and 5 as fast. In the third row the object is already to
    // the right of the guy, yet he faces left, against its motion: a fast object's direction
    // outweighs its side.
    const Case cases[] = {
        {290.0f, 1.5f, 4, 2},   // slow, from the left: face it
        {310.0f, 0.0f, 2, 4},   // still, on the right
        {310.0f, 5.0f, 4, 2},   // fast to the right: face left whatever its side
        {290.0f, -5.0f, 2, 4},  // fast to the left
    };
    for (const Case& c : cases) {
        resetGameTables();
        placeGuy(1, 300.0f, 400.0f);
        zBlocking[1] = 1;
        zGuard[1] = 50.0f;
        placeObject(kObj, c.objectX, 400.0f);
        objCharAniGroup[kObj] = 1;
        objBlockStun[kObj] = 7;
        objXspeed[kObj] = c.xSpeed;
        // Puts last frame's position one step back so that it agrees with the speed: an object at
        // 310 moving at 5 was at 305.
        objOldX[kObj] = c.objectX - c.xSpeed;
        updateObject(kObj);
        EXPECT_EQ(zface[1], c.wantFace) << c.objectX << " " << c.xSpeed;
        EXPECT_EQ(zAniFace[1], c.wantFace);
        EXPECT_EQ(zBlockPushDir[1], c.wantPush);
        EXPECT_EQ(zBlocked[1], 1);
        // The block stun of 7 sets two timers at once, this one for the push and zBlowStillTime
        // below for the standstill.
        EXPECT_EQ(zBlockPushTime[1], 7);
        EXPECT_EQ(zBlowStill[1], 1);
        EXPECT_EQ(zBlowStillTime[1], 7);
        // The guard pays for the hit in place of life: 50 less the damage of 9 is 41.
        EXPECT_FLOAT_EQ(zGuard[1], 41.0f);
        EXPECT_EQ(zLife[1], 100);
    }
}

TEST_F(ObjectHitsTest, WhatABlockStopsAndWhatGetsThrough) {
    struct Case {
        const char* what;
        float guard;
        int blockable, unblockable;
        int wantBlocking, wantLost;
    };
    // A guard of 5 is less than the damage of 9 and breaks, and the whole 9 then goes to life, not
    // just the 4 the guard could not cover. In the last row the block holds although the object is
    // not marked as blockable.
    const Case cases[] = {
        {"a broken guard lets the damage through", 5.0f, 1, 0, 0, kDamage},
        {"an unblockable object ends the block", 50.0f, 0, 1, 0, kDamage},
        {"neither blockable nor unblockable: no block, no damage", 50.0f, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        resetGameTables();
        placeGuy(1, 300.0f, 400.0f);
        zBlocking[1] = 1;
        zGuard[1] = c.guard;
        placeObject(kObj, 300.0f, 400.0f);
        objCharAniGroup[kObj] = c.blockable;
        objUnblockable[kObj] = c.unblockable;
        updateObject(kObj);
        EXPECT_EQ(zBlocking[1], c.wantBlocking) << c.what;
        EXPECT_EQ(lifeLost(1), c.wantLost) << c.what;
        // The object wears by 5 in all three rows, even in the one where the guy loses nothing.
        EXPECT_EQ(objLife[kObj], 15) << c.what;
    }
}

TEST_F(ObjectHitsTest, KnockBackFollowsAFastObjectAndOtherwiseLeadsAway) {
    // A fall direction of 0 means no knock back. The guy starts facing right, so a facing of 4
    // shows that he was turned.
    struct Case {
        const char* what;
        float xSpeed;
        int bounce, superArmor, knockProtected;
        int wantFallDir, wantFace;
        float wantXSpeed;
    };
    // The guy stands 5 px right of the object.
    const Case cases[] = {
        {"fast to the right", 5.0f, 0, 0, 0, 2, 4, 5.0f},
        {"fast to the left", -5.0f, 0, 0, 0, 4, 2, -5.0f},
        {"slow: away from it", -1.0f, 0, 0, 0, 2, 2, -1.0f},
        {"a bouncing object turns back", 1.0f, 1, 0, 0, 2, 2, -1.0f},
        {"super armour holds", 5.0f, 0, 1, 0, 0, 2, 5.0f},
        {"unless the object knocks through it", 5.0f, 0, 1, 1, 2, 4, 5.0f},
    };
    for (const Case& c : cases) {
        resetGameTables();
        placeGuy(1, 305.0f, 400.0f);
        zSuperArmor[1] = c.superArmor;
        // This flag and the bounce count below start at non-zero values so that a knock back can
        // be seen clearing them. When super armour holds, both must stay as they were.
        zNoLedgeGrab[1] = 1;
        zBounceCount[1] = 2;
        placeObject(kObj, 300.0f, 400.0f);
        objKnockPower[kObj] = 5;
        objXspeed[kObj] = c.xSpeed;
        objOldX[kObj] = 300.0f - c.xSpeed;
        objBounce[kObj] = c.bounce;
        objKnockProtected[kObj] = c.knockProtected;
        updateObject(kObj);
        EXPECT_EQ(zFallDir[1], c.wantFallDir) << c.what;
        EXPECT_EQ(zface[1], c.wantFace) << c.what;
        EXPECT_FLOAT_EQ(objXspeed[kObj], c.wantXSpeed) << c.what;
        EXPECT_EQ(zNoLedgeGrab[1], c.wantFallDir == 0 ? 1 : 0) << c.what;
        EXPECT_EQ(zBounceCount[1], c.wantFallDir == 0 ? 2 : 0) << c.what;
    }
}

// Three conditions must meet to spare the character: the same object hit him last, he is in
// animation state 2, and the object is not one-shot. The first row meets them all, and each later
// row breaks one of them and is a hit.
TEST_F(ObjectHitsTest, AReelingCharacterIsNotHitAgainByTheSameObjectUnlessItIsOneShot) {
    struct Case {
        int lastHitObj, aniState, oneShot;
        bool wantHit;
    };
    const Case cases[] = {
        {kObj, 2, 0, false}, {kObj, 2, 1, true}, {kObj, 0, 0, true}, {7, 2, 0, true}};
    for (const Case& c : cases) {
        resetGameTables();
        placeGuy(1, 300.0f, 400.0f);
        zLastHitObj[1] = c.lastHitObj;
        zAniState[1] = c.aniState;
        placeObject(kObj, 300.0f, 400.0f);
        objOneShot[kObj] = c.oneShot;
        updateObject(kObj);
        EXPECT_EQ(lifeLost(1), c.wantHit ? kDamage : 0)
            << c.lastHitObj << " " << c.aniState << " " << c.oneShot;
    }
}

TEST_F(ObjectHitsTest, ARiderComingDownOnACharacterKeepsPaceInsteadOfStriking) {
    struct Case {
        int type;
        float objectY, ySpeed;
        bool wantRide;
    };
    // The guy falls at 4 px a frame onto an object whose top is 10 px above its bottom.
    const Case cases[] = {
        {62, 430.0f, 0.0f, true},    // its top below the feet
        {62, 405.0f, 0.0f, false},   // its top above them
        {62, 430.0f, -1.0f, false},  // on its way up
        {62, 430.0f, 30.0f, false},  // much faster than the guy
        {61, 430.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        resetGameTables();
        placeGuy(1, 300.0f, 400.0f);
        // Characters count a falling speed as negative, objects as positive: -4 here is downwards,
        // while an object's ySpeed of -1 is upwards.
        zFallYspeed[1] = -4.0f;
        placeObject(kObj, 300.0f, c.objectY);
        objType[kObj] = c.type;
        objPolyY[kObj][0] = 10;
        objYspeed[kObj] = c.ySpeed;
        updateObject(kObj);
        // Takes out the object's own travel, leaving the extra distance it was carried along. A
        // rider gets 4 px, the guy's falling speed; the others get nothing.
        const float moved = yobj[kObj] - c.objectY - c.ySpeed;
        EXPECT_FLOAT_EQ(moved, c.wantRide ? 4.0f : 0.0f) << c.type << " " << c.objectY;
        EXPECT_EQ(lifeLost(1), c.wantRide ? 0 : kDamage) << c.type << " " << c.objectY;
    }
}

TEST_F(ObjectHitsTest, AnObjectWithAnOutlineTouchesThroughItsCirclesNotItsBox) {
    // The box reaches 100 px to either side and would touch in both passes. The circles have radii
    // of 10 and 20, so they overlap at a distance of 0 but are clear of each other at 70, being
    // more than 30 apart.
    for (const int circleDistance : {0, 70}) {
        resetGameTables();
        placeGuy(1, 300.0f, 400.0f);
        placeObject(kObj, 300.0f, 350.0f);  // at the height of the body circle's centre
        objPolyAmount[kObj] = 4;
        objBoxHalf[kObj] = 100;
        objBoxSize[kObj] = 200;
        objCircleAmount[kObj] = 1;
        objCircleDist[kObj][1] = circleDistance;
        objCircleSize[kObj][1] = 20;
        updateObject(kObj);
        EXPECT_EQ(lifeLost(1), circleDistance == 0 ? kDamage : 0) << circleDistance;
    }
}

// --- Beams --------------------------------------------------------------------------------

class BeamHitsTest : public ObjectHitsTest {
  protected:
    // A beam 400 px long from (x, y) to the right.
    static int placeBeam(int obj, float x, float y) {
        placeObject(obj, x, y);
        objHurt[obj] = 0;  // beams hurt only along their ray
        objBeamMaxLen[obj] = 400;
        return obj;
    }

    // A fighter whose one body circle, 10 px across, sits at (x, y).
    static void placeTarget(int guy, float x, float y) {
        // The body circle sits 50 px above the feet, so the feet go to y + 50 to bring its centre
        // to y.
        placeGuy(guy, x, y + 50.0f);
        zBodyCircleD[guy][1] = 10;
    }

    // x and y are the left and top edges. The platform does not stop anything until cutGrid has
    // been called, which must come after the last addBox.
    static int addBox(float x, float y, int w, int h) {
        const int plat = ++platAmount;
        platX[plat] = x;
        platY[plat] = y;
        platW[plat] = w;
        platH[plat] = h;
        return plat;
    }

    static void cutGrid() {
        // The bounds and the cell size have to be set before the build, which reads them. They
        // span 7 by 5 cells of 200 px and hold every point the beam tests use.
        levelLeft = -400;
        levelRight = 1000;
        levelTop = -400;
        levelBottom = 600;
        gridCellWidth = gridCellHeight = 200;
        buildPlatformGrid();
    }
};

TEST_F(BeamHitsTest, AWideBeamHurtsAlongLinesEveryTwentyPixelsBesideItsMiddle) {
    struct Case {
        int width;
        float offset;  // of the body circle from the beam's line
        bool wantHurt;
    };
    // A width of 40 gives lines at 20 and 40 px on both sides. A target 30 px away covers 25 to 35
    // with its radius of 5 and so slips between them.
    const Case cases[] = {
        {0, 0.0f, true},    {10, 0.0f, false},  // too narrow for any line beside the middle
        {10, 20.0f, false}, {20, 0.0f, false},  // the middle line itself is not tested
        {20, 20.0f, true},  {20, -20.0f, true}, {40, 40.0f, true}, {40, 30.0f, false},
    };
    for (const Case& c : cases) {
        resetGameTables();
        placeTarget(1, 200.0f, 300.0f + c.offset);
        placeBeam(kObj, 0.0f, 300.0f);
        objAiParam1[kObj] = c.width;
        updateObject(kObj);
        EXPECT_EQ(lifeLost(1), c.wantHurt ? kDamage : 0) << c.width << " " << c.offset;
    }
}

TEST_F(BeamHitsTest, ABeamHurtsEveryFrameWithoutBlockHalvingFlashOrInvincibility) {
    // On easy, slot 1 would lose only 4 to an ordinary hit. Two updates of the beam must take 18,
    // so neither the halving nor the block or the invincibility set below applies.
    DIFFICULTY = kEasy;
    placeTarget(1, 200.0f, 300.0f);
    zBlocking[1] = 1;
    zInvincible[1] = 1;
    placeTarget(2, 300.0f, 300.0f);
    zTeam[2] = 1;  // the beam's own team
    placeTarget(3, 350.0f, 300.0f);
    zInvulnerable[3] = 1;
    placeBeam(kObj, 0.0f, 300.0f);
    objOwner[kObj] = 9;
    updateObject(kObj);
    updateObject(kObj);
    EXPECT_EQ(lifeLost(1), 2 * kDamage);
    EXPECT_FLOAT_EQ(zDamage[1], 18.0f);
    EXPECT_EQ(zLastHitter[1], 9);
    EXPECT_EQ(zHitFlash[1], 0);
    EXPECT_EQ(lifeLost(2), 0);
    EXPECT_EQ(lifeLost(3), 0);
}

TEST_F(BeamHitsTest, PlatformsStopABeamButLiquidsAndPassedOneWaysDoNot) {
    struct Case {
        const char* what;
        int height, liquid, passOneWay;
        bool wantStopped;
    };
    const Case cases[] = {
        {"a wall", 200, 0, 0, true},
        {"a liquid", 200, 1, 0, false},
        {"a one-way ledge", 5, 0, 0, true},
        {"a one-way ledge the beam passes", 5, 0, 1, false},
    };
    for (const Case& c : cases) {
        resetGameTables();
        // The ray runs along y = 300 and meets the platform's left side at x = 100.
        const int plat = addBox(100.0f, 302.0f - static_cast<float>(c.height) / 2.0f, 20, c.height);
        platLiquid[plat] = c.liquid;
        cutGrid();
        // Nothing here sets platOneWay; building the grid derives it from the height, with
        // platforms under 10 px becoming one-way. The ledge rows would mean nothing without it.
        ASSERT_EQ(platOneWay[plat], c.height < 10 ? 1 : 0);
        placeTarget(1, 200.0f, 300.0f);
        placeBeam(kObj, 0.0f, 300.0f);
        objBeamPassOneWay[kObj] = c.passOneWay;
        updateObject(kObj);
        EXPECT_EQ(lifeLost(1), c.wantStopped ? 0 : kDamage) << c.what;
        if (c.wantStopped) {
            EXPECT_NEAR(objBeamLen[kObj], 100, 1) << c.what;
        } else {
            EXPECT_EQ(objBeamLen[kObj], 400) << c.what;
        }
    }
}

TEST_F(BeamHitsTest, SolidObjectsStopABeamAndEveryBeamStartsAtItsOwnFullEnd) {
    const auto placeSolid = [](int obj, float x, float y) {
        placeObject(obj, x, y);
        objHurt[obj] = 0;
        objSolid[obj] = 1;
        objGhostToPlayer[obj] = 1;
        objCircleAmount[obj] = 1;
        objCircleSize[obj][1] = 20;
    };
    // The beams get separate rows, 200 px apart, so that neither can meet the other's solid.
    const int first = placeBeam(1, 0.0f, 300.0f);
    const int second = placeBeam(2, 0.0f, 500.0f);
    placeSolid(3, 100.0f, 300.0f);
    placeSolid(4, 150.0f, 500.0f);
    objGhostToObj[first] = objGhostToObj[second] = 1;
    placeTarget(1, 200.0f, 500.0f);

    updateObject(first);
    // Must run after the first beam: the end point is kept in beamEndX and beamEndY, which the
    // beams share, so this update starts with what the first one left there.
    updateObject(second);

    // The length runs to the solid's centre at 100, not to the near edge of its circle at 90.
    EXPECT_EQ(objBeamLen[first], 100);
    // Had it started from where the first beam ended, its ray would have missed its solid.
    EXPECT_EQ(objBeamLen[second], 150);
    EXPECT_EQ(beamEndX, 150);
    EXPECT_EQ(beamEndY, 500);
    EXPECT_EQ(lifeLost(1), 0) << "the target stands behind the solid";
}

TEST_F(BeamHitsTest, BeforeTheFirstLevelThereAreNoGridCellsAndBeamsPassFreely) {
    // No test step calls cutGrid here, so the cell size is still zero and the cell lookup has to
    // cope without dividing by it.
    ASSERT_EQ(gridCellWidth, 0);
    for (const int position : {-100, 0, 100}) {
        const int column = platformCellX(position);
        const int row = platformCellY(position);
        // Valid cells are numbered from 1 to kGridColumns and from 1 to kGridRows. A result
        // outside those ranges names no cell, so there is no platform list to look at.
        EXPECT_TRUE(column < 1 || column > kGridColumns) << position;
        EXPECT_TRUE(row < 1 || row > kGridRows) << position;
    }
    placeTarget(1, 200.0f, 300.0f);
    placeBeam(kObj, 0.0f, 300.0f);
    updateObject(kObj);
    EXPECT_EQ(objBeamLen[kObj], 400);
    EXPECT_EQ(lifeLost(1), kDamage);
}

}  // namespace
