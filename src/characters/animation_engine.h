#pragma once
// The animation engine: plays the groups of the animation tables on a character slot.

// Starts animation ani of the character at group group (0 means 1).
void setAnimation(int guy, int ani, int group);

// Plays one frame of the character's current animation.
void doAnimation(int guy);
