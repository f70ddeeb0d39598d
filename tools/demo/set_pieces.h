#pragma once
// The pictures of the stages' set pieces, gfx/tiles/<set>_<number>.png: the water of a pool with
// its surface, a bed of hot coals and a conveyor belt, each with the sizes the maps lay them by.

#include <filesystem>

#include "demo/tiles.h"

namespace demo::tiles {

constexpr int kSetPieceSet = 6;

// Water: a surface tile whose waterline lies kWaterlineDrop pixels below its top, and body tiles
// under it, each kWaterTileWidth wide.
constexpr int kWaterSurface = 1;
constexpr int kWater = 2;
constexpr int kWaterTileWidth = 128;
constexpr int kWaterSurfaceHeight = 32;
constexpr int kWaterlineDrop = 8;
constexpr int kWaterTileHeight = 64;

// Hot coals: a bed kCoalsWidth wide, its pictures reaching kStandingReach past it at each end,
// the surface kCoalsSurfaceDrop below their top, with flames and the heat over it. They flicker
// through kCoalsFlicker pictures, numbered from kCoals.
constexpr int kCoals = 3;
constexpr int kCoalsFlicker = 3;
constexpr int kCoalsWidth = 48;
constexpr int kCoalsPictureWidth = kCoalsWidth + 2 * kStandingReach;
constexpr int kCoalsPictureHeight = 56;
constexpr int kCoalsSurfaceDrop = 32;

// The belt: a left end, middle segments and a right end, each kStripSegmentWidth wide with the
// surface kStripSurfaceDrop below the picture's top; the end segments reach kStandingReach
// further out, to kStripEndWidth.
constexpr int kBeltLeftEnd = 6;
constexpr int kBeltMiddle = 7;
constexpr int kBeltRightEnd = 8;
constexpr int kStripSegmentWidth = 64;
constexpr int kStripSurfaceDrop = 2;
constexpr int kStripEndWidth = kStripSegmentWidth + kStandingReach;

}  // namespace demo::tiles

namespace demo {

// The set piece pictures above into the tiles folder.
void writeSetPieceTiles(const std::filesystem::path& tilesFolder);

}  // namespace demo
