#pragma once
// The object pool: one array per field, indexed by object slot 1 to kMaxObjects (slot 0 is never
// live). Fields named like an object-type table without the word Type are copied from it at
// spawn; the others are set by the pool or kept by the object itself. A slot taken again keeps
// the fields its spawn does not set.
#include <algorithm>

#include "gameobjects/object_types.h"
#include "shared/slot_counts.h"

inline constexpr int kMaxObjects = 2000;
inline constexpr int kObjectSlots = kMaxObjects + 1;
inline int maxObjects = kMaxObjects;  // size of the object pool; never changed

// Slot and ownership.
inline int objOn[kObjectSlots] = {};     // 1 = slot in use
inline int objType[kObjectSlots] = {};   // type id 1 to 300
inline int objOwner[kObjectSlots] = {};  // owning character, 0 = none
inline int objTeam[kObjectSlots] = {};
inline int objClass[kObjectSlots] = {};        // a character can be immune to one class
inline int objHeld[kObjectSlots] = {};         // 1 = carried by a character
inline int objGoNeutral[kObjectSlots] = {};    // 1 = loses owner and team when it comes to rest
inline int objParent[kObjectSlots] = {};       // emitting object, 0 = none
inline int objLinkedEvent[kObjectSlots] = {};  // map event toggled when the object dies, 0 = none
inline int objContactCooldown[kObjectSlots] = {};  // frames before a solid contact may hand over
                                                   // owner and team again

// Position and motion.
inline float xobj[kObjectSlots] = {};  // x of the middle of the bottom
inline float yobj[kObjectSlots] = {};  // y of the bottom
inline float objXspeed[kObjectSlots] = {};
inline float objYspeed[kObjectSlots] = {};    // positive downward
inline int objDir[kObjectSlots] = {};         // facing: 2 right, 4 left
inline int objStartDir[kObjectSlots] = {};    // facing at spawn, 2 or 4
inline float objRotation[kObjectSlots] = {};  // degrees
inline int objStartRotation[kObjectSlots] = {};
inline float objOldX[kObjectSlots] = {};  // position at the start of the current update
inline float objOldY[kObjectSlots] = {};
inline float objMovedX[kObjectSlots] = {};  // position right after this frame's x move
inline float objMovedY[kObjectSlots] = {};
inline int objOnGround[kObjectSlots] = {};
inline int objWeight[kObjectSlots] = {};
inline int objAiKind[kObjectSlots] = {};          // behaviour code 0 to 19
inline int objFloating[kObjectSlots] = {};        // 1 = no gravity; friction slows both axes
inline int objBounce[kObjectSlots] = {};          // 1 = bounces off platforms
inline float objGravity[kObjectSlots] = {};       // added to the y speed every frame
inline float objFriction[kObjectSlots] = {};      // speed lost per frame toward 0
inline float objBounciness[kObjectSlots] = {};    // restitution
inline float objMaxFallSpeed[kObjectSlots] = {};  // y speed cap while objCharAni is above 0
inline int objKeepRotation[kObjectSlots] = {};    // 1 = keeps its rotation when it comes to rest
inline float objRollFactor[kObjectSlots] = {};    // degrees turned per unit of x speed
inline float objSpin[kObjectSlots] = {};          // degrees of rotation per frame
inline int objRotateToMotion[kObjectSlots] = {};  // 1 = rotation follows the motion
inline int objAttach[kObjectSlots] = {};          // 0 free, 1 kept at the owner, 2 moved with it
inline int objAttachX[kObjectSlots] = {};         // offset from the owner, or from the parent
inline int objAttachY[kObjectSlots] = {};
inline int objChildAttach[kObjectSlots] = {};   // how the objects it emits follow it
inline int objWallHitFall[kObjectSlots] = {};   // reaction to a platform side
inline int objDropTest[kObjectSlots] = {};      // read when a breaking platform drops it
inline int objOffScreenDie[kObjectSlots] = {};  // above 0: dies off screen, with this margin

// Contact state of the current frame.
inline int objPlatUnder[kObjectSlots] = {};    // platform it rests on
inline int objPlatContact[kObjectSlots] = {};  // platform it touches
inline int objNoRoll[kObjectSlots] = {};       // 1 = may not roll this frame
inline int objTouching[kObjectSlots] = {};     // 1 = touches another object
inline int objFrameFlag[kObjectSlots] = {};    // cleared at the start of every update

// Size and hits.
inline int objHeight[kObjectSlots] = {};
inline int objHitWidth[kObjectSlots] = {};
inline int objHalfWidth[kObjectSlots] = {};
inline int objBaseHitWidth[kObjectSlots] = {};     // unscaled width
inline int objBaseHeight[kObjectSlots] = {};       // unscaled height
inline int objRadius[kObjectSlots] = {};           // radius against plain platforms
inline int objHurt[kObjectSlots] = {};             // 1 = hurts characters
inline int objHurtWhileMoving[kObjectSlots] = {};  // 1 = hurts only while it moves
inline int objDamage[kObjectSlots] = {};
inline int objLife[kObjectSlots] = {};             // hit points
inline int objIndestructible[kObjectSlots] = {};   // above 0: no life loss, death or push-apart
inline int objOneShot[kObjectSlots] = {};          // above 0: dies after its first character hit
inline int objFixedImpact[kObjectSlots] = {};      // impact strength against switches
inline int objGhostToPlayer[kObjectSlots] = {};    // 1 = no character collision
inline int objGhostToPlat[kObjectSlots] = {};      // 1 = no platform collision
inline int objGhostToObj[kObjectSlots] = {};       // 1 = no object-object collision
inline int objGhostHazard[kObjectSlots] = {};      // 1 = ignores hazard platforms
inline int objNoTrigger[kObjectSlots] = {};        // above 0: trigger areas ignore it
inline int objsameteamCollide[kObjectSlots] = {};  // 1 = hits its own team when both have it
inline int objSolid[kObjectSlots] = {};  // 0 not solid, 1 pushes objects aside, 2 stand on it
inline int objCircleAmount[kObjectSlots] = {};
inline int objCircleSize[kObjectSlots][kMaxObjCircles + 1] = {};      // diameter of each hit circle
inline int objCircleBaseSize[kObjectSlots][kMaxObjCircles + 1] = {};  // unscaled diameter
// Hit circles in polar form about the object, turned with it.
inline int objCircleAngle[kObjectSlots][kMaxObjCircles + 1] = {};  // degrees
inline int objCircleDist[kObjectSlots][kMaxObjCircles + 1] = {};
inline int objBoxHalf[kObjectSlots] = {};  // half side of the square bounding every hit circle
inline int objBoxSize[kObjectSlots] = {};  // its side
// Polygon vertices 0 to objPolyAmount: offsets from the bottom middle, y upward.
inline int objPolyAmount[kObjectSlots] = {};
inline int objPolyX[kObjectSlots][kObjPolyPoints] = {};
inline int objPolyY[kObjectSlots][kObjPolyPoints] = {};

// Effects on a character it touches.
inline int objHitSpawnType[kObjectSlots] = {};  // type spawned at the hit point
inline int objStatusEffect[kObjectSlots] = {};  // type of the status effect given on a hit
inline int objCharAni[kObjectSlots] = {};       // animation the character plays; above 0 also caps
                                                // the fall speed
inline int objCharAniGroup[kObjectSlots] = {};  // group of that animation; above 0: blockable
inline int objKnockAngle[kObjectSlots] = {};    // degrees
inline int objKnockPower[kObjectSlots] = {};    // 0 = no knock-back
inline int objKnockTime[kObjectSlots] = {};     // knock-back flight time
inline int objKnockFixed[kObjectSlots] = {};    // above 0: fixed knock-back strength
inline int objKnockProtected[kObjectSlots] = {};  // 1 = knocks back through super armour
inline int objBlockStun[kObjectSlots] = {};       // block stun frames given to a blocker
inline int objUnblockable[kObjectSlots] = {};     // above 0 breaks a block; 2 also clears
                                                  // invincibility
inline float objCarryFactor[kObjectSlots] = {};   // above 0: carries the character instead
inline int objPickUp[kObjectSlots] = {};          // above 0: a pick-up item
inline int objItem[kObjectSlots] = {};            // pick-up effect kind 0 to 7

// Bursts and trails.
inline int objBurstPattern[kObjectSlots] = {};  // emission pattern 0 to 7
inline int objBurstDist[kObjectSlots] = {};
inline int objBurstCount[kObjectSlots] = {};
inline float objBurstSpeed[kObjectSlots] = {};
inline int objBurstType[kObjectSlots] = {};
inline int objBurstAngleFrom[kObjectSlots] = {};
inline int objBurstAngleTo[kObjectSlots] = {};
inline int objBurstOnSpawn[kObjectSlots] = {};    // 1 = bursts when spawned
inline int objBurstOnContact[kObjectSlots] = {};  // 1 = bursts on another owner's object
inline int objImpactBurst[kObjectSlots] = {};     // above 0: bursts on beam and platform impacts
inline int objEmitPeriod[kObjectSlots] = {};      // frames between periodic bursts, 0 = none
inline int objEmitCount[kObjectSlots] = {};       // frame counter of the periodic burst
inline int objChildType[kObjectSlots] = {};       // type of the trail objects
inline int objChildMode[kObjectSlots] = {};       // trail mode

// Beams.
inline float objBeamEndX[kObjectSlots] = {};  // offset of the beam's full end
inline float objBeamEndY[kObjectSlots] = {};
inline int objBeamLen[kObjectSlots] = {};         // current length
inline int objBeamMaxLen[kObjectSlots] = {};      // full length, 0 = not a beam
inline int objBeamPassOneWay[kObjectSlots] = {};  // 1 = the beam passes one-way platforms

// Behaviour parameters and state.
inline int objAiParam1[kObjectSlots] = {};  // first behaviour parameter; for beams the width
inline float objAiParam2[kObjectSlots] = {};
inline int objAiParam3[kObjectSlots] = {};
inline float objAiParam4[kObjectSlots] = {};
inline int objPointX[kObjectSlots] = {};  // target point of the behaviour; label offset
inline int objPointY[kObjectSlots] = {};
inline float objPrevX[kObjectSlots] = {};  // reference point of the sine wave
inline float objPrevY[kObjectSlots] = {};
inline float objAiPhase[kObjectSlots] = {};       // phase of the sine wave, degrees
inline int objAiTimer[kObjectSlots] = {};         // frames counted by timed behaviours
inline int objAiAngle[kObjectSlots] = {};         // heading of the directional random movement
inline float objOrbitDist[kObjectSlots] = {};     // orbit around the parent
inline int objOrbitAngle[kObjectSlots] = {};      // degrees
inline int objPathPlat[kObjectSlots] = {};        // rail platform followed, 0 = none
inline int objNextPlatPoint[kObjectSlots] = {};   // path point aimed at
inline int objOriginalXspeed[kObjectSlots] = {};  // launch speed of the boomerang
inline int objOriginalYspeed[kObjectSlots] = {};
// Ghost flags kept while an object is intangible for a while.
inline int objSavedGhostToPlat[kObjectSlots] = {};
inline int objSavedGhostToPlayer[kObjectSlots] = {};
inline int objSavedGhostToObj[kObjectSlots] = {};
inline int objSavedGhostHazard[kObjectSlots] = {};

// Life.
inline int objDuration[kObjectSlots] = {};     // 1 = limited life
inline int objDurationSeq[kObjectSlots] = {};  // life in frames
inline int objAge[kObjectSlots] = {};          // frames since spawn
inline int objEndType[kObjectSlots] = {};      // type spawned when the life has run out
inline int objEndOffsetX[kObjectSlots] = {};   // offset of the end object
inline int objEndOffsetY[kObjectSlots] = {};

// Sounds.
inline int objHitSound[kObjectSlots] = {};         // sound id of character hits and the end
inline int objSoundId[kObjectSlots] = {};          // own sound id
inline int objHearRange[kObjectSlots] = {};        // above 0: own sound loops, heard this far
inline int objSoundChannel[kObjectSlots] = {};     // channel of the looping sound
inline float objSoundVolume[kObjectSlots] = {};    // its volume, 0 to 1
inline int objSlideSoundTimer[kObjectSlots] = {};  // frames until the slide sound may play again
inline int objSplashCooldown[kObjectSlots] = {};   // frames until it may splash again
// Once-only flags.
inline int objBurstDone[kObjectSlots] = {};
inline int objDeathSoundDone[kObjectSlots] = {};
inline int objLandSoundDone[kObjectSlots] = {};

// Drawing and frame animation.
inline int objLayer[kObjectSlots] = {};    // draw layer: 1 to 3 after those scenery layers, 99 last
inline float objAlpha[kObjectSlots] = {};  // 0 to 1
inline float objFadeSpeed[kObjectSlots] = {};  // alpha lost per frame once the life has run out
inline float objScaleX[kObjectSlots] = {};
inline float objScaleXSpeed[kObjectSlots] = {};  // x scale change per frame
inline float objScaleY[kObjectSlots] = {};
inline float objScaleYSpeed[kObjectSlots] = {};
// Scale oscillations, x by the first and y by the second; a base of 0 is off.
inline float objOsc1Base[kObjectSlots] = {};
inline float objOsc1Amp[kObjectSlots] = {};
inline float objOsc1Speed[kObjectSlots] = {};  // phase step per frame in degrees
inline float objOsc1Phase[kObjectSlots] = {};
inline float objOsc2Base[kObjectSlots] = {};
inline float objOsc2Amp[kObjectSlots] = {};
inline float objOsc2Speed[kObjectSlots] = {};
inline float objOsc2Phase[kObjectSlots] = {};
inline int objColorR[kObjectSlots] = {};  // tint
inline int objColorG[kObjectSlots] = {};
inline int objColorB[kObjectSlots] = {};
inline int objLabelText[kObjectSlots] = {};  // row of objText shown as a label, 0 = none
inline int objLabelFont[kObjectSlots] = {};  // bitmap font size of the label
inline int objFrameAmount[kObjectSlots] = {};
inline int objCurFrame[kObjectSlots] = {};                      // frame shown, 1 to objFrameAmount
inline int objFrameSeq[kObjectSlots] = {};                      // frames counted in the current one
inline int objFrameTime[kObjectSlots][kMaxObjFrames + 1] = {};  // length of each frame
inline int objPic[kObjectSlots][kMaxObjFrames + 1] = {};        // image of each frame, 0 = none
inline int objHandleX[kObjectSlots][kMaxObjFrames + 1] = {};    // draw handle offsets per frame
inline int objHandleY[kObjectSlots][kMaxObjFrames + 1] = {};
inline int objLastPic[kObjectSlots] = {};  // image of the type's last frame

// Killing: a killed object stays in its slot, flagged, until the dead queue is drained.
inline int objPreDead[kObjectSlots] = {};  // 1 = killed this frame
inline int objDeadId[kObjectSlots] = {};   // queued slots 1 to objDeadCount
inline int objDeadCount = 0;
inline int objDeadSpare = 0;  // write position of the queue; cleared with objDeadCount

// Per draw layer: a slot at or above the highest live slot of that layer.
inline int objLayerMax1 = 0;
inline int objLayerMax2 = 0;
inline int objLayerMax3 = 0;

// The pair of objects whose contact damage is being resolved, entries 1 and 2, and whether each
// of them dies of it.
inline int objHitPair[3] = {};
inline int objHitPairDies[3] = {};

// An object slot of the pool: 1 to kMaxObjects.
inline bool isObject(int obj) {
    return obj >= 1 && obj <= kMaxObjects;
}

// The highest object slot the pool loops visit: objAmount, kept inside the pool.
inline int lastObjectSlot() {
    return std::clamp(objAmount, 0, kMaxObjects);
}
