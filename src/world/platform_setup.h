#pragma once
// Readying a platform of the loaded map at level set-up: its switch-off by difficulty, its
// run-time state, its path points and its three outlines.

// The band depth of outlines B and C: how far below the top the feet test reaches, and how far
// above the bottom the head test reaches.
inline constexpr int kPlatBandDepth = 20;
// A platform whose left or right edge is lower than this is one-way.
inline constexpr int kOneWayHeight = 10;
// Where platforms and pieces are put that must never be found by position.
inline constexpr float kParkedAt = -50000.0f;

void resetPlatform(int plat);
