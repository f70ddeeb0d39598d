#pragma once
// The computer players: they press and hold the same input flags a player's devices set.

// One frame of the fighter's decisions against target.
void fighterAI(int guy, int target);
// One frame of the type's own behaviour against target.
void specialAI(int guy, int target);

// The nearest character in play of another team than who, of type guyType (0 = any), never who
// itself; when whoIsObject is 1, who is an object slot and its owner is left out. 0 when none.
int nearestEnemy(int who, int x, int y, int guyType, int whoIsObject);
