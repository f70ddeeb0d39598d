#include "characters/movement_physics.h"

// Movement and airborne physics arrive with the characters' motion; until then nobody moves.
void zman(int) {}

void applyScriptedDrift(int) {}

void checkCharAnimation(int) {}

void moveCharX(int, int, float) {}

void moveCharY(int, float) {}
