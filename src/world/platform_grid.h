#pragma once
// The platform grid: the level box cut into at most 900 cells of gridCellWidth by
// gridCellHeight, 30 columns by 30 rows, each listing the platforms that may meet it.
#include <vector>

inline constexpr int kMaxGridCells = 900;
inline constexpr int kGridCellSlots = kMaxGridCells + 1;
inline constexpr int kGridColumns = 30;
inline constexpr int kGridRows = 30;
// A cell lists every platform that comes this close to it anywhere along its path.
inline constexpr int kGridReach = 200;

// A platform listed in a grid cell.
struct TPlat {
    int num = 0;  // platform number

    static TPlat Create(int num) { return TPlat{num}; }
};

// [column, row]. The platform passes of every frame run over the lists of their cells, which a
// vector keeps each in one piece of memory.
inline std::vector<TPlat> platGrid[kGridColumns + 1][kGridRows + 1];

// The level box's top-left corner as distances from the origin: cell arithmetic adds them.
inline int gridOriginX = 0;
inline int gridOriginY = 0;

inline int gridCellAmount = 0;
inline int gridCellX[kGridCellSlots] = {};  // top-left corner of each cell
inline int gridCellY[kGridCellSlots] = {};
inline int gridCellW[kGridCellSlots] = {};
inline int gridCellH[kGridCellSlots] = {};
inline int gridCellCol[kGridCellSlots] = {};  // column and row, both from 1
inline int gridCellRow[kGridCellSlots] = {};
