/*
 * Moves computer characters by data held in their slots: a patrol is walked by pressing input
 * flags, while flight presses left or right but changes height by adding zFlySpeedY straight to
 * zy. flyPatternAI counts frames at the current waypoint, draws the next one when the time is up,
 * then steers and acts; patrolAI walks first and looks for enemies afterwards. zy is the height of
 * the feet and grows downward, so a smaller zy is higher up. Wait counts, waypoint time and flying
 * speed all carry over between calls, so the functions count on one call per frame.
 */
#include "characters/special_behaviours.h"

#include <algorithm>
#include <cmath>

#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/character_input.h"
#include "characters/character_slots.h"
#include "characters/computer_fighter.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/overlap_tests.h"
#include "shared/slot_counts.h"
#include "world/collision_geometry.h"
#include "world/platforms.h"
#include "world/trigger_areas.h"

namespace {

constexpr float kFlyStill = 0.5f;     // a flying speed within this comes to a stop
constexpr int kScreenRelative = 2;    // zActMode: the goal is measured from the view
constexpr int kAbsolute = 3;          // zActMode: the goal is (zActX, zActY)
constexpr int kWaypointDraws = 20;    // draws of the next waypoint before waypoint 0
constexpr int kPatrolArrival = 30;    // a patrol point this close is reached
constexpr int kPatrolWalkSlack = 10;  // it walks to a point farther than this in x
constexpr int kPatrolClimb = 30;      // a point this far above the feet is jumped to
constexpr int kWallJumpFrom = 4;      // groups of the jump after which it jumps again at a wall
constexpr int kClimbJumpFrom = 3;     // ... and toward a point above
constexpr int kEyeBelowHead = 15;     // the patroller looks from this far below its head
constexpr int kLookPhase = 1;         // framePhase3 of the patroller's look
constexpr int kSightAsideFrom = 70;   // an enemy seen at an angle within these is straight above
constexpr int kSightAsideTo = 110;

bool standing(int guy) {
    return zonPlat[guy] == 1;
}

void hold(int guy, int dir) {
    if (dir == kFaceRight) zRightHold[guy] = 1;
    if (dir == kFaceLeft) zLeftHold[guy] = 1;
}

// Changes the speed by zWalkAccel per call and caps it at zWalkBaseSpeed both ways: with 0.5 and
// 4, a flyer at rest reaches full speed in 8 calls. The caller still has to add the speed to zy.
void steerVertically(int guy, float ty) {
    if (ty > zy[guy])
        zFlySpeedY[guy] = std::min(zFlySpeedY[guy] + zWalkAccel[guy], zWalkBaseSpeed[guy]);
    else
        zFlySpeedY[guy] = std::max(zFlySpeedY[guy] - zWalkAccel[guy], -zWalkBaseSpeed[guy]);
}

// A speed of 1.2 with an acceleration of 0.4 goes to 0.8, then to 0.4, and then to exactly 0
// because 0.4 lies within kFlyStill.
void dampSpeed(int guy) {
    if (zFlySpeedY[guy] > kFlyStill)
        zFlySpeedY[guy] -= zWalkAccel[guy];
    else if (zFlySpeedY[guy] < -kFlyStill)
        zFlySpeedY[guy] += zWalkAccel[guy];
    else
        zFlySpeedY[guy] = 0.0f;
}

struct Point {
    int x = 0;
    int y = 0;
};

// The offsets come from the map, so a goal past the whole numbers is kept at their end.
Point hoverGoal(int guy, int target, int dx, int dy) {
    if (zActMode[guy] == kScreenRelative)
        return {toInt(viewLeft + static_cast<float>(dx)), toInt(viewTop + static_cast<float>(dy))};
    if (zActMode[guy] == kAbsolute) return {zActX[guy], zActY[guy]};
    // Modes other than 2 and 3 measure from the target's feet, so the goal moves along with the
    // target.
    return {toInt(zx[target] + static_cast<float>(dx)), toInt(zy[target] + static_cast<float>(dy))};
}

// Waypoint numbers come from map data; the cap at kMaxTriggers keeps a larger triggerAmount from
// letting an index past the table.
bool isWaypoint(int t) {
    return t >= 1 && t <= std::min(triggerAmount, kMaxTriggers);
}

// Unusable picks are simply drawn again. With one usable next waypoint out of three and even
// draws, all 20 miss about 3 times in 10,000; with none usable the result is 0.
int drawNextWaypoint(int guy) {
    for (int draw = 1; draw <= kWaypointDraws; ++draw) {
        const int pick = Rand(1, 3);
        const int next = pick == 1 ? zActNext1[guy] : pick == 2 ? zActNext2[guy] : zActNext3[guy];
        if (isWaypoint(next)) return next;
    }
    return 0;
}

// Waypoint 0, the fall-back when no next waypoint was drawn: it steers nowhere, ends never and
// acts on nothing.
void takeEmptyWaypoint(int guy) {
    zActSeq[guy] = 0;
    // Zeros switch things off elsewhere: time 0 stops flyPatternAI from moving on, and zActX and
    // zActY of 0 stop hoverToward from steering and from reporting arrival.
    zActX[guy] = zActY[guy] = zActMargin[guy] = zActTime[guy] = zActMode[guy] = 0;
    zActNext1[guy] = zActNext2[guy] = zActNext3[guy] = 0;
    zActKey1[guy] = zActKey2[guy] = zActArrived[guy] = zActAni[guy] = 0;
}

void takeWaypoint(int guy, int t) {
    if (!isWaypoint(t)) {
        takeEmptyWaypoint(guy);
        return;
    }
    triggerCount[t] = 0;
    headForWaypoint(guy, t);
}

void faceTarget(int guy, int target) {
    zface[guy] = zx[guy] > zx[target] ? kFaceLeft : kFaceRight;
    zAniFace[guy] = zface[guy];
}

// Runs again on each frame of the arrival, so the keys are pressed anew each time, while an
// animation that is already playing is left to run instead of being restarted.
void actAtWaypoint(int guy) {
    const int ani = zActAni[guy];
    if (ani <= 0) {
        injectKey(guy, zActKey1[guy]);
        injectKey(guy, zActKey2[guy]);
        return;
    }
    if (zAniType[guy] == ani) return;
    if (!inAnimationTables(zAniSet[guy], ani, 1)) {
        Print("flyPatternAI: #" + intText(guy) + " waypoint animation " + intText(ani) +
              " is outside the animation tables");
        return;
    }
    setAnimation(guy, ani, 0);
}

int patrolPointCount(int guy) {
    return std::clamp(zPatrolPointAmount[guy], 0, kMaxPatrolPoints);
}

// Jumps when standing, or again in the air once the jump is past group `from`.
void jumpWhenAble(int guy, int from) {
    if (standing(guy) || (zAniType[guy] == kAniJump && zCurGroup[guy] > from)) zJumpHit[guy] = 1;
}

// Walking stops within 10 px, well inside the 30 px that count as arrival, so the character does
// not pace to and fro on the point.
void walkToPoint(int guy, float px, float py) {
    const auto slack = static_cast<float>(kPatrolWalkSlack);
    if (zx[guy] < px - slack) hold(guy, kFaceRight);
    if (zx[guy] > px + slack) hold(guy, kFaceLeft);
    if (zOnWall[guy] != 0) jumpWhenAble(guy, kWallJumpFrom);
    const int plat = zPlatUnder[guy];
    // With the feet at 400, a point at 360 is jumped to (400 > 390), while one at 380 is left to
    // walking.
    if (zy[guy] > py + static_cast<float>(kPatrolClimb)) {
        jumpWhenAble(guy, kClimbJumpFrom);
    } else if (zy[guy] < py - static_cast<float>(zBoxHeight[guy]) && isPlatform(plat) &&
               platOneWay[plat] == 1) {
        // Down and jump are pressed together to drop through a one-way platform, once the point
        // lies more than a box height below the feet.
        zDownHold[guy] = 1;
        zJumpHit[guy] = 1;
    }
}

void followPatrol(int guy) {
    const int points = patrolPointCount(guy);
    if (points == 0) return;
    // Points are numbered from 1, so an unset or outdated number starts the round at the first
    // point.
    if (zPatrolPoint[guy] < 1 || zPatrolPoint[guy] > points) zPatrolPoint[guy] = 1;
    const int p = zPatrolPoint[guy];
    const int px = zPatrolX[guy][p];
    const int py = zPatrolY[guy][p];
    if (nearPoint(guy, px, py, kPatrolArrival) != 3) {
        walkToPoint(guy, static_cast<float>(px), static_cast<float>(py));
        return;
    }
    zPatrolWaitSeq[guy] += 1;
    // A wait time of 60 moves on at the 61st frame near the point; a wait time of 0 moves on at
    // once.
    if (zPatrolWaitSeq[guy] <= zPatrolWaitTime[guy]) return;
    zPatrolWaitSeq[guy] = 0;
    // Wraps round: with 3 points, 1 leads to 2, 2 to 3, and 3 back to 1.
    zPatrolPoint[guy] = p % points + 1;
}

bool inFront(int guy, int other) {
    return zface[guy] == kFaceRight ? zx[other] > zx[guy] : zx[other] < zx[guy];
}

// The first enemy in slot order in front of the patroller, 0 when none.
int enemyInFront(int guy) {
    for (int e = 1; e <= lastCharacterSlot(); ++e) {
        if (zTeam[e] != zTeam[guy] && zOn[e] == 1 && zNotTarget[e] == 0 && zIsHelper[e] == 0 &&
            inFront(guy, e))
            return e;
    }
    return 0;
}

// The sight line from the eye toward the enemy's middle, cut short by the first platform,
// meets the enemy's upright body line.
bool sees(int guy, int e) {
    const int eyeX = toInt(zx[guy]);
    const int eyeY =
        static_cast<int>(zy[guy] - static_cast<float>(zBaseHeight[guy] - kEyeBelowHead));
    // The line is drawn 2 px past the enemy, so that it crosses the upright line at zx[e] instead
    // of just ending on it.
    const float aside = zface[guy] == kFaceRight ? 2.0f : -2.0f;
    int endX = static_cast<int>(zx[e] + aside);
    int endY = static_cast<int>(zy[e] - static_cast<float>(zBaseHeight[e] / 2));
    // When a platform is hit, the ray's end is in beamEndX and beamEndY; they must be read before
    // another ray is cast.
    if (rayCast(eyeX, eyeY, endX, endY, 0) != 0) {
        endX = beamEndX;
        endY = beamEndY;
    }
    return segmentsIntersect(static_cast<float>(eyeX), static_cast<float>(eyeY),
                             static_cast<float>(endX), static_cast<float>(endY), zx[e], zy[e],
                             zx[e], zy[e] - static_cast<float>(zBaseHeight[e])) != 0;
}

// An enemy closer than the patroller's own height alerts it at any angle. Farther off, one almost
// straight overhead is ignored: 100 px up and 20 px to the right gives 101 degrees and no alert,
// 100 px up and 100 px to the right gives 135 and an alert.
bool alertsPatrol(int guy, int e) {
    const float distance = getDistance(zx[guy], zy[guy], zx[e], zy[e]);
    if (distance <= static_cast<float>(zBaseHeight[guy])) return true;
    const int angle = static_cast<int>(ATan2(zy[guy] - zy[e], zx[guy] - zx[e]));
    return angle < kSightAsideFrom || angle > kSightAsideTo;
}

void lookOut(int guy) {
    if (framePhase3 != kLookPhase ||
        onScreen(toInt(zx[guy]), static_cast<int>(zy[guy] - static_cast<float>(zBoxHeight[guy])),
                 0) == 0)
        return;
    // Only the first enemy in front is tested, so one hidden behind a platform keeps those in
    // later slots from being noticed in this look.
    const int e = enemyInFront(guy);
    if (e == 0 || !sees(guy, e) || !alertsPatrol(guy, e)) return;
    zPatrolAlerted[guy] = 1;
    // Hands control back to the behaviour saved before the patrol; this takes effect from the next
    // call, as the patrol's keys for this frame are already pressed.
    zUseSpecialAI[guy] = zSavedAI[guy];
}

}  // namespace

// t is used as an index without a check, so callers must pass a valid trigger number, as
// takeWaypoint does.
void headForWaypoint(int guy, int t) {
    zActSeq[guy] = 0;
    zActX[guy] = triggerP1[t];
    zActY[guy] = triggerP2[t];
    zActMargin[guy] = triggerP3[t];
    zActTime[guy] = triggerP4[t];
    zActMode[guy] = triggerP5[t];
    zActNext1[guy] = triggerP6[t];
    zActNext2[guy] = triggerP7[t];
    zActNext3[guy] = toInt(triggerP8[t]);
    zActKey1[guy] = toInt(triggerP9[t]);
    zActKey2[guy] = toInt(triggerP10[t]);
    zActArrived[guy] = triggerExtraX[t];
    zActAni[guy] = triggerExtraY[t];
}

void patrolAI(int guy) {
    if (!isCharacter(guy)) return;
    followPatrol(guy);
    lookOut(guy);
}

void flyPatternAI(int guy) {
    if (!isCharacter(guy)) return;
    const int target = nearestEnemy(guy, toInt(zx[guy]), toInt(zy[guy]), 0, 0);
    // Without an enemy the frame is not counted either, so the waypoint's time stands still.
    if (target == 0) return;
    zActSeq[guy] += 1;
    // With a time of 120 the next waypoint is taken on the 121st frame, before steering, so this
    // frame already heads for the new goal.
    if (zActTime[guy] > 0 && zActSeq[guy] > zActTime[guy]) takeWaypoint(guy, drawNextWaypoint(guy));
    faceTarget(guy, target);
    // hoverToward stands first because it also moves the flyer; behind zActArrived it would be
    // skipped whenever that flag is 1.
    if (hoverToward(guy, target, zActX[guy], zActY[guy], zActMargin[guy]) == 1 ||
        zActArrived[guy] == 1)
        actAtWaypoint(guy);
}

int nearPoint(int guy, int x, int y, int d) {
    if (!isCharacter(guy)) return 0;
    const auto reach = static_cast<float>(d);
    const bool inX = std::abs(zx[guy] - static_cast<float>(x)) <= reach;
    const bool inY = std::abs(zy[guy] - static_cast<float>(y)) <= reach;
    return (inX ? 1 : 0) + (inY ? 2 : 0);
}

int hoverToward(int guy, int target, int dx, int dy, int margin) {
    if (!isCharacter(guy) || !isCharacter(target)) return 0;
    const Point goal = hoverGoal(guy, target, dx, dy);
    const auto m = static_cast<float>(margin);
    bool arrivedX = true;
    // A zero offset means the axis is not steered. In x that counts as arrived, in y it does not,
    // so arrival needs a non-zero zActY.
    if (zActX[guy] != 0) {
        if (zx[guy] < static_cast<float>(goal.x) - m) {
            hold(guy, kFaceRight);
            arrivedX = false;
        } else if (zx[guy] > static_cast<float>(goal.x) + m) {
            hold(guy, kFaceLeft);
            arrivedX = false;
        }
    }
    bool arrivedY = false;
    if (zActY[guy] != 0) {
        const auto gy = static_cast<float>(goal.y);
        if (zy[guy] < gy - m || zy[guy] > gy + m) {
            steerVertically(guy, gy);
        } else {
            dampSpeed(guy);
            arrivedY = true;
        }
    }
    zy[guy] += zFlySpeedY[guy];
    return arrivedX && arrivedY ? 1 : 0;
}

void flyToward(int guy, float tx, float ty) {
    hold(guy, tx > zx[guy] ? kFaceRight : kFaceLeft);
    steerVertically(guy, ty);
    zy[guy] += zFlySpeedY[guy];
}

void dampFlight(int guy) {
    dampSpeed(guy);
    zy[guy] += zFlySpeedY[guy];
}

void countLifeSpan(int guy) {
    zLifeSeq[guy] += 1;
    if (zLifeSeq[guy] <= zLifeTime[guy]) return;
    // Leaves a death already under way alone, since setting the animation again on each later
    // frame would keep it at its start.
    if (zAniType[guy] == kAniTumble && zCurGroup[guy] >= kDeathGroup) return;
    setAnimation(guy, kAniTumble, kDeathGroup);
}

void countGuardedLifeSpan(int guy) {
    // A life time of 0 would end the character on its first counted frame (1 > 0); here it means
    // no limit.
    if (zLifeTime[guy] >= 1) countLifeSpan(guy);
}
