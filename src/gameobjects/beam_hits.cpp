#include "gameobjects/beam_hits.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "characters/blows.h"
#include "characters/character_slots.h"
#include "gameobjects/object_hits.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_update.h"
#include "platform/numbers.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/level_box.h"
#include "shared/overlap_tests.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "world/collision_geometry.h"
#include "world/platform_grid.h"
#include "world/platform_queries.h"
#include "world/platforms.h"

namespace {

constexpr int kImpactMargin = 150;  // impacts this far outside the view still burst
constexpr int kWidthStep = 20;      // a wide beam is tested along lines this far apart
constexpr float kLineSlack = 2.0f;  // whole-pixel offsets put a shifted line this much nearer

// Cells on either side of the beam's own cell that its length can reach; past the grid's size
// every further cell is one already visited.
int cellReach(int length, int cellSize, int gridSize) {
    const double cells = std::ceil(static_cast<double>(length) / cellSize);
    return cells > gridSize ? gridSize : static_cast<int>(cells);
}

// An offset past the grid falls back to the beam's own column or row.
int cellOrOwn(int cell, int own, int gridSize) {
    return cell >= 1 && cell <= gridSize ? cell : own;
}

bool stopsBeam(int obj, int plat) {
    if (platOn[plat] != 1 || platLiquid[plat] == 1) return false;
    return !(objBeamPassOneWay[obj] == 1 && platOneWay[plat] == 1);
}

bool hitPlatformsOfCell(int obj, int column, int row) {
    bool hit = false;
    for (const TPlat& entry : platGrid[column][row]) {
        if (stopsBeam(obj, entry.num) && beamHitsPlatform(obj, entry.num) == 1) hit = true;
    }
    return hit;
}

// Before the first level has cut the grid there are no cells, so nothing stops the beam.
bool hitPlatforms(int obj) {
    if (gridCellWidth <= 0 || gridCellHeight <= 0) return false;
    const int length = objBeamMaxLen[obj];
    const int column = std::clamp(platformCellX(toInt(xobj[obj])), 1, kGridColumns);
    const int row = std::clamp(platformCellY(toInt(yobj[obj])), 1, kGridRows);
    const int reachX = cellReach(length, gridCellWidth, kGridColumns);
    const int reachY = cellReach(length, gridCellHeight, kGridRows);
    bool hit = false;
    for (int i = -reachX; i <= reachX; ++i) {
        const int c = cellOrOwn(column + i, column, kGridColumns);
        for (int j = -reachY; j <= reachY; ++j) {
            if (hitPlatformsOfCell(obj, c, cellOrOwn(row + j, row, kGridRows))) hit = true;
        }
    }
    return hit;
}

bool hitSolidObjects(int obj) {
    bool hit = false;
    const int count = lastObjectSlot();
    for (int other = 1; other <= count; ++other) {
        if (other == obj || objOn[other] != 1 || objGhostToObj[other] != 0 || objSolid[other] <= 0)
            continue;
        if (objectHitsBeam(other, obj) != 1) continue;
        hit = true;
        const int distance = toInt(getDistance(xobj[obj], yobj[obj], static_cast<float>(hitPointX),
                                               static_cast<float>(hitPointY)));
        if (distance >= objBeamHitDist) continue;
        objBeamHitDist = distance;
        objBeamLen[obj] = distance;
        beamEndX = hitPointX;
        beamEndY = hitPointY;
    }
    return hit;
}

struct BodyCircle {
    float x = 0.0f;
    float y = 0.0f;
    float r = 0.0f;
};

BodyCircle bodyCircleOf(int guy, int i) {
    const int offset = zBodyCircleX[guy][i];
    BodyCircle circle;
    circle.x = zx[guy] + static_cast<float>(zAniFace[guy] == kFaceRight ? offset : -offset);
    circle.y = zy[guy] - static_cast<float>(zBodyCircleY[guy][i]);
    circle.r = static_cast<float>(zBodyCircleD[guy][i] / 2);
    return circle;
}

bool lineTouches(int obj, float dx, float dy, const BodyCircle& circle) {
    return segmentCircleOverlap(xobj[obj] + dx, yobj[obj] + dy, static_cast<float>(beamEndX) + dx,
                                static_cast<float>(beamEndY) + dy, circle.x, circle.y,
                                circle.r) == 1;
}

// No line shifted farther than this from the beam can come near the circle.
double widthReach(int obj, const BodyCircle& circle) {
    const float toStart = getDistance(circle.x, circle.y, xobj[obj], yobj[obj]);
    const float toEnd =
        getDistance(circle.x, circle.y, static_cast<float>(beamEndX), static_cast<float>(beamEndY));
    return double{std::max(toStart, toEnd)} + circle.r + kLineSlack;
}

// A wide beam is the pairs of lines every 20 px to either side of its centre line, which is
// not tested itself; a beam narrower than 20 px has none.
bool beamTouches(int obj, const BodyCircle& circle) {
    const int width = objAiParam1[obj];
    if (width <= 0) return lineTouches(obj, 0.0f, 0.0f, circle);
    const double rotation = objRotation[obj];
    const double reach = widthReach(obj, circle);
    for (long long w = kWidthStep; w <= width && static_cast<double>(w) <= reach; w += kWidthStep) {
        for (const double side : {rotation - 90.0, rotation + 90.0}) {
            const auto dx = static_cast<float>(toInt(Cos(side) * static_cast<double>(w)));
            const auto dy = static_cast<float>(toInt(Sin(side) * static_cast<double>(w)));
            if (lineTouches(obj, dx, dy, circle)) return true;
        }
    }
    return false;
}

bool beamCrosses(int obj, int guy) {
    const int circles = std::clamp(zBodyCircleAmount[guy], 0, kMaxCharBodyCircles);
    for (int i = 1; i <= circles; ++i) {
        if (beamTouches(obj, bodyCircleOf(guy, i))) return true;
    }
    return false;
}

// No block, no easy-difficulty half, no flash and no memory of the last hit: a beam hurts on
// every frame it crosses a character.
void hurtByBeam(int obj, int guy) {
    const int nearX = toInt(isectX);
    const int nearY = toInt(isectY);
    zLastHitter[guy] = objOwner[obj];
    zLife[guy] = lessBy(zLife[guy], objDamage[obj]);
    zDamage[guy] += static_cast<float>(objDamage[obj]);
    if (knockBackAllowed(guy, obj) && objKnockPower[obj] > 0) objectTouchesChar(guy, obj);
    if (objHitSpawnType[obj] > 0)
        spawnObject(0, nearX, nearY, objDir[obj], objHitSpawnType[obj], 0);
    if (objHitSound[obj] > 0) playSfx(objHitSound[obj]);
}

bool beamTarget(int obj, int guy) {
    return zOn[guy] == 1 && zInvulnerable[guy] == 0 && zLife[guy] > 0 && zTeam[guy] != objTeam[obj];
}

void hurtCharacters(int obj) {
    const int count = lastCharacterSlot();
    for (int guy = 1; guy <= count; ++guy) {
        if (beamTarget(obj, guy) && beamCrosses(obj, guy)) hurtByBeam(obj, guy);
    }
}

}  // namespace

void updateBeam(int obj) {
    const int length = objBeamMaxLen[obj];
    const double rotation = objRotation[obj];
    objBeamEndX[obj] = static_cast<float>(Cos(rotation) * length);
    objBeamEndY[obj] = static_cast<float>(Sin(rotation) * length);
    objBeamHitDist = length;
    objBeamLen[obj] = length;
    // Every beam starts at its full end, so that a beam that hits nothing ends there and no beam
    // is tested against the end another one found.
    beamEndX = toInt(xobj[obj] + objBeamEndX[obj]);
    beamEndY = toInt(yobj[obj] + objBeamEndY[obj]);
    const bool platformHit = hitPlatforms(obj);
    const bool objectHit = hitSolidObjects(obj);
    if ((platformHit || objectHit) && objImpactBurst[obj] > 0 &&
        onScreen(beamEndX, beamEndY, kImpactMargin) == 1)
        burstObjectAt(obj, beamEndX, beamEndY);
    if (objGhostToPlayer[obj] == 0) hurtCharacters(obj);
}
