#pragma once
#include <string>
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
// The music slot gets the sound of the file, loaded unless the slot holds that file already, so
// a restart or the menu after a level keeps its music instead of decoding it again. False when
// the file cannot be loaded; the slot is then empty.
bool loadMusicSlot(int slot, const std::string& file);
