#include "world/object_platform_collision.h"

#include <array>
#include <cstddef>

#include "gameobjects/object_pool.h"
#include "platform/numbers.h"
#include "world/object_platform_pass.h"
#include "world/object_platform_sides.h"
#include "world/object_platform_tops.h"
#include "world/platform_grid.h"
#include "world/platform_queries.h"
#include "world/platforms.h"

namespace {

constexpr int kIgnoredByObjects = 2;  // platIgnore of a platform that objects pass through

// What an object must reach to meet a platform: the x span from its left end to its right end,
// and the y the object's bottom must pass to meet its top or its sides.
struct PlatformReach {
    float left = 0.0f;     // platOldX
    float right = 0.0f;    // platOldX + platW
    float topLow = 0.0f;   // platOldY - kAboveTopReach
    float sideLow = 0.0f;  // platY + kBelowTopReach
};

bool reachOpen = false;
bool reachRead = false;  // read at the first pass of the opening
std::array<PlatformReach, kPlatformSlots> platformReach;

struct Cell {
    int column = 0;
    int row = 0;
};

// The grid cell holding the point; false outside the grid.
bool cellAt(int x, int y, Cell& cell) {
    cell = {platformCellX(x), platformCellY(y)};
    return cell.column >= 1 && cell.column <= kGridColumns && cell.row >= 1 &&
           cell.row <= kGridRows;
}

bool isPlatformSlot(int plat) {
    return plat >= 1 && plat <= kMaxPlatforms;
}

bool meetsObjects(int plat) {
    return isPlatformSlot(plat) && platOn[plat] == 1 && platIgnore[plat] != kIgnoredByObjects;
}

void meetPlatform(int plat, ObjectPass& pass) {
    if (!meetsObjects(plat)) return;
    pass.conveyed = false;
    if (touchPlatformTop(plat, pass) == TopContact::Sides) touchPlatformSides(plat, pass);
}

void readPlatformReach() {
    for (int plat = 1; plat <= lastPlatformSlot(); ++plat) {
        platformReach[static_cast<std::size_t>(plat)] = {
            platOldX[plat], platOldX[plat] + float(platW[plat]), platOldY[plat] - kAboveTopReach,
            platY[plat] + kBelowTopReach};
    }
    reachRead = true;
}

// Where the object stands, as the reach of the platforms is tested against it.
struct Stand {
    float x = 0.0f;
    float half = 0.0f;
    float y = 0.0f;
};

Stand standOf(int obj) {
    return {xobj[obj], float(objHalfWidth[obj]), yobj[obj]};
}

// Out of the x range, or with its bottom above both the top and the sides, an object is left
// alone by the top and the sides alike.
bool reaches(const Stand& stand, const PlatformReach& reach) {
    const bool inRange =
        (stand.x >= reach.left - stand.half) & (stand.x <= reach.right + stand.half);
    const bool lowEnough = (stand.y >= reach.topLow) | (stand.y > reach.sideLow);
    return inRange & lowEnough;
}

// Platforms past the slots read meet the object as they would without the reach.
void passOverReach(const Cell& cell, ObjectPass& pass) {
    if (!reachRead) readPlatformReach();
    const int read = lastPlatformSlot();
    Stand stand = standOf(pass.obj);
    for (const TPlat& entry : platGrid[cell.column][cell.row]) {
        const int plat = entry.num;
        if (plat >= 1 && plat <= read &&
            !reaches(stand, platformReach[static_cast<std::size_t>(plat)]))
            continue;
        meetPlatform(plat, pass);
        stand = standOf(pass.obj);
    }
}

}  // namespace

// An object outside the grid meets no platform this frame.
void collideObjectWithPlatforms(int obj) {
    if (obj < 1 || obj > kMaxObjects) return;
    Cell cell;
    if (!cellAt(toInt(xobj[obj]), toInt(yobj[obj]), cell)) return;
    ObjectPass pass{.obj = obj};
    if (reachOpen) {
        passOverReach(cell, pass);
        return;
    }
    for (const TPlat& entry : platGrid[cell.column][cell.row])
        meetPlatform(entry.num, pass);
}

void openPlatformReach() {
    reachOpen = true;
    reachRead = false;
}

void closePlatformReach() {
    reachOpen = false;
}
