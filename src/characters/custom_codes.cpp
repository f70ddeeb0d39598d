/*
 * Runs the action that the animation tables attach to a character's current group. doCustomCode
 * reads the code and its five parameters for the current set, type and group, and runCode decides
 * when it may act: codes 11 and 14 on every call, the others only on the group's first frame. The
 * actions write straight into the shared character, object and event arrays, and several of them
 * switch the animation. checkInputCondition and leapWithAngle are open to other callers and also
 * carry codes 2, 7, 9 and 11.
 */
#include "characters/custom_codes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "characters/add_guy.h"
#include "characters/animation_engine.h"
#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "characters/computer_fighter.h"
#include "gameobjects/object_launch.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/pickup_effects.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/camera_shake.h"
#include "shared/facing.h"
#include "shared/slot_counts.h"
#include "world/scenery_layers.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kNoCode = 0;
constexpr int kLastCode = 17;
constexpr int kWallPushBackCode = 11;  // acts every frame
constexpr int kContactLifeCode = 14;   // acts every frame
constexpr int kOrbitKind = 5;          // object behaviour "orbit around parent"
constexpr int kLedgeGrabWait = 5;      // code 13 takes its parameter from this
constexpr int kRandomGotoTries = 20;   // code 15 gives up after this many empty draws
constexpr float kLowStunTime = 5.0f;   // a leap clears a stun shorter than this

// What a field means depends on the code: p1 is a life amount for code 12 but an x offset for code
// 17.
struct CustomParams {
    int p1;
    int p2;
    int p3;
    int p4;
    int p5;
};

int opposite(int facing) {
    return facing == kFaceRight ? kFaceLeft : kFaceRight;
}

// The x offset ahead of the character's facing, truncated to a pixel.
int aheadX(int guy, int offset) {
    const float x = static_cast<float>(offset);
    return toInt(zface[guy] == kFaceRight ? zx[guy] + x : zx[guy] - x);
}

// Sums of content values stay in the Int range instead of wrapping.
int saturated(long long value) {
    // The sum has to be made in long long by the caller; added as int it could overflow before the
    // clamp sees it.
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

void addLife(int guy, int amount) {
    zLife[guy] = saturated(static_cast<long long>(zLife[guy]) + amount);
}

bool isEvent(int event) {
    return event >= 1 && event <= kMaxEvents;
}

// Either side's buffer will do here. Which side counts as back or forward comes from the live hold
// flags that backHeld and forwardHeld compare with the facing.
bool sideBuffered(int guy, int b) {
    return zLeftHoldBuf[guy] > b || zRightHoldBuf[guy] > b;
}

bool backHeld(int guy) {
    return (zLeftHold[guy] == 1 && zface[guy] == kFaceRight) ||
           (zRightHold[guy] == 1 && zface[guy] == kFaceLeft);
}

bool forwardHeld(int guy) {
    return (zRightHold[guy] == 1 && zface[guy] == kFaceRight) ||
           (zLeftHold[guy] == 1 && zface[guy] == kFaceLeft);
}

// Holding down is used up by the condition that sees it.
bool downHeld(int guy, int b) {
    if (zDownHoldBuf[guy] <= b) return false;
    // One hold serves one condition: a second code 4 check with b at 0 or more fails until the
    // buffer is filled again.
    zDownHoldBuf[guy] = 0;
    return true;
}

// The comparisons are strict, so b 0 accepts whatever is left in a buffer, while b 3 needs at
// least 4. Code 13 ignores b and holds while jump is not held; a code without a case never holds.
bool conditionHolds(int guy, int code, int b) {
    switch (code) {
        case 1:
            return zAnyKeyBuf[guy] > b;
        case 2:
            return zAttackHitBuf[guy] > b;
        case 3:
            return zBlockHoldBuf[guy] > b;
        case 4:
            return downHeld(guy, b);
        case 5:
            return zUpHoldBuf[guy] > b;
        case 6:
            return sideBuffered(guy, b) && backHeld(guy);
        case 7:
            return sideBuffered(guy, b) && forwardHeld(guy);
        case 8:
            return zJumpHoldBuf[guy] > b;
        case 9:
            return zAttackHitBuf[guy] > b || zSpecialHitBuf[guy] > b;
        case 13:
            return zJumpHold[guy] == 0;
        case 14:
            return zSpecialHitBuf[guy] > b;
        default:
            return false;
    }
}

// Code 4: a character bound to a scenery piece is drawn in the character passes again.
void leaveSceneryPiece(int guy) {
    const int layer = zSceneLayer[guy];
    const int piece = zScenePiece[guy];
    // Both indices are checked before tileChar is read. A piece that holds no character leaves the
    // character's own binding as it is.
    if (layer < 0 || layer >= kTileLayers || piece < 0 || piece >= kTilePicSlots) return;
    if (tileChar[layer][piece] <= 0) return;
    tileChar[layer][piece] = 0;
    zSceneLayer[guy] = 0;
    zScenePiece[guy] = 0;
}

// Code 6.
void stopLeap(int guy, const CustomParams& p) {
    if (p.p1 == 1) zHit[guy] = 0;
    if (p.p2 != 1) return;
    zFallXspeed[guy] = 0.0f;
    // zSpeedX carries its side in its sign, unlike zFallXspeed, which leapWithAngle stores as a
    // size with the side in zFallDir.
    zSpeedX[guy] = zAniFace[guy] == kFaceRight ? zWalkBaseSpeed[guy] : -zWalkBaseSpeed[guy];
}

// Code 7.
void spawnCharacter(int guy, const CustomParams& p) {
    const int x = aheadX(guy, p.p2);
    const int y = toInt(zy[guy] + static_cast<float>(p.p3));
    const int spawned = addGuy(p.p1, x, y, guy, 0);
    if (!isCharacter(spawned)) return;
    // The facing must be copied before the leap: direction 0 makes leapWithAngle take the side
    // from zAniFace of the new character.
    zAniFace[spawned] = zAniFace[guy];
    leapWithAngle(spawned, p.p4, p.p5, 0);
}

int firstOrbitingObject(int guy) {
    const int last = std::min(objAmount, kMaxObjects);
    // The lowest matching slot wins, and the scan never passes kMaxObjects even if objAmount is
    // larger.
    for (int obj = 1; obj <= last; ++obj) {
        if (objOn[obj] == 1 && objOwner[obj] == guy && objAiKind[obj] == kOrbitKind) return obj;
    }
    return 0;
}

// Code 8: an object orbiting the character flies off at the nearest enemy. Without an enemy it
// is let go with the speed it has.
void throwOrbitingObject(int guy, const CustomParams& p) {
    if (p.p1 != 1) return;
    const int obj = firstOrbitingObject(guy);
    // P2 above 0 asks for one object type. Only the first orbiting object is compared, and a
    // mismatch leaves it in orbit.
    if (obj == 0 || (p.p2 > 0 && objType[obj] != p.p2)) return;
    objAiKind[obj] = 0;
    const int t = nearestEnemy(obj, toInt(xobj[obj]), toInt(yobj[obj]), 0, 1);
    if (!isCharacter(t)) return;
    // The aim is the middle of the body, half the box height above zy: with zy 300 and a box 80
    // high, the object heads for y 260.
    const double angle =
        ATan2(zy[t] - static_cast<float>(zBoxHeight[t]) / 2.0f - yobj[obj], zx[t] - xobj[obj]);
    objXspeed[obj] = static_cast<float>(Cos(angle) * p.p3);
    objYspeed[obj] = static_cast<float>(Sin(angle) * p.p3);
}

// Code 9.
void changeSpeedOnKey(int guy, const CustomParams& p) {
    // Buffer value 0 accepts any input still buffered. A speed parameter of 0 means "leave this
    // speed alone", so this code cannot stop a character on either axis.
    if (checkInputCondition(guy, p.p1, 0) != 1) return;
    if (p.p2 != 0) zFallXspeed[guy] = static_cast<float>(p.p2);
    if (p.p3 != 0) zFallYspeed[guy] = static_cast<float>(p.p3);
    if (p.p4 > 0) setAnimation(guy, p.p4, p.p5);
}

// Code 11: pushed back once per launch when the victim meets a wall.
void pushBackFromWall(int guy, const CustomParams& p) {
    const int victim = zLastVictim[guy];
    if (!isCharacter(victim) || (zWallLeft[victim] <= 0 && zWallRight[victim] <= 0)) return;
    // Angle 0 gives a level push of P1 pixels per frame. The side is forced, because a leap at
    // angle 0 would otherwise follow zAniFace. Clearing zLastVictim afterwards is what keeps the
    // next frame from pushing again.
    leapWithAngle(guy, 0, p.p1, opposite(zface[guy]));
    zLastVictim[guy] = 0;
}

// Code 13.
void blockLedgeGrab(int guy, const CustomParams& p) {
    // A larger P1 gives a lower start value: 2 gives 3, and 30 gives -25.
    zLedgeGrabSeq[guy] = saturated(static_cast<long long>(kLedgeGrabWait) - p.p1);
    zLedgePlat[guy] = 0;
    zLedgeFreeSeq[guy] = 0;
    zJump2[guy] = 0;
}

// Code 14: P4 1 fires on a wall or a platform, P4 0 on a wall only.
void lifeOnContact(int guy, const CustomParams& p) {
    // This is tested every frame, so P1 is applied again on each frame of contact unless the
    // animation set through P2 leads out of the group. A P4 other than 0 or 1 never fires.
    const bool onWall = zOnWall[guy] == 1;
    const bool fires = (p.p4 == 1 && (onWall || zonPlat[guy] == 1)) || (p.p4 == 0 && onWall);
    if (!fires) return;
    addLife(guy, p.p1);
    zDamage[guy] += static_cast<float>(p.p1);
    if (p.p2 > 0) setAnimation(guy, p.p2, p.p3);
}

// Code 15.
void randomGroupGoto(int guy, const CustomParams& p) {
    const int candidates[] = {p.p1, p.p2, p.p3};
    // A 0 parameter is an empty choice and is drawn again. The limit ends the loop when all three
    // are 0, and the animation then stays as it was. A group listed twice is twice as likely.
    for (int tries = 0; tries < kRandomGotoTries; ++tries) {
        const int group = candidates[Rand(1, 3) - 1];
        if (group == 0) continue;
        setAnimation(guy, zAniType[guy], group);
        return;
    }
}

// Code 16: an event of the map that is on goes off; otherwise the character's own event flips.
void toggleCodeEvent(int guy, const CustomParams& p) {
    if (isEvent(p.p1) && EventN[p.p1] > 0) {
        toggleEvent(p.p1);
        return;
    }
    const int own = zTriggerEvent[guy];
    if (isEvent(own)) toggleEvent(own);
}

// Code 17: the type comes from a trigger; until one gives it, there is nothing to spawn.
void spawnTriggerObject(int guy, const CustomParams& p) {
    if (zTriggerObjType[guy] == 0) return;
    const int x = aheadX(guy, p.p1);
    const int y = toInt(zy[guy] + static_cast<float>(p.p2));
    const int obj = spawnObject(guy, x, y, zface[guy], zTriggerObjType[guy], 0);
    launchObjectAtAngle(obj, static_cast<float>(p.p3), static_cast<float>(p.p4), zface[guy]);
}

// The codes that act once, at the group's first frame.
void runOnceCode(int guy, int code, const CustomParams& p) {
    // Codes 11 and 14 have no case because runCode handles them before it gets here.
    switch (code) {
        case 1:
            useItem(zPickedObjKind[guy], guy);
            break;
        case 2:
            leapWithAngle(guy, p.p1, p.p2, p.p3);
            break;
        case 3:
            zGhostToPlat[guy] = p.p1;
            zGhostToPlat2[guy] = p.p2;
            break;
        case 4:
            leaveSceneryPiece(guy);
            break;
        case 5:
            startShake(p.p1, p.p2);
            break;
        case 6:
            stopLeap(guy, p);
            break;
        case 7:
            spawnCharacter(guy, p);
            break;
        case 8:
            throwOrbitingObject(guy, p);
            break;
        case 9:
            changeSpeedOnKey(guy, p);
            break;
        case 10:
            setGuyType(guy, p.p1);
            break;
        case 12:
            addLife(guy, p.p1);
            break;
        case 13:
            blockLedgeGrab(guy, p);
            break;
        case 15:
            randomGroupGoto(guy, p);
            break;
        case 16:
            toggleCodeEvent(guy, p);
            break;
        case 17:
            spawnTriggerObject(guy, p);
            break;
        default:
            break;
    }
}

void runCode(int guy, int code, const CustomParams& p) {
    if (code == kNoCode) return;
    // The order of these tests matters: 11 and 14 are picked out before the first-frame rule, so
    // they also act on later frames and while zBlowStill is set. The remaining codes need both
    // zGroupSeq 1 and zBlowStill 0.
    if (code < 1 || code > kLastCode) {
        Print("UNKNOWN CUSTOM CODE!!_custom code=" + intText(code) + " n=" + intText(guy));
    } else if (code == kWallPushBackCode) {
        pushBackFromWall(guy, p);
    } else if (code == kContactLifeCode) {
        lifeOnContact(guy, p);
    } else if (zGroupSeq[guy] == 1 && zBlowStill[guy] == 0) {
        runOnceCode(guy, code, p);
    }
}

}  // namespace

void doCustomCode(int guy) {
    if (!isCharacter(guy)) return;
    const int s = zAniSet[guy];
    const int a = zAniType[guy];
    const int g = zCurGroup[guy];
    if (!inAnimationTables(s, a, g)) return;
    // The parameters are copied before the code runs, since codes such as 9 and 15 may change the
    // animation; p keeps the values of the group that started the code.
    const CustomParams p{customP1[s][a][g], customP2[s][a][g], customP3[s][a][g], customP4[s][a][g],
                         customP5[s][a][g]};
    runCode(guy, customCode[s][a][g], p);
}

int checkInputCondition(int guy, int code, int b) {
    // Slot 0 is let through. A check of code 4 is not a pure query, as it empties the down buffer
    // when it holds.
    if (guy < 0 || guy > kMaxCharacters) return 0;
    return conditionHolds(guy, code, b) ? 1 : 0;
}

void leapWithAngle(int guy, int angle, int power, int direction) {
    if (!isCharacter(guy)) return;
    zHit[guy] = 1;
    zLeapSeq[guy] = 0;
    // The size and the side are kept apart: angle 120 with power 10 stores x speed 5 and y speed
    // about 8.7, and zFallDir turns against the facing.
    zFallXspeed[guy] = static_cast<float>(std::fabs(Cos(angle) * power));
    zFallYspeed[guy] = static_cast<float>(Sin(angle) * power);
    // A stun of 4 is wiped, while one of 20 goes on through the leap.
    if (zFallTime[guy] < kLowStunTime) zFallTime[guy] = 0.0f;
    zFallDir[guy] = zAniFace[guy];
    if (direction > 0) {
        // A forced side wins over a backward angle, so angle 120 with a direction given is not
        // turned round.
        zFallDir[guy] = direction;
    } else if (angle > 90 && angle < 270) {
        zFallDir[guy] = opposite(zAniFace[guy]);
    }
}
