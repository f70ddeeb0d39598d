#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace contentkit {

// An animation file gfx/<type>/a<n>.dat: a headerless little-endian stream. A header (the group
// count, 10 Int32 and 10 length-prefixed strings the game reads and drops), then one record per
// group, then the has-stats flag and, when it is 1, the type's 59 Float64 attributes. A record
// is 100 fields of 4 bytes, 22 dropped Int32, then five lists. Every list count is written from
// its list unless an optional count is given, for files that lie about their lists. Members
// are written in their order; `ignored` is written wherever the game reads a value and drops it.

// Input goto: 8 Int32, the last two dropped.
struct AniInputGoto {
    int32_t key = 0;
    int32_t ani = 0;
    int32_t group = 0;
    int32_t onHit = 0;
    int32_t buffer = 0;
    int32_t skill = 0;
};

// Object spawn: 13 values, the last one dropped.
struct AniSpawn {
    int32_t type = 0;
    int32_t x = 0;
    int32_t y = 0;
    float xSpeed = 0.0f;
    float ySpeed = 0.0f;
    int32_t rotation = 0;
    int32_t power = 0;
    int32_t powerCmp = 0;
    int32_t face = 0;
    int32_t skill = 0;
    int32_t layer = 0;
    int32_t duration = 0;
};

// Attack or body circle: 4 Int32.
struct AniCircle {
    int32_t x = 0;
    int32_t y = 0;  // up from the feet
    int32_t d = 0;
    int32_t extra = 0;
};

// Extra image: 11 values, the last four (one Int32, three Float32) dropped.
struct AniExtraImage {
    int32_t a = 0;
    int32_t b = 0;
    int32_t dir = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t rotation = 0;
    int32_t behind = 0;
};

// Group record, fields 1 to 100 in order; fields 31 and 89 are the circle lists' counts.
struct AniGroup {
    int32_t loopCount = 0;
    int32_t loopGroup = 0;
    int32_t length = 0;
    int32_t spare4 = 0;
    int32_t noGravity = 0;
    int32_t imageA = 0;  // body frame: image number a
    int32_t imageB = 0;  // and image number b
    int32_t noTurn = 0;
    int32_t spare9 = 0;
    int32_t invincible = 0;
    int32_t boxHeight = 0;
    int32_t landCancel = 0;
    float moveX = 0.0f;
    float moveY = 0.0f;
    int32_t attack = 0;
    int32_t blowKind = 0;
    float damage = 0.0f;
    int32_t hitSound = 0;
    int32_t sound = 0;
    int32_t soundFrame = 0;
    int32_t blowBothSides = 0;
    float blowAngle = 0.0f;
    float blowPower = 0.0f;
    int32_t blowFallTime = 0;
    int32_t blowHitStop = 0;
    int32_t blowRehitTime = 0;
    int32_t stillTime = 0;
    int32_t blockStill = 0;
    int32_t imgOffX = 0;
    int32_t imgOffY = 0;
    std::optional<int32_t> atkCircleAmount;  // field 31; the list's size by default
    int32_t loopFrame = 0;
    int32_t endGotoAni = 0;
    int32_t blowMinPower = 0;
    int32_t walkSpeed = 0;
    float customCode = 0.0f;
    float customP1 = 0.0f;
    int32_t customP2 = 0;
    int32_t customP3 = 0;
    int32_t endAfterGroup = 0;
    int32_t state = 0;
    int32_t hitObjWeight = 0;
    int32_t hitObjImpact = 0;
    int32_t hitGotoAni = 0;
    int32_t spare45 = 0;
    int32_t reach = 0;
    int32_t holdX = 0;
    int32_t holdY = 0;
    int32_t grab = 0;
    int32_t spare50 = 0;
    int32_t throwAni = 0;
    int32_t throwGroup = 0;
    int32_t endRule = 0;
    int32_t holdHurtTime = 0;
    int32_t spare55 = 0;
    int32_t spare56 = 0;
    int32_t holdFace = 0;
    int32_t grabHit = 0;
    float holdHurtAni = 0.0f;
    float holdHurtGroup = 0.0f;
    int32_t grabFallTime = 0;
    float grabDamage = 0.0f;
    int32_t spare63 = 0;
    int32_t grabDir = 0;
    int32_t faceRule = 0;
    int32_t endGotoGroup = 0;
    int32_t blowQuake = 0;
    int32_t hitGotoGroup = 0;
    int32_t imgDir = 0;  // image folder of the body frame
    int32_t spare70 = 0;
    int32_t doingState = 0;
    int32_t dieAtEnd = 0;
    int32_t blowClash = 0;
    int32_t rotation = 0;
    int32_t spare75 = 0;
    int32_t spare76 = 0;
    int32_t holdRotation = 0;
    int32_t reactAni = 0;
    int32_t reactGroup = 0;
    int32_t holdVictimAni = 0;
    int32_t holdVictimGroup = 0;
    float leapAngle = 0.0f;
    float leapPower = 0.0f;
    int32_t blowObjType = 0;
    int32_t blowFixedPower = 0;
    int32_t soundAlt = 0;
    int32_t blowBreakArmor = 0;
    int32_t spare88 = 0;
    std::optional<int32_t> bodyCircleAmount;  // field 89; the list's size by default
    int32_t blowMetal = 0;
    int32_t customP4 = 0;
    int32_t customP5 = 0;
    int32_t customP6 = 0;
    int32_t clashAni = 0;
    int32_t clashGroup = 0;
    float scale = 0.0f;
    float scaleStep = 0.0f;
    float spare98 = 0.0f;
    int32_t blowSuper = 0;
    int32_t hitObjClass = 0;

    std::vector<AniInputGoto> gotos;         // list 1, up to 5
    std::vector<AniSpawn> spawns;            // list 2, up to 20
    std::vector<AniCircle> attackCircles;    // list 3, up to 30
    std::vector<AniCircle> bodyCircles;      // list 4, up to 20
    std::vector<AniExtraImage> extraImages;  // list 5, up to 20
    std::optional<int32_t> gotoCount;
    std::optional<int32_t> spawnCount;
    std::optional<int32_t> extraImageCount;
};

// The type's attribute block, values 1 to 59 in order, each a Float64. The defaults make a
// plain fighter of middling size and weight.
struct CharacterStats {
    double weight = 10.0;
    double width = 40.0;
    double baseHeight = 90.0;
    double stepHeight = 12.0;
    double maxFallSpeed = 14.0;
    double gravity = 0.6;
    double walkBaseSpeed = 5.0;
    double walkAccel = 0.5;
    double knockFactor = 1.0;
    double blockPushSpeed = 3.0;
    double guardMax = 100.0;
    double bodyMaterial = 0.0;
    double wallBounce = 0.0;
    double canGrabLedge = 1.0;
    double flying = 0.0;
    double invulnerableTime = 120.0;
    double wallJump = 0.0;
    double noPickUp = 0.0;
    double noUpSpecial = 0.0;
    double superArmor = 0.0;
    double armorUnbreakable = 0.0;
    double noGrab = 0.0;
    double useSpecialAI = 0.0;
    double noDoubleJump = 0.0;
    double isHelper = 0.0;
    double ghostToPlat = 0.0;
    double ghostToPlat2 = 0.0;
    double intangible = 0.0;
    double immuneClass = 0.0;
    double aiNoSpecial = 0.0;
    double noPush = 0.0;
    double drawLayer = 0.0;
    double lifeTime = 0.0;
    double gravityFactor = 1.0;
    double notTarget = 0.0;
    std::array<double, 8> reserved{};  // values 36 to 43, dropped by the game
    double bounceLandGroup = 0.0;
    double softLandGroup = 0.0;
    double aniAttackStill = 0.0;
    double aniAttackForward = 0.0;
    double aniAttackUp = 0.0;
    double aniAttackDown = 0.0;
    double aniAirStill = 0.0;
    double aniAirForward = 0.0;
    double aniAirUp = 0.0;
    double aniAirDown = 0.0;
    double aniAirBack = 0.0;
    double aniSpecialStill = 0.0;
    double aniSpecialForward = 0.0;
    double aniSpecialUp = 0.0;
    double aniSpecialDown = 0.0;
    double aniSpecialSuper = 0.0;
};

inline constexpr int kCharacterStatsValues = 59;
// The 59 values of the block, in file order.
std::array<double, kCharacterStatsValues> statsValues(const CharacterStats& stats);

// A whole animation file. The default is the smallest one: a single empty group, no stats.
struct AnimationFile {
    std::array<int32_t, 10> headerValues{};
    std::array<std::string, 10> headerTexts;
    std::vector<AniGroup> groups = std::vector<AniGroup>(1);
    std::optional<int32_t> groupCount;  // written in place of the number of groups
    std::optional<CharacterStats> stats;
    std::optional<int32_t> statsFlag;  // written in place of 1 (stats) or 0 (none)
    int32_t ignored = 0;
};

std::vector<uint8_t> encodeAnimationFile(const AnimationFile& file);
void writeAnimationFile(const std::filesystem::path& path, const AnimationFile& file);

}  // namespace contentkit
