#include "world/platform_motion.h"

#include <algorithm>

#include "platform/numbers.h"
#include "shared/camera_state.h"
#include "shared/frame_timing.h"
#include "shared/overlap_tests.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "world/platform_collision.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/switch_platforms.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kOneShotSwitch = 1;   // toggles its event once, then never acts again
constexpr int kPressureSwitch = 2;  // holds its pressed value only while something presses it
constexpr int kEventSwitch = 3;     // follows its event between points 1 and 2
constexpr int kOnlyPresser = 2;     // a platPresser from here on names the one kind that presses
constexpr int kPressedPoint = 2;
constexpr int kReleasedPoint = 1;

constexpr int kDelayedFiring = 2;  // platFireState of a platform that fires after its delay
constexpr int kTimedStrike = 4;    // the contact of a firing that no character caused
constexpr int kShakeOutPhase = 1;  // of the 1..9 frame cycle
constexpr int kShakeBackPhase = 6;
constexpr float kShakeStep = 2.0f;

constexpr float kLeastSpeed = 0.1f;  // braking leaves a platform at least this speed
constexpr int kPointSoundMargin = 250;

int pathAmount(int t) {
    return std::clamp(platPointAmount[t], 0, kMaxPlatPathPoints);
}

bool isPathPoint(int p) {
    return p >= 0 && p <= kMaxPlatPathPoints;
}

// Events outside the table read as 0 and take no value.
int eventValue(int e) {
    return e >= 0 && e <= kMaxEvents ? EventN[e] : 0;
}

void setEvent(int e, int value) {
    if (e >= 0 && e <= kMaxEvents) EventN[e] = value;
}

void flipEvent(int e) {
    setEvent(e, eventValue(e) == 1 ? 0 : 1);
}

// The platform fires as if struck by a switch; raises the frame's fired flag when it did.
void fireLikeStruckSwitch(int t) {
    if (charHitsSwitch(t, 0, kTimedStrike) == 1) platFiredThisFrame = 1;
}

// Strictly within reach on each axis; the bounds themselves are not reached.
bool reachesX(int t, int p, int reach) {
    const float x = float(platPointX[t][p]);
    return x - float(reach) < platX[t] && platX[t] < x + float(reach);
}

bool reachesY(int t, int p, int reach) {
    const float y = float(platPointY[t][p]);
    return y - float(reach) < platY[t] && platY[t] < y + float(reach);
}

bool reaches(int t, int p, int reach) {
    return reachesX(t, p, reach) && reachesY(t, p, reach);
}

// The reach within which a switch counts the point as reached; a map's speed past the Int range
// gives the widest reach rather than wrapping round.
int switchReach(int t, int p, int extra) {
    return toInt(double(toInt(platPointSpeed[t][p])) + extra);
}

int polyLast(int t) {
    return std::clamp(platPolyAmount[t], 0, kMaxPlatPolyIndex);
}

void moveOutlines(int t, float dx, float dy) {
    for (int v = 0; v <= polyLast(t); ++v) {
        platPolyAX[t][v] += dx;
        platPolyBX[t][v] += dx;
        platPolyCX[t][v] += dx;
        platPolyAY[t][v] += dy;
        platPolyBY[t][v] += dy;
        platPolyCY[t][v] += dy;
    }
}

void moveBy(int t, float dx, float dy) {
    platX[t] += dx;
    platY[t] += dy;
    moveOutlines(t, dx, dy);
}

void beginFrame(int t) {
    platStopped[t] = 0;
    platOldX[t] = platX[t];
    platOldY[t] = platY[t];
    platFrameFlag[t] = 0;
}

// While the firing waits for its delay, the platform's scenery pieces shake out and back.
void shakePieces(int t) {
    float dx = 0.0f;
    if (framePhase9 == kShakeOutPhase) dx = kShakeStep;
    if (framePhase9 == kShakeBackPhase) dx = -kShakeStep;
    if (dx == 0.0f) return;
    for (int n = 1; n <= std::clamp(platTileAmount[t], 0, kMaxPlatTiles); ++n) {
        const int layer = platTileLayer[t][n];
        const int piece = platTileIndex[t][n];
        if (layer < 0 || layer >= kTileLayerRows || piece < 0 || piece > kMaxTilePieces) continue;
        tileX[layer][piece] += dx;
    }
}

void runDelayedFiring(int t) {
    if (platFireState[t] != kDelayedFiring) return;
    ++platFireCount[t];
    shakePieces(t);
    if (platFireCount[t] > platFireDelay[t]) fireLikeStruckSwitch(t);
}

// Nothing pressed the pressure switch since the last pass: it lets go of its event and heads
// back to point 1. Gives true when it already lies there.
bool releasePressureSwitch(int t) {
    setEvent(platSwitchEvent[t], platReleasedValue[t]);
    platCurPoint[t] = kReleasedPoint;
    platWaitCount[t] = 0;
    return reaches(t, kReleasedPoint, switchReach(t, kReleasedPoint, 2));
}

// The switch sends the platform to point 2 while its event holds the pressed value and to
// point 1 while it holds the released value. Gives true when the platform already lies on the
// point it is sent to.
bool followSwitchEvent(int t) {
    const int v = eventValue(platSwitchEvent[t]);
    bool there = false;
    if (v == platPressedValue[t]) {
        platCurPoint[t] = kPressedPoint;
        platWaitCount[t] = 0;
        there = reaches(t, kPressedPoint, switchReach(t, kPressedPoint, 1));
    } else if (v == platReleasedValue[t]) {
        platCurPoint[t] = kReleasedPoint;
        platWaitCount[t] = 0;
        there = reaches(t, kReleasedPoint, switchReach(t, kReleasedPoint, 2));
    }
    if (platSound[t] > 0 && v != platLastEventValue[t]) playSfx(platSound[t]);
    platLastEventValue[t] = v;
    return there;
}

// Gives whether the platform may travel along its path this frame.
bool obeySwitch(int t) {
    bool travels = platAtPressed[t] != 1;
    if (platSwitchKind[t] == kPressureSwitch && platPressed[t] == 0 && releasePressureSwitch(t))
        travels = false;
    if (platSwitchKind[t] == kEventSwitch && followSwitchEvent(t)) travels = false;
    return travels;
}

bool standsStill(int t) {
    if (platPointAmount[t] <= 0 && platParent[t] <= 0) return true;
    if (platNeedEvent[t] != 0 && eventValue(platMoveEvent[t]) == 0) return true;
    return platWaitCount[t] == 1 || !isPathPoint(platCurPoint[t]);
}

double headingTo(int t, int c) {
    return ATan2(double(platPointY[t][c]) - platY[t], double(platPointX[t][c]) - platX[t]);
}

void holdStill(int t) {
    platStopped[t] = 1;
    platYspeed[t] = 0.0f;
}

// A point with a wait holds the platform before it leaves for that point: while the point's
// event is off, and for platPointWaitMax frames; then the wait is used up for this run of the
// path. Gives true while it holds.
bool waitsFor(int t, int c) {
    if (platPointWait[t][c] <= 0) return false;
    const int needed = platPointNeedEvent[t][c];
    if (needed >= 1 && eventValue(needed) == 0) {
        holdStill(t);
        return true;
    }
    if (platPointWaitCount[t][c] < platPointWaitMax[t][c]) {
        ++platPointWaitCount[t][c];
        holdStill(t);
        return true;
    }
    platPointWait[t][c] = 0;
    return false;
}

// A platform without a path of its own moves as its parent heads, on each axis only while the
// parent itself moves on it.
void rideParent(int t, int g) {
    const int gc = platCurPoint[g];
    const float speed = isPathPoint(gc) ? platPointSpeed[g][gc] : 0.0f;
    const double angle = platParentAngle[g];
    platXspeed[t] = platXspeed[g] == 0.0f ? 0.0f : float(Cos(angle) * speed);
    platYspeed[t] = platYspeed[g] == 0.0f ? 0.0f : float(Sin(angle) * speed);
    moveBy(t, platXspeed[t], platYspeed[t]);
}

// A path of its own rides on the parent: its points keep their offsets from the parent.
void carryPathWithParent(int t, int g) {
    const int gx = toInt(platX[g]);
    const int gy = toInt(platY[g]);
    for (int i = 1; i <= pathAmount(t); ++i) {
        platPointX[t][i] = gx + platPointRelX[t][i];
        platPointY[t][i] = gy + platPointRelY[t][i];
    }
}

// Near a point (within platBrakeDist) the platform slows by platSpeedStep a frame, and away from
// it speeds up again; platCurSpeed holds how much is taken off the point's speed.
float travelSpeed(int t, int c) {
    const float s = platPointSpeed[t][c];
    if (platBrakeDist[t] < 1) return s;
    const float d =
        getDistance(platX[t], platY[t], float(platPointX[t][c]), float(platPointY[t][c]));
    if (d >= float(platBrakeDist[t]))
        platCurSpeed[t] = std::max(platCurSpeed[t] - platSpeedStep[t], 0.0f);
    else
        platCurSpeed[t] = std::min(platCurSpeed[t] + platSpeedStep[t], s - kLeastSpeed);
    return s - platCurSpeed[t];
}

void travel(int t, int c, double heading) {
    const float speed = travelSpeed(t, c);
    platXspeed[t] = float(Cos(heading) * speed);
    platYspeed[t] = float(Sin(heading) * speed);
    moveBy(t, platXspeed[t], platYspeed[t]);
    platStick[t] = 0;
    const int reach = toInt(platPointSpeed[t][c] + 1.0f);
    platArrivedX[t] = reachesX(t, c, reach) ? 1 : 0;
    platArrivedY[t] = reachesY(t, c, reach) ? 1 : 0;
    if (platArrivedY[t] == 1) platStick[t] = 1;
}

// The stop point holds the platform until a switch or a trigger sends it on.
void holdAtStopPoint(int t) {
    if (platWaitCount[t] != 0) return;
    platWaitCount[t] = 1;
    platXspeed[t] = 0.0f;
    platYspeed[t] = 0.0f;
    if (platEvent[t] > 0) flipEvent(platEvent[t]);
}

// The platform is put exactly on the jump's point, its outlines moved by the same whole pixels.
void jumpAhead(int t) {
    const int to = platJumpTo[t];
    if (!isPathPoint(to)) return;
    platCurPoint[t] = to;
    const float dx = float(double(platPointX[t][to]) - toInt(platX[t]));
    const float dy = float(double(platPointY[t][to]) - toInt(platY[t]));
    platX[t] = float(platPointX[t][to]);
    platY[t] = float(platPointY[t][to]);
    moveOutlines(t, dx, dy);
}

void headForNextPoint(int t, int c) {
    if (platJumpFrom[t] >= 1 && c == platJumpFrom[t]) jumpAhead(t);
    platArrivedX[t] = 0;
    platArrivedY[t] = 0;
    ++platCurPoint[t];
}

bool pointSoundHeard(int t) {
    return onScreen(toInt(platX[t] + float(platW[t] / 2)), toInt(platY[t]), kPointSoundMargin) == 1;
}

void runPointEffects(int t, int c) {
    if (platPointEvent[t][c] > 0) toggleEvent(platPointEvent[t][c]);
    if (platPointSound[t][c] > 0 && pointSoundHeard(t)) playSfx(platPointSound[t][c]);
    if (platPointTrigger[t][c] > 0) fireTrigger(platPointTrigger[t][c]);
    if (platPointFire[t][c] > 0) {
        charHitsSwitch(t, 0, kTimedStrike);
        platFiredThisFrame = 1;
    }
}

// Past the last point the path starts over at point 1 with every wait restored.
void restartPath(int t) {
    platCurPoint[t] = 1;
    for (int i = 1; i <= pathAmount(t); ++i) {
        platPointWait[t][i] = platPointWaitInit[t][i];
        platPointWaitCount[t][i] = 0;
    }
}

void arriveAt(int t, int c) {
    if (c == platStopPoint[t])
        holdAtStopPoint(t);
    else
        headForNextPoint(t, c);
    runPointEffects(t, c);
    if (platCurPoint[t] > platPointAmount[t]) restartPath(t);
}

// Steps from the heading on; a platform that stands still this frame returns early.
void followPath(int t, bool travels) {
    if (standsStill(t)) {
        platStopped[t] = 1;
        return;
    }
    const int c = platCurPoint[t];
    const double heading = headingTo(t, c);
    platParentAngle[t] = float(heading);
    if (waitsFor(t, c)) return;
    const int g = platParent[t];
    if (isPlatform(g)) {
        if (platStopped[g] == 1) {
            platStopped[t] = 1;
            return;
        }
        if (platPointAmount[t] <= 0) {
            rideParent(t, g);
            travels = false;
        } else {
            carryPathWithParent(t, g);
        }
    }
    if (!travels) return;
    travel(t, c, heading);
    if (platArrivedX[t] == 1 && platArrivedY[t] == 1) arriveAt(t, c);
}

void movePlatform(int t) {
    beginFrame(t);
    runDelayedFiring(t);
    platArrivedX[t] = 0;
    platArrivedY[t] = 0;
    followPath(t, obeySwitch(t));
    platPressed[t] = 0;
    platAtPressed[t] = 0;
}

void moveAllPlatforms() {
    for (int t = 1; t <= std::min(platAmount, kMaxPlatforms); ++t) {
        if (platOn[t] != 0) movePlatform(t);
    }
}

}  // namespace

void updatePlatforms() {
    platFiredThisFrame = 0;
    moveAllPlatforms();
    collideCharactersWithPlatforms();
}

void activatePlatformSwitch(int plat, int activatorKind) {
    if (!isPlatform(plat) || platSwitchKind[plat] <= 0) return;
    if (platPresser[plat] >= kOnlyPresser && platPresser[plat] != activatorKind) return;
    if (platSwitchKind[plat] == kOneShotSwitch) {
        toggleEvent(platSwitchEvent[plat]);
        platSwitchKind[plat] = 0;
    } else if (platSwitchKind[plat] == kPressureSwitch) {
        platPressed[plat] = 1;
        setEvent(platSwitchEvent[plat], platPressedValue[plat]);
        platCurPoint[plat] = kPressedPoint;
        const int reach = switchReach(plat, kPressedPoint, 1);
        platArrivedX[plat] = reachesX(plat, kPressedPoint, reach) ? 1 : 0;
        platArrivedY[plat] = reachesY(plat, kPressedPoint, reach) ? 1 : 0;
        if (platArrivedX[plat] == 1 && platArrivedY[plat] == 1) platAtPressed[plat] = 1;
    }
}
