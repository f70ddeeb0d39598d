// One frame of the path agent: the target pursued, a reached target, the jump it keeps to, the
// tries in their order, the escape when none works, and the time the planning took.
#include "characters/path_agent.h"

#include <algorithm>
#include <cstdlib>

#include "characters/character_slots.h"
#include "characters/path_agent_steps.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/overlap_tests.h"
#include "world/platforms.h"

namespace {

constexpr int kKeepRightWhileAbove = 5;  // standing, a kept decision below this is over
constexpr int kKeepLeftWhileAbove = 10;
constexpr int kKeptInAir = 2;

constexpr int kJumpUpRange = 400;
constexpr double kJumpUpLowAngle = 36.0;
constexpr double kJumpUpHighAngle = 144.0;
constexpr int kGoDownRange = 200;
constexpr int kGoDownDepth = 50;
constexpr int kWalkShort = 20;
constexpr int kWalkFrames = 50;
constexpr int kWalkLong = 70;
constexpr int kJumpShort = 40;
constexpr int kJumpFrames = 50;

constexpr int kTendJumpAt = 5;
constexpr int kTendJump = 2;
constexpr int kEscapeAfter = 10;
constexpr int kEscapeRounds = 3;
constexpr int kHistoryBeforeForgetting = 10;
constexpr int kEscapeBehind = 100;
constexpr int kEscapeAhead = 500;
constexpr int kStuckTime = 300;
constexpr int kRandomLeast = 200;
constexpr int kRandomMost = 400;
constexpr int kAwayLeastW = 600;
constexpr int kAwayMostW = 800;
constexpr int kAwayLeastH = 400;
constexpr int kAwayMostH = 600;

bool standing(int guy) {
    return zonPlat[guy] == 1;
}

void countDown(int* table, int guy) {
    table[guy] = std::max(table[guy] - 1, 0);
}

// Copies the pursued target into the per-character arrays that targetOf reads, so the planning
// works from this copy. The list must not be empty.
void copyTarget(int guy) {
    const PathTarget& t = agentTargets.front();
    agentTargetX[guy] = t.x;
    agentTargetY[guy] = t.y;
    agentTargetW[guy] = t.w;
    agentTargetH[guy] = t.h;
    agentTargetMain[guy] = t.mainOne;
}

// A sub-target is done once touched; the main target only once the character stands in it.
bool reached(int guy) {
    const PathTarget& t = agentTargets.front();
    // zx is the middle of the body and zy its feet, while a target has its centre in x and its
    // bottom in y; both are turned into top-left boxes for the test.
    const int boxX = toInt(zx[guy] - static_cast<float>(zHalfWidth[guy]));
    const int boxY = toInt(zy[guy] - static_cast<float>(zBoxHeight[guy]));
    if (rectsOverlap(boxX, boxY, zWidth[guy], zBoxHeight[guy], t.x - t.w / 2, t.y - t.h, t.w,
                     t.h) != 1)
        return false;
    if (t.mainOne != 1) {
        // t refers to the entry removed here, so nothing may read it after this.
        agentTargets.pop_front();
        return true;
    }
    // A main target touched in the air stays in the list, and the frame goes on to planning.
    if (!standing(guy)) return false;
    agentTargets.pop_front();
    agentShowStats();
    return true;
}

// In the air, a kept jump holds toward its landing platform until over it, and jumps again at
// the top of the rise while the feet are still below the platform's top.
void holdTowardLanding(int guy, int side, int plat) {
    if (!isPlatform(plat)) return;
    const bool shortOfIt = side == kFaceRight
                               ? zx[guy] < platX[plat]
                               : zx[guy] > platX[plat] + static_cast<float>(platW[plat]);
    if (shortOfIt) agentPressKey(guy, sideKey(side), "kept");
    // A speed of zero or less means the rise is over, and zJump2 at 0 that the second jump is
    // still unspent.
    if (zFallYspeed[guy] <= 0.0f && zJump2[guy] == 0 && zy[guy] > platY[plat])
        agentPressKey(guy, "jump", "again");
}

// True when a decision kept from an earlier frame plays this frame instead of planning.
bool keepDecision(int guy) {
    // The count drops before it is tested: in the air a 3 becomes 2 and still holds the key, a 2
    // becomes 1 and gives way to planning. While the right side is kept, the left count stands
    // still.
    countDown(agentPersistRight, guy);
    if (agentPersistRight[guy] >= kKeptInAir && !standing(guy)) {
        holdTowardLanding(guy, kFaceRight, agentLandPlatR[guy]);
        return true;
    }
    // On the ground a count does not hold back planning. A right count of 4 or less is wiped,
    // while 5 or more survives until the character is in the air.
    if (standing(guy) && agentPersistRight[guy] < kKeepRightWhileAbove) agentPersistRight[guy] = 0;
    countDown(agentPersistLeft, guy);
    if (agentPersistLeft[guy] >= kKeptInAir && !standing(guy)) {
        holdTowardLanding(guy, kFaceLeft, agentLandPlatL[guy]);
        return true;
    }
    if (standing(guy) && agentPersistLeft[guy] < kKeepLeftWhileAbove) agentPersistLeft[guy] = 0;
    return false;
}

bool jumpUpTry(int guy, const AgentTarget& t) {
    const float x = zx[guy];
    const float y = zy[guy];
    if (std::abs(static_cast<float>(t.x) - x) >= kJumpUpRange) return false;
    if (static_cast<float>(t.y) >= y - static_cast<float>(zBoxHeight[guy])) return false;
    // The angle is in degrees, with 90 straight above. A target 100 px to the right and 200 px up
    // gives about 117 and passes; one 300 px to the right and 150 px up gives about 153, which is
    // too flat.
    const double angle = ATan2(y - static_cast<float>(t.y), x - static_cast<float>(t.x));
    if (angle < kJumpUpLowAngle || angle > kJumpUpHighAngle) return false;
    if (preStartSimulateJumpUp(guy)) return true;
    return standing(guy) && goAroundUp(guy);
}

bool goDownTry(int guy, const AgentTarget& t, int side) {
    const float y = zy[guy];
    const int under = zPlatUnder[guy];
    // From a one-way platform any lower target is worth a drop; elsewhere it must be more than 50
    // px below and less than 200 px away in x.
    const bool onOneWay = standing(guy) && isPlatform(under) && platOneWay[under] == 1;
    const bool farBelow =
        std::abs(static_cast<float>(t.x) - zx[guy])<kGoDownRange&& static_cast<float>(t.y)> y +
        kGoDownDepth;
    if (!farBelow && !(onOneWay && static_cast<float>(t.y) > y)) return false;
    if (onOneWay) {
        // The keys are pressed ahead of the simulations, so the drop is asked for even when none
        // of them succeeds.
        agentPressKey(guy, "jump", "drop");
        agentPressKey(guy, "down", "drop");
    }
    return simulateGoDown(guy, kFaceRight) || simulateGoDown(guy, kFaceLeft) ||
           simulateWalk(guy, side, kWalkFrames);
}

bool targetLowTries(int guy, int side) {
    if (simulateWalk(guy, side, kWalkShort)) return true;
    // While agentStuckSeq runs, the jump is tried before the drop, so a character that got nowhere
    // does not repeat the same choice.
    if (agentStuckSeq[guy] < 1) {
        if (simulateGoDown(guy, side) || simulateJump(guy, side, kJumpFrames)) return true;
    } else if (simulateJump(guy, side, kJumpFrames) || simulateGoDown(guy, side)) {
        return true;
    }
    return simulateWalk(guy, side, agentTendJump[guy] != 0 ? kWalkLong : kWalkFrames);
}

bool targetHighTries(int guy, int side) {
    // The tries stop at the first success, so their order decides the move. During an escape a
    // drop replaces the short jump as the first one.
    const bool first =
        agentEscapeSeq[guy] > 0 ? simulateGoDown(guy, side) : simulateJump(guy, side, kJumpShort);
    return first || simulateWalk(guy, side, kWalkFrames) || simulateJump(guy, side, kJumpFrames) ||
           simulateGoDown(guy, side);
}

// The tries in their order; true at the first that works.
bool plan(int guy) {
    const AgentTarget t = targetOf(guy);
    const int side = zx[guy] >= static_cast<float>(t.x) ? kFaceLeft : kFaceRight;
    if (jumpUpTry(guy, t) || goDownTry(guy, t, side)) return true;
    // y grows downward, so a target level with the feet counts as low.
    if (static_cast<float>(t.y) >= zy[guy]) return targetLowTries(guy, side);
    return targetHighTries(guy, side);
}

// No try worked for a while: a sub-target on a platform toward the target, and every third
// round one away from it.
void planEscape(int guy) {
    const AgentTarget t = targetOf(guy);
    const int x = toInt(zx[guy]);
    const int y = toInt(zy[guy]);
    agentFailRounds += 1;
    // Two rounds look toward the target and the third looks away. From x 300 with the target at
    // 500, the window runs from 200 to 900; with the target at 100, from 100 to 800. A level
    // target gives a height of 0, which collectCandidatePlatforms replaces with 200.
    if (agentFailRounds < kEscapeRounds) {
        const int dx = std::abs(t.x - x);
        const int dy = std::abs(t.y - y);
        const int left = t.x < x ? x - dx : x - kEscapeBehind;
        collectCandidatePlatforms(0, guy, left, y - dy, dx + kEscapeAhead, 2 * dy);
    } else {
        // The random count goes to one of two countdowns: agentStuckSeq puts the jump first in
        // targetLowTries and silences movesAwayFromTarget, agentEscapeSeq makes targetHighTries
        // begin with a drop.
        agentFailRounds = 0;
        (framePhase3 == 3 ? agentStuckSeq : agentEscapeSeq)[guy] = Rand(kRandomLeast, kRandomMost);
        const int width = Rand(kAwayLeastW, kAwayMostW);
        const int height = 2 * Rand(kAwayLeastH, kAwayMostH);
        const int left = t.x > x ? x - width : x;
        collectCandidatePlatforms(0, guy, left, y - height / 2, width, height);
    }
    pushEscapeSubTarget(guy, "fromStuck");
    // For a target above, this replaces any random count just given to agentStuckSeq.
    if (t.y < y) agentStuckSeq[guy] = kStuckTime;
}

void failedFrame(int guy) {
    if (static_cast<int>(agentHistory.size()) > kHistoryBeforeForgetting && !agentInfos.empty())
        agentInfos.pop_front();
    // Failures in the air are not counted, so a long jump cannot set off an escape.
    if (!standing(guy)) return;
    agentFailCount += 1;
    // finishFrame lowers the 2 to 1 in this same frame, so the longer walk is offered in the next
    // frame and is over after it.
    if (agentFailCount == kTendJumpAt) agentTendJump[guy] = kTendJump;
    // The eleventh failure on the ground starts an escape.
    if (agentFailCount <= kEscapeAfter) return;
    agentFailCount = 0;
    planEscape(guy);
}

void finishFrame(int guy, bool failed, int started) {
    // A kept decision also counts as success here. agentFailRounds is left alone, so the rounds
    // add up across separate failures.
    if (!failed) agentFailCount = 0;
    for (int* countdown : {agentStuckSeq, agentEscapeSeq, agentTendJump, agentWaitSeq})
        countDown(countdown, guy);
    agentFace[guy] = zRightHold[guy] == 1 ? kFaceRight : zLeftHold[guy] == 1 ? kFaceLeft : 0;
    recordPlanningTime(MilliSecs() - started);
}

}  // namespace

void updatePathAgent(int guy) {
    if (!isCharacter(guy)) return;
    const int started = MilliSecs();
    if (agentTargets.empty()) return;
    copyTarget(guy);
    agentPlanFrames = 0;
    // A frame that reaches a target ends here, without lowering the countdowns or recording a
    // planning time.
    if (reached(guy)) return;
    bool failed = false;
    if (!keepDecision(guy)) {
        readyAgentSimulation(guy);
        failed = !plan(guy);
        if (failed) failedFrame(guy);
    }
    // Spots are marked during kept decisions too, and the mark comes first so that the stuck check
    // can count this visit.
    if (framePhase9 == 1) {
        agentMarkSpot(guy, 1);
        if (agentWaitSeq[guy] == 0) agentCheckStuck(guy);
    }
    finishFrame(guy, failed, started);
}
