/*
 * Plays characters' animations one step per doAnimation call, driven by tables indexed by
 * animation set, animation and group. A step first settles which group is current (death, input
 * gotos, end rule, loop, end of group), then copies that group's values into the character's own
 * entries and carries out its actions, such as spawns, grabs, movement, leaps, sounds and blows.
 * Helpers that return bool use false to stop the rest of the step, mostly because the animation
 * has ended. setAnimation only records where to start; the group's values arrive with the next
 * doAnimation. Holder and victim are tied through zHoldVictim and zGrabbedBy, and the holder's
 * step writes the victim's position and pose.
 */
#include "characters/animation_engine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/blows.h"
#include "characters/character_death.h"
#include "characters/character_slots.h"
#include "characters/custom_codes.h"
#include "characters/movement_physics.h"
#include "characters/skills.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_types.h"
#include "gameobjects/object_update.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/game_settings.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "world/platform_queries.h"
#include "world/platforms.h"

namespace {

constexpr int kHitObjType = 16;
constexpr int kHoldGroupSeq = 9999;  // group frame and length of a group that never runs out
// Restarting at 2 skips the start actions, since spawns wait for group frame 0 and leaps for frame
// 1.
constexpr int kHoldRestartSeq = 2;
constexpr int kBufferFull = 12;  // an input's buffer in the frame it happens
constexpr int kSelfDestruct = 3;
constexpr int kKnockRuleInPlay = 2;
constexpr int kSoundMargin = 250;
constexpr float kGrabbedFallTime = 40.0f;
constexpr float kLeapFallTime = 999.0f;
constexpr float kBeatenFlyerFallSpeed = 14.0f;  // a flyer flies with none; beaten, he falls
constexpr int kWormTrailLength = 10;

struct GroupKey {
    int set;
    int ani;
    int group;
};

// A snapshot of the position. Any call that may jump or set an animation makes it stale, which is
// why the steps ask for it again instead of passing one key along.
GroupKey groupOf(int guy) {
    return {zAniSet[guy], zAniType[guy], zCurGroup[guy]};
}

bool inTables(const GroupKey& key) {
    return inAnimationTables(key.set, key.ani, key.group);
}

int opposite(int facing) {
    return facing == kFaceRight ? kFaceLeft : kFaceRight;
}

bool hasSkill(int guy, int skill) {
    return skill >= 1 && skill <= kMaxSkills && zSkill[guy][skill] != 0;
}

// The character is left where the character control picks its next animation.
void endAnimation(int guy) {
    // Group frame 1 rather than 0 keeps a further step from counting as a fresh start and spawning
    // the group's objects. Clearing zBlowStill also drops a hit-stop in progress, so the next
    // animation is not frozen by it.
    zAniState[guy] = kStateEnded;
    zDoingState[guy] = 0;
    zCurGroup[guy] = 1;
    zGroupSeq[guy] = 1;
    zAniSeq[guy] = 0;
    zBlowSeq2[guy] = 0;
    zBlowStill[guy] = 0;
    zBlowActive[guy] = 0;
}

// Jumps to group group of animation ani (0 keeps the animation). A target outside the tables
// ends the animation instead; false then.
bool jumpTo(int guy, int ani, int group) {
    // The group frame is the caller's business. It has to be set before the call, or after it only
    // on success, because a failed jump runs endAnimation, which sets its own frame.
    const int target = ani > 0 ? ani : zAniType[guy];
    if (!inAnimationTables(zAniSet[guy], target, group)) {
        endAnimation(guy);
        return false;
    }
    zAniType[guy] = target;
    zCurGroup[guy] = group;
    return true;
}

// After a call that may have started another animation: false, with the animation ended, when
// the current group lies outside the tables.
bool groupStillInTables(int guy) {
    if (inTables(groupOf(guy))) return true;
    endAnimation(guy);
    return false;
}

bool playsDeath(int guy) {
    return zAniType[guy] == kAniTumble && zCurGroup[guy] >= kDeathGroup;
}

// A beaten character's holder lets go of him, so that he drops where he is held.
void freeFromHolder(int guy) {
    // The link is checked from both ends, so an outdated zGrabbedBy cannot make a character drop
    // somebody else.
    const int holder = zGrabbedBy[guy];
    if (isCharacter(holder) && zHoldVictim[holder] == guy) releaseHolds(holder);
}

// A beaten character goes down where he is: no flight, walk or push-back carries him on, and
// he only drops to the ground below.
void stopWhereBeaten(int guy) {
    zHit[guy] = 0;
    zLeapSeq[guy] = 0;
    zFallTime[guy] = 0.0f;
    zFallXspeed[guy] = 0.0f;
    zSpeedX[guy] = 0.0f;
    zBlocked[guy] = 0;
}

// A beaten flyer flies no more: he falls to the ground below as anyone beaten does, rather than
// lying level in the air where he was beaten.
void groundTheBeatenFlyer(int guy) {
    if (zFlying[guy] != 1) return;
    zFlying[guy] = 0;
    // A flyer with a maximum of 0 gets 14, while one that already allows 20 keeps 20.
    zMaxFallSpeed[guy] = std::max(zMaxFallSpeed[guy], kBeatenFlyerFallSpeed);
}

// Out of life, the character goes down at once, whatever he was doing (a tumble too), and lies
// there through the death groups.
void startDeath(int guy) {
    // Life below 1 leads to death here when knockRule is 2 or the character is a helper; otherwise
    // nothing happens. This runs in each step, so the beaten character's speeds are cleared again
    // and again, while the playsDeath test keeps the death animation from restarting at its first
    // group each time.
    if (zLife[guy] >= 1 || (knockRule != kKnockRuleInPlay && zIsHelper[guy] != 1)) return;
    zIntangible[guy] = 1;
    zDying[guy] = 1;
    freeFromHolder(guy);
    stopWhereBeaten(guy);
    groundTheBeatenFlyer(guy);
    if (!playsDeath(guy)) setAnimation(guy, kAniTumble, kDeathGroup);
}

// With a still time of 5 counted from 0, five steps stay frozen and the sixth clears zBlowStill.
// That sixth step already advances the group frame again, because runSteps tests the flag later in
// the same step.
void countHitStop(int guy) {
    if (zBlowStill[guy] == 1) {
        zBlowStillSeq[guy] += 1;
        if (zBlowStillSeq[guy] > zBlowStillTime[guy]) zBlowStill[guy] = 0;
    } else {
        zAniSeq[guy] += 1;
    }
}

// Gotos are tested at two moments: on the group's last frame, and on the last frozen step of a
// hit-stop, so a blow that lands can be followed up before the group has run out.
bool atGotoFrame(int guy, int length) {
    return zGroupSeq[guy] == length ||
           (zBlowStill[guy] == 1 && zBlowStillSeq[guy] == zBlowStillTime[guy]);
}

bool gotoFires(int guy, int k) {
    const auto [s, a, g] = groupOf(guy);
    const int code = aniGotoKey[s][a][g][k];
    if (code <= 0 || !atGotoFrame(guy, aniGroupLength[s][a][g])) return false;
    const int skill = aniGotoSkill[s][a][g][k];
    if (skill > 0 && !hasSkill(guy, skill)) return false;
    const int buffer = aniGotoBuffer[s][a][g][k];
    // The table gives how many frames an input stays good, and the condition takes the lowest
    // buffer value it may have: 4 becomes 12 - 4 = 8. An entry of 0 passes 0.
    const int b = buffer > 0 ? kBufferFull - buffer : 0;
    if (checkInputCondition(guy, code, b) != 1) return false;
    return aniGotoOnHit[s][a][g][k] != 1 || zBlowConnected[guy] == 1;
}

// A goto that fires does not leave the loop. Later entries are read from the group jumped to, now
// at frame 0, while the number of entries looked at stays that of the starting group.
bool runInputGotos(int guy) {
    const auto [s, a, g] = groupOf(guy);
    const int amount = std::clamp(aniGotoAmount[s][a][g], 0, kMaxAniInputGotos);
    for (int k = 1; k <= amount; ++k) {
        if (!gotoFires(guy, k)) continue;
        const auto [fs, fa, fg] = groupOf(guy);
        zGroupSeq[guy] = 0;
        if (!jumpTo(guy, aniGotoAni[fs][fa][fg][k], aniGotoGroup[fs][fa][fg][k])) return false;
    }
    return true;
}

// Rule 1 fires on the ground, 2 off it and 3 on the group's last frame; other values never fire.
bool endRuleFires(int guy) {
    const auto [s, a, g] = groupOf(guy);
    switch (aniEndRule[s][a][g]) {
        case 1:
            return zonPlat[guy] == 1;
        case 2:
            return zonPlat[guy] != 1;
        case 3:
            return zGroupSeq[guy] == aniGroupLength[s][a][g];
        default:
            return false;
    }
}

bool runEndRule(int guy) {
    if (!endRuleFires(guy)) return true;
    const auto [s, a, g] = groupOf(guy);
    zGroupSeq[guy] = 0;
    return jumpTo(guy, aniEndGotoAni[s][a][g], aniEndGotoGroup[s][a][g]);
}

// The loop re-enters its group at frame 1, so the group's start actions do not repeat.
bool runGroupLoop(int guy) {
    const auto [s, a, g] = groupOf(guy);
    const int loopFrame = aniLoopFrame[s][a][g];
    // zBlowSeq2 counts the loops already taken. With loop frame 10 and count 3, the group goes
    // back three times on reaching frame 10 and runs on the fourth time. setAnimation and
    // endAnimation reset the counter but jumpTo does not, so all looping groups of one animation
    // draw on the same count.
    if (loopFrame <= 0 || zGroupSeq[guy] != loopFrame || zBlowSeq2[guy] >= aniLoopCount[s][a][g])
        return true;
    zGroupSeq[guy] = 1;
    zBlowSeq2[guy] += 1;
    return jumpTo(guy, 0, aniLoopGroup[s][a][g]);
}

// The animation ends once its group count is reached or passed and the group's time is up, so
// a group number beyond the count cannot walk off the tables.
bool runGroupEnd(int guy) {
    const auto [s, a, g] = groupOf(guy);
    if (zGroupSeq[guy] == kHoldGroupSeq && aniGroupLength[s][a][g] == kHoldGroupSeq)
        zGroupSeq[guy] = kHoldRestartSeq;
    // The test is for frames past the length. Without hit-stop a group of length 3 takes four
    // steps, which find the frame at 0, 1, 2 and 3; the step that finds 4 moves on. That step also
    // plays the next group's frame 0, so no step is lost between groups.
    if (zGroupSeq[guy] <= aniGroupLength[s][a][g]) return true;
    if (g >= groupamount[s][a]) {
        endAnimation(guy);
        return false;
    }
    if (aniEndAfterGroup[s][a][g] == 1) {
        zBlow[guy] = 1;
        endAnimation(guy);
        return false;
    }
    zGroupSeq[guy] = 0;
    return jumpTo(guy, 0, g + 1);
}

bool runDeathAtEnd(int guy) {
    const auto [s, a, g] = groupOf(guy);
    if (aniDieAtEnd[s][a][g] != 1 || zGroupSeq[guy] != aniGroupLength[s][a][g]) return true;
    if (zHoldVictim[guy] > 0) charDied(zHoldVictim[guy], kSelfDestruct);
    charDied(guy, kSelfDestruct);
    // charDied may have put the character into another animation, so its group is checked before
    // later steps index the tables with it.
    return groupStillInTables(guy);
}

// The level has to reach power whatever the comparison says, and the comparison then narrows that
// down. With power 3, a level of 5 passes comparisons 0, 2 and 3 but fails 1.
bool powerAllows(int guy, int power, int comparison) {
    const int level = powerLevel[guy];
    if (power > level) return false;
    switch (comparison) {
        case 0:
            return true;
        case 1:
            return level == power;
        case 2:
            return level >= power;
        case 3:
            return level > power;
        case 4:
            return level <= power;
        case 5:
            return level < power;
        default:
            return false;
    }
}

// Values of 0 in the table leave what the object's type set for rotation, duration and layer; the
// vertical speed is written in any case. A rotation of 30 stays 30 facing right. Facing left it
// becomes -30, or 180 - 30 = 150 for an object with a beam length.
void setUpSpawnedObject(int obj, const GroupKey& key, int k, int facing) {
    const auto [s, a, g] = key;
    const int rotation = aniSpawnRotation[s][a][g][k];
    if (rotation != 0) {
        if (facing == kFaceRight) {
            objRotation[obj] = static_cast<float>(rotation);
        } else {
            objRotation[obj] =
                static_cast<float>(objBeamMaxLen[obj] != 0 ? 180 - rotation : -rotation);
        }
        objStartRotation[obj] = toInt(objRotation[obj]);
    }
    objYspeed[obj] = aniSpawnYspeed[s][a][g][k];
    if (aniSpawnDuration[s][a][g][k] > 0) {
        objDuration[obj] = 1;
        objDurationSeq[obj] = aniSpawnDuration[s][a][g][k];
    }
    if (aniSpawnLayer[s][a][g][k] > 0) setObjLayer(obj, aniSpawnLayer[s][a][g][k]);
}

void spawnEntry(int guy, const GroupKey& key, int k) {
    const auto [s, a, g] = key;
    if (!powerAllows(guy, aniSpawnPower[s][a][g][k], aniSpawnPowerCmp[s][a][g][k])) return;
    const int skill = aniSpawnSkill[s][a][g][k];
    if (skill > 0 && !hasSkill(guy, skill)) return;
    const int type = aniSpawnType[s][a][g][k];
    if (type <= 0 || zBlowStill[guy] == 1) return;
    const bool right = zAniFace[guy] == kFaceRight;
    const bool flipped = aniSpawnFace[s][a][g][k] == 1;
    // The flip flag turns only the object's facing. Offset and speed follow the character: facing
    // right with the flag set and a speed of 5, the object looks left but gets a speed of +5.
    const int facing = right != flipped ? kFaceRight : kFaceLeft;
    const float dx = static_cast<float>(aniSpawnX[s][a][g][k]);
    const int x = toInt(right ? zx[guy] + dx : zx[guy] - dx);
    const int y = toInt(zy[guy] + static_cast<float>(aniSpawnY[s][a][g][k]));
    const int obj = spawnObject(guy, x, y, facing, type, 0);
    // The returned slot is checked before use, as the writes below index the object arrays with
    // it.
    if (obj < 1 || obj > kMaxObjects) return;
    objXspeed[obj] = right ? aniSpawnXspeed[s][a][g][k] : -aniSpawnXspeed[s][a][g][k];
    setUpSpawnedObject(obj, key, k, facing);
}

void runSpawns(int guy) {
    // Frame 0 is seen once in normal play, because runSteps advances the frame later in the same
    // step. A start that falls into a hit-stop is put off rather than lost: spawnEntry refuses,
    // the frame stays 0, and the entries are tried again in the next step.
    if (zGroupSeq[guy] != 0) return;
    const GroupKey key = groupOf(guy);
    const int amount =
        std::clamp(aniSpawnAmount[key.set][key.ani][key.group], 0, kMaxAniGroupEntries);
    for (int k = 1; k <= amount; ++k)
        spawnEntry(guy, key, k);
}

// Both facings change together. runTiming copies zAniFace to zface and setAnimation copies the
// other way, so a turn written to just one of them could be undone by the next copy.
void turnTo(int guy, int facing) {
    zAniFace[guy] = facing;
    zface[guy] = facing;
}

void turnTowardHeld(int guy) {
    if (zLeftHold[guy] == 1 && zAniFace[guy] == kFaceRight) {
        turnTo(guy, kFaceLeft);
    } else if (zRightHold[guy] == 1 && zAniFace[guy] == kFaceLeft) {
        turnTo(guy, kFaceRight);
    }
}

// Rule 1 turns round at the start of the group, 2 turns toward the held direction at the start, 3
// does so in each step and 4 on the last frame.
void runFaceRule(int guy) {
    const auto [s, a, g] = groupOf(guy);
    const bool start = zGroupSeq[guy] == 0;
    switch (aniFaceRule[s][a][g]) {
        case 1:
            if (start) turnTo(guy, opposite(zAniFace[guy]));
            break;
        case 2:
            if (start) turnTowardHeld(guy);
            break;
        case 3:
            turnTowardHeld(guy);
            break;
        case 4:
            if (zGroupSeq[guy] == aniGroupLength[s][a][g]) turnTowardHeld(guy);
            break;
        default:
            break;
    }
}

// Repeated in each step of a hold. Setting zLeapSeq back to 0 keeps the flight rules from landing
// the victim, which takes more than 2 flight frames, and from finding its stun of 40 over.
void holdVictim(int v) {
    zGrabbed[v] = 1;
    zHit[v] = 1;
    zFallTime[v] = kGrabbedFallTime;
    zLeapSeq[v] = 0;
    zBlowFallTime[v] = kGrabbedFallTime;
}

bool runGrab(int guy) {
    const auto [s, a, g] = groupOf(guy);
    if (aniGrab[s][a][g] != 1) return true;
    tryGrab(guy, toInt(zx[guy]), toInt(zy[guy] - 4.0f), aniReach[s][a][g], 8);
    const int v = zHoldVictim[guy];
    if (zHolding[guy] != 1 || !isCharacter(v)) return true;
    // The new victim first lets go of anyone it holds itself, so holds do not form a chain.
    releaseHolds(v);
    zGroupSeq[guy] = 0;
    if (!jumpTo(guy, aniThrowAni[s][a][g], aniThrowGroup[s][a][g])) return false;
    holdVictim(v);
    zHolding[v] = 0;
    zHoldVictim[v] = 0;
    zAniType[v] = kAniHeld;
    zCurGroup[v] = 1;
    // The number of presses needed comes from the group just jumped to. It is kept in
    // zHoldHurtTime, so later groups of the hold do not change it.
    const auto [ns, na, ng] = groupOf(guy);
    zHoldHurtTime[guy] = aniHoldHurtTime[ns][na][ng];
    return true;
}

// The held character struggles by pressing attack; enough presses hurt the holder.
bool runStruggle(int guy, int v) {
    const auto [s, a, g] = groupOf(guy);
    // The current group's hurt time only decides whether struggling counts at all; the limit is
    // the one stored at the grab. With a limit of 5, the fifth step with an attack press hurts the
    // holder and the count starts over.
    if (zAttackHit[v] != 1 || aniHoldHurtTime[s][a][g] <= 0) return true;
    zHoldHurtSeq[v] += 1;
    if (zHoldHurtSeq[v] < zHoldHurtTime[guy]) return true;
    zHoldHurtSeq[v] = 0;
    const int ani = toInt(aniHoldHurtAni[s][a][g]);
    const int group = std::max(toInt(aniHoldHurtGroup[s][a][g]), 1);
    if (!inAnimationTables(zAniSet[guy], ani, group)) {
        endAnimation(guy);
        return false;
    }
    setAnimation(guy, ani, group);
    return true;
}

// The holder's step sets the victim's pose, so the pictures are copied here too and match it at
// once. Extra images carry their own rotation, to which the hold's is added: 20 in a hold turned
// by 90 gives 110.
void copyVictimImages(int v, int holdRotation) {
    const auto [s, a, g] = groupOf(v);
    imgDir[v] = aniImgDir[s][a][g];
    zImgAni[v] = EDani[s][a][g];
    zImgFrame[v] = EDframe[s][a][g];
    const int amount = std::clamp(extraImgAmount[s][a][g], 0, kMaxAniGroupEntries);
    for (int k = 1; k <= amount; ++k) {
        zImgDirEx[v][k] = aniExDir[s][a][g][k];
        zaniEx[v][k] = aniExAni[s][a][g][k];
        zfEx[v][k] = aniExFrame[s][a][g][k];
        zExRotation[v][k] = aniExRotation[s][a][g][k] + holdRotation;
    }
}

// Hold facing 2 makes the victim face the holder's opposite way; other values make it face the
// same way.
void faceVictim(int guy, int v, int holdFace) {
    turnTo(v, holdFace == 2 ? opposite(zface[guy]) : zface[guy]);
}

void placeVictimX(int guy, int v) {
    const auto [s, a, g] = groupOf(guy);
    const float holdX = static_cast<float>(aniHoldX[s][a][g]);
    // The offset is mirrored with the holder: at x 500 with an offset of 30, the victim stands at
    // 530 facing right and at 470 facing left.
    zx[v] = zface[guy] == kFaceRight ? zx[guy] + holdX : zx[guy] - holdX;
}

bool runHolding(int guy, int v) {
    placeVictimX(guy, v);
    if (!runStruggle(guy, v)) return false;
    // Read after runStruggle, which may have moved the holder to its hurt animation; the height,
    // rotation and pose below then come from that group.
    const auto [s, a, g] = groupOf(guy);
    zRotation[v] = aniHoldRotation[s][a][g];
    zy[v] = zy[guy] + static_cast<float>(aniHoldY[s][a][g]);
    holdVictim(v);
    const int ani = aniHoldVictimAni[s][a][g];
    const int group = aniHoldVictimGroup[s][a][g];
    if (inAnimationTables(zAniSet[v], ani, group)) {
        zAniType[v] = ani;
        zCurGroup[v] = group;
        copyVictimImages(v, aniHoldRotation[s][a][g]);
    } else {
        // The pose numbers come from the holder's tables but are played in the victim's set. If
        // that set has no such group, the victim's animation ends while the holder carries on.
        endAnimation(v);
    }
    faceVictim(guy, v, aniHoldFace[s][a][g]);
    return true;
}

void runMovement(int guy, int v) {
    const auto [s, a, g] = groupOf(guy);
    // With the victim against a wall the holder stops moving sideways, as the victim is placed at
    // a fixed offset and would be carried into the wall.
    const bool victimOnWall = v > 0 && zOnWall[v] != 0;
    if (!victimOnWall && aniMoveX[s][a][g] != 0.0f)
        moveCharX(guy, zAniFace[guy], aniMoveX[s][a][g]);
    if (aniMoveY[s][a][g] != 0.0f) moveCharY(guy, aniMoveY[s][a][g]);
    zWalkSpeedOverride[guy] = std::max(aniWalkSpeed[s][a][g], 0);
}

void runLeap(int guy) {
    const auto [s, a, g] = groupOf(guy);
    const int angle = aniLeapAngle[s][a][g];
    const int power = aniLeapPower[s][a][g];
    // The frame has just been advanced, so 1 is the group's first step. Angle and power both 0
    // mean that there is no leap.
    if (zGroupSeq[guy] != 1 || (angle == 0 && power == 0)) return;
    zHit[guy] = 1;
    zLeapSeq[guy] = 0;
    // The sideways speed is stored without a sign and zFallDir holds the direction. Angle 120 with
    // power 10 gives about 5 sideways, against the facing, and about 8.7 upward, since a positive
    // zFallYspeed rises.
    zFallXspeed[guy] = static_cast<float>(std::fabs(Cos(angle) * power));
    zFallYspeed[guy] = static_cast<float>(Sin(angle) * power);
    zFallTime[guy] = kLeapFallTime;
    zFallDir[guy] = angle > 90 && angle < 270 ? opposite(zAniFace[guy]) : zAniFace[guy];
}

void runSound(int guy) {
    const auto [s, a, g] = groupOf(guy);
    if (aniSound[s][a][g] == 0 || zGroupSeq[guy] != aniSoundFrame[s][a][g]) return;
    // Hit-stop holds the group frame in place, so without this test the sound would start again in
    // each frozen step.
    if (cfgSfx != 1 || zBlowStill[guy] == 1) return;
    if (onScreen(toInt(zx[guy]), toInt(zy[guy]), kSoundMargin) != 1) return;
    const int alt = aniSoundAlt[s][a][g];
    // Which of the two sounds plays depends on where framePhase3 stands in this step.
    playSfx(alt > 0 && framePhase3 == 1 ? alt : aniSound[s][a][g]);
}

void copyAttackCircles(int guy) {
    const auto [s, a, g] = groupOf(guy);
    zAtkCircleAmount[guy] = std::clamp(aniAtkCircleAmount[s][a][g], 0, kMaxAniAttackCircles);
    loadGroupBoxes(guy, a, g);
}

void setUpHitObject(int obj, const GroupKey& key, int diameter) {
    const auto [s, a, g] = key;
    objHitWidth[obj] = diameter;
    objHalfWidth[obj] = diameter / 2;
    objHeight[obj] = diameter;
    objRadius[obj] = diameter;
    const int circles = std::clamp(objCircleAmount[obj], 0, kMaxObjCircles);
    for (int c = 1; c <= circles; ++c)
        objCircleSize[obj][c] = diameter;
    objFixedImpact[obj] = aniHitObjImpact[s][a][g];
    objClass[obj] = aniHitObjClass[s][a][g];
    objWeight[obj] = aniHitObjWeight[s][a][g];
    // The object lasts as long as a single attack group is live: length 6 gives 5 frames, matching
    // group frames 1 to 5. The least is 1.
    objDurationSeq[obj] = std::max(aniGroupLength[s][a][g] - 1, 1);
}

// Objects that carry the group's weight to platforms, one at each attack circle.
void spawnHitObjects(int guy) {
    const GroupKey key = groupOf(guy);
    copyAttackCircles(guy);
    for (int j = 1; j <= zAtkCircleAmount[guy]; ++j) {
        const int d = zAtkCircleD[guy][j];
        const float cx = static_cast<float>(zAtkCircleX[guy][j]);
        // Circle offsets are kept for a character facing right and mirrored for left. Circle
        // heights count upward from the feet while y grows downward: feet at 600, height 80 and
        // diameter 40 give 600 - 80 + 20 = 540.
        const float x = zAniFace[guy] == kFaceRight ? zx[guy] + cx : zx[guy] - cx;
        const float y =
            zy[guy] - static_cast<float>(zAtkCircleY[guy][j]) + static_cast<float>(d / 2);
        const int obj = spawnObject(guy, toInt(x), toInt(y), zAniFace[guy], kHitObjType, 0);
        if (obj >= 1 && obj <= kMaxObjects) setUpHitObject(obj, key, d);
    }
}

// The blow values shared by attack groups and grab hits.
void copyBlowValues(int guy) {
    // The still time is left out because the two callers treat it differently: a live blow must
    // not touch it during hit-stop, while a grab hit sets it outright.
    const auto [s, a, g] = groupOf(guy);
    zBlowKind[guy] = aniBlowKind[s][a][g];
    zBlowReactAni[guy] = aniReactAni[s][a][g];
    zBlowReactGroup[guy] = aniReactGroup[s][a][g];
    zBlowAngle[guy] = aniBlowAngle[s][a][g];
    zBlowPower[guy] = aniBlowPower[s][a][g];
    zBlowFallTime[guy] = static_cast<float>(aniBlowFallTime[s][a][g]);
    zBlowHitStop[guy] = aniBlowHitStop[s][a][g];
    zBlowDamage[guy] = toInt(aniDamage[s][a][g]);
    zBlowRehitTime[guy] = aniBlowRehitTime[s][a][g];
    zBlowBlockStill[guy] = aniBlockStill[s][a][g];
    zBlowSound[guy] = aniHitSound[s][a][g];
    zBlowObjType[guy] = aniBlowObjType[s][a][g];
    zBlowFixedPower[guy] = aniBlowFixedPower[s][a][g];
    zBlowMinPower[guy] = aniBlowMinPower[s][a][g];
}

void copyLiveBlow(int guy) {
    const auto [s, a, g] = groupOf(guy);
    copyBlowValues(guy);
    // countHitStop compares against this value, so a hit-stop already running keeps the length it
    // began with.
    if (zBlowStill[guy] == 0) zBlowStillTime[guy] = aniStillTime[s][a][g];
    zBlowBothSides[guy] = aniBlowBothSides[s][a][g];
    zBlowBreakArmor[guy] = aniBlowBreakArmor[s][a][g];
    zBlowMetal[guy] = aniBlowMetal[s][a][g];
    zBlowQuake[guy] = aniBlowQuake[s][a][g];
    zBlowClash[guy] = aniBlowClash[s][a][g];
    zClashAni[guy] = aniClashAni[s][a][g];
    zClashGroup[guy] = aniClashGroup[s][a][g];
    zBlowSuper[guy] = aniBlowSuper[s][a][g];
}

// An attack group followed by another attack group stays live through its last frame.
bool nextGroupAttacks(const GroupKey& key) {
    const int next = key.group + 1;
    // The bounds come before the table read, so the last group does not look past the end.
    return next <= groupamount[key.set][key.ani] && next <= kMaxAniGroups &&
           aniAttack[key.set][key.ani][next] == 1;
}

void runAttack(int guy) {
    const GroupKey key = groupOf(guy);
    const auto [s, a, g] = key;
    if (aniAttack[s][a][g] != 1 || zGroupSeq[guy] <= 0) return;
    // Without the hit-stop test, a blow that freezes the group at frame 1 would spawn these
    // objects again in each frozen step.
    if (zGroupSeq[guy] == 1 && zBlowStill[guy] == 0 && aniHitObjWeight[s][a][g] > 0)
        spawnHitObjects(guy);
    // A group of length 5 on its own is live on frames 1 to 4. runTiming clears zBlowActive at the
    // start of each step, so the blow has to be renewed here to stay live.
    if (zGroupSeq[guy] < aniGroupLength[s][a][g] || nextGroupAttacks(key)) {
        copyAttackCircles(guy);
        copyLiveBlow(guy);
        zBlowActive[guy] = 1;
    }
}

void copyBodyCircles(int guy) {
    const auto [s, a, g] = groupOf(guy);
    const int amount = std::clamp(aniBodyCircleAmount[s][a][g], 0, kMaxAniGroupEntries);
    // The clamped amount is stored, so it never exceeds the number of entries filled below.
    zBodyCircleAmount[guy] = amount;
    for (int k = 1; k <= amount; ++k) {
        zBodyCircleX[guy][k] = aniBodyCircleX[s][a][g][k];
        zBodyCircleY[guy][k] = aniBodyCircleY[s][a][g][k];
        zBodyCircleD[guy][k] = aniBodyCircleD[s][a][g][k];
        zBodyCircleExtra[guy][k] = aniBodyCircleExtra[s][a][g][k];
    }
}

// A group marked for it is cut short on touching a platform. Clearing zHit ends the flight as
// well. As this comes before copyImages, the pictures of the previous step stay.
bool runLandingCancel(int guy) {
    const auto [s, a, g] = groupOf(guy);
    if (aniLandCancel[s][a][g] != 1 || zonPlat[guy] != 1) return true;
    zBlow[guy] = 1;
    endAnimation(guy);
    zHit[guy] = 0;
    return false;
}

void printMissingImage(int guy) {
    const auto [s, a, g] = groupOf(guy);
    Print("     GENERIC BLOW#=" + intText(guy) + " Guy=" + intText(curGuy[guy]) +
          ", zcurgroup(n)=" + intText(zCurGroup[guy]) +
          ", zgroupSeq(n)=" + intText(zGroupSeq[guy]) + " zanitype=" + intText(zAniType[guy]));
    Print("groupamount=" + intText(groupamount[s][a]) + " EDani=" + intText(EDani[s][a][g]) +
          ", EDframe=" + intText(EDframe[s][a][g]));
    Print("last ani:" + intText(zLastAniType[guy]) + ", last group:" + intText(zLastGroup[guy]));
    Print("zonPlat:" + intText(zonPlat[guy]));
}

void copyImages(int guy) {
    const auto [s, a, g] = groupOf(guy);
    imgDir[guy] = aniImgDir[s][a][g];
    zImgAni[guy] = EDani[s][a][g];
    zImgFrame[guy] = EDframe[s][a][g];
    const int amount = std::clamp(extraImgAmount[s][a][g], 0, kMaxAniGroupEntries);
    for (int k = 1; k <= amount; ++k) {
        zExRotation[guy][k] = aniExRotation[s][a][g][k];
        zImgDirEx[guy][k] = aniExDir[s][a][g][k];
        zaniEx[guy][k] = aniExAni[s][a][g][k];
        zfEx[guy][k] = aniExFrame[s][a][g][k];
    }
    // A group without a picture is logged and is not recorded as the last one shown.
    if (zImgAni[guy] == 0) {
        printMissingImage(guy);
        return;
    }
    zLastAniType[guy] = zAniType[guy];
    zLastGroup[guy] = zCurGroup[guy];
}

// A thrown victim is kept out of the platform above its head, on the holder's side.
void keepOutOfCeiling(int guy, int v) {
    const int p = ceilingAbove(v, toInt(zx[v]), toInt(zy[v]), 0);
    if (p < 1 || p > kMaxPlatforms) return;
    const float half = static_cast<float>(zHalfWidth[v]);
    // For a platform at x 400, 200 wide, and a half width of 20, a victim to the holder's right
    // goes to 380 and one to the left goes to 620.
    zx[v] = zx[v] > zx[guy] ? platX[p] - half : platX[p] + static_cast<float>(platW[p]) + half;
}

void throwVictim(int guy, int v, const GroupKey& key) {
    const auto [s, a, g] = key;
    zDamage[v] += aniGrabDamage[s][a][g];
    zLife[v] = toInt(static_cast<float>(zLife[v]) - aniGrabDamage[s][a][g]);
    zAniState[v] = kStateHit;
    // The launch comes after runGrabHit has copied the holder's blow values. The fall direction is
    // written after it and so has the last word: grab direction 2 sends the victim away from the
    // holder, other values send it across to the holder's other side.
    launchFromBlow(v, guy, aniGrabFallTime[s][a][g]);
    zBlowStill[v] = 0;
    const bool rightOfHolder = zx[v] > zx[guy];
    if (aniGrabDir[s][a][g] == 2) {
        zFallDir[v] = rightOfHolder ? kFaceRight : kFaceLeft;
    } else {
        zFallDir[v] = rightOfHolder ? kFaceLeft : kFaceRight;
    }
    faceVictim(guy, v, aniHoldFace[s][a][g]);
    keepOutOfCeiling(guy, v);
    zGrabbedBy[v] = 0;
}

void runGrabHit(int guy, int v) {
    const GroupKey key = groupOf(guy);
    // The frame has already been advanced, so this is the group's first step. Should a hit-stop
    // hold it there, the next step finds zHoldVictim cleared and the victim is not damaged twice.
    if (aniGrabHit[key.set][key.ani][key.group] <= 0 || zGroupSeq[guy] >= 2) return;
    copyBlowValues(guy);
    zBlowStillTime[guy] = aniStillTime[key.set][key.ani][key.group];
    if (v > 0) throwVictim(guy, v, key);
    zHolding[guy] = 0;
    zHoldVictim[guy] = 0;
}

// True when the hit goto took over the step.
bool runHitGoto(int guy) {
    const auto [s, a, g] = groupOf(guy);
    if (aniHitGotoGroup[s][a][g] <= 0 || zBlowConnected[guy] != 1) return false;
    // Cleared before the nested doAnimation below, so that the same hit cannot trigger another
    // goto there. The nested call plays the new group's first step within this frame, and the
    // outer step then stops.
    zBlowConnected[guy] = 0;
    if (!jumpTo(guy, aniHitGotoAni[s][a][g], aniHitGotoGroup[s][a][g])) return true;
    zGroupSeq[guy] = 0;
    zAniSeq[guy] = 0;
    zBlowStill[guy] = 0;
    zBlowActive[guy] = 0;
    doAnimation(guy);
    return true;
}

void shiftTrail(int guy) {
    // Runs from the oldest entry down, so each position is copied on before it is overwritten.
    // Afterwards entry 1 is the present position and entry 2 that of the previous step.
    for (int k = kWormTrailLength; k >= 2; --k) {
        zTrailX[guy][k] = zTrailX[guy][k - 1];
        zTrailY[guy][k] = zTrailY[guy][k - 1];
    }
    zTrailX[guy][1] = toInt(zx[guy]);
    zTrailY[guy][1] = toInt(zy[guy]);
}

void followLeader(int guy) {
    const int leader = zWormLeader[guy];
    // A segment whose leader is out of play dies too, instead of staying behind at its last place.
    if (!isCharacter(leader) || zOn[leader] != 1) {
        zWormLeader[guy] = 0;
        zLife[guy] = 0;
        setAnimation(guy, kAniTumble, kDeathGroup);
        return;
    }
    const int d = zWormDelay[guy];
    // The delay picks the entry of the leader's trail to stand on, so a larger delay follows
    // further behind. Values outside the trail leave the segment where it is.
    if (d >= 1 && d <= kMaxCharTrailImages) {
        zx[guy] = static_cast<float>(zTrailX[leader][d]);
        zy[guy] = static_cast<float>(zTrailY[leader][d]);
    }
    zRotation[guy] = toInt(ATan2(static_cast<float>(zTrailY[leader][2]) - zy[guy],
                                 static_cast<float>(zTrailX[leader][2]) - zx[guy]));
}

void runWormTrail(int guy) {
    if (zWormHead[guy] != 1 && zWormLeader[guy] <= 0) return;
    shiftTrail(guy);
    const float backX = static_cast<float>(zTrailX[guy][2]);
    const float backY = static_cast<float>(zTrailY[guy][2]);
    if (zWormHead[guy] == 1) {
        // The head turns along its latest movement, from trail entry 2 to where it is now. The
        // left case mirrors the angle, so moving straight ahead gives 0 for both facings.
        zRotation[guy] = zface[guy] == kFaceRight ? toInt(ATan2(zy[guy] - backY, zx[guy] - backX))
                                                  : toInt(-ATan2(backY - zy[guy], backX - zx[guy]));
    }
    if (zWormLeader[guy] > 0) followLeader(guy);
}

// Steps 1 to 11: timing, gotos, loops and the end of the group.
bool runTiming(int guy) {
    zface[guy] = zAniFace[guy];
    zBlowActive[guy] = 0;
    countHitStop(guy);
    zBlocking[guy] = zAniState[guy] == kStateBlockHigh || zAniState[guy] == kStateBlockLow ? 1 : 0;
    zDrawAni[guy] = 1;
    startDeath(guy);
    // setAnimation does not check its target, and the gotos below index the tables straight away.
    if (!groupStillInTables(guy)) return false;
    // The order sets the priority: player input first, then the end rule, then the loop. Each
    // works on the group the one before it left current, and a false from any of them ends the
    // step.
    if (!runInputGotos(guy) || !runEndRule(guy) || !runGroupLoop(guy)) return false;
    const auto [s, a, g] = groupOf(guy);
    // Taken before runGroupEnd, so the step that enters the next group still has the gravity
    // setting of the one it leaves.
    zNoGravity[guy] = aniNoGravity[s][a][g];
    return runGroupEnd(guy);
}

void copyGroupState(int guy) {
    const auto [s, a, g] = groupOf(guy);
    zAniState[guy] = aniState[s][a][g];
    zDoingState[guy] = aniDoingState[s][a][g];
    zNoTurn[guy] = aniNoTurn[s][a][g];
    zInvincible[guy] = aniInvincible[s][a][g];
}

void copyDrawing(int guy) {
    const auto [s, a, g] = groupOf(guy);
    zScaleTarget[guy] = aniScale[s][a][g];
    zScaleStep[guy] = aniScaleStep[s][a][g];
    zRotation[guy] = aniRotation[s][a][g];
}

void copyBoxHeight(int guy) {
    const auto [s, a, g] = groupOf(guy);
    // A height of 0 in the table keeps the box height the character already has.
    if (aniBoxHeight[s][a][g] > 0) zBoxHeight[guy] = aniBoxHeight[s][a][g];
}

void runSteps(int guy) {
    if (!runTiming(guy)) return;
    copyDrawing(guy);
    if (!runDeathAtEnd(guy)) return;
    runSpawns(guy);
    runFaceRule(guy);
    if (!runGrab(guy)) return;
    // Read after runGrab, so a character caught in this step is placed and posed in the same step.
    const int held = zHoldVictim[guy];
    const int v = isCharacter(held) ? held : 0;
    // The dividing line of the step: spawns, the face rule and the grab above see a new group at
    // frame 0, while the actions below see it at frame 1. During hit-stop the frame stands still.
    if (zBlowStill[guy] == 0) zGroupSeq[guy] += 1;
    copyGroupState(guy);
    if (v > 0 && !runHolding(guy, v)) return;
    copyBoxHeight(guy);
    runMovement(guy, v);
    runLeap(guy);
    runSound(guy);
    runAttack(guy);
    copyBodyCircles(guy);
    if (!runLandingCancel(guy)) return;
    copyImages(guy);
    runGrabHit(guy, v);
    if (runHitGoto(guy)) return;
    // Read again, because the group may have changed since the step began.
    const auto [s, a, g] = groupOf(guy);
    if (customCode[s][a][g] != 0) doCustomCode(guy);
    runWormTrail(guy);
}

std::string aniStateName(int state) {
    switch (state) {
        case 0:
            return "ATTACK";
        case 1:
            return "NOTHING";
        case 2:
            return "HIT";
        case 3:
            return "WALK";
        case 4:
            return "MIDAIR";
        case 5:
            return "BLOCK_HIGH";
        case 6:
            return "BLOCK_LOW";
        case 7:
            return "JUMPING";
        case kStateEnded:
            return "ENDED";
        default:
            return intText(state);
    }
}

std::string doingStateName(int state) {
    switch (state) {
        case 0:
            return "DOING_NOTHING";
        case 1:
            return "DOING_MOVE";
        case 2:
            return "DOING_WALKING";
        default:
            return intText(state);
    }
}

}  // namespace

// Writes the position without checking it against the tables; the next step does that. Group 0
// means group 1, and frame 0 makes the start actions run. The facing is taken from zface, so a
// turn made outside the animation takes effect here.
void setAnimation(int guy, int ani, int group) {
    if (!isCharacter(guy)) return;
    zLastAniType[guy] = zAniType[guy];
    zLastGroup[guy] = zCurGroup[guy];
    zBlow[guy] = 1;
    zAniSeq[guy] = 0;
    zBlowSeq2[guy] = 0;
    zAniFace[guy] = zface[guy];
    zAniType[guy] = ani;
    zCurGroup[guy] = group == 0 ? 1 : group;
    zGroupSeq[guy] = 0;
}

void doAnimation(int guy) {
    if (!isCharacter(guy)) return;
    if (traceAni == 1) printAniState(guy);
    runSteps(guy);
    if (traceAni == 1) printAniState(guy);
}

// Animation and group are parameters, so circles can be loaded for a group other than the current
// one. zAtkCircleAmount is not set here; copyAttackCircles does that itself. The result is 1 when
// there is at least one circle.
int loadGroupBoxes(int guy, int ani, int group) {
    if (!isCharacter(guy) || !inAnimationTables(zAniSet[guy], ani, group)) return 0;
    const int s = zAniSet[guy];
    const int amount = std::clamp(aniAtkCircleAmount[s][ani][group], 0, kMaxAniAttackCircles);
    for (int k = 1; k <= amount; ++k) {
        zAtkCircleX[guy][k] = aniAtkCircleX[s][ani][group][k];
        zAtkCircleY[guy][k] = aniAtkCircleY[s][ani][group][k];
        zAtkCircleD[guy][k] = aniAtkCircleD[s][ani][group][k];
        zAtkCircleExtra[guy][k] = aniAtkCircleExtra[s][ani][group][k];
    }
    return amount >= 1 ? 1 : 0;
}

void printAniState(int guy) {
    if (!isCharacter(guy)) return;
    Print("#" + intText(guy) + "-anitype=" + intText(zAniType[guy]) +
          ",curGroup=" + intText(zCurGroup[guy]) + ",groupSeq=" + intText(zGroupSeq[guy]) +
          ",zblow=" + intText(zBlow[guy]));
    Print("zAniState = " + aniStateName(zAniState[guy]));
    Print("zDoingState = " + doingStateName(zDoingState[guy]));
}
