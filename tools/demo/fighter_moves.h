#pragma once
// What every demo fighter is made of: its look, stats and tempo, the animations all fighters
// share (walking, jumping, blocking, being hit, the hero's moves), and the pieces a type's own
// moves are built from: groups showing a frame, blows on the limb that strikes, leaps.

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

#include "characters/animation_states.h"
#include "contentkit/character_writer.h"
#include "demo/fighter_poses.h"

namespace demo {

// Activity states of a group.
inline constexpr int kDoingNothing = 0;
inline constexpr int kDoingMove = 1;
inline constexpr int kDoingWalking = 2;

// Input conditions of gotos.
inline constexpr int kKeyAttack = 2;
inline constexpr int kKeyBlockHold = 3;
inline constexpr int kKeyDownHold = 4;
inline constexpr int kKeyBackHold = 6;
inline constexpr int kKeyForwardHold = 7;
inline constexpr int kKeyJumpHold = 8;

inline constexpr int kHitSound = 65;
inline constexpr int kHeavyHitSound = 44;

// What a hazard's throw plays: the groups of the sidestep's animation from this one on.
inline constexpr int kThrownOffAni = kAniWallBounce;
inline constexpr int kThrownOffGroup = 11;

// The moves of the hero's set, which the types' move tables name.
inline constexpr int kJabAni = 1;
inline constexpr int kSideKickAni = 3;
inline constexpr int kUppercutAni = 4;
inline constexpr int kSweepAni = 5;
inline constexpr int kFlyingKickAni = 6;
inline constexpr int kFlipKickAni = 7;
inline constexpr int kDiveKickAni = 8;
inline constexpr int kPalmAni = 11;
inline constexpr int kDragonAni = 12;
inline constexpr int kBlockAni = 14;

struct Fighter;
// A type's own moves, by animation number, over the set every fighter has.
using OwnMoves = std::function<void(const Fighter&, std::map<int, contentkit::AnimationFile>&)>;

struct Fighter {
    int type = 0;
    FighterLook look;
    contentkit::CharacterStats stats;
    float tempo = 1;  // how much longer the moves take than the hero's
    float power = 1;  // how much harder the blows land
    float jumpPower = 13;
    OwnMoves ownMoves = {};
    // A fighter people play: his blows also land on a foe standing in his own body, where a
    // player sees him right there, and as he gets up he kicks out at whoever stands over him.
    bool playable = false;
};

// The hero's attributes and move table, where every type starts from.
contentkit::CharacterStats fighterStats();

// ---- Circles from the skeleton ----

struct Posed {
    Skeleton joints;
    int width = 0;
};

Posed posed(const Fighter& f, FrameRef frame);
// A circle around a point of the picture: x forward of the feet, y up from them.
contentkit::AniCircle circleAt(const Posed& p, Point centre, float diameter);

enum class Striker { FrontFist, BackFist, BothFists, FrontFoot, FrontKnee };

// ---- Groups ----

// Frames scaled by a fighter's tempo.
int scaled(int frames, float tempo);
// A group that shows one frame for `length` + 1 frames of play.
contentkit::AniGroup shown(const Fighter& f, FrameRef frame, int length, int state, int doing);
// Touching the ground in this group goes to the landing of the air animation.
void landsOnFeet(contentkit::AniGroup& g);
void leap(contentkit::AniGroup& g, float angle, float power);
contentkit::AnimationFile fileOf(std::vector<contentkit::AniGroup> groups);

// ---- Moves ----

struct Blow {
    Striker striker = Striker::FrontFist;
    float damage = 0;
    float angle = 0;
    int fixedPower = 0;  // the launch power is a third of it
    int reactAni = kAniLightHit;
    int stun = 0;  // 0: from the launch power
    int hitStop = 6;
    int stillTime = 4;
    int rehit = 20;
    int hitSound = kHitSound;
    int quake = 0;
};

struct Phase {
    FrameRef frame;
    int length = 0;
    std::optional<Blow> blow{};
    float moveX = 0;
};

// A move of one group per phase, each reaching as far as the farthest blow of the move.
contentkit::AnimationFile groundMove(const Fighter& f, std::initializer_list<Phase> phases);
// The same in the air: touching down ends it.
contentkit::AnimationFile airMove(const Fighter& f, std::initializer_list<Phase> phases);

// A computer fighter stops chasing its target 100 px away and strikes once the target is
// within the move's reach: the move steps `distance` px forward before its first blow (or grab),
// and its reach counts that step.
void stepInto(contentkit::AnimationFile& move, float distance);

// How far the enemies' blows step in toward their target.
inline constexpr float kEnemyStepIn = 26;
// An enemy's blow is drawn back at least this many frames before it lands: long enough for a
// player who sees it coming to raise his guard.
inline constexpr int kEnemyWindUp = 14;
// Each of the moves `anis` is drawn back kEnemyWindUp frames or more and steps kEnemyStepIn
// forward before its first blow.
void enemyStepsInto(std::map<int, contentkit::AnimationFile>& moves,
                    std::initializer_list<int> anis);

// A foe of the first fights strikes from wherever the chase leaves it, 100 px from its target,
// rather than waiting there for the target to step into its reach: each of the moves `anis` is
// drawn back kEnemyWindUp frames or more and steps forward before its first blow, kEnemyStepIn
// or as far as takes the blow kCloseInReach px ahead, whichever is further.
inline constexpr int kCloseInReach = 96;
void enemyClosesIn(std::map<int, contentkit::AnimationFile>& moves,
                   std::initializer_list<int> anis);

// The computer fighter strikes with this move once its target is within `reach` px.
void reachesTo(contentkit::AnimationFile& move, int reach);

// ---- Throws ----

// An object of `type`, `height` px tall, let go from the front fist of the throw frame.
contentkit::AniSpawn fromThrowingHand(const Fighter& f, int type, int height, float xSpeed,
                                      float ySpeed);
// The arm drawn back, the object let go as it comes through and the follow-through, lasting the
// given lengths, all three keeping the thrower's facing.
std::vector<contentkit::AniGroup> throwGroups(const Fighter& f, contentkit::AniSpawn thrown,
                                              int windUp, int release, int follow);

inline constexpr Blow kFlyingKickBlow{.striker = Striker::FrontFoot,
                                      .damage = 8,
                                      .angle = 30,
                                      .fixedPower = 24,
                                      .reactAni = kAniTumble,
                                      .hitStop = 7,
                                      .stillTime = 5,
                                      .hitSound = kHeavyHitSound};

// The type's 25 animation files with the hero's moves under its own, its frames and portrait.
contentkit::CharacterTypeFiles fighterTypeFiles(const Fighter& f);

// Draws and writes the types side by side: they are the slowest part of the demo content.
void writeFighterTypes(const std::filesystem::path& gameFolder,
                       const std::vector<Fighter>& fighters);

}  // namespace demo
