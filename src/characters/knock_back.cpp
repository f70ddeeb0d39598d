// Knock-back: the launch of a character by a blow, by an object that strikes it and by a hazard
// platform. Power and angle give the flight speeds the airborne physics then fly.
#include <algorithm>
#include <cmath>

#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/blow_effects.h"
#include "characters/blows.h"
#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "platform/numbers.h"
#include "shared/camera_shake.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "world/collision_geometry.h"
#include "world/platforms.h"

namespace {

constexpr int kKnockRuleInPlay = 2;
constexpr float kBaseKnockPower = 30.0f;  // every blow of knock rule 2 before the victim's factor
constexpr float kLeastDamageCounted = 20.0f;  // other knock rules: damage below counts as 20
constexpr float kLightHitBelow = 7.0f;        // weaker launches play the light hit
constexpr float kMaxKnockPower = 65.0f;
constexpr float kStunPerPower = 1.3f;  // stun frames per power point when none is given
constexpr int kLightHitGroup = 1;
constexpr int kHitFlashFrames = 10;
constexpr int kSuperShakeFrames = 15;
constexpr int kSuperHitStop = 12;
constexpr int kSuperRehitTime = 22;
constexpr int kHazardCooldown = 10;
constexpr int kHazardLiftAngle = 70;  // a flat hazard throws a character standing on it upward
constexpr int kHazardLiftReach = 10;  // px below the top that still count as standing on it
constexpr int kPointsModePlayers = 4;
constexpr int kPointsObjectHeight = 120;

int opposite(int facing) {
    return facing == kFaceRight ? kFaceLeft : kFaceRight;
}

// What every launch takes away: a ledge hang, a spike, a hold and a block.
void clearHangHoldAndBlock(int guy) {
    zLedgePlat[guy] = 0;
    zSpiked[guy] = 0;
    zHolding[guy] = 0;
    zHoldVictim[guy] = 0;
    zBlocking[guy] = 0;
    zBlocked[guy] = 0;
}

void startFlight(int guy) {
    zTimesLaunched[guy] += 1;
    zHit[guy] = 1;
    zLeapSeq[guy] = 0;
}

// A power below 7 plays the light hit instead of the knock-back reaction; none is above 65.
float lightHitOrCapped(int guy, float power) {
    if (power < kLightHitBelow) setAnimation(guy, kAniLightHit, kLightHitGroup);
    return std::min(power, kMaxKnockPower);
}

// The flight speeds of power and angle (degrees, 0 = straight ahead, 90 = up); a steep downward
// launch faster than the character's terminal speed spikes it.
void setFlightSpeeds(int guy, float power, int angle) {
    zFallXspeed[guy] = static_cast<float>(std::fabs(Cos(angle) * power));
    zFallYspeed[guy] = static_cast<float>(Sin(angle) * power);
    if (zFallYspeed[guy] < -zMaxFallSpeed[guy] && angle > -160 && angle < -20) zSpiked[guy] = 1;
}

float stunOfPower(float power) {
    return power * kStunPerPower;
}

// Points mode: a launched player loses a point, and a marker shows it.
void losePoint(int guy) {
    if (quizMode != 1 || guy > kPointsModePlayers) return;
    points[guy] -= 1;
    spawnObject(guy, toInt(zx[guy]), toInt(zy[guy] - static_cast<float>(kPointsObjectHeight)),
                kFaceRight, kPointsLostObject, 0);
}

// A super blow during power-up 1: a flash, a shake, a longer hit-stop for both and extra life
// taken (halved for player 1 on easy; the damage counts in full).
void landSuperBlow(int victim, int attacker) {
    spawnObject(0, hitPointX, hitPointY, zAniFace[attacker], kSuperFlashObject, 0);
    startShake(attacker, kSuperShakeFrames);
    zBlowStillTime[victim] = std::max(zBlowStillTime[victim], kSuperHitStop);
    zBlowStillTime[attacker] = std::max(zBlowStillTime[attacker], kSuperHitStop);
    zHitByTime[victim][attacker] = kSuperRehitTime;
    const float extra = static_cast<float>(zBlowDamage[attacker]) * (zPowerUpFactor[attacker] - 1);
    const float lost = victim == 1 && DIFFICULTY == kEasy ? extra / 2 : extra;
    zLife[victim] = toInt(static_cast<float>(zLife[victim]) - lost);
    zDamage[victim] += extra;
}

// A fixed knock strength counts in whole thirds.
float fixedProduct(int fixed, float power) {
    return static_cast<float>(fixed / 3) * power;
}

// A fixed-power blow ignores the victim's damage, the light hit and the limits.
float fixedBlowPower(int victim, int attacker) {
    float factor = zBlowPower[attacker];
    if (zPowerUp[attacker] == 1 && zBlowSuper[attacker] == 1) {
        factor *= zPowerUpFactor[attacker];
        landSuperBlow(victim, attacker);
    }
    return fixedProduct(zBlowFixedPower[attacker], factor) * zKnockFactor[victim];
}

float blowPower(int victim, int attacker) {
    float power = kBaseKnockPower * zKnockFactor[victim];
    if (knockRule != kKnockRuleInPlay)
        power = std::max(zDamage[victim], kLeastDamageCounted) / 3 * zBlowPower[attacker] *
                zKnockFactor[victim];
    power = lightHitOrCapped(victim, power);
    return std::max(power, static_cast<float>(zBlowMinPower[attacker]));
}

float objectPower(int guy, int obj) {
    if (objKnockFixed[obj] > 0)
        return fixedProduct(objKnockFixed[obj], static_cast<float>(objKnockPower[obj]));
    float power = kBaseKnockPower;
    if (knockRule != kKnockRuleInPlay)
        power = zDamage[guy] / 3 * static_cast<float>(objKnockPower[obj]);
    return lightHitOrCapped(guy, power);
}

void carryWithObject(int guy, int obj) {
    const float factor = objCarryFactor[obj];
    zx[guy] += objXspeed[obj] * factor;
    zy[guy] += (objYspeed[obj] - zMaxFallSpeed[guy]) * factor;
}

float hazardPower(int guy, int plat) {
    if (platHazardDiv[plat] > 0) return fixedProduct(platHazardDiv[plat], platHazardForce[plat]);
    return lightHitOrCapped(guy, zDamage[guy] / 3 * platHazardForce[plat]);
}

int hazardAngle(int guy, int plat) {
    const int angle = platHazardAngle[plat];
    if (angle == 0 && zy[guy] < platY[plat] + static_cast<float>(kHazardLiftReach))
        return kHazardLiftAngle;
    return angle;
}

// The hazard's object appears at the middle of the body, kept level with the platform.
void spawnHazardObject(int guy, int plat) {
    int y = toInt(zy[guy] - static_cast<float>(zBoxHeight[guy] / 2));
    if (static_cast<float>(y) < platY[plat]) {
        y = toInt(zy[guy]);
    } else if (static_cast<float>(y) > platY[plat] + static_cast<float>(platH[plat])) {
        y = toInt(zy[guy] - static_cast<float>(zBoxHeight[guy]));
    }
    spawnObject(guy, toInt(zx[guy]), y, zFallDir[guy], platHazardSpawn[plat], 0);
}

}  // namespace

void launchFromBlow(int victim, int attacker, int stunTime) {
    if (!isCharacter(victim) || !isCharacter(attacker)) return;
    zHitFlash[victim] = kHitFlashFrames;
    releaseHolds(victim);
    clearHangHoldAndBlock(victim);
    zLastVictim[attacker] = victim;
    startFlight(victim);
    zBlowStill[victim] = 1;
    zBlowStillSeq[victim] = 0;
    zBlowStillTime[victim] = zBlowHitStop[attacker];
    zLaunchedNow[victim] = 1;
    zFallTime[victim] = static_cast<float>(stunTime);
    zGuard[victim] = static_cast<float>(zGuardMax[victim]);
    setAnimation(victim, zBlowReactAni[attacker], zBlowReactGroup[attacker]);

    const float power = zBlowFixedPower[attacker] > 0 ? fixedBlowPower(victim, attacker)
                                                      : blowPower(victim, attacker);
    const int angle = toInt(zBlowAngle[attacker]);
    setFlightSpeeds(victim, power, angle);
    if (angle > 90 && angle < 270) zFallDir[victim] = opposite(zFallDir[victim]);
    if (stunTime == 0) zFallTime[victim] = stunOfPower(power);
    if (zBlowQuake[attacker] > 0) startShake(attacker, zBlowQuake[attacker]);
    losePoint(victim);
}

void objectTouchesChar(int guy, int obj) {
    if (!isCharacter(guy) || obj < 1 || obj > kMaxObjects) return;
    if (objCarryFactor[obj] > 0.0f) {
        carryWithObject(guy, obj);
        return;
    }
    if (objKnockPower[obj] == 0) return;
    releaseHolds(guy);
    clearHangHoldAndBlock(guy);
    zAniSeq[guy] = 0;
    zBlowSeq2[guy] = 0;
    startFlight(guy);
    zFallTime[guy] = static_cast<float>(objKnockTime[obj]);

    const float power = objectPower(guy, obj);
    setFlightSpeeds(guy, power, objKnockAngle[obj]);
    if (objKnockTime[obj] == 0) zFallTime[guy] = stunOfPower(power);
    if (objCharAni[obj] > 0) {
        setAnimation(guy, objCharAni[obj], objCharAniGroup[obj]);
        doAnimation(guy);
    }
    losePoint(guy);
}

void hazardLaunch(int guy, int plat) {
    if (!isCharacter(guy)) return;
    releaseHolds(guy);
    if (plat < 1 || plat > kMaxPlatforms || zHazardCooldown[guy] >= 1) return;
    zHazardCooldown[guy] = kHazardCooldown;
    clearHangHoldAndBlock(guy);
    startFlight(guy);
    takeDamage(guy, platHazardDamage[plat]);
    playSfx(platHazardSound[plat]);
    setAnimation(guy, platHazardAni[plat], platHazardGroup[plat]);

    const float power = hazardPower(guy, plat);
    setFlightSpeeds(guy, power, hazardAngle(guy, plat));
    zFallTime[guy] = stunOfPower(power);
    doAnimation(guy);
    const float middle = platX[plat] + static_cast<float>(platW[plat] / 2);
    zFallDir[guy] = zx[guy] >= middle ? kFaceRight : kFaceLeft;
    if (platHazardSpawn[plat] > 0) spawnHazardObject(guy, plat);
    losePoint(guy);
}
