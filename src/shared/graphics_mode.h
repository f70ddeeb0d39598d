#pragma once
// Opening the display mode, at start-up and again when the graphics menu switches between a
// window and full screen.

// 1 while the mode is a window.
inline int curWindowed = 0;

void setGraphicsMode(int width, int height, int fullScreen);
