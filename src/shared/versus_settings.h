#pragma once
// The versus match settings the menus choose and the match, the input and the computer fighters
// read.

inline int vsLives = 0;   // lives per character, 1 to 5
inline int vsTime = 0;    // death-match length in minutes, 1 to 10
inline int vsSimple = 0;  // 1 = simple two-button controls
