#include "main/moving_screen.h"

#include <algorithm>
#include <cstdlib>

#include "characters/character_slots.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/camera_state.h"
#include "shared/checked_values.h"
#include "shared/facing.h"
#include "shared/level_box.h"
#include "shared/slot_counts.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kEdgeStep = 3;
constexpr int kFastSideStep = 9;     // a fast right, left or top edge, outward
constexpr int kFastBottomStep = 15;  // the bottom edge outward
constexpr int kArrivalReach = 20;
constexpr int kEdges = 4;
constexpr int kRunning = 2;
constexpr int kTop = 1;
constexpr int kBottom = 3;
constexpr int kPlayerSpacing = 50;  // between the players' respawn points at the target centre
constexpr int kLeadX = 500;         // respawn ahead of the view while the screen moves right
constexpr int kLeadY = 500;         // and above or below it while it moves down or right
constexpr int kAboveBottom = 100;   // a respawn point below the level box moves up to here
constexpr int kBelowTop = 600;      // one above the level box moves down to here

// One step of an edge toward its target: `up` px toward a larger target, `down` px toward a
// smaller one.
void stepEdge(int& edge, int target, int up, int down) {
    if (target == 0) return;
    if (edge < target) {
        edge = clampedInt(static_cast<long long>(edge) + up);
    } else if (edge > target) {
        edge = clampedInt(static_cast<long long>(edge) - down);
    }
}

void moveEdges() {
    stepEdge(levelRight, moveScreenRight, moveScreenDir == kFaceRight ? kFastSideStep : kEdgeStep,
             kEdgeStep);
    stepEdge(levelLeft, moveScreenLeft, kEdgeStep,
             moveScreenDir == kFaceLeft ? kFastSideStep : kEdgeStep);
    stepEdge(levelBottom, moveScreenBottom, moveScreenDir == kBottom ? kFastBottomStep : kEdgeStep,
             kEdgeStep);
    stepEdge(levelTop, moveScreenTop, kEdgeStep, moveScreenDir == kTop ? kFastSideStep : kEdgeStep);
}

bool arrived(int edge, int target) {
    return target == 0 || std::llabs(static_cast<long long>(edge) - target) <= kArrivalReach;
}

struct Arrivals {
    int count = 0;
    bool fastEdge = false;
};

void noteArrival(Arrivals& arrivals, int edge, int target, int number) {
    if (!arrived(edge, target)) return;
    moveScreen = kRunning;
    ++arrivals.count;
    if (moveScreenDir == number) arrivals.fastEdge = true;
}

Arrivals noteArrivals() {
    Arrivals arrivals;
    noteArrival(arrivals, levelTop, moveScreenTop, kTop);
    noteArrival(arrivals, levelRight, moveScreenRight, kFaceRight);
    noteArrival(arrivals, levelBottom, moveScreenBottom, kBottom);
    noteArrival(arrivals, levelLeft, moveScreenLeft, kFaceLeft);
    return arrivals;
}

int playerSlots() {
    return std::clamp(playerAmount, 0, kMaxCharacters);
}

void respawnAtTargetCentre() {
    const long long x = (static_cast<long long>(moveScreenLeft) + moveScreenRight) / 2;
    const long long y = (static_cast<long long>(moveScreenTop) + moveScreenBottom) / 2;
    for (int p = 1; p <= playerSlots(); ++p) {
        zRespawnX[p] = clampedInt(x + static_cast<long long>(kPlayerSpacing) * (p - 1));
        zRespawnY[p] = clampedInt(y);
    }
}

// Ahead of the view in the direction the screen travels, and inside the level box.
void respawnAtView() {
    float leadX = 0.0f;
    float leadY = 0.0f;
    if (moveScreenDir == kFaceRight) {
        leadX = kLeadX;
        leadY = -kLeadY;
    } else if (moveScreenDir == kBottom) {
        leadY = kLeadY;
    }
    const int x = toInt((viewLeft + viewRight) / 2.0f + leadX);
    int y = toInt((viewTop + viewBottom) / 2.0f + leadY);
    if (y > levelBottom) y = clampedInt(static_cast<long long>(levelBottom) - kAboveBottom);
    if (y < levelTop) y = clampedInt(static_cast<long long>(levelTop) + kBelowTop);
    for (int p = 1; p <= playerSlots(); ++p) {
        zRespawnX[p] = x;
        zRespawnY[p] = y;
    }
}

void toggleScreenEvent() {
    Print("movingScreenEvent=" + intText(movingScreenEvent));
    if (movingScreenEvent < 0 || movingScreenEvent > kMaxEvents) return;
    int& value = EventN[movingScreenEvent];
    Print("BEFORE EventN(movingScreenEvent)=" + intText(value));
    value = value == 0 ? 1 : 0;
    Print("AFTER EventN(movingScreenEvent)=" + intText(value));
}

}  // namespace

void updateMovingScreen() {
    if (moveScreen <= 0) return;
    moveEdges();
    const Arrivals arrivals = noteArrivals();
    if (arrivals.fastEdge) {
        respawnAtTargetCentre();
    } else {
        respawnAtView();
    }
    if (arrivals.count < kEdges) return;
    moveScreen = 0;
    respawnAtTargetCentre();
    toggleScreenEvent();
}

void resetMovingScreen() {
    moveScreenLeft = moveScreenRight = moveScreenTop = moveScreenBottom = 0;
    moveScreenDir = 0;
    movingScreenEvent = 0;
}
