#pragma once
// The level box (what the camera may show and where characters may go) and the platform grid's
// cell size, set by each map.

inline int levelLeft = -760;
inline int levelRight = 1400;
inline int levelTop = -500000;
inline int levelBottom = 640;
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
