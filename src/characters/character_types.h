#pragma once
// The character-type tables, indexed by type id. Type ids run from 1 to kMaxCharTypeId, the
// limit of typeLoaded and typeAniSet; the attribute tables (the guy prefix) hold ids to 59 and
// typeUsed to 100. The portraits are typeAvatar of shared/portraits.h.
#include <iterator>

inline constexpr int kMaxCharTypeId = 54;
inline constexpr int kMaxCharTypes = 59;
inline constexpr int kCharTypeSlots = kMaxCharTypes + 1;
inline constexpr int kTypeUsedSlots = 101;

inline int typeLoaded[kMaxCharTypeId + 1] = {};   // 1 once the type's 25 files were read
inline int typeAniSet[kMaxCharTypeId + 1] = {};   // animation set holding its animations
inline int typeLoading[kMaxCharTypeId + 1] = {};  // 1 while its files are being read
inline int typeUsed[kTypeUsedSlots] = {};         // 1 = requested since the last map cleanup

// Attributes from the stats block of the type's animation files; initGuy copies each one into
// the slot field of the same name with z for guy.
inline int guyWeight[kCharTypeSlots] = {};  // switch platforms compare it with their power
inline int guyWidth[kCharTypeSlots] = {};
inline int guyBaseHeight[kCharTypeSlots] = {};
inline int guyStepHeight[kCharTypeSlots] = {};  // tolerance of landing and head bumps
inline float guyMaxFallSpeed[kCharTypeSlots] = {};
inline float guyGravity[kCharTypeSlots] = {};  // per frame in the air
inline float guyWalkBaseSpeed[kCharTypeSlots] = {};
inline float guyWalkAccel[kCharTypeSlots] = {};       // acceleration and friction per frame
inline float guyKnockFactor[kCharTypeSlots] = {};     // on the power of blows received
inline float guyBlockPushSpeed[kCharTypeSlots] = {};  // push-back when blocking
inline int guyGuardMax[kCharTypeSlots] = {};
inline int guyBodyMaterial[kCharTypeSlots] = {};  // 2 = metal
inline int guyWallBounce[kCharTypeSlots] = {};    // 1 = bounces off walls when flying
inline int guyCanGrabLedge[kCharTypeSlots] = {};
inline int guyFlying[kCharTypeSlots] = {};  // no gravity
inline int guyInvulnerableTime[kCharTypeSlots] = {};
inline int guyWallJump[kCharTypeSlots] = {};
inline int guyNoPickUp[kCharTypeSlots] = {};
inline int guyNoUpSpecial[kCharTypeSlots] = {};
inline int guySuperArmor[kCharTypeSlots] = {};
inline int guyArmorUnbreakable[kCharTypeSlots] = {};
inline int guyNoGrab[kCharTypeSlots] = {};
inline int guyUseSpecialAI[kCharTypeSlots] = {};  // 0 fighter, 1 or more its own, 2 patrol
inline int guyNoDoubleJump[kCharTypeSlots] = {};
inline int guyIsHelper[kCharTypeSlots] = {};
inline int guyGhostToPlat[kCharTypeSlots] = {};
inline int guyGhostToPlat2[kCharTypeSlots] = {};
inline int guyIntangible[kCharTypeSlots] = {};
inline int guyImmuneClass[kCharTypeSlots] = {};
inline int guyAiNoSpecial[kCharTypeSlots] = {};
inline int guyNoPush[kCharTypeSlots] = {};
inline int guyDrawLayer[kCharTypeSlots] = {};
inline int guyLifeTime[kCharTypeSlots] = {};         // 0 = unlimited
inline float guyGravityFactor[kCharTypeSlots] = {};  // while rising
inline int guyNotTarget[kCharTypeSlots] = {};
inline int guyBounceLandGroup[kCharTypeSlots] = {};  // groups of animation 24
inline int guySoftLandGroup[kCharTypeSlots] = {};

// The move table: the animation of each move.
inline int guyAniAttackStill[kCharTypeSlots] = {};
inline int guyAniAttackForward[kCharTypeSlots] = {};
inline int guyAniAttackUp[kCharTypeSlots] = {};
inline int guyAniAttackDown[kCharTypeSlots] = {};
inline int guyAniAirStill[kCharTypeSlots] = {};
inline int guyAniAirForward[kCharTypeSlots] = {};
inline int guyAniAirUp[kCharTypeSlots] = {};
inline int guyAniAirDown[kCharTypeSlots] = {};
inline int guyAniAirBack[kCharTypeSlots] = {};
inline int guyAniSpecialStill[kCharTypeSlots] = {};
inline int guyAniSpecialForward[kCharTypeSlots] = {};
inline int guyAniSpecialUp[kCharTypeSlots] = {};
inline int guyAniSpecialDown[kCharTypeSlots] = {};
inline int guyAniSpecialSuper[kCharTypeSlots] = {};

// The attribute block of an animation file, 59 values in file order, and the table each one
// goes to: an Int or a Float table, or none for the reserved values 36 to 43.
struct GuyStatTable {
    int* ints = nullptr;
    float* floats = nullptr;
};

inline constexpr GuyStatTable kGuyStatTables[] = {
    {guyWeight},  // value 1
    {guyWidth},
    {guyBaseHeight},
    {guyStepHeight},
    {nullptr, guyMaxFallSpeed},
    {nullptr, guyGravity},
    {nullptr, guyWalkBaseSpeed},
    {nullptr, guyWalkAccel},
    {nullptr, guyKnockFactor},
    {nullptr, guyBlockPushSpeed},
    {guyGuardMax},
    {guyBodyMaterial},
    {guyWallBounce},
    {guyCanGrabLedge},
    {guyFlying},
    {guyInvulnerableTime},
    {guyWallJump},
    {guyNoPickUp},
    {guyNoUpSpecial},
    {guySuperArmor},
    {guyArmorUnbreakable},
    {guyNoGrab},
    {guyUseSpecialAI},
    {guyNoDoubleJump},
    {guyIsHelper},
    {guyGhostToPlat},
    {guyGhostToPlat2},
    {guyIntangible},
    {guyImmuneClass},
    {guyAiNoSpecial},
    {guyNoPush},
    {guyDrawLayer},
    {guyLifeTime},
    {nullptr, guyGravityFactor},
    {guyNotTarget},
    {},  // values 36 to 43 are reserved
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {guyBounceLandGroup},  // value 44
    {guySoftLandGroup},
    {guyAniAttackStill},
    {guyAniAttackForward},
    {guyAniAttackUp},
    {guyAniAttackDown},
    {guyAniAirStill},
    {guyAniAirForward},
    {guyAniAirUp},
    {guyAniAirDown},
    {guyAniAirBack},
    {guyAniSpecialStill},
    {guyAniSpecialForward},
    {guyAniSpecialUp},
    {guyAniSpecialDown},
    {guyAniSpecialSuper},
};
static_assert(std::size(kGuyStatTables) == 59, "the attribute block holds 59 values");
