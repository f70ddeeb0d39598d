#include "world/object_platform_collision.h"

#include <list>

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

// The grid cell holding the point, or none outside the grid.
const std::list<TPlat>* cellAt(int x, int y) {
    const int column = platformCellX(x);
    const int row = platformCellY(y);
    if (column < 1 || column > kGridColumns || row < 1 || row > kGridRows) return nullptr;
    return &platGrid[column][row];
}

bool meetsObjects(int plat) {
    return plat >= 1 && plat <= kMaxPlatforms && platOn[plat] == 1 &&
           platIgnore[plat] != kIgnoredByObjects;
}

}  // namespace

// An object outside the grid meets no platform this frame.
void collideObjectWithPlatforms(int obj) {
    if (obj < 1 || obj > kMaxObjects) return;
    const std::list<TPlat>* cell = cellAt(toInt(xobj[obj]), toInt(yobj[obj]));
    if (!cell) return;
    ObjectPass pass{.obj = obj};
    for (const TPlat& entry : *cell) {
        const int plat = entry.num;
        if (!meetsObjects(plat)) continue;
        pass.conveyed = false;
        if (touchPlatformTop(plat, pass) == TopContact::Sides) touchPlatformSides(plat, pass);
    }
}
