#pragma once
// The platform tables (the plat prefix): one array per field, indexed by platform 1 to
// kMaxPlatforms. Fields read from the map file and the run-time state that the platform code
// keeps beside them.
#include <algorithm>
#include <list>
#include <string>

#include "shared/slot_counts.h"

inline constexpr int kMaxPlatforms = 2049;
inline constexpr int kPlatformSlots = kMaxPlatforms + 1;
inline constexpr int kMaxPlatDrops = 200;   // drops 1 to 200
inline constexpr int kMaxPlatLinks = 10;    // links 1 to 10
inline constexpr int kPlatPolyPoints = 10;  // polygon vertices 0 to 9
inline constexpr int kMaxPlatPolyIndex = kPlatPolyPoints - 1;
inline constexpr int kMaxPlatTiles = 30;       // attached scenery pieces 1 to 30
inline constexpr int kMaxPlatPathPoints = 40;  // path points and conditional actions 1 to 40
inline constexpr int kMaxPlatActions = kMaxPlatPathPoints;
inline constexpr int kMaxPlatSubs = 20;  // stored pairs 1 to 20

// Geometry.
inline float platX[kPlatformSlots] = {};  // top-left corner
inline float platY[kPlatformSlots] = {};
inline int platW[kPlatformSlots] = {};
inline int platH[kPlatformSlots] = {};
inline float platOldX[kPlatformSlots] = {};  // position at the start of the frame
inline float platOldY[kPlatformSlots] = {};
inline int platPolyAmount[kPlatformSlots] = {};  // highest vertex index of polygon A
// Polygon A, the collision outline, clockwise from the top-left corner; polygon B the top band
// and polygon C the bottom band of it, 20 px deep.
inline float platPolyAX[kPlatformSlots][kPlatPolyPoints] = {};
inline float platPolyAY[kPlatformSlots][kPlatPolyPoints] = {};
inline float platPolyBX[kPlatformSlots][kPlatPolyPoints] = {};
inline float platPolyBY[kPlatformSlots][kPlatPolyPoints] = {};
inline float platPolyCX[kPlatformSlots][kPlatPolyPoints] = {};
inline float platPolyCY[kPlatformSlots][kPlatPolyPoints] = {};
inline int platIsPolygon[kPlatformSlots] = {};  // 1 = the map gave an outline
inline int platSlopeDir[kPlatformSlots] = {};   // 0 box; outline: 1 vertex 0 below vertex 1, else 2
inline int platOneWay[kPlatformSlots] = {};     // 1 = stood on from above, passed from below
inline int platCoreOnly[kPlatformSlots] = {};   // > 0: only a box of half the size counts
inline int platIgnore[kPlatformSlots] = {};     // 1 skipped by characters, 2 by objects
inline int platNoDrop[kPlatformSlots] = {};     // > 0: the computer never drops through it
inline int platLedge[kPlatformSlots] = {};      // ledge grab: 0 none, 1 both edges, 2 and 3 one
inline int platCrush[kPlatformSlots] = {};      // 1 = crushes a character caught under it
inline int platMaterial[kPlatformSlots] = {};
inline int platLiquid[kPlatformSlots] = {};      // 1 = liquid
inline int platSplashType[kPlatformSlots] = {};  // object type of the splash
inline int platStick[kPlatformSlots] = {};       // 1 = y has reached the current path point
inline float platConveyX[kPlatformSlots] = {};   // speed given to what rests on it
inline float platConveyY[kPlatformSlots] = {};
inline int platOn[kPlatformSlots] = {};  // 1 = exists
inline int platDifficulty[kPlatformSlots] = {};

// Path.
inline int platPointAmount[kPlatformSlots] = {};  // 0 = never moves
inline int platCurPoint[kPlatformSlots] = {};     // point the platform heads for
inline int platPointX[kPlatformSlots][kMaxPlatPathPoints + 1] = {};
inline int platPointY[kPlatformSlots][kMaxPlatPathPoints + 1] = {};
inline float platPointSpeed[kPlatformSlots][kMaxPlatPathPoints + 1] = {};
inline int platPointEvent[kPlatformSlots][kMaxPlatPathPoints + 1] = {};
inline int platPointTrigger[kPlatformSlots][kMaxPlatPathPoints + 1] = {};
inline int platPointWait[kPlatformSlots][kMaxPlatPathPoints + 1] = {};
inline int platPointWaitMax[kPlatformSlots][kMaxPlatPathPoints + 1] = {};
inline int platPointNeedEvent[kPlatformSlots][kMaxPlatPathPoints + 1] = {};
inline int platPointSound[kPlatformSlots][kMaxPlatPathPoints + 1] = {};
inline int platPointFire[kPlatformSlots][kMaxPlatPathPoints + 1] = {};
inline int platPointWaitCount[kPlatformSlots][kMaxPlatPathPoints + 1] = {};
inline int platPointWaitInit[kPlatformSlots][kMaxPlatPathPoints + 1] = {};
inline int platPointRelX[kPlatformSlots][kMaxPlatPathPoints + 1] = {};  // from the parent
inline int platPointRelY[kPlatformSlots][kMaxPlatPathPoints + 1] = {};
inline int platBrakeDist[kPlatformSlots] = {};
inline float platSpeedStep[kPlatformSlots] = {};
inline float platCurSpeed[kPlatformSlots] = {};
inline float platXspeed[kPlatformSlots] = {};
inline float platYspeed[kPlatformSlots] = {};
inline int platJumpFrom[kPlatformSlots] = {};
inline int platJumpTo[kPlatformSlots] = {};
inline int platStopPoint[kPlatformSlots] = {};
inline int platNeedEvent[kPlatformSlots] = {};
inline int platMoveEvent[kPlatformSlots] = {};
inline int platParent[kPlatformSlots] = {};
inline float platParentAngle[kPlatformSlots] = {};
inline int platWaitCount[kPlatformSlots] = {};
inline int platArrivedX[kPlatformSlots] = {};
inline int platArrivedY[kPlatformSlots] = {};
inline int platStopped[kPlatformSlots] = {};

// Hazard.
inline int platHazard[kPlatformSlots] = {};
inline int platHazardAngle[kPlatformSlots] = {};
inline float platHazardForce[kPlatformSlots] = {};
inline int platHazardDiv[kPlatformSlots] = {};
inline int platHazardAni[kPlatformSlots] = {};
inline int platHazardGroup[kPlatformSlots] = {};
inline int platHazardDamage[kPlatformSlots] = {};
inline int platHazardSound[kPlatformSlots] = {};  // sound of a hazard touch
inline int platHazardFallTime[kPlatformSlots] = {};
inline int platHazardSpawn[kPlatformSlots] = {};

// Switch and break.
inline int platSwitchKind[kPlatformSlots] = {};
inline int platSwitchEvent[kPlatformSlots] = {};
inline int platPressedValue[kPlatformSlots] = {};
inline int platReleasedValue[kPlatformSlots] = {};
inline int platPresser[kPlatformSlots] = {};
inline int platSwitchOn[kPlatformSlots] = {};
inline int platByChar[kPlatformSlots] = {};
inline int platByObj[kPlatformSlots] = {};
inline int platMinImpact[kPlatformSlots] = {};
inline int platReqAniType[kPlatformSlots] = {};
inline int platReqGroup[kPlatformSlots] = {};
inline int platReqAniState[kPlatformSlots] = {};
inline int platReqType[kPlatformSlots] = {};
inline int platMinWeight[kPlatformSlots] = {};
inline int platReqClass[kPlatformSlots] = {};
inline int platBump[kPlatformSlots] = {};
inline int platSound[kPlatformSlots] = {};
inline int platSound2[kPlatformSlots] = {};  // loaded, never played
inline int platEvent[kPlatformSlots] = {};
inline int platFireState[kPlatformSlots] = {};
inline int platFireDelay[kPlatformSlots] = {};
inline int platFireLink[kPlatformSlots] = {};
inline int platFireLinkDelay[kPlatformSlots] = {};
inline int platDropLayer[kPlatformSlots] = {};
inline int platDropAmount[kPlatformSlots] = {};
inline int platDropX[kPlatformSlots][kMaxPlatDrops + 1] = {};
inline int platDropY[kPlatformSlots][kMaxPlatDrops + 1] = {};
inline int platDropType[kPlatformSlots][kMaxPlatDrops + 1] = {};
inline int platDropRotation[kPlatformSlots][kMaxPlatDrops + 1] = {};
inline int platDropDir[kPlatformSlots][kMaxPlatDrops + 1] = {};
inline int platTileAmount[kPlatformSlots] = {};  // scenery pieces of the platform
inline int platTileLayer[kPlatformSlots][kMaxPlatTiles + 1] = {};
inline int platTileIndex[kPlatformSlots][kMaxPlatTiles + 1] = {};
inline int platLinkAmount[kPlatformSlots] = {};
inline int platLink[kPlatformSlots][kMaxPlatLinks + 1] = {};
inline int platFireCount[kPlatformSlots] = {};
inline int platPressed[kPlatformSlots] = {};
inline int platAtPressed[kPlatformSlots] = {};
inline int platLastEventValue[kPlatformSlots] = {};

// Conditions and actions.
inline int platHasStageBlock[kPlatformSlots] = {};  // 1 = the record carries the action block
inline int platStageMap[kPlatformSlots] = {};
inline int platActAmount[kPlatformSlots] = {};
inline int platActIndex[kPlatformSlots][kMaxPlatActions + 1] = {};
inline int platActOp[kPlatformSlots][kMaxPlatActions + 1] = {};
inline int platActValue[kPlatformSlots][kMaxPlatActions + 1] = {};
inline int platActKind[kPlatformSlots][kMaxPlatActions + 1] = {};
inline int platActX[kPlatformSlots][kMaxPlatActions + 1] = {};
inline int platActY[kPlatformSlots][kMaxPlatActions + 1] = {};
inline int platActTarget[kPlatformSlots][kMaxPlatActions + 1] = {};
inline int platActArg[kPlatformSlots][kMaxPlatActions + 1] = {};
inline int platActTable[kPlatformSlots][kMaxPlatActions + 1] = {};
inline int platActDone[kPlatformSlots][kMaxPlatActions + 1] = {};

// Stored and never used.
inline int platSpare[kPlatformSlots] = {};
inline int platSubAmount[kPlatformSlots] = {};
inline int platSubA[kPlatformSlots][kMaxPlatSubs + 1] = {};
inline int platSubB[kPlatformSlots][kMaxPlatSubs + 1] = {};
inline int platFlagA[kPlatformSlots] = {};
inline int platFrameFlag[kPlatformSlots] = {};

// Per character, in platform-sized tables indexed by character slot.
inline int zPlatUnder[kPlatformSlots] = {};  // platform stood on this frame
inline int zPlatLast[kPlatformSlots] = {};   // last platform stood on or touched
inline int zPlatHub[kPlatformSlots] = {};
inline int zStageDoor[kPlatformSlots] = {};

// Platform numbers as decimal texts.
inline std::list<std::string> platRemoved;      // broken this level
inline std::list<std::string> platLandedList;   // landed on this frame
inline std::list<std::string> platTouchedList;  // touched this frame

// A platform slot of the tables: 1 to kMaxPlatforms.
inline bool isPlatform(int p) {
    return p >= 1 && p <= kMaxPlatforms;
}

// The highest platform the platform loops visit: platAmount, kept inside the tables.
inline int lastPlatformSlot() {
    return std::clamp(platAmount, 0, kMaxPlatforms);
}
