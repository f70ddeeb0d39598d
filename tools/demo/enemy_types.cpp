#include "demo/enemy_types.h"

#include <algorithm>
#include <map>
#include <utility>

#include "demo/enemy_objects.h"
#include "demo/fighters.h"

namespace demo {

namespace {

using contentkit::AniCircle;
using contentkit::AniGroup;
using contentkit::AnimationFile;
using contentkit::AniSpawn;
using contentkit::CharacterStats;
using namespace frames;

// The enemies' own moves, in animation numbers the hero's set leaves free.
constexpr int kSnapKickAni = 2;
constexpr int kHighKickAni = 23;
constexpr int kRushKickAni = 20;
constexpr int kWhirlKickAni = 25;
constexpr int kKnifeThrowAni = 20;
constexpr int kTwinKnivesAni = 2;
constexpr int kHighThrowAni = 25;
constexpr int kBackflipThrowAni = 23;
constexpr int kGrabAni = 23;
constexpr int kGuardAni = 25;

// ---- The kicker: long legs, quick feet ----

Build kickerBuild() {
    Build b;
    b.thigh = 26;
    b.shin = 25;
    b.torso = 28;
    b.head = 9.5f;
    b.thighWidth = 5.2f;
    b.shinWidth = 4.2f;
    b.armWidth = 4;
    b.foreArmWidth = 3.4f;
    b.waist = 8;
    b.chest = 10.5f;
    return b;
}

FighterLook kickerLook() {
    FighterLook look;
    look.build = kickerBuild();
    look.sleeves = false;
    look.skin = {214, 160, 118};
    look.top = {96, 40, 128};
    look.trim = {34, 24, 40};
    look.trousers = {58, 30, 76};
    look.belt = {24, 22, 28};
    look.band = {236, 64, 164};
    look.hair = {26, 20, 28};
    return look;
}

constexpr Blow kSnapKickBlow{.striker = Striker::FrontFoot,
                             .damage = 5,
                             .angle = 25,
                             .fixedPower = 15,
                             .stun = 14,
                             .hitStop = 5,
                             .stillTime = 3,
                             .rehit = 12};
constexpr Blow kHighKickBlow{.striker = Striker::FrontFoot,
                             .damage = 7,
                             .angle = 75,
                             .fixedPower = 24,
                             .reactAni = kAniTumble,
                             .hitStop = 7,
                             .stillTime = 5,
                             .hitSound = kHeavyHitSound};

// A flick of the front foot from the guard.
AnimationFile snapKick(const Fighter& f) {
    return groundMove(f, {{kKickChamber, 2}, {kSideKick, 3, kSnapKickBlow, 1.5f}, {kKickBack, 4}});
}

// The foot swung up over the head, for whoever stands close or comes down from above.
AnimationFile highKick(const Fighter& f) {
    return groundMove(f, {{kFlipChamber, 3}, {kFlipKick, 5, kHighKickBlow}, {kFlipBack, 6}});
}

// A kick from the front foot, then a turn into the high kick.
AnimationFile whirlKick(const Fighter& f) {
    AnimationFile file = groundMove(f, {{kKickChamber, 2},
                                        {kSideKick, 3, kSnapKickBlow, 2.0f},
                                        {kFlipChamber, 2},
                                        {kFlipKick, 4, kHighKickBlow, 1.0f},
                                        {kKickBack, 6}});
    for (AniGroup& g : file.groups)
        g.blowRehitTime = std::min(g.blowRehitTime, 6);
    return file;
}

// A low leap forward, foot first, that covers the floor between it and its target.
AnimationFile rushKick(const Fighter& f) {
    AnimationFile file =
        airMove(f, {{kFlyChamber, 3}, {kFlyingKick, 14, kFlyingKickBlow}, {kFallA, 6}});
    file.groups[0].landCancel = 0;
    file.groups[1].landCancel = 0;
    leap(file.groups[1], 20, 12);
    return file;
}

// The rising kick: as the hero's rising uppercut, with the foot leading.
AnimationFile risingKick(const Fighter& f) {
    AnimationFile file = airMove(f, {{kDragonDip, 3},
                                     {kFlipKick, 8, kHighKickBlow},
                                     {kFlipBack, 8, kHighKickBlow},
                                     {kFallA, 6}});
    file.groups[0].landCancel = 0;
    file.groups[1].landCancel = 0;
    file.groups[1].invincible = 1;
    leap(file.groups[1], 84, f.jumpPower);
    return file;
}

CharacterStats kickerStats() {
    CharacterStats s = fighterStats();
    s.weight = 8;
    s.width = 30;
    s.walkBaseSpeed = 4.6;
    s.walkAccel = 0.6;
    s.knockFactor = 1.1;
    s.guardMax = 70;
    s.aniAttackStill = kSnapKickAni;
    s.aniAttackForward = kSideKickAni;
    s.aniAttackUp = kHighKickAni;
    s.aniAttackDown = kSweepAni;
    s.aniSpecialStill = kWhirlKickAni;
    s.aniSpecialForward = kRushKickAni;
    s.aniSpecialUp = kDragonAni;
    s.aniSpecialDown = kSweepAni;
    s.aniSpecialSuper = kWhirlKickAni;
    return s;
}

void kickerMoves(const Fighter& f, std::map<int, AnimationFile>& moves) {
    moves[kSnapKickAni] = snapKick(f);
    moves[kHighKickAni] = highKick(f);
    moves[kWhirlKickAni] = whirlKick(f);
    moves[kRushKickAni] = rushKick(f);
    moves[kDragonAni] = risingKick(f);
    enemyClosesIn(moves, {kSnapKickAni, kSideKickAni, kHighKickAni, kSweepAni, kWhirlKickAni,
                          kRushKickAni, kDragonAni});
}

// Light of foot and long in the leg, but no quicker with a kick than the hero with a blow, so
// that a player who guards a kick can answer it before the next, and its kicks land light enough
// that the waves of kickers do not wear him down.
Fighter kicker() {
    Fighter f{kKickerType, kickerLook(), kickerStats(), 1.0f, 0.5f, 16};
    f.ownMoves = kickerMoves;
    return f;
}

// ---- The thrower: a hooded scout with a belt of knives ----

FighterLook throwerLook() {
    FighterLook look;
    look.headgear = Headgear::Hood;
    look.skin = {226, 180, 140};
    look.top = {116, 86, 54};
    look.trim = {64, 46, 30};
    look.trousers = {66, 74, 58};
    look.belt = {42, 32, 22};
    look.band = {204, 176, 96};
    look.hair = {72, 82, 64};
    return look;
}

// How far a knife flies before it drops to the height it left the hand at: the thrower stops
// and throws from there.
constexpr int kKnifeReach = 340;
constexpr int kHighThrowReach = 220;

AniSpawn knifeFromHand(const Fighter& f, float xSpeed, float ySpeed) {
    return fromThrowingHand(f, kThrowingKnifeType, kThrowingKnifeHeight, xSpeed, ySpeed);
}

// After each knife the thrower reaches for the next one: time for a player who has guarded it
// to close in.
constexpr int kNextKnifeFrames = 28;

// The arm drawn back at the thrower's own tempo, then the knife let go as it comes through, and
// the hand back at the belt for the next.
std::vector<AniGroup> knifeGroups(const Fighter& f, AniSpawn knife, int windUp) {
    std::vector<AniGroup> groups =
        throwGroups(f, knife, scaled(windUp, f.tempo), scaled(3, f.tempo), scaled(8, f.tempo));
    AniGroup reach = shown(f, kThrowFollow, kNextKnifeFrames, kStateAttack, kDoingMove);
    reach.noTurn = 1;
    groups.push_back(reach);
    return groups;
}

AnimationFile thrownWithReach(std::vector<AniGroup> groups, int reach) {
    AnimationFile file = fileOf(std::move(groups));
    reachesTo(file, reach);
    return file;
}

constexpr float kKnifeSpeed = 12;
constexpr float kKnifeRise = 1.5f;

AnimationFile knifeThrow(const Fighter& f) {
    return thrownWithReach(knifeGroups(f, knifeFromHand(f, kKnifeSpeed, -kKnifeRise), 8),
                           kKnifeReach);
}

// One knife, then another before the first has landed.
AnimationFile twinKnives(const Fighter& f) {
    std::vector<AniGroup> groups = knifeGroups(f, knifeFromHand(f, kKnifeSpeed, -kKnifeRise), 6);
    groups.back().length = scaled(2, f.tempo);
    for (const AniGroup& g : knifeGroups(f, knifeFromHand(f, kKnifeSpeed, -kKnifeRise - 1), 3))
        groups.push_back(g);
    return thrownWithReach(std::move(groups), kKnifeReach);
}

// Thrown steeply up, at someone on a ledge.
AnimationFile highThrow(const Fighter& f) {
    return thrownWithReach(knifeGroups(f, knifeFromHand(f, 8, -8), 8), kHighThrowReach);
}

// A spring backward out of reach with a knife thrown at the top of it.
AnimationFile backflipThrow(const Fighter& f) {
    AniGroup spring = shown(f, kTakeOff, 2, kStateJumping, kDoingMove);
    spring.noTurn = 1;
    AniGroup rise = shown(f, flip(3), 5, kStateMidair, kDoingMove);
    leap(rise, 120, 11);
    std::vector<AniGroup> groups = {spring, rise};
    for (AniGroup g : knifeGroups(f, knifeFromHand(f, kKnifeSpeed, 0), 2)) {
        g.state = kStateMidair;
        landsOnFeet(g);
        groups.push_back(g);
    }
    groups.back().endAfterGroup = 1;
    return thrownWithReach(std::move(groups), kKnifeReach);
}

// Every move of its table throws, so that it stops wherever a knife reaches its target.
CharacterStats throwerStats() {
    CharacterStats s = fighterStats();
    s.weight = 9;
    s.walkBaseSpeed = 3.6;
    s.guardMax = 80;
    s.aniAttackStill = kKnifeThrowAni;
    s.aniAttackForward = kKnifeThrowAni;
    s.aniAttackUp = kHighThrowAni;
    s.aniAttackDown = kKnifeThrowAni;
    s.aniSpecialStill = kTwinKnivesAni;
    s.aniSpecialForward = kBackflipThrowAni;
    s.aniSpecialUp = kHighThrowAni;
    s.aniSpecialDown = kTwinKnivesAni;
    s.aniSpecialSuper = kTwinKnivesAni;
    return s;
}

void throwerMoves(const Fighter& f, std::map<int, AnimationFile>& moves) {
    moves[kKnifeThrowAni] = knifeThrow(f);
    moves[kTwinKnivesAni] = twinKnives(f);
    moves[kHighThrowAni] = highThrow(f);
    moves[kBackflipThrowAni] = backflipThrow(f);
}

Fighter thrower() {
    Fighter f{kThrowerType, throwerLook(), throwerStats(), 1.0f, 0.6f, 14};
    f.ownMoves = throwerMoves;
    return f;
}

// ---- The heavy: a bald wrestler who takes blows on his forearms and throws ----

Build heavyBuild() {
    Build b;
    b.thigh = 23;
    b.shin = 21;
    b.torso = 34;
    b.head = 10;
    b.thighWidth = 9.5f;
    b.shinWidth = 7.5f;
    b.armWidth = 7.5f;
    b.foreArmWidth = 6.5f;
    b.waist = 15;
    b.chest = 18;
    b.fist = 7.5f;
    b.foot = 11;
    b.footWidth = 3.8f;
    return b;
}

FighterLook heavyLook() {
    FighterLook look;
    look.build = heavyBuild();
    look.headgear = Headgear::Topknot;
    look.sleeves = false;
    look.skin = {196, 140, 100};
    look.top = {44, 48, 58};
    look.trim = {186, 152, 62};
    look.trousers = {124, 32, 32};
    look.belt = {204, 164, 44};
    look.band = {204, 164, 44};
    look.hair = {32, 26, 24};
    return look;
}

// The guard, raised once a target comes this close and held a while, whatever comes.
constexpr int kGuardReach = 110;

AnimationFile guard(const Fighter& f) {
    AniGroup hold = shown(f, kBlock, 40, kStateBlockHigh, kDoingNothing);
    hold.noTurn = 1;
    hold.endAfterGroup = 1;
    hold.reach = kGuardReach;
    return fileOf({hold});
}

constexpr int kGrabReach = 56;
constexpr int kHoldGroup = 4;
constexpr int kHurlGroup = 5;

// Where the reaching hands catch: the feet of whoever stands just in front.
AniCircle graspAt() {
    return {kGrabReach - 20, 24, 56, 0};
}

// The victim held up at arm's length, facing the heavy.
void holdVictim(AniGroup& g) {
    g.holdX = 40;
    g.holdY = -24;
    g.holdFace = 2;
    g.holdVictimAni = kAniHeld;
    g.holdVictimGroup = 1;
}

// Arms out to seize whoever stands in front; a catch lifts them up, and attack (or the end of
// the hold) hurls them away.
AnimationFile grab(const Fighter& f) {
    AniGroup windUp = shown(f, kPalmReady, scaled(5, f.tempo), kStateAttack, kDoingMove);
    AniGroup reach = shown(f, kPalm, scaled(6, f.tempo), kStateAttack, kDoingMove);
    reach.grab = 1;
    reach.attackCircles = {graspAt()};
    reach.throwAni = kGrabAni;
    reach.throwGroup = kHoldGroup;
    AniGroup miss = shown(f, kPalmBack, scaled(10, f.tempo), kStateAttack, kDoingMove);
    miss.endAfterGroup = 1;
    AniGroup lift = shown(f, kPalm, 30, kStateAttack, kDoingMove);
    holdVictim(lift);
    lift.gotos = {{.key = kKeyAttack, .ani = kGrabAni, .group = kHurlGroup}};
    AniGroup hurl = shown(f, kThrow, 4, kStateAttack, kDoingMove);
    holdVictim(hurl);
    hurl.grabHit = 1;
    hurl.grabDamage = 12;
    hurl.grabFallTime = 30;
    hurl.grabDir = 2;  // away from the heavy
    hurl.blowAngle = 40;
    hurl.blowPower = 1;
    hurl.blowFixedPower = 36;
    hurl.reactAni = kAniTumble;
    hurl.reactGroup = 1;
    hurl.blowHitStop = 8;
    hurl.hitSound = kHeavyHitSound;
    hurl.blowQuake = 6;
    AniGroup follow = shown(f, kThrowFollow, 12, kStateAttack, kDoingMove);
    follow.endAfterGroup = 1;
    AnimationFile file = fileOf({windUp, reach, miss, lift, hurl, follow});
    for (AniGroup& g : file.groups) {
        g.noTurn = 1;
        g.reach = kGrabReach;
    }
    return file;
}

CharacterStats heavyStats() {
    CharacterStats s = fighterStats();
    s.weight = 24;
    s.width = 46;
    s.baseHeight = 102;
    s.walkBaseSpeed = 2.2;
    s.walkAccel = 0.3;
    s.knockFactor = 0.6;
    s.blockPushSpeed = 2;
    s.guardMax = 200;
    s.canGrabLedge = 0;
    s.noDoubleJump = 1;
    s.noUpSpecial = 1;
    s.aniAttackStill = kPalmAni;
    s.aniAttackForward = kGrabAni;
    s.aniAttackUp = kUppercutAni;
    s.aniAttackDown = kSweepAni;
    s.aniSpecialStill = kGuardAni;
    s.aniSpecialForward = kGrabAni;
    s.aniSpecialUp = kUppercutAni;
    s.aniSpecialDown = kGuardAni;
    s.aniSpecialSuper = kPalmAni;
    return s;
}

void heavyMoves(const Fighter& f, std::map<int, AnimationFile>& moves) {
    moves[kGrabAni] = grab(f);
    moves[kGuardAni] = guard(f);
    enemyStepsInto(moves, {kPalmAni, kGrabAni, kUppercutAni, kSweepAni});
}

// Slow and strong, though his blows land a little lighter than the brute's, since he also
// throws whoever he grabs.
Fighter heavy() {
    Fighter f{kHeavyType, heavyLook(), heavyStats(), 1.4f, 0.8f, 12};
    f.ownMoves = heavyMoves;
    return f;
}

}  // namespace

std::vector<Fighter> enemyFighters() {
    return {kicker(), thrower(), heavy()};
}

}  // namespace demo
