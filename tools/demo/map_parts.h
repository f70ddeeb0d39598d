#pragma once
// What the final stage, the crossroads and the credits road are built from: ground blocks and
// ledges in the tiles of gfx/tiles/, a sky, rows of distant scenery, landmarks, and the level
// values, laid out the way the stages of maps.cpp lay out theirs.

#include <vector>

#include "contentkit/map_writer.h"
#include "contentkit/png_writer.h"

namespace demo::parts {

// Layers: the screen-fixed sky, two that scroll with the camera, the world the players stand
// in, and what stands in front of them.
constexpr int kBackdropLayer = 0;
constexpr int kFarLayer = 1;
constexpr int kMiddleLayer = 2;
constexpr int kWorldLayer = 3;
constexpr int kFrontLayer = 4;

constexpr int kScreenWidth = 1024;
constexpr int kOneWayHeight = 8;  // under 10 px high: stood on from above, passed from below

// Solid ground from x, `width` pixels wide (whole ground tiles), its surface at `top`.
struct Ground {
    int x;
    int width;
    int top;
};

// A one-way ledge of `planks` planks, its surface at `top`.
struct Ledge {
    int x;
    int top;
    int planks;
};

// A ramp of ground kRampWidth wide from x, climbing kRampRise to the right or to the left from
// the ground at its low end.
struct Ramp {
    int x;
    bool risesRight;
};

enum class Distance { Hills, Town };

// One small map: its ground from the left wall to the right wall, its ledges, where player 1
// starts, and how it looks.
struct Layout {
    int groundSet;
    std::vector<Ground> ground;
    std::vector<Ledge> ledges;
    std::vector<Ramp> ramps;
    int startX;
    int startY;
    int skyStrip;
    bool stars;
    int skyBody;  // the sun or the moon of the sky set
    Distance distance;
    contentkit::Rgba distanceTint;
    contentkit::Rgba worldTint;
};

// The map with its layers, platforms, start points and level values; the world layer holds the
// ground, the ramps and the ledges, so landmarks added to it afterwards stand in front of them.
contentkit::MapData buildMap(const Layout& layout);

contentkit::MapPiece fixedPiece(int set, int number, float x, float y);
// A landmark of landmarks.h centred on x, standing on the surface at `top`.
contentkit::MapPiece landmarkAt(int number, int width, int height, int x, int top);

}  // namespace demo::parts
