#pragma once
// The sounds folder listing and the sound effects loaded from it on first use.

// Lists "sounds/" into sfxName: sfx<id>-<name>.wav gives sfxName[id] = "<name>.wav". Without a
// sounds folder the program ends with the runtime error.
void scanSoundDir();
// Loads sound soundId unless it is loaded already, looping when the object type in typeSpot has
// a hearing range; the first load decides for every later user.
void loadObjSound(int soundId, int typeSpot);
// Release what the handle stands for; the caller clears its own copy.
void freeImageHandle(int handle);
void freeSoundHandle(int handle);
void resetSoundTables();
