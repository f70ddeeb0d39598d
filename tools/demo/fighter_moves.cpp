#include "demo/fighter_moves.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <tuple>
#include <utility>

namespace demo {

namespace {

using contentkit::AniCircle;
using contentkit::AniGroup;
using contentkit::AniInputGoto;
using contentkit::AnimationFile;
using contentkit::CharacterStats;
using contentkit::CharacterTypeFiles;

// A goto buffer of 2 holds only for a key held in the very frame.
constexpr int kHeldNow = 2;
constexpr int kEndOnLanding = 1;  // end rules
constexpr int kEndInTheAir = 2;
constexpr int kEndAtLastFrame = 3;
constexpr int kFaceHeldSide = 3;    // facing rule: turned to the held side every frame
constexpr int kHeldForever = 9999;  // group length and loop count

// Groups with a role.
constexpr int kStopGroup = 15;           // walk: standing from here on
constexpr int kDoubleJumpGroup = 15;     // jump
constexpr int kJumpAfterMoveGroup = 13;  // jump: a jump pressed while a move still played
constexpr int kUseGroup = 10;            // crouch: using something in the scenery
constexpr int kSidestepGroup = 10;
constexpr int kGuardUpGroup = 2;  // block: held up
constexpr int kLandGroup = 3;     // air: touching down
constexpr int kWallReactionGroup = 20;
constexpr int kBounceGroup = 5;  // tumble: a hard landing
constexpr int kRestGroup = 6;    // tumble: come to rest on the ground

// How long a knocked-down fighter lies, gets up, and then stands ready out of reach: a player
// who sees himself up only a fifth of a second later still has time to walk, jump or guard.
constexpr int kLyingLength = 24;
constexpr int kGettingUpLength = 8;
constexpr int kReadyLength = 2;
constexpr int kReadyGroups = 7;
// How far round him a player's fighter kicks out as he gets up.
constexpr float kKickOutReach = 80;

// ---- Circles from the skeleton ----

Point midpoint(Point a, Point b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

float distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Where the fighter can be hit: head, chest and hips with the legs.
std::vector<AniCircle> bodyCircles(const Fighter& f, const Posed& p) {
    const Build& b = f.look.build;
    const Skeleton& k = p.joints;
    const Point knees = midpoint(k.frontKnee, k.backKnee);
    return {circleAt(p, k.head, 2 * b.head + 4),
            circleAt(p, midpoint(k.hip, k.neck), 2 * b.chest + 6),
            circleAt(p, midpoint(k.hip, knees),
                     std::max(2 * b.thighWidth + 10, distance(k.frontKnee, k.backKnee) + 8))};
}

std::vector<AniCircle> strikeCircles(const Fighter& f, const Posed& p, Striker striker) {
    const Build& b = f.look.build;
    const Skeleton& k = p.joints;
    const float fist = 2 * b.fist + 12;
    const Point foot = midpoint(k.frontAnkle, k.frontToe);
    switch (striker) {
        case Striker::FrontFist:
            return {circleAt(p, k.frontFist, fist),
                    circleAt(p, midpoint(k.frontElbow, k.frontFist), fist - 6)};
        case Striker::BackFist:
            return {circleAt(p, k.backFist, fist),
                    circleAt(p, midpoint(k.backElbow, k.backFist), fist - 6)};
        case Striker::BothFists:
            return {circleAt(p, midpoint(k.frontFist, k.backFist), fist + 8),
                    circleAt(p, k.frontFist, fist)};
        case Striker::FrontFoot:
            return {circleAt(p, foot, 2 * b.footWidth + 16),
                    circleAt(p, midpoint(k.frontKnee, k.frontAnkle), 2 * b.shinWidth + 6)};
        case Striker::FrontKnee:
            return {circleAt(p, k.frontKnee, 2 * b.shinWidth + 14)};
    }
    return {};
}

// Where a blow meets a foe standing in the striker: at the height of the chest, from a quarter of
// the body's width behind the feet to three quarters of it ahead.
AniCircle closeCircle(const Fighter& f, const Posed& p) {
    const Skeleton& k = p.joints;
    const auto width = static_cast<float>(f.stats.width);
    AniCircle c = circleAt(p, midpoint(k.hip, k.neck), width);
    c.x = static_cast<int32_t>(std::lround(width / 4));
    return c;
}

// ---- Groups ----

AniInputGoto whileHeld(int key, int ani, int group) {
    return {.key = key, .ani = ani, .group = group, .buffer = kHeldNow};
}

// Returns to `group` of the same animation at its last frame, again and again.
void loopBackTo(AniGroup& g, int group) {
    g.loopFrame = g.length;
    g.loopGroup = group;
    g.loopCount = kHeldForever;
}

// A jump pressed while a move still keeps it from starting, in the move's last frames, follows
// as the move ends: the key held within the ten frames before.
AniInputGoto jumpPressedLate() {
    return {.key = kKeyJumpHold, .ani = kAniJump, .group = kJumpAfterMoveGroup};
}

void endAtLastFrameIn(AniGroup& g, int ani, int group) {
    g.endRule = kEndAtLastFrame;
    g.endGotoAni = ani;
    g.endGotoGroup = group;
}

// Groups up to `group` - 1 that the rules never reach: each ends the animation at once.
void padTo(AnimationFile& file, int group) {
    AniGroup filler = file.groups.back();
    filler.length = 0;
    filler.endAfterGroup = 1;
    filler.gotos.clear();
    filler.loopFrame = 0;
    filler.endRule = 0;
    filler.leapAngle = 0;
    filler.leapPower = 0;
    while (static_cast<int>(file.groups.size()) < group - 1)
        file.groups.push_back(filler);
}

// ---- Moves ----

void strike(AniGroup& g, const Fighter& f, FrameRef frame, const Blow& blow) {
    g.attack = 1;
    const Posed p = posed(f, frame);
    g.attackCircles = strikeCircles(f, p, blow.striker);
    if (f.playable) g.attackCircles.push_back(closeCircle(f, p));
    g.damage = std::round(blow.damage * f.power);
    g.blowAngle = blow.angle;
    g.blowPower = 1;
    g.blowFixedPower = static_cast<int32_t>(std::lround(blow.fixedPower * f.power));
    g.reactAni = blow.reactAni;
    g.reactGroup = 1;
    g.blowFallTime = blow.stun;
    g.blowHitStop = blow.hitStop;
    g.stillTime = blow.stillTime;
    g.blockStill = blow.hitStop + 4;
    g.blowRehitTime = blow.rehit;
    g.hitSound = blow.hitSound;
    g.blowQuake = blow.quake;
}

// How far the move reaches, for the computer fighter's spacing.
void setReach(AnimationFile& file) {
    int reach = 0;
    for (const AniGroup& g : file.groups) {
        for (const AniCircle& c : g.attackCircles)
            reach = std::max(reach, c.x + c.d / 2);
    }
    reachesTo(file, reach);
}

AnimationFile attackMove(const Fighter& f, std::initializer_list<Phase> phases, bool airborne) {
    std::vector<AniGroup> groups;
    for (const Phase& phase : phases) {
        AniGroup g = shown(f, phase.frame, scaled(phase.length, f.tempo), kStateAttack, kDoingMove);
        g.noTurn = 1;
        g.moveX = phase.moveX;
        g.landCancel = airborne ? 1 : 0;
        if (phase.blow) strike(g, f, phase.frame, *phase.blow);
        groups.push_back(g);
    }
    if (!airborne) groups.back().gotos.push_back(jumpPressedLate());
    AnimationFile file = fileOf(std::move(groups));
    setReach(file);
    return file;
}

using namespace frames;

constexpr Blow kJabBlow{.striker = Striker::FrontFist,
                        .damage = 4,
                        .angle = 20,
                        .fixedPower = 12,
                        .stun = 14,
                        .hitStop = 5,
                        .stillTime = 3,
                        .rehit = 12};
constexpr Blow kCrossBlow{.striker = Striker::BackFist,
                          .damage = 5,
                          .angle = 15,
                          .fixedPower = 12,
                          .stun = 14,
                          .hitStop = 5,
                          .stillTime = 3,
                          .rehit = 6};
constexpr Blow kKneeBlow{.striker = Striker::FrontKnee,
                         .damage = 9,
                         .angle = 70,
                         .fixedPower = 27,
                         .reactAni = kAniTumble,
                         .hitStop = 8,
                         .stillTime = 6,
                         .hitSound = kHeavyHitSound};
constexpr Blow kSideKickBlow{.striker = Striker::FrontFoot,
                             .damage = 9,
                             .angle = 35,
                             .fixedPower = 27,
                             .reactAni = kAniTumble,
                             .hitStop = 8,
                             .stillTime = 6,
                             .hitSound = kHeavyHitSound};
constexpr Blow kUppercutBlow{.striker = Striker::FrontFist,
                             .damage = 9,
                             .angle = 80,
                             .fixedPower = 27,
                             .reactAni = kAniTumble,
                             .hitStop = 8,
                             .stillTime = 6,
                             .hitSound = kHeavyHitSound};
constexpr Blow kSweepBlow{.striker = Striker::FrontFoot,
                          .damage = 6,
                          .angle = 60,
                          .fixedPower = 15,
                          .reactAni = kAniTumble,
                          .stun = 20};
constexpr Blow kFlipKickBlow{.striker = Striker::FrontFoot,
                             .damage = 8,
                             .angle = 75,
                             .fixedPower = 24,
                             .reactAni = kAniTumble,
                             .hitStop = 7,
                             .stillTime = 5};
constexpr Blow kDiveKickBlow{.striker = Striker::FrontFoot,
                             .damage = 8,
                             .angle = 20,
                             .fixedPower = 21,
                             .reactAni = kAniTumble,
                             .hitStop = 7,
                             .stillTime = 5,
                             .hitSound = kHeavyHitSound};
constexpr Blow kPalmBlow{.striker = Striker::BothFists,
                         .damage = 14,
                         .angle = 25,
                         .fixedPower = 39,
                         .reactAni = kAniTumble,
                         .hitStop = 10,
                         .stillTime = 8,
                         .hitSound = kHeavyHitSound,
                         .quake = 8};
constexpr Blow kDragonBlow{.striker = Striker::FrontFist,
                           .damage = 12,
                           .angle = 80,
                           .fixedPower = 33,
                           .reactAni = kAniTumble,
                           .hitStop = 8,
                           .stillTime = 6,
                           .hitSound = kHeavyHitSound};

// ---- The animations ----

// Walking (groups 1 to 14, round and round) and standing (from group 15, breathing); both let
// the block key raise the guard.
AnimationFile walkAndStand(const Fighter& f) {
    std::vector<AniGroup> groups;
    for (int g = 0; g < kStopGroup - 1; ++g) {
        AniGroup step = shown(f, walk(g % kWalkFrames), 2, kStateWalk, kDoingWalking);
        step.gotos = {whileHeld(kKeyBlockHold, kBlockAni, 1)};
        groups.push_back(step);
    }
    loopBackTo(groups.back(), 1);
    for (int b : {0, 1, 2, 3, 2, 1}) {
        AniGroup still = shown(f, breath(b), 4, kStateWalk, kDoingNothing);
        still.gotos = {whileHeld(kKeyBlockHold, kBlockAni, 1)};
        groups.push_back(still);
    }
    loopBackTo(groups.back(), kStopGroup);
    return fileOf(std::move(groups));
}

// In the air with nothing to do: falling (groups 1 and 2) until the feet touch down (3), where
// the knees take the weight for a moment and the guard comes up again.
AnimationFile airborne(const Fighter& f) {
    AniGroup first = shown(f, kFallA, 5, kStateMidair, kDoingMove);
    landsOnFeet(first);
    AniGroup second = shown(f, kFallB, 5, kStateMidair, kDoingMove);
    landsOnFeet(second);
    loopBackTo(second, 1);
    AniGroup land = shown(f, kLand, scaled(4, f.tempo), kStateNothing, kDoingNothing);
    land.gotos = {whileHeld(kKeyBlockHold, kBlockAni, 1)};
    land.endAfterGroup = 1;
    return fileOf({first, second, land});
}

// The jump from the ground (groups 1 to 5: take-off, rise, tuck and fall), the jump that follows
// a move (13, 14) and the somersault of the double jump (from 15); all land through the air
// animation's touch-down.
//
// A player's second press is taken from the first frame off the ground on: his take-off and rise
// are in the air state, where a second jump starts, and the fall holds its last picture until he
// lands, so that no frame between the jump and the air animation drops the press. His second
// jump leaps as hard as the first: it starts his rise afresh wherever he presses, and pressed
// early in the rise it still carries him well over a pit. The computer's fighters press jump
// again and again while they climb toward a foe on a ledge, so theirs rise in the jumping state,
// jump again only from the tuck at the top on, and keep a smaller second leap.
AnimationFile jump(const Fighter& f) {
    const int rising = f.playable ? kStateMidair : kStateJumping;
    const float secondLeap = f.playable ? f.jumpPower : f.jumpPower - 2;
    AniGroup takeOff = shown(f, kTakeOff, 2, rising, kDoingMove);
    leap(takeOff, 90, f.jumpPower);
    std::vector<AniGroup> groups = {takeOff};
    for (const auto& [frame, length, state] :
         {std::tuple{kRise, 9, rising}, std::tuple{kTuck, 7, kStateMidair},
          std::tuple{kFallA, 5, kStateMidair}, std::tuple{kFallB, 5, kStateMidair}}) {
        AniGroup g = shown(f, frame, length, state, kDoingMove);
        landsOnFeet(g);
        groups.push_back(g);
    }
    if (f.playable)
        loopBackTo(groups.back(), static_cast<int>(groups.size()));
    else
        groups.back().endAfterGroup = 1;
    AnimationFile file = fileOf(std::move(groups));
    // The jump that follows a move: from the ground a moment later, off into the rise; a move
    // that has carried its fighter off an edge lets him fall on instead.
    padTo(file, kJumpAfterMoveGroup);
    AniGroup onGround = shown(f, kTakeOff, 0, kStateJumping, kDoingMove);
    onGround.endRule = kEndInTheAir;
    onGround.endGotoAni = kAniAirborne;
    onGround.endGotoGroup = 1;
    AniGroup lateTakeOff = takeOff;
    endAtLastFrameIn(lateTakeOff, kAniJump, 2);
    file.groups.push_back(onGround);
    file.groups.push_back(lateTakeOff);
    padTo(file, kDoubleJumpGroup);
    for (int i = 0; i < kFlipFrames; ++i) {
        AniGroup g = shown(f, flip(i), 2, kStateMidair, kDoingMove);
        landsOnFeet(g);
        if (i == 0) leap(g, 90, secondLeap);
        file.groups.push_back(g);
    }
    return file;
}

// Crouching while down is held; group 10 reaches out to use something in the scenery.
AnimationFile crouch(const Fighter& f) {
    AniGroup low = shown(f, kCrouch, 3, kStateNothing, kDoingNothing);
    low.gotos = {whileHeld(kKeyDownHold, kAniCrouch, 1)};
    low.endAfterGroup = 1;
    AnimationFile file = fileOf({low});
    padTo(file, kUseGroup);
    file.groups.push_back(shown(f, kReach, 14, kStateNothing, kDoingMove));
    return file;
}

// The guard raised (1) and held up while the block key is (2). A blow in the frame it is raised
// finds the fighter not blocking yet, so that frame nothing reaches him.
AnimationFile block(const Fighter& f) {
    AniGroup raise = shown(f, kBlock, 0, kStateBlockHigh, kDoingNothing);
    raise.invincible = 1;
    AniGroup guard = shown(f, kBlock, 3, kStateBlockHigh, kDoingNothing);
    guard.gotos = {whileHeld(kKeyBlockHold, kBlockAni, kGuardUpGroup)};
    return fileOf({raise, guard});
}

// Hanging from a ledge: the first attack circle is the hand on the edge, never a blow.
AnimationFile ledgeHang(const Fighter& f) {
    AniGroup hang = shown(f, kHang, kHeldForever, kStateMidair, kDoingMove);
    hang.noGravity = 1;
    const Posed p = posed(f, kHang);
    hang.attackCircles = {circleAt(p, p.joints.frontFist, 6)};
    return fileOf({hang});
}

AnimationFile lightHit(const Fighter& f) {
    return fileOf({shown(f, kRecoil, 4, kStateHit, kDoingMove),
                   shown(f, kRecoilEnd, kHeldForever, kStateHit, kDoingMove)});
}

AnimationFile held(const Fighter& f) {
    return fileOf({shown(f, kHeld, kHeldForever, kStateHit, kDoingMove)});
}

// The throw off a hazard: held keys neither walk nor turn him until he is down again, so that he
// lands where the throw takes him, clear of it, and he is on his feet as soon as he lands. The
// first frames leave the ground, which the second group's landing would end at once.
std::vector<AniGroup> thrownOff(const Fighter& f) {
    constexpr int kLeavingFrames = 3;
    AniGroup leaving = shown(f, kRecoil, kLeavingFrames, kStateHit, kDoingMove);
    AniGroup flying = shown(f, kRecoil, kHeldForever, kStateHit, kDoingMove);
    flying.landCancel = 1;
    for (AniGroup* g : {&leaving, &flying})
        g->noTurn = 1;
    return {leaving, flying};
}

// Group 10: a quick dash out of the guard, and the bounce off a wall; from kThrownOffGroup, the
// throw off a hazard.
AnimationFile sidestep(const Fighter& f) {
    AniGroup dash = shown(f, kSidestep, 10, kStateNothing, kDoingMove);
    dash.invincible = 1;
    dash.noTurn = 1;
    dash.moveX = 4;
    AnimationFile file = fileOf({dash});
    padTo(file, kSidestepGroup);
    file.groups.push_back(dash);
    static_assert(kThrownOffGroup == kSidestepGroup + 1);
    for (const AniGroup& g : thrownOff(f))
        file.groups.push_back(g);
    return file;
}

// Group 20: kicking off a wall.
AnimationFile wallReaction(const Fighter& f) {
    AniGroup kick = shown(f, kWallKick, 8, kStateJumping, kDoingMove);
    leap(kick, 65, f.jumpPower - 1);
    AnimationFile file = fileOf({kick});
    padTo(file, kWallReactionGroup);
    kick.landCancel = 1;
    file.groups.push_back(kick);
    return file;
}

// Up again, on guard a moment where no blow reaches, and busy, so that what he presses now or
// pressed as he rose is answered by these groups: the block key (Caps Lock too, which would
// start the special of a fighter who is free) raises the guard, jump jumps, attack jabs, and a
// held side turns him to it and walks him.
AniGroup standingReady(const Fighter& f) {
    AniGroup ready = shown(f, breath(0), kReadyLength, kStateNothing, kDoingMove);
    ready.invincible = 1;
    ready.faceRule = kFaceHeldSide;
    ready.gotos = {whileHeld(kKeyBlockHold, kBlockAni, 1),
                   jumpPressedLate(),
                   {.key = kKeyAttack, .ani = kJabAni, .group = 1},
                   whileHeld(kKeyForwardHold, kAniWalk, 1),
                   whileHeld(kKeyBackHold, kAniWalk, 1)};
    return ready;
}

// A kick out both ways from the ground at whoever stands over the fighter: it does no harm, but
// they stagger back out of reach.
void kickOut(AniGroup& g, const Fighter& f, FrameRef frame) {
    const Posed p = posed(f, frame);
    g.attack = 1;
    g.attackCircles = {circleAt(p, midpoint(p.joints.hip, p.joints.neck), 2 * kKickOutReach)};
    g.blowBothSides = 1;
    // Level, so that they slide along the ground and stay staggered as long as they are stunned:
    // off the ground a light hit would be over at once.
    g.blowAngle = 0;
    g.blowPower = 1;
    g.blowFixedPower = 21;
    g.reactAni = kAniLightHit;
    g.reactGroup = 1;
    g.blowFallTime = (kGettingUpLength + 1) + (kReadyLength + 1) * kReadyGroups;
    g.blowHitStop = 4;
    g.blockStill = 8;
    g.blowRehitTime = 60;
    g.hitSound = kHitSound;
}

// Tumbling through the air (1 to 4), a hard bounce (5), lying on the ground (6), getting up (7),
// standing ready (from 8), and death (30, 31). On the ground a fighter lies where he fell, whatever
// side is held, and nothing hits him from then until he has stood ready a moment; a player's
// fighter kicks out as he gets up.
AnimationFile tumble(const Fighter& f) {
    std::vector<AniGroup> groups;
    for (int i = 0; i < kTumbleFrames; ++i)
        groups.push_back(shown(f, frames::tumble(i), 3, kStateHit, kDoingMove));
    endAtLastFrameIn(groups.back(), kAniTumble, 1);
    AniGroup bounce = shown(f, kBounce, 6, kStateHit, kDoingMove);
    endAtLastFrameIn(bounce, kAniTumble, 1);
    groups.push_back(bounce);
    AniGroup lying = shown(f, kLying, kLyingLength, kStateHit, kDoingMove);
    AniGroup up = shown(f, kGettingUp, kGettingUpLength, kStateHit, kDoingMove);
    for (AniGroup* g : {&lying, &up}) {
        g->noTurn = 1;
        g->invincible = 1;
    }
    if (f.playable) kickOut(up, f, kGettingUp);
    groups.push_back(lying);
    groups.push_back(up);
    for (int i = 0; i < kReadyGroups; ++i)
        groups.push_back(standingReady(f));
    groups.back().endAfterGroup = 1;
    AnimationFile file = fileOf(std::move(groups));
    padTo(file, kDeathGroup);
    AniGroup out = shown(f, kKnockedOut, 40, kStateHit, kDoingMove);
    out.noTurn = 1;
    file.groups.push_back(out);
    AniGroup gone = out;
    gone.length = 20;
    gone.dieAtEnd = 1;
    file.groups.push_back(gone);
    return file;
}

AnimationFile jab(const Fighter& f) {
    return groundMove(f, {{kJabReady, 2}, {kJab, 4, kJabBlow, 1.0f}, {kJabBack, 6}});
}

// Player 1's string when an enemy stands close: jab, cross and knee, each after the last one
// when attack is pressed again.
AnimationFile closeCombo(const Fighter& f) {
    AnimationFile file = groundMove(f, {{kJabReady, 1},
                                        {kJab, 3, kJabBlow, 1.5f},
                                        {kJabBack, 6},
                                        {kCross, 4, kCrossBlow, 2.0f},
                                        {kComboBack, 6},
                                        {kKnee, 5, kKneeBlow, 1.5f},
                                        {kComboBack, 10}});
    for (int recovery : {2, 4}) {
        AniGroup& g = file.groups[recovery];
        g.endAfterGroup = 1;
        g.gotos = {{.key = kKeyAttack, .ani = kAniAttackNearEnemy, .group = recovery + 2},
                   jumpPressedLate()};
    }
    for (AniGroup& g : file.groups)
        g.blowRehitTime = std::min(g.blowRehitTime, 6);
    return file;
}

AnimationFile sideKick(const Fighter& f) {
    return groundMove(f, {{kKickChamber, 4}, {kSideKick, 5, kSideKickBlow, 1.5f}, {kKickBack, 7}});
}

AnimationFile uppercut(const Fighter& f) {
    return groundMove(
        f, {{kUpperDip, 4}, {kUppercut, 4, kUppercutBlow}, {kUpperTop, 3}, {kJabBack, 6}});
}

AnimationFile sweep(const Fighter& f) {
    return groundMove(f, {{kSweepDip, 3}, {kSweep, 5, kSweepBlow}, {kSweepBack, 8}});
}

AnimationFile palmStrike(const Fighter& f) {
    return groundMove(f, {{kPalmReady, 8}, {kPalm, 6, kPalmBlow, 2.0f}, {kPalmBack, 12}});
}

// The rising uppercut: a leap with the fist up, live on the way up.
AnimationFile dragon(const Fighter& f) {
    AnimationFile file = airMove(
        f, {{kDragonDip, 3}, {kDragon, 8, kDragonBlow}, {kDragonTop, 8, kDragonBlow}, {kFallA, 6}});
    file.groups[0].landCancel = 0;
    file.groups[1].landCancel = 0;
    file.groups[1].invincible = 1;
    leap(file.groups[1], 82, f.jumpPower);
    return file;
}

AnimationFile flyingKick(const Fighter& f) {
    return airMove(f, {{kFlyChamber, 3}, {kFlyingKick, 12, kFlyingKickBlow}, {kFallA, 6}});
}

AnimationFile flipKick(const Fighter& f) {
    return airMove(f, {{kFlipChamber, 2}, {kFlipKick, 6, kFlipKickBlow}, {kFlipBack, 6}});
}

// Hangs a moment, then dives down and forward foot first.
AnimationFile diveKick(const Fighter& f) {
    AnimationFile file = airMove(f, {{kDiveChamber, 4}, {kDiveKick, 24, kDiveKickBlow}});
    file.groups[0].noGravity = 1;
    leap(file.groups[1], -55, 12);
    return file;
}

// The numbers no rule or move starts: a moment of standing.
AnimationFile standing(const Fighter& f) {
    return fileOf({shown(f, breath(0), 1, kStateNothing, kDoingNothing)});
}

}  // namespace

CharacterStats fighterStats() {
    CharacterStats s;
    s.weight = 10;
    s.width = 32;
    s.baseHeight = 96;
    s.stepHeight = 12;
    s.maxFallSpeed = 13;
    s.gravity = 0.7;
    s.walkBaseSpeed = 4;
    s.walkAccel = 0.5;
    s.blockPushSpeed = 3;
    s.guardMax = 100;
    s.canGrabLedge = 1;
    s.invulnerableTime = 120;
    s.bounceLandGroup = kBounceGroup;
    s.softLandGroup = kRestGroup;
    s.aniAttackStill = kJabAni;
    s.aniAttackForward = kSideKickAni;
    s.aniAttackUp = kUppercutAni;
    s.aniAttackDown = kSweepAni;
    s.aniAirStill = kFlyingKickAni;
    s.aniAirForward = kFlyingKickAni;
    s.aniAirUp = kFlipKickAni;
    s.aniAirDown = kDiveKickAni;
    s.aniAirBack = kFlyingKickAni;
    // Caps Lock is the special and the block at once: pressed with no direction it raises the
    // guard at once, whatever the super bar holds, so that the block key always blocks.
    s.aniSpecialStill = kBlockAni;
    s.aniSpecialForward = kPalmAni;
    s.aniSpecialUp = kDragonAni;
    s.aniSpecialDown = kSweepAni;
    s.aniSpecialSuper = kBlockAni;
    return s;
}

Posed posed(const Fighter& f, FrameRef frame) {
    const FrameImage& image = frameImage(frame);
    return {poseSkeleton(f.look.build, image.pose, image.width, kFrameHeight), image.width};
}

// A circle around a point of the picture: x forward of the feet, y up from them.
AniCircle circleAt(const Posed& p, Point centre, float diameter) {
    return {static_cast<int32_t>(std::lround(centre.x - static_cast<float>(p.width / 2))),
            static_cast<int32_t>(std::lround(static_cast<float>(kFrameHeight) - centre.y)),
            static_cast<int32_t>(std::lround(diameter)), 0};
}

int scaled(int frames, float tempo) {
    return std::max(0, static_cast<int>(std::lround(static_cast<float>(frames) * tempo)));
}

// A group that shows one frame for `length` + 1 frames of play.
AniGroup shown(const Fighter& f, FrameRef frame, int length, int state, int doing) {
    AniGroup g;
    g.imgDir = f.type;
    g.imageA = frame.a;
    g.imageB = frame.b;
    g.length = length;
    g.state = state;
    g.doingState = doing;
    g.bodyCircles = bodyCircles(f, posed(f, frame));
    return g;
}

// Touching the ground in this group goes to the landing of the air animation.
void landsOnFeet(AniGroup& g) {
    g.endRule = kEndOnLanding;
    g.endGotoAni = kAniAirborne;
    g.endGotoGroup = kLandGroup;
}

void leap(AniGroup& g, float angle, float power) {
    g.leapAngle = angle;
    g.leapPower = power;
}

AnimationFile fileOf(std::vector<AniGroup> groups) {
    AnimationFile file;
    file.groups = std::move(groups);
    return file;
}

AnimationFile groundMove(const Fighter& f, std::initializer_list<Phase> phases) {
    return attackMove(f, phases, false);
}

AnimationFile airMove(const Fighter& f, std::initializer_list<Phase> phases) {
    return attackMove(f, phases, true);
}

void stepInto(AnimationFile& move, float distance) {
    const auto strikes = [](const AniGroup& g) { return g.attack == 1 || g.grab == 1; };
    const auto first = std::find_if(move.groups.begin(), move.groups.end(), strikes);
    if (first == move.groups.end()) return;
    // The step is spread over the groups before the blow, or over the blow itself.
    const auto end = first == move.groups.begin() ? first + 1 : first;
    int frames = 0;
    for (auto g = move.groups.begin(); g != end; ++g)
        frames += g->length + 1;
    for (auto g = move.groups.begin(); g != end; ++g)
        g->moveX += distance / static_cast<float>(frames);
    for (AniGroup& g : move.groups)
        g.reach += static_cast<int32_t>(std::lround(distance));
}

// The groups before the first blow last at least `frames` in all: the last of them, the chamber,
// is held longer.
void windUpAtLeast(AnimationFile& move, int frames) {
    const auto strikes = [](const AniGroup& g) { return g.attack == 1 || g.grab == 1; };
    const auto first = std::find_if(move.groups.begin(), move.groups.end(), strikes);
    if (first == move.groups.begin() || first == move.groups.end()) return;
    int before = 0;
    for (auto g = move.groups.begin(); g != first; ++g)
        before += g->length + 1;
    if (before < frames) std::prev(first)->length += frames - before;
}

void enemyStepsInto(std::map<int, AnimationFile>& moves, std::initializer_list<int> anis) {
    for (int ani : anis) {
        windUpAtLeast(moves[ani], kEnemyWindUp);
        stepInto(moves[ani], kEnemyStepIn);
    }
}

void enemyClosesIn(std::map<int, AnimationFile>& moves, std::initializer_list<int> anis) {
    for (int ani : anis) {
        AnimationFile& move = moves[ani];
        windUpAtLeast(move, kEnemyWindUp);
        const float shortOf = static_cast<float>(kCloseInReach - move.groups.front().reach);
        stepInto(move, std::max(kEnemyStepIn, shortOf));
    }
}

void reachesTo(AnimationFile& move, int reach) {
    for (AniGroup& g : move.groups)
        g.reach = reach;
}

contentkit::AniSpawn fromThrowingHand(const Fighter& f, int type, int height, float xSpeed,
                                      float ySpeed) {
    const Posed p = posed(f, kThrow);
    const AniCircle hand = circleAt(p, p.joints.frontFist, 0);
    return {
        .type = type, .x = hand.x, .y = height / 2 - hand.y, .xSpeed = xSpeed, .ySpeed = ySpeed};
}

std::vector<AniGroup> throwGroups(const Fighter& f, contentkit::AniSpawn thrown, int windUp,
                                  int release, int follow) {
    AniGroup back = shown(f, kThrowWindUp, windUp, kStateAttack, kDoingMove);
    AniGroup letGo = shown(f, kThrow, release, kStateAttack, kDoingMove);
    letGo.spawns = {thrown};
    AniGroup through = shown(f, kThrowFollow, follow, kStateAttack, kDoingMove);
    for (AniGroup* g : {&back, &letGo, &through})
        g->noTurn = 1;
    return {back, letGo, through};
}

CharacterTypeFiles fighterTypeFiles(const Fighter& f) {
    CharacterTypeFiles files;
    files.type = f.type;
    files.animations = {
        {kJabAni, jab(f)},
        {kSideKickAni, sideKick(f)},
        {kUppercutAni, uppercut(f)},
        {kSweepAni, sweep(f)},
        {kFlyingKickAni, flyingKick(f)},
        {kFlipKickAni, flipKick(f)},
        {kDiveKickAni, diveKick(f)},
        {kAniWallReaction, wallReaction(f)},
        {kAniAttackNearEnemy, closeCombo(f)},
        {kPalmAni, palmStrike(f)},
        {kDragonAni, dragon(f)},
        {kAniHeld, held(f)},
        {kBlockAni, block(f)},
        {kAniWalk, walkAndStand(f)},
        {kAniCrouch, crouch(f)},
        {kAniAirborne, airborne(f)},
        {kAniJump, jump(f)},
        {kAniLedgeHang, ledgeHang(f)},
        {kAniLightHit, lightHit(f)},
        {kAniWallBounce, sidestep(f)},
        {kAniTumble, tumble(f)},
    };
    if (f.ownMoves) f.ownMoves(f, files.animations);
    files.otherAnimations = standing(f);
    files.stats = f.stats;
    for (const FrameImage& frame : fighterFrames()) {
        files.frames.push_back({f.type, frame.ref.a, frame.ref.b,
                                drawFighter(f.look, frame.pose, frame.width, kFrameHeight)});
    }
    files.portrait = drawPortrait(f.look, portraitPose());
    return files;
}

void writeFighterTypes(const std::filesystem::path& gameFolder,
                       const std::vector<Fighter>& fighters) {
    std::filesystem::create_directories(gameFolder / "gfx");
    std::vector<std::future<void>> writers;
    for (const Fighter& fighter : fighters) {
        writers.push_back(std::async(std::launch::async, [&gameFolder, fighter] {
            contentkit::writeCharacterType(gameFolder, fighterTypeFiles(fighter));
        }));
    }
    for (std::future<void>& writer : writers)
        writer.get();
}

}  // namespace demo
