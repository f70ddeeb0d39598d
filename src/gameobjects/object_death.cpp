// Killing objects, the dead queue that gives their slots back, and what a death sets off.
#include <algorithm>

#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/quiz_questions.h"
#include "platform/audio.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "world/trigger_areas.h"

namespace {

void toggleLinkedEvent(int obj) {
    const int event = objLinkedEvent[obj];
    if (event < 1 || event > kMaxEvents) return;
    toggleEvent(event);
    Print(">>objtype:" + intText(objType[obj]) + " onDead Event:" + intText(event));
}

}  // namespace

// objPreDead marks a queued slot, so the queue never holds a slot twice and never outgrows the
// pool.
void killObject(int obj) {
    if (!isObject(obj) || objOn[obj] != 1 || objPreDead[obj] == 1) return;
    if (objDeadSpare >= kMaxObjects) return;
    objPreDead[obj] = 1;
    objDeadSpare += 1;
    objDeadCount += 1;
    objDeadId[objDeadSpare] = obj;
    objDurationSeq[obj] = 0;
}

void drainDeadQueue(bool printSlots) {
    const int count = std::clamp(objDeadCount, 0, kMaxObjects);
    for (int k = 1; k <= count; ++k) {
        const int obj = objDeadId[k];
        if (!isObject(obj)) continue;
        freeObjectSlot(obj);
        if (printSlots) Print("dead id--> " + intText(obj));
    }
    objDeadCount = 0;
    objDeadSpare = 0;
}

void onObjectDead(int obj, int other) {
    if (!isObject(obj)) return;
    if (objLinkedEvent[obj] > 0) toggleLinkedEvent(obj);
    if (quizMode == 1) scoreQuizObject(obj, other);
}

void stopObjectSound(int obj) {
    if (isObject(obj) && objHearRange[obj] > 0) StopChannel(objSoundChannel[obj]);
}

void objectEndHit(int obj) {
    if (!isObject(obj)) return;
    objHurt[obj] = objHurtWhileMoving[obj] == 1 ? 1 : 0;
    objHeld[obj] = 0;
    stopObjectSound(obj);
}

// Slots already free may hold a sound source killed without its end, still looping.
void emptyObjectPool() {
    const int count = lastObjectSlot();
    for (int obj = 1; obj <= count; ++obj) {
        stopObjectSound(obj);
        freeObjectSlot(obj);
    }
    objAmount = 0;
    objDeadCount = 0;
    objDeadSpare = 0;
}
