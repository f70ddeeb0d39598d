#pragma once
// The object pool: taking a slot for a new object, filling it from its type, and giving it back
// through the dead queue.

// Spawns an object of type typeId at (x, y) with the given facing, owned by character ownerGuy
// (0 = none), or with the owner and team of object copyFromObj when that is above 0. Gives the
// object slot, 0 when nothing was spawned: the type is not loaded, or the pool is full and no
// object passing through platforms or characters can be taken over.
int spawnObject(int ownerGuy, int x, int y, int facing, int typeId, int copyFromObj);

// While the object loop runs, and the update pass of a frame around it, the search for a free
// slot goes on from where the last one ended (each spawn would otherwise pass every slot in use),
// so every slot freed meanwhile is freed through freeObjectSlot.
void keepFreeSlotSearch();
void endFreeSlotSearch();
// Gives the slot back at once, without the dead queue.
void freeObjectSlot(int obj);

// Fills a taken slot from its type, owned by ownerGuy or by the owner of copyFromObj. Type 0
// ends the program.
void initObject(int obj, int ownerGuy, int copyFromObj);

// Resets the object after a hit or at its end, stopping its looping sound.
void objectEndHit(int obj);

// Puts the object in draw layer layer and raises that layer's bound.
void setObjLayer(int obj, int layer);

// Queues a live object for removal; it stays in its slot, skipped by drawing and contacts, until
// the queue is drained. A slot already queued is not queued again.
void killObject(int obj);
// The effects of the object's death; other is the object that caused it, or 0.
void onObjectDead(int obj, int other);

// Frees every queued slot and empties the queue; printSlots prints each slot freed, as the menu's
// object loop does.
void drainDeadQueue(bool printSlots);

// Stops the looping sound of a sound-source object.
void stopObjectSound(int obj);

// Frees slots 1 to objAmount, silencing every looping object sound, for the menu.
void emptyObjectPool();
