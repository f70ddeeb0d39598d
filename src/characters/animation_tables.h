#pragma once
// The animation tables, indexed [animation set 0 to 19, animation 0 to 25, group 0 to 39]. A
// loaded character type takes one of the sets; set 0 serves when none is free.

inline constexpr int kMaxAniSets = 19;
inline constexpr int kMaxAnimations = 25;
inline constexpr int kMaxAniGroups = 39;
inline constexpr int kMaxAniAttackCircles = 30;  // attack circles 1 to 30 per group
inline constexpr int kMaxAniGroupEntries = 20;   // spawn entries, body circles and extra images
inline constexpr int kMaxAniInputGotos = 5;      // input gotos 1 to 5 per group
inline constexpr int kAniSetUsedSlots = 41;
inline constexpr int kGroupAmountSlots = 31;

inline int aniSetUsed[kAniSetUsedSlots] = {};  // 1 = the animation set is taken
inline int groupamount[kGroupAmountSlots][kGroupAmountSlots] = {};  // groups of each animation
// Length L of each group: it lasts L + 1 frames; 9999 never runs out by itself.
inline int aniGroupLength[kMaxAniSets + 1][kMaxAnimations + 1][kMaxAniGroups + 1] = {};
