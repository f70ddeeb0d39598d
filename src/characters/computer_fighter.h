#pragma once
// The computer players: they press and hold the same input flags a player's devices set.

// One frame of the fighter's decisions against target: a new move now and then, a new target
// on screen, the map's AI zones and jump zones, moving hazards, drops and dodges, then the chase
// and the blow once the target is in reach.
void fighterAI(int guy, int target);

// No decision of fighterAI changes an object: between these two calls the objects that may hurt
// the fighters are listed once, at the first dodge, for all of them. A special AI may shoot, so
// the list is closed while one runs and opened afresh after it.
void openThreatList();
void closeThreatList();

// The living character nearest to (x, y) on another team than who, measured to its middle; ties
// go to the lower slot, and characters that are never targets are skipped. A guyType above 0
// accepts only that character type. When whoIsObject is 1, who is an object: its team counts
// and its owner is skipped; otherwise who is a character and never its own enemy. 0 when none.
int nearestEnemy(int who, int x, int y, int guyType, int whoIsObject);
// As nearestEnemy, among the characters the players control.
int nearestPlayerEnemy(int who, int x, int y, int guyType, int whoIsObject);
// As nearestEnemy, of any team, and never the slot `skipped` (0 skips none).
int nearestCharOfType(int x, int y, int guyType, int skipped);

// Sets aiTarget of guy to the nearest living enemy inside the view grown by margin, measured
// between their feet; helpers are passed over, and an intangible guy targets no one. 1 when
// one was found, else 0 (and aiTarget 0).
int nearestEnemyOnScreen(int guy, int margin);

// nextBlowAni of guy: the animation its move table gives for move code blow (the still attack
// for codes without an entry).
void pickBlowAni(int guy, int blow);

// Holds the direction toward the target; the dash also fills that direction's press buffer.
void pressTowardTarget(int guy, int target);
void dashTowardTarget(int guy, int target);

// The first jump zone holding the character's feet, 0 when none.
int firstJumpZoneHolding(int guy);

// 1 when (x, y) lies strictly inside an enabled AI zone.
int inAiZone(int x, int y);
