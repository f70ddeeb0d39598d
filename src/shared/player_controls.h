#pragma once
// The controls of players 1 to 4 that keys.cfg holds, the controls screen changes and the input
// reads.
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
