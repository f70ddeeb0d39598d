#include "world/ledge_grab.h"

#include <optional>

#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "platform/numbers.h"
#include "shared/facing.h"
#include "world/platform_contact.h"
#include "world/platform_motion.h"
#include "world/platform_queries.h"
#include "world/platforms.h"

namespace {

constexpr int kLeftEdgeOnly = 2;   // platLedge
constexpr int kRightEdgeOnly = 3;  // platLedge
constexpr int kHeadAboveTop = 15;  // the head may be this far above the top ...
constexpr int kHeadBelowTop = 80;  // ... or this far below it
constexpr int kLeastFreeFrames = 12;
constexpr int kFramesBeforeLetGo = 5;  // a fresh hang holds on this long whatever is pressed
constexpr int kCoverProbeAbove = 10;   // a solid platform this high over the edge covers it
constexpr int kCoverProbeSize = 2;

bool mayGrabLedges(int guy) {
    return platFiredThisFrame == 0 && zWasOnPlat[guy] == 0 && zCanGrabLedge[guy] == 1 &&
           zAniState[guy] != kStateHit && zAniType[guy] != 0 && zGrabbed[guy] == 0 &&
           zHolding[guy] == 0 && zGhostToPlat[guy] == 0 && zNoLedgeGrab[guy] == 0 &&
           zLedgeFreeSeq[guy] > kLeastFreeFrames;
}

bool headNearTop(int plat, int guy) {
    const float head = zy[guy] - float(zBaseHeight[guy]);
    return head >= platY[plat] - kHeadAboveTop && head <= platY[plat] + kHeadBelowTop;
}

// Standing over the middle of the platform, well inside both ends.
bool overMiddle(int plat, int guy) {
    const float margin = float(2 * zHalfWidth[guy]);
    return zx[guy] >= platOldX[plat] + margin &&
           zx[guy] <= platOldX[plat] + float(platW[plat]) - margin;
}

// The offset of the edge the guy reaches for from the platform's x, or none when the platform
// does not offer that edge or the guy faces away from it.
std::optional<int> edgeReachedFor(int plat, int guy) {
    std::optional<int> edge;
    if (zx[guy] > platOldX[plat] + kLedgeReach) {
        if (platLedge[plat] == kLeftEdgeOnly) return std::nullopt;
        if (zface[guy] == kFaceRight && zLeftHold[guy] == 0) return std::nullopt;
        edge = platW[plat];
    }
    if (zx[guy] < platOldX[plat] + float(platW[plat]) - kLedgeReach) {
        if (platLedge[plat] == kRightEdgeOnly) return std::nullopt;
        if (zface[guy] == kFaceLeft && zRightHold[guy] == 0) return std::nullopt;
        edge = 0;
    }
    return edge;
}

// A platform that is not one-way right above the edge leaves no room for the hands.
bool edgeCovered(int plat, int edge) {
    return platformInRect(toInt(platX[plat] + float(edge)), toInt(platY[plat] - kCoverProbeAbove),
                          kCoverProbeSize, kCoverProbeSize, 1) != 0;
}

bool onRightHalf(int plat, int guy) {
    return zx[guy] >= platX[plat] + float(platW[plat] / 2);
}

// Hangs the guy with the hand of its first attack circle on the nearer edge; the circles are
// those of the hang group just loaded.
void holdEdge(int plat, int guy) {
    const float handX = float(zAtkCircleX[guy][1]);
    zy[guy] = platY[plat] + float(zAtkCircleY[guy][1]);
    zx[guy] =
        onRightHalf(plat, guy) ? platX[plat] + float(platW[plat]) + handX : platX[plat] - handX;
}

void letGo(int guy) {
    zLedgePlat[guy] = 0;
    zLedgeFreeSeq[guy] = 0;
    zJump2[guy] = 0;
}

// The hang group has run out and ends the animation with it.
bool hangRanOut(int guy) {
    const int set = zAniSet[guy];
    const int group = zCurGroup[guy];
    if (!inAnimationTables(set, kAniLedgeHang, group)) return false;
    return aniEndAfterGroup[set][kAniLedgeHang][group] == 1 &&
           aniGroupLength[set][kAniLedgeHang][group] < zGroupSeq[guy];
}

void climbOrDrop(int guy) {
    if (zAniState[guy] != kStateMidair) return;
    if (zJumpHit[guy] == 1) {
        setAnimation(guy, kAniJump, 0);
        letGo(guy);
        zNoLedgeGrab[guy] = 0;
    } else if (zDownHold[guy] == 1) {
        setAnimation(guy, kAniAirborne, 0);
        letGo(guy);
        zLedgeGrabSeq[guy] = 0;
    }
}

}  // namespace

void grabLedge(int plat, int guy) {
    if (platLedge[plat] <= 0 || !mayGrabLedges(guy)) return;
    if (!inLedgeRange(plat, guy) || !headNearTop(plat, guy) || overMiddle(plat, guy)) return;
    const std::optional<int> edge = edgeReachedFor(plat, guy);
    if (!edge || zAniType[guy] == kAniLedgeHang || zOldY[guy] >= zy[guy]) return;
    if (edgeCovered(plat, *edge)) return;
    // A hang group without an attack circle has no hand to hang by.
    if (loadGroupBoxes(guy, kAniLedgeHang, 1) == 0) return;
    zface[guy] = onRightHalf(plat, guy) ? kFaceLeft : kFaceRight;
    holdEdge(plat, guy);
    zHit[guy] = 0;
    setAnimation(guy, kAniLedgeHang, 1);
    zLedgePlat[guy] = plat;
    zLedgeGrabSeq[guy] = 0;
}

void hangFromLedge(int plat, int guy) {
    if (zLedgePlat[guy] != plat) return;
    if (zAniType[guy] != kAniLedgeHang) {
        zLedgePlat[guy] = 0;
        return;
    }
    zLedgeGrabSeq[guy] += 1;
    if (zLedgeGrabSeq[guy] <= kFramesBeforeLetGo) return;
    if (hangRanOut(guy)) letGo(guy);
    climbOrDrop(guy);
    // The hands follow the edge, so the guy rides a moving ledge.
    if (zLedgePlat[guy] == plat && loadGroupBoxes(guy, kAniLedgeHang, zCurGroup[guy]) == 1)
        holdEdge(plat, guy);
}
