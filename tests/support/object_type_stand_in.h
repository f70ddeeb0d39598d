#pragma once
// Object types known to the pool without a file: the spot is taken and every field of its row
// stays as the test leaves it.
#include "gameobjects/object_types.h"

inline void standInObjectType(int typeId, int spot) {
    objTypeLoaded[typeId] = 1;
    objSpot[typeId] = spot;
    objSpotUsed[spot] = 1;
}
