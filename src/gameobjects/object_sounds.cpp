#include "gameobjects/object_sounds.h"

#include <algorithm>
#include <string>

#include "gameobjects/object_pool.h"
#include "gameobjects/object_types.h"
#include "platform/audio.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/content_folders.h"
#include "shared/slot_counts.h"
#include "shared/sound_tables.h"

namespace {

bool typeHasHearRange(int typeSpot) {
    if (typeSpot < 1) return false;
    if (typeSpot > kMaxObjTypeSpots) {
        Print("object type spot " + intText(typeSpot) +
              " is out of range; its sound will not loop");
        return false;
    }
    return objTypeHearRange[typeSpot] > 0;
}

bool hasLoopingChannel(int obj) {
    return objOn[obj] == 1 && objHearRange[obj] > 0 && objSoundChannel[obj] != 0;
}

}  // namespace

void loadObjSound(int soundId, int typeSpot) {
    if (soundId < 0 || soundId > kMaxSoundHandles) {
        Print("sound id " + intText(soundId) + " is out of range");
        return;
    }
    // Animations and object types name their sounds again and again as fighters and objects come
    // into play: a sound that failed once fails again, so it is tried, and reported, once.
    if (sfxHandle[soundId] != 0 || sfxRefused[soundId]) return;
    const std::string name = soundId <= kMaxSoundNames ? sfxName[soundId] : std::string();
    // The sounds folder lists no sound of this id: there is no file to look for, and a search
    // of the folder for every group that names it would be the whole cost of loading.
    if (name.empty()) return;
    const int options = typeHasHearRange(typeSpot) ? kSoundLoop : 0;
    sfxHandle[soundId] = LoadSound(soundsDir + "sfx" + intText(soundId) + "-" + name, options);
    sfxRefused[soundId] = sfxHandle[soundId] == 0;
}

void pauseObjectSounds() {
    for (int obj = 1; obj <= lastObjectSlot(); ++obj)
        if (hasLoopingChannel(obj)) PauseChannel(objSoundChannel[obj]);
}

void resumeObjectSounds() {
    for (int obj = 1; obj <= lastObjectSlot(); ++obj)
        if (hasLoopingChannel(obj)) ResumeChannel(objSoundChannel[obj]);
}
