#pragma once
// The character slot tables: one array per field of the slot record, indexed by character slot
// 1 to 54 (slot 0 stays empty). Players use slots 1 to 4. Facing and direction fields hold 2 for
// right and 4 for left. The skills of a slot are kept in skills.h.

#include <algorithm>

#include "shared/slot_counts.h"

inline constexpr int kMaxPatrolPoints = 9;        // patrol points 1 to 9 per character
inline constexpr int kMaxCharTrailImages = 20;    // trail and extra-image lists, 1 to 20
inline constexpr int kMaxCharAttackCircles = 50;  // attack circles 1 to 50
inline constexpr int kCharBodyPolyPoints = 5;     // body polygon vertices 0 to 4
inline constexpr int kCharFeetPolyPoints = 25;    // feet polygon vertices 0 to 24
inline constexpr int kMaxCharBodyCircles = 20;    // body circles 1 to 20, copied from the group

// Identity and play.
inline int zOn[kCharacterSlots] = {};         // 1 = slot in play
inline int zOnSave[kCharacterSlots] = {};     // zOn of the players when the game started
inline int zOnAtStart[kCharacterSlots] = {};  // zOn when the level started
inline int curGuy[kCharacterSlots] = {};      // character type
inline int zAniSet[kCharacterSlots] = {};     // animation set of the character's type
inline int zTeam[kCharacterSlots] = {};       // one team does not hurt or push itself
inline int zai[kCharacterSlots] = {};         // 1 = computer-controlled
inline int zLife[kCharacterSlots] = {};       // 0 to 100; below 1 is dead
inline int zLives[kCharacterSlots] = {};      // lives left
inline int zKills[kCharacterSlots] = {};      // kills credited to the slot
inline int zDeaths[kCharacterSlots] = {};
inline int zLastHitter[kCharacterSlots] = {};     // who last hit it; gets the kill credit
inline int zLastVictim[kCharacterSlots] = {};     // whom it last launched with a blow
inline int zLastHitObj[kCharacterSlots] = {};     // object that last hit it
inline int zTimesLaunched[kCharacterSlots] = {};  // knock-backs taken this level
inline int points[kCharacterSlots] = {};          // score
inline float flagScore[kCharacterSlots] = {};     // keep-the-flag score
inline int powerLevel[kCharacterSlots] = {};      // spawn entries of a group compare it
inline int zIsHelper[kCharacterSlots] = {};       // summoned by an item
inline int zHelperOwner[kCharacterSlots] = {};    // who summoned the helper; gets its kills
inline int zDeathEvent[kCharacterSlots] = {};     // event toggled when it dies for good, 0 = none
inline int zLifeTime[kCharacterSlots] = {};       // frames a temporary character lives, 0 = always
inline int zLifeSeq[kCharacterSlots] = {};        // frames counted against zLifeTime

// Start points of the map: where each slot starts the level and where it comes back after a
// death.
inline int zStartX[kCharacterSlots] = {};
inline int zStartY[kCharacterSlots] = {};
inline int zRespawnX[kCharacterSlots] = {};
inline int zRespawnY[kCharacterSlots] = {};

// Position and motion.
inline float zx[kCharacterSlots] = {};                // x of the middle of the feet
inline float zy[kCharacterSlots] = {};                // y of the feet; y grows downward
inline float zOldX[kCharacterSlots] = {};             // x at the start of the frame
inline float zOldY[kCharacterSlots] = {};             // y at the start of the frame
inline float zDeltaY[kCharacterSlots] = {};           // y moved in the last frame
inline int zface[kCharacterSlots] = {};               // facing: 2 right, 4 left
inline float zSpeedX[kCharacterSlots] = {};           // walking speed, + right
inline float zWalkMaxSpeed[kCharacterSlots] = {};     // walking top speed of this frame
inline int zWalkSpeedOverride[kCharacterSlots] = {};  // top speed of the group, 0 = the type's
inline float zFlySpeedY[kCharacterSlots] = {};        // vertical speed of flying computer players
inline int zHit[kCharacterSlots] = {};                // 1 = flying after a hit or a leap
inline int zLeapSeq[kCharacterSlots] = {};            // frames since the launch
inline float zFallXspeed[kCharacterSlots] = {};  // knock-back or leap speed, direction in zFallDir
inline float zFallYspeed[kCharacterSlots] = {};  // knock-back, leap or fall speed, positive up
inline float zFallTime[kCharacterSlots] = {};    // stun frames of the knock-back
inline int zFallDir[kCharacterSlots] = {};       // direction of knock-back or leap
inline int zJump2[kCharacterSlots] = {};         // 1 = the double jump was used
inline int zSpiked[kCharacterSlots] = {};        // 1 = launched downward
inline int zBounceCount[kCharacterSlots] = {};   // ground bounces of the tumble
inline int zNoGravity[kCharacterSlots] = {};     // no gravity this frame
inline int zDrift[kCharacterSlots] = {};         // 1 = moved by the scripted drift
inline int zIgnoreBounds[kCharacterSlots] = {};  // 1 = may leave the level box and live

// Contact with platforms and walls.
inline int zonPlat[kCharacterSlots] = {};       // standing on a platform this frame
inline int zWasOnPlat[kCharacterSlots] = {};    // zonPlat of the previous frame
inline int zOnSolidPlat[kCharacterSlots] = {};  // standing on a platform that is not one-way
inline int zOnWall[kCharacterSlots] = {};
inline int zWallLeft[kCharacterSlots] = {};
inline int zWallRight[kCharacterSlots] = {};
inline int zContactPlat[kCharacterSlots] = {};     // platform last touched
inline int zLedgePlat[kCharacterSlots] = {};       // ledge hung from, 0 = not hanging
inline int zLedgeGrabSeq[kCharacterSlots] = {};    // frames since the last ledge release
inline int zLedgeFreeSeq[kCharacterSlots] = {};    // frames since the last ledge hang or climb
inline int zNoLedgeGrab[kCharacterSlots] = {};     // ledges are grabbed only while 0
inline int zDropTime[kCharacterSlots] = {};        // frames a drop-through lasts
inline int zDropSeq[kCharacterSlots] = {};         // frames of the drop-through counted
inline int zDropping[kCharacterSlots] = {};        // 1 = dropping through one-way platforms
inline int zIgnoreOneWay[kCharacterSlots] = {};    // one-way platforms do not hold it this frame
inline int zSplashCooldown[kCharacterSlots] = {};  // frames before the next liquid splash
inline int zHazardCooldown[kCharacterSlots] = {};  // frames before a hazard hurts it again
inline int zStickParent[kCharacterSlots] = {};     // character it is stuck to, 0 = free
inline int zStickOffsetX[kCharacterSlots] = {};    // offset from the parent, mirrored by its facing
inline int zStickOffsetY[kCharacterSlots] = {};

// Attributes of the character's type, copied by initGuy.
inline int zWeight[kCharacterSlots] = {};      // switch platforms compare it
inline int zWidth[kCharacterSlots] = {};       // body width
inline int zBaseHeight[kCharacterSlots] = {};  // body height of the type
inline int zStepHeight[kCharacterSlots] = {};  // tolerance of landing and head bumps
inline float zMaxFallSpeed[kCharacterSlots] = {};
inline float zGravity[kCharacterSlots] = {};         // taken from the y speed every frame aloft
inline float zWalkBaseSpeed[kCharacterSlots] = {};   // walking top speed of the type
inline float zWalkAccel[kCharacterSlots] = {};       // walking acceleration and friction
inline float zKnockFactor[kCharacterSlots] = {};     // factor on the power of blows received
inline float zBlockPushSpeed[kCharacterSlots] = {};  // push-back speed when blocking
inline int zGuardMax[kCharacterSlots] = {};          // guard meter maximum
inline int zBodyMaterial[kCharacterSlots] = {};      // 2 = metal
inline int zWallBounce[kCharacterSlots] = {};        // 1 = bounces off walls when flying
inline int zCanGrabLedge[kCharacterSlots] = {};
inline int zFlying[kCharacterSlots] = {};            // no gravity, always dropping through
inline int zInvulnerableTime[kCharacterSlots] = {};  // invulnerability length in frames
inline int zWallJump[kCharacterSlots] = {};          // a wall with the direction held reacts
inline int zNoPickUp[kCharacterSlots] = {};
inline int zNoUpSpecial[kCharacterSlots] = {};       // the computer avoids up + special
inline int zSuperArmor[kCharacterSlots] = {};        // only armour-breaking blows launch it
inline int zArmorUnbreakable[kCharacterSlots] = {};  // no blow launches it
inline int zNoGrab[kCharacterSlots] = {};
inline int zUseSpecialAI[kCharacterSlots] = {};  // 0 fighter, 1 or more the type's own, 2 patrol
inline int zNoDoubleJump[kCharacterSlots] = {};
inline int zGhostToPlat[kCharacterSlots] = {};      // platform collision skips it
inline int zGhostToPlat2[kCharacterSlots] = {};     // lands on no platform, is not pushed by them
inline int zIntangible[kCharacterSlots] = {};       // cannot be hit, targeted or pushed
inline int zImmuneClass[kCharacterSlots] = {};      // object class that cannot hurt it
inline int zAiNoSpecial[kCharacterSlots] = {};      // the computer presses another input instead
inline int zNoPush[kCharacterSlots] = {};           // not pushed apart from others
inline int zDrawLayer[kCharacterSlots] = {};        // draw pass, 0 = the first
inline float zGravityFactor[kCharacterSlots] = {};  // gravity factor while rising
inline int zNotTarget[kCharacterSlots] = {};        // never chosen as a target
inline int zBounceLandGroup[kCharacterSlots] = {};  // tumble group of a hard bounce on landing
inline int zSoftLandGroup[kCharacterSlots] = {};    // tumble group of coming to rest

// The move table: the animation of each move.
inline int zAniAttackStill[kCharacterSlots] = {};
inline int zAniAttackForward[kCharacterSlots] = {};
inline int zAniAttackUp[kCharacterSlots] = {};  // 0 = not available
inline int zAniAttackDown[kCharacterSlots] = {};
inline int zAniAirStill[kCharacterSlots] = {};
inline int zAniAirForward[kCharacterSlots] = {};
inline int zAniAirUp[kCharacterSlots] = {};
inline int zAniAirDown[kCharacterSlots] = {};
inline int zAniAirBack[kCharacterSlots] = {};  // no move uses it
inline int zAniSpecialStill[kCharacterSlots] = {};
inline int zAniSpecialForward[kCharacterSlots] = {};
inline int zAniSpecialUp[kCharacterSlots] = {};
inline int zAniSpecialDown[kCharacterSlots] = {};
inline int zAniSpecialSuper[kCharacterSlots] = {};  // when the super bar is full

// Animation state.
inline int zAniType[kCharacterSlots] = {};        // current animation 1 to 25
inline int zCurGroup[kCharacterSlots] = {};       // current group of the animation
inline int zGroupSeq[kCharacterSlots] = {};       // frames into the group; 9999 = hold
inline int zAniState[kCharacterSlots] = {};       // animation state of the current group
inline int zDoingState[kCharacterSlots] = {};     // 0 nothing, 1 a move, 2 walking
inline int zAniFace[kCharacterSlots] = {};        // facing when the current animation started
inline int zLastAniType[kCharacterSlots] = {};    // animation before the last change
inline int zLastGroup[kCharacterSlots] = {};      // group before the last change
inline int zAniSeq[kCharacterSlots] = {};         // frames of the animation outside hit-stop
inline int zBlowSeq2[kCharacterSlots] = {};       // repeats of the group loop
inline int zBlow[kCharacterSlots] = {};           // 1 from every animation start
inline int zDrawAni[kCharacterSlots] = {};        // 1 = animated this frame
inline int zNoTurn[kCharacterSlots] = {};         // the held direction neither turns nor walks it
inline int zInvincible[kCharacterSlots] = {};     // cannot be hit or grabbed this frame
inline int zBoxHeight[kCharacterSlots] = {};      // current body height
inline int zHalfWidth[kCharacterSlots] = {};      // half the body width
inline int zRotation[kCharacterSlots] = {};       // drawing rotation in degrees
inline float zScale[kCharacterSlots] = {};        // drawing scale, 1 = normal
inline float zScaleTarget[kCharacterSlots] = {};  // scale the group eases to, 0 = none
inline float zScaleStep[kCharacterSlots] = {};    // scale change per frame
inline int zForcedAni[kCharacterSlots] = {};      // 1 = driven by a "Force animation" trigger
inline int zLaunchedNow[kCharacterSlots] = {};    // launched this frame: animated twice

// The body frame being drawn and its extra images 1 to 20.
inline int imgDir[kCharacterSlots] = {};  // image folder
inline int zImgAni[kCharacterSlots] = {};
inline int zImgFrame[kCharacterSlots] = {};
inline int zImgDirEx[kCharacterSlots][kMaxCharTrailImages + 1] = {};
inline int zaniEx[kCharacterSlots][kMaxCharTrailImages + 1] = {};
inline int zfEx[kCharacterSlots][kMaxCharTrailImages + 1] = {};
inline int zExRotation[kCharacterSlots][kMaxCharTrailImages + 1] = {};

// The blow being dealt.
inline int zBlowActive[kCharacterSlots] = {};  // live attack circles this frame
inline int zBlowFace[kCharacterSlots] = {};    // side the blow hits
inline int zBlowKind[kCharacterSlots] = {};
inline int zBlowReactAni[kCharacterSlots] = {};  // animation and group the victim plays
inline int zBlowReactGroup[kCharacterSlots] = {};
inline float zBlowAngle[kCharacterSlots] = {};     // degrees
inline float zBlowPower[kCharacterSlots] = {};     // knock-back power factor
inline float zBlowFallTime[kCharacterSlots] = {};  // stun frames the victim gets
inline int zBlowHitStop[kCharacterSlots] = {};     // hit-stop frames the victim gets
inline int zBlowDamage[kCharacterSlots] = {};
inline int zBlowRehitTime[kCharacterSlots] = {};   // frames before the same victim is hit again
inline int zBlowStillTime[kCharacterSlots] = {};   // hit-stop length in frames
inline int zBlowBlockStill[kCharacterSlots] = {};  // hit-stop frames of a victim that blocks
inline int zBlowSound[kCharacterSlots] = {};
inline int zBlowObjType[kCharacterSlots] = {};     // 0 = none
inline int zBlowFixedPower[kCharacterSlots] = {};  // below 1 = power from the victim's damage
inline int zBlowBothSides[kCharacterSlots] = {};   // hits both sides, away from the attacker
inline int zBlowMinPower[kCharacterSlots] = {};
inline int zBlowBreakArmor[kCharacterSlots] = {};
inline int zBlowMetal[kCharacterSlots] = {};  // a weapon blow
inline int zBlowQuake[kCharacterSlots] = {};  // screen-shake frames of a launch
inline int zBlowClash[kCharacterSlots] = {};  // two such blows that touch clash
inline int zClashAni[kCharacterSlots] = {};   // animation after a clash, 0 = none
inline int zClashGroup[kCharacterSlots] = {};
inline int zBlowSuper[kCharacterSlots] = {};
inline int zBlowConnected[kCharacterSlots] = {};     // 1 = the blow hit someone
inline int zBlowConnectedSeq[kCharacterSlots] = {};  // frames zBlowConnected stays set
inline int zComboHits[kCharacterSlots] = {};
inline int zBlowStill[kCharacterSlots] = {};     // 1 = frozen in hit-stop
inline int zBlowStillSeq[kCharacterSlots] = {};  // hit-stop frames counted

// Attack circles of the current frame, 1 to zAtkCircleAmount.
inline int zAtkCircleAmount[kCharacterSlots] = {};
inline int zAtkCircleX[kCharacterSlots][kMaxCharAttackCircles + 1] = {};  // offset, mirrored
inline int zAtkCircleY[kCharacterSlots][kMaxCharAttackCircles + 1] = {};  // height above the feet
inline int zAtkCircleD[kCharacterSlots][kMaxCharAttackCircles + 1] = {};  // diameter
inline int zAtkCircleExtra[kCharacterSlots][kMaxCharAttackCircles + 1] = {};

// Pairs [victim, attacker].
inline int zLinkHitBy[kCharacterSlots][kCharacterSlots] = {};  // the attacker's link hit it
inline int zHitBy[kCharacterSlots][kCharacterSlots] = {};      // 1 = hit by the current blow
inline int zHitBySeq[kCharacterSlots][kCharacterSlots] = {};   // frames since that hit
inline int zHitByTime[kCharacterSlots][kCharacterSlots] = {};  // frames before it may hit again

// Body circles of the current frame, 1 to zBodyCircleAmount.
inline int zBodyCircleAmount[kCharacterSlots] = {};
inline int zBodyCircleX[kCharacterSlots][kMaxCharBodyCircles + 1] = {};  // offset, mirrored
inline int zBodyCircleY[kCharacterSlots][kMaxCharBodyCircles + 1] = {};  // height above the feet
inline int zBodyCircleD[kCharacterSlots][kMaxCharBodyCircles + 1] = {};  // diameter
inline int zBodyCircleExtra[kCharacterSlots][kMaxCharBodyCircles + 1] = {};

// Body and feet polygons of the current frame: offsets from the feet, not mirrored, both over
// vertices 0 to zBodyPolyLast.
inline int zBodyPolyLast[kCharacterSlots] = {};
inline float zBodyPolyX[kCharacterSlots][kCharBodyPolyPoints] = {};
inline float zBodyPolyY[kCharacterSlots][kCharBodyPolyPoints] = {};  // height above the feet
inline float zFeetPolyX[kCharacterSlots][kCharFeetPolyPoints] = {};
inline float zFeetPolyY[kCharacterSlots][kCharFeetPolyPoints] = {};  // height above the feet

// Damage and defence.
inline float zDamage[kCharacterSlots] = {};  // damage taken; knock-back grows with it
inline float zGuard[kCharacterSlots] = {};   // guard meter; below 1 the block breaks
inline int zBlocking[kCharacterSlots] = {};
inline int zBlocked[kCharacterSlots] = {};  // 1 = pushed back after a block
inline int zBlockPushDir[kCharacterSlots] = {};
inline int zBlockPushSeq[kCharacterSlots] = {};
inline int zBlockPushTime[kCharacterSlots] = {};
inline int zSuperBar[kCharacterSlots] = {};         // 0 to 100
inline int zHitFlash[kCharacterSlots] = {};         // frames of the hit flash
inline int zInvulnerable[kCharacterSlots] = {};     // invulnerability running
inline int zInvulnerableSeq[kCharacterSlots] = {};  // frames of invulnerability counted
inline int zDying[kCharacterSlots] = {};            // 1 = plays the death animation on recovery
inline int zHurtVoice[kCharacterSlots] = {};        // sound id of the hurt voice

// Grabs.
inline int zGrabbed[kCharacterSlots] = {};  // 1 = held by another character
inline int zGrabbedBy[kCharacterSlots] = {};
inline int zHolding[kCharacterSlots] = {};  // 1 = holding a victim
inline int zHoldVictim[kCharacterSlots] = {};
inline int zHoldHurtSeq[kCharacterSlots] = {};   // attack presses of a held character
inline int zHoldHurtTime[kCharacterSlots] = {};  // presses that make the holder hurt

// Objects, power-ups and effects.
inline int zGotObj[kCharacterSlots] = {};         // object carried, 0 = none
inline int zPickedObj[kCharacterSlots] = {};      // object last picked up
inline int zPickedObjKind[kCharacterSlots] = {};  // its pick-up effect code
inline int zPowerUp[kCharacterSlots] = {};        // power-up effect running
inline int zPowerUpSeq[kCharacterSlots] = {};
inline int zPowerUpTime[kCharacterSlots] = {};
inline float zPowerUpFactor[kCharacterSlots] = {};  // damage and launch factor of the power-up
inline int zEffectOn[kCharacterSlots] = {};         // status effect running
inline int zEffectSeq[kCharacterSlots] = {};
inline int zEffectTime[kCharacterSlots] = {};
inline int zEffectObjType[kCharacterSlots] = {};   // object the effect spawns around the body
inline int zTriggerObjType[kCharacterSlots] = {};  // object given by a trigger
inline int zTriggerEvent[kCharacterSlots] = {};    // event given by a trigger

// Input flags of the frame: held and pressed.
inline int zAnyKey[kCharacterSlots] = {};
inline int zUpHold[kCharacterSlots] = {};
inline int zDownHold[kCharacterSlots] = {};
inline int zLeftHold[kCharacterSlots] = {};
inline int zRightHold[kCharacterSlots] = {};
inline int zJumpHold[kCharacterSlots] = {};
inline int zBlockHold[kCharacterSlots] = {};
inline int zUpHit[kCharacterSlots] = {};
inline int zDownHit[kCharacterSlots] = {};
inline int zLeftHit[kCharacterSlots] = {};
inline int zRightHit[kCharacterSlots] = {};
inline int zAttackHit[kCharacterSlots] = {};
inline int zJumpHit[kCharacterSlots] = {};
inline int zSpecialHit[kCharacterSlots] = {};
inline int zChangeHit[kCharacterSlots] = {};  // pick up or throw
inline int zSkipHit[kCharacterSlots] = {};
inline int zJoyXLatch[kCharacterSlots] = {};  // stick press latch
inline int zMenuLatch[kCharacterSlots] = {};  // menu input latch

// Input buffers: 12 in the frame of the input, less 1 every frame.
inline int zAnyKeyBuf[kCharacterSlots] = {};
inline int zUpHoldBuf[kCharacterSlots] = {};
inline int zDownHoldBuf[kCharacterSlots] = {};
inline int zLeftHoldBuf[kCharacterSlots] = {};
inline int zRightHoldBuf[kCharacterSlots] = {};
inline int zJumpHoldBuf[kCharacterSlots] = {};
inline int zBlockHoldBuf[kCharacterSlots] = {};
inline int zUpHitBuf[kCharacterSlots] = {};
inline int zDownHitBuf[kCharacterSlots] = {};
inline int zLeftHitBuf[kCharacterSlots] = {};
inline int zRightHitBuf[kCharacterSlots] = {};
inline int zAttackHitBuf[kCharacterSlots] = {};
inline int zJumpHitBuf[kCharacterSlots] = {};
inline int zSpecialHitBuf[kCharacterSlots] = {};

// Scripted keys, applied once by the next input pass, and the simple versus buttons.
inline int zScriptKey1[kCharacterSlots] = {};
inline int zScriptKey2[kCharacterSlots] = {};
inline int zScriptKey3[kCharacterSlots] = {};
inline int zVsButtonA[kCharacterSlots] = {};
inline int zVsButtonB[kCharacterSlots] = {};

// Computer control.
inline int aiTarget[kCharacterSlots] = {};     // character it attacks, 0 = none
inline int aiLevel[kCharacterSlots] = {};      // computer level 0 to 5
inline int aiCurLevel[kCharacterSlots] = {};   // level the computer plays at this moment
inline int nextBlow[kCharacterSlots] = {};     // move it means to use next
inline int nextBlowAni[kCharacterSlots] = {};  // animation of that move
inline int aiReach[kCharacterSlots] = {};      // attack reach toward the target
inline int aiVsHoldSeq[kCharacterSlots] = {};  // frames both versus buttons were held
inline int zSavedAI[kCharacterSlots] = {};     // zUseSpecialAI before a patrol

// Patrol points 1 to zPatrolPointAmount.
inline int zPatrolX[kCharacterSlots][kMaxPatrolPoints + 1] = {};
inline int zPatrolY[kCharacterSlots][kMaxPatrolPoints + 1] = {};
inline int zPatrolPoint[kCharacterSlots] = {};  // the point walked to
inline int zPatrolWaitSeq[kCharacterSlots] = {};
inline int zPatrolWaitTime[kCharacterSlots] = {};  // frames waited at each point
inline int zPatrolPointAmount[kCharacterSlots] = {};
inline int zPatrolAlerted[kCharacterSlots] = {};  // 1 = saw its target; the patrol is over

// The action point a flying pattern or a waypoint trigger steers to.
inline int zActX[kCharacterSlots] = {};       // 0 = no horizontal steering
inline int zActY[kCharacterSlots] = {};       // 0 = no vertical steering
inline int zActMargin[kCharacterSlots] = {};  // arrival tolerance
inline int zActTime[kCharacterSlots] = {};    // frames before the next waypoint, 0 = stay
inline int zActMode[kCharacterSlots] = {};    // 2 screen, 3 absolute, else the target's
inline int zActNext1[kCharacterSlots] = {};   // candidate next waypoints
inline int zActNext2[kCharacterSlots] = {};
inline int zActNext3[kCharacterSlots] = {};
inline int zActSeq[kCharacterSlots] = {};      // frames on the current waypoint
inline int zActAni[kCharacterSlots] = {};      // animation on arrival, 0 = the action keys
inline int zActArrived[kCharacterSlots] = {};  // 1 = counts as arrived at once
inline int zActKey1[kCharacterSlots] = {};     // scripted keys on arrival
inline int zActKey2[kCharacterSlots] = {};

// What the fighter assumes of a jump in jump zones.
inline int zJumpReachX[kCharacterSlots] = {};
inline int zJumpMinHeight[kCharacterSlots] = {};
inline int zJumpReachY[kCharacterSlots] = {};

// The path agent.
inline int agentTargetX[kCharacterSlots] = {};  // the target rectangle pursued
inline int agentTargetY[kCharacterSlots] = {};
inline int agentTargetW[kCharacterSlots] = {};
inline int agentTargetH[kCharacterSlots] = {};
inline int agentTargetMain[kCharacterSlots] = {};  // 1 = a main target
inline int agentFace[kCharacterSlots] = {};        // kFaceRight or kFaceLeft held, else 0
inline int agentPersistRight[kCharacterSlots] = {};
inline int agentPersistLeft[kCharacterSlots] = {};
inline int agentTendJump[kCharacterSlots] = {};  // 2 = prefers jumping
inline int agentLandPlatR[kCharacterSlots] = {};
inline int agentLandPlatL[kCharacterSlots] = {};
inline int agentPlanA[kCharacterSlots] = {};  // kept by the jump-up simulation
inline int agentPlanB[kCharacterSlots] = {};
inline int agentWaitSeq[kCharacterSlots] = {};  // countdown between plans
inline int agentJumpUpR[kCharacterSlots] = {};
inline int agentJumpUpL[kCharacterSlots] = {};
inline int agentStuckSeq[kCharacterSlots] = {};   // countdown of the escape mode
inline int agentEscapeSeq[kCharacterSlots] = {};  // countdown after leaving a stuck spot

// Camera.
inline float zCamX[kCharacterSlots] = {};  // camera point, easing toward the character
inline float zCamY[kCharacterSlots] = {};
inline int zCamIgnore[kCharacterSlots] = {};  // 1 = the camera stops following it
inline int zCamOffsetX[kCharacterSlots] = {};
inline int zCamOffsetY[kCharacterSlots] = {};
inline int zCamMoveSeq[kCharacterSlots] = {};  // steps of a camera transition
inline int zCamXSpeed[kCharacterSlots] = {};
inline int zCamYSpeed[kCharacterSlots] = {};
inline int zCamTargetX[kCharacterSlots] = {};
inline int zCamTargetY[kCharacterSlots] = {};
inline float zCamZoom[kCharacterSlots] = {};  // zoom limit, 0 = leave the zoom alone
inline float zCamZoomSpeed[kCharacterSlots] = {};
inline int zCamFixedX[kCharacterSlots] = {};
inline int zCamFixedY[kCharacterSlots] = {};

// Drawing.
inline int zTintR[kCharacterSlots] = {};  // tint, 0 red = none
inline int zTintG[kCharacterSlots] = {};
inline int zTintB[kCharacterSlots] = {};
inline int zTalkColorR[kCharacterSlots] = {};  // colour of its dialogue boxes
inline int zTalkColorG[kCharacterSlots] = {};
inline int zTalkColorB[kCharacterSlots] = {};
inline int zSceneLayer[kCharacterSlots] = {};  // scenery layer it is drawn in, 0 = none
inline int zScenePiece[kCharacterSlots] = {};  // scenery piece it is bound to, 0 = none

// The super-move cut-in of a player.
inline int superCutIn[kCharacterSlots] = {};
inline int superCutInSeq[kCharacterSlots] = {};
inline int superCutInX[kCharacterSlots] = {};
inline int superCutInY[kCharacterSlots] = {};
inline int superCutInDir[kCharacterSlots] = {};

// Worm chains: followers take their position from their leader's trail.
inline int zWormLeader[kCharacterSlots] = {};  // segment followed, 0 = not a follower
inline int zWormHead[kCharacterSlots] = {};    // 1 = head of a chain
inline int zWormMember[kCharacterSlots] = {};
inline int zWormDelay[kCharacterSlots] = {};  // trail entry of the leader copied
inline int zTrailX[kCharacterSlots][kMaxCharTrailImages + 1] = {};  // last positions
inline int zTrailY[kCharacterSlots][kMaxCharTrailImages + 1] = {};

// A character slot of the tables: 1 to kMaxCharacters.
inline bool isCharacter(int slot) {
    return slot >= 1 && slot <= kMaxCharacters;
}

// The highest character slot the slot loops visit: zzamount, kept inside the slot tables.
inline int lastCharacterSlot() {
    return std::clamp(zzamount, 0, kMaxCharacters);
}
