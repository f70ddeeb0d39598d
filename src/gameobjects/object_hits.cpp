#include "gameobjects/object_hits.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "characters/animation_states.h"
#include "characters/blows.h"
#include "characters/character_slots.h"
#include "gameobjects/emission_patterns.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_update.h"
#include "gameobjects/pickup_effects.h"
#include "platform/audio.h"
#include "platform/numbers.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/game_settings.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "shared/sound_tables.h"
#include "world/collision_geometry.h"

namespace {

constexpr int kPolygonTouchVertices = 4;  // fewer vertices: the box alone decides a touch
constexpr int kRiderType = 62;            // rides on the characters it lands on
constexpr float kRiderSpeedGap = 20.0f;
constexpr int kClearsInvincibility = 2;
constexpr int kContactWear = 5;          // life an object loses on every character it touches
constexpr float kBlockSideSpeed = 2.0f;  // faster objects push a blocker along their way
constexpr float kKnockSideSpeed = 3.0f;  // faster objects knock a character along their way
constexpr int kSparkType = 1;
constexpr int kGuardBreakPattern = 1;  // a ring of sparks
constexpr int kGuardBreakSparks = 3;
constexpr float kGuardBreakSpeed = 8.0f;
constexpr int kGuardBreakFrom = 1;
constexpr int kGuardBreakTo = 360;
constexpr int kHitFlashFrames = 10;

enum class Touch { None, PickedUp, Hit };

bool ownSide(int obj, int guy) {
    return (teamAttack == 0 && objTeam[obj] == zTeam[guy]) || objOwner[obj] == guy;
}

// What the object alone decides: only a live object that hurts or can be picked up touches.
bool touchesAnyone(int obj) {
    return objOn[obj] == 1 && objPreDead[obj] == 0 && (objHurt[obj] != 0 || objPickUp[obj] == 1);
}

bool testable(int guy) {
    return zIntangible[guy] == 0 && zInvulnerable[guy] == 0 && zOn[guy] == 1;
}

bool withinBox(int obj, int guy) {
    const double reachX = static_cast<double>(objBoxHalf[obj]) + zHalfWidth[guy];
    const double reachY = static_cast<double>(objBoxHalf[obj]) + zBoxHeight[guy];
    return std::fabs(double{zx[guy]} - xobj[obj]) <= reachX &&
           std::fabs(double{zy[guy]} - yobj[obj]) <= reachY;
}

bool immune(int obj, int guy) {
    return zImmuneClass[guy] > 0 && zImmuneClass[guy] == objClass[obj];
}

// An object without a real outline touches whatever its box reaches, at its own position.
bool touchesBody(int obj, int guy) {
    if (objPolyAmount[obj] >= kPolygonTouchVertices) return objectHitsBody(obj, guy) == 1;
    hitPointX = toInt(xobj[obj]);
    hitPointY = toInt(yobj[obj]);
    return true;
}

// A rider that comes down onto a character keeps pace with it instead of striking it.
bool ridesOn(int obj, int guy) {
    if (objType[obj] != kRiderType || objYspeed[obj] < 0.0f) return false;
    const float top = yobj[obj] - static_cast<float>(objPolyY[obj][0]);
    return top > zy[guy] && std::fabs(objYspeed[obj] - zFallYspeed[guy]) < kRiderSpeedGap;
}

bool alreadyReeling(int obj, int guy) {
    return zLastHitObj[guy] == obj && zAniState[guy] == kStateHit && objOneShot[obj] <= 0;
}

void pickUp(int obj, int guy) {
    zGotObj[guy] = obj;
    useItem(objItem[obj], guy);
}

void touchCharacter(int obj, int guy) {
    if (!(objBounce[obj] != 1 && objIndestructible[obj] > 0)) objYspeed[obj] = 0.0f;
    objLife[obj] = lessBy(objLife[obj], kContactWear);
    if (objUnblockable[obj] > 0) zBlocking[guy] = 0;
}

// The blocker turns to the object, or along the way of a fast one, and is pushed the other way.
void faceBlockedObject(int obj, int guy) {
    const float speed = objXspeed[obj];
    bool faceLeft = xobj[obj] <= zx[guy];
    if (speed >= kBlockSideSpeed) faceLeft = true;
    if (speed <= -kBlockSideSpeed) faceLeft = false;
    zface[guy] = faceLeft ? 4 : 2;
    zBlockPushDir[guy] = faceLeft ? 2 : 4;
    zAniFace[guy] = zface[guy];
}

void playHitSound() {
    if (cfgSfx == 1) PlaySound(framePhase3 == 1 ? sndHitA : sndHitB);
}

void breakGuard(int obj, int guy) {
    zBlocking[guy] = 0;
    zBlocked[guy] = 0;
    const int middle = toInt(yobj[obj] - static_cast<float>(objHeight[obj] / 2));
    emitObjects(0, toInt(xobj[obj]), middle, zAniFace[guy], kSparkType, kGuardBreakPattern, 0,
                kGuardBreakSparks, kGuardBreakSpeed, kGuardBreakFrom, kGuardBreakTo, 0, 0);
}

void blockObject(int obj, int guy) {
    faceBlockedObject(obj, guy);
    zBlocked[guy] = 1;
    zBlockPushSeq[guy] = 0;
    zBlockPushTime[guy] = objBlockStun[obj];
    spawnObject(0, hitPointX, hitPointY, zAniFace[guy], kSparkType, 0);
    zGuard[guy] -= static_cast<float>(objDamage[obj]);
    playHitSound();
    zBlowStill[guy] = 1;
    zBlowStillSeq[guy] = 0;
    zBlowStillTime[guy] = objBlockStun[obj];
    if (zGuard[guy] < 1.0f) breakGuard(obj, guy);
}

// A fast object knocks the character along its way, a slow one away from itself.
void knockBack(int obj, int guy) {
    const float speed = objXspeed[obj];
    bool right = zx[guy] > xobj[obj];
    if (speed > kKnockSideSpeed) {
        right = true;
        zface[guy] = kFaceLeft;
    } else if (speed < -kKnockSideSpeed) {
        right = false;
        zface[guy] = kFaceRight;
    }
    zFallDir[guy] = right ? 2 : 4;
    if (objBounce[obj] == 1 && objIndestructible[obj] <= 0)
        objXspeed[obj] = right ? -std::fabs(speed) : std::fabs(speed);
    zNoLedgeGrab[guy] = 0;
    zBounceCount[guy] = 0;
    objectTouchesChar(guy, obj);
}

// On the easy difficulty the first player takes half the damage.
int lifeLost(int obj, int guy) {
    const int damage = objDamage[obj];
    return DIFFICULTY == kEasy && guy == 1 ? damage / 2 : damage;
}

void takeHit(int obj, int guy) {
    zLife[guy] = lessBy(zLife[guy], lifeLost(obj, guy));
    zLastHitObj[guy] = obj;
    zLastHitter[guy] = objOwner[obj];
    zDamage[guy] += static_cast<float>(objDamage[obj]);
    if (knockBackAllowed(guy, obj) && objCarryFactor[obj] == 0.0f && objKnockPower[obj] > 0) {
        knockBack(obj, guy);
    } else if (objCarryFactor[obj] > 0.0f) {
        objectTouchesChar(guy, obj);
    }
    if (objOneShot[obj] > 0 || framePhase3 == 1) playSfx(objHitSound[obj]);
    if (objHitSpawnType[obj] > 0)
        spawnObject(0, hitPointX, hitPointY, objDir[obj], objHitSpawnType[obj], 0);
    zHitFlash[guy] = kHitFlashFrames;
    if (objStatusEffect[obj] > 0) {
        zEffectOn[guy] = 1;
        zEffectSeq[guy] = 0;
        zEffectObjType[guy] = objStatusEffect[obj];
    }
}

void endOneShot(int obj) {
    burstObject(obj);
    killObject(obj);
    onObjectDead(obj, 0);
    objectEndHit(obj);
}

// A blocker is spared the damage of what it can block and of what is neither blockable nor
// unblockable; the contact itself still counts. The object touches anyone when this is called.
Touch touchGuy(int obj, int guy) {
    if (ownSide(obj, guy) || !testable(guy) || !withinBox(obj, guy) || immune(obj, guy))
        return Touch::None;
    if (!touchesBody(obj, guy)) return Touch::None;
    if (ridesOn(obj, guy)) {
        yobj[obj] += std::fabs(zFallYspeed[guy]);
        return Touch::None;
    }
    if (alreadyReeling(obj, guy)) return Touch::None;
    if (objUnblockable[obj] == kClearsInvincibility) zInvincible[guy] = 0;
    if (zInvincible[guy] == 1) return Touch::None;
    const int wasHurting = objHurt[obj];
    if (objPickUp[obj] > 0) {
        pickUp(obj, guy);
        return Touch::PickedUp;
    }
    touchCharacter(obj, guy);
    if (zBlocking[guy] == 1 && objCharAniGroup[obj] > 0) blockObject(obj, guy);
    if (zBlocking[guy] != 1) takeHit(obj, guy);
    if (objOneShot[obj] > 0 && wasHurting == 1 && objIndestructible[obj] <= 0) endOneShot(obj);
    return Touch::Hit;
}

}  // namespace

bool knockBackAllowed(int guy, int obj) {
    return zSuperArmor[guy] == 0 || (objKnockProtected[obj] == 1 && zArmorUnbreakable[guy] == 0);
}

int lessBy(int value, int amount) {
    return static_cast<int>(
        std::clamp<long long>(static_cast<long long>(value) - amount, INT_MIN, INT_MAX));
}

// Only a hit changes what the object alone decides, so that is tested before the loop and again
// after a hit the object outlasts.
void hitCharacters(int obj) {
    if (!touchesAnyone(obj)) return;
    const int count = lastCharacterSlot();
    for (int guy = 1; guy <= count; ++guy) {
        const int invincible = zInvincible[guy];
        const Touch touch = touchGuy(obj, guy);
        const bool destroyable = objIndestructible[obj] <= 0;
        if (touch == Touch::Hit && destroyable) return;
        zInvincible[guy] = invincible;
        if (touch == Touch::PickedUp) return;
        if (touch == Touch::Hit && !touchesAnyone(obj)) return;
    }
}
