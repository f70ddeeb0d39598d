#pragma once
// game.cfg (display, sound and language) and keys.cfg (the controls of players 1 to 4): flat
// little-endian Int32 values in the program's folder, read at start-up and written back whole.
#include <string>

#include "shared/game_settings.h"
#include "shared/slot_counts.h"

inline constexpr int kControlPlayers = 4;  // players 1 to 4 have controls in keys.cfg
inline constexpr int kHighestJoyButton = 15;

// Controls by player number 1 to 4; the rows above belong to the other character slots.
inline int inputDevice[kCharacterSlots] = {};  // 0 keyboard, 1 game controller
inline int joyPort[kCharacterSlots] = {};      // controller port 0 to 3
// Keyboard bindings, as virtual-key codes 1 to 255 (0 = none).
inline int keyBindUp[kCharacterSlots] = {};
inline int keyBindLeft[kCharacterSlots] = {};
inline int keyBindRight[kCharacterSlots] = {};
inline int keyBindDown[kCharacterSlots] = {};
inline int keyBindShoot[kCharacterSlots] = {};
inline int keyBindSpecial[kCharacterSlots] = {};
inline int keyBindJump[kCharacterSlots] = {};
inline int keyBindBlock[kCharacterSlots] = {};
inline int keyBindChange[kCharacterSlots] = {};
// Controller bindings: the four directions follow the stick, the rest are buttons 0 to 15.
inline int joyBindUp[kCharacterSlots] = {};
inline int joyBindLeft[kCharacterSlots] = {};
inline int joyBindRight[kCharacterSlots] = {};
inline int joyBindDown[kCharacterSlots] = {};
inline int joyBindShoot[kCharacterSlots] = {};
inline int joyBindSpecial[kCharacterSlots] = {};
inline int joyBindJump[kCharacterSlots] = {};
inline int joyBindBlock[kCharacterSlots] = {};
inline int joyBindChange[kCharacterSlots] = {};

// 1 when game.cfg was read and holds a language; 0 when it is missing, too short, corrupted or
// unreadable, and the caller then writes the defaults. A file larger than any game.cfg is kept
// aside as game.cfg.bad first; one that is there but cannot be read is left as it is and not
// saved over in this run. A setting outside the values the menus give it takes its default, with
// a line.
int loadGameConfig();
void saveGameConfig();
// The defaults of a first run, stored in memory and in game.cfg.
void writeDefaultGameConfig();
// Reads the controls of players 1 to 4. A missing or damaged keys.cfg (too short, or larger than
// any keys.cfg) gives every player the default controls and is replaced by a file of them, a
// damaged one kept first as keys.cfg.bad; one that is there but cannot be read gives the
// defaults too, and is left as it is and not saved over in this run. A keyboard player of the
// file without a single key takes the defaults, which are written back. Values the controls
// cannot hold are read as 0.
void loadKeysConfig();
void saveKeysConfig();

// The settings, the controls and the progress tables back at their start values.
void resetSettingsAndProgress();
