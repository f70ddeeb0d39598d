#include "world/object_platform_sides.h"

#include <cmath>

#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_update.h"
#include "platform/numbers.h"
#include "shared/camera_state.h"
#include "shared/game_settings.h"
#include "shared/sound_loader.h"
#include "world/collision_geometry.h"
#include "world/platform_contact.h"
#include "world/platform_motion.h"
#include "world/platforms.h"

namespace {

constexpr int kFromSide = 1;           // contact kind of a strike from the side
constexpr float kBottomBand = 20.0f;   // a box's bottom reaches this far up into it
constexpr float kWallFallRoll = 3.0f;  // roll factor of an object that falls off a wall
constexpr float kWallFallGravity = 0.5f;
constexpr int kFallOffWall = 1;        // objWallHitFall: falls from then on
constexpr int kFallThroughAll = 2;     // falls through every platform from then on
constexpr float kRestingMove = 1.0f;   // an object that moved no more than this rests at a wall
constexpr int kSlideSoundPeriod = 11;  // frames between two scraping sounds
constexpr float kBottomPush = 2.0f;    // steps that push an object out of a bottom

bool meetsSides(int plat, int obj) {
    return platOneWay[plat] != 1 && yobj[obj] > platY[plat] + kBelowTopReach &&
           yobj[obj] - float(objHeight[obj]) <= platY[plat] + float(platH[plat]) &&
           objHeld[obj] == 0 && inObjectRange(plat, obj);
}

void dieOnHazard(int obj) {
    if (objHitSpawnType[obj] > 0)
        spawnObject(0, toInt(xobj[obj]), toInt(yobj[obj]), objDir[obj], objHitSpawnType[obj], 0);
    killObject(obj);
}

// In a box, under its bottom band and strictly within the x range; an outline's bottom band
// C decides instead, and an object that came from beside the outline goes back to that side.
void findBottom(int plat, ObjectPass& pass) {
    const int obj = pass.obj;
    const float bottom = platY[plat] + float(platH[plat]);
    if (!polygonMode(plat, obj) || pass.fired) {
        if (yobj[obj] > bottom - kBottomBand && yobj[obj] >= platOldY[plat] + float(platH[plat]) &&
            strictlyInObjectRange(plat, obj))
            pass.below = true;
        return;
    }
    if (objectTouchesPlatformC(obj, plat) != 1) return;
    const float right = platX[plat] + float(platW[plat]);
    if (objOldX[obj] > right) {
        xobj[obj] = right + float(objHalfWidth[obj]);
        pass.below = false;
    } else if (objOldX[obj] < platX[plat]) {
        xobj[obj] = platX[plat] - float(objHalfWidth[obj]);
        pass.below = false;
    } else {
        pass.below = true;
    }
}

void fallOffWall(int obj) {
    const int fall = objWallHitFall[obj];
    if (fall != kFallOffWall && fall != kFallThroughAll) return;
    objRollFactor[obj] = kWallFallRoll;
    objFloating[obj] = 0;
    objGravity[obj] = kWallFallGravity;
    if (fall == kFallThroughAll) objGhostToPlat[obj] = 1;
}

bool restsAgainstWall(int obj) {
    return objNoRoll[obj] == 1 && std::fabs(xobj[obj] - objOldX[obj]) <= kRestingMove &&
           std::fabs(yobj[obj] - objOldY[obj]) <= kRestingMove;
}

// A scraping object sounds on the first of every 11 frames.
void scrapeAlongWall(int obj) {
    if (cfgSfx != 1 || onScreen(toInt(xobj[obj]), toInt(yobj[obj]), kObjectSoundMargin) != 1)
        return;
    if (restsAgainstWall(obj)) return;
    int& timer = objSlideSoundTimer[obj];
    if (timer == 0) playSfx(objSoundId[obj]);
    timer = timer >= 0 && timer < kSlideSoundPeriod - 1 ? timer + 1 : 0;
}

void hitSide(int plat, int obj) {
    fallOffWall(obj);
    const float clearance = float(objPolyX[obj][0]) + 1.0f;
    const float speed = std::fabs(objXspeed[obj]) * objBounciness[obj];
    if (xobj[obj] >= platOldX[plat] + float(platW[plat] / 2)) {
        xobj[obj] = platX[plat] + float(platW[plat]) + clearance;
        objXspeed[obj] = speed;
    } else {
        xobj[obj] = platX[plat] - clearance;
        objXspeed[obj] = -speed;
    }
    scrapeAlongWall(obj);
}

void hitBottom(int plat, int obj) {
    if (platYspeed[plat] > 0.0f) objYspeed[obj] = platYspeed[plat] + 1.0f;
    if (polygonMode(plat, obj)) {
        for (int n = 0; n < kMaxNudges && objectTouchesPlatformC(obj, plat) == 1; ++n)
            yobj[obj] += kBottomPush;
    }
    if (objXspeed[obj] > 1.0f && platXspeed[plat] == 0.0f) playSoundNearView(obj);
    objectEndHit(obj);
    objYspeed[obj] = std::fabs(objYspeed[obj] * objBounciness[obj]);
}

}  // namespace

void touchPlatformSides(int plat, ObjectPass& pass) {
    const int obj = pass.obj;
    if (!meetsSides(plat, obj)) return;
    if (isHazard(plat)) {
        if (objGhostHazard[obj] != 1) dieOnHazard(obj);
        return;
    }
    if (objWeight[obj] > 0) activatePlatformSwitch(plat, kObjectPresser);
    if (polygonMode(plat, obj) && objectTouchesPlatform(obj, plat) != 1) return;
    conveyObject(plat, pass);
    if (isLiquid(plat)) {
        splashCooledDown(obj);
        objectFiresSwitch(plat, pass, kFromSide, 0);
        return;
    }
    playObjectLandingSound(plat);
    objectFiresSwitch(plat, pass, kFromSide, 0);
    burstOnImpact(obj);
    findBottom(plat, pass);
    if (pass.fired) return;
    if (pass.below)
        hitBottom(plat, obj);
    else
        hitSide(plat, obj);
}
