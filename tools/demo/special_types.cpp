#include "demo/special_types.h"

#include <map>
#include <utility>

#include "demo/enemy_objects.h"
#include "demo/fighters.h"
#include "demo/objects.h"
#include "demo/palette.h"

namespace demo {

namespace {

using contentkit::AniGroup;
using contentkit::AnimationFile;
using contentkit::AniSpawn;
using contentkit::CharacterStats;
using namespace frames;

// Their own moves, in animation numbers the hero's set leaves free.
constexpr int kDropKnifeAni = 20;
constexpr int kFlatKnifeAni = 23;
constexpr int kSwoopAni = 20;
constexpr int kSlingAni = 20;
constexpr int kStompAni = 20;
constexpr int kCleaveAni = 23;
constexpr int kBoulderAni = 25;

constexpr int kThudSound = 3;

// The life span of a type whose behaviour ends a life that runs out: longer than any fight.
constexpr double kPostedForever = 1000000;

Build lightBuild() {
    Build b;
    b.thigh = 22;
    b.shin = 21;
    b.torso = 28;
    b.head = 9;
    b.thighWidth = 5;
    b.shinWidth = 4;
    b.armWidth = 4;
    b.foreArmWidth = 3.4f;
    b.waist = 7.5f;
    b.chest = 10.5f;
    return b;
}

// Flyers hover without gravity: up and down steer them, and their tumble ends in the air instead
// of waiting for a floor they never reach.
CharacterStats flyerStats() {
    CharacterStats s = fighterStats();
    s.flying = 1;
    s.useSpecialAI = 1;
    s.maxFallSpeed = 0;
    s.weight = 7;
    s.width = 30;
    s.knockFactor = 0.5;
    s.guardMax = 60;
    s.canGrabLedge = 0;
    s.noDoubleJump = 1;
    s.noUpSpecial = 1;
    return s;
}

void tumbleEndsInTheAir(std::map<int, AnimationFile>& moves) {
    std::vector<AniGroup>& groups = moves[kAniTumble].groups;
    for (int g = 0; g < kTumbleFrames + 1; ++g) {
        groups[static_cast<size_t>(g)].endRule = 0;
        groups[static_cast<size_t>(g)].endGotoAni = 0;
    }
    groups[kTumbleFrames - 1].endAfterGroup = 1;
}

// Every entry of the move table starts the same move, on the ground and in the air alike.
void allMovesAre(CharacterStats& s, int ani) {
    for (double* move :
         {&s.aniAttackStill, &s.aniAttackForward, &s.aniAttackUp, &s.aniAttackDown, &s.aniAirStill,
          &s.aniAirForward, &s.aniAirUp, &s.aniAirDown, &s.aniAirBack, &s.aniSpecialStill,
          &s.aniSpecialForward, &s.aniSpecialUp, &s.aniSpecialDown, &s.aniSpecialSuper})
        *move = ani;
}

// A long look at the target, the arm drawn back, the throw and a moment to recover: whoever
// presses it every frame throws only once in the whole of it. The look is no threat yet: only
// the arm drawn back shows a throw coming.
AnimationFile slowThrow(const Fighter& f, int watch, AniSpawn thrown, int reach) {
    std::vector<AniGroup> groups = {shown(f, kFallA, watch, kStateNothing, kDoingMove)};
    for (const AniGroup& g : throwGroups(f, thrown, 18, 3, 12))
        groups.push_back(g);
    AnimationFile file = fileOf(std::move(groups));
    reachesTo(file, reach);
    return file;
}

// ---- The harrier: hovers over the way and drops a knife now and then ----

FighterLook harrierLook() {
    FighterLook look;
    look.build = lightBuild();
    look.headgear = Headgear::Hood;
    look.wings = true;
    look.wing = {176, 160, 132};
    look.skin = {224, 186, 150};
    look.top = {72, 98, 120};
    look.trim = {40, 54, 70};
    look.trousers = {52, 64, 80};
    look.belt = {36, 30, 26};
    look.band = {200, 90, 60};
    look.hair = {88, 110, 132};
    return look;
}

constexpr int kHarrierWatch = 110;  // frames between two knives
constexpr int kHarrierReach = 400;
constexpr float kDroppedKnifeSpeed = 5;
constexpr float kFlatKnifeSpeed = 7;

void harrierMoves(const Fighter& f, std::map<int, AnimationFile>& moves) {
    moves[kDropKnifeAni] = slowThrow(
        f, kHarrierWatch,
        fromThrowingHand(f, kThrowingKnifeType, kThrowingKnifeHeight, kDroppedKnifeSpeed, 4),
        kHarrierReach);
    moves[kFlatKnifeAni] = slowThrow(
        f, kHarrierWatch,
        fromThrowingHand(f, kThrowingKnifeType, kThrowingKnifeHeight, kFlatKnifeSpeed, -1),
        kHarrierReach);
    tumbleEndsInTheAir(moves);
}

Fighter harrier() {
    CharacterStats s = flyerStats();
    s.walkBaseSpeed = 2;
    s.walkAccel = 0.2;
    allMovesAre(s, kDropKnifeAni);
    // Level with its target it throws flat.
    s.aniAttackForward = s.aniAirForward = kFlatKnifeAni;
    Fighter f{kHarrierType, harrierLook(), s, 1.0f, 0.5f, 12};
    f.ownMoves = harrierMoves;
    return f;
}

// ---- The swooper: flies its beat, and kicks down at whoever stands below ----

FighterLook swooperLook() {
    FighterLook look;
    look.build = lightBuild();
    look.wings = true;
    look.wing = {60, 58, 70};
    look.sleeves = false;
    look.skin = {206, 156, 116};
    look.top = {150, 44, 40};
    look.trim = {60, 24, 24};
    look.trousers = {70, 36, 34};
    look.belt = {30, 24, 22};
    look.band = {240, 200, 80};
    look.hair = {30, 24, 22};
    return look;
}

constexpr Blow kSwoopBlow{.striker = Striker::FrontFoot,
                          .damage = 5,
                          .angle = 30,
                          .fixedPower = 15,
                          .stun = 14,
                          .hitStop = 5,
                          .stillTime = 3,
                          .rehit = 30};

// A kick down and forward from the wing, then a slow climb back.
AnimationFile swoop(const Fighter& f) {
    AniGroup chamber = shown(f, kDiveChamber, 6, kStateMidair, kDoingMove);
    AnimationFile file = airMove(f, {{kDiveKick, 10, kSwoopBlow, 1.0f}, {kFallB, 14}});
    file.groups.insert(file.groups.begin(), chamber);
    for (AniGroup& g : file.groups) {
        g.endRule = 0;
        g.landCancel = 0;
    }
    return file;
}

void swooperMoves(const Fighter& f, std::map<int, AnimationFile>& moves) {
    moves[kSwoopAni] = swoop(f);
    tumbleEndsInTheAir(moves);
}

Fighter swooper() {
    CharacterStats s = flyerStats();
    s.walkBaseSpeed = 3.5;
    s.walkAccel = 0.25;
    allMovesAre(s, kSwoopAni);
    Fighter f{kSwooperType, swooperLook(), s, 1.0f, 0.6f, 12};
    f.ownMoves = swooperMoves;
    return f;
}

// ---- The slinger: holds his post on the wall and hurls rocks at whoever comes near ----

FighterLook slingerLook() {
    FighterLook look;
    look.headgear = Headgear::Helmet;
    look.armour = true;
    look.skin = {214, 170, 130};
    look.top = {96, 86, 60};
    look.trim = {96, 86, 60};
    look.trousers = {70, 60, 44};
    look.belt = {50, 36, 24};
    look.band = {120, 220, 255};
    look.hair = {124, 130, 140};
    return look;
}

constexpr int kSlingerWatch = 70;
constexpr int kSlingReach = 240;

void slingerMoves(const Fighter& f, std::map<int, AnimationFile>& moves) {
    moves[kSlingAni] = slowThrow(
        f, kSlingerWatch, fromThrowingHand(f, kBruteRockType, kBruteRockSize, 8, -5), kSlingReach);
    moves[kSlingAni].groups[0].imageA = breath(0).a;
    moves[kSlingAni].groups[0].imageB = breath(0).b;
}

Fighter slinger() {
    CharacterStats s = fighterStats();
    s.useSpecialAI = 1;
    s.lifeTime = kPostedForever;
    s.weight = 12;
    s.guardMax = 80;
    allMovesAre(s, kSlingAni);
    Fighter f{kSlingerType, slingerLook(), s, 1.0f, 0.6f, 12};
    f.ownMoves = slingerMoves;
    return f;
}

// ---- The sentry: a watchman of the keep, a plain fighter while he is not patrolling ----

FighterLook sentryLook() {
    FighterLook look;
    look.headgear = Headgear::Helmet;
    look.skin = {226, 178, 136};
    look.top = {40, 70, 120};
    look.trim = {200, 170, 80};
    look.trousers = {34, 40, 60};
    look.belt = {90, 60, 34};
    look.band = {255, 200, 90};
    look.hair = {150, 156, 170};
    return look;
}

void sentryMoves(const Fighter&, std::map<int, AnimationFile>& moves) {
    enemyStepsInto(moves, {kJabAni, kSideKickAni, kUppercutAni, kSweepAni, kPalmAni});
}

Fighter sentry() {
    CharacterStats s = fighterStats();
    s.walkBaseSpeed = 3.4;
    s.guardMax = 90;
    s.noUpSpecial = 1;
    Fighter f{kSentryType, sentryLook(), s, 1.15f, 0.7f, 12};
    f.ownMoves = sentryMoves;
    return f;
}

// ---- The warlord: the summit's master, who stomps whoever comes close ----

Build warlordBuild() {
    Build b;
    b.thigh = 23;
    b.shin = 21;
    b.torso = 34;
    b.head = 10;
    b.thighWidth = 9;
    b.shinWidth = 7;
    b.armWidth = 7.5f;
    b.foreArmWidth = 6.5f;
    b.waist = 14;
    b.chest = 18;
    b.fist = 7.5f;
    b.foot = 11;
    b.footWidth = 3.8f;
    return b;
}

FighterLook warlordLook() {
    FighterLook look;
    look.build = warlordBuild();
    look.headgear = Headgear::Helmet;
    look.armour = true;
    look.sleeves = false;
    look.skin = {200, 150, 120};
    look.top = {96, 28, 34};
    look.trim = {96, 28, 34};
    look.trousers = {46, 40, 52};
    look.belt = {120, 84, 40};
    look.band = {255, 70, 40};
    look.hair = {204, 166, 84};  // gilded steel
    return look;
}

constexpr Blow kStompBlow{.striker = Striker::FrontFoot,
                          .damage = 7,
                          .angle = 60,
                          .fixedPower = 24,
                          .reactAni = kAniTumble,
                          .hitStop = 7,
                          .stillTime = 6,
                          .rehit = 30,
                          .hitSound = kHeavyHitSound,
                          .quake = 8};

constexpr Blow kCleaveBlow{.striker = Striker::BothFists,
                           .damage = 8,
                           .angle = 35,
                           .fixedPower = 24,
                           .reactAni = kAniTumble,
                           .hitStop = 8,
                           .stillTime = 5,
                           .hitSound = kHeavyHitSound};

// The warlord stomps at whoever comes within 80 px of him, or within 100 px while he stands
// higher, as down the slope of a roof, and stomps again while they stay: the shock of his stomp
// runs out along the roof that far to each side, so that it throws whoever he stomps at, where his
// foot alone would not reach and he would stomp on the spot for ever. Two circles a side, 16 px
// above his feet, reach a foe's hips from level with his feet to 50 px below them; two more, 40 px
// higher, reach one standing up the slope from him. A jump clears the shock.
constexpr int kShockRun = 100;
constexpr int kShockCircle = 56;
constexpr int kShockHeights[] = {16, 56};
constexpr int kShockInner = 30;  // the centres of a side's two circles
constexpr int kShockOuter = kShockRun - kShockCircle / 2 - 2;

void shockAlongTheRoof(AniGroup& g) {
    for (const int side : {1, -1}) {
        for (const int height : kShockHeights) {
            for (const int x : {kShockInner, kShockOuter})
                g.attackCircles.push_back({side * x, height, kShockCircle, 0});
        }
    }
    // A ring of dust a side shows how far it runs.
    constexpr int kRingMiddle = kShockRun / 2 - 2;
    g.spawns = {{.type = kLandingType, .x = kRingMiddle},
                {.type = kLandingType, .x = -kRingMiddle}};
}

// The foot raised high, then brought down so hard that the roof shakes and whoever stands on
// either side is thrown. The foot stays up 24 frames, 400 ms: a player who sees it raised has
// time to guard or jump before it comes down.
AnimationFile stomp(const Fighter& f) {
    AnimationFile file =
        groundMove(f, {{kKickChamber, 24}, {kSweep, 4, kStompBlow}, {kSweepBack, 14}});
    file.groups[1].blowBothSides = 1;
    file.groups[1].sound = kThudSound;
    shockAlongTheRoof(file.groups[1]);
    reachesTo(file, kShockOuter + kShockCircle / 2);
    return file;
}

// Both fists raised and swung down together.
AnimationFile cleave(const Fighter& f) {
    return groundMove(f, {{kUpperTop, 10}, {kPalm, 5, kCleaveBlow, 2.0f}, {kPalmBack, 12}});
}

// A rock torn from the roof and hurled at whoever keeps away.
AnimationFile boulder(const Fighter& f) {
    AnimationFile file =
        slowThrow(f, 4, fromThrowingHand(f, kBruteRockType, kBruteRockSize, 11, -4), 260);
    file.groups[0].imageA = kThrowWindUp.a;
    file.groups[0].imageB = kThrowWindUp.b;
    return file;
}

void warlordMoves(const Fighter& f, std::map<int, AnimationFile>& moves) {
    moves[kStompAni] = stomp(f);
    moves[kCleaveAni] = cleave(f);
    moves[kBoulderAni] = boulder(f);
    // From where he stops walking, 100 px off, his cleave steps in to strike, as the brute's
    // blows do: he does not wait there, out of reach of the player and of his own blows.
    enemyClosesIn(moves, {kCleaveAni});
    enemyStepsInto(moves, {kJabAni, kUppercutAni});
}

Fighter warlord() {
    CharacterStats s = fighterStats();
    s.useSpecialAI = 1;
    s.weight = 22;
    s.width = 44;
    s.baseHeight = 102;
    s.walkBaseSpeed = 2.8;
    s.walkAccel = 0.35;
    s.knockFactor = 0.6;
    s.superArmor = 1;  // blows do not stagger him: the fight is a trade of blows
    s.guardMax = 160;
    s.canGrabLedge = 0;
    s.noDoubleJump = 1;
    s.noUpSpecial = 1;
    s.aniAttackStill = kCleaveAni;
    s.aniAttackForward = kCleaveAni;
    s.aniAttackUp = kUppercutAni;
    s.aniAttackDown = kStompAni;
    s.aniSpecialStill = kBoulderAni;
    s.aniSpecialForward = kBoulderAni;
    s.aniSpecialUp = kUppercutAni;
    s.aniSpecialDown = kStompAni;
    s.aniSpecialSuper = kStompAni;
    Fighter f{kWarlordType, warlordLook(), s, 1.3f, 0.9f, 11};
    f.ownMoves = warlordMoves;
    return f;
}

}  // namespace

std::vector<Fighter> specialFighters() {
    return {harrier(), swooper(), slinger(), sentry(), warlord()};
}

}  // namespace demo
