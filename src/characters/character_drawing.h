#pragma once
// Drawing one character: its body frame and extra images through the camera.

// Draws the character for the current frame, mirrored when it faces left, scaled, rotated and
// tinted as its group and slot ask. Each call also moves a character stuck to another one to its
// parent and takes one step of its scale animation. Leaves the scale at (1, 1), the rotation at
// 0, and the colour white when the character was tinted or is flashing.
void renderz(int guy);
