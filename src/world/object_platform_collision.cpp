#include "world/object_platform_collision.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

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

// A platform of a cell with the x span an object must reach to meet it.
struct PlatformSpan {
    int plat = 0;
    float left = 0.0f;   // platOldX
    float right = 0.0f;  // platOldX + platW
};

struct CellSpans {
    std::uint64_t reading = 0;  // the opening the spans were read in
    std::vector<PlatformSpan> spans;
};

bool spansOpen = false;
std::uint64_t spanReading = 0;
std::array<CellSpans, (kGridColumns + 1) * (kGridRows + 1)> cellSpans;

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

// Both the top and the sides of a platform leave an object out of its range alone.
void meetPlatform(int plat, ObjectPass& pass) {
    if (!meetsObjects(plat)) return;
    pass.conveyed = false;
    if (touchPlatformTop(plat, pass) == TopContact::Sides) touchPlatformSides(plat, pass);
}

const std::vector<PlatformSpan>& spansOf(const Cell& cell) {
    CellSpans& read = cellSpans[static_cast<std::size_t>(cell.column * (kGridRows + 1) + cell.row)];
    if (read.reading == spanReading) return read.spans;
    read.reading = spanReading;
    read.spans.clear();
    for (const TPlat& entry : platGrid[cell.column][cell.row]) {
        const int plat = entry.num;
        if (!isPlatformSlot(plat)) continue;
        read.spans.push_back({plat, platOldX[plat], platOldX[plat] + float(platW[plat])});
    }
    return read.spans;
}

// What the pass sets off may pass other objects over this cell: its spans are read once per
// opening, so they stay as they are meanwhile.
void passOverSpans(const Cell& cell, ObjectPass& pass) {
    for (const PlatformSpan& span : spansOf(cell)) {
        if (inObjectRange(span.left, span.right, pass.obj)) meetPlatform(span.plat, pass);
    }
}

}  // namespace

// An object outside the grid meets no platform this frame.
void collideObjectWithPlatforms(int obj) {
    if (obj < 1 || obj > kMaxObjects) return;
    Cell cell;
    if (!cellAt(toInt(xobj[obj]), toInt(yobj[obj]), cell)) return;
    ObjectPass pass{.obj = obj};
    if (spansOpen) {
        passOverSpans(cell, pass);
        return;
    }
    for (const TPlat& entry : platGrid[cell.column][cell.row])
        meetPlatform(entry.num, pass);
}

void openPlatformSpans() {
    spansOpen = true;
    spanReading += 1;
}

void closePlatformSpans() {
    spansOpen = false;
}
