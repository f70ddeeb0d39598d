#pragma once
// The capture-the-flag flags 1 to 3 (the flag prefix).

inline constexpr int kMaxFlags = 3;
inline constexpr int kFlagSlots = kMaxFlags + 1;
inline constexpr int kMapFlags = 2;  // flags 1 and 2 have their points in the map

inline int flagX[kFlagSlots] = {};  // where the flag stands
inline int flagY[kFlagSlots] = {};
inline int flagCarrier[kFlagSlots] = {};  // character carrying the flag
inline int flagCarried[kFlagSlots] = {};  // 1 = carried
inline int flagHomeX[kFlagSlots] = {};    // where a returned flag goes
inline int flagHomeY[kFlagSlots] = {};
inline int flagBaseX[kFlagSlots] = {};  // by team: its capture point and start
inline int flagBaseY[kFlagSlots] = {};

inline int flagAmount = 0;              // flags in play: 0, 1 or 2
inline int flagImage[kFlagSlots] = {};  // image drawn at each flag
