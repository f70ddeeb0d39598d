/*
 * Cuts the level box into cells and lists in each the platforms whose path brings them near it, so
 * a lookup tests one cell's list instead of every platform. buildPlatformGrid has to run for a map
 * before the lookups mean anything: it checks the cell sizes, sets the origin, empties the lists,
 * cuts the cells and then fills them. A lookup turns its point into a column and row, walks that
 * list and gives the first platform that passes its test, or 0. The lists are shared state in
 * platGrid and hold platform numbers, while positions are read live from the platform tables.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/overlap_tests.h"
#include "shared/slot_counts.h"
#include "world/collision_geometry.h"
#include "world/platform_grid.h"
#include "world/platform_queries.h"
#include "world/platform_setup.h"
#include "world/platforms.h"

namespace {

// The feet of a guy stand on a one-way box from its top down to just above this depth.
constexpr int kFootingDepth = 10;
// A box lower than this is never a ceiling, and a head must be this far into it.
constexpr int kLeastCeilingHeight = 6;
constexpr int kHeadClearance = 3;

// A box in whole pixels, wide enough for any sum of map values.
struct Reach {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
};

int cellOf(int position, int origin, int cellSize) {
    // Column or row 0 lies outside the grid, so cellAt answers a size that is not set with no cell
    // instead of dividing by zero.
    if (cellSize <= 0) return 0;
    // With origin 200 and cells of 100, position -200 gives 0 / 100 + 1 = 1 and position 250 gives
    // 450 / 100 + 1 = 5. The sum is made in 64 bits because two large ints could overflow.
    const std::int64_t cell = (std::int64_t{position} + origin) / cellSize + 1;
    return int(std::clamp<std::int64_t>(cell, INT_MIN, INT_MAX));
}

const std::vector<TPlat>* cellAt(int x, int y) {
    const int column = platformCellX(x);
    const int row = platformCellY(y);
    // The bounds are those of the whole table, not of this map's cells; a cell the map does not
    // use gives an empty list.
    if (column < 1 || column > kGridColumns || row < 1 || row > kGridRows) return nullptr;
    return &platGrid[column][row];
}

[[noreturn]] void gridError(const std::string& field, const std::string& problem) {
    RuntimeError("Map " + std::to_string(curMap) + ": " + field + " " + problem);
}

void checkCellSize(int size, const std::string& field) {
    if (size <= 0)
        gridError(field, std::to_string(size) + " cannot cut the level box into grid cells");
}

// Cells side by side from the first edge while their start has not passed the second edge.
std::int64_t cellsAlong(int from, int to, int cellSize) {
    // A box with its edges reversed still gets one cell, which keeps the column count that
    // cutCells divides by above zero.
    if (to < from) return 1;
    return (std::int64_t{to} - from) / cellSize + 1;
}

void checkLines(std::int64_t lines, int most, const std::string& field, int cellSize,
                const std::string& what) {
    if (lines > most)
        gridError(field, std::to_string(cellSize) + " gives " + std::to_string(lines) + " " + what +
                             " of grid cells, more than " + std::to_string(most));
}

// Cells run row by row from the level box's top-left corner; a box that needs more than 900
// cells keeps its first 900.
void cutCells() {
    const std::int64_t columns = cellsAlong(levelLeft, levelRight, gridCellWidth);
    // This check comes before the product below and the casts to int, which rely on at most 30
    // columns.
    checkLines(columns, kGridColumns, "gridCellWidth", gridCellWidth, "columns");
    const std::int64_t rowsOfBox = cellsAlong(levelTop, levelBottom, gridCellHeight);
    const std::int64_t cells = std::min<std::int64_t>(kMaxGridCells, columns * rowsOfBox);
    // Rounds up so that a part-filled last row counts: 45 cells in 20 columns make (45 + 19) / 20
    // = 3 rows. Fewer than 30 columns cannot hold 900 cells in 30 rows, so only a grid 30 columns
    // wide is cut short without an error.
    checkLines((cells + columns - 1) / columns, kGridRows, "gridCellHeight", gridCellHeight,
               "rows");
    gridCellAmount = int(cells);
    for (int c = 1; c <= gridCellAmount; ++c) {
        const int column = (c - 1) % int(columns) + 1;
        const int row = (c - 1) / int(columns) + 1;
        gridCellCol[c] = column;
        gridCellRow[c] = row;
        gridCellX[c] = int(levelLeft + std::int64_t{column - 1} * gridCellWidth);
        gridCellY[c] = int(levelTop + std::int64_t{row - 1} * gridCellHeight);
        gridCellW[c] = gridCellWidth;
        gridCellH[c] = gridCellHeight;
    }
}

int pathPoints(int plat) {
    // Keeps loops over the points inside the path tables whatever amount the map gives.
    return std::clamp(platPointAmount[plat], 0, kMaxPlatPathPoints);
}

void widen(Reach& reach, int x, int y, int w, int h) {
    reach.left = std::min(reach.left, std::int64_t{x});
    reach.right = std::max(reach.right, std::int64_t{x} + w);
    reach.top = std::min(reach.top, std::int64_t{y});
    reach.bottom = std::max(reach.bottom, std::int64_t{y} + h);
}

// The box a platform covers at its place and at every point of its own path and its parent's.
Reach reachOf(int plat) {
    // One rectangle around all the points also covers the straight runs between them.
    Reach reach{toInt(platX[plat]), toInt(platY[plat]), toInt(double(platX[plat]) + platW[plat]),
                toInt(double(platY[plat]) + platH[plat])};
    for (int k = 1; k <= pathPoints(plat); ++k)
        widen(reach, platPointX[plat][k], platPointY[plat][k], platW[plat], platH[plat]);
    const int parent = platParent[plat];
    if (parent >= 1 && parent <= kMaxPlatforms) {
        for (int k = 1; k <= pathPoints(parent); ++k)
            widen(reach, platPointX[parent][k], platPointY[parent][k], platW[parent],
                  platH[parent]);
    }
    return reach;
}

// Edges that touch count.
bool reachesCell(const Reach& reach, int c) {
    // The margin lets a lookup search a single cell and still find a platform that lies in a
    // neighbouring one. A cell from 300 to 400 takes platforms that reach into 100 to 600.
    const std::int64_t left = std::int64_t{gridCellX[c]} - kGridReach;
    const std::int64_t top = std::int64_t{gridCellY[c]} - kGridReach;
    const std::int64_t right = std::int64_t{gridCellX[c]} + gridCellW[c] + kGridReach;
    const std::int64_t bottom = std::int64_t{gridCellY[c]} + gridCellH[c] + kGridReach;
    return reach.left <= right && reach.right >= left && reach.top <= bottom && reach.bottom >= top;
}

bool withinFeetReach(float x, int plat, int guy) {
    const float half = float(zHalfWidth[guy]);
    // The guy's half width is added on both sides: a box from 100 to 150 and a half width of 10
    // accept x strictly between 90 and 160.
    return x > platX[plat] - half && x < platX[plat] + float(platW[plat]) + half;
}

bool boxUnderFeet(int plat, int guy, int x, int y) {
    return platOneWay[plat] == 1 && withinFeetReach(float(x), plat, guy) &&
           platY[plat] <= float(y) && float(y) < platY[plat] + kFootingDepth;
}

bool boxOverHead(int plat, int guy, int x, int y, int height) {
    // Here y is the feet. For a box with top 100 and height 20 and a guy 50 high, y must lie
    // between 103 and 170, both excluded.
    return platH[plat] >= kLeastCeilingHeight && withinFeetReach(float(x), plat, guy) &&
           float(y) > platY[plat] + kHeadClearance &&
           float(y) - float(height) < platY[plat] + float(platH[plat]);
}

}  // namespace

int platformCellX(int x) {
    return cellOf(x, gridOriginX, gridCellWidth);
}

int platformCellY(int y) {
    return cellOf(y, gridOriginY, gridCellHeight);
}

int floorUnder(int guy, int x, int y) {
    const std::vector<TPlat>* cell = cellAt(x, y);
    if (!cell) return 0;
    // Lists run in rising platform number, so where several match, the lowest number wins, not the
    // highest top.
    for (const TPlat& entry : *cell) {
        const int plat = entry.num;
        // An outline is tested against the guy's own position; x and y then only choose the cell.
        const bool stands = platIsPolygon[plat] == 1 ? feetTouchPlatform(guy, plat) == 1
                                                     : boxUnderFeet(plat, guy, x, y);
        if (stands) return plat;
    }
    return 0;
}

int ceilingAbove(int guy, int x, int y, int height) {
    const std::vector<TPlat>* cell = cellAt(x, y);
    if (!cell) return 0;
    // Height 0 stands for the guy's base height.
    if (height == 0) height = zBaseHeight[guy];
    for (const TPlat& entry : *cell) {
        const int plat = entry.num;
        if (platOn[plat] != 1 || platIgnore[plat] > 0 || platLiquid[plat] > 0) continue;
        // An outline that the feet touch as well is ground rather than a ceiling.
        const bool bumps = platIsPolygon[plat] == 1 ? bodyTouchesPlatform(guy, plat) == 1 &&
                                                          feetTouchPlatform(guy, plat) == 0
                                                    : boxOverHead(plat, guy, x, y, height);
        if (bumps) return plat;
    }
    return 0;
}

int outsidePlatformX(int plat, int guy) {
    // Only the guy's centre counts, and the edges are outside: for a box from 100 to 150, both 100
    // and 150 give 1.
    return zx[guy] >= platX[plat] + float(platW[plat]) || zx[guy] <= platX[plat] ? 1 : 0;
}

int platformInRect(int x, int y, int w, int h, int skipOneWay) {
    // Only the cell of the rectangle's top-left corner is searched, so what lies farther along it
    // is found through the kGridReach margin. Outlines count by their box here.
    const std::vector<TPlat>* cell = cellAt(x, y);
    if (!cell) return 0;
    for (const TPlat& entry : *cell) {
        const int plat = entry.num;
        if (platOn[plat] != 1 || (skipOneWay == 1 && platOneWay[plat] == 1)) continue;
        if (rectsOverlap(toInt(platX[plat]), toInt(platY[plat]), platW[plat], platH[plat], x, y, w,
                         h))
            return plat;
    }
    return 0;
}

void buildPlatformGrid() {
    checkCellSize(gridCellWidth, "gridCellWidth");
    checkCellSize(gridCellHeight, "gridCellHeight");
    // Taken as a double because the lowest int has no positive counterpart.
    gridOriginX = toInt(std::abs(double(levelLeft)));
    gridOriginY = toInt(std::abs(double(levelTop)));
    // Every list is emptied, not only those of the cells this map uses, so that a point outside
    // this map's box never finds a platform of the map before.
    for (auto& column : platGrid)
        for (std::vector<TPlat>& cell : column)
            cell.clear();
    cutCells();
    const int amount = lastPlatformSlot();
    for (int plat = 1; plat <= amount; ++plat) {
        // Comes before reachOf, which has to measure the platform as the reset leaves it.
        resetPlatform(plat);
        const Reach reach = reachOf(plat);
        for (int c = 1; c <= gridCellAmount; ++c) {
            // A platform enters every cell it reaches. Moving it later does not list it anew,
            // which is why its whole path is measured here.
            if (reachesCell(reach, c))
                platGrid[gridCellCol[c]][gridCellRow[c]].push_back(TPlat::Create(plat));
        }
    }
}
