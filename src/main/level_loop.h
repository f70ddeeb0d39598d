#pragma once
// The level loop: a game's levels one after another. Each level is set up, then plays frame by
// frame until it is left; then the next map follows, the level restarts, or the game ends and
// the menus come back.

// Once per game, after the menus are left: the players of this game, and no check point.
void startGame();

// Plays the game from its first level until it returns to the menus.
void levelLoop();

// One frame of play: the update pass, the render pass (which shows the frame) and the end of the
// frame. The level is left once leaveLevel is 1 after a frame.
void frameStep();

// Puts the values of the level loop, the level setup and the level-exit wipe back to their start
// values.
void resetLevelLoop();
