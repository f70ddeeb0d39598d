#pragma once
// The music of the level: slots 1 to 5, each a sound and the channel playing it.

#include <string>

inline constexpr int kMaxMusicSlots = 5;

inline int musicChannel[kMaxMusicSlots + 1] = {};            // channel playing the slot, 0 = none
inline int musicId[kMaxMusicSlots + 1] = {};                 // music number of sounds/music<id>.wav
inline int musicSound[kMaxMusicSlots + 1] = {};              // loaded sound, 0 = none
inline std::string musicSoundFile[kMaxMusicSlots + 1] = {};  // the file the slot's sound holds
