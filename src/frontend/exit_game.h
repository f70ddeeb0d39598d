#pragma once
// The end of the program on the player's request.

// Keeps the display and sound settings in game.cfg and ends the program with status 0.
[[noreturn]] void exitGame();
