#include "world/platform_heads.h"

#include <cmath>
#include <list>
#include <string>

#include "characters/character_slots.h"
#include "platform/numbers.h"
#include "world/collision_geometry.h"
#include "world/platform_queries.h"
#include "world/platforms.h"
#include "characters/animation_states.h"

namespace {

constexpr int kHeadContact = 2;
constexpr float kHeadStep = 2.0f;
// The head leaves an outline 2 px at a time; no outline is deeper than this many steps.
constexpr int kMostHeadSteps = 1000;
constexpr float kBouncedDown = 0.3f;  // share of its fall speed a knocked-back guy keeps

float bottomOf(int plat) {
    return platY[plat] + float(platH[plat]);
}

// The lowest bottom met; when that one is out of reach, a guy in the air takes the last other
// one met.
int bottomToBump(int guy) {
    int best = 0;
    int fallback = 0;
    for (const std::string& entry : platTouchedList) {
        const int plat = listedPlatform(entry);
        if (plat == 0) continue;
        if (best == 0 || bottomOf(plat) > bottomOf(best)) {
            if (zonPlat[guy] == 0) fallback = best;
            best = plat;
        } else if (zonPlat[guy] == 0) {
            fallback = plat;
        }
    }
    return best != 0 && inWideRange(best, guy) ? best : fallback;
}

bool headCornerInside(int plat, int guy) {
    const int head = toInt(zy[guy] - float(zBoxHeight[guy]));
    const float half = float(zHalfWidth[guy]);
    return pointInPolygonA(toInt(zx[guy] - half), head, plat) == 1 ||
           pointInPolygonA(toInt(zx[guy] + half), head, plat) == 1;
}

void putUnder(int plat, int guy) {
    if (platIsPolygon[plat] == 0) {
        if (zonPlat[guy] == 0)
            zy[guy] = std::fabs(platYspeed[plat]) + bottomOf(plat) + float(zBoxHeight[guy] + 1);
        return;
    }
    for (int step = 0; step < kMostHeadSteps && headCornerInside(plat, guy); ++step)
        zy[guy] += kHeadStep;
    if (zonPlat[guy] == 0) zy[guy] += kHeadStep;
}

// A guy standing on something with the platform coming down on its head.
void squeezeUnder(int plat, int guy) {
    if (zonPlat[guy] != 1 || zGrabbed[guy] != 0) return;
    if (ceilingAbove(guy, toInt(zx[guy]), toInt(zOldY[guy]), zStepHeight[guy]) == 0 &&
        zWallBounce[guy] == 1) {
        bounceOffWall(guy);
    } else if (platCrush[plat] == 1 && outsidePlatformX(plat, guy) == 0) {
        crushCharacter(guy);
    }
}

}  // namespace

void bumpHead(const CharacterPass& pass) {
    if (!pass.touched) return;
    const int guy = pass.guy;
    const int plat = bottomToBump(guy);
    if (plat == 0 || platOn[plat] != 1 || platOneWay[plat] == 1 || !inWideRange(plat, guy)) return;
    if (switchArmed(plat) && switchFires(plat, guy, kHeadContact)) return;
    putUnder(plat, guy);
    zLedgePlat[guy] = 0;
    zNoLedgeGrab[guy] = 0;
    squeezeUnder(plat, guy);
    if (platOn[plat] != 1) return;
    if (zAniState[guy] == kStateHit) {
        zFallYspeed[guy] = -std::fabs(kBouncedDown * zFallYspeed[guy]);
        zSpiked[guy] = 1;
    } else {
        zFallYspeed[guy] = 0.0f;
    }
}
