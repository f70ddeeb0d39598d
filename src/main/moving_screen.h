#pragma once
// The moving screen: the level box edges travel toward target edges, one of them fast, while the
// players' respawn points go along; on arrival the screen's event toggles. moveScreen (a shared
// scalar) is above 0 while it runs; its targets are in shared/level_box.h.

// One frame of the moving screen, while moveScreen is above 0.
void updateMovingScreen();

void resetMovingScreen();
