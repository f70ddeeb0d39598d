#pragma once
// The animation tables, indexed [animation set 0 to 19, animation 0 to 25, group 0 to 39]; the
// lists of a group add an entry index from 1. A loaded character type owns one of the sets 1 to
// 19; set 0 belongs to no type and stays empty.
#include <initializer_list>

inline constexpr int kMaxAniSets = 19;
inline constexpr int kMaxAnimations = 25;
inline constexpr int kMaxAniGroups = 39;
inline constexpr int kMaxAniAttackCircles = 30;  // attack circles 1 to 30 per group
inline constexpr int kMaxAniGroupEntries = 20;   // spawn entries, body circles and extra images
inline constexpr int kMaxAniInputGotos = 5;      // input gotos 1 to 5 per group
inline constexpr int kAniSetUsedSlots = 41;
inline constexpr int kGroupAmountSlots = 31;

inline constexpr int kAniSetSlots = kMaxAniSets + 1;
inline constexpr int kAnimationSlots = kMaxAnimations + 1;
inline constexpr int kAniGroupSlots = kMaxAniGroups + 1;

using AniGroupInts = int[kAniSetSlots][kAnimationSlots][kAniGroupSlots];
using AniGroupFloats = float[kAniSetSlots][kAnimationSlots][kAniGroupSlots];
using AniGotoInts = int[kAniSetSlots][kAnimationSlots][kAniGroupSlots][kMaxAniInputGotos + 1];
using AniEntryInts = int[kAniSetSlots][kAnimationSlots][kAniGroupSlots][kMaxAniGroupEntries + 1];
using AniEntryFloats =
    float[kAniSetSlots][kAnimationSlots][kAniGroupSlots][kMaxAniGroupEntries + 1];
using AniAttackInts = int[kAniSetSlots][kAnimationSlots][kAniGroupSlots][kMaxAniAttackCircles + 1];

inline int aniSetUsed[kAniSetUsedSlots] = {};  // 1 = the animation set belongs to a type
inline int groupamount[kGroupAmountSlots][kGroupAmountSlots] = {};  // [set, animation]: groups
// [set, animation]: 1 once the animation file loader has written the animation's entries of the
// tables below since they were last all cleared. Only that loader writes them, and it clears an
// animation before reading it in; one that was never written is all 0 already, and left
// untouched: the tables are sized for every set, so most of their pages are never handed out.
inline int aniWritten[kAniSetSlots][kAnimationSlots] = {};

// Timing and loops. A group of length L lasts L + 1 frames; 9999 never runs out by itself.
inline AniGroupInts aniLoopCount = {};
inline AniGroupInts aniLoopGroup = {};
inline AniGroupInts aniGroupLength = {};
inline AniGroupInts aniLoopFrame = {};  // frame at which the loop jumps, 0 = no loop
inline AniGroupInts aniEndAfterGroup = {};
inline AniGroupInts aniEndRule = {};  // 1 on landing, 2 when airborne, 3 at the last frame
inline AniGroupInts aniEndGotoAni = {};
inline AniGroupInts aniEndGotoGroup = {};
inline AniGroupInts aniLandCancel = {};
inline AniGroupInts aniDieAtEnd = {};

// Body frame and drawing: the image is frameImage[aniImgDir, EDani, EDframe].
inline AniGroupInts EDani = {};
inline AniGroupInts EDframe = {};
inline AniGroupInts aniImgDir = {};
inline AniGroupInts aniImgOffX = {};
inline AniGroupInts aniImgOffY = {};
inline AniGroupInts aniRotation = {};
inline AniGroupFloats aniScale = {};  // target drawing scale, 0 = none
inline AniGroupFloats aniScaleStep = {};

// Movement and state.
inline AniGroupInts aniNoGravity = {};
inline AniGroupInts aniNoTurn = {};
inline AniGroupInts aniInvincible = {};
inline AniGroupInts aniBoxHeight = {};  // 0 = unchanged
inline AniGroupFloats aniMoveX = {};    // toward the facing
inline AniGroupFloats aniMoveY = {};
inline AniGroupInts aniWalkSpeed = {};  // 0 = the type's
inline AniGroupInts aniLeapAngle = {};
inline AniGroupInts aniLeapPower = {};
inline AniGroupInts aniFaceRule = {};
inline AniGroupInts aniState = {};
inline AniGroupInts aniDoingState = {};
inline AniGroupInts aniReach = {};  // as the computer fighter estimates it

// Sounds: ids of the sound table.
inline AniGroupInts aniHitSound = {};
inline AniGroupInts aniSound = {};
inline AniGroupInts aniSoundFrame = {};
inline AniGroupInts aniSoundAlt = {};

// The blow of the group.
inline AniGroupInts aniAttack = {};  // 1 = the attack circles are live
inline AniGroupInts aniBlowKind = {};
inline AniGroupFloats aniDamage = {};
inline AniGroupInts aniBlowBothSides = {};
inline AniGroupFloats aniBlowAngle = {};
inline AniGroupFloats aniBlowPower = {};
inline AniGroupInts aniBlowFallTime = {};
inline AniGroupInts aniBlowHitStop = {};
inline AniGroupInts aniBlowRehitTime = {};
inline AniGroupInts aniStillTime = {};
inline AniGroupInts aniBlockStill = {};
inline AniGroupInts aniBlowMinPower = {};
inline AniGroupInts aniBlowQuake = {};
inline AniGroupInts aniBlowClash = {};
inline AniGroupInts aniBlowObjType = {};  // object type spawned where it hits, 0 = none
inline AniGroupInts aniBlowFixedPower = {};
inline AniGroupInts aniBlowBreakArmor = {};
inline AniGroupInts aniBlowMetal = {};
inline AniGroupInts aniBlowSuper = {};
inline AniGroupInts aniHitObjWeight = {};  // > 0 spawns hit objects at the attack circles
inline AniGroupInts aniHitObjImpact = {};
inline AniGroupInts aniHitObjClass = {};
inline AniGroupInts aniHitGotoAni = {};
inline AniGroupInts aniHitGotoGroup = {};
inline AniGroupInts aniReactAni = {};  // what a victim plays
inline AniGroupInts aniReactGroup = {};
inline AniGroupInts aniClashAni = {};
inline AniGroupInts aniClashGroup = {};

// Grabs and holds.
inline AniGroupInts aniGrab = {};
inline AniGroupInts aniHoldX = {};
inline AniGroupInts aniHoldY = {};
inline AniGroupInts aniThrowAni = {};
inline AniGroupInts aniThrowGroup = {};
inline AniGroupInts aniHoldHurtTime = {};
inline AniGroupInts aniHoldFace = {};
inline AniGroupInts aniGrabHit = {};
inline AniGroupFloats aniHoldHurtAni = {};
inline AniGroupFloats aniHoldHurtGroup = {};
inline AniGroupInts aniGrabFallTime = {};
inline AniGroupFloats aniGrabDamage = {};
inline AniGroupInts aniGrabDir = {};
inline AniGroupInts aniHoldRotation = {};
inline AniGroupInts aniHoldVictimAni = {};
inline AniGroupInts aniHoldVictimGroup = {};

// Custom code and its parameters.
inline AniGroupInts customCode = {};
inline AniGroupInts customP1 = {};
inline AniGroupInts customP2 = {};
inline AniGroupInts customP3 = {};
inline AniGroupInts customP4 = {};
inline AniGroupInts customP5 = {};
inline AniGroupInts customP6 = {};

// Reserved fields of the group record, kept as read.
inline AniGroupInts aniSpare4 = {};
inline AniGroupInts aniSpare9 = {};
inline AniGroupInts aniSpare45 = {};
inline AniGroupInts aniSpare50 = {};
inline AniGroupInts aniSpare55 = {};
inline AniGroupInts aniSpare56 = {};
inline AniGroupInts aniSpare63 = {};
inline AniGroupInts aniSpare70 = {};
inline AniGroupInts aniSpare75 = {};
inline AniGroupInts aniSpare76 = {};
inline AniGroupInts aniSpare88 = {};
inline AniGroupInts aniSpare98 = {};

// Input gotos 1 to aniGotoAmount.
inline AniGroupInts aniGotoAmount = {};
inline AniGotoInts aniGotoKey = {};  // input condition, 0 = none
inline AniGotoInts aniGotoAni = {};  // 0 = keep the animation
inline AniGotoInts aniGotoGroup = {};
inline AniGotoInts aniGotoOnHit = {};  // 1 = only when the blow connected
inline AniGotoInts aniGotoBuffer = {};
inline AniGotoInts aniGotoSkill = {};  // skill needed, 0 = none

// Object spawns 1 to aniSpawnAmount.
inline AniGroupInts aniSpawnAmount = {};
inline AniEntryInts aniSpawnType = {};  // object type, 0 = none
inline AniEntryInts aniSpawnX = {};
inline AniEntryInts aniSpawnY = {};
inline AniEntryFloats aniSpawnXspeed = {};
inline AniEntryFloats aniSpawnYspeed = {};
inline AniEntryInts aniSpawnRotation = {};
inline AniEntryInts aniSpawnPower = {};
inline AniEntryInts aniSpawnPowerCmp = {};  // comparison with the power level, 0 = none
inline AniEntryInts aniSpawnFace = {};
inline AniEntryInts aniSpawnSkill = {};
inline AniEntryInts aniSpawnLayer = {};  // 0 = the type's
inline AniEntryInts aniSpawnDuration = {};

// Attack circles 1 to aniAtkCircleAmount and body circles 1 to aniBodyCircleAmount: offset from
// the feet (y upward) and diameter.
inline AniGroupInts aniAtkCircleAmount = {};
inline AniGroupInts aniBodyCircleAmount = {};
inline AniAttackInts aniAtkCircleX = {};
inline AniAttackInts aniAtkCircleY = {};
inline AniAttackInts aniAtkCircleD = {};
inline AniAttackInts aniAtkCircleExtra = {};
inline AniEntryInts aniBodyCircleX = {};
inline AniEntryInts aniBodyCircleY = {};
inline AniEntryInts aniBodyCircleD = {};
inline AniEntryInts aniBodyCircleExtra = {};

// Extra images 1 to extraImgAmount, each frameImage[aniExDir, aniExAni, aniExFrame].
inline AniGroupInts extraImgAmount = {};
inline AniEntryInts aniExAni = {};
inline AniEntryInts aniExFrame = {};
inline AniEntryInts aniExDir = {};
inline AniEntryInts aniExX = {};
inline AniEntryInts aniExY = {};
inline AniEntryInts aniExRotation = {};
inline AniEntryInts aniExBehind = {};  // 1 = drawn behind the body frame

// Calls visit(table) for every table indexed [set, animation, group, ...]: the one list that
// resetting and clearing an animation both go through.
template <typename Visit>
void forEachGroupTable(Visit&& visit) {
    for (auto* table : {&aniLoopCount,
                        &aniLoopGroup,
                        &aniGroupLength,
                        &aniLoopFrame,
                        &aniEndAfterGroup,
                        &aniEndRule,
                        &aniEndGotoAni,
                        &aniEndGotoGroup,
                        &aniLandCancel,
                        &aniDieAtEnd,
                        &EDani,
                        &EDframe,
                        &aniImgDir,
                        &aniImgOffX,
                        &aniImgOffY,
                        &aniRotation,
                        &aniNoGravity,
                        &aniNoTurn,
                        &aniInvincible,
                        &aniBoxHeight,
                        &aniWalkSpeed,
                        &aniLeapAngle,
                        &aniLeapPower,
                        &aniFaceRule,
                        &aniState,
                        &aniDoingState,
                        &aniReach,
                        &aniHitSound,
                        &aniSound,
                        &aniSoundFrame,
                        &aniSoundAlt,
                        &aniAttack,
                        &aniBlowKind,
                        &aniBlowBothSides,
                        &aniBlowFallTime,
                        &aniBlowHitStop,
                        &aniBlowRehitTime,
                        &aniStillTime,
                        &aniBlockStill,
                        &aniBlowMinPower,
                        &aniBlowQuake,
                        &aniBlowClash,
                        &aniBlowObjType,
                        &aniBlowFixedPower,
                        &aniBlowBreakArmor,
                        &aniBlowMetal,
                        &aniBlowSuper,
                        &aniHitObjWeight,
                        &aniHitObjImpact,
                        &aniHitObjClass,
                        &aniHitGotoAni,
                        &aniHitGotoGroup,
                        &aniReactAni,
                        &aniReactGroup,
                        &aniClashAni,
                        &aniClashGroup,
                        &aniGrab,
                        &aniHoldX,
                        &aniHoldY,
                        &aniThrowAni,
                        &aniThrowGroup,
                        &aniHoldHurtTime,
                        &aniHoldFace,
                        &aniGrabHit,
                        &aniGrabFallTime,
                        &aniGrabDir,
                        &aniHoldRotation,
                        &aniHoldVictimAni,
                        &aniHoldVictimGroup,
                        &customCode,
                        &customP1,
                        &customP2,
                        &customP3,
                        &customP4,
                        &customP5,
                        &customP6,
                        &aniSpare4,
                        &aniSpare9,
                        &aniSpare45,
                        &aniSpare50,
                        &aniSpare55,
                        &aniSpare56,
                        &aniSpare63,
                        &aniSpare70,
                        &aniSpare75,
                        &aniSpare76,
                        &aniSpare88,
                        &aniSpare98,
                        &aniGotoAmount,
                        &aniSpawnAmount,
                        &extraImgAmount,
                        &aniAtkCircleAmount,
                        &aniBodyCircleAmount}) {
        visit(*table);
    }
    for (auto* table : {&aniScale, &aniScaleStep, &aniMoveX, &aniMoveY, &aniDamage, &aniBlowAngle,
                        &aniBlowPower, &aniHoldHurtAni, &aniHoldHurtGroup, &aniGrabDamage}) {
        visit(*table);
    }
    for (auto* table :
         {&aniGotoKey, &aniGotoAni, &aniGotoGroup, &aniGotoOnHit, &aniGotoBuffer, &aniGotoSkill}) {
        visit(*table);
    }
    for (auto* table : {&aniSpawnType,     &aniSpawnX,          &aniSpawnY,
                        &aniSpawnRotation, &aniSpawnPower,      &aniSpawnPowerCmp,
                        &aniSpawnFace,     &aniSpawnSkill,      &aniSpawnLayer,
                        &aniSpawnDuration, &aniBodyCircleX,     &aniBodyCircleY,
                        &aniBodyCircleD,   &aniBodyCircleExtra, &aniExAni,
                        &aniExFrame,       &aniExDir,           &aniExX,
                        &aniExY,           &aniExRotation,      &aniExBehind}) {
        visit(*table);
    }
    for (auto* table : {&aniSpawnXspeed, &aniSpawnYspeed})
        visit(*table);
    for (auto* table : {&aniAtkCircleX, &aniAtkCircleY, &aniAtkCircleD, &aniAtkCircleExtra})
        visit(*table);
}

// A (set, animation, group) that the animation tables hold: set 0 to kMaxAniSets, animation 1 to
// kMaxAnimations, group 1 to kMaxAniGroups.
inline bool inAnimationTables(int set, int ani, int group) {
    return set >= 0 && set <= kMaxAniSets && ani >= 1 && ani <= kMaxAnimations && group >= 1 &&
           group <= kMaxAniGroups;
}
