#pragma once
// Sound effects by id: the names found in the sounds folder and the handles loaded from them.
#include <string>

inline constexpr int kMaxSoundHandles = 149;
inline constexpr int kMaxSoundNames = 128;

inline int sfxHandle[kMaxSoundHandles + 1] = {};  // loaded sound of each id, 0 = not loaded
// Ids whose file was tried and gave no sound: a file that cannot be loaded is not opened again.
inline bool sfxRefused[kMaxSoundHandles + 1] = {};
inline std::string sfxName[kMaxSoundNames + 1] = {};  // file name part after "sfx<id>-"
inline int sfxNameAmount = 0;                         // count kept by scanSoundDir

// Shortcuts to the preloaded effects.
inline int sndClash = 0;     // sound 4
inline int sndAccept = 0;    // sound 6
inline int sndHitA = 0;      // sound 65
inline int sndHitB = 0;      // sound 65
inline int sndDialog = 0;    // sound 83
inline int sndItemDrop = 0;  // sound 84
inline int sndRefuse = 0;    // sound 69
