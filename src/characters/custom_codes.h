#pragma once
// Custom codes of animation groups and the input conditions of gotos and triggers.

// Runs the custom code of the character's current group.
void doCustomCode(int guy);
// 1 when input condition code holds for the character with buffer value b: a buffered input
// counts while its buffer is above b. Else 0.
int checkInputCondition(int guy, int code, int b);
// Launches the character into a leap at angle degrees (0 forward and level, 90 straight up) with
// power pixels per frame; direction 2 or 4 forces the side, 0 or less takes it from the facing.
void leapWithAngle(int guy, int angle, int power, int direction);
