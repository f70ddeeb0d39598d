#pragma once
// The capture-the-flag flags 1 to 3 (the flag prefix).

inline constexpr int kMaxFlags = 3;
inline constexpr int kFlagSlots = kMaxFlags + 1;
