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
