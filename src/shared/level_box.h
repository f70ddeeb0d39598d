#pragma once
// The level box (what the camera may show and where characters may go) and the platform grid's
// cell size, set by each map.

// The box before a map sets its own.
inline constexpr int kStartLevelLeft = -760;
inline constexpr int kStartLevelRight = 1400;
inline constexpr int kStartLevelTop = -500000;
inline constexpr int kStartLevelBottom = 640;

inline int levelLeft = kStartLevelLeft;
inline int levelRight = kStartLevelRight;
inline int levelTop = kStartLevelTop;
inline int levelBottom = kStartLevelBottom;
inline int gridCellWidth = 0;
inline int gridCellHeight = 0;
inline int moveScreen = 0;  // moving screen state
// Target edges of the moving screen; 0 leaves that edge where it is.
inline int moveScreenLeft = 0;
inline int moveScreenRight = 0;
inline int moveScreenTop = 0;
inline int moveScreenBottom = 0;
inline int moveScreenDir = 0;      // the fast edge: 1 top, 2 right, 3 bottom, 4 left
inline int movingScreenEvent = 0;  // toggled when all four edges have arrived
