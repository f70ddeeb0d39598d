#pragma once
// Taking a slot of the object pool for a new object.

// Spawns an object of type typeId at (x, y) with the given facing, owned by character ownerGuy
// (0 = none), or with the owner and team of object copyFromObj when that is above 0. Gives the
// object slot, 0 when nothing was spawned.
int spawnObject(int ownerGuy, int x, int y, int facing, int typeId, int copyFromObj);

// Resets the object after a hit or at its end, stopping its looping sound.
void objectEndHit(int obj);

// Puts the object in draw layer layer and raises that layer's bound.
void setObjLayer(int obj, int layer);

// Fills a taken slot from its type, owned by ownerGuy or by the owner of copyFromObj.
void initObject(int obj, int ownerGuy, int copyFromObj);
// Queues a live object for removal.
void killObject(int obj);
// The effects of the object's death; other is the object that caused it, or 0.
void onObjectDead(int obj, int other);
