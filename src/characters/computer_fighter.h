#pragma once
// The computer players: they press and hold the same input flags a player's devices set.

// One frame of the fighter's decisions against target.
void fighterAI(int guy, int target);
// One frame of the type's own behaviour against target.
void specialAI(int guy, int target);
