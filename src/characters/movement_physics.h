#pragma once
// Movement and airborne physics of a character.

// One frame of block push-back, flight, plain falling, the level box and the power-up timer.
void zman(int guy);
// One frame of the scripted drift that moves the character instead of its own physics.
void applyScriptedDrift(int guy);
// Puts the character's animation right for the state the frame left it in.
void checkCharAnimation(int guy);
// Moves the character by amount toward direction (2 right, 4 left), not while in hit-stop.
void moveCharX(int guy, int direction, float amount);
// Moves the character down by amount, not while in hit-stop.
void moveCharY(int guy, float amount);
// moveCharX, in hit-stop too.
void moveCharXAlways(int guy, int direction, float amount);
