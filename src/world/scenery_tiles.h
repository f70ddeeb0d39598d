#pragma once
// Readying the scenery pieces of a loaded map, the image cache they share, and the per-frame
// stepping of tile animations.

// The folder of scenery images; prepareTiles leaves stuffDir set to it.
inline constexpr const char* kTilesDir = "gfx\\tiles\\";
// The largest random start added to the wobble phase of a turning piece.
inline constexpr int kMaxWobbleStart = 300;

// Clears each piece's carried character, gives it its cached image (loading it on first use,
// noImage when it is missing) and decides whether it is drawn with its own transform.
void prepareTiles();

// One frame of every tile animation: kind-1 pieces follow their platform, the pieces of a
// platform about to fire shake, and each animation counts its frame and, when the frame is
// over, shows the next frame's source piece.
void updateTileAnimations();

// The depth offset of a kind-2 piece: the whole part of span / speed, 0 when the speed is 0.
int tileDepthOffset(float span, float speed);
