#pragma once
// The end of a frame of play: the pause menu's own loop and the level-exit wipe.

// Runs the pause menu until the game resumes or is left, while gamePaused is set.
void pauseLoop();
// One frame of the pause menu and the option screens opened from it. A quit request ends the
// program; while the window is inactive the frame only sleeps.
void pauseFrame();
// One step of the closing bars while the level is being left.
void levelExitWipe();
