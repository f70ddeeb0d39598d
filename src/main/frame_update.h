#pragma once
// The update pass of a frame of play: the whole world advances by one frame in a fixed order.

// Once per frame of play, before the render pass.
void updateGame();
