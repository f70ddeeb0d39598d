#pragma once
// The computer players: they press and hold the same input flags a player's devices set.

// One frame of the fighter's decisions against target.
void fighterAI(int guy, int target);
// One frame of the type's own behaviour against target.
void specialAI(int guy, int target);

// The living character nearest to (x, y) on another team than who, measured to its middle; ties
// go to the lower slot, and characters that are never targets are skipped. A guyType above 0
// accepts only that character type. When whoIsObject is 1, who is an object: its team counts
// and its owner is skipped; otherwise who is a character and never its own enemy. 0 when none.
int nearestEnemy(int who, int x, int y, int guyType, int whoIsObject);
// As nearestEnemy, among the human-controlled characters only (zai 0).
int nearestPlayerEnemy(int who, int x, int y, int guyType, int whoIsObject);
// The living character of any team nearest to (x, y), of type guyType when above 0, never the
// slot `skipped` (0 skips none). 0 when none.
int nearestCharOfType(int x, int y, int guyType, int skipped);
