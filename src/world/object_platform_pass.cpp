/*
 * Answers where an object lies against a platform and applies the effects of a contact: conveying,
 * switch firing, bursting and sounds. The tests only read the platform and object tables by slot,
 * while the effects write to them. What must last between calls for one object travels in
 * ObjectPass.
 */
#include "world/object_platform_pass.h"

#include <algorithm>

#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_update.h"
#include "platform/numbers.h"
#include "shared/camera_state.h"
#include "shared/sound_loader.h"
#include "world/platform_contact.h"
#include "world/platforms.h"
#include "world/switch_platforms.h"

bool inObjectRange(int plat, int obj) {
    return inObjectRange(platOldX[plat], platOldX[plat] + float(platW[plat]), obj);
}

bool strictlyInObjectRange(int plat, int obj) {
    const float half = float(objHalfWidth[obj]);
    // With the platform at 100, 50 wide, and a half width of 10, x = 90 and x = 160 fail here but
    // pass inObjectRange.
    return xobj[obj] > platOldX[plat] - half &&
           xobj[obj] < platOldX[plat] + float(platW[plat]) + half;
}

bool strictlyOverPlatform(int plat, int obj) {
    // Uses the platform's current x, not its x at the start of the frame, and ignores the object's
    // half width.
    return xobj[obj] > platX[plat] && xobj[obj] < platX[plat] + float(platW[plat]);
}

bool polygonMode(int plat, int obj) {
    return platIsPolygon[plat] == 1 || hasPolygon(obj);
}

bool hasPolygon(int obj) {
    return objPolyAmount[obj] > 0;
}

bool isHazard(int plat) {
    return platHazard[plat] == 1;
}

void conveyObject(int plat, ObjectPass& pass) {
    // meetPlatform lowers this flag before each platform, so a second platform can still move the
    // object.
    if (pass.conveyed) return;
    if (platConveyX[plat] != 0.0f) {
        xobj[pass.obj] += platConveyX[plat];
        pass.conveyed = true;
    } else if (platConveyY[plat] != 0.0f) {
        yobj[pass.obj] += platConveyY[plat];
        pass.conveyed = true;
    }
}

bool objectFiresSwitch(int plat, ObjectPass& pass, int contact, int spare) {
    // An unarmed switch is never struck, and a miss leaves a flag raised earlier in the pass as it
    // was.
    if (!switchArmed(plat) || objectHitsSwitch(plat, pass.obj, contact, spare) != 1) return false;
    pass.fired = true;
    return true;
}

// A killed object has already burst, if it ever does: one impact makes one burst.
void burstOnImpact(int obj) {
    if (objImpactBurst[obj] <= 0 || objPreDead[obj] == 1) return;
    burstObject(obj);
    playSoundNearView(obj);
    objectEndHit(obj);
    killObject(obj);
}

void playObjectLandingSound(int plat) {
    if (platSound[plat] <= 0 || switchArmed(plat) || platFireState[plat] != 0) return;
    if (platPresser[plat] != 1 && platPresser[plat] != kObjectPresser) return;
    playSfx(platSound[plat]);
    // A zero sound id fails the first test above at every later touch.
    platSound[plat] = 0;
}

void playSoundNearView(int obj) {
    if (onScreen(toInt(xobj[obj]), toInt(yobj[obj]), kObjectSoundMargin) == 1)
        playSfx(objSoundId[obj]);
}

bool splashCooledDown(int obj) {
    // Each call takes one step: from 3 the results are false, false, true, and then true until the
    // cooldown is set again.
    objSplashCooldown[obj] = std::max(objSplashCooldown[obj] - 1, 0);
    return objSplashCooldown[obj] == 0;
}
