#pragma once
// The sounds folder listing and the sound effects loaded from it on first use.

// Lists "sounds/" into sfxName: sfx<id>-<name>.wav gives sfxName[id] = "<name>.wav". Without a
// sounds folder the program ends with the runtime error.
void scanSoundDir();
// Release what the handle stands for; the caller clears its own copy.
void freeImageHandle(int handle);
void freeSoundHandle(int handle);
// Plays sound effect id once when sound effects are on and the id names a loaded sound.
void playSfx(int id);
void resetSoundTables();
