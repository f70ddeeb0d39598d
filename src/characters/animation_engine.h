#pragma once
// The animation engine: plays the groups of the animation tables on a character slot.

inline int traceAni = 0;  // 1 = doAnimation prints the animation state on entry and exit

// Starts animation ani of the character at group group (0 means 1).
void setAnimation(int guy, int ani, int group);

// Plays one frame of the character's current animation.
void doAnimation(int guy);

// Copies the attack circles of group group of animation ani of the character's set into its
// attack-circle lists, leaving zAtkCircleAmount alone. 1 when the group has an attack circle.
int loadGroupBoxes(int guy, int ani, int group);

// Prints the character's animation, group, group frame, animation state and activity state.
void printAniState(int guy);
