/*
 * Checks tryGrab and releaseHolds against slot and animation tables that the tests fill by hand.
 * The fixture puts two characters in the grabber's reach, so a grab that passes over 2 shows up as
 * 3 being caught instead of as nobody caught. The release test starts from a real grab, so the
 * links it expects to see cut, on the holder and on the victim, were written by tryGrab.
 */
#include <gtest/gtest.h>

#include "characters/animation_tables.h"
#include "characters/blow_fixture.h"
#include "characters/blows.h"
#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"

namespace {

constexpr int kGrabber = 1;
constexpr int kGrabAni = 7;

// Grabber 1 at x 100 in a grab group whose one circle (diameter 40) sits 30 px ahead at its feet;
// characters 2 and 3 stand 40 and 45 px ahead, both in reach.
class GrabTest : public BlowTest {
  protected:
    void SetUp() override {
        BlowTest::SetUp();
        placeFighter(kGrabber, 100.0f);
        placeFighter(2, 140.0f);
        placeFighter(3, 145.0f);
        zAniType[kGrabber] = kGrabAni;
        zCurGroup[kGrabber] = 1;
        // The centre lies at 100 + 30 = 130 and the radius is 20, so the circle spans x 110 to 150
        // and takes in both 140 and 145.
        aniAtkCircleAmount[kSet][kGrabAni][1] = 1;
        aniAtkCircleX[kSet][kGrabAni][1][1] = 30;
        aniAtkCircleY[kSet][kGrabAni][1][1] = 0;
        aniAtkCircleD[kSet][kGrabAni][1][1] = 40;
    }
    static int grab() { return tryGrab(kGrabber, 0, 0, 0, 0); }
};

TEST_F(GrabTest, TheFirstCharacterInReachIsCaught) {
    // These start nonzero, so the zeros checked after the grab are its work and not the fixture's.
    zBlowActive[2] = 1;
    zBlocking[2] = 1;
    zBlocked[2] = 1;
    zonPlat[2] = 1;
    zJump2[2] = 1;
    zHolding[2] = 1;
    zHoldHurtSeq[2] = 4;
    zTeam[2] = zTeam[kGrabber];  // no team test
    EXPECT_EQ(grab(), 1);
    EXPECT_EQ(zAtkCircleAmount[kGrabber], 1) << "the group's circles were loaded";
    EXPECT_EQ(zHolding[kGrabber], 1);
    EXPECT_EQ(zHoldVictim[kGrabber], 2);
    EXPECT_EQ(zGrabbed[2], 1);
    EXPECT_EQ(zGrabbedBy[2], kGrabber);
    EXPECT_EQ(zHoldHurtSeq[2], 0);
    for (const int* field : {zBlowActive, zBlocking, zBlocked, zonPlat, zJump2, zHolding})
        EXPECT_EQ(field[2], 0);
    EXPECT_EQ(zGrabbed[3], 0);
}

TEST_F(GrabTest, CharactersThatCannotBeGrabbedArePassedOver) {
    struct Case {
        const char* name;
        int* field;
    };
    const Case cases[] = {
        {"invincible", zInvincible}, {"invulnerable", zInvulnerable},
        {"dying", zDying},           {"grabbed", zGrabbed},
        {"no grab", zNoGrab},        {"worm member", zWormMember},
    };
    for (const Case& c : cases) {
        // A fresh fixture drops the flag the last case set on 2; left standing, it would let the
        // later cases pass for the wrong reason.
        SetUp();
        c.field[2] = 1;
        EXPECT_EQ(grab(), 1) << c.name;
        EXPECT_EQ(zHoldVictim[kGrabber], 3) << c.name;
    }
    SetUp();
    // zOn works the other way round from the flags above: clearing it is what rules 2 out.
    zOn[2] = 0;
    grab();
    EXPECT_EQ(zHoldVictim[kGrabber], 3) << "not in play";
}

TEST_F(GrabTest, NobodyInReachLeavesTheGrabberEmptyHanded) {
    zx[2] = 300.0f;
    zx[3] = 300.0f;
    // A stale hold is planted so that the zeros below show a failed try clearing it.
    zHolding[kGrabber] = 1;
    zHoldVictim[kGrabber] = 4;
    EXPECT_EQ(grab(), 0);
    EXPECT_EQ(zHolding[kGrabber], 0);
    EXPECT_EQ(zHoldVictim[kGrabber], 0);
}

TEST_F(GrabTest, ReleasingDropsTheVictimAndEndsTheHold) {
    ASSERT_EQ(grab(), 1);
    zBlowStill[2] = 1;
    zFallXspeed[2] = 5.0f;
    zFallYspeed[2] = 5.0f;
    zGotObj[kGrabber] = 9;
    objHeld[9] = 1;
    objOwner[9] = kGrabber;
    releaseHolds(kGrabber);
    EXPECT_EQ(zGrabbed[2], 0);
    EXPECT_EQ(zHit[2], 1);
    EXPECT_EQ(zAniType[2], 24);
    EXPECT_EQ(zCurGroup[2], 1);
    EXPECT_FLOAT_EQ(zFallTime[2], 20.0f);
    EXPECT_EQ(zBlowStill[2], 0);
    EXPECT_FLOAT_EQ(zFallXspeed[2], 0.0f);
    EXPECT_FLOAT_EQ(zFallYspeed[2], 0.0f);
    // The holder no longer holds anyone: the engine neither carries the victim on nor kills it
    // with the holder later.
    EXPECT_EQ(zHolding[kGrabber], 0);
    EXPECT_EQ(zHoldVictim[kGrabber], 0);
    EXPECT_EQ(zGotObj[kGrabber], 0);
    EXPECT_EQ(objHeld[9], 0);
    EXPECT_EQ(objOwner[9], 0);

    // Animation 5 is a marker: a release that still found 2 would put it back to 24.
    zAniType[2] = 5;
    releaseHolds(kGrabber);
    EXPECT_EQ(zAniType[2], 5) << "a second release finds nobody to drop";
}

}  // namespace
