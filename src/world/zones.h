#pragma once
// The computer fighter's zones of the map: AI zones 1 to aiZoneAmount and jump zones 1 to
// jumpZoneAmount.

inline constexpr int kMaxZones = 50;
inline constexpr int kZoneSlots = kMaxZones + 1;

inline int aiZoneAmount = 0;
inline int jumpZoneAmount = 0;
