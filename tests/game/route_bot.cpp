#include "game/route_bot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "world/dialogue.h"
#include "world/platforms.h"

namespace {

constexpr int kNoGround = 1 << 20;
constexpr float kFightReachX = 420.0f;  // enemies this close are fought before going on
constexpr float kFightReachY = 40.0f;   // ... and on his level
constexpr float kCloseReach = 62.0f;    // between bodies' middles, close enough for the combination
constexpr float kDangerReach = 140.0f;  // an enemy striking this close is guarded against
constexpr float kWaitReach = 170.0f;    // an enemy this close may be waited for behind the guard
constexpr int kLowLife = 40;
constexpr int kCounterChance = 60;         // in percent, a frame's chance to strike from the guard
constexpr float kMissileWarning = 260.0f;  // a knife this far off is watched
constexpr float kMissileHigh = 110.0f;     // ... when it flies this high over the feet or lower
// A jump lifts the feet over a knife at head height from this many frames after its press until
// the knife has passed: so a knife arriving this many frames later is jumped.
constexpr int kJumpOverFrom = 9;
constexpr int kJumpOverTo = 13;
constexpr int kGuardInTime = 14;         // frames before a knife arrives to raise the guard
constexpr float kLeapSpeed = 5.0f;       // how fast a jump toward the thrower closes on the knife
constexpr float kLeapLanding = 140.0f;   // the ground is looked for this far ahead of a leap
constexpr int kThrowerMemory = 150;      // frames a thrower is remembered after his last throw
constexpr float kThrowerReach = 420.0f;  // a thrower this close is gone for first
constexpr float kDashRoom = 70.0f;       // the ground needed past the body for a dash
constexpr float kPitBehind = 90.0f;      // a pit this close behind is where a knock-back throws
constexpr float kPitAcross = 200.0f;     // a pit this close ahead is crossed away from a fight
constexpr float kDropWarning = 260.0f;   // a knife dropping from this high over the head is guarded
constexpr float kDropReach = 60.0f;
constexpr float kPitProbe = 16.0f;  // the ground is looked for this often on the way to an enemy
constexpr int kBlowEvery = 6;       // frames between presses of attack
constexpr int kJumpHold = 8;
constexpr int kJumpRest = 2;
constexpr float kLook = 24.0f;    // the ground is looked for this far past the body's edge
constexpr float kStepUp = 10.0f;  // ground higher than this ahead is a wall to jump
constexpr float kHighestStep = 260.0f;
constexpr float kDeepest = 150.0f;     // ground lower than this ahead is a pit
constexpr float kLongJump = 280.0f;    // a pit wider than this is crossed by lift
constexpr float kSingleJump = 140.0f;  // a running jump's reach
constexpr float kTakeOff = 10.0f;      // past the feet, a wide pit's edge
constexpr float kRunUpSpeed = 0.8f;    // of the top walking speed, for a jump across a pit
constexpr int kRunUpFrames = 24;       // frames backing off for a run-up
constexpr float kRunUpRoom = 110.0f;   // the ground needed behind for them
// Ground across a pit this far below the feet or higher is jumped to rather than waited for a
// lift: from a high plank the jump comes down onto it.
constexpr float kLowestLanding = 130.0f;
constexpr float kHazardAhead = 90.0f;
constexpr float kHazardClosest = 10.0f;    // a hazard ahead is jumped no later than this close
constexpr float kHazardWarning = 30.0f;    // a rolling hazard this close is jumped
constexpr int kBlockedFrames = 20;         // frames walking without moving before a jump
constexpr float kSecondJumpAbove = 40.0f;  // the double jump starts this high over the far side

bool isGround(int p) {
    return platOn[p] != 0 && platW[p] > 0 && platHazard[p] == 0 && platLiquid[p] == 0;
}

bool moves(int p) {
    return platPointAmount[p] >= 2;
}

// The top of the highest still ground under x at y or below; kNoGround when there is none.
int groundBelow(float x, float y, bool stillOnly = true) {
    int best = kNoGround;
    for (int p = 1; p <= lastPlatformSlot(); ++p) {
        if (!isGround(p) || (stillOnly && moves(p))) continue;
        if (x < platX[p] || x > platX[p] + float(platW[p]) || platY[p] < y) continue;
        best = std::min(best, static_cast<int>(platY[p]));
    }
    return best;
}

// The top of the highest solid ground at x that stands above the feet: a wall or a step.
int wallAt(float x, float feet) {
    int best = kNoGround;
    for (int p = 1; p <= lastPlatformSlot(); ++p) {
        if (!isGround(p) || platOneWay[p] != 0 || moves(p)) continue;
        if (x < platX[p] || x > platX[p] + float(platW[p])) continue;
        if (platY[p] < feet - kStepUp && platY[p] > feet - kHighestStep)
            best = std::min(best, static_cast<int>(platY[p]));
    }
    return best;
}

bool hazardAhead(float dir) {
    for (int p = 1; p <= lastPlatformSlot(); ++p) {
        if (platOn[p] == 0 || platHazard[p] == 0) continue;
        const float nearEdge = dir > 0 ? platX[p] - zx[1] : zx[1] - (platX[p] + float(platW[p]));
        const bool level = platY[p] < zy[1] + 10.0f && platY[p] + float(platH[p]) > zy[1] - 60.0f;
        // Jumped from close enough that the jump comes down past its far end.
        const float takeOff = kSingleJump - float(platW[p]) - float(2 * zHalfWidth[1]);
        const float from = std::clamp(takeOff, kHazardClosest, kHazardAhead);
        if (level && nearEdge > -10.0f && nearEdge < from) return true;
    }
    return false;
}

bool fightable(int guy) {
    return zOn[guy] != 0 && zLife[guy] > 0 && zTeam[guy] != zTeam[1];
}

bool pitAt(float x, float feet) {
    return groundBelow(x, feet - kStepUp) > feet + kDeepest;
}

// Whether a pit opens anywhere between player 1 and x, on his level.
bool pitBefore(float x) {
    const float dir = x > zx[1] ? 1.0f : -1.0f;
    for (float at = zx[1]; (x - at) * dir > 0.0f; at += dir * kPitProbe)
        if (pitAt(at, zy[1])) return true;
    return false;
}

// A step toward dir would take player 1 over an edge.
bool edgeAhead(float dir) {
    return pitAt(zx[1] + dir * (float(zHalfWidth[1]) + kLook), zy[1]);
}

// The enemy nearest to player 1 on his level and close enough to come for him; 0 when none.
int enemyToFight() {
    int nearest = 0;
    float best = kFightReachX;
    for (int guy = kMaxPlayers + 1; guy <= lastCharacterSlot(); ++guy) {
        if (!fightable(guy) || pitBefore(zx[guy])) continue;
        const float dx = std::fabs(zx[guy] - zx[1]);
        if (dx < best && std::fabs(zy[guy] - zy[1]) < kFightReachY) {
            best = dx;
            nearest = guy;
        }
    }
    return nearest;
}

// Player 1 stands free of any move or blow: a key pressed now starts a move of its own.
bool freeToAct() {
    return zDoingState[1] != kDoingMove && zAniState[1] != kStateHit;
}

bool enemyMissile(int obj) {
    return objOn[obj] != 0 && objTeam[obj] != zTeam[1] && objDamage[obj] > 0 &&
           objOnGround[obj] == 0 && objHeld[obj] == 0;
}

// A knife or a rock of the enemies' dropping onto player 1 from above.
bool missileDropping() {
    for (int obj = 1; obj <= lastObjectSlot(); ++obj) {
        if (!enemyMissile(obj)) continue;
        const bool above = yobj[obj] < zy[1] && yobj[obj] > zy[1] - kDropWarning;
        if (above && objYspeed[obj] > 0.0f && std::fabs(zx[1] - xobj[obj]) < kDropReach)
            return true;
    }
    return false;
}

// The nearest knife or rock of the enemies' flying level at player 1: the frames before it
// reaches his body when he moves toward it at `ownSpeed`, and the side it comes from.
struct Incoming {
    int frames = 0;  // 0 when none comes
    float side = 0.0f;
};

Incoming missileIncoming(float ownSpeed) {
    Incoming nearest;
    for (int obj = 1; obj <= lastObjectSlot(); ++obj) {
        if (!enemyMissile(obj)) continue;
        const float dx = zx[1] - xobj[obj];
        const bool toward = dx * objXspeed[obj] > 0.0f;
        const bool level = yobj[obj] > zy[1] - kMissileHigh && yobj[obj] < zy[1] + 10.0f;
        const float gap = std::fabs(dx) - float(zHalfWidth[1]);
        if (!toward || !level || gap > kMissileWarning) continue;
        const int frames =
            std::max(1, static_cast<int>(gap / (std::fabs(objXspeed[obj]) + ownSpeed)));
        if (nearest.frames == 0 || frames < nearest.frames)
            nearest = {frames, dx > 0.0f ? -1.0f : 1.0f};
    }
    return nearest;
}

// The thrower of the nearest knife or rock of the enemies' in flight; 0 when none flies.
int throwerInFlight() {
    int thrower = 0;
    float best = kThrowerReach;
    for (int obj = 1; obj <= lastObjectSlot(); ++obj) {
        if (!enemyMissile(obj) || !isCharacter(objOwner[obj])) continue;
        const float dx = std::fabs(xobj[obj] - zx[1]);
        if (dx < best) {
            best = dx;
            thrower = objOwner[obj];
        }
    }
    return thrower;
}

int enemiesWithin(float reach) {
    int count = 0;
    for (int guy = kMaxPlayers + 1; guy <= lastCharacterSlot(); ++guy)
        if (fightable(guy) && std::fabs(zx[guy] - zx[1]) < reach &&
            std::fabs(zy[guy] - zy[1]) < kFightReachY)
            ++count;
    return count;
}

// Whether every enemy near player 1 on his level stands on one side of him.
bool enemiesOnOneSide() {
    int left = 0;
    int right = 0;
    for (int guy = kMaxPlayers + 1; guy <= lastCharacterSlot(); ++guy) {
        if (!fightable(guy) || std::fabs(zx[guy] - zx[1]) >= kDangerReach ||
            std::fabs(zy[guy] - zy[1]) >= kFightReachY)
            continue;
        (zx[guy] < zx[1] ? left : right) += 1;
    }
    return left == 0 || right == 0;
}

// Enemies this close along the stage, on his level or not: a knife reaches over a pit.
int enemiesAnyHeightWithin(float reach) {
    int count = 0;
    for (int guy = kMaxPlayers + 1; guy <= lastCharacterSlot(); ++guy)
        if (fightable(guy) && std::fabs(zx[guy] - zx[1]) < reach) ++count;
    return count;
}

// The enemy walks toward player 1.
bool comingAt(int enemy) {
    return (zx[1] - zx[enemy]) * zSpeedX[enemy] > 0.0f;
}

bool facing(int enemy) {
    return zx[enemy] > zx[1] ? zface[1] == kFaceRight : zface[1] == kFaceLeft;
}

bool striking(int guy) {
    return zAniState[guy] == kStateAttack && zDoingState[guy] == kDoingMove;
}

// The top of the highest ground ahead within a double jump's reach; kNoGround when there is none.
int farSideTop(float dir) {
    int best = kNoGround;
    for (float d = 40.0f; d <= kLongJump; d += 20.0f)
        best = std::min(best, groundBelow(zx[1] + dir * d, zy[1] - kHighestStep, false));
    return best;
}

// A lift whose path crosses the pit ahead at about the height of the feet.
int liftAcross(float dir) {
    for (int p = 1; p <= lastPlatformSlot(); ++p) {
        if (platOn[p] == 0 || !moves(p)) continue;
        const int a = platPointX[p][1];
        const int b = platPointX[p][2];
        const float left = float(std::min(a, b));
        const float right = float(std::max(a, b) + platW[p]);
        const float ahead = zx[1] + dir * 60.0f;
        if (ahead >= left && ahead <= right && std::fabs(platY[p] - zy[1]) < 320.0f) return p;
    }
    return 0;
}

}  // namespace

bool RouteBot::pressJump() {
    if (jumpHeld_ != 0) return false;
    jumpHeld_ = 1;
    return true;
}

bool RouteBot::chance(int percent) {
    return std::uniform_int_distribution<int>(1, 100)(dice_) <= percent;
}

int RouteBot::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(dice_);
}

HeldKeys RouteBot::next() {
    if (attackWait_ > 0) --attackWait_;
    HeldKeys keys;
    if (jumpHeld_ > 0 && jumpHeld_ < kJumpHold) {
        ++jumpHeld_;
        keys.jump = true;
    } else if (jumpHeld_ >= kJumpHold) {
        jumpHeld_ = -kJumpRest;  // let go a while, so that the next press is a press
    } else if (jumpHeld_ < 0) {
        ++jumpHeld_;
    }
    HeldKeys decided;
    if (dialogScript != 0 || skipShown == 1) {
        // Words before a fight, or the opening before a stage: attack moves them on.
        decided.attack = attackWait_ == 0;
        if (decided.attack) attackWait_ = kBlowEvery;
        return decided;
    }
    const int plat = zPlatUnder[1];
    const bool wading = plat != 0 && platLiquid[plat] != 0;
    if (zonPlat[1] == 1 && !wading && dodge(decided)) {
        decided.jump = decided.jump || keys.jump;
        guarding_ = decided.capsLock;
        return decided;
    }
    const bool hazard = hazardComing();
    if (zonPlat[1] == 1 && !wading && hazard) {
        // Over the log where he stands, whatever else goes on.
        decided.jump = pressJump() || jumpHeld_ > 0 || keys.jump;
        guarding_ = false;
        return decided;
    }
    const int enemy = zonPlat[1] == 1 ? enemyToFight() : 0;
    const int thrower = zonPlat[1] == 1 ? throwerToMeet() : 0;
    const bool inClose = enemy != 0 && std::fabs(zx[enemy] - zx[1]) < kCloseReach + 20.0f;
    if (zonPlat[1] != 1 && !wading) {
        decided = fly();
    } else if (thrower != 0 && !(inClose && enemy != thrower)) {
        decided = std::fabs(zx[thrower] - zx[1]) > kCloseReach ? advance(thrower) : fight(thrower);
    } else if (enemy != 0 && !leaveBehind(enemy)) {
        decided = fight(enemy);
    } else if (plat != 0 && moves(plat) && platHazard[plat] == 0) {
        decided = ride(plat);
    } else {
        stillFrames_ = 0;
        decided = walk();
    }
    decided.jump = decided.jump || keys.jump;
    guarding_ = decided.capsLock;
    return decided;
}

// A hazard that moves (a rolling log) about to run into player 1 on his level. Its speed is
// read from where it was the frame before.
bool RouteBot::hazardComing() {
    const int last = lastPlatformSlot();
    hazardX_.resize(static_cast<size_t>(last) + 1, 0.0f);
    bool coming = false;
    for (int p = 1; p <= last; ++p) {
        if (platOn[p] == 0 || platHazard[p] == 0 || !moves(p)) continue;
        float& was = hazardX_[static_cast<size_t>(p)];
        const float speed = was == 0.0f ? 0.0f : platX[p] - was;
        was = platX[p];
        const float left = platX[p] - float(zHalfWidth[1]);
        const float right = platX[p] + float(platW[p]) + float(zHalfWidth[1]);
        const float gap = speed > 0.0f ? left - zx[1] : zx[1] - right;
        const bool level = platY[p] < zy[1] + 10.0f && platY[p] + float(platH[p]) > zy[1] - 60.0f;
        if (level && speed != 0.0f && gap > -8.0f && gap < kHazardWarning) coming = true;
    }
    return coming;
}

// Caps Lock held raises the guard, but pressed while player 1 is free it starts the special: then
// a blow goes first, and the guard comes up as it ends.
void RouteBot::raiseGuard(HeldKeys& keys) {
    const bool free = freeToAct();
    if (guarding_ || !free) {
        keys.capsLock = true;
    } else if (attackWait_ == 0) {
        keys.capsLock = true;
        keys.attack = true;
        attackWait_ = kBlowEvery;
    }
}

// The enemy who threw a knife or a rock a short while ago, still fightable, on player 1's level and
// with no pit between them; 0 when there is none.
int RouteBot::throwerToMeet() {
    const int flying = throwerInFlight();
    if (flying != 0) {
        thrower_ = flying;
        throwerFrames_ = kThrowerMemory;
    } else if (throwerFrames_ > 0) {
        --throwerFrames_;
    }
    const int t = thrower_;
    if (t == 0 || throwerFrames_ == 0 || !fightable(t)) return 0;
    const bool near =
        std::fabs(zx[t] - zx[1]) < kThrowerReach && std::fabs(zy[t] - zy[1]) < kFightReachY;
    return near && !pitBefore(zx[t]) ? t : 0;
}

// Up to a thrower behind the guard, by the dashes out of it, which no knife touches. The guard
// is raised with a blow, so that Caps Lock does not start the special.
HeldKeys RouteBot::advance(int thrower) {
    HeldKeys keys;
    raiseGuard(keys);
    if (!guarding_) return keys;
    const float dir = zx[thrower] > zx[1] ? 1.0f : -1.0f;
    const bool room = !pitAt(zx[1] + dir * (float(zHalfWidth[1]) + kDashRoom), zy[1]);
    const bool dash = zAniState[1] == kStateBlockHigh && !dashPressed_ && room;
    keys.right = dash && dir > 0.0f;
    keys.left = dash && dir < 0.0f;
    dashPressed_ = dash;
    return keys;
}

// Knives and rocks: a guard already up stays up; a knife flying level is jumped, toward the
// thrower where the ground allows, or taken on a guard raised in time while a move runs (Caps
// Lock pressed while he is free would start the special instead). Whether it chose the keys.
bool RouteBot::dodge(HeldKeys& keys) {
    const bool free = freeToAct();
    const bool guardUp = guarding_ && zAniState[1] == kStateBlockHigh;
    if (missileDropping()) {
        keys.capsLock = guarding_ || !free;
        return keys.capsLock;
    }
    const Incoming still = missileIncoming(0.0f);
    if (still.frames == 0) return false;
    if (guardUp || (guarding_ && !free)) {
        keys.capsLock = true;
        return true;
    }
    if (!free) {
        keys.capsLock = still.frames <= kGuardInTime;
        return keys.capsLock;
    }
    const bool leap = !pitBefore(zx[1] + still.side * kLeapLanding);
    const Incoming met = leap ? missileIncoming(kLeapSpeed) : still;
    if (met.frames < kJumpOverFrom || met.frames > kJumpOverTo) return false;
    keys.jump = pressJump() || jumpHeld_ > 0;
    keys.right = leap && met.side > 0.0f;
    keys.left = leap && met.side < 0.0f;
    return true;
}

// Now and then a new way to meet the enemy, for a few frames: in close with blows, behind the
// guard (striking back from it when the enemy leaves an opening), a step back, or the rising
// uppercut, which no blow stops on its way up.
void RouteBot::chooseTactic(int enemy) {
    const float dist = std::fabs(zx[enemy] - zx[1]);
    const int roll = between(1, 100);
    const float away = zx[enemy] > zx[1] ? -1.0f : 1.0f;
    const bool pitBehind = pitBefore(zx[1] + away * (float(zHalfWidth[1]) + kPitBehind));
    if (pitBehind) {
        // A knock-back would throw him into the pit: he holds his ground with blows.
        tactic_ = roll <= 70 ? Tactic::Close : roll <= 85 ? Tactic::Rise : Tactic::Guard;
        tacticFrames_ = between(6, 16);
    } else if (enemiesWithin(kDangerReach) >= 2 && enemiesOnOneSide()) {
        // Two coming from one side: back off, so that the quicker one arrives first.
        tactic_ = roll <= 50 ? Tactic::StepBack : roll <= 85 ? Tactic::Guard : Tactic::Rise;
        tacticFrames_ = between(10, 30);
    } else if (enemiesWithin(kDangerReach) >= 2) {
        // Two at once: behind the guard, which holds on both sides, striking back from it.
        tactic_ = roll <= 75 ? Tactic::Guard : roll <= 90 ? Tactic::Rise : Tactic::Close;
        tacticFrames_ = between(10, 30);
    } else if (zAniState[enemy] == kStateHit && dist < kCloseReach + 20.0f) {
        tactic_ = roll <= 90 ? Tactic::Close : Tactic::Rise;
        tacticFrames_ = between(6, 14);
    } else if (striking(enemy) && dist < kDangerReach) {
        tactic_ = roll <= 65 ? Tactic::Guard : roll <= 80 ? Tactic::StepBack : Tactic::Rise;
        tacticFrames_ = between(8, 24);
    } else if (dist < kCloseReach + 20.0f) {
        // Worn down, he fights more from behind the guard.
        const int close = zLife[1] < kLowLife ? 25 : 45;
        tactic_ = roll <= close ? Tactic::Close : roll <= 85 ? Tactic::Guard : Tactic::Rise;
        tacticFrames_ = between(6, 18);
    } else if (dist < kWaitReach && comingAt(enemy)) {
        // He walks into the guard rather than player 1 into his blow.
        tactic_ = roll <= 70 ? Tactic::Guard : Tactic::Close;
        tacticFrames_ = between(10, 24);
    } else if (dist < kWaitReach) {
        tactic_ = roll <= 50 ? Tactic::Close : Tactic::Guard;
        tacticFrames_ = between(6, 20);
    } else {
        tactic_ = roll <= 90 ? Tactic::Close : Tactic::Guard;
        tacticFrames_ = between(4, 12);
    }
}

// An enemy coming from behind with a pit ahead on the way to the exit is left on the far side
// of it: fought there, a knock-back throws player 1 into it.
bool RouteBot::leaveBehind(int enemy) const {
    const float dir = exitX_ > zx[1] ? 1.0f : -1.0f;
    const bool behind = (zx[enemy] - zx[1]) * dir < 0.0f;
    return behind && pitBefore(zx[1] + dir * (float(zHalfWidth[1]) + kPitAcross));
}

// The fight's steps stop at the edge of a pit: whoever falls in is lost.
HeldKeys RouteBot::fight(int enemy) {
    HeldKeys keys = meet(enemy);
    if (keys.right && !keys.jump && edgeAhead(1.0f)) keys.right = false;
    if (keys.left && !keys.jump && edgeAhead(-1.0f)) keys.left = false;
    return keys;
}

HeldKeys RouteBot::meet(int enemy) {
    if (--tacticFrames_ <= 0 || (striking(enemy) && tactic_ == Tactic::Close && chance(20)))
        chooseTactic(enemy);
    HeldKeys keys;
    const bool toRight = zx[enemy] > zx[1];
    const float dist = std::fabs(zx[enemy] - zx[1]);
    switch (tactic_) {
        case Tactic::Guard:
            if (!guarding_) {
                raiseGuard(keys);
                return keys;
            }
            keys.capsLock = true;
            keys.attack = attackWait_ == 0 && dist <= kCloseReach + 10.0f && !striking(enemy) &&
                          facing(enemy) && chance(kCounterChance);
            if (keys.attack) attackWait_ = kBlowEvery;
            return keys;
        case Tactic::StepBack:
            keys.right = !toRight;
            keys.left = toRight;
            return keys;
        case Tactic::Rise:
            if (dist < kCloseReach + 30.0f && attackWait_ == 0) {
                keys.up = true;
                keys.capsLock = true;
                attackWait_ = kBlowEvery;
                tactic_ = Tactic::Guard;
                tacticFrames_ = between(20, 40);
                return keys;
            }
            break;
        case Tactic::Close:
            break;
    }
    return strike(enemy);
}

// Up to the enemy, turned to face it, and blows: attack pressed again as each one lands.
HeldKeys RouteBot::strike(int enemy) {
    HeldKeys keys;
    const bool toRight = zx[enemy] > zx[1];
    const float dist = std::fabs(zx[enemy] - zx[1]);
    if (dist > kCloseReach || !facing(enemy)) {
        keys.right = toRight;
        keys.left = !toRight;
        if (facing(enemy)) return keys;
    }
    // Caps Lock stays held in close: the guard is up the moment a blow ends, and raising it later
    // does not start the special instead.
    keys.capsLock = dist <= kCloseReach + 10.0f;
    if (attackWait_ == 0 && dist <= kCloseReach + 10.0f) {
        keys.attack = true;
        attackWait_ = between(kBlowEvery - 1, kBlowEvery + 2);
    }
    return keys;
}

HeldKeys RouteBot::ride(int plat) {
    HeldKeys keys;
    if (stillFrames_ == 0) boardedAt_ = static_cast<int>(zx[1]);
    const bool still = platX[plat] == platOldX[plat] && platY[plat] == platOldY[plat];
    stillFrames_ = still ? stillFrames_ + 1 : 1;
    const bool upright = platPointX[plat][1] == platPointX[plat][2];
    keys.up = upright;
    const bool carried = std::fabs(zx[1] - float(boardedAt_)) > 60.0f || upright;
    if (!still || stillFrames_ < 4 || !carried) return keys;
    // At the far end: on to the ground ahead, jumping up to it when it stands higher.
    const float dir = exitX_ > zx[1] ? 1.0f : -1.0f;
    keys.right = dir > 0;
    keys.left = dir < 0;
    const float ahead = zx[1] + dir * (float(zHalfWidth[1]) + kLook + 40.0f);
    if (wallAt(ahead, zy[1]) != kNoGround || groundBelow(ahead, zy[1] - kStepUp) > zy[1] + kDeepest)
        keys.jump = pressJump() || jumpHeld_ > 0;
    return keys;
}

HeldKeys RouteBot::walk() {
    HeldKeys keys;
    const float dir = exitX_ > zx[1] ? 1.0f : -1.0f;
    if (runUpFrames_ > 0) {
        // Back from the edge, for a run at it.
        --runUpFrames_;
        keys.right = dir < 0;
        keys.left = dir > 0;
        return keys;
    }
    keys.right = dir > 0;
    keys.left = dir < 0;
    const float edge = zx[1] + dir * (float(zHalfWidth[1]) + kLook);
    const bool wall = wallAt(edge, zy[1]) != kNoGround;
    const bool pit = groundBelow(edge, zy[1] - kStepUp) > zy[1] + kDeepest;
    bool takeOff = pit;
    if (pit) {
        const int lift = liftAcross(dir);
        bool farSide = false;
        bool nearSide = false;  // within a single jump
        for (float d = 60.0f; d <= kLongJump; d += 20.0f) {
            if (groundBelow(zx[1] + dir * d, zy[1] - 200.0f) > zy[1] + kLowestLanding) continue;
            farSide = true;
            nearSide = nearSide || d <= kSingleJump;
        }
        // Over a wide pit every pixel counts: the jump leaves from the very edge.
        takeOff = nearSide || pitAt(zx[1] + dir * kTakeOff, zy[1]);
        if (lift != 0 && !farSide) {
            // Wait at the edge for the plate to come level and alongside.
            const float plateNear = dir > 0 ? platX[lift] : platX[lift] + float(platW[lift]);
            const bool alongside = std::fabs(platY[lift] - (zy[1] + 1.0f)) < 12.0f &&
                                   std::fabs(plateNear - zx[1]) < 40.0f;
            if (!alongside) {
                keys.right = false;
                keys.left = false;
                // A knife thrown over the pit meets a guard already up.
                if (enemiesAnyHeightWithin(kFightReachX) > 0) raiseGuard(keys);
            }
            return keys;
        }
    }
    // Held against something it does not see as a wall: jumped at all the same.
    blockedFrames_ = std::fabs(zx[1] - lastX_) < 0.5f ? blockedFrames_ + 1 : 0;
    lastX_ = zx[1];
    const bool blocked = blockedFrames_ > kBlockedFrames;
    // A jump from a standstill falls short of a pit's far side: he backs off and runs at it.
    const bool slow = std::fabs(zSpeedX[1]) < kRunUpSpeed * zWalkMaxSpeed[1];
    if (takeOff && slow && !pitBefore(zx[1] - dir * kRunUpRoom)) {
        runUpFrames_ = kRunUpFrames;
        return walk();
    }
    if (wall || takeOff || blocked || hazardAhead(dir)) keys.jump = pressJump() || jumpHeld_ > 0;
    return keys;
}

HeldKeys RouteBot::fly() {
    HeldKeys keys;
    const float dir = exitX_ > zx[1] ? 1.0f : -1.0f;
    keys.right = dir > 0;
    keys.left = dir < 0;
    const bool falling = zFallYspeed[1] < 0.0f;
    if (falling && zJump2[1] == 0 && zAniState[1] != kStateHit) {
        const float ahead = zx[1] + dir * 40.0f;
        const bool landing = groundBelow(ahead, zy[1] - 5.0f, false) < zy[1] + 120.0f;
        // The second jump is kept until the feet come down to the far side's height, so that
        // it carries them over its edge rather than against its wall.
        const int far = farSideTop(dir);
        const bool sinking = far == kNoGround || zy[1] > float(far) - kSecondJumpAbove;
        // A wall too high for one jump takes the second at the top of the first.
        const bool wall = wallAt(zx[1] + dir * (float(zHalfWidth[1]) + kLook), zy[1]) != kNoGround;
        if ((!landing && sinking) || wall) keys.jump = pressJump() || jumpHeld_ > 0;
    }
    return keys;
}
