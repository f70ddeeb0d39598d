/*
 * Checks three ways of knocking a character about: launchFromBlow, hazardLaunch and
 * objectTouchesChar. Each fixture arranges a striker, a platform or an object in the global slot
 * tables, and the tests read the victim's fall speeds, direction, stun and reaction animation back
 * from them. Many expected speeds are taken at angle 0, where the x speed is the whole power, so
 * they check the power formulas without trigonometry. A launch changes damage, life, cool-downs
 * and counters in those shared tables, so the table-driven tests call SetUp before each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "characters/blow_fixture.h"
#include "characters/blows.h"
#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "main/camera.h"
#include "shared/camera_shake.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "world/platforms.h"

namespace {

// Launch power shows as the x speed of a launch at angle 0.
class LaunchTest : public BlowTest {
  protected:
    void SetUp() override {
        BlowTest::SetUp();
        placeStrikerAndVictim();
        zBlowAngle[kA] = 0.0f;
        zFallDir[kV] = kFaceRight;
    }
    static float power() { return zFallXspeed[kV]; }
};

TEST_F(LaunchTest, KnockRuleTwoLaunchesWithThirtyTimesTheVictimsFactor) {
    struct Case {
        float knockFactor;
        int minPower;
        float power;
        bool lightHit;
    };
    // Factor 0.2 gives 0.2 x 30 = 6, which a minimum of 8 lifts to 8. Factor 3 gives 90, cut to
    // the limit of 65, yet a minimum of 70 still yields 70, so the minimum has to be applied after
    // the limit.
    const Case cases[] = {
        {0.2f, 0, 6.0f, true},    {0.2f, 8, 8.0f, true},   {1.0f, 0, 30.0f, false},
        {1.0f, 40, 40.0f, false}, {3.0f, 0, 65.0f, false}, {3.0f, 70, 70.0f, false},
    };
    for (const Case& c : cases) {
        SetUp();
        zKnockFactor[kV] = c.knockFactor;
        zBlowMinPower[kA] = c.minPower;
        zDamage[kV] = 90.0f;  // the victim's damage plays no part
        launchFromBlow(kV, kA, 5);
        const std::string label =
            "factor " + std::to_string(c.knockFactor) + ", min " + std::to_string(c.minPower);
        EXPECT_NEAR(power(), c.power, 1e-4) << label;
        EXPECT_EQ(zAniType[kV], c.lightHit ? kAniLightHit : kReactAni) << label;
    }
}

TEST_F(LaunchTest, OtherKnockRulesGrowWithTheVictimsDamage) {
    knockRule = 1;
    zBlowPower[kA] = 2.0f;
    struct Case {
        float damage;
        float power;
    };
    // The figures fit damage / 3 x blow power, with the damage counted as at least 20: 0 counts as
    // 20 and gives 13.3, 45 gives 30, and 150 gives 100, cut to 65.
    const Case cases[] = {{0.0f, 20.0f / 3 * 2}, {45.0f, 30.0f}, {150.0f, 65.0f}};
    for (const Case& c : cases) {
        SetUp();
        knockRule = 1;
        zBlowPower[kA] = 2.0f;
        zDamage[kV] = c.damage;
        launchFromBlow(kV, kA, 5);
        EXPECT_NEAR(power(), c.power, 1e-4) << "damage " << c.damage;
    }
}

TEST_F(LaunchTest, AFixedPowerBlowSkipsTheLightHitAndTheLimits) {
    struct Case {
        int fixed;
        float blowPower;
        float knockFactor;
        float power;
    };
    // The fixed value is divided by 3 in whole numbers before it is multiplied: 10 / 3 is 3, times
    // a blow power of 2 is 6, where a float division would give 6.67. A victim's factor of 0.5
    // halves that to 3.
    const Case cases[] = {
        {10, 2.0f, 1.0f, 6.0f}, {10, 2.0f, 0.5f, 3.0f}, {300, 1.0f, 1.0f, 100.0f}};
    for (const Case& c : cases) {
        SetUp();
        zBlowFixedPower[kA] = c.fixed;
        zBlowPower[kA] = c.blowPower;
        // Results of 3 and 6 stay below this minimum and 100 goes past the usual 65, which shows
        // that neither bound touches a fixed-power blow.
        zBlowMinPower[kA] = 50;
        zKnockFactor[kV] = c.knockFactor;
        launchFromBlow(kV, kA, 5);
        EXPECT_NEAR(power(), c.power, 1e-4) << "fixed " << c.fixed;
        EXPECT_EQ(zAniType[kV], kReactAni) << "fixed " << c.fixed;
    }
}

TEST_F(LaunchTest, TheAngleSetsTheSpeedsTheDirectionAndTheSpike) {
    struct Case {
        float angle;
        float maxFall;
        int dir;
        int spiked;
    };
    // Power 30: straight down at -30 outruns a terminal speed of 20 but not one of 40; only the
    // angles -159 to -21 spike, so 270, straight down as well, does not.
    const Case cases[] = {
        {45.0f, 20.0f, 2, 0},  {135.0f, 20.0f, 4, 0}, {90.0f, 20.0f, 2, 0},  {269.0f, 20.0f, 4, 0},
        {270.0f, 20.0f, 2, 0}, {-90.0f, 20.0f, 2, 1}, {-90.0f, 40.0f, 2, 0}, {-20.0f, 5.0f, 2, 0},
        {-21.0f, 5.0f, 2, 1},  {-159.0f, 5.0f, 2, 1}, {-160.0f, 5.0f, 2, 0}, {-45.9f, 20.0f, 2, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        zBlowAngle[kA] = c.angle;
        zMaxFallSpeed[kV] = c.maxFall;
        launchFromBlow(kV, kA, 5);
        // The angle is cut to whole degrees before the sine and cosine are taken, so -45.9 counts
        // as -45; rounding it to -46 would miss the tolerance.
        const double a = static_cast<int>(c.angle) * M_PI / 180.0;
        const std::string label = "angle " + std::to_string(c.angle);
        // The x speed carries no sign. An angle of 135 gives the same 21.2 as 45, and only
        // zFallDir tells the two sides apart.
        EXPECT_NEAR(zFallXspeed[kV], std::fabs(std::cos(a) * 30.0), 1e-3) << label;
        EXPECT_NEAR(zFallYspeed[kV], std::sin(a) * 30.0, 1e-3) << label;
        // Left (4) comes out for 135 and 269, while 90 and 270 themselves go right. A negative
        // angle goes right as well, even -159, whose cosine is negative.
        EXPECT_EQ(zFallDir[kV], c.dir) << label;
        EXPECT_EQ(zSpiked[kV], c.spiked) << label;
    }
}

TEST_F(LaunchTest, ALaunchSetsFlightHitStopAndStun) {
    placeFighter(3, 200.0f);
    zHoldVictim[kV] = 3;  // the victim was holding 3
    zHolding[kV] = 1;
    zGrabbed[3] = 1;
    zLedgePlat[kV] = 4;
    zBlocking[kV] = 1;
    zBlocked[kV] = 1;
    // The guard, ledge, block and hold values are planted so that the launch can be seen resetting
    // them; the guard is the one that is refilled to 100 instead of cleared.
    zGuard[kV] = 12.0f;
    zBlowHitStop[kA] = 8;
    zBlowQuake[kA] = 6;
    launchFromBlow(kV, kA, 25);
    EXPECT_EQ(zHitFlash[kV], 10);
    EXPECT_EQ(zHit[kV], 1);
    EXPECT_EQ(zLeapSeq[kV], 0);
    EXPECT_EQ(zBlowStill[kV], 1);
    EXPECT_EQ(zBlowStillTime[kV], 8);
    EXPECT_EQ(zLaunchedNow[kV], 1);
    EXPECT_FLOAT_EQ(zFallTime[kV], 25.0f);
    EXPECT_FLOAT_EQ(zGuard[kV], 100.0f);
    EXPECT_EQ(zTimesLaunched[kV], 1);
    EXPECT_EQ(zLastVictim[kA], kV);
    EXPECT_EQ(zLedgePlat[kV], 0);
    EXPECT_EQ(zBlocking[kV], 0);
    EXPECT_EQ(zBlocked[kV], 0);
    EXPECT_EQ(zHolding[kV], 0);
    EXPECT_EQ(zHoldVictim[kV], 0);
    EXPECT_EQ(zGrabbed[3], 0) << "the held character drops";
    EXPECT_EQ(shakeOn, 1);
    EXPECT_EQ(shakeTime, 6);

    SetUp();
    // With a stun of 0 the launch works one out as 1.3 frames for each unit of power, here 30 x
    // 1.3 = 39. The 25 passed above was taken as it stood.
    launchFromBlow(kV, kA, 0);
    EXPECT_NEAR(zFallTime[kV], 30.0f * 1.3f, 1e-4) << "no stun given: from the power";

    SetUp();
    // Slot 0 stands for nobody, so the call must return before it writes anything, the attacker's
    // last victim included.
    launchFromBlow(0, kA, 5);
    EXPECT_EQ(zLastVictim[kA], 0) << "victim 0 does nothing";
}

TEST_F(LaunchTest, APoweredUpSuperBlowHitsHarderAndLonger) {
    struct Case {
        int victim;
        int difficulty;
        int life;
    };
    // Power-up factor 2 on a 10-damage blow: 10 extra, halved in life for player 1 on easy.
    const Case cases[] = {{kV, 1, 90}, {1, 2, 90}, {1, 1, 95}};
    for (const Case& c : cases) {
        SetUp();
        // Slot 3 strikes when slot 1 is the victim, so that nobody is set to strike himself.
        const int attacker = c.victim == 1 ? 3 : kA;
        placeFighter(attacker, 40.0f);
        armBlow(attacker, 10);
        zBlowAngle[attacker] = 0.0f;
        // The fixed power gives 30 / 3 x 1 = 10, which the power-up factor doubles to the 20
        // expected below.
        zBlowFixedPower[attacker] = 30;
        zBlowPower[attacker] = 1.0f;
        zBlowSuper[attacker] = 1;
        zPowerUp[attacker] = 1;
        zPowerUpFactor[attacker] = 2.0f;
        zBlowHitStop[attacker] = 3;
        zBlowStillTime[attacker] = 20;
        DIFFICULTY = c.difficulty;
        launchFromBlow(c.victim, attacker, 5);
        const std::string label =
            "victim " + std::to_string(c.victim) + ", difficulty " + std::to_string(c.difficulty);
        EXPECT_NEAR(zFallXspeed[c.victim], 20.0f, 1e-4) << label;
        EXPECT_EQ(zLife[c.victim], c.life) << label;
        // Easy halves only the loss of life: player 1 ends at 95 instead of 90, but the damage
        // that later launches build on still grows by the full 10.
        EXPECT_FLOAT_EQ(zDamage[c.victim], 10.0f) << label;
        EXPECT_EQ(zHitByTime[c.victim][attacker], 22) << label;
        EXPECT_EQ(zBlowStillTime[c.victim], 12) << label;
        // The attacker's hit stop is only ever lengthened here: the 20 he already had outlasts
        // what this blow would give and must survive it.
        EXPECT_EQ(zBlowStillTime[attacker], 20) << label << ": already longer";
        EXPECT_EQ(shakeTime, 15) << label;
    }
}

TEST_F(LaunchTest, PointsModeTakesAPointFromAPlayer) {
    quizMode = 1;
    points[kV] = 3;
    launchFromBlow(kV, kA, 5);
    EXPECT_EQ(points[kV], 2);
    placeFighter(5, 200.0f);
    points[5] = 3;
    launchFromBlow(5, kA, 5);
    EXPECT_EQ(points[5], 3) << "only slots 1 to 4 play for points";
}

// Character 2 standing on hazard platform 1 (x 100 to 300, top 500).
class HazardTest : public BlowTest {
  protected:
    static constexpr int kPlat = 1;
    void SetUp() override {
        BlowTest::SetUp();
        // The platform's middle is 100 + 200 / 2 = 200, so x 250 is thrown right, and feet at
        // exactly the top edge count as standing on it, which brings in the lift angle.
        placeFighter(kV, 250.0f);
        zy[kV] = 500.0f;
        platOn[kPlat] = 1;
        platX[kPlat] = 100.0f;
        platY[kPlat] = 500.0f;
        platW[kPlat] = 200;
        platH[kPlat] = 40;
        platHazard[kPlat] = 1;
        platHazardDamage[kPlat] = 10;
        platHazardForce[kPlat] = 3.0f;
        platHazardAni[kPlat] = kReactAni;
        platHazardGroup[kPlat] = 1;
        defineStillGroup(kReactAni);
        defineStillGroup(kAniLightHit);
    }
};

TEST_F(HazardTest, AHazardHurtsAndThrowsUpAndAwayFromItsMiddle) {
    hazardLaunch(kV, kPlat);
    EXPECT_EQ(zLife[kV], 90);
    EXPECT_FLOAT_EQ(zDamage[kV], 10.0f);
    EXPECT_EQ(zHazardCooldown[kV], 10);
    EXPECT_EQ(zHit[kV], 1);
    EXPECT_EQ(zTimesLaunched[kV], 1);
    // Power 10 / 3 x 3 = 10 at the lift angle 70, which flat hazards use under the feet.
    EXPECT_NEAR(zFallYspeed[kV], std::sin(70 * M_PI / 180) * 10, 1e-3);
    EXPECT_NEAR(zFallXspeed[kV], std::cos(70 * M_PI / 180) * 10, 1e-3);
    // The stun follows from the power as it does for a blow: 10 x 1.3 = 13.
    EXPECT_NEAR(zFallTime[kV], 13.0f, 1e-4);
    EXPECT_EQ(zFallDir[kV], 2) << "right of the middle at 200";

    SetUp();
    // One pixel left of the middle is enough to turn the throw to the left.
    zx[kV] = 199.0f;
    zy[kV] = 510.0f;  // feet 10 px into it: no lift
    hazardLaunch(kV, kPlat);
    EXPECT_EQ(zFallDir[kV], 4);
    EXPECT_NEAR(zFallXspeed[kV], 10.0f, 1e-4);
    EXPECT_NEAR(zFallYspeed[kV], 0.0f, 1e-4);
}

TEST_F(HazardTest, TheCooldownKeepsTheHazardFromHurtingAgain) {
    hazardLaunch(kV, kPlat);
    // The loop sets the cool-down itself, since hazardLaunch is not relied on to count it down.
    // Each value from 10 to 1 must block the damage; only 0 lets the second 10 points through.
    for (int left = 10; left >= 1; --left) {
        zHazardCooldown[kV] = left;
        hazardLaunch(kV, kPlat);
        ASSERT_EQ(zLife[kV], 90) << "cool-down " << left;
    }
    zHazardCooldown[kV] = 0;
    hazardLaunch(kV, kPlat);
    EXPECT_EQ(zLife[kV], 80);
}

TEST_F(HazardTest, AHeldCharacterIsLetGoEvenDuringTheCooldown) {
    placeFighter(3, 260.0f);
    zHolding[kV] = 1;
    zHoldVictim[kV] = 3;
    zGrabbed[3] = 1;
    // The hold has to be dropped before the cool-down is looked at: 3 goes free although the
    // hazard does no harm this time.
    zHazardCooldown[kV] = 5;
    hazardLaunch(kV, kPlat);
    EXPECT_EQ(zGrabbed[3], 0);
    EXPECT_EQ(zLife[kV], 100);
}

TEST_F(HazardTest, HazardPowerFromItsDividerOrFromTheDamage) {
    struct Case {
        int divider;
        float force;
        float damageBefore;
        float power;
        bool lightHit;
    };
    // A divider gives a third of itself times the force: 30 / 3 x 2 = 20, and 300 gives 100, past
    // the limit of 65. Without one the power comes from the damage after the hazard's own 10 is
    // added: (5 + 10) / 3 x 1 = 5, and (200 + 10) / 3 x 3 = 210, cut to 65.
    const Case cases[] = {
        {30, 2.0f, 0.0f, 20.0f, false},
        {300, 1.0f, 0.0f, 100.0f, false},
        {0, 1.0f, 5.0f, 5.0f, true},
        {0, 3.0f, 200.0f, 65.0f, false},
    };
    for (const Case& c : cases) {
        SetUp();
        zy[kV] = 520.0f;  // angle 0 stays flat
        platHazardDiv[kPlat] = c.divider;
        platHazardForce[kPlat] = c.force;
        zDamage[kV] = c.damageBefore;
        hazardLaunch(kV, kPlat);
        const std::string label = "divider " + std::to_string(c.divider);
        EXPECT_NEAR(zFallXspeed[kV], c.power, 1e-3) << label;
        EXPECT_EQ(zAniType[kV] == kAniLightHit, c.lightHit) << label;
    }
}

// Object 1 touching character 2.
class ObjectTouchTest : public BlowTest {
  protected:
    static constexpr int kObj = 1;
    void SetUp() override {
        BlowTest::SetUp();
        placeFighter(kV, 250.0f);
        objOn[kObj] = 1;
        objKnockPower[kObj] = 2;
        objKnockTime[kObj] = 30;
    }
};

TEST_F(ObjectTouchTest, ACarryingObjectMovesTheCharacterAndNothingElse) {
    // A carry factor takes the place of the launch, although the fixture's knock power would
    // otherwise cause one. In x the character moves by speed x factor, 3 x 2 = 6.
    objCarryFactor[kObj] = 2.0f;
    objXspeed[kObj] = 3.0f;
    objYspeed[kObj] = 25.0f;
    objectTouchesChar(kV, kObj);
    EXPECT_FLOAT_EQ(zx[kV], 256.0f);
    EXPECT_FLOAT_EQ(zy[kV], 510.0f);  // (25 - 20) x 2
    EXPECT_EQ(zHit[kV], 0);
}

TEST_F(ObjectTouchTest, AnObjectLaunchesWithItsOwnPowerAndAngle) {
    struct Case {
        int fixed;
        int knockPower;
        int knockRuleValue;
        float damage;
        float power;
        bool lightHit;
    };
    // A fixed value gives 9 / 3 x 2 = 6 without the light hit, while rule 1 reaches the same 6
    // from 9 damage and does use it. Unlike a blow, an object takes the damage as it is, with no
    // floor of 20. 60 / 3 x 5 = 100 is cut to 65, but the fixed 300 is not.
    const Case cases[] = {
        {0, 2, 2, 0.0f, 30.0f, false},    {9, 2, 2, 0.0f, 6.0f, false},
        {0, 2, 1, 9.0f, 6.0f, true},      {0, 5, 1, 60.0f, 65.0f, false},
        {300, 1, 2, 0.0f, 100.0f, false},
    };
    for (const Case& c : cases) {
        SetUp();
        knockRule = c.knockRuleValue;
        zKnockFactor[kV] = 0.1f;  // plays no part
        objKnockFixed[kObj] = c.fixed;
        objKnockPower[kObj] = c.knockPower;
        zDamage[kV] = c.damage;
        objectTouchesChar(kV, kObj);
        const std::string label =
            "fixed " + std::to_string(c.fixed) + ", rule " + std::to_string(c.knockRuleValue);
        EXPECT_NEAR(zFallXspeed[kV], c.power, 1e-3) << label;
        EXPECT_EQ(zAniType[kV] == kAniLightHit, c.lightHit) << label;
        EXPECT_EQ(zHit[kV], 1) << label;
        EXPECT_FLOAT_EQ(zFallTime[kV], 30.0f) << label;
    }

    // With no knock time the stun comes from the power again, 30 x 1.3 = 39, and straight down
    // counts as a spike just as it does for a blow.
    SetUp();
    objKnockAngle[kObj] = -90;
    objKnockTime[kObj] = 0;
    objectTouchesChar(kV, kObj);
    EXPECT_NEAR(zFallYspeed[kV], -30.0f, 1e-3);
    EXPECT_EQ(zSpiked[kV], 1);
    EXPECT_NEAR(zFallTime[kV], 39.0f, 1e-3);

    SetUp();
    objKnockPower[kObj] = 0;
    objectTouchesChar(kV, kObj);
    EXPECT_EQ(zHit[kV], 0) << "no knock power: no launch";
}

}  // namespace
