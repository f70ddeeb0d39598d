#include "gameobjects/object_contacts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gameobjects/object_contact_grid.h"
#include "gameobjects/object_hits.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_update.h"
#include "platform/numbers.h"
#include "shared/overlap_tests.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "world/collision_geometry.h"

namespace {

constexpr int kPushesAside = 1;
constexpr int kStandOn = 2;
constexpr float kStandShiftLimit = 3.0f;  // a standing object is nudged off-centre up to this
constexpr float kLeastPush = 2.0f;        // the distance moved that a push-apart works with
constexpr float kMostPush = 4.0f;
constexpr float kPushFactor = 1.2f;
constexpr float kGroundPushFactor = 0.3f;  // against an object on the ground
constexpr int kMostPushSteps = 100;        // one-pixel steps taken to part two objects

bool paired(int a, int b) {
    return (objsameteamCollide[a] == 1 && objsameteamCollide[b] == 1) || objTeam[a] != objTeam[b];
}

// The quick square test first, then the hit circles, which leave the hit point.
bool touching(int a, int b) {
    const auto halfA = static_cast<float>(objBoxHalf[a]);
    const auto halfB = static_cast<float>(objBoxHalf[b]);
    return rectsOverlap(toInt(xobj[a] - halfA), toInt(yobj[a] - halfA), objBoxSize[a],
                        objBoxSize[a], toInt(xobj[b] - halfB), toInt(yobj[b] - halfB),
                        objBoxSize[b], objBoxSize[b]) == 1 &&
           objectHitsObject(a, b) == 1;
}

// The mover lands on top of the solid and drifts off its middle.
void standOn(int mover, int solid) {
    if (objYspeed[mover] == 0.0f) objYspeed[mover] = 1.0f;
    objYspeed[mover] = -std::fabs(objYspeed[mover]);
    const bool floating = objFloating[mover] != 0;
    if (!floating) {
        objYspeed[mover] /= 2.0f;
        objContactCooldown[mover] = 1;
    }
    if (yobj[mover] >= yobj[solid]) yobj[mover] = yobj[solid] - 1.0f;
    if (floating) {
        objRotation[mover] = -objRotation[mover];
    } else if (xobj[mover] >= xobj[solid]) {
        if (objXspeed[mover] < kStandShiftLimit) objXspeed[mover] += 1.0f;
    } else if (objXspeed[mover] > -kStandShiftLimit) {
        objXspeed[mover] -= 1.0f;
    }
}

// The mover turns back to the side it came from and steps out at once.
void pushAside(int mover, int solid) {
    const float speed = std::fabs(objXspeed[mover]);
    const bool fromRight = objOldX[mover] >= xobj[solid];
    objXspeed[mover] = fromRight ? speed : -speed;
    objDir[mover] = fromRight ? 2 : 4;
    objRotation[mover] = -objRotation[mover];
    xobj[mover] += objXspeed[mover];
}

// What the solid bounces becomes the solid's own, unless it bounced a moment ago.
void takeOver(int mover, int solid) {
    if (objContactCooldown[mover] == 0) {
        objTeam[mover] = objTeam[solid];
        objOwner[mover] = objOwner[solid];
    }
    if (objHitSpawnType[solid] > 0)
        spawnObject(0, hitPointX, hitPointY, objDir[solid], objHitSpawnType[solid], 0);
    playSfx(objSoundId[solid]);
}

void solidContact(int obj, int other) {
    const int solid = objSolid[obj] == kPushesAside ? obj : other;
    const int mover = solid == obj ? other : obj;
    const int kind = objSolid[solid];
    if (kind == kPushesAside && objContactCooldown[mover] > 0) return;
    if (kind == kStandOn) {
        standOn(mover, solid);
    } else if (kind == kPushesAside) {
        pushAside(mover, solid);
    } else {
        return;
    }
    takeOver(mover, solid);
}

float movedSinceStart(int obj) {
    const float moved = getDistance(xobj[obj], yobj[obj], objOldX[obj], objOldY[obj]);
    return std::clamp(moved, kLeastPush, kMostPush);
}

float angleFromTo(int from, int to) {
    return static_cast<float>(ATan2(yobj[to] - yobj[from], xobj[to] - xobj[from]));
}

// The higher object steps away from the lower one until their circles part; two objects at the
// same place part along x.
void stepApart(int obj, int other) {
    const int upper = yobj[other] < yobj[obj] ? other : obj;
    const int lower = upper == obj ? other : obj;
    const double angle = angleFromTo(lower, upper);
    const auto stepX = static_cast<float>(Cos(angle));
    const auto stepY = static_cast<float>(Sin(angle));
    for (int step = 1; step <= kMostPushSteps; ++step) {
        xobj[upper] += stepX;
        yobj[upper] += stepY;
        if (objectHitsObject(obj, other) == 0) return;
    }
}

// Each object is sent away from the other as fast as the other came, within limits.
void pushApart(int obj, int other) {
    if (objIndestructible[obj] > 0 || objIndestructible[other] > 0) return;
    const float factor = objOnGround[other] == 1 ? kGroundPushFactor : kPushFactor;
    const float objMoved = movedSinceStart(obj);
    const float otherMoved = movedSinceStart(other);
    objXspeed[obj] = static_cast<float>(Cos(angleFromTo(other, obj))) * otherMoved * factor;
    objXspeed[other] = static_cast<float>(Cos(angleFromTo(obj, other))) * objMoved * factor;
    stepApart(obj, other);
}

// One object's share of a clash: 1 when it dies of it.
int wearDown(int obj) {
    if (objIndestructible[obj] > 0) return 0;
    objectEndHit(obj);
    objLife[obj] = lessBy(objLife[obj], 1);
    int dies = 0;
    if (objBurstOnContact[obj] == 1 && objBurstType[obj] > 0 && objBurstDone[obj] == 0) {
        burstObject(obj);
        dies = 1;
    }
    if (objLife[obj] < 1) dies = 1;
    if (objSoundId[obj] >= 1 && objDeathSoundDone[obj] == 0) {
        objDeathSoundDone[obj] = 1;
        playSfx(objSoundId[obj]);
    }
    objYspeed[obj] = -1.0f;
    const float rebound = std::fabs(objXspeed[obj] * objBounciness[obj]);
    if (objXspeed[obj] > 0.0f) {
        objXspeed[obj] = -rebound;
    } else if (objXspeed[obj] < 0.0f) {
        objXspeed[obj] = rebound;
    }
    return dies;
}

// Objects of different owners clash when one of them bursts on contact.
void clash(int obj, int other) {
    if (objOwner[obj] == objOwner[other]) return;
    if (objBurstOnContact[obj] != 1 && objBurstOnContact[other] != 1) return;
    objHitPair[1] = obj;
    objHitPair[2] = other;
    objHitPairDies[1] = wearDown(obj);
    objHitPairDies[2] = wearDown(other);
    if (objHitPairDies[1] == 1) onObjectDead(obj, other);
    if (objHitPairDies[2] == 1) onObjectDead(other, obj);
    if (objHitPairDies[1] == 1) killObject(obj);
    if (objHitPairDies[2] == 1) killObject(other);
}

// True when the two were in contact, which may have moved them and spawned or killed objects.
bool touchObject(int obj, int other) {
    if (other == obj || objOn[other] != 1 || objGhostToObj[other] != 0) return false;
    if (!paired(obj, other) || !touching(obj, other)) return false;
    objTouching[obj] = 1;
    objTouching[other] = 1;
    if (objSolid[obj] > 0 || objSolid[other] > 0) {
        solidContact(obj, other);
        return true;
    }
    pushApart(obj, other);
    clash(obj, other);
    return true;
}

void touchEverySlot(int obj, int count) {
    for (int other = 1; other <= count; ++other)
        touchObject(obj, other);
}

// The slots the grid lists, in slot order; after a contact the two are filed where they stand
// and the list is taken again for the slots still to come, so what moved or was spawned in the
// contact is met as in the loop over every slot.
void touchCandidates(int obj, int count) {
    std::vector<int> candidates;  // a contact may spawn an object that meets others in turn
    int after = 0;
    bool listAgain = true;
    while (listAgain) {
        listAgain = false;
        listContactCandidates(obj, after, count, candidates);
        for (const int other : candidates) {
            if (!touchObject(obj, other)) continue;
            refileObject(obj);
            refileObject(other);
            after = other;
            listAgain = true;
            break;
        }
    }
}

}  // namespace

void touchObjects(int obj) {
    const int count = lastObjectSlot();
    if (gridListsCandidates(obj)) {
        touchCandidates(obj, count);
    } else {
        touchEverySlot(obj, count);
    }
}
