#pragma once
// The players chosen in the menus (on, and played by the computer), restored into the character
// slots at every game start and kept from them when the menus come back.
#include "shared/slot_counts.h"

inline int menuPlayerOn[kCharacterSlots] = {};
inline int menuPlayerCpu[kCharacterSlots] = {};
