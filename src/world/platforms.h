#pragma once
// The platform tables (the plat prefix): one array per field, indexed by platform 1 to
// kMaxPlatforms. The fields several subsystems share are declared here; the others come with the
// code that owns them.
#include <list>
#include <string>

inline constexpr int kMaxPlatforms = 2049;
inline constexpr int kPlatformSlots = kMaxPlatforms + 1;
inline constexpr int kMaxPlatDrops = 200;      // drops 1 to 200
inline constexpr int kMaxPlatLinks = 10;       // links 1 to 10
inline constexpr int kPlatPolyPoints = 10;     // polygon vertices 0 to 9
inline constexpr int kMaxPlatTiles = 30;       // attached scenery pieces 1 to 30
inline constexpr int kMaxPlatPathPoints = 40;  // path points and conditional actions 1 to 40

inline float platX[kPlatformSlots] = {};  // top-left corner
inline float platY[kPlatformSlots] = {};
inline int platW[kPlatformSlots] = {};
inline int platH[kPlatformSlots] = {};
inline float platYspeed[kPlatformSlots] = {};
inline int platOn[kPlatformSlots] = {};           // 1 = exists
inline int platOneWay[kPlatformSlots] = {};       // 1 = stood on from above, passed from below
inline int platLiquid[kPlatformSlots] = {};       // 1 = liquid
inline int platHazardSound[kPlatformSlots] = {};  // sound of a hazard touch

// Platform numbers as decimal texts.
inline std::list<std::string> platRemoved;      // broken this level
inline std::list<std::string> platLandedList;   // landed on this frame
inline std::list<std::string> platTouchedList;  // touched this frame
