/*
 * Strikes switch platforms with characters and objects through charHitsSwitch and
 * objectHitsSwitch, which return 1 when the strike fires the platform at once. A strike first has
 * to meet the platform's conditions; then a bump may throw the hitter back, and the platform
 * either fires or, with platFireState 1, can go to 2 and count its delay in updatePlatforms.
 * Firing turns the platform off, enters it in platRemoved, changes its pieces, brings out its
 * drops and starts linked platforms. The state lives in global tables, so case loops call resetAll
 * and build platform and hitter again.
 */
#include "world/switch_platforms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_types.h"
#include "main/camera.h"
#include "platform/images.h"
#include "shared/camera_shake.h"
#include "shared/facing.h"
#include "shared/resource_images.h"
#include "shared/slot_counts.h"
#include "shared/slow_motion.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "support/object_type_stand_in.h"
#include "world/platform_motion.h"
#include "world/platform_setup.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kPlat = 1;
constexpr int kGuy = 1;
// The contact passed with a strike: which part of the hitter met the platform. The bump depends on
// it; kTimed is the platform firing by itself, with 0 for the character.
constexpr int kSide = 1;
constexpr int kHead = 2;
constexpr int kFeet = 3;
constexpr int kTimed = 4;

class SwitchPlatformTest : public testing::Test {
  protected:
    void SetUp() override {
        resetAll();
        armedBox(kPlat, 100.0f, 300.0f);
        putInPlay(kGuy, 150.0f, 300.0f);
    }
    void TearDown() override { resetAll(); }

    static void resetAll() {
        resetGameTables();
        // A strike can start a shake and slow motion, which could otherwise last into the next
        // case.
        shakeOn = shakeSeq = shakeTime = 0;
        slowMotionOn = slowMotionTime = 0;
    }

    // A 100 x 20 box at (x, y) whose switch is armed for characters and objects.
    static void armedBox(int plat, float x, float y) {
        // Old and new position agree, so the platform counts as standing still; a box at x 100 has
        // its centre at 150, the border between its halves in the tests below.
        platX[plat] = platOldX[plat] = x;
        platY[plat] = platOldY[plat] = y;
        platW[plat] = 100;
        platH[plat] = 20;
        platOn[plat] = 1;
        platSwitchOn[plat] = 1;
        platByChar[plat] = 1;
        platByObj[plat] = 1;
        platAmount = std::max(platAmount, plat);
    }

    static void putInPlay(int guy, float x, float y) {
        zOn[guy] = 1;
        zzamount = std::max(zzamount, guy);
        // With no movement the impact is 0; tests that need one shift zOldX or zOldY.
        zx[guy] = zOldX[guy] = x;
        zy[guy] = zOldY[guy] = y;
        zWidth[guy] = 20;
        zHalfWidth[guy] = 10;
        zBoxHeight[guy] = 60;
        zface[guy] = kFaceRight;
        zAniType[guy] = 1;
        zCurGroup[guy] = 1;
        zAniState[guy] = kStateNothing;
    }

    // An object of the stand-in type at (x, y) that came from (oldX, oldY).
    static int putObject(int obj, int type, float x, float y, float oldX, float oldY) {
        objOn[obj] = 1;
        objAmount = std::max(objAmount, obj);
        objType[obj] = type;
        xobj[obj] = objMovedX[obj] = x;
        yobj[obj] = objMovedY[obj] = y;
        // The step from the old to the new position is the object's impact unless objFixedImpact
        // is set.
        objOldX[obj] = oldX;
        objOldY[obj] = oldY;
        objWeight[obj] = 1;
        objHitWidth[obj] = 10;
        objHalfWidth[obj] = 5;
        objHeight[obj] = 10;
        return obj;
    }

    static bool removed(int plat) {
        return std::find(platRemoved.begin(), platRemoved.end(), std::to_string(plat)) !=
               platRemoved.end();
    }

    static std::vector<int> liveObjectsOfType(int type) {
        std::vector<int> found;
        // Goes through the slots in rising order, so a later object in a higher slot comes last,
        // which the bump test uses to pick out the newest one.
        for (int obj = 1; obj <= objAmount; ++obj)
            if (objOn[obj] == 1 && objType[obj] == type) found.push_back(obj);
        return found;
    }
};

// A fast enough move fires the switch; a mostly vertical one must be more than twice as fast.
TEST_F(SwitchPlatformTest, CharacterImpactMustBeStrongEnough) {
    struct Case {
        float dx, dy;
        int fired;
    };
    // Against a minimum of 10, a fall of 20 fails and 21 passes: a vertical move must exceed 2 x
    // 10, and the sign doesn't matter. Other moves need just 10: 8 across and 6 down make the
    // square root of 64 + 36 = 10, which is enough.
    const Case cases[] = {
        {0.0f, 8.0f, 0},   {0.0f, 21.0f, 1}, {12.0f, 0.0f, 1}, {0.0f, 15.0f, 0},
        {0.0f, 20.0f, 0},  {9.0f, 0.0f, 0},  {8.0f, 6.0f, 1},  // 10 px on the slant
        {0.0f, -21.0f, 1},
    };
    for (const Case& c : cases) {
        resetAll();
        armedBox(kPlat, 100.0f, 300.0f);
        putInPlay(kGuy, 150.0f, 300.0f);
        platMinImpact[kPlat] = 10;
        zOldX[kGuy] = zx[kGuy] - c.dx;
        zOldY[kGuy] = zy[kGuy] - c.dy;
        EXPECT_EQ(charHitsSwitch(kPlat, kGuy, kFeet), c.fired) << c.dx << "," << c.dy;
        EXPECT_EQ(platOn[kPlat], 1 - c.fired);
        EXPECT_EQ(removed(kPlat), c.fired == 1);
    }
}

TEST_F(SwitchPlatformTest, RequiredAnimationTypeGroupAndState) {
    struct Case {
        int reqType, reqGroup, reqState;
        int fired;
    };
    // A requirement of 0 accepts anything, the others must all match the character's type 5, group
    // 3 and hit state, for which the platform's number is 2. The last case fails on the state
    // alone.
    const Case cases[] = {
        {5, 0, 0, 1}, {6, 0, 0, 0}, {0, 3, 0, 1}, {0, 4, 0, 0},
        {0, 0, 2, 1}, {0, 0, 1, 0}, {5, 3, 2, 1}, {5, 3, 1, 0},
    };
    for (const Case& c : cases) {
        resetAll();
        armedBox(kPlat, 100.0f, 300.0f);
        putInPlay(kGuy, 150.0f, 300.0f);
        zAniType[kGuy] = 5;
        zCurGroup[kGuy] = 3;
        zAniState[kGuy] = kStateHit;
        platReqAniType[kPlat] = c.reqType;
        platReqGroup[kPlat] = c.reqGroup;
        platReqAniState[kPlat] = c.reqState;
        EXPECT_EQ(charHitsSwitch(kPlat, kGuy, kSide), c.fired)
            << c.reqType << "/" << c.reqGroup << "/" << c.reqState;
    }
}

TEST_F(SwitchPlatformTest, OffPlatformsAndCharacterlessSwitchesDoNotFire) {
    platByChar[kPlat] = 0;
    EXPECT_EQ(charHitsSwitch(kPlat, kGuy, kFeet), 0);
    // The platform's own firing ignores what the strike rules ask of characters.
    platMinImpact[kPlat] = 50;
    // Fires with no character, with platByChar still 0 and a minimum impact of 50. A second call
    // finds the platform off, so it isn't entered in platRemoved twice.
    EXPECT_EQ(charHitsSwitch(kPlat, 0, kTimed), 1);
    EXPECT_EQ(platOn[kPlat], 0);
    EXPECT_EQ(charHitsSwitch(kPlat, 0, kTimed), 0);
    EXPECT_EQ(platRemoved.size(), 1u);
}

TEST_F(SwitchPlatformTest, BumpSendsTheCharacterAwayFromTheSwitch) {
    standInObjectType(4, 1);
    platBump[kPlat] = 1;
    platFireState[kPlat] = 1;  // keeps the platform in play for the next strike

    // The box runs from 100 to 200. At 160 the character is right of the centre, so it falls in
    // direction 2, is turned to face 4 and raises dust at the right edge, 200; at 149 the
    // directions are swapped, with dust at 100.
    zOldX[kGuy] = zx[kGuy] = 160.0f;  // right half
    zy[kGuy] = zOldY[kGuy] = 310.0f;
    EXPECT_EQ(charHitsSwitch(kPlat, kGuy, kSide), 0);
    EXPECT_EQ(zFallDir[kGuy], 2);
    EXPECT_EQ(zface[kGuy], 4);
    EXPECT_EQ(zAniFace[kGuy], 4);
    std::vector<int> dust = liveObjectsOfType(4);
    ASSERT_EQ(dust.size(), 1u);
    EXPECT_EQ(xobj[dust[0]], 200.0f);
    EXPECT_EQ(yobj[dust[0]], 310.0f);
    EXPECT_EQ(objDir[dust[0]], 2);

    // The strike moved the state on to 2; back at 1, the next strike again finds a delayed
    // platform that isn't counting yet.
    platFireState[kPlat] = 1;
    zOldX[kGuy] = zx[kGuy] = 149.0f;  // left half
    charHitsSwitch(kPlat, kGuy, kSide);
    EXPECT_EQ(zFallDir[kGuy], 4);
    EXPECT_EQ(zface[kGuy], 2);
    dust = liveObjectsOfType(4);
    ASSERT_EQ(dust.size(), 2u);
    EXPECT_EQ(xobj[dust[1]], 100.0f);
    EXPECT_EQ(objDir[dust[1]], 4);

    platFireState[kPlat] = 1;
    // With the feet a speed of -10 is turned round at 0.7 of its size, to 7; with the head that 7
    // becomes -7 in full.
    zFallYspeed[kGuy] = -10.0f;
    charHitsSwitch(kPlat, kGuy, kFeet);
    EXPECT_FLOAT_EQ(zFallYspeed[kGuy], 7.0f);
    platFireState[kPlat] = 1;
    charHitsSwitch(kPlat, kGuy, kHead);
    EXPECT_FLOAT_EQ(zFallYspeed[kGuy], -7.0f);

    // A grabbed character is not turned by a side bump.
    platFireState[kPlat] = 1;
    zGrabbed[kGuy] = 1;
    zOldX[kGuy] = zx[kGuy] = 160.0f;
    charHitsSwitch(kPlat, kGuy, kSide);
    EXPECT_EQ(zface[kGuy], 2);
    // Still the two clouds of the side bumps: the feet, the head and the grabbed character raised
    // none.
    EXPECT_EQ(liveObjectsOfType(4).size(), 2u);
}

// A struck delayed platform counts its delay and fires by itself; the platform chained to it
// fires six frames later.
TEST_F(SwitchPlatformTest, DelayedFiringAndChain) {
    constexpr int kLinked = 1;
    constexpr int kDelayed = 2;
    armedBox(kDelayed, 300.0f, 300.0f);
    platFireState[kDelayed] = 1;
    platFireDelay[kDelayed] = 3;
    platLinkAmount[kDelayed] = 1;
    platLink[kDelayed][1] = kLinked;
    platEvent[kDelayed] = 7;
    platEvent[kLinked] = 8;
    // The linked platform's event begins on and the other's off, so the test shows that firing
    // flips an event rather than setting it.
    EventN[8] = 1;
    // Character 1 stands on the linked box; out of play, it can't be the one that fires it.
    zOn[kGuy] = 0;

    EXPECT_EQ(charHitsSwitch(kDelayed, kGuy, kFeet), 0);
    EXPECT_EQ(platFireState[kDelayed], 2);
    EXPECT_EQ(platSwitchOn[kDelayed], 0);
    EXPECT_EQ(platOn[kDelayed], 1);

    std::vector<int> firedAt(3, 0);
    for (int frame = 1; frame <= 12; ++frame) {
        updatePlatforms();
        for (int p : {kLinked, kDelayed})
            if (platOn[p] == 0 && firedAt[p] == 0) firedAt[p] = frame;
    }
    EXPECT_EQ(firedAt[kDelayed], 4);  // platFireDelay + 1
    // The chain starts in frame 4 with a delay of 5, and a delay takes one frame more than its
    // number: 4 + 5 + 1 = 10.
    EXPECT_EQ(firedAt[kLinked], 10);
    EXPECT_EQ(platFireDelay[kLinked], 5);
    EXPECT_EQ(EventN[7], 1);
    EXPECT_EQ(EventN[8], 0);
    EXPECT_EQ(platX[kDelayed], kParkedAt);  // parked by the platform pass
    EXPECT_EQ(platW[kDelayed], 0);
}

TEST_F(SwitchPlatformTest, FireLinkWaitsItsOwnDelayAndOffLinksStayOff) {
    armedBox(2, 300.0f, 300.0f);
    armedBox(3, 500.0f, 300.0f);
    // The fire link hands on its own delay of 40, where a chained platform got 5; platform 3,
    // which is chained, is off and must not begin to count.
    platFireLink[kPlat] = 2;
    platFireLinkDelay[kPlat] = 40;
    platLinkAmount[kPlat] = 1;
    platLink[kPlat][1] = 3;
    platOn[3] = 0;
    charHitsSwitch(kPlat, kGuy, kFeet);
    EXPECT_EQ(platFireState[2], 2);
    EXPECT_EQ(platFireCount[2], 0);
    EXPECT_EQ(platFireDelay[2], 40);
    EXPECT_EQ(platFireState[3], 0);
}

TEST_F(SwitchPlatformTest, HangingCharactersLetGo) {
    putInPlay(2, 90.0f, 360.0f);
    putInPlay(3, 90.0f, 360.0f);
    zLedgePlat[2] = kPlat;
    zLedgePlat[3] = 9;
    charHitsSwitch(kPlat, kGuy, kFeet);
    EXPECT_EQ(zLedgePlat[2], 0);
    EXPECT_EQ(zAniType[2], 17);
    EXPECT_EQ(zLedgePlat[3], 9);
    EXPECT_EQ(zAniType[3], 1);
}

TEST_F(SwitchPlatformTest, ObjectStrikeRules) {
    struct Case {
        const char* what;
        int weight, type, fixedImpact;
        float moved;
        int objClass;
        int fired;
    };
    // The platform asks for type 30 of weight 3 or more, class 2, impact 10.
    const Case cases[] = {
        {"all met", 3, 30, 0, 10.0f, 2, 1},    {"no weight", 0, 30, 0, 10.0f, 2, 0},
        {"light", 2, 30, 0, 10.0f, 2, 0},      {"other type", 3, 31, 0, 10.0f, 2, 0},
        {"slow", 3, 30, 0, 9.0f, 2, 0},        {"fixed impact", 3, 30, 10, 0.0f, 2, 1},
        {"weak fixed", 3, 30, 9, 40.0f, 2, 0}, {"other class", 3, 30, 0, 10.0f, 1, 0},
    };
    // After the first case, each breaks or replaces one condition. A vertical move of exactly 10
    // fires, so objects don't face the doubled limit of characters. A fixed impact stands in for
    // the movement: 10 without any move passes, 9 with a move of 40 doesn't.
    for (const Case& c : cases) {
        resetAll();
        armedBox(kPlat, 100.0f, 300.0f);
        platReqType[kPlat] = 30;
        platMinWeight[kPlat] = 3;
        platMinImpact[kPlat] = 10;
        platReqClass[kPlat] = 2;
        const int obj = putObject(1, c.type, 150.0f, 300.0f, 150.0f, 300.0f - c.moved);
        objWeight[obj] = c.weight;
        objFixedImpact[obj] = c.fixedImpact;
        objClass[obj] = c.objClass;
        EXPECT_EQ(objectHitsSwitch(kPlat, obj, kFeet, 0), c.fired) << c.what;
    }
    resetAll();
    armedBox(kPlat, 100.0f, 300.0f);
    platByObj[kPlat] = 0;
    EXPECT_EQ(objectHitsSwitch(kPlat, putObject(1, 30, 150.0f, 300.0f, 150.0f, 290.0f), 3, 0), 0);
}

// Without a bump a delayed platform struck by an object fires at once; with one it starts its
// delay.
TEST_F(SwitchPlatformTest, ObjectOnDelayedPlatformFiresAtOnceOnlyWithoutBump) {
    const int obj = putObject(1, 30, 150.0f, 300.0f, 150.0f, 290.0f);
    platFireState[kPlat] = 1;
    EXPECT_EQ(objectHitsSwitch(kPlat, obj, kFeet, 0), 1);
    EXPECT_EQ(platOn[kPlat], 0);

    armedBox(2, 100.0f, 300.0f);
    platFireState[2] = 1;
    platBump[2] = 1;
    EXPECT_EQ(objectHitsSwitch(2, obj, kFeet, 3), 0);
    EXPECT_EQ(platFireState[2], 2);
    EXPECT_EQ(platSwitchOn[2], 0);
    EXPECT_EQ(platOn[2], 1);
}

TEST_F(SwitchPlatformTest, ObjectBumpByContact) {
    struct Case {
        int contact;
        float oldX;
        int bounce;
        float xSpeed, ySpeed;  // after the bump, from (4, 6) with bounciness 0.5
    };
    // The side is chosen by the old x, where 150, the centre itself, counts as right: 4 x 0.5 = 2
    // to the right, and -2 from 149. A landing turns 6 into -3 when objBounce is on; a head
    // contact leaves a downward speed alone.
    const Case cases[] = {
        {kSide, 150.0f, 0, 2.0f, 6.0f},  {kSide, 149.0f, 0, -2.0f, 6.0f},
        {kFeet, 150.0f, 1, 4.0f, -3.0f}, {kFeet, 150.0f, 0, 4.0f, 6.0f},
        {kHead, 150.0f, 0, 4.0f, 6.0f},
    };
    for (const Case& c : cases) {
        resetAll();
        armedBox(kPlat, 100.0f, 300.0f);
        platBump[kPlat] = 1;
        const int obj = putObject(1, 30, 150.0f, 300.0f, c.oldX, 290.0f);
        objXspeed[obj] = 4.0f;
        objYspeed[obj] = 6.0f;
        objBounciness[obj] = 0.5f;
        objBounce[obj] = c.bounce;
        EXPECT_EQ(objectHitsSwitch(kPlat, obj, c.contact, 0), 1);
        EXPECT_FLOAT_EQ(objXspeed[obj], c.xSpeed) << c.contact << " " << c.oldX;
        EXPECT_FLOAT_EQ(objYspeed[obj], c.ySpeed) << c.contact << " " << c.oldX;
    }
    resetAll();
    armedBox(kPlat, 100.0f, 300.0f);
    platBump[kPlat] = 1;
    const int obj = putObject(1, 30, 150.0f, 300.0f, 150.0f, 310.0f);
    // Rising into the platform, the object is sent down at its full speed, though no bounciness
    // was set for it.
    objYspeed[obj] = -5.0f;
    objectHitsSwitch(kPlat, obj, kHead, 0);
    EXPECT_FLOAT_EQ(objYspeed[obj], 5.0f);
}

TEST_F(SwitchPlatformTest, ImpactClassStrikeSparksShakesAndFreezesTheThrower) {
    standInObjectType(75, 1);
    platReqClass[kPlat] = 4;
    // Owner 6 is no player; for it the strike also starts slow motion, which the throw of player 2
    // further down doesn't.
    putInPlay(6, 0.0f, 0.0f);
    const int obj = putObject(1, 30, 160.0f, 295.0f, 140.0f, 295.0f);
    objClass[obj] = 4;
    objFixedImpact[obj] = 5;
    objOwner[obj] = 6;
    objDir[obj] = kFaceLeft;
    printed([&] { EXPECT_EQ(objectHitsSwitch(kPlat, obj, kSide, 0), 1); });
    const std::vector<int> sparks = liveObjectsOfType(75);
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(xobj[sparks[0]], 200.0f);  // the right edge: the object is right of the centre
    EXPECT_EQ(yobj[sparks[0]], 295.0f);
    EXPECT_EQ(objDir[sparks[0]], 4);
    EXPECT_EQ(shakeOn, 1);
    EXPECT_EQ(shakeTime, 10);
    EXPECT_EQ(zBlowStill[6], 1);
    EXPECT_EQ(slowMotionOn, 1);
    EXPECT_EQ(slowMotionTime, 20);

    // A player's throw freezes the player but does not slow the game; without a fixed impact
    // nobody freezes.
    resetAll();
    standInObjectType(75, 1);
    armedBox(kPlat, 100.0f, 300.0f);
    platReqClass[kPlat] = 4;
    putInPlay(2, 0.0f, 0.0f);
    putInPlay(7, 0.0f, 0.0f);
    const int a = putObject(1, 30, 120.0f, 295.0f, 110.0f, 295.0f);
    objClass[a] = 4;
    objFixedImpact[a] = 5;
    objOwner[a] = 2;
    objectHitsSwitch(kPlat, a, kSide, 0);
    EXPECT_EQ(zBlowStill[2], 1);
    EXPECT_EQ(slowMotionOn, 0);
    EXPECT_EQ(xobj[liveObjectsOfType(75)[0]], 100.0f);

    armedBox(2, 100.0f, 300.0f);
    platReqClass[2] = 4;
    const int b = putObject(2, 30, 120.0f, 295.0f, 110.0f, 295.0f);
    objClass[b] = 4;
    objOwner[b] = 7;
    objectHitsSwitch(2, b, kSide, 0);
    EXPECT_EQ(zBlowStill[7], 0);
}

TEST_F(SwitchPlatformTest, SecretWallFallsApartIntoDebrisWithThePiecesImages) {
    standInObjectType(29, 1);
    platMaterial[kPlat] = 5;
    platTileAmount[kPlat] = 3;
    std::vector<int> pics;
    for (int i = 1; i <= 3; ++i) {
        platTileLayer[kPlat][i] = 2;
        platTileIndex[kPlat][i] = 10 + i;
        tileX[2][10 + i] = 100.0f + 40.0f * float(i);
        tileY[2][10 + i] = 280.0f;
        // Heights of 21, 22 and 23 tell the pieces apart. Real images are needed because the
        // debris takes its place and height from their size.
        pics.push_back(CreateImage(40, 20 + i, 0));
        tilePic[2][10 + i] = pics.back();
    }
    charHitsSwitch(kPlat, kGuy, kFeet);
    const std::vector<int> debris = liveObjectsOfType(29);
    ASSERT_EQ(debris.size(), 3u);
    for (int i = 1; i <= 3; ++i) {
        const int obj = debris[size_t(i - 1)];
        EXPECT_EQ(objPic[obj][1], pics[size_t(i - 1)]);
        // The debris is placed by the middle of its foot: piece 1 at (140, 280), 40 x 21, gives x
        // 140 + 20 = 160 and y 280 + 21 - 1 = 300.
        EXPECT_FLOAT_EQ(xobj[obj], 100.0f + 40.0f * float(i) + 20.0f);
        EXPECT_FLOAT_EQ(yobj[obj], 280.0f + float(20 + i) - 1.0f);
        EXPECT_EQ(objHeight[obj], 20 + i);
        EXPECT_EQ(objDir[obj], 2);
        // The piece is moved far away but keeps its image, since the debris now uses the same
        // handle.
        EXPECT_EQ(tileX[2][10 + i], -50000.0f);
        EXPECT_EQ(tilePic[2][10 + i], pics[size_t(i - 1)]);
    }
    for (int pic : pics)
        FreeImage(pic);
}

TEST_F(SwitchPlatformTest, OtherPiecesVanish) {
    // Without material 5 there is no debris, so the piece's image is swapped for noImage, set to
    // 77 to be recognisable.
    noImage = 77;
    platTileAmount[kPlat] = 2;
    platTileLayer[kPlat][1] = 0;
    platTileIndex[kPlat][1] = 5;
    platTileLayer[kPlat][2] = 9;  // no such layer: passed over
    platTileIndex[kPlat][2] = 5;
    tilePic[0][5] = 12;
    tileX[0][5] = 120.0f;
    charHitsSwitch(kPlat, kGuy, kFeet);
    EXPECT_EQ(tilePic[0][5], 77);
    EXPECT_EQ(tileX[0][5], -50000.0f);
    EXPECT_EQ(liveObjectsOfType(29).size(), 0u);
}

TEST_F(SwitchPlatformTest, DropsComeOutWithTintLayerRotationAndNeutrality) {
    standInObjectType(40, 1);
    // Kind 19 with this parameter makes type 40 take on the platform's tint, and objTypeGoNeutral
    // 2 leaves it without owner and team. Type 41 has neither and goes to the hitter and its team.
    objTypeAiKind[1] = 19;
    objTypeAiParam1[1] = 1;
    objTypeGoNeutral[1] = 2;
    standInObjectType(41, 2);
    platTileAmount[kPlat] = 2;
    platTileLayer[kPlat][1] = 1;
    platTileIndex[kPlat][1] = 1;
    platTileLayer[kPlat][2] = 1;
    platTileIndex[kPlat][2] = 2;
    tileColorR[1][1] = 10;
    tileColorG[1][1] = 20;
    tileColorB[1][1] = 30;
    tileColorR[1][2] = 0;  // untinted: the first piece's tint stays
    platDropAmount[kPlat] = 2;
    platDropLayer[kPlat] = 3;
    platDropType[kPlat][1] = 40;
    platDropX[kPlat][1] = 30;
    platDropY[kPlat][1] = -5;
    platDropDir[kPlat][1] = 4;
    platDropRotation[kPlat][1] = 90;
    platDropType[kPlat][2] = 41;
    zTeam[kGuy] = 2;
    charHitsSwitch(kPlat, kGuy, kFeet);

    const int tinted = liveObjectsOfType(40).at(0);
    // Drop offsets count from the platform's corner: 100 + 30 and 300 - 5.
    EXPECT_EQ(xobj[tinted], 130.0f);
    EXPECT_EQ(yobj[tinted], 295.0f);
    EXPECT_EQ(objDir[tinted], 4);
    EXPECT_EQ(objColorR[tinted], 10);
    EXPECT_EQ(objColorG[tinted], 20);
    EXPECT_EQ(objColorB[tinted], 30);
    EXPECT_EQ(objOwner[tinted], 0);
    EXPECT_EQ(objTeam[tinted], 0);
    EXPECT_EQ(objLayer[tinted], 3);
    EXPECT_FLOAT_EQ(objRotation[tinted], 90.0f);
    EXPECT_FLOAT_EQ(objYspeed[tinted], 0.0f);

    const int plain = liveObjectsOfType(41).at(0);
    EXPECT_EQ(objOwner[plain], kGuy);
    EXPECT_EQ(objTeam[plain], 2);
    EXPECT_NE(objColorR[plain], 10);  // only its behaviour takes the tint
}

// A drop that asks for the test and overlaps the hitter flies away from it at the hit's impact
// times its bounciness; any other spills at up to 2 px a frame away from the platform's centre.
TEST_F(SwitchPlatformTest, DropSpeedPointsAwayFromTheHitter) {
    standInObjectType(40, 1);
    objTypeDropTest[1] = 1;
    objTypeBounciness[1] = 0.5f;
    objTypeWidth[1] = 10;
    objTypeHeight[1] = 10;
    standInObjectType(41, 2);
    platDropAmount[kPlat] = 20;
    platDropType[kPlat][1] = 40;
    platDropX[kPlat][1] = 80;  // at (180, 300), inside the hitter's box
    // The other 19 drops start at the platform's corner, x 100, left of the centre, so their
    // speeds must fall between -2 and 0.
    for (int j = 2; j <= 20; ++j)
        platDropType[kPlat][j] = 41;
    // The character came 16 px down to (180, 300): the platform's centre lies left of it.
    zx[kGuy] = zOldX[kGuy] = 180.0f;
    zOldY[kGuy] = 284.0f;
    platMinImpact[kPlat] = 0;
    charHitsSwitch(kPlat, kGuy, kFeet);
    // 16 px of fall x 0.5 = 8, negative because the hitter at 180 has the platform's centre, 150,
    // to its left.
    EXPECT_FLOAT_EQ(objXspeed[liveObjectsOfType(40).at(0)], -8.0f);
    for (int obj : liveObjectsOfType(41)) {
        EXPECT_LE(objXspeed[obj], 0.0f);
        EXPECT_GE(objXspeed[obj], -2.0f);
    }

    // An object with a fixed impact flings the drop the way it faces.
    resetAll();
    standInObjectType(40, 1);
    objTypeDropTest[1] = 1;
    objTypeBounciness[1] = 0.5f;
    objTypeWidth[1] = 10;
    objTypeHeight[1] = 10;
    armedBox(kPlat, 100.0f, 300.0f);
    platDropAmount[kPlat] = 1;
    platDropType[kPlat][1] = 40;
    platDropX[kPlat][1] = 80;
    const int rock = putObject(5, 30, 180.0f, 300.0f, 170.0f, 300.0f);
    objFixedImpact[rock] = 6;
    objDir[rock] = kFaceRight;
    objectHitsSwitch(kPlat, rock, kSide, 0);
    // 6 x 0.5 = 3, so the fixed impact counts, not the 10 px the object moved; the sign comes from
    // its facing.
    EXPECT_FLOAT_EQ(objXspeed[liveObjectsOfType(40).at(0)], 3.0f);
}

}  // namespace
