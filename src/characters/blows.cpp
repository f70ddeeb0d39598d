#include "characters/blows.h"

// Blows, grabs and carried objects arrive with the combat; until then nobody is hit or held.
void releaseHolds(int) {}

void resolveBlows(int) {}

int blowsCollide(int, int) {
    return 0;
}

void blowClash(int, int) {}

int tryGrab(int, int, int, int, int) {
    return 0;
}

void launchFromBlow(int, int, int) {}

void objectTouchesChar(int, int) {}

void hazardLaunch(int, int) {}

void clearHitLinks(int) {}
