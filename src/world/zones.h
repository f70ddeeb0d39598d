#pragma once
// The computer fighter's zones of the map: AI zones 1 to aiZoneAmount and jump zones 1 to
// jumpZoneAmount.

inline constexpr int kMaxZones = 50;
inline constexpr int kZoneSlots = kMaxZones + 1;

inline int aiZoneAmount = 0;
inline int aiZoneX[kZoneSlots] = {};
inline int aiZoneY[kZoneSlots] = {};
inline int aiZoneW[kZoneSlots] = {};
inline int aiZoneH[kZoneSlots] = {};
inline int aiZoneJumpDir[kZoneSlots] = {};  // 2 or 4
inline int aiZoneOn[kZoneSlots] = {};       // 1 = enabled
inline int aiZoneSpare[kZoneSlots] = {};    // stored, never used
inline int aiZonePlat[kZoneSlots] = {};     // platform the zone follows, 0 = fixed

inline int jumpZoneAmount = 0;
inline int jumpZoneX[kZoneSlots] = {};
inline int jumpZoneY[kZoneSlots] = {};
inline int jumpZoneW[kZoneSlots] = {};
inline int jumpZoneH[kZoneSlots] = {};
inline int jumpZoneDir[kZoneSlots] = {};  // 2 right, 4 left
inline int jumpZoneKind[kZoneSlots] = {};
inline int jumpZoneHeight[kZoneSlots] = {};
inline int jumpZonePlat[kZoneSlots] = {};

// Zones that follow a platform: the zone numbers 1 to the attached amount, each zone's offset
// from its platform and its horizontal extent.
inline int aiZoneAttachedAmount = 0;
inline int aiZoneAttached[kZoneSlots] = {};
inline int aiZonePlatX[kZoneSlots] = {};
inline int aiZonePlatY[kZoneSlots] = {};
inline int aiZoneLeft[kZoneSlots] = {};
inline int aiZoneRight[kZoneSlots] = {};
inline int jumpZoneAttachedAmount = 0;
inline int jumpZoneAttached[kZoneSlots] = {};
inline int jumpZonePlatX[kZoneSlots] = {};
inline int jumpZonePlatY[kZoneSlots] = {};
inline int jumpZoneLeft[kZoneSlots] = {};
inline int jumpZoneRight[kZoneSlots] = {};
