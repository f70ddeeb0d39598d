/*
 * Lets a character that has just attacked take the first item in slot order that lies within
 * reach, by starting the item's own carrying animation and linking character and object to each
 * other.
 */
#include "characters/object_pick_up.h"

#include <algorithm>

#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "shared/slot_counts.h"

namespace {

constexpr float kReachX = 80.0f;
constexpr float kReachAbove = 20.0f;
constexpr float kReachBelow = 10.0f;

bool wantsToPickUp(int guy) {
    if (zAttackHit[guy] != 1 || zDownHold[guy] == 1 || zUpHold[guy] == 1) return false;
    if (zNoPickUp[guy] != 0 || zGotObj[guy] != 0) return false;
    // In the hit state, only a character whose zDoingState is 0 may still pick up.
    return zAniState[guy] != kStateHit || zDoingState[guy] == 0;
}

bool lyingWithinReach(int obj, int guy) {
    if (objItem[obj] <= 0 || objOn[obj] == 0 || objHeld[obj] != 0 || objHurt[obj] != 0)
        return false;
    const bool nearX = xobj[obj] >= zx[guy] - kReachX && xobj[obj] <= zx[guy] + kReachX;
    // With zy at 300, items from 280 to 310 are in reach, both ends included.
    const bool nearY = yobj[obj] >= zy[guy] - kReachAbove && yobj[obj] <= zy[guy] + kReachBelow;
    return nearX && nearY;
}

void takeObject(int guy, int obj) {
    zPickedObjKind[guy] = objItem[obj];
    setAnimation(guy, objCharAni[obj], objCharAniGroup[obj]);
    zGotObj[guy] = obj;
    zPickedObj[guy] = obj;
    // From here on lyingWithinReach refuses the object to other characters.
    objHeld[obj] = 1;
    objOwner[obj] = guy;
    objTeam[obj] = zTeam[guy];
}

}  // namespace

bool pickUpObject(int guy) {
    if (!wantsToPickUp(guy)) return false;
    const int last = lastObjectSlot();
    for (int obj = 1; obj <= last; ++obj) {
        if (!lyingWithinReach(obj, guy)) continue;
        takeObject(guy, obj);
        return true;
    }
    return false;
}
