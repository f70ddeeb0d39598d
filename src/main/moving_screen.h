#pragma once
// The moving screen: the level box edges travel toward target edges, one of them fast, while the
// players' respawn points go along; on arrival the screen's event toggles. moveScreen (a shared
// scalar) is above 0 while it runs.

// Target edges; 0 leaves that edge where it is.
inline int moveScreenLeft = 0;
inline int moveScreenRight = 0;
inline int moveScreenTop = 0;
inline int moveScreenBottom = 0;
inline int moveScreenDir = 0;      // the fast edge: 1 top, 2 right, 3 bottom, 4 left
inline int movingScreenEvent = 0;  // toggled when all four edges have arrived

// One frame of the moving screen, while moveScreen is above 0.
void updateMovingScreen();

void resetMovingScreen();
