#include "world/platform_landing.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <string>

#include "characters/character_slots.h"
#include "platform/numbers.h"
#include "shared/overlap_tests.h"
#include "shared/slot_counts.h"
#include "world/collision_geometry.h"
#include "world/platform_collision.h"
#include "world/platform_conditions.h"
#include "world/platform_motion.h"
#include "world/platforms.h"

namespace {

constexpr float kLeastTolerance = 5.0f;  // px the feet may sink into a top and still land
constexpr float kAboveTop = 3.0f;        // feet this far above the top land as well
constexpr float kSecondBandStart = 7.0f;
constexpr float kSecondBandExtra = 5.0f;
constexpr int kCharacterActivator = 2;
constexpr int kFeetContact = 3;
constexpr int kTopDepth = 30;  // how far above the feet the top edge is looked for
constexpr int kFeetLineStep = 2;
constexpr int kMotionLead = 5;  // the motion segment reaches this far past both ends
// A lift puts the feet 1 px above the crossing; a steep slope is climbed over several frames.
constexpr int kMostLifts = 40;

// The top edge of polygon B met by the guy's feet; fresh when this test itself found a crossing
// point, so isectX, isectY belong to this edge and this frame. Segments that lie on one line
// report a meeting without a point.
struct TopCrossing {
    bool hit = false;
    bool fresh = false;
};

int crossesTopEdge(int plat, float x1, float y1, float x2, float y2) {
    return segmentsIntersect(x1, y1, x2, y2, platPolyBX[plat][0], platPolyBY[plat][0],
                             platPolyBX[plat][1], platPolyBY[plat][1]);
}

TopCrossing crossTop(int plat, int guy, int depth) {
    const float half = float(zHalfWidth[guy]);
    const float from = zOldY[guy] - (std::fabs(float(depth)) + kMotionLead);
    const float to = zy[guy] + kMotionLead;
    int motion = crossesTopEdge(plat, zOldX[guy] - half, from, zx[guy] - half, to);
    if (motion == 0) motion = crossesTopEdge(plat, zOldX[guy] + half, from, zx[guy] + half, to);
    if (motion == 0) return {};
    for (int k = 0; k <= kTopDepth; k += kFeetLineStep) {
        const float line = zy[guy] - float(k);
        const int feet = crossesTopEdge(plat, zx[guy] - half, line, zx[guy] + half, line);
        if (feet != 0) return {true, feet == 2 || motion == 2};
    }
    return {};
}

float landingTolerance(int plat, int guy) {
    const float fell = zy[guy] - zOldY[guy];
    float v = fell > 0.0f ? std::max(fell, kLeastTolerance) : kLeastTolerance;
    if (platYspeed[plat] < 0.0f) v += std::fabs(platYspeed[plat]);
    if (platIsPolygon[plat] == 1) v = float(platH[plat]);
    return v;
}

bool feetComeDownOnTop(int plat, int guy) {
    const float v = landingTolerance(plat, guy);
    const float top = platOldY[plat];
    const float y = zy[guy];
    return (y >= top - kAboveTop && y <= top + v) ||
           (y >= top + kSecondBandStart && y <= top + v + kSecondBandExtra);
}

// A box is passed from below by a guy that rises faster than the box does.
bool risesThroughBox(int plat, int guy) {
    const float rise = zy[guy] - zOldY[guy];
    return platIsPolygon[plat] == 0 && zy[guy] < zOldY[guy] && rise < platYspeed[plat];
}

void noteLanding(int plat, CharacterPass& pass) {
    platLandedList.push_back(intText(plat));
    pass.landed = plat;
}

bool landOnBox(int plat, CharacterPass& pass) {
    if (platCoreOnly[plat] > 0) return false;
    if (switchArmed(plat) && switchFires(plat, pass.guy, kFeetContact)) return false;
    noteLanding(plat, pass);
    return true;
}

enum class OutlineLanding { Landed, EdgeMissed, SwitchFired };

// The guy climbs the top edge a step at a time until its feet are clear of it.
OutlineLanding landOnOutline(int plat, CharacterPass& pass) {
    const int guy = pass.guy;
    OutlineLanding result = OutlineLanding::EdgeMissed;
    for (int lift = 0; lift < kMostLifts; ++lift) {
        const TopCrossing crossing = crossTop(plat, guy, kTopDepth);
        if (!crossing.hit || !crossing.fresh) break;
        if (switchArmed(plat) && switchFires(plat, guy, kFeetContact))
            return OutlineLanding::SwitchFired;
        result = OutlineLanding::Landed;
        noteLanding(plat, pass);
        if (isLiquid(plat)) break;
        zy[guy] = isectY - 1.0f;
        zNoLedgeGrab[guy] = 0;
        zJump2[guy] = 0;
        zonPlat[guy] = 1;
        zPlatUnder[guy] = plat;
        zPlatLast[guy] = plat;
    }
    return result;
}

// A guy that ignores one-way platforms is kept on a solid top it has sunk into.
void keepOnSolidTop(int plat, int guy) {
    if (zIgnoreOneWay[guy] != 1 || zy[guy] < platY[plat] || zDropping[guy] != 0) return;
    if (zFlying[guy] == 1 && platH[plat] == 0) return;
    zy[guy] = platY[plat] - 1.0f;
}

void afterLanding(int plat, int guy) {
    touchHazard(plat, guy);
    playLandingSound(plat, true);
    if (isLiquid(plat)) {
        splashInto(plat, guy);
        applyConveyor(plat, guy);
        return;
    }
    applyConveyor(plat, guy);
    if (!switchArmed(plat) && platformTriggerMatches(plat, guy) == 1) startDelayedFiring(plat);
    keepOnSolidTop(plat, guy);
}

// The tops landed on: the highest, a later one at exactly its height, and the one that was
// highest before it.
struct TopChoice {
    int best = 0;
    int second = 0;
    int fallback = 0;
};

TopChoice chooseTops() {
    TopChoice choice;
    for (const std::string& entry : platLandedList) {
        const int plat = listedPlatform(entry);
        if (plat == 0) continue;
        if (choice.best == 0 || platY[plat] < platY[choice.best]) {
            choice.fallback = choice.best;
            choice.best = plat;
        } else if (platY[plat] == platY[choice.best] && plat != choice.best) {
            choice.second = plat;
        }
    }
    return choice;
}

void standOn(int plat, int guy) {
    zNoLedgeGrab[guy] = 0;
    if (!isLiquid(plat)) {
        zonPlat[guy] = 1;
        zJump2[guy] = 0;
    }
    zPlatUnder[guy] = plat;
    zPlatLast[guy] = plat;
    if (platOneWay[plat] == 0) zOnSolidPlat[guy] = 1;
    if (platX[plat] == platOldX[plat]) platXspeed[plat] = 0.0f;
    zx[guy] += platXspeed[plat];
    if (platIsPolygon[plat] == 0) {
        zy[guy] = platY[plat] - 1.0f;
        if (zFlying[guy] == 1) zy[guy] -= 1.0f;
    }
}

bool tryStandingOn(int plat, int guy) {
    if (plat == 0 || !inWideRange(plat, guy)) return false;
    standOn(plat, guy);
    return true;
}

}  // namespace

int guyHitsPlatformTop(int plat, int guy, int depth) {
    if (plat < 1 || plat > kMaxPlatforms || guy < 1 || guy > kMaxCharacters) return 0;
    return crossTop(plat, guy, depth).hit ? 1 : 0;
}

Landing landOnPlatform(int plat, CharacterPass& pass) {
    const int guy = pass.guy;
    if (zGrabbed[guy] != 0 || zGhostToPlat[guy] != 0 || zLedgePlat[guy] != 0)
        return Landing::Missed;
    if (!inWideRange(plat, guy) || !feetComeDownOnTop(plat, guy)) return Landing::Missed;
    if (zGhostToPlat2[guy] == 1) {
        if (isLiquid(plat)) splashInto(plat, guy);
        return Landing::EndScan;
    }
    if (zIgnoreOneWay[guy] == 1 && platOneWay[plat] == 1) return Landing::Missed;
    if (risesThroughBox(plat, guy)) return Landing::Missed;
    activatePlatformSwitch(plat, kCharacterActivator);
    if (platIsPolygon[plat] == 1) {
        const OutlineLanding outline = landOnOutline(plat, pass);
        if (outline == OutlineLanding::SwitchFired) return Landing::Missed;
        afterLanding(plat, guy);
        return outline == OutlineLanding::Landed ? Landing::Landed : Landing::Missed;
    }
    if (!landOnBox(plat, pass)) return Landing::Missed;
    afterLanding(plat, guy);
    return Landing::Landed;
}

void standOnHighestTop(const CharacterPass& pass) {
    if (pass.landed == 0 || isLiquid(pass.landed)) return;
    const int guy = pass.guy;
    const TopChoice choice = chooseTops();
    const int first = inWideRange(choice.best, guy) ? choice.best : choice.fallback;
    if (!tryStandingOn(first, guy)) tryStandingOn(choice.second, guy);
}
