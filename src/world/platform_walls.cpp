#include "world/platform_walls.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <list>

#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "platform/numbers.h"
#include "shared/camera_shake.h"
#include "shared/facing.h"
#include "shared/overlap_tests.h"
#include "world/collision_geometry.h"
#include "world/platform_motion.h"
#include "world/platform_queries.h"
#include "world/platforms.h"

namespace {

constexpr int kCharacterActivator = 2;
constexpr int kSideContact = 1;
constexpr float kSideBelowTop = 5.0f;  // feet this far under a top meet its side
constexpr int kHeadLineStep = 2;
constexpr int kHeadLineExtra = 5;
// Heights beyond this are not looked through for an outline's bottom: no body is that tall.
constexpr std::int64_t kTallestBody = 2000;
constexpr int kWallJumpGroup = 20;
constexpr float kDustSpeed = 6.0f;    // a knock-back faster than this into a wall raises dust
constexpr float kShakeSpeed = 12.0f;  // ... and faster than this shakes the screen
constexpr int kShakeFrames = 10;
constexpr float kSpeedKept = 0.9f;
constexpr int kWallStillFrames = 5;
constexpr int kDustType = 4;

// A core-only box is met only where the guy's box reaches a circle at its centre half its width
// across; an outline only where the body's outline meets it.
bool bodyMeets(int plat, int guy) {
    if (platIsPolygon[plat] == 1) return bodyTouchesPlatform(guy, plat) == 1;
    if (platCoreOnly[plat] <= 0) return true;
    const int half = zHalfWidth[guy];
    const int centreX = toInt(platX[plat]) + platW[plat] / 2;
    const int centreY = toInt(platY[plat]) + platH[plat] / 2;
    return rectCircleOverlap(toInt(zx[guy] - float(half)), toInt(zy[guy] - float(zBoxHeight[guy])),
                             2 * half, zBoxHeight[guy], centreX, centreY, platW[plat] / 2) == 1;
}

bool meetsSide(int plat, int guy) {
    if (platOneWay[plat] == 1 || zGrabbed[guy] != 0 || zGhostToPlat[guy] != 0) return false;
    if (zy[guy] <= platY[plat] + kSideBelowTop) return false;
    if (zy[guy] - float(zBoxHeight[guy]) > platY[plat] + float(platH[plat])) return false;
    if (!inWideRange(plat, guy)) return false;
    return zLedgePlat[guy] == 0 || platCrush[plat] == 1 || platHazard[plat] == 1;
}

bool strictlyInWideRange(int plat, int guy) {
    const float half = float(zHalfWidth[guy]);
    return zx[guy] > platOldX[plat] - half && zx[guy] < platOldX[plat] + float(platW[plat]) + half;
}

// A guy coming down onto the box from the air measures its head from its step height.
int headHeightUnderBox(int plat, int guy) {
    const bool within = zx[guy] > platOldX[plat] && zx[guy] < platOldX[plat] + float(platW[plat]);
    return zWasOnPlat[guy] == 0 && within ? zStepHeight[guy] : zBoxHeight[guy];
}

bool headUnderBox(int plat, int guy) {
    const float head = float(headHeightUnderBox(plat, guy));
    const float bottom = platY[plat] + float(platH[plat]) - std::fabs(platYspeed[plat]);
    const bool reaches = zOldY[guy] - head >= bottom || zy[guy] - head >= bottom;
    return reaches && strictlyInWideRange(plat, guy);
}

// Level lines through the upper body against the bottom edge of polygon C.
bool headUnderOutline(int plat, int guy) {
    if (zx[guy] < platX[plat] || zx[guy] > platX[plat] + float(platW[plat])) return false;
    const float half = float(zHalfWidth[guy]);
    const std::int64_t tallest = zonPlat[guy] == 1 ? zBoxHeight[guy] : zBaseHeight[guy];
    const std::int64_t last = std::min(tallest + kHeadLineExtra, kTallestBody);
    for (std::int64_t j = zBoxHeight[guy] / 2; j <= last; j += kHeadLineStep) {
        const float line = zy[guy] - float(j);
        if (segmentsIntersect(zx[guy] - half, line, zx[guy] + half, line, platPolyCX[plat][3],
                              platPolyCY[plat][3], platPolyCX[plat][2], platPolyCY[plat][2]) != 0)
            return true;
    }
    return false;
}

// Puts the guy just outside the side it came from, for the platforms later in the scan.
void pushOffSide(int plat, CharacterPass& pass) {
    const int guy = pass.guy;
    pass.pushed = true;
    pass.xBeforePush = zx[guy];
    const float clearance = float(zHalfWidth[guy] + 1);
    if (cameFromRight(plat, guy)) {
        zWallRight[guy] = plat;
        zx[guy] = platX[plat] + float(platW[plat]) + clearance;
    } else {
        zWallLeft[guy] = plat;
        zx[guy] = platX[plat] - clearance;
    }
    if (switchArmed(plat)) switchFires(plat, guy, kSideContact);
}

void conveyOnce(int plat, CharacterPass& pass) {
    if (pass.conveyed) return;
    applyConveyor(plat, pass.guy);
    pass.conveyed = true;
}

// A guy standing below the wall's bottom with the wall right over it is squashed; true when
// that settles the wall.
bool squashedUnder(int wall, const CharacterPass& pass) {
    const int guy = pass.guy;
    const float below = platY[wall] + float(platH[wall] + zStepHeight[guy]);
    if (pass.landed == 0 || zy[guy] < below || zGrabbed[guy] != 0 || !inBareRange(wall, guy))
        return false;
    if (zWallBounce[guy] == 1) {
        bounceOffWall(guy);
        return true;
    }
    if (platCrush[wall] == 1 && outsidePlatformX(wall, guy) == 0) {
        crushCharacter(guy);
        return true;
    }
    return false;
}

void tryWallJump(int wall, int guy, bool rightSide) {
    if (zWallJump[guy] != 1 || zJumpHit[guy] != 1 || zAniState[guy] == kStateHit) return;
    if ((rightSide ? zLeftHold[guy] : zRightHold[guy]) != 1) return;
    if (zy[guy] >= platY[wall] + float(platH[wall] + zBaseHeight[guy] / 2)) return;
    zface[guy] = rightSide ? kFaceRight : kFaceLeft;
    setAnimation(guy, kAniWallReaction, kWallJumpGroup);
    doAnimation(guy);
}

// Beside the wall where it stood at the start of the frame, ahead of it by a frame's travel
// when it moves sideways.
void placeBesideWall(int wall, int guy, bool rightSide) {
    const float travel = std::fabs(platXspeed[wall]);
    const float half = float(zHalfWidth[guy]);
    const float gap = platXspeed[wall] != 0.0f ? travel + half : half + 1.0f;
    zx[guy] = rightSide ? platOldX[wall] + float(platW[wall]) + gap : platOldX[wall] - gap;
}

void raiseDust(int guy, int x, int facing) {
    const int obj = spawnObject(guy, x, toInt(zy[guy]), facing, kDustType, 0);
    if (obj < 1 || obj > kMaxObjects) return;
    xobj[obj] += facing == kFaceRight ? float(objHalfWidth[obj]) : -float(objHalfWidth[obj]);
}

// A guy knocked into the wall turns to it, bounces back and raises dust; a hard hit also shakes
// the screen and holds the guy still a moment.
void slamIntoWall(int wall, int guy, bool rightSide) {
    if (zAniState[guy] != kStateHit || zFallXspeed[guy] <= kDustSpeed) return;
    zFallDir[guy] = rightSide ? kFaceRight : kFaceLeft;
    zface[guy] = rightSide ? kFaceLeft : kFaceRight;
    zAniFace[guy] = zface[guy];
    if (rightSide) {
        raiseDust(guy, toInt(platX[wall] + float(platW[wall])), kFaceRight);
    } else {
        raiseDust(guy, toInt(platX[wall]), kFaceLeft);
    }
    if (zFallXspeed[guy] <= kShakeSpeed) return;
    startShake(0, kShakeFrames);
    zFallXspeed[guy] *= kSpeedKept;
    if (zBlowStill[guy] == 1) return;
    zBlowStill[guy] = 1;
    zBlowStillSeq[guy] = 0;
    zBlowStillTime[guy] = kWallStillFrames;
}

// Walls on both sides with no floor of either under the feet: a crushing one kills.
void squeezeBetween(int wall, int guy) {
    if (zWallLeft[guy] == 0 || zWallRight[guy] == 0 || zGrabbed[guy] != 0) return;
    const int floor = floorUnder(guy, toInt(zx[guy]), toInt(zy[guy]));
    if (floor != zWallLeft[guy] && floor != zWallRight[guy] && platCrush[wall] == 1)
        crushCharacter(guy);
}

void meetWall(int wall, const CharacterPass& pass) {
    const int guy = pass.guy;
    if (squashedUnder(wall, pass)) return;
    zOnWall[guy] = 1;
    zContactPlat[guy] = wall;
    const bool rightSide = cameFromRight(wall, guy);
    if (rightSide) {
        zWallRight[guy] = wall;
    } else {
        zWallLeft[guy] = wall;
    }
    tryWallJump(wall, guy, rightSide);
    placeBesideWall(wall, guy, rightSide);
    slamIntoWall(wall, guy, rightSide);
    squeezeBetween(wall, guy);
}

bool wallInPlay(int wall) {
    return wall >= 1 && wall <= kMaxPlatforms && platOn[wall] == 1;
}

}  // namespace

void touchPlatformSide(int plat, CharacterPass& pass) {
    const int guy = pass.guy;
    if (!meetsSide(plat, guy) || zGhostToPlat2[guy] == 1 || !bodyMeets(plat, guy)) return;
    activatePlatformSwitch(plat, kCharacterActivator);
    if (isLiquid(plat)) {
        zPlatUnder[guy] = plat;
        zPlatLast[guy] = plat;
        conveyOnce(plat, pass);
    }
    playLandingSound(plat, false);
    touchHazard(plat, guy);
    conveyOnce(plat, pass);
    if (!switchArmed(plat)) startDelayedFiring(plat);
    if (isLiquid(plat)) {
        if (switchArmed(plat)) switchFires(plat, guy, kSideContact);
        return;
    }
    const bool head =
        platIsPolygon[plat] == 1 ? headUnderOutline(plat, guy) : headUnderBox(plat, guy);
    if (head) {
        platTouchedList.push_back(intText(plat));
        pass.touched = true;
        return;
    }
    pushOffSide(plat, pass);
}

void resolveWalls(const CharacterPass& pass) {
    const int guy = pass.guy;
    if (wallInPlay(zWallLeft[guy])) meetWall(zWallLeft[guy], pass);
    if (wallInPlay(zWallRight[guy])) meetWall(zWallRight[guy], pass);
}
