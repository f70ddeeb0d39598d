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
