/*
 * Moves a character through one frame and picks the animation that fits the result, with its state
 * in arrays indexed by the character's slot. zman runs the physics in a fixed order: block
 * push-back, hit flight, plain fall, level box, power-up timer. applyScriptedDrift moves it
 * straight from the held directions, and checkCharAnimation reads the platform and state flags the
 * frame has left. zBlowStill is the shared brake: while set it holds back flight, plain falls,
 * moveCharX and moveCharY, but not moveCharXAlways, through which the push-back still moves.
 */
#include "characters/movement_physics.h"

#include <algorithm>

#include "characters/airborne_rules.h"
#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/character_death.h"
#include "characters/character_slots.h"
#include "characters/skills.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/facing.h"
#include "shared/level_box.h"
#include "shared/slot_counts.h"

namespace {

constexpr int kBlockPushStill = 2;  // frames of a block push-back before it moves
constexpr int kAirBlockPushLeft = 5;
constexpr int kOffLevelCause = 1;
constexpr double kLevelSideMargin = 50.0;
constexpr int kFreeMovePowerUp = 10;
constexpr int kFreeMoveSkill = 10;
constexpr int kFirstStopGroup = 15;  // groups of the walk from here on stop it

// Pushed back after a block; in the air the push-back is cut to its last frames.
void pushBackFromBlock(int guy) {
    if (zBlocked[guy] == 0) return;
    zBlockPushSeq[guy] += 1;
    if (zBlockPushSeq[guy] > kBlockPushStill) {
        moveCharXAlways(guy, zBlockPushDir[guy], zBlockPushSpeed[guy]);
    }
    // With a push time of 20 lastFrames is 15: in the air a count of 4 jumps to 15, and the
    // push-back ends once the count passes 20. A time of 5 or less leaves the count alone.
    const int lastFrames = zBlockPushTime[guy] - kAirBlockPushLeft;
    if (zonPlat[guy] == 0 && zBlockPushSeq[guy] < lastFrames) zBlockPushSeq[guy] = lastFrames;
    if (zBlockPushSeq[guy] > zBlockPushTime[guy]) {
        zBlocked[guy] = 0;
        zBlockPushSeq[guy] = 0;
        zAniSeq[guy] = 0;
        // Cleared before zman tests it, so flight or falling can resume in the same frame.
        zBlowStill[guy] = 0;
    }
}

// Not flying, the character always falls; the platform collision puts a standing one back.
void fallPlainly(int guy) {
    if (zNoGravity[guy] != 0 || zBlowStill[guy] != 0 || zHit[guy] != 0) return;
    // A leftover rise is cut to zero first. With gravity 0.5 and a limit of 8, a speed of 3
    // becomes -0.5, and -7.8 stops at -8; subtracting the negative speed raises zy, which is
    // downward.
    const float speed = std::min(zFallYspeed[guy], 0.0f) - zGravity[guy];
    zFallYspeed[guy] = std::max(speed, -zMaxFallSpeed[guy]);
    zy[guy] -= zFallYspeed[guy];
}

// The sides give 50 px of room; below, the whole body must have left the level.
bool outsideLevelBox(int guy) {
    const double x = zx[guy];
    const double y = zy[guy];
    return y > static_cast<double>(levelBottom) + zBoxHeight[guy] ||
           x > levelRight + kLevelSideMargin || x < levelLeft - kLevelSideMargin ||
           y < static_cast<double>(levelTop);
}

void leaveLevelBox(int guy) {
    if (zOn[guy] != 1 || zIgnoreBounds[guy] != 0) return;
    if (outsideLevelBox(guy)) charDied(guy, kOffLevelCause);
}

void countPowerUp(int guy) {
    if (zPowerUp[guy] <= 0) return;
    // The skill must go off in the call that ends the power-up, because later calls return early.
    // With a time of 100, count 100 clears the skill, then becomes 101 and clears zPowerUp.
    if (zPowerUp[guy] == kFreeMovePowerUp) {
        zSkill[guy][kFreeMoveSkill] = zPowerUpSeq[guy] >= zPowerUpTime[guy] ? 0 : 1;
    }
    zPowerUpSeq[guy] += 1;
    if (zPowerUpSeq[guy] > zPowerUpTime[guy]) zPowerUp[guy] = 0;
}

// A finished or walking character walks on while it has speed and stops once it has none.
void walkOrStop(int guy) {
    zAniFace[guy] = zface[guy];
    zAniType[guy] = kAniWalk;
    zAniState[guy] = kStateWalk;
    if (zSpeedX[guy] != 0.0f) {
        zBlow[guy] = 1;
        zAniSeq[guy] = 0;
        // A character caught in its stop goes back to group 1; a lower group is kept, so the walk
        // is not restarted every frame.
        if (zCurGroup[guy] >= kFirstStopGroup) {
            zCurGroup[guy] = 1;
            zGroupSeq[guy] = 1;
        }
    } else if (zCurGroup[guy] < kFirstStopGroup) {
        // The frame count runs on from the walk, so the stop may start part-way through.
        zCurGroup[guy] = kFirstStopGroup;
        doAnimation(guy);
    }
}

int groupImageField(const AniGroupInts& table, int guy) {
    const int s = zAniSet[guy];
    const int a = zAniType[guy];
    const int g = zCurGroup[guy];
    return inAnimationTables(s, a, g) ? table[s][a][g] : 0;
}

void printNoAnimation(int guy) {
    Print("NO ANI! #" + intText(guy) + ", zcurgroup(n)=" + intText(zCurGroup[guy]) +
          ", zgroupSeq(n)=" + intText(zGroupSeq[guy]) + " zanitype=" + intText(zAniType[guy]));
    Print("EDani=" + intText(groupImageField(EDani, guy)) +
          ", EDframe=" + intText(groupImageField(EDframe, guy)));
}

}  // namespace

void zman(int guy) {
    if (!isCharacter(guy)) return;
    pushBackFromBlock(guy);
    // fallPlainly returns while zHit is set, so a character in hit flight is not also pulled down
    // by the plain fall.
    if (zHit[guy] == 1 && zBlowStill[guy] == 0) flyCharacter(guy);
    fallPlainly(guy);
    leaveLevelBox(guy);
    countPowerUp(guy);
}

void applyScriptedDrift(int guy) {
    if (!isCharacter(guy)) return;
    const float speed = zWalkBaseSpeed[guy];
    // Left wins over right and up over down; a diagonal moves by the full speed on both axes.
    if (zLeftHold[guy] != 0) {
        zx[guy] -= speed;
    } else if (zRightHold[guy] != 0) {
        zx[guy] += speed;
    }
    if (zUpHold[guy] != 0) {
        zy[guy] -= speed;
    } else if (zDownHold[guy] != 0) {
        zy[guy] += speed;
    }
}

void checkCharAnimation(int guy) {
    if (!isCharacter(guy) || zGrabbed[guy] == 1) return;
    if (zonPlat[guy] == 0 && zAniState[guy] != kStateMidair && zDoingState[guy] != kDoingMove) {
        setAnimation(guy, kAniAirborne, 0);
    } else if (zAniState[guy] == kStateEnded || zAniState[guy] == kStateWalk) {
        walkOrStop(guy);
    }
    if (zImgAni[guy] == 0) printNoAnimation(guy);
}

void moveCharX(int guy, int direction, float amount) {
    if (!isCharacter(guy) || zBlowStill[guy] != 0) return;
    moveCharXAlways(guy, direction, amount);
}

void moveCharY(int guy, float amount) {
    if (!isCharacter(guy) || zBlowStill[guy] != 0) return;
    zy[guy] += amount;
}

void moveCharXAlways(int guy, int direction, float amount) {
    if (!isCharacter(guy)) return;
    if (direction == kFaceRight) {
        zx[guy] += amount;
    } else if (direction == kFaceLeft) {
        zx[guy] -= amount;
    }
}
