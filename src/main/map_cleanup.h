#pragma once
// Releasing what a map loaded when its level is left, and the end of the program on request.

// Releases the map's music, scenery images, object types and character frame images.
void freeMap();

// Keeps the display and sound settings in game.cfg and ends the program with status 0.
[[noreturn]] void exitGame();
