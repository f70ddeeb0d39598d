#pragma once
// Custom codes of animation groups, the input conditions of gotos and triggers, and the angled
// leap several rules launch a character with.

// Runs the custom code of the character's current group. Most codes act once, at the group's
// first frame outside hit-stop; codes 11 and 14 act every frame the group plays.
void doCustomCode(int guy);
// 1 when input condition code holds for the character with buffer value b: a buffered input
// counts while its buffer is above b. Else 0.
int checkInputCondition(int guy, int code, int b);
// Launches the character into a leap: angle in degrees (0 forward and level, 90 straight up),
// power in pixels per frame. Direction 2 or 4 forces the side; 0 or less takes it from the
// facing, backward for angles between 90 and 270.
void leapWithAngle(int guy, int angle, int power, int direction);
