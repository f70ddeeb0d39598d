#include "world/object_platform_tops.h"

#include <algorithm>
#include <cmath>

#include "gameobjects/object_pool.h"
#include "gameobjects/object_update.h"
#include "gameobjects/pickup_effects.h"
#include "platform/numbers.h"
#include "shared/camera_state.h"
#include "shared/sound_loader.h"
#include "world/collision_geometry.h"
#include "world/platform_contact.h"
#include "world/platform_motion.h"
#include "world/platforms.h"

namespace {

constexpr int kFromAbove = 3;              // contact kind of a strike from above
constexpr int kRestingStrike = 3;          // spare argument of the strike by a resting object
constexpr float kOneWayReach = 15.0f;      // a one-way box catches what came from this far below
constexpr int kSplashCooldown = 5;         // frames between two splashes of one object
constexpr float kSplashDepth = 20.0f;      // only an object this near the surface splashes
constexpr float kSinkAfterLift = 2.0f;     // a lifted object settles this far into the top
constexpr float kInsideEdgeReach = 15.0f;  // how low an edge catches an object over the top
constexpr float kOutsideEdgeReach = 6.0f;  // and one beside it
constexpr float kLeastEdgePush = 0.5f;     // an object pushed off an edge leaves at least this fast
constexpr float kLeastRollOff = 2.0f;      // one that drops past an edge at least this fast
constexpr float kSlopePull = 0.1f;         // x speed a slope adds to a keeping object's friction
constexpr float kBounceStopLow = -0.3f;    // a bouncing object this slow comes to rest
constexpr float kBounceStopHigh = 0.5f;
constexpr float kStopSpeed = -0.5f;  // an object that rises slower than this stops on the top

// A slope's top runs down through its whole box, so an outline catches from all of its height.
bool meetsTop(int plat, int obj) {
    const bool oneWayBox = platOneWay[plat] == 1 && platIsPolygon[plat] == 0;
    const float reach = oneWayBox ? kOneWayReach : float(platH[plat]);
    return inObjectRange(plat, obj) && yobj[obj] >= platOldY[plat] - kAboveTopReach &&
           objOldY[obj] <= platY[plat] + reach;
}

bool hasWeight(int obj) {
    return objWeight[obj] > 0;
}

void splashOnSurface(int plat, int obj) {
    if (platSplashType[plat] <= 0 && platHazardSound[plat] <= 0) return;
    if (!splashCooledDown(obj)) return;
    objSplashCooldown[obj] = kSplashCooldown;
    if (yobj[obj] < platY[plat] || yobj[obj] > platY[plat] + kSplashDepth || !hasWeight(obj))
        return;
    liquidSplash(plat, toInt(xobj[obj] - float(objHalfWidth[obj])), toInt(platY[plat]),
                 objHitWidth[obj], toInt(objYspeed[obj]), platSplashType[plat]);
}

// Over the platform, or beside it with its first vertex still below the corner on that side.
bool liesOver(int plat, int obj) {
    if (strictlyOverPlatform(plat, obj)) return true;
    const float corner = yobj[obj] - float(objPolyY[obj][0]);
    const bool leftHalf = xobj[obj] < platX[plat] + float(platW[plat] / 2);
    return corner > platPolyAY[plat][leftHalf ? 0 : 1];
}

void liftOnto(int plat, ObjectPass& pass) {
    const int obj = pass.obj;
    for (int n = 0; n < kMaxNudges && objectTouchesPlatformB(obj, plat) == 1 && liesOver(plat, obj);
         ++n)
        yobj[obj] = float(toInt(yobj[obj] - 1.0f));
    yobj[obj] += kSinkAfterLift;
    objOnGround[obj] = 1;
    objPlatUnder[obj] = plat;
    pass.restHeight = toInt(yobj[obj]);
}

void pushWhileTouching(int plat, int obj, float step) {
    for (int n = 0; n < kMaxNudges && objectTouchesPlatformB(obj, plat) == 1; ++n)
        xobj[obj] += step;
}

// An object that slid in low against an edge of the top is pushed back out over it.
void pushOffEdges(int plat, int obj, float reach) {
    const float right = platX[plat] + float(platW[plat]);
    if (hasPolygon(obj) && objOldX[obj] + float(objHalfWidth[obj]) < platX[plat] &&
        yobj[obj] > platPolyBY[plat][0] + reach) {
        pushWhileTouching(plat, obj, -1.0f);
        objXspeed[obj] = std::min(-std::fabs(objXspeed[obj]), -kLeastEdgePush);
    }
    if (hasPolygon(obj) && xobj[obj] > right && yobj[obj] > platPolyBY[plat][1] + reach) {
        pushWhileTouching(plat, obj, 1.0f);
        objXspeed[obj] = std::max(std::fabs(objXspeed[obj]), kLeastEdgePush);
    }
    objPlatContact[obj] = 1;
}

// True when the object is on the top; beside it, it may not roll and drops away from the edge.
bool rollOffEdges(int plat, int obj, float reach) {
    const float right = platX[plat] + float(platW[plat]);
    if (xobj[obj] >= platX[plat] && xobj[obj] <= right) return true;
    objNoRoll[obj] = 1;
    const float speed = std::fabs(objXspeed[obj] * objBounciness[obj]);
    if (xobj[obj] > right) {
        if (yobj[obj] > platPolyBY[plat][1] + 2.0f * reach || objOldY[obj] > platPolyBY[plat][1])
            objXspeed[obj] = std::max(speed, kLeastRollOff);
    } else if (yobj[obj] > platPolyBY[plat][0] + reach) {
        objXspeed[obj] = std::min(-speed, -kLeastRollOff);
    }
    return false;
}

void slideDownSlope(int plat, int obj) {
    if (objKeepRotation[obj] != 1) return;
    const float pull = kSlopePull + objFriction[obj];
    if (platSlopeDir[plat] == 1) objXspeed[obj] -= pull;
    if (platSlopeDir[plat] == 2) objXspeed[obj] += pull;
}

void bounce(int obj) {
    objHurt[obj] = 0;
    if (objLandSoundDone[obj] == 0 &&
        onScreen(toInt(xobj[obj]), toInt(yobj[obj]), kObjectSoundMargin) == 1) {
        objLandSoundDone[obj] = 1;
        playSfx(objSoundId[obj]);
    }
    const float speed = objYspeed[obj];
    objYspeed[obj] = speed > kBounceStopLow && speed < kBounceStopHigh
                         ? 0.0f
                         : -std::fabs(speed * objBounciness[obj]);
}

void ride(int plat, ObjectPass& pass, bool onTop) {
    const int obj = pass.obj;
    xobj[obj] += platXspeed[plat];
    yobj[obj] = float(pass.restHeight) + 1.0f;
    burstOnImpact(obj);
    if (objBounce[obj] == 1)
        bounce(obj);
    else
        objYspeed[obj] = 0.0f;
    if (objKeepRotation[obj] == 0 && onTop && objYspeed[obj] > kStopSpeed && objYspeed[obj] <= 0.0f)
        objXspeed[obj] = 0.0f;
}

TopContact restOnTop(int plat, ObjectPass& pass) {
    const int obj = pass.obj;
    conveyObject(plat, pass);
    if (objIndestructible[obj] > 0 && platOneWay[plat] == 1) return TopContact::Done;
    playObjectLandingSound(plat);
    if (hasWeight(obj)) activatePlatformSwitch(plat, kObjectPresser);
    liftOnto(plat, pass);
    const float reach = strictlyOverPlatform(plat, obj) ? kInsideEdgeReach : kOutsideEdgeReach;
    pushOffEdges(plat, obj, reach);
    const bool onTop = rollOffEdges(plat, obj, reach);
    slideDownSlope(plat, obj);
    if (objectFiresSwitch(plat, pass, kFromAbove, kRestingStrike)) {
        burstOnImpact(obj);
        return TopContact::Sides;
    }
    ride(plat, pass, onTop);
    return TopContact::Done;
}

TopContact touchPolygonTop(int plat, ObjectPass& pass) {
    const int obj = pass.obj;
    if (objectTouchesPlatformB(obj, plat) != 1) {
        conveyObject(plat, pass);
        return TopContact::Sides;
    }
    if (isLiquid(plat)) splashOnSurface(plat, obj);
    if (objectFiresSwitch(plat, pass, kFromAbove, 0)) {
        burstOnImpact(obj);
        return TopContact::Done;
    }
    if (isLiquid(plat)) return TopContact::Done;
    return restOnTop(plat, pass);
}

}  // namespace

// Without a polygon on both sides nothing rests on a top: a plain object only takes the
// conveyor here and meets the box's sides and bottom.
TopContact touchPlatformTop(int plat, ObjectPass& pass) {
    const int obj = pass.obj;
    if (!meetsTop(plat, obj)) return TopContact::Sides;
    if (objGhostHazard[obj] == 1 && isHazard(plat) && !isLiquid(plat)) return TopContact::Done;
    if (objYspeed[obj] < platYspeed[plat]) return TopContact::Sides;
    if (polygonMode(plat, obj)) return touchPolygonTop(plat, pass);
    conveyObject(plat, pass);
    if (objIndestructible[obj] > 0 && platOneWay[plat] == 1) return TopContact::Done;
    return TopContact::Sides;
}
