#include "characters/airborne_rules.h"

#include <algorithm>
#include <cmath>

#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "characters/movement_physics.h"
#include "gameobjects/object_spawn.h"
#include "platform/numbers.h"
#include "shared/camera_shake.h"
#include "shared/frame_timing.h"
#include "shared/sound_loader.h"
#include "world/platforms.h"

namespace {

constexpr float kSpikedFallSpeed = 30.0f;
constexpr float kHitDrag = 0.3f;
constexpr float kAirborneHitLeastSpeed = 0.5f;  // a hit character never drops straight down
constexpr float kDrag = 0.02f;
constexpr float kLightHitAirStun = 10.0f;
constexpr int kLaunchFrames = 2;  // a launch leaves the ground before it can land
constexpr int kLongFlight = 20;

constexpr float kTumbleStunAfterBounce = 10.0f;
constexpr float kImpactSpeed = 12.0f;
constexpr int kImpactObject = 7;
constexpr int kImpactShakeFrames = 10;
constexpr float kBounceKeepX = 0.9f;
constexpr float kBounceKeepY = 0.7f;
constexpr int kMaxPlatformBounces = 4;
constexpr float kSinkingPlatformTake = 3.0f;
constexpr float kRisingPlatformGive = 0.5f;
constexpr float kHardBounceSpeed = 5.0f;
constexpr int kHardBounceSound = 3;
constexpr int kHardBounceObject = 21;
constexpr float kRestSpeed = 2.0f;
constexpr int kSpeedTrailObject = 39;
constexpr float kRecoverBelowSpeed = 20.0f;

bool airborne(int guy) {
    return zonPlat[guy] == 0;
}

bool inHitState(int guy) {
    return zAniState[guy] == kStateHit;
}

bool stunOver(int guy) {
    return static_cast<float>(zLeapSeq[guy]) > zFallTime[guy];
}

// The platform the last collision step found under the feet, 0 when none is recorded.
int platformUnder(int guy) {
    const int plat = zPlatUnder[guy];
    return plat >= 1 && plat <= kMaxPlatforms ? plat : 0;
}

void spawnAtFeet(int guy, int type) {
    spawnObject(guy, toInt(zx[guy]), toInt(zy[guy]), zFallDir[guy], type, 0);
}

// Rising (or at the apex) the type's factor scales gravity, so jumps can float up and drop fast.
void applyGravity(int guy) {
    if (zNoGravity[guy] != 0) return;
    if (zFallYspeed[guy] >= 0.0f) {
        zFallYspeed[guy] -= zGravity[guy] * zGravityFactor[guy];
    } else {
        zFallYspeed[guy] -= zGravity[guy];
    }
}

// A spiked character falls at the spike's speed, whether its type falls slower or faster.
void limitFallSpeed(int guy) {
    const bool spiked = zSpiked[guy] == 1;
    const float limit =
        spiked ? std::min(zMaxFallSpeed[guy], kSpikedFallSpeed) : zMaxFallSpeed[guy];
    if (zFallYspeed[guy] < -limit)
        zFallYspeed[guy] = spiked ? -kSpikedFallSpeed : -zMaxFallSpeed[guy];
}

// Falling stops on the ground and in groups without gravity; rising never does.
void moveVertically(int guy) {
    if (zFallYspeed[guy] >= 0.0f || (airborne(guy) && zNoGravity[guy] == 0)) {
        zy[guy] -= zFallYspeed[guy];
    }
}

void dragHorizontally(int guy) {
    if (inHitState(guy)) {
        const float least = airborne(guy) ? kAirborneHitLeastSpeed : 0.0f;
        zFallXspeed[guy] = std::max(zFallXspeed[guy] - kHitDrag, least);
    } else {
        zFallXspeed[guy] = std::max(zFallXspeed[guy] - kDrag, 0.0f);
    }
}

void capLightHitStun(int guy) {
    if (airborne(guy) && zAniType[guy] == kAniLightHit && zFallTime[guy] > kLightHitAirStun) {
        zFallTime[guy] = kLightHitAirStun;
    }
}

void endFlight(int guy) {
    zHazardCooldown[guy] = 0;
    zBounceCount[guy] = 0;
    zLeapSeq[guy] = 0;
    zFallTime[guy] = 0.0f;
    zHit[guy] = 0;
}

// A platform sinking under the bounce swallows some of it; one rising under it throws harder.
void takePlatformSpeed(int guy, int plat) {
    if (plat == 0 || zBounceCount[guy] >= kMaxPlatformBounces) return;
    const float speed = platYspeed[plat];
    if (speed > 0.0f) {
        zBounceCount[guy] += 1;
        zFallYspeed[guy] = std::max(zFallYspeed[guy] - speed * kSinkingPlatformTake, 0.0f);
    } else if (speed < 0.0f) {
        zBounceCount[guy] += 1;
        zFallYspeed[guy] += std::fabs(speed * kRisingPlatformGive);
    }
}

void hardBounce(int guy) {
    playSfx(kHardBounceSound);
    spawnAtFeet(guy, kHardBounceObject);
    setAnimation(guy, kAniTumble, zBounceLandGroup[guy]);
}

void bounce(int guy) {
    zFallTime[guy] = static_cast<float>(zLeapSeq[guy]) + kTumbleStunAfterBounce;
    const int plat = platformUnder(guy);
    if (zFallXspeed[guy] > kImpactSpeed || zFallYspeed[guy] > kImpactSpeed) {
        const float groundY = plat != 0 ? platY[plat] : zy[guy];
        spawnObject(guy, toInt(zx[guy]), toInt(groundY), zFallDir[guy], kImpactObject, 0);
        startShake(1, kImpactShakeFrames);
    }
    zFallXspeed[guy] *= kBounceKeepX;
    zFallYspeed[guy] = std::fabs(zFallYspeed[guy] * kBounceKeepY);
    takePlatformSpeed(guy, plat);
    const float x = zFallXspeed[guy];
    const float y = zFallYspeed[guy];
    if (y > kHardBounceSpeed && x > kHardBounceSpeed) {
        hardBounce(guy);
    } else if (x < kRestSpeed && y > -kRestSpeed && y < kRestSpeed) {
        endFlight(guy);
        setAnimation(guy, kAniTumble, zSoftLandGroup[guy]);
    }
}

// Tumbles bounce, light hits slide until their stun is over, everything else lands at once.
void land(int guy) {
    if (zLeapSeq[guy] <= kLaunchFrames || zonPlat[guy] != 1) return;
    zSpiked[guy] = 0;
    if (inHitState(guy) && zAniType[guy] == kAniTumble) {
        bounce(guy);
    } else if (zAniType[guy] == kAniLightHit) {
        if (!stunOver(guy)) return;
        endFlight(guy);
        setAnimation(guy, kAniWalk, 0);
    } else {
        endFlight(guy);
    }
}

void leaveSpeedTrail(int guy) {
    if (!inHitState(guy) || !airborne(guy) || framePhase3 != 1) return;
    if (zFallXspeed[guy] > kImpactSpeed || zFallYspeed[guy] > kImpactSpeed) {
        spawnAtFeet(guy, kSpeedTrailObject);
    }
}

// A key press after the stun rights a character that is not flying too fast, unless its life
// ran out on the way.
void recover(int guy) {
    if (!inHitState(guy) || !airborne(guy) || zFallXspeed[guy] >= kRecoverBelowSpeed) return;
    if (zAnyKey[guy] != 1 || !stunOver(guy)) return;
    if (zDying[guy] == 0) {
        setAnimation(guy, kAniAirborne, 0);
    } else {
        setAnimation(guy, kAniTumble, kDeathGroup);
    }
    zHit[guy] = 0;
    zLeapSeq[guy] = 0;
}

}  // namespace

void flyCharacter(int guy) {
    zLeapSeq[guy] += 1;
    applyGravity(guy);
    limitFallSpeed(guy);
    moveVertically(guy);
    dragHorizontally(guy);
    moveCharX(guy, zFallDir[guy], zFallXspeed[guy]);
    capLightHitStun(guy);
    land(guy);
    leaveSpeedTrail(guy);
    recover(guy);
    if (zLeapSeq[guy] > kLongFlight) zHazardCooldown[guy] = 0;
}
