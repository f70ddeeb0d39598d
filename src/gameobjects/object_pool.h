#pragma once
// The object pool: one array per field, indexed by object slot 1 to kMaxObjects (slot 0 is never
// live). The fields several subsystems share are declared here; the others come with the code
// that owns them.
#include "gameobjects/object_types.h"

inline constexpr int kMaxObjects = 2000;
inline constexpr int kObjectSlots = kMaxObjects + 1;

// Slot and ownership.
inline int objOn[kObjectSlots] = {};     // 1 = slot in use
inline int objType[kObjectSlots] = {};   // type id 1 to 300
inline int objOwner[kObjectSlots] = {};  // owning character, 0 = none
inline int objTeam[kObjectSlots] = {};
inline int objClass[kObjectSlots] = {};  // a character can be immune to one class
inline int objHeld[kObjectSlots] = {};   // 1 = carried by a character

// Position and motion.
inline float xobj[kObjectSlots] = {};  // x of the middle of the bottom
inline float yobj[kObjectSlots] = {};  // y of the bottom
inline float objXspeed[kObjectSlots] = {};
inline float objYspeed[kObjectSlots] = {};    // positive downward
inline int objDir[kObjectSlots] = {};         // facing: 2 right, 4 left
inline float objRotation[kObjectSlots] = {};  // degrees
inline int objStartRotation[kObjectSlots] = {};
inline int objOnGround[kObjectSlots] = {};
inline int objWeight[kObjectSlots] = {};
inline int objAiKind[kObjectSlots] = {};  // behaviour code 0 to 19

// Size and hits.
inline int objHeight[kObjectSlots] = {};
inline int objHitWidth[kObjectSlots] = {};
inline int objHalfWidth[kObjectSlots] = {};
inline int objRadius[kObjectSlots] = {};  // radius against plain platforms
inline int objHurt[kObjectSlots] = {};    // 1 = hurts characters
inline int objDamage[kObjectSlots] = {};
inline int objFixedImpact[kObjectSlots] = {};    // impact strength against switches
inline int objGhostToPlayer[kObjectSlots] = {};  // 1 = no character collision
inline int objCircleAmount[kObjectSlots] = {};
inline int objCircleSize[kObjectSlots][kMaxObjCircles + 1] = {};  // diameter of each hit circle
// Hit circles in polar form about the object, turned with it.
inline int objCircleAngle[kObjectSlots][kMaxObjCircles + 1] = {};  // degrees
inline int objCircleDist[kObjectSlots][kMaxObjCircles + 1] = {};
// Polygon vertices 0 to objPolyAmount: offsets from the bottom middle, y upward.
inline int objPolyAmount[kObjectSlots] = {};
inline int objPolyX[kObjectSlots][kObjPolyPoints] = {};
inline int objPolyY[kObjectSlots][kObjPolyPoints] = {};

// Beams.
inline float objBeamEndX[kObjectSlots] = {};  // offset of the beam's full end
inline float objBeamEndY[kObjectSlots] = {};
inline int objBeamLen[kObjectSlots] = {};     // current length
inline int objBeamMaxLen[kObjectSlots] = {};  // full length, 0 = not a beam
inline int objAiParam1[kObjectSlots] = {};    // first behaviour parameter; for beams the width

// Life.
inline int objDuration[kObjectSlots] = {};     // 1 = limited life
inline int objDurationSeq[kObjectSlots] = {};  // life in frames

// Drawing and frame animation.
inline int objLayer[kObjectSlots] = {};  // draw layer: 1 to 3 after those scenery layers, 99 last
inline int objFrameAmount[kObjectSlots] = {};
inline int objCurFrame[kObjectSlots] = {};                      // frame shown, 1 to objFrameAmount
inline int objFrameSeq[kObjectSlots] = {};                      // frames counted in the current one
inline int objFrameTime[kObjectSlots][kMaxObjFrames + 1] = {};  // length of each frame

// Killing: a killed object stays in its slot, flagged, until the dead queue is drained.
inline int objPreDead[kObjectSlots] = {};  // 1 = killed this frame
inline int objDeadId[kObjectSlots] = {};   // queued slots 1 to objDeadCount
inline int objDeadCount = 0;
inline int objDeadSpare = 0;  // write position of the queue; cleared with objDeadCount

// Per draw layer: a slot at or above the highest live slot of that layer.
inline int objLayerMax1 = 0;
inline int objLayerMax2 = 0;
inline int objLayerMax3 = 0;
