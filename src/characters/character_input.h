#pragma once
// Character input: the keys and controllers of the players and the virtual keys of the computer
// fighters become each character's input flags and buffers.

// One frame of input for every character; Escape opens the pause menu.
void updateControls();
