#include "gameobjects/emission_patterns.h"

// Emission patterns arrive with their own rules; until then nothing is emitted.
void emitObjects(int, int, int, int, int, int, int, int, float, int, int, int, int) {}

void aimEmittedObject(int, int) {}

int randomEmitType(int) {
    return 0;
}

void copyEmitColour(int, int) {}
