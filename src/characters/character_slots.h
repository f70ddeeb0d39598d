#pragma once
// The character slot tables: one array per field, indexed by character slot 1 to 54 (slot 0
// stays empty). Players use slots 1 to 4. The tables several subsystems share are declared
// here; the others come with the code that owns them.

inline constexpr int kMaxCharacters = 54;
inline constexpr int kCharacterSlots = kMaxCharacters + 1;

inline constexpr int kMaxPatrolPoints = 9;        // patrol points 1 to 9 per character
inline constexpr int kMaxCharTrailImages = 20;    // trail and extra-image lists, 1 to 20
inline constexpr int kMaxCharAttackCircles = 50;  // attack circles 1 to 50
inline constexpr int kCharBodyPolyPoints = 5;     // body polygon vertices 0 to 4
inline constexpr int kCharFeetPolyPoints = 25;    // feet polygon vertices 0 to 24
inline constexpr int kMaxCharBodyCircles = 20;    // body circles 1 to 20, copied from the group

// Animation and hit state.
inline int zAniType[kCharacterSlots] = {};        // current animation 1 to 25
inline int zCurGroup[kCharacterSlots] = {};       // current group of the animation
inline int zAniState[kCharacterSlots] = {};       // animation state of the current group
inline int zAniSet[kCharacterSlots] = {};         // animation set of the character's type
inline int zAniFace[kCharacterSlots] = {};        // facing when the current animation started
inline int zBlowStill[kCharacterSlots] = {};      // 1 = frozen in hit-stop
inline int zBlowStillSeq[kCharacterSlots] = {};   // hit-stop frames counted
inline int zBlowStillTime[kCharacterSlots] = {};  // hit-stop length in frames

// Position and motion.
inline float zx[kCharacterSlots] = {};           // x of the middle of the feet
inline float zy[kCharacterSlots] = {};           // y of the feet; y grows downward
inline float zOldX[kCharacterSlots] = {};        // x at the start of the frame
inline int zface[kCharacterSlots] = {};          // facing: 2 right, 4 left
inline int zFallDir[kCharacterSlots] = {};       // direction of knock-back or leap
inline float zFallYspeed[kCharacterSlots] = {};  // knock-back, leap or fall speed, positive up

// Start points of the map: where each slot starts the level and where it comes back after a
// death.
inline int zStartX[kCharacterSlots] = {};
inline int zStartY[kCharacterSlots] = {};
inline int zRespawnX[kCharacterSlots] = {};
inline int zRespawnY[kCharacterSlots] = {};

// Who the character is.
inline int zOn[kCharacterSlots] = {};         // 1 = slot in play
inline int curGuy[kCharacterSlots] = {};      // character type
inline int zai[kCharacterSlots] = {};         // 1 = computer-controlled
inline int aiLevel[kCharacterSlots] = {};     // computer level 0 to 5
inline int aiCurLevel[kCharacterSlots] = {};  // level the computer plays at this moment
inline int zTeam[kCharacterSlots] = {};
inline int zIsHelper[kCharacterSlots] = {};  // summoned by an item
inline int points[kCharacterSlots] = {};     // score

// Life and protection.
inline int zLife[kCharacterSlots] = {};          // 0 to 100; below 1 is dead
inline float zDamage[kCharacterSlots] = {};      // damage taken; knock-back grows with it
inline int zInvulnerable[kCharacterSlots] = {};  // invulnerability running
inline int zIntangible[kCharacterSlots] = {};    // cannot be hit, targeted or pushed
inline int zNoLedgeGrab[kCharacterSlots] = {};   // ledges are grabbed only while 0
inline int zEffectOn[kCharacterSlots] = {};      // status effect running

// Body size.
inline int zBaseHeight[kCharacterSlots] = {};  // body height of the type
inline int zBoxHeight[kCharacterSlots] = {};   // current body height
inline int zHalfWidth[kCharacterSlots] = {};   // half the body width

// Input flags of the frame: held and pressed.
inline int zUpHold[kCharacterSlots] = {};
inline int zDownHold[kCharacterSlots] = {};
inline int zLeftHold[kCharacterSlots] = {};
inline int zRightHold[kCharacterSlots] = {};
inline int zAttackHit[kCharacterSlots] = {};
inline int zJumpHit[kCharacterSlots] = {};
inline int zSkipHit[kCharacterSlots] = {};
inline int zUpHit[kCharacterSlots] = {};

// Body circles of the current frame, 1 to zBodyCircleAmount.
inline int zBodyCircleAmount[kCharacterSlots] = {};
inline int zBodyCircleX[kCharacterSlots][kMaxCharBodyCircles + 1] = {};  // offset, mirrored
inline int zBodyCircleY[kCharacterSlots][kMaxCharBodyCircles + 1] = {};  // height above the feet
inline int zBodyCircleD[kCharacterSlots][kMaxCharBodyCircles + 1] = {};  // diameter

// Attack circles of the current frame, 1 to zAtkCircleAmount.
inline int zAtkCircleAmount[kCharacterSlots] = {};
inline int zAtkCircleX[kCharacterSlots][kMaxCharAttackCircles + 1] = {};  // offset, mirrored
inline int zAtkCircleY[kCharacterSlots][kMaxCharAttackCircles + 1] = {};  // height above the feet
inline int zAtkCircleD[kCharacterSlots][kMaxCharAttackCircles + 1] = {};  // diameter

// Body and feet polygons of the current frame: offsets from the feet, not mirrored, both over
// vertices 0 to zBodyPolyLast.
inline int zBodyPolyLast[kCharacterSlots] = {};
inline float zBodyPolyX[kCharacterSlots][kCharBodyPolyPoints] = {};
inline float zBodyPolyY[kCharacterSlots][kCharBodyPolyPoints] = {};  // height above the feet
inline float zFeetPolyX[kCharacterSlots][kCharFeetPolyPoints] = {};
inline float zFeetPolyY[kCharacterSlots][kCharFeetPolyPoints] = {};  // height above the feet
