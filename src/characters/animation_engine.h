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

// Sets the object's speed from an angle in degrees and a speed. The x speed keeps the sign of the
// current one for direction 0 or less, is taken as it comes for direction 2, and points left
// otherwise. The object then leaves the ground and takes one update step.
void launchObjectAtAngle(int obj, float angle, float speed, int direction);

// Prints the character's animation, group, group frame, animation state and activity state.
void printAniState(int guy);
