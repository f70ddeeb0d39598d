#pragma once
// The update pass of a frame of play: the whole world advances by one frame in a fixed order.

// Once per frame of play, before the render pass.
void updateGame();

// One frame of the controls for every character: the input is read, the developer keys act, and
// every character in play acts on its input. Escape opens the pause menu.
void updateControls();
