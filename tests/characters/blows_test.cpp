/*
 * Drives resolveBlows for one striker and checks what it leaves in the character tables of both
 * sides. A call stands for one frame: it runs the striker's rehit timers, then tests its live blow
 * against the other slots and ends in a hit, a block, a clash or nothing. The pair tables are
 * indexed victim first and striker second; zHitBy flags a struck pair and zLinkHitBy ties it to
 * the striker's current link. Everything is global state, so tests that loop over cases call SetUp
 * again to start each one from the same scene.
 */
#include "characters/blows.h"

#include <gtest/gtest.h>

#include <string>

#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/blow_fixture.h"
#include "characters/character_slots.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"

namespace {

// Striker 1 at x 100 with a live 10-damage blow to the right; victim 2 at x 160 in reach.
class ResolveBlowsTest : public BlowTest {
  protected:
    // The base class resets the tables, so the fighters have to be placed after it. Tests also
    // call this directly between cases, and in ClashTest the same call reaches the override there.
    void SetUp() override {
        BlowTest::SetUp();
        placeStrikerAndVictim();
    }
    // Reads the pair flag, which a blocked blow sets as well, so it tells that the blow reached
    // the victim and not that it did damage.
    static bool struck(int victim) { return zHitBy[victim][kA] == 1; }
};

// Follows one clean hit through the tables. The starting values are chosen to make each change
// visible, such as a guard below its maximum that can grow by the 10 damage from 50 to 60.
TEST_F(ResolveBlowsTest, AHitTakesLifeFreezesTheStrikerAndLaunchesTheVictim) {
    zAniType[kA] = 3;
    zCurGroup[kA] = 2;
    aniGroupLength[kSet][3][2] = 7;
    zBlowStillTime[kA] = 4;
    zGuard[kA] = 50.0f;
    zHazardCooldown[kV] = 5;
    resolveBlows(kA);

    EXPECT_EQ(zLife[kV], 90);
    EXPECT_FLOAT_EQ(zDamage[kV], 10.0f);
    EXPECT_EQ(zLastHitter[kV], kA);
    EXPECT_EQ(zHazardCooldown[kV], 0);
    EXPECT_EQ(zComboHits[kA], 1);
    EXPECT_EQ(zBlowConnected[kA], 1);
    // The sequence is set past the end of the current group: its length of 7, plus the still time
    // of 4, plus 1, gives 12.
    EXPECT_EQ(zBlowConnectedSeq[kA], 7 + 4 + 1);
    EXPECT_EQ(zBlowStill[kA], 1);
    EXPECT_FLOAT_EQ(zGuard[kA], 60.0f);
    EXPECT_EQ(zface[kV], 4) << "turns to face the striker";
    EXPECT_EQ(zHitBy[kV][kA], 1);
    EXPECT_EQ(zLinkHitBy[kV][kA], kA);
    // The pair's counter starts at 0 on the hit and runs toward the interval of 10 copied from the
    // blow.
    EXPECT_EQ(zHitBySeq[kV][kA], 0);
    EXPECT_EQ(zHitByTime[kV][kA], 10);
    EXPECT_EQ(zHit[kV], 1);
    EXPECT_EQ(zFallDir[kV], 2) << "knocked the way the striker faces";
    EXPECT_EQ(zAniType[kV], kReactAni);
    EXPECT_EQ(zLastVictim[kA], kV);
}

TEST_F(ResolveBlowsTest, BarsAndGuardGrowOnHitsAndBlocksAlike) {
    struct Case {
        bool blocked;
        int damage;
        int barA, barV;
        float guardA;
        int wantBarA, wantBarV;
        float wantGuardA;
    };
    // The striker's bar and guard gain the full damage and the victim's bar gains half, rounded
    // down: with 7 damage, bars of 20 and 20 become 27 and 23. Sums above 100 stop there, as with
    // a guard of 95 + 7 or a bar of 95 + 10.
    const Case cases[] = {
        {false, 10, 0, 0, 50.0f, 10, 5, 60.0f},        {true, 10, 0, 0, 50.0f, 10, 5, 60.0f},
        {false, 7, 20, 20, 95.0f, 27, 23, 100.0f},     {true, 7, 20, 20, 95.0f, 27, 23, 100.0f},
        {false, 10, 95, 99, 100.0f, 100, 100, 100.0f},
    };
    for (const Case& c : cases) {
        SetUp();
        // Replaces the 10-damage blow that SetUp has just armed, so it must come after that call.
        armBlow(kA, c.damage);
        zSuperBar[kA] = c.barA;
        zSuperBar[kV] = c.barV;
        zGuard[kA] = c.guardA;
        zBlocking[kV] = c.blocked ? 1 : 0;
        resolveBlows(kA);
        const std::string label = std::string(c.blocked ? "blocked " : "hit ") +
                                  std::to_string(c.damage) + " from bar " + std::to_string(c.barA);
        EXPECT_EQ(zSuperBar[kA], c.wantBarA) << label;
        EXPECT_EQ(zSuperBar[kV], c.wantBarV) << label;
        EXPECT_FLOAT_EQ(zGuard[kA], c.wantGuardA) << label;
    }
}

// The victim stands within the circles' reach in each case, so a miss can come from the one-sided
// rule alone. The limit includes 20 px itself, while 25 px needs a blow that strikes both sides.
TEST_F(ResolveBlowsTest, AOneSidedBlowReachesTwentyPixelsBehind) {
    struct Case {
        int facing;
        float behind;
        int bothSides;
        bool hit;
    };
    const Case cases[] = {
        {2, 15.0f, 0, true}, {2, 20.0f, 0, true},  {2, 25.0f, 0, false}, {2, 25.0f, 1, true},
        {4, 15.0f, 0, true}, {4, 25.0f, 0, false}, {4, 25.0f, 1, true},
    };
    for (const Case& c : cases) {
        SetUp();
        armBlow(kA, 10, c.facing);
        // The attack circle's radius of 50 and the body circle's radius of 30 add up to that
        // reach.
        zAtkCircleX[kA][1] = 0;  // reaches 80 px either way
        zBlowBothSides[kA] = c.bothSides;
        // Behind means a smaller x for a striker facing right and a larger x for one facing left.
        zx[kV] = c.facing == kFaceRight ? zx[kA] - c.behind : zx[kA] + c.behind;
        resolveBlows(kA);
        EXPECT_EQ(struck(kV), c.hit) << "facing " << c.facing << ", " << c.behind
                                     << " px behind, both sides " << c.bothSides;
    }
}

// A one-sided blow knocks the victim the way the striker faces, but here the victim at x 70 is
// behind the striker at x 100. It must turn right (2) and fly left (4), so the direction comes
// from the two positions.
TEST_F(ResolveBlowsTest, ABothSidesBlowKnocksAwayFromTheStriker) {
    zAtkCircleX[kA][1] = 0;
    zBlowBothSides[kA] = 1;
    zBlowAngle[kA] = 0.0f;
    zx[kV] = zx[kA] - 30.0f;  // behind a striker facing right
    resolveBlows(kA);
    EXPECT_EQ(zface[kV], 2) << "faces the striker";
    EXPECT_EQ(zFallDir[kV], 4) << "flies away from it";
}

TEST_F(ResolveBlowsTest, VictimsOutOfPlayOrProtectedAreSkipped) {
    struct Case {
        const char* name;
        void (*prepare)();
        bool hit;
    };
    const Case cases[] = {
        {"plain", [] {}, true},
        {"invincible", [] { zInvincible[kV] = 1; }, false},
        {"not in play", [] { zOn[kV] = 0; }, false},
        {"same team", [] { zTeam[kV] = zTeam[kA]; }, false},
        {"same team, team attack on",
         [] {
             zTeam[kV] = zTeam[kA];
             teamAttack = 1;
         },
         true},
        {"intangible", [] { zIntangible[kV] = 1; }, false},
        {"held by the striker",
         [] {
             zGrabbed[kV] = 1;
             zGrabbedBy[kV] = kA;
         },
         false},
        {"held by someone else",
         [] {
             zGrabbed[kV] = 1;
             zGrabbedBy[kV] = 3;
         },
         true},
        {"struck by this link",
         [] {
             // The timer is set to 50 so that the pair isn't freed during this one call, which
             // would let the blow land for another reason.
             zHitBy[kV][kA] = 1;
             zLinkHitBy[kV][kA] = kA;
             zHitByTime[kV][kA] = 50;
         },
         false},
        {"struck, then a new link",
         [] {
             zHitBy[kV][kA] = 1;
             zLinkHitBy[kV][kA] = kA;
             zHitByTime[kV][kA] = 50;
             // The pair flag and its timer are still running here; dropping the link is enough to
             // let the striker hit again.
             clearHitLinks(kA);
         },
         true},
        {"beyond zzamount", [] { zzamount = 1; }, false},
    };
    for (const Case& c : cases) {
        SetUp();
        c.prepare();
        resolveBlows(kA);
        // Life is checked here because some cases set zHitBy themselves, so that flag can't tell
        // whether this call struck.
        EXPECT_EQ(zLife[kV] == 90, c.hit) << c.name;
    }
}

TEST_F(ResolveBlowsTest, ABlowCountsOnlyWhenLiveAndFacingASide) {
    struct Case {
        const char* name;
        void (*prepare)();
    };
    const Case cases[] = {
        {"not live", [] { zBlowActive[kA] = 0; }},
        {"state nothing", [] { zAniState[kA] = kStateNothing; }},
        {"no side", [] { zBlowFace[kA] = 0; }},
        {"striker out of play", [] { zOn[kA] = 0; }},
    };
    for (const Case& c : cases) {
        SetUp();
        c.prepare();
        resolveBlows(kA);
        EXPECT_EQ(zLife[kV], 100) << c.name;
        EXPECT_EQ(zBlowConnected[kA], 0) << c.name;
    }
}

// The blow stays live and in reach, so the pair flag is what holds back the second hit. With an
// interval of 3 the count passes it on the fourth call, which frees the pair and strikes again in
// the same frame.
TEST_F(ResolveBlowsTest, RehitTimersRunEvenWithoutALiveBlowAndFreeThePair) {
    zBlowRehitTime[kA] = 3;
    resolveBlows(kA);
    ASSERT_EQ(zLife[kV], 90);
    int framesUntilStruckAgain = 0;
    // The bound of 10 ends the loop if the pair is never freed, and the check below then fails
    // instead of hanging.
    while (zLife[kV] == 90 && framesUntilStruckAgain < 10) {
        ++framesUntilStruckAgain;
        resolveBlows(kA);
    }
    EXPECT_EQ(framesUntilStruckAgain, 4) << "free once the count passes the interval";

    // The second hit started a new count. With the blow switched off, four more calls must still
    // clear the flag, so the timers cannot depend on a live blow.
    zBlowActive[kA] = 0;
    for (int frame = 1; frame <= 4; ++frame)
        resolveBlows(kA);
    EXPECT_EQ(zHitBy[kV][kA], 0);
}

TEST_F(ResolveBlowsTest, OneBlowStrikesEveryVictimInReachInTheSameFrame) {
    // The attack circle is centred at x 120 and reaches a body up to 80 px away: 180 is 60 px off
    // and gets hit, while 400 is 280 px off.
    placeFighter(3, 180.0f);
    placeFighter(4, 400.0f);  // out of reach
    resolveBlows(kA);
    EXPECT_EQ(zLife[kV], 90);
    EXPECT_EQ(zLife[3], 90);
    EXPECT_EQ(zLife[4], 100);
    EXPECT_EQ(zComboHits[kA], 2);
}

TEST_F(ResolveBlowsTest, AHeldGuardPushesBackAndFreezesWithoutDamage) {
    zBlocking[kV] = 1;
    zface[kV] = kFaceRight;  // turned away; the block turns it
    // A value other than the fixture's 6, so that the push time and the freeze time of 9 can be
    // seen to come from the striker's blow.
    zBlowBlockStill[kA] = 9;
    resolveBlows(kA);
    EXPECT_EQ(zLife[kV], 100);
    EXPECT_FLOAT_EQ(zGuard[kV], 90.0f);
    EXPECT_EQ(zBlocked[kV], 1);
    EXPECT_EQ(zBlocking[kV], 1);
    EXPECT_EQ(zBlockPushDir[kV], 2);
    EXPECT_EQ(zBlockPushSeq[kV], 0);
    EXPECT_EQ(zBlockPushTime[kV], 9);
    EXPECT_EQ(zface[kV], 4);
    EXPECT_EQ(zAniFace[kV], 4);
    EXPECT_EQ(zBlowStill[kV], 1);
    EXPECT_EQ(zBlowStillTime[kV], 9);
    EXPECT_EQ(zHit[kV], 0) << "not launched";
    EXPECT_EQ(zComboHits[kA], 0);
    EXPECT_EQ(zHitBy[kV][kA], 1) << "a block flags the pair too";
}

TEST_F(ResolveBlowsTest, AGuardBrokenByTheBlowTakesTheHitInTheSameFrame) {
    zBlocking[kV] = 1;
    // The blow's 10 damage is more than the 5 left, so the block fails during the resolution and
    // the same call goes on to the ordinary hit.
    zGuard[kV] = 5.0f;
    resolveBlows(kA);
    EXPECT_EQ(zBlocking[kV], 0);
    EXPECT_EQ(zBlocked[kV], 0);
    EXPECT_EQ(zLife[kV], 90);
    EXPECT_EQ(zHit[kV], 1) << "launched";
    EXPECT_FLOAT_EQ(zGuard[kV], 100.0f) << "the launch refills the guard";
    EXPECT_EQ(zComboHits[kA], 1);
}

TEST_F(ResolveBlowsTest, SuperArmourTakesTheDamageButNotTheLaunch) {
    struct Case {
        int breakArmor;
        int unbreakable;
        bool launched;
    };
    // A launch needs a blow that breaks armour and armour that can be broken. Damage is taken in
    // all three cases.
    const Case cases[] = {{0, 0, false}, {1, 0, true}, {1, 1, false}};
    for (const Case& c : cases) {
        SetUp();
        zSuperArmor[kV] = 1;
        zArmorUnbreakable[kV] = c.unbreakable;
        zBlowBreakArmor[kA] = c.breakArmor;
        // A mark for the victim's current animation: it stays at 5 if the armour holds and becomes
        // kReactAni on a launch.
        zAniType[kV] = 5;
        resolveBlows(kA);
        const std::string label = "breaks " + std::to_string(c.breakArmor) + ", unbreakable " +
                                  std::to_string(c.unbreakable);
        EXPECT_EQ(zLife[kV], 90) << label;
        EXPECT_EQ(zHit[kV] == 1, c.launched) << label;
        EXPECT_EQ(zBlowStill[kV] == 1, c.launched) << label;
        EXPECT_EQ(zAniType[kV], c.launched ? kReactAni : 5) << label;
        EXPECT_EQ(zface[kV], c.launched ? 4 : 2) << label;
    }
}

// Victim 2 strikes back to the left, its circle over the striker's.
class ClashTest : public ResolveBlowsTest {
  protected:
    // armBlow fills in the block still and rehit times, so the values below must be set after it.
    // They differ between the two fighters (5 and 7, 10 and 12), which shows whose value was used
    // for whom.
    void SetUp() override {
        ResolveBlowsTest::SetUp();
        armBlow(kV, 10, 4);
        zBlowClash[kA] = 1;
        zBlowClash[kV] = 1;
        zBlowBlockStill[kA] = 5;
        zBlowBlockStill[kV] = 7;
        zBlowRehitTime[kV] = 12;
    }
};

TEST_F(ClashTest, TwoClashingBlowsThatTouchRecoilAndEndTheResolution) {
    placeFighter(3, 170.0f);  // in reach, after the clash partner
    // The striker alone gets a clash animation; the victim's stays 0, and its current animation
    // must be left as it was.
    zClashAni[kA] = 14;
    zClashGroup[kA] = 2;
    resolveBlows(kA);
    EXPECT_EQ(zLife[kV], 100);
    EXPECT_EQ(zLife[3], 100) << "the clash ends the striker's blows for the frame";
    EXPECT_EQ(zBlowStill[kA], 1);
    EXPECT_EQ(zBlowStillTime[kA], 7) << "frozen for the other's block still";
    EXPECT_EQ(zBlowStill[kV], 1);
    EXPECT_EQ(zBlowStillTime[kV], 5);
    EXPECT_EQ(zAniType[kA], 14);
    EXPECT_EQ(zCurGroup[kA], 2);
    EXPECT_EQ(zAniType[kV], 0) << "no clash animation";
    EXPECT_EQ(zHitBy[kV][kA], 1);
    EXPECT_EQ(zLinkHitBy[kV][kA], kA);
    EXPECT_EQ(zHitByTime[kV][kA], 10);
    // The clash flags the pair in both directions, each with the interval of the fighter that
    // struck, so neither blow can hit the other through the freeze.
    EXPECT_EQ(zHitBy[kA][kV], 1);
    EXPECT_EQ(zLinkHitBy[kA][kV], kV);
    EXPECT_EQ(zHitByTime[kA][kV], 12);

    resolveBlows(kV);
    EXPECT_EQ(zLife[kA], 100) << "the answer cannot strike through the clash";
}

TEST_F(ClashTest, ABlowThatCannotClashHitsThrough) {
    struct Case {
        const char* name;
        void (*prepare)();
    };
    // Each case takes away one condition for a clash while the striker's blow stays live, so it
    // lands as a normal hit. In the last one the victim's circle moves behind it to x 220, 100 px
    // from the striker's at 120; with radii of 50 each they no longer overlap.
    const Case cases[] = {
        {"victim's blow cannot clash", [] { zBlowClash[kV] = 0; }},
        {"victim launched this frame", [] { zLaunchedNow[kV] = 1; }},
        {"victim's blow not live", [] { zBlowActive[kV] = 0; }},
        {"circles apart", [] { zAtkCircleX[kV][1] = -60; }},
    };
    for (const Case& c : cases) {
        SetUp();
        c.prepare();
        resolveBlows(kA);
        EXPECT_EQ(zLife[kV], 90) << c.name;
    }
}

TEST_F(ClashTest, BlowsCollideNeedsAnAttackCircleAndTwoLiveBlows) {
    EXPECT_EQ(blowsCollide(kA, kV), 1);
    zAtkCircleAmount[kA] = 0;
    EXPECT_EQ(blowsCollide(kA, kV), 0);
    // Brings back the attack circle, so the second 0 is due to the inactive blow and not to the
    // missing circle.
    SetUp();
    zBlowActive[kA] = 0;
    EXPECT_EQ(blowsCollide(kA, kV), 0);
}

TEST_F(ResolveBlowsTest, ANewLinkFreesOnlyTheStrikersOwnLinks) {
    zComboHits[kA] = 3;
    zLastVictim[kA] = kV;
    zLinkHitBy[kV][kA] = kA;
    zHitBy[kV][kA] = 1;
    // A link held by striker 3 on the same victim; clearing by victim instead of by striker would
    // wipe it too.
    zLinkHitBy[kV][3] = 3;
    clearHitLinks(kA);
    EXPECT_EQ(zComboHits[kA], 0);
    EXPECT_EQ(zLastVictim[kA], 0);
    EXPECT_EQ(zLinkHitBy[kV][kA], 0);
    EXPECT_EQ(zHitBy[kV][kA], 1) << "the flag itself keeps running";
    EXPECT_EQ(zLinkHitBy[kV][3], 3);
}

}  // namespace
