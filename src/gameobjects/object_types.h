#pragma once
// The object-type tables (the objType prefix), indexed by spot 1 to kMaxObjTypeSpots (spot 0
// unused), and the tables by type id 1 to kMaxObjTypeIds that map a type to its spot. A spawned
// object copies each type table into the object field of the same name without the word Type.
// The number before a meaning is the position of the field among the 99 doubles at the start of
// the type's file. The preload list (preloadObjTypes) and the highest type id (maxObjTypes) live
// with the other start-up tables and scalars.

inline constexpr int kMaxObjTypeSpots = 200;
inline constexpr int kMaxObjTypeIds = 300;
inline int maxObjTypes = kMaxObjTypeIds;   // highest object type id
inline constexpr int kMaxObjCircles = 20;  // hit circles 1 to 20
inline constexpr int kMaxObjFrames = 19;   // frames 1 to 19
inline constexpr int kObjPolyPoints = 30;  // polygon vertices 0 to 29

inline constexpr int kObjTypeRows = kMaxObjTypeSpots + 1;

// Hits on characters.
inline int objTypeHitSpawnType[kObjTypeRows] = {};    // 1: type spawned at the hit point
inline int objTypeFloating[kObjTypeRows] = {};        // 2: 1 = no gravity, friction on both axes
inline int objTypeStatusEffect[kObjTypeRows] = {};    // 3: type of the status effect given on a hit
inline int objTypeIndestructible[kObjTypeRows] = {};  // 4: above 0: no life loss, no death, no push
inline int objTypeCharAni[kObjTypeRows] = {};     // 5: animation a touched character plays; above 0
                                                  // also caps the fall speed
inline int objTypeKnockAngle[kObjTypeRows] = {};  // 6: knock-back angle in degrees
inline int objTypeKnockPower[kObjTypeRows] = {};  // 7: knock-back power, 0 = none
inline int objTypeKnockTime[kObjTypeRows] = {};   // 8: knock-back flight time
inline int objTypeBlockStun[kObjTypeRows] = {};   // 9: block stun frames given to a blocker
inline int objTypeDamage[kObjTypeRows] = {};      // 10: damage; also the guard loss on a block

// Size, sounds, pick-ups and the behaviour's target point.
inline int objTypeHeight[kObjTypeRows] = {};       // 11: height in pixels
inline int objTypeWidth[kObjTypeRows] = {};        // 12: width in pixels
inline int objTypeHitSound[kObjTypeRows] = {};     // 13: sound id of character hits and the end
inline int objTypePickUp[kObjTypeRows] = {};       // 14: above 0: a pick-up item
inline int objTypeItem[kObjTypeRows] = {};         // 15: pick-up effect kind 0 to 7
inline int objTypeLife[kObjTypeRows] = {};         // 16: hit points
inline int objTypeSoundId[kObjTypeRows] = {};      // 17: own sound id, looping when 78 is above 0
inline int objTypeImpactBurst[kObjTypeRows] = {};  // 18: above 0: bursts on beam, platform impacts
inline int objTypePointX[kObjTypeRows] = {};       // 19: x of the behaviour's target point
inline int objTypePointY[kObjTypeRows] = {};       // 20: y of the behaviour's target point

// Frame animation (the frame tables are below; 22 is frame 1 of objTypeFrameTime).
inline int objTypeFrameAmount[kObjTypeRows] = {};  // 21: animation frames, 0 to 19
inline int objTypeCurFrame[kObjTypeRows] = {};     // 23: frame shown at spawn

// Motion and life.
inline int objTypeWeight[kObjTypeRows] = {};        // 24: weight felt by switches and trigger areas
inline int objTypeNoTrigger[kObjTypeRows] = {};     // 25: above 0: trigger areas ignore the object
inline int objTypeBounce[kObjTypeRows] = {};        // 26: 1 = bounces off platforms
inline float objTypeGravity[kObjTypeRows] = {};     // 27: added to the y speed every frame
inline int objTypeKeepRotation[kObjTypeRows] = {};  // 28: 1 = keeps its rotation at rest
inline float objTypeFriction[kObjTypeRows] = {};    // 29: speed lost per frame toward 0
inline int objTypeDuration[kObjTypeRows] = {};      // 30: 1 = limited life
inline int objTypeDurationSeq[kObjTypeRows] = {};   // 31: life in frames
inline float objTypeAlpha[kObjTypeRows] = {};       // 32: alpha at spawn, 0 to 1
inline float objTypeFadeSpeed[kObjTypeRows] = {};   // 33: alpha lost per frame once life is over

// Hurting and passing through.
inline int objTypeHurt[kObjTypeRows] = {};             // 34: 1 = hurts characters
inline int objTypeGhostToPlat[kObjTypeRows] = {};      // 35: 1 = no platform collision
inline int objTypeGhostToPlayer[kObjTypeRows] = {};    // 36: 1 = no character collision
inline int objTypeHurtWhileMoving[kObjTypeRows] = {};  // 37: 1 = hurts only while it moves
inline int objTypeOneShot[kObjTypeRows] = {};          // 38: above 0: dies after its first hit
inline float objTypeRollFactor[kObjTypeRows] = {};     // 39: degrees turned per unit of x speed

// The default burst, and collisions with other objects.
inline int objTypeBurstPattern[kObjTypeRows] = {};     // 40: emission pattern 0 to 7
inline int objTypeBurstDist[kObjTypeRows] = {};        // 41: distance from the centre
inline int objTypeBurstCount[kObjTypeRows] = {};       // 42: objects per burst
inline float objTypeBurstSpeed[kObjTypeRows] = {};     // 43: speed of the burst objects
inline int objTypeBurstType[kObjTypeRows] = {};        // 44: type of the burst objects
inline int objTypeGhostToObj[kObjTypeRows] = {};       // 45: 1 = no object-object collision
inline int objTypeGhostHazard[kObjTypeRows] = {};      // 46: 1 = ignores hazard platforms
inline int objTypeBurstOnSpawn[kObjTypeRows] = {};     // 47: 1 = bursts when spawned
inline int objTypeSameteamCollide[kObjTypeRows] = {};  // 48: 1 = collides with its own team
                                                       // when both have it
inline int objTypeBurstAngleFrom[kObjTypeRows] = {};   // 49: burst start angle
inline int objTypeBurstAngleTo[kObjTypeRows] = {};     // 50: burst end angle

// Trails, fixed knock-back and blocking.
inline int objTypeChildType[kObjTypeRows] = {};     // 51: type of the trail objects
inline int objTypeChildMode[kObjTypeRows] = {};     // 52: trail mode
inline int objTypeKnockFixed[kObjTypeRows] = {};    // 53: above 0: fixed knock-back strength
inline int objTypeCharAniGroup[kObjTypeRows] = {};  // 54: group of the animation of 5; above 0
                                                    // also makes the object blockable
inline int objTypeChildAttach[kObjTypeRows] = {};   // 55: how the objects it emits follow it

// Scale, layer and rotation.
inline float objTypeScaleX[kObjTypeRows] = {};       // 56: x scale at spawn
inline float objTypeScaleXSpeed[kObjTypeRows] = {};  // 57: x scale change per frame
inline int objTypeLayer[kObjTypeRows] = {};          // 58: draw layer 1, 2, 3 or 99
inline float objTypeScaleY[kObjTypeRows] = {};       // 59: y scale at spawn
inline float objTypeScaleYSpeed[kObjTypeRows] = {};  // 60: y scale change per frame
inline int objTypeRotation[kObjTypeRows] = {};       // 61: rotation at spawn in degrees

// Periodic bursts, attachment, labels and the end object.
inline int objTypeEmitPeriod[kObjTypeRows] = {};  // 62: frames between periodic bursts, 0 = none
inline int objTypeAttach[kObjTypeRows] = {};     // 63: 0 free, 1 kept at the owner, 2 moved with it
inline int objTypeDropTest[kObjTypeRows] = {};   // 64: read when a breaking platform drops it
inline int objTypeLabelFont[kObjTypeRows] = {};  // 65: bitmap font size of the label
inline int objTypeLabelText[kObjTypeRows] = {};  // 66: row of objText shown as label, 0 = none
inline int objTypeEndType[kObjTypeRows] = {};    // 67: type spawned when the life has run out

// Solidity, behaviour and special hits.
inline int objTypeSolid[kObjTypeRows] = {};  // 68: 0 not solid, 1 pushes aside, 2 stand on it
inline int objTypeKnockProtected[kObjTypeRows] = {};  // 69: 1 = knocks back through super armour
inline int objTypeAiKind[kObjTypeRows] = {};          // 70: behaviour code 0 to 19
inline int objTypeBurstOnContact[kObjTypeRows] = {};  // 71: 1 = bursts on another owner's object
inline int objTypeUnblockable[kObjTypeRows] = {};     // 72: above 0 breaks a block; 2 also clears
                                                      // invincibility
inline int objTypeCarryFactor[kObjTypeRows] = {};     // 73: above 0: carries a touched character
inline int objTypeOffScreenDie[kObjTypeRows] = {};    // 74: above 0: dies off screen, this margin

// Beams, spin and sound range.
inline int objTypeBeamMaxLen[kObjTypeRows] = {};      // 75: above 0: a beam of this length
inline int objTypeBeamPassOneWay[kObjTypeRows] = {};  // 76: 1 = the beam passes one-way platforms
inline float objTypeSpin[kObjTypeRows] = {};          // 77: degrees of rotation per frame
inline int objTypeHearRange[kObjTypeRows] = {};     // 78: above 0: own sound loops, heard this far
inline float objTypeBounciness[kObjTypeRows] = {};  // 79: restitution

// Behaviour parameters.
inline int objTypeAiParam1[kObjTypeRows] = {};    // 80
inline float objTypeAiParam2[kObjTypeRows] = {};  // 81
inline int objTypeAiParam3[kObjTypeRows] = {};    // 82
inline float objTypeAiParam4[kObjTypeRows] = {};  // 83

// Walls, neutrality, class and tint.
inline int objTypeWallHitFall[kObjTypeRows] = {};  // 84: reaction to a platform side
inline int objTypeGoNeutral[kObjTypeRows] = {};    // 85: 1 = loses owner and team when it rests
inline int objTypeClass[kObjTypeRows] = {};        // 86: class a character can be immune to
inline int objTypeColorR[kObjTypeRows] = {};       // 87: tint red; below 1 means white
inline int objTypeColorG[kObjTypeRows] = {};       // 88: tint green
inline int objTypeColorB[kObjTypeRows] = {};       // 89: tint blue

// End object offsets, rotation along the motion and the fall-speed cap.
inline int objTypeEndOffsetX[kObjTypeRows] = {};      // 90: x offset of the end object
inline int objTypeEndOffsetY[kObjTypeRows] = {};      // 91: y offset of the end object
inline int objTypeRotateToMotion[kObjTypeRows] = {};  // 92: 1 = rotation follows the motion
inline float objTypeMaxFallSpeed[kObjTypeRows] = {};  // 93: y speed cap while 5 is above 0

// Scale oscillations: x by the first, y by the second; a base of 0 is off.
inline float objTypeOsc1Base[kObjTypeRows] = {};   // 94
inline float objTypeOsc1Amp[kObjTypeRows] = {};    // 95
inline float objTypeOsc1Speed[kObjTypeRows] = {};  // 96: phase step per frame in degrees
inline float objTypeOsc2Base[kObjTypeRows] = {};   // 97
inline float objTypeOsc2Amp[kObjTypeRows] = {};    // 98
inline float objTypeOsc2Speed[kObjTypeRows] = {};  // 99: phase step per frame in degrees

// Collision polygon: vertices 0 to objTypePolyAmount, x rightward and y upward from the object's
// position; half the x of vertex 0 is the radius against plain platforms.
inline int objTypePolyAmount[kObjTypeRows] = {};
inline int objTypePolyX[kObjTypeRows][kObjPolyPoints] = {};
inline int objTypePolyY[kObjTypeRows][kObjPolyPoints] = {};

// Frames 1 to objTypeFrameAmount.
inline int objTypeFrameTime[kObjTypeRows][kMaxObjFrames + 1] = {};    // frames the frame stays
inline int objTypeFrameFolder[kObjTypeRows][kMaxObjFrames + 1] = {};  // image folder id
inline int objTypeFrameA[kObjTypeRows][kMaxObjFrames + 1] = {};  // image file name: <A>_<B>.png
inline int objTypeFrameB[kObjTypeRows][kMaxObjFrames + 1] = {};
inline int objTypePic[kObjTypeRows][kMaxObjFrames + 1] = {};      // image handle, 0 = none
inline int objTypeHandleX[kObjTypeRows][kMaxObjFrames + 1] = {};  // draw handle offsets
inline int objTypeHandleY[kObjTypeRows][kMaxObjFrames + 1] = {};

// Hit circles 1 to objTypeCircleAmount in polar form about the object's centre.
inline int objTypeCircleAmount[kObjTypeRows] = {};
inline int objTypeCircleAngle[kObjTypeRows][kMaxObjCircles + 1] = {};  // degrees
inline int objTypeCircleDist[kObjTypeRows][kMaxObjCircles + 1] = {};   // pixels from the centre
inline int objTypeCircleSize[kObjTypeRows][kMaxObjCircles + 1] = {};   // diameter
// A square about the object that bounds every hit circle: the quick test before the circles.
inline int objTypeBoxHalf[kObjTypeRows] = {};  // largest distance + largest of width and diameters
inline int objTypeBoxSize[kObjTypeRows] = {};  // 2 * objTypeBoxHalf

// By type id.
inline int objSpot[kMaxObjTypeIds + 1] = {};        // spot holding the type's row
inline int objTypeLoaded[kMaxObjTypeIds + 1] = {};  // 1 = the type's load has begun
inline int itemEnabled[kMaxObjTypeIds + 1] = {};    // 1 = the type may drop as an item
// By spot; only 1 to kMaxObjTypeSpots are taken, but the reload clears up to maxObjTypes.
inline int objSpotUsed[kMaxObjTypeIds + 1] = {};  // 1 = the spot is taken
// By type id: 1 once a spawn of the type was refused because it was not loaded, so that the
// refusal is logged once.
inline int objTypeSpawnRefused[kMaxObjTypeIds + 1] = {};
