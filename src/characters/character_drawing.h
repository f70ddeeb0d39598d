#pragma once
// Drawing one character: its body frame and extra images through the camera.

// Draws the character for the current frame.
void renderz(int guy);
