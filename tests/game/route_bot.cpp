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
constexpr float kMissileWarning = 150.0f;
constexpr float kFarMissileWarning = 360.0f;  // a fast knife is seen this far off
constexpr int kGuardMissileChance = 60;       // in percent, each frame a missile comes
constexpr float kDropWarning = 260.0f;  // a knife dropping from this high over the head is guarded
constexpr float kDropReach = 60.0f;
constexpr float kPitProbe = 16.0f;  // the ground is looked for this often on the way to an enemy
constexpr int kDoingMove = 1;       // zDoingState: a move runs
constexpr int kBlowEvery = 6;       // frames between presses of attack
constexpr int kBlowFrames = 14;     // about the frames a blow takes, start to end
constexpr int kJumpHold = 8;
constexpr int kJumpRest = 2;
constexpr float kLook = 24.0f;    // the ground is looked for this far past the body's edge
constexpr float kStepUp = 10.0f;  // ground higher than this ahead is a wall to jump
constexpr float kHighestStep = 260.0f;
constexpr float kDeepest = 150.0f;   // ground lower than this ahead is a pit
constexpr float kLongJump = 280.0f;  // a pit wider than this is crossed by lift
constexpr float kHazardAhead = 90.0f;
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
        if (level && nearEdge > -10.0f && nearEdge < kHazardAhead) return true;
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

// Whether a pit opens within `reach` of player 1's body toward dir.
bool pitWithin(float dir, float reach) {
    const float edge = zx[1] + dir * float(zHalfWidth[1]);
    for (float d = 0.0f; d <= reach; d += kPitProbe)
        if (pitAt(edge + dir * d, zy[1])) return true;
    return false;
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

// A knife or a rock of the enemies' flying at player 1 from close by or that reaches him
// within `frames`, or dropping onto him.
bool missileComing(int frames) {
    for (int obj = 1; obj <= lastObjectSlot(); ++obj) {
        if (objOn[obj] == 0 || objTeam[obj] == zTeam[1] || objDamage[obj] <= 0) continue;
        if (objOnGround[obj] != 0 || objHeld[obj] != 0) continue;
        const float dx = zx[1] - xobj[obj];
        const bool toward = dx * objXspeed[obj] > 0.0f;
        const bool level = yobj[obj] > zy[1] - 110.0f && yobj[obj] < zy[1] + 10.0f;
        const bool soon =
            std::fabs(dx) < std::min(kFarMissileWarning, std::fabs(objXspeed[obj]) * float(frames));
        if (toward && level && (std::fabs(dx) < kMissileWarning || soon)) return true;
        const bool above = yobj[obj] < zy[1] && yobj[obj] > zy[1] - kDropWarning;
        if (above && objYspeed[obj] > 0.0f && std::fabs(dx) < kDropReach) return true;
    }
    return false;
}

int enemiesWithin(float reach) {
    int count = 0;
    for (int guy = kMaxPlayers + 1; guy <= lastCharacterSlot(); ++guy)
        if (fightable(guy) && std::fabs(zx[guy] - zx[1]) < reach &&
            std::fabs(zy[guy] - zy[1]) < kFightReachY)
            ++count;
    return count;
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
    HeldKeys keys = choose();
    raiseGuardSafely(keys);
    capsHeld_ = keys.capsLock;
    return keys;
}

// Caps Lock pressed while player 1 is free starts his palm strike, not his guard. Pressed with
// attack, a jab starts and the guard rises as it ends; pressed in a blow or a recoil, the guard
// rises as that ends. Up with Caps Lock is the rising uppercut, which is meant.
void RouteBot::raiseGuardSafely(HeldKeys& keys) const {
    if (!keys.capsLock || capsHeld_ || keys.up || zonPlat[1] != 1) return;
    const bool free = zDoingState[1] != kDoingMove && zAniState[1] != kStateHit;
    if (free) keys.attack = true;
}

HeldKeys RouteBot::choose() {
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
    if (zonPlat[1] == 1 && missileComing(missileFrames_) && chance(kGuardMissileChance)) {
        // A knife or a rock is taken on the guard.
        decided.capsLock = true;
        return decided;
    }
    const int plat = zPlatUnder[1];
    const bool wading = plat != 0 && platLiquid[plat] != 0;
    const int enemy = zonPlat[1] == 1 ? enemyToFight() : 0;
    if (zonPlat[1] != 1 && !wading) {
        decided = fly();
    } else if (enemy != 0) {
        decided = fight(enemy);
    } else if (plat != 0 && moves(plat)) {
        decided = ride(plat);
    } else {
        stillFrames_ = 0;
        decided = walk();
    }
    decided.jump = decided.jump || keys.jump;
    return decided;
}

// Now and then a new way to meet the enemy, for a few frames: in close with blows, behind the
// guard (striking back from it when the enemy leaves an opening), a step back, or the rising
// uppercut, which no blow stops on its way up.
void RouteBot::chooseTactic(int enemy) {
    const float dist = std::fabs(zx[enemy] - zx[1]);
    const int roll = between(1, 100);
    if (enemiesWithin(kDangerReach) >= 2) {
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
    } else if (dist < kWaitReach) {
        tactic_ = roll <= 50 ? Tactic::Close : Tactic::Guard;
        tacticFrames_ = between(6, 20);
    } else {
        tactic_ = roll <= 90 ? Tactic::Close : Tactic::Guard;
        tacticFrames_ = between(4, 12);
    }
}

// The fight's steps stop at the edge of a pit: whoever falls in is lost.
HeldKeys RouteBot::fight(int enemy) {
    HeldKeys keys = awayFromPit(enemy) ? strike(enemy) : meet(enemy);
    if (keys.right && !keys.jump && edgeAhead(1.0f)) keys.right = false;
    if (keys.left && !keys.jump && edgeAhead(-1.0f)) keys.left = false;
    return keys;
}

// With a pit close behind him, a blow or a throw would send him into it: he goes to meet the
// enemy on the flat ground ahead instead of waiting for it there, when he has ground to gain.
bool RouteBot::awayFromPit(int enemy) const {
    const float dir = zx[enemy] > zx[1] ? 1.0f : -1.0f;
    const float dist = std::fabs(zx[enemy] - zx[1]);
    return dist > kCloseReach && pitWithin(-dir, pitMargin_) && !pitWithin(dir, dist);
}

HeldKeys RouteBot::meet(int enemy) {
    if (--tacticFrames_ <= 0 || (striking(enemy) && tactic_ == Tactic::Close && chance(20)))
        chooseTactic(enemy);
    HeldKeys keys;
    const bool toRight = zx[enemy] > zx[1];
    const float dist = std::fabs(zx[enemy] - zx[1]);
    switch (tactic_) {
        case Tactic::Guard:
            keys.capsLock = true;
            keys.attack = attackWait_ == 0 && dist <= kCloseReach + 10.0f && !striking(enemy) &&
                          facing(enemy) && chance(counterChance_);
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
    // No blow while a knife is on its way: a blow under way cannot turn into the guard.
    const bool knifeSoon = missileComing(missileFrames_ + kBlowFrames);
    if (attackWait_ == 0 && dist <= kCloseReach + 10.0f && !knifeSoon) {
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
    keys.right = dir > 0;
    keys.left = dir < 0;
    const float edge = zx[1] + dir * (float(zHalfWidth[1]) + kLook);
    const bool wall = wallAt(edge, zy[1]) != kNoGround;
    const bool pit = groundBelow(edge, zy[1] - kStepUp) > zy[1] + kDeepest;
    if (pit) {
        const int lift = liftAcross(dir);
        bool farSide = false;
        for (float d = 60.0f; d <= kLongJump; d += 20.0f) {
            if (groundBelow(zx[1] + dir * d, zy[1] - 200.0f) <= zy[1] + 60.0f) farSide = true;
        }
        if (lift != 0 && !farSide) {
            // Wait at the edge for the plate to come level and alongside.
            const float plateNear = dir > 0 ? platX[lift] : platX[lift] + float(platW[lift]);
            const bool alongside = std::fabs(platY[lift] - (zy[1] + 1.0f)) < 12.0f &&
                                   std::fabs(plateNear - zx[1]) < 40.0f;
            if (!alongside) {
                keys.right = false;
                keys.left = false;
            }
            return keys;
        }
    }
    // Held against something it does not see as a wall: jumped at all the same.
    blockedFrames_ = std::fabs(zx[1] - lastX_) < 0.5f ? blockedFrames_ + 1 : 0;
    lastX_ = zx[1];
    const bool blocked = blockedFrames_ > kBlockedFrames;
    if (wall || pit || blocked || hazardAhead(dir)) keys.jump = pressJump() || jumpHeld_ > 0;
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
