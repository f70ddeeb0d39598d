#include "world/spawners.h"

// Spawners arrive with their steps; until then nothing is spawned by the map.
void updateSpawners() {}

int checkNewUnlocks() {
    return 0;
}
