#include "gameobjects/object_spawn.h"

#include <algorithm>

#include "gameobjects/object_contact_grid.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_types.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/slot_counts.h"

namespace {

// Spawning never loads a type, so a type the content forgot to load spawns nothing. Its first
// refused spawn is logged; a spawner or a move that keeps asking for it does not fill the log.
bool typeLoaded(int typeId) {
    if (typeId < 1 || typeId > kMaxObjTypeIds) return false;
    return objTypeLoaded[typeId] == 1 && objSpot[typeId] >= 1 &&
           objSpot[typeId] <= kMaxObjTypeSpots;
}

void reportUnloadedType(int typeId) {
    const bool inTable = typeId >= 1 && typeId <= kMaxObjTypeIds;
    if (inTable && objTypeSpawnRefused[typeId] == 1) return;
    if (inTable) objTypeSpawnRefused[typeId] = 1;
    Print("spawnObject: obj type=" + intText(typeId) + " is not loaded, nothing spawned");
}

// While kept, every slot below noFreeSlotBelow is in use.
bool freeSlotSearchKept = false;
int noFreeSlotBelow = 1;

int firstFreeSlot() {
    const int from = freeSlotSearchKept ? noFreeSlotBelow : 1;
    for (int obj = from; obj <= kMaxObjects; ++obj) {
        if (objOn[obj] != 0) continue;
        if (freeSlotSearchKept) noFreeSlotBelow = obj;
        return obj;
    }
    if (freeSlotSearchKept) noFreeSlotBelow = kMaxObjects + 1;
    return 0;
}

int firstSlotWith(const int (&flag)[kObjectSlots]) {
    for (int obj = 1; obj <= kMaxObjects; ++obj) {
        if (flag[obj] == 1) return obj;
    }
    return 0;
}

// A queued slot that is taken over leaves the queue, so the drain does not free the new object.
void leaveDeadQueue(int obj) {
    const int count = objDeadCount < kMaxObjects ? objDeadCount : kMaxObjects;
    int kept = 0;
    for (int k = 1; k <= count; ++k) {
        if (objDeadId[k] != obj) objDeadId[++kept] = objDeadId[k];
    }
    objDeadCount = kept;
    objDeadSpare = kept;
}

// The old object vanishes without any death effect; only its looping sound stops with it.
void takeOver(int obj) {
    stopObjectSound(obj);
    if (objPreDead[obj] == 1) leaveDeadQueue(obj);
}

// In a full pool an object passing through platforms is given up first, then one passing through
// characters.
int slotTakenOver() {
    int obj = firstSlotWith(objGhostToPlat);
    if (obj == 0) obj = firstSlotWith(objGhostToPlayer);
    if (obj != 0) takeOver(obj);
    return obj;
}

int takeSlot() {
    const int obj = firstFreeSlot();
    if (obj != 0) return obj;
    return slotTakenOver();
}

}  // namespace

int spawnObject(int ownerGuy, int x, int y, int facing, int typeId, int copyFromObj) {
    // Type 0 is a fault in the game itself: it goes on to the end of the program in initObject.
    if (typeId != 0 && !typeLoaded(typeId)) {
        reportUnloadedType(typeId);
        return 0;
    }
    const int obj = takeSlot();
    if (obj == 0) {
        Print("ERROR:" + intText(kMaxObjects) + " objects taken");
        return 0;
    }
    if (objAmount < obj) objAmount = obj;
    objOn[obj] = 1;
    xobj[obj] = static_cast<float>(x);
    yobj[obj] = static_cast<float>(y);
    objDir[obj] = facing;
    objType[obj] = typeId;
    noteObjectSpawned(obj);
    initObject(obj, ownerGuy, copyFromObj);
    return obj;
}

void keepFreeSlotSearch() {
    freeSlotSearchKept = true;
    noFreeSlotBelow = 1;
}

void endFreeSlotSearch() {
    freeSlotSearchKept = false;
    noFreeSlotBelow = 1;
}

void freeObjectSlot(int obj) {
    if (!isObject(obj)) return;
    objOn[obj] = 0;
    noFreeSlotBelow = std::min(noFreeSlotBelow, obj);
}

void setObjLayer(int obj, int layer) {
    if (obj < 1 || obj > kMaxObjects) return;
    objLayer[obj] = layer;
    if (layer == 1 && objLayerMax1 < obj) objLayerMax1 = obj;
    if (layer == 2 && objLayerMax2 < obj) objLayerMax2 = obj;
    if (layer == 3 && objLayerMax3 < obj) objLayerMax3 = obj;
}
