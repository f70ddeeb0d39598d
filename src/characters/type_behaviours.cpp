// The behaviours of the character types that do not fight like the generic fighter: hunters and
// shooters that fly, turrets, a walker, a stomper, a guard, a companion, a summoner, a critter
// and swimmers. Each acts through the input flags the controls cleared, flyers also by moving.
#include <algorithm>
#include <cmath>

#include "characters/add_guy.h"
#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "characters/computer_fighter.h"
#include "characters/custom_codes.h"
#include "characters/special_behaviours.h"
#include "gameobjects/object_launch.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "platform/numbers.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/level_box.h"
#include "shared/overlap_tests.h"
#include "shared/slot_counts.h"
#include "world/platforms.h"
#include "world/zones.h"

namespace {

// Compared with zUseSpecialAI, not with curGuy, so it stands apart from the type numbers below.
constexpr int kPatrolAI = 2;  // zUseSpecialAI of a patrolling character

// Character types with their own behaviour.
constexpr int kWalker = 3;
constexpr int kFlyingShooter = 4;
constexpr int kStillType = 5;
constexpr int kPatternFlyer = 7;
constexpr int kFlyingHunter = 8;
constexpr int kStomper = 9;
constexpr int kTurret = 22;
constexpr int kShortLivedShooter = 24;
constexpr int kRestlessHunter = 26;
constexpr int kHunterTwin = 28;
constexpr int kLongLivedShooter = 29;
constexpr int kCritter = 111;
constexpr int kCatapult = 133;
constexpr int kGuard = 222;
constexpr int kCompanion = 233;
constexpr int kShortLivedFighter = 322;
constexpr int kSummoner = 355;
constexpr int kHunterThird = 444;
constexpr int kBigSwimmer = 3333;
constexpr int kSmallSwimmer = 4444;

// Content ids the behaviours put into play.
constexpr int kCatapultShot = 149;
constexpr int kCatapultFlash = 39;
constexpr int kSummonedType = 35;
constexpr int kGuardedObjectType = 1;  // an object of this type makes the guard block

constexpr int kJumpAtOnce = 5;      // jump height of a zone that jumps whenever it may
constexpr int kShooterMargin = 60;  // the flying shooter acts this far outside the view
constexpr int kShooterSearchPhase = 1;
constexpr int kTurretSearchPhase = 3;
constexpr int kCritterPhase = 1;
constexpr int kHuntFarX = 600;  // hunters farther than this fly to their prey
constexpr int kHuntFarY = 300;
constexpr int kStompReach = 80;
constexpr int kStompDropReach = 100;
constexpr float kCritterFright = 150.0f;
constexpr int kCompanionBehind = 50;
constexpr int kCompanionAbove = 150;
constexpr int kCompanionSlack = 30;
constexpr float kCompanionReach = 1000.0f;
constexpr int kSummonFrame = 30;
constexpr int kSummonedAge = 99;
constexpr float kOffViewLeft = 100.0f;  // the summoner enters this far left of the view
constexpr float kBelowViewTop = 80.0f;
constexpr float kInsideLevelLeft = 20.0f;
constexpr float kInsideLevelTop = 100.0f;
constexpr float kSwimStep = 3.0f;
constexpr float kSwimDepth = 20.0f;
constexpr float kLandFallSpeed = 11.0f;

// x and y are the top left corner in whole pixels; w reaches to the right and h downward.
struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

bool overlaps(const Rect& a, const Rect& b) {
    return rectsOverlap(a.x, a.y, a.w, a.h, b.x, b.y, b.w, b.h) != 0;
}

// Positions mark the middle of the feet, so the box reaches up from zy: half width 20 and height
// 80 at (100, 300) give a corner at (80, 220).
Rect bodyOf(int guy) {
    return {toInt(zx[guy] - static_cast<float>(zHalfWidth[guy])),
            toInt(zy[guy] - static_cast<float>(zBoxHeight[guy])), zWidth[guy], zBoxHeight[guy]};
}

// A box beside the character: from x forward when it faces right, ending at x facing left.
Rect ahead(int guy, float x, float y, int w, int h) {
    const float left = zface[guy] == kFaceLeft ? x - static_cast<float>(w) : x;
    return {toInt(left), toInt(y), w, h};
}

bool standing(int guy) {
    return zonPlat[guy] == 1;
}

void hold(int guy, int dir) {
    if (dir == kFaceRight) zRightHold[guy] = 1;
    if (dir == kFaceLeft) zLeftHold[guy] = 1;
}

void holdToward(int guy, float x) {
    if (x > zx[guy]) hold(guy, kFaceRight);
    if (x < zx[guy]) hold(guy, kFaceLeft);
}

// Turns back toward a target behind it.
void turnToward(int guy, int target) {
    if (zface[guy] == kFaceRight && zx[target] < zx[guy]) hold(guy, kFaceLeft);
    if (zface[guy] == kFaceLeft && zx[target] > zx[guy]) hold(guy, kFaceRight);
}

float feetDistance(int a, int b) {
    return getDistance(zx[a], zy[a], zx[b], zy[b]);
}

// Turns an unusable platform number into 0, so callers need a single test before they index the
// platform tables.
int platformUnder(int guy) {
    const int plat = zPlatUnder[guy];
    return isPlatform(plat) ? plat : 0;
}

// Walks on the way it faces until a wall stops it, then jumps or turns back. The jump zone is
// checked afterwards in each case, so it can add a jump to either.
void walker(int g, int t) {
    const int wall = zContactPlat[g];
    if (zOnWall[g] != 0 && isPlatform(wall)) {
        // The wall's top is no higher than the head, so it can be jumped; a higher wall that lies
        // ahead makes the walker turn round.
        if (platY[wall] >= zy[g] - static_cast<float>(zBoxHeight[g])) {
            if (standing(g)) zJumpHit[g] = 1;
        } else if (zface[g] == kFaceRight && platX[wall] > zx[g]) {
            hold(g, kFaceLeft);
        } else if (zface[g] == kFaceLeft && platX[wall] < zx[g]) {
            hold(g, kFaceRight);
        }
    } else if (zOnWall[g] == 0) {
        hold(g, zface[g]);
    }
    const int z = firstJumpZoneHolding(g);
    if (z == 0 || jumpZoneHeight[z] < 1 || !standing(g)) return;
    const int height = jumpZoneHeight[z];
    // Other heights are a threshold: with 100 and the walker's feet at 400, it jumps only for a
    // target whose feet are above 300.
    if (height == kJumpAtOnce ||
        (isCharacter(t) && t != 0 && zy[t] < zy[g] - static_cast<float>(height)))
        zJumpHit[g] = 1;
}

// The angle from the flyer up to the target in degrees, measured from the way it faces.
int aimAngle(int g, int t) {
    int angle = static_cast<int>(ATan2(zy[g] - zy[t], zx[t] - zx[g]));
    if (zface[g] == kFaceLeft) {
        // Mirrors the angle for a flyer facing left: a target up and to the left at 135 becomes
        // 45, and one down and to the left at -135 becomes 315 and then -45.
        angle = std::abs(angle - 180);
        if (angle > 180) angle -= 360;
    }
    return angle;
}

void flyingShooter(int g, int t) {
    if (onScreen(toInt(zx[g]), toInt(zy[g]), kShooterMargin) == 0) return;
    // The search runs on one value of framePhase9 only; on other frames the target passed in is
    // used. Setting t as well lets the new target count in this same frame.
    if (framePhase9 == kShooterSearchPhase) {
        aiTarget[g] = nearestEnemy(g, toInt(zx[g]), toInt(zy[g]), 0, 0);
        t = aiTarget[g];
    }
    if (!isCharacter(t) || t == 0) return;
    const int angle = aimAngle(g, t);
    if (-20 < angle && angle < 20)
        pressTowardTarget(g, t);
    else if (angle >= 30)
        zUpHold[g] = 1;
    else
        zDownHold[g] = 1;
    zAttackHit[g] = 1;
    turnToward(g, t);
}

enum class HuntBlow { Attack, AttackOrSpecial };

// Closes in on the nearest enemy, then brakes and strikes. Being far in one axis is enough to keep
// flying: 700 px aside at the same height flies on, 500 aside and 200 above strikes.
void hunt(int g, HuntBlow blow) {
    const int e = nearestEnemy(g, toInt(zx[g]), toInt(zy[g]), 0, 0);
    if (e == 0) {
        dampFlight(g);
        return;
    }
    if (std::abs(zx[e] - zx[g]) >= static_cast<float>(kHuntFarX) ||
        std::abs(zy[e] - zy[g]) >= static_cast<float>(kHuntFarY)) {
        // Aims a box height above the enemy's feet, so the hunter comes in at head level.
        flyToward(g, zx[e], zy[e] - static_cast<float>(zBoxHeight[e]));
        return;
    }
    // The blow is tested first, so a hunter that only attacks draws no random number.
    if (blow == HuntBlow::AttackOrSpecial && Rand(1, 2) == 2)
        zSpecialHit[g] = 1;
    else
        zAttackHit[g] = 1;
    turnToward(g, e);
    dampFlight(g);
}

bool noMovePressed(int g) {
    return zAttackHit[g] == 0 && zLeftHold[g] == 0 && zRightHold[g] == 0 && zUpHold[g] == 0 &&
           zDownHold[g] == 0;
}

// fighterAI chooses the keys first, and the stomp rules then override or add to them, so the order
// matters.
void stomper(int g, int t) {
    fighterAI(g, t);
    if (!isCharacter(t) || t == 0) return;
    const float apart = std::abs(zx[g] - zx[t]);
    if (apart < static_cast<float>(kStompReach)) {
        // Takes back fighterAI's attack and up, so that down and special are not mixed with them.
        zAttackHit[g] = 0;
        zUpHold[g] = 0;
        zSpecialHit[g] = 1;
        zDownHold[g] = 1;
        return;
    }
    // Closer than 80 px has already returned, so this covers 80 up to 100 px, and only when
    // fighterAI pressed none of the tested keys and the target is lower down.
    if (noMovePressed(g) && zy[g] < zy[t] - static_cast<float>(zStepHeight[t]) / 2.0f &&
        standing(g) && zOnSolidPlat[g] != 0 && apart < static_cast<float>(kStompDropReach)) {
        zSpecialHit[g] = 1;
        zDownHold[g] = 1;
    }
}

void turret(int g) {
    if (framePhase9 == kTurretSearchPhase) nearestEnemyOnScreen(g, 100);
    const int t = aiTarget[g];
    // The firing zone reaches 200 px to each side, 250 above the feet and 50 below: at (500, 400)
    // it spans x 300 to 700 and y 150 to 450.
    if (isCharacter(t) && t != 0 &&
        overlaps(bodyOf(t), {toInt(zx[g]) - 200, toInt(zy[g]) - 250, 400, 300}))
        zAttackHit[g] = 1;
    countLifeSpan(g);
}

// Scared by any taller character within 150 px, whatever its team. Only animations 0 and 1 are
// interrupted, so the leap, which plays animation 2, is not started again midway.
void critter(int g) {
    if (framePhase3 != kCritterPhase || (zAniType[g] != 0 && zAniType[g] != 1)) return;
    for (int c = 1; c <= lastCharacterSlot(); ++c) {
        if (c == g || zOn[c] != 1 || zNotTarget[c] != 0 || zBoxHeight[c] <= zBoxHeight[g] ||
            feetDistance(g, c) >= kCritterFright)
            continue;
        setAnimation(g, 2, 0);
        // Leaps the way it is facing, not away from the character that scared it.
        leapWithAngle(g, Rand(20, 70), 8, zAniFace[g]);
        return;
    }
}

// The range lies only to the right, 1000 px wide and 800 px up from the feet, to match a shot that
// is launched to the right. Teams are not compared, so a character on the catapult's own side
// triggers it too.
bool anyoneInCatapultRange(int g) {
    const Rect range{toInt(zx[g]), toInt(zy[g] - 800.0f), 1000, 800};
    for (int c = 1; c <= lastCharacterSlot(); ++c) {
        if (c == g || zOn[c] != 1 || zNotTarget[c] != 0) continue;
        if (overlaps({toInt(zx[c]), toInt(zy[c]), 2, 2}, range)) return true;
    }
    return false;
}

void catapult(int g) {
    // Fires only at step 1 of group 4 in animation 2, which ties the shot to one point of the
    // throwing movement.
    if (zAniType[g] != 2 || zCurGroup[g] != 4 || zGroupSeq[g] != 1 || !anyoneInCatapultRange(g))
        return;
    const int x = toInt(zx[g]);
    const int y = toInt(zy[g] - 82.0f);
    const int shot = spawnObject(g, x, y, kFaceRight, kCatapultShot, 0);
    // When no shot could be spawned, the flash is left out too.
    if (!isObject(shot) || shot == 0) return;
    launchObjectAtAngle(shot, 80.0f, 30.0f, 2);
    spawnObject(g, x, y, kFaceRight, kCatapultFlash, 0);
}

bool objectInStrip(const Rect& strip) {
    for (int obj = 1; obj <= lastObjectSlot(); ++obj) {
        if (objOn[obj] != 1 || objType[obj] != kGuardedObjectType) continue;
        const Rect body{toInt(xobj[obj]) - objHalfWidth[obj], toInt(yobj[obj]) - objHeight[obj],
                        objHalfWidth[obj] * 2, objHeight[obj]};
        if (overlaps(body, strip)) return true;
    }
    return false;
}

void guard(int g) {
    const float top = zy[g] - static_cast<float>(zBoxHeight[g]);
    // The strip is 10 px deep and runs from the head to 20 px below the feet. Blocking returns at
    // once, so it wins over attacking and walking.
    if (objectInStrip(ahead(g, zx[g], top, 10, zBoxHeight[g] + 20))) {
        zSpecialHit[g] = 1;
        return;
    }
    // The guard looks at slot 1 only, so other characters neither draw its attack nor make it
    // walk.
    aiTarget[g] = 1;
    if (zOn[1] != 1) return;
    const Rect player = bodyOf(1);
    const float zoneTop = zy[g] - static_cast<float>(zBoxHeight[g] + 80);
    // The attack zone reaches 80 px forward, from 80 px above the head to 120 px below the feet.
    if (overlaps(player, ahead(g, zx[g], zoneTop, 80, zBoxHeight[g] + 200))) zAttackHit[g] = 1;
    // Unlike the attack zone, this one reaches 300 px to both sides, so the guard also turns to a
    // player behind it.
    if (overlaps(player, {toInt(zx[g]) - 300, toInt(zy[g]) - 50, 600, 100})) holdToward(g, zx[1]);
}

void companion(int g) {
    const int o = zHelperOwner[g];
    if (!isCharacter(o) || o == 0 || zOn[o] != 1) return;
    const float behind = static_cast<float>(kCompanionBehind);
    // Behind depends on the owner's facing: an owner at 400 facing left gives a post at 450,
    // facing right one at 350.
    const float postX = zface[o] == kFaceLeft ? zx[o] + behind : zx[o] - behind;
    const float postY = zy[o] - static_cast<float>(kCompanionAbove);
    const auto slack = static_cast<float>(kCompanionSlack);
    if (std::abs(zx[g] - postX) > slack) holdToward(g, postX);
    if (std::abs(zy[g] - postY) > slack)
        flyToward(g, postX, postY);
    else
        dampFlight(g);
    // Comes after the flying, so the companion keeps to its post even while it attacks.
    const int e = nearestEnemy(g, toInt(zx[g]), toInt(zy[g]), 0, 0);
    if (e != 0 && feetDistance(g, e) < kCompanionReach) {
        zAttackHit[g] = 1;
        if (zAniState[g] == kStateMidair) turnToward(g, e);
        return;
    }
    // With no enemy in reach it looks the way its owner does; the return above keeps this from
    // undoing a turn toward an enemy.
    zface[g] = zface[o];
    zAniFace[g] = zAniFace[o];
}

// Just off the left of the view, kept inside the level.
void placeAtSummonPoint(int guy) {
    zx[guy] = viewLeft - kOffViewLeft;
    zy[guy] = viewTop + kBelowViewTop;
    // With the view at 40 and the level starting at 0, x would be -60 and becomes 20; with the
    // view at 500 it stays 400.
    if (zx[guy] < levelLeft) zx[guy] = levelLeft + kInsideLevelLeft;
    if (zy[guy] < levelTop) zy[guy] = levelTop + kInsideLevelTop;
    zface[guy] = kFaceRight;
}

void summoner(int g) {
    if (zCurGroup[g] == 1 && zGroupSeq[g] == 2) {
        placeAtSummonPoint(g);
        zAniFace[g] = kFaceRight;
    }
    zLifeSeq[g] += 1;
    // zLifeSeq serves as the summoner's frame counter. Testing for exactly 30 summons once, and a
    // failed addGuy is not tried again while the count runs on.
    if (zLifeSeq[g] != kSummonFrame) return;
    const int added = addGuy(kSummonedType, toInt(viewLeft - kOffViewLeft),
                             toInt(viewTop + kBelowViewTop), zHelperOwner[g], 0);
    if (!isCharacter(added) || added == 0) return;
    zLifeSeq[added] = kSummonedAge;
    // addGuy was given the plain position beside the view; this moves the newcomer inside the
    // level where that point lies outside.
    placeAtSummonPoint(added);
    zAniFace[added] = zface[g];
}

// How a swimmer hunts: the type it hunts and the boxes it bites and sees with.
struct Swim {
    int prey = 0;
    int biteW = 0;
    int biteH = 0;
    int sightW = 0;
    bool preyFromFeet = false;  // the prey's box starts 50 px above its feet
    bool sinkOnlyInLiquid = false;
};

Rect preyBox(int c, const Swim& swim) {
    Rect box = bodyOf(c);
    // Only the top moves and the height stays: a prey 80 px high is then covered from 50 px above
    // its feet to 30 px below.
    if (swim.preyFromFeet) box.y = toInt(zy[c] - 50.0f);
    return box;
}

// Bites the first prey within reach and stops there. After a step toward a prey merely in sight
// the loop goes on, so one in a later slot can still be bitten.
void chaseInWater(int g, const Swim& swim) {
    const Rect bite =
        ahead(g, zx[g], zy[g] - static_cast<float>(swim.biteH / 2), swim.biteW, swim.biteH);
    const Rect sight{toInt(zx[g]) - swim.sightW / 2, toInt(zy[g]) - 100, swim.sightW, 200};
    for (int c = 1; c <= lastCharacterSlot(); ++c) {
        if (c == g || zOn[c] != 1 || curGuy[c] != swim.prey) continue;
        const Rect prey = preyBox(c, swim);
        if (overlaps(prey, bite)) {
            zAttackHit[g] = 1;
            return;
        }
        if (!overlaps(prey, sight)) continue;
        holdToward(g, zx[c]);
        zAniFace[g] = zx[c] > zx[g] ? kFaceRight : kFaceLeft;
        const float level = zy[c] - 10.0f;
        if (zy[g] < level)
            zy[g] += kSwimStep;
        else if (zy[g] > level)
            zy[g] -= kSwimStep;
    }
}

void swimmer(int g, const Swim& swim) {
    const int plat = platformUnder(g);
    const bool inLiquid = plat != 0 && platLiquid[plat] == 1;
    if (inLiquid) {
        // A fall speed limit of 0 keeps the swimmer from sinking by gravity, so its height changes
        // only by the steps made here; out of the liquid the limit is put back.
        zMaxFallSpeed[g] = 0.0f;
        chaseInWater(g, swim);
    } else {
        zMaxFallSpeed[g] = kLandFallSpeed;
    }
    // Pushes the swimmer down until it is 20 px below the platform's top: with the top at 300 it
    // moves 3 px a frame up to 320 or just past it. This also holds it under the surface while it
    // chases prey higher up.
    if (plat != 0 && (inLiquid || !swim.sinkOnlyInLiquid) && zy[g] < platY[plat] + kSwimDepth)
        zy[g] += kSwimStep;
}

}  // namespace

void specialAI(int guy, int target) {
    if (!isCharacter(guy) || guy == 0) return;
    const int g = guy;
    // From here on 0 stands for no target, which is why the behaviours test for 0 besides
    // isCharacter.
    const int t = isCharacter(target) ? target : 0;
    zAnyKey[g] = 1;
    if (zUseSpecialAI[g] == kPatrolAI) {
        // The patrol only presses keys and releases none, so a hold left set would keep the
        // character walking after it reached its point.
        zLeftHold[g] = zRightHold[g] = zJumpHold[g] = 0;
        patrolAI(g);
        return;
    }
    switch (curGuy[g]) {
        case kWalker:
            walker(g, t);
            break;
        case kFlyingShooter:
            flyingShooter(g, t);
            break;
        case kStillType:
            break;
        case kPatternFlyer:
            // A flyer without life left is no longer steered, so its waypoint time stops as well.
            if (aiLevel[g] != 0 && zLife[g] >= 1) flyPatternAI(g);
            break;
        case kFlyingHunter:
        case kHunterTwin:
        case kHunterThird:
            // Leaves before the life span is counted, so at level 0 these hunters do not age.
            if (aiLevel[g] == 0) break;
            hunt(g, HuntBlow::Attack);
            countGuardedLifeSpan(g);
            break;
        case kRestlessHunter:
            hunt(g, HuntBlow::AttackOrSpecial);
            break;
        case kStomper:
            stomper(g, t);
            break;
        case kTurret:
            turret(g);
            break;
        case kShortLivedShooter:
            zAttackHit[g] = 1;
            countLifeSpan(g);
            break;
        case kLongLivedShooter:
            zAttackHit[g] = 1;
            countGuardedLifeSpan(g);
            break;
        case kCritter:
            critter(g);
            break;
        case kCatapult:
            catapult(g);
            break;
        case kGuard:
            guard(g);
            break;
        case kCompanion:
            companion(g);
            break;
        case kShortLivedFighter:
            fighterAI(g, t);
            countLifeSpan(g);
            break;
        case kSummoner:
            summoner(g);
            break;
        case kBigSwimmer:
            // Hunts flying shooters with a bite of 80 by 30 px and sees 300 px to each side; it is
            // also pushed below the top of platforms that are not liquid.
            swimmer(g, {kFlyingShooter, 80, 30, 600, false, false});
            countLifeSpan(g);
            break;
        case kSmallSwimmer:
            // Hunts type 1 with a smaller bite and sees 125 px to each side. It is pushed down in
            // liquid only and has no life span.
            swimmer(g, {1, 40, 10, 250, true, true});
            break;
        default:
            break;
    }
}
