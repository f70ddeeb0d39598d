#pragma once
// What the stage dressings (zones, hazards, spawners) read back from a map the stage builder has
// laid out: the ground blocks and the ledges over them.

#include <vector>

#include "contentkit/map_writer.h"
#include "demo/tiles.h"

namespace demo {

// The dressings' own tiles, gfx/tiles/12_<number>.png.
inline constexpr int kDressingSet = 12;
inline constexpr int kSpikedLogTile = 1;
inline constexpr int kTripPlateTile = 2;
inline constexpr int kTripPlateWidth = 64;  // its platform; the picture reaches past it
inline constexpr int kTripPlatePictureWidth = kTripPlateWidth + 2 * tiles::kStandingReach;
inline constexpr int kTripPlateDrop = 2;  // the plate's face lies this far below its picture's top

// A stretch of a surface: its left and right ends and its top.
struct Span {
    int left = 0;
    int right = 0;
    int top = 0;
};

// The ground: the tall solid boxes, left to right, the cliffs that close the level included.
std::vector<Span> groundOf(const contentkit::MapData& map);
// The thin one-way ledges that stand still above the ground, the start deck among them.
std::vector<Span> ledgesOf(const contentkit::MapData& map);
// Hazards laid on the ground that stand still: the coals.
std::vector<Span> groundHazardsOf(const contentkit::MapData& map);
// The top of the ground under x; the level's bottom over a gap.
int groundTopAt(const contentkit::MapData& map, int x);
// The top of the highest ground or ledge under x that lies below y.
int surfaceBelow(const contentkit::MapData& map, int x, int y);
// The top of the ground under x; throws std::invalid_argument over a gap, where nothing placed
// for the stage's fights may stand.
int solidGroundAt(const contentkit::MapData& map, int x);

}  // namespace demo
