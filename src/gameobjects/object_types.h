#pragma once
// The object-type tables (the objType prefix), indexed by spot 1 to kMaxObjTypeSpots (spot 0
// unused), and the tables by type id 1 to kMaxObjTypeIds that map a type to its spot.

inline constexpr int kMaxObjTypeSpots = 200;
inline constexpr int kMaxObjTypeIds = 300;
inline constexpr int kMaxObjCircles = 20;  // hit circles 1 to 20
inline constexpr int kMaxObjFrames = 19;   // frames 1 to 19
inline constexpr int kObjPolyPoints = 30;  // polygon vertices 0 to 29

inline int objTypeHearRange[kMaxObjTypeSpots + 1] = {};  // hearing range of the type's sound

// By type id.
inline int objSpot[kMaxObjTypeIds + 1] = {};        // spot holding the type's row
inline int objSpotUsed[kMaxObjTypeIds + 1] = {};    // 1 = the spot is taken
inline int objTypeLoaded[kMaxObjTypeIds + 1] = {};  // 1 = the type is loaded
inline int itemEnabled[kMaxObjTypeIds + 1] = {};    // 1 = the type may drop as an item
