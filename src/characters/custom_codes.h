#pragma once
// Custom codes of animation groups and the input conditions of gotos and triggers.

// Runs the custom code of the character's current group.
void doCustomCode(int guy);
// 1 when input condition code holds for the character with buffer value b: a buffered input
// counts while its buffer is above b. Else 0.
int checkInputCondition(int guy, int code, int b);
