#include "gameobjects/object_update.h"

// The object update arrives with the object behaviours; until then objects stand still.
void updateObject(int) {}

void updateObjects() {}
