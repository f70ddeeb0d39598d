#pragma once
// The character-type tables (the guy prefix), indexed by type id 1 to 59.

inline constexpr int kMaxCharTypes = 59;
inline constexpr int kCharTypeSlots = kMaxCharTypes + 1;
