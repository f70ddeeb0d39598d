/*
 * Writes old and new position alike, so no movement shows.
 */
#include "support/placing.h"

#include "characters/character_slots.h"

void placeFighter(int guy, float x, float y) {
    zx[guy] = zOldX[guy] = x;
    zy[guy] = zOldY[guy] = y;
    zFallYspeed[guy] = 0.0f;
    zSpeedX[guy] = 0.0f;
    zHit[guy] = 0;
}
