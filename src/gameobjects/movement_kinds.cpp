/*
 * Steers each pooled object by the kind number in objAiKind. moveObject picks one handler per
 * call, and the handler writes speed, position, rotation or collision flags straight into the
 * object tables. Nothing is kept between frames except in those tables, so the objAiParam fields
 * change meaning with the kind: objAiParam3 is a speed for the sine wave, a turning step for the
 * orbit and an age for the intangible kind. Several kinds set themselves up at age 0 or 1 and rely
 * on being called at that age.
 */
#include "gameobjects/movement_kinds.h"

#include <algorithm>
#include <cmath>

#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_types.h"
#include "gameobjects/steered_movement.h"
#include "platform/numbers.h"
#include "shared/camera_shake.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/overlap_tests.h"
#include "shared/slot_counts.h"
#include "world/platforms.h"

namespace {

constexpr int kRailMaterial = 6;  // platforms whose path objects can follow
constexpr int kPictureFrameTime = 99;
constexpr int kPictureExtraLife = 2;  // frames the picture outlasts the owner's group
constexpr int kDoneKind = -1;         // a kind that has run once

// Slots read from object fields, kept within their tables; anything else counts as none.
int characterAt(int guy) {
    return guy >= 0 && guy <= kMaxCharacters ? guy : 0;
}

int objectAt(int obj) {
    return obj >= 0 && obj <= kMaxObjects ? obj : 0;
}

// Goes from object slot to type id to table spot. A value out of range at either step ends at spot
// 0, so callers can index the type tables without a check of their own.
int spotOfObject(int obj) {
    const int type = objType[objectAt(obj)];
    if (type < 0 || type > kMaxObjTypeIds) return 0;
    const int spot = objSpot[type];
    return spot >= 0 && spot <= kMaxObjTypeSpots ? spot : 0;
}

// An animation outside the tables gives 0, which leaves a picked-up picture with just its extra
// frames.
int currentGroupLength(int guy) {
    const int set = zAniSet[guy], ani = zAniType[guy], group = zCurGroup[guy];
    return inAnimationTables(set, ani, group) ? aniGroupLength[set][ani][group] : 0;
}

int halfHeight(int obj) {
    // Whole-number division: a height of 15 gives 7.
    return objHeight[obj] / 2;
}

// --- The kinds ------------------------------------------------------------------------------

void dieIfOwnerHit(int obj) {
    // killObject queues the slot and leaves it in play until the dead queue is drained, so the
    // object's fields can still be read after this call.
    if (zAniState[characterAt(objOwner[obj])] == kStateHit) killObject(obj);
}

void moveSineWave(int obj) {
    // The heading swings around the start rotation, in degrees. With objAiParam1 at 30 and a start
    // rotation of 0 it peaks at 30 when the sine is 1; a speed of 10 then gives about 8.7 across
    // and 5 down.
    float angle = static_cast<float>(Sin(objAiPhase[obj])) * static_cast<float>(objAiParam1[obj]) +
                  static_cast<float>(objStartRotation[obj]);
    // Half a turn reverses both components, so a heading of 30 becomes 210: the vertical swing is
    // flipped along with the horizontal one.
    if (objDir[obj] != kFaceRight) angle += 180.0f;
    const auto speed = static_cast<float>(objAiParam3[obj]);
    objXspeed[obj] = static_cast<float>(Cos(angle)) * speed;
    objYspeed[obj] = static_cast<float>(Sin(angle)) * speed;
    objAiPhase[obj] += objAiParam2[obj];
    if (objRollFactor[obj] <= 0.0f) return;
    // Taken from the distance really covered since the last call, not from the speed just set, so
    // a push from a contact shows in the rotation too. Facing left adds half a turn: flying
    // straight left is 180 + 180 = 360, which leaves the picture upright.
    const int heading = toInt(ATan2(yobj[obj] - objPrevY[obj], xobj[obj] - objPrevX[obj]));
    objPrevX[obj] = xobj[obj];
    objPrevY[obj] = yobj[obj];
    objRotation[obj] = static_cast<float>(objDir[obj] == kFaceRight ? heading : heading + 180);
}

// The object shows the first frame of what its owner picked up, for as long as the owner's
// current group lasts.
void becomePickedPicture(int obj) {
    // objDuration doubles as the "already copied" mark. It is set to 1 below, so later calls don't
    // restart the lifetime or follow a newer pick-up.
    if (objDuration[obj] != 0) return;
    const int owner = characterAt(objOwner[obj]);
    const int spot = spotOfObject(zPickedObj[owner]);
    objDuration[obj] = 1;
    // A group of 20 frames gives 22.
    objDurationSeq[obj] = currentGroupLength(owner) + kPictureExtraLife;
    objFrameAmount[obj] = objTypeFrameAmount[spot];
    objFrameTime[obj][1] = kPictureFrameTime;
    objCurFrame[obj] = 1;
    objPic[obj][1] = objTypePic[spot][1];
    objLastPic[obj] = objTypePic[spot][1];
    objHitWidth[obj] = objTypeWidth[spot];
    objHeight[obj] = objTypeHeight[spot];
}

// Kept within one turn, so that no turning speed can overflow the angle.
int turned(int degrees, int by) {
    // The sum is widened before the remainder is taken, since two large ints could overflow. The
    // sign is kept: 350 + 20 gives 10, but 5 - 15 stays -10.
    return static_cast<int>((static_cast<long long>(degrees) + by) % 360);
}

// The orbit keeps the object's middle on a circle about its parent's middle.
void orbitParent(int obj) {
    const int parent = objectAt(objParent[obj]);
    const auto offsetX = static_cast<float>(Cos(objOrbitAngle[obj]) * objOrbitDist[obj]);
    const auto offsetY = static_cast<float>(Sin(objOrbitAngle[obj]) * objOrbitDist[obj]);
    // Advanced after the offsets are taken, so the new angle counts from the next call. Facing
    // left runs the circle the other way.
    objOrbitAngle[obj] =
        turned(objOrbitAngle[obj], objDir[obj] == kFaceLeft ? -objAiParam3[obj] : objAiParam3[obj]);
    // yobj is the bottom edge, hence the half heights. A parent at y 200 and 40 high has its
    // middle at 180; a 20 high object with no vertical offset is placed at 190.
    const float parentMiddleY = yobj[parent] - static_cast<float>(halfHeight(parent));
    xobj[obj] = xobj[parent] + offsetX;
    yobj[obj] = parentMiddleY + offsetY + static_cast<float>(halfHeight(obj));
    // The position is set outright, so no speed may remain to carry the object off the circle.
    objXspeed[obj] = 0.0f;
    objYspeed[obj] = 0.0f;
    // A value of 1 turns the object to face its parent, measured from the position just set.
    if (objAiParam2[obj] != 1.0f) return;
    const float middleY = yobj[obj] - static_cast<float>(halfHeight(obj));
    objRotation[obj] =
        static_cast<float>(toInt(ATan2(parentMiddleY - middleY, xobj[parent] - xobj[obj])));
}

// After the turn the speed swings over to the launch speed the other way round.
float flyBack(float speed, int launch, float step) {
    // Launched at 8 with a step of 0.5, the speed falls through 0 to -8 and stays there; launched
    // at -8 it climbs to 8. A launch speed of 0 has a limit of 0, so that axis stays still.
    const float limit = std::fabs(static_cast<float>(launch));
    if (launch < 1) return std::min(speed + step, limit);
    return std::max(speed - step, -limit);
}

void moveBoomerang(int obj) {
    // The launch speed is recorded at age 1 in the other branch, so the turning age has to be at
    // least 2 for flyBack to have it.
    if (objAge[obj] >= objAiParam1[obj]) {
        objXspeed[obj] = flyBack(objXspeed[obj], objOriginalXspeed[obj], objAiParam2[obj]);
        objYspeed[obj] = flyBack(objYspeed[obj], objOriginalYspeed[obj], objAiParam2[obj]);
    } else if (objAge[obj] == 1) {
        objOriginalXspeed[obj] = toInt(objXspeed[obj]);
        objOriginalYspeed[obj] = toInt(objYspeed[obj]);
    }
}

// A still axis stays still, so a level shot never starts to climb or drop. A speed already beyond
// the top is cut to it at once: 12 with a top of 10 becomes 10.
float accelerated(float speed, float step, float top) {
    if (speed > 0.0f) return std::min(speed + step, top);
    if (speed < 0.0f) return std::max(speed - step, -top);
    return speed;
}

// Each axis is capped by itself, so a diagonal flight can reach about 1.4 times objAiParam3.
void accelerate(int obj) {
    const auto top = static_cast<float>(objAiParam3[obj]);
    objXspeed[obj] = accelerated(objXspeed[obj], objAiParam2[obj], top);
    objYspeed[obj] = accelerated(objYspeed[obj], objAiParam2[obj], top);
}

void beIntangibleForAWhile(int obj) {
    // The flags must be saved before they are overwritten, and this block must precede the
    // restoring one: with objAiParam3 at 0 both run in the same call and the object ends with its
    // own flags.
    if (objAge[obj] == 0) {
        objSavedGhostToPlat[obj] = objGhostToPlat[obj];
        objSavedGhostToPlayer[obj] = objGhostToPlayer[obj];
        objSavedGhostToObj[obj] = objGhostToObj[obj];
        objSavedGhostHazard[obj] = objGhostHazard[obj];
        objGhostToPlat[obj] = objGhostToPlayer[obj] = objGhostToObj[obj] = objGhostHazard[obj] = 1;
    }
    // Tests for the exact age, so the kind has to be run at that age for the flags to come back.
    if (objAge[obj] == objAiParam3[obj]) {
        objGhostToPlat[obj] = objSavedGhostToPlat[obj];
        objGhostToPlayer[obj] = objSavedGhostToPlayer[obj];
        objGhostToObj[obj] = objSavedGhostToObj[obj];
        objGhostHazard[obj] = objSavedGhostHazard[obj];
    }
}

// --- Following a rail's path -------------------------------------------------------------

int railUnder(int obj) {
    // Tests a strip 2 px wide from the object's top to its bottom edge. Where rails overlap, the
    // lowest platform slot wins; 0 means no rail.
    const int x = toInt(xobj[obj]);
    const int y = toInt(yobj[obj] - static_cast<float>(objHeight[obj]));
    const int count = lastPlatformSlot();
    for (int plat = 1; plat <= count; ++plat) {
        if (platMaterial[plat] != kRailMaterial) continue;
        if (rectsOverlap(x, y, 2, objHeight[obj], toInt(platX[plat]), toInt(platY[plat]),
                         platW[plat], platH[plat]) == 1)
            return plat;
    }
    return 0;
}

// The path speed is the x speed the object had at spawn; an object launched to the left follows
// the path at the same pace as one launched to the right.
void followRail(int obj) {
    // The rail is looked up once, at age 0, and the object keeps its spawn speed for that call.
    if (objAge[obj] == 0) {
        objAiParam4[obj] = objXspeed[obj];
        objPathPlat[obj] = railUnder(obj);
        objNextPlatPoint[obj] = 1;
        return;
    }
    const int plat = objPathPlat[obj];
    // Without a rail the speeds are left alone, so the object flies on as launched.
    if (plat < 1 || plat > kMaxPlatforms) return;
    const int points = std::clamp(platPointAmount[plat], 0, kMaxPlatPathPoints);
    if (points == 0) return;
    int& next = objNextPlatPoint[obj];
    // Path points count from 1. As next is a reference, the correction is stored for later frames
    // too.
    if (next < 1 || next > points) next = 1;
    const float speed = std::fabs(objAiParam4[obj]);
    const int side = toInt(speed);
    // The reach grows with the speed so that a fast object doesn't jump past a point: at speed 6,
    // an object at x 100 reaches a point at x 105 on the same height. After the last point the
    // path starts over, and the heading below already aims at the new point.
    if (rectsOverlap(toInt(xobj[obj]), toInt(yobj[obj]), side, side, platPointX[plat][next],
                     platPointY[plat][next], side, side) == 1)
        next = next >= points ? 1 : next + 1;
    const int heading = toInt(ATan2(static_cast<float>(platPointY[plat][next]) - yobj[obj],
                                    static_cast<float>(platPointX[plat][next]) - xobj[obj]));
    objXspeed[obj] = static_cast<float>(Cos(heading)) * speed;
    objYspeed[obj] = static_cast<float>(Sin(heading)) * speed;
}

void holdPlaceInView(int obj) {
    // Worked out afresh from the view's corner on each call, so the object stays put on screen
    // while the camera scrolls.
    xobj[obj] = viewLeft + static_cast<float>(objPointX[obj]);
    yobj[obj] = viewTop + static_cast<float>(objPointY[obj]);
}

void startQuake(int obj) {
    // Replacing the kind makes later calls fall to the default case; otherwise the shake would be
    // started again on each frame.
    objAiKind[obj] = kDoneKind;
    startShake(objAiParam1[obj], toInt(objAiParam2[obj]));
}

}  // namespace

// Kinds 7, 14, 15, 16 and 19 are read by the pick-ups, the end of life and the bursts instead.
void moveObject(int obj) {
    // Slot 0 stands for "none" in the lookups above and is never moved.
    if (obj < 1 || obj > kMaxObjects) return;
    switch (objAiKind[obj]) {
        case 1:
            dieIfOwnerHit(obj);
            break;
        case 2:
            moveHoming(obj);
            break;
        case 3:
            moveSineWave(obj);
            break;
        case 4:
            becomePickedPicture(obj);
            break;
        case 5:
            orbitParent(obj);
            break;
        case 6:
            moveBoomerang(obj);
            break;
        case 8:
            accelerate(obj);
            break;
        case 9:
            aimAtNearestEnemy(obj);
            break;
        case 10:
            beIntangibleForAWhile(obj);
            break;
        case 11:
            followRail(obj);
            break;
        case 12:
            moveButterfly(obj);
            break;
        case 13:
            moveDirectionalRandom(obj);
            break;
        case 17:
            holdPlaceInView(obj);
            break;
        case 18:
            startQuake(obj);
            break;
        default:
            break;
    }
}
