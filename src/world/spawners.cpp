#include "world/spawners.h"

// Spawners arrive with their steps; until then nothing is spawned by the map.
void updateSpawners() {}

// Not built yet (the spawners' issue): no run unlocks a character.
int checkNewUnlocks() {
    return 0;
}
