#pragma once
// The pictures of the stages' set pieces, gfx/tiles/<set>_<number>.png: the water of a pool with
// its surface, a bed of hot coals and a conveyor belt, each with the sizes the maps lay them by.

#include <filesystem>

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

// Coals and belt: a left end, middle segments and a right end, each kStripSegmentWidth wide with
// the surface kStripSurfaceDrop below the picture's top.
constexpr int kCoalsLeftEnd = 3;
constexpr int kCoalsMiddle = 4;
constexpr int kCoalsRightEnd = 5;
constexpr int kBeltLeftEnd = 6;
constexpr int kBeltMiddle = 7;
constexpr int kBeltRightEnd = 8;
constexpr int kStripSegmentWidth = 64;
constexpr int kStripSurfaceDrop = 2;

}  // namespace demo::tiles

namespace demo {

// The set piece pictures above into the tiles folder.
void writeSetPieceTiles(const std::filesystem::path& tilesFolder);

}  // namespace demo
