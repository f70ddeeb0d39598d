#pragma once
// Movement and airborne physics of a character.

// One frame of walking, falling, flying and landing.
void zman(int guy);
// One frame of the scripted drift that moves the character instead of its own physics.
void applyScriptedDrift(int guy);
// Puts the character's animation right for the state the frame left it in.
void checkCharAnimation(int guy);
