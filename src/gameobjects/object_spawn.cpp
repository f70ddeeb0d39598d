#include "gameobjects/object_spawn.h"

// The object pool arrives with the objects; until then nothing is spawned.
int spawnObject(int, int, int, int, int, int) {
    return 0;
}

void objectEndHit(int) {}

void setObjLayer(int, int) {}

void initObject(int, int, int) {}

void killObject(int) {}

void onObjectDead(int, int) {}
