#pragma once
// The portraits of the character types, which the dialogue, the super cut-in and the menus show;
// the character type files load them.

inline constexpr int kMaxAvatarTypes = 80;

inline int typeAvatar[kMaxAvatarTypes + 1] = {};  // portrait image of each type, 0 when missing
