// The platforms the path agent weighs: candidate windows, the simulations' own lists, the
// connections that lead to the target and what the character can see of it.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "characters/character_slots.h"
#include "characters/path_agent.h"
#include "characters/path_agent_steps.h"
#include "platform/numbers.h"
#include "shared/facing.h"
#include "shared/overlap_tests.h"
#include "world/collision_geometry.h"
#include "world/platforms.h"

namespace {

constexpr int kLeastWindowHeight = 100;  // a smaller vertical distance takes the default window
constexpr int kDefaultWindowHeight = 200;
constexpr int kWindowSlack = 60;
constexpr int kWindowTop = 10;

constexpr int kWalkReach = 800;
constexpr int kWalkStepUp = 5;
constexpr int kJumpUpW = 300;
constexpr int kJumpUpH = 350;
constexpr int kJumpDownW = 600;
constexpr int kJumpDownH = 800;
constexpr int kJumpUpLookBelow = 100;
constexpr int kJumpUpReach = 300;
constexpr double kJumpUpLowAngle = 1.0;
constexpr double kJumpUpHighAngle = 189.0;
constexpr int kGoDownReach = 800;
constexpr int kGoDownLookBelow = 100;
constexpr double kGoDownLowAngle = -154.0;
constexpr double kGoDownHighAngle = -26.0;
// The planner's cost grows with the candidates it simulates: the nearest ones are enough.
constexpr size_t kMostSimCandidates = 12;
constexpr size_t kMostScoredCandidates = 12;

constexpr int kNearTarget = 100;
constexpr int kCloseTarget = 200;
constexpr int kMuchNearer = 100;

constexpr int kScoreWindow = 600;
constexpr int kScoreWindowBehind = 300;
constexpr int kSpanRay = 500;
constexpr int kRayAboveTarget = 20;
constexpr int kApart = 40;
constexpr int kTouching = 2;
constexpr int kSameLevel = 20;
constexpr int kMostFollowRounds = 16;

bool activePlatform(int p) {
    return platOn[p] == 1 && platIgnore[p] != 1;
}

// Slots run from 1 to this number; the cap keeps the loops inside the platform tables.
int platformCount() {
    return std::min(platAmount, kMaxPlatforms);
}

float rightEnd(int p) {
    return platX[p] + static_cast<float>(platW[p]);
}

bool overlapsRect(int p, int x, int y, int w, int h) {
    return rectsOverlap(toInt(platX[p]), toInt(platY[p]), platW[p], platH[p], x, y, w, h) == 1;
}

// Nearest the guy's feet first, at most `most` of them, also written to agentSimList.
std::vector<int> nearestFirst(int guy, std::vector<int> list, size_t most) {
    const auto distance = [guy](int p) {
        const float x = nearestInSpan(zx[guy], platX[p], rightEnd(p));
        return std::hypot(x - zx[guy], platY[p] - zy[guy]);
    };
    // Platforms at equal distance keep their slot order, so the cut at `most` does not vary
    // between frames with the same positions.
    std::stable_sort(list.begin(), list.end(),
                     [&](int a, int b) { return distance(a) < distance(b); });
    if (list.size() > most) list.resize(most);
    return list;
}

// Records the final choice in agentSimList as text and hands the same list back, so it must come
// after sorting and cutting.
std::vector<int> keptAsSimList(std::vector<int> list) {
    agentSimList.clear();
    for (int p : list)
        agentSimList.push_back(intText(p));
    return list;
}

// Turns the texts back into numbers and drops those that name no platform. The cap keeps the first
// ones in list order, not the nearest.
std::vector<int> listedCandidates(size_t most) {
    std::vector<int> list;
    for (const std::string& text : agentCandidates) {
        const int p = intFromText(text);
        if (isPlatform(p) && list.size() < most) list.push_back(p);
    }
    return list;
}

double distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

// Where the horizontal ray from the target toward dx stops: its hit, else its far end.
int spanEnd(int x, int y, int dx) {
    // beamEndX is left behind by the ray just cast, so it has to be read before another ray runs.
    if (rayCast(x, y, x + dx, y, 1) == 1) return beamEndX;
    return x + dx;
}

bool rayClear(int x1, int y1, int x2, int y2) {
    return rayCast(x1, y1, x2, y2, 1) == 0;
}

// The nearest top ends of two platforms.
struct Ends {
    int ax = 0, ay = 0, bx = 0, by = 0;
};
// Tops spanning 0 to 100 and 150 to 300 give the ends 100 and 150. Where the spans overlap, as
// with 0 to 100 and 60 to 200, both ends take x 60 and the link is vertical.
Ends nearestEnds(int a, int b) {
    Ends e{0, toInt(platY[a]), 0, toInt(platY[b])};
    if (rightEnd(a) < platX[b]) {
        e.ax = toInt(rightEnd(a));
        e.bx = toInt(platX[b]);
    } else if (rightEnd(b) < platX[a]) {
        e.ax = toInt(platX[a]);
        e.bx = toInt(rightEnd(b));
    } else {
        e.ax = e.bx = toInt(std::max(platX[a], platX[b]));
    }
    return e;
}

}  // namespace

// Returns the copy made at the start of the frame, so a sub-target pushed during planning counts
// from the next frame on.
AgentTarget targetOf(int guy) {
    return {agentTargetX[guy], agentTargetY[guy], agentTargetW[guy], agentTargetH[guy]};
}

const char* sideKey(int side) {
    return side == kFaceRight ? "right" : "left";
}

void collectCandidatePlatforms(int kind, int guy, int px, int py, int w, int h) {
    agentCandidates.clear();
    if (!isCharacter(guy)) return;
    if (h == 0) {
        h = std::abs(agentTargetY[guy] - py);
        // A target 40 px higher gives a window height of 200, one 350 px higher gives 350.
        if (h < kLeastWindowHeight) h = kDefaultWindowHeight;
    }
    int x = px, y = py, width = w, height = h;
    // For a character at (500, 400) with w 600 and h 200, kind 1 covers x 440 to 1100 and kind 2
    // covers x -100 to 560, both from y 200 to 410. The slack takes in the platform underfoot and
    // what lies just behind.
    switch (kind) {
        case 1:
            x = px - kWindowSlack, y = py - h, width = w + kWindowSlack, height = h + kWindowTop;
            break;
        case 2:
            x = px - w, y = py - h, width = w + kWindowSlack, height = h + kWindowTop;
            break;
        case 3:
            x = px - w, y = py - kWindowTop;
            break;
        case 4:
            y = py - kWindowTop;
            break;
        case 0:
            break;
        default:
            // The list was cleared above, so an unknown kind leaves no candidates.
            return;
    }
    for (int p = 1; p <= platformCount(); ++p) {
        if (activePlatform(p) && overlapsRect(p, x, y, width, height))
            agentCandidates.push_back(intText(p));
    }
}

std::vector<int> walkCandidates(int guy, int side) {
    std::vector<int> list;
    const float x = zx[guy];
    const float reach = static_cast<float>(kWalkReach);
    for (int p = 1; p <= platformCount(); ++p) {
        // Tops 5 px or more above the feet are too high to walk onto: with the feet at 400, a top
        // at 396 stays and one at 395 is skipped.
        if (!activePlatform(p) || platY[p] <= zy[guy] - kWalkStepUp) continue;
        // Mirrored for the left: a long floor reaching back past x is walked on either way.
        const bool ahead = side == kFaceRight ? rightEnd(p) > x && platX[p] < x + reach
                                              : platX[p] < x && rightEnd(p) > x - reach;
        if (ahead) list.push_back(p);
    }
    return keptAsSimList(nearestFirst(guy, list, kMostSimCandidates));
}

std::vector<int> jumpCandidates(int guy, int side) {
    std::vector<int> list;
    const int x = toInt(zx[guy]);
    const int y = toInt(zy[guy]);
    const bool right = side == kFaceRight;
    for (int p = 1; p <= platformCount(); ++p) {
        if (!activePlatform(p)) continue;
        // From (1000, 500) toward the right, the upper window covers x 1000 to 1300 and y 150 to
        // 500, the lower one x 1000 to 1600 and y 500 to 1300. Touching either is enough.
        const bool above =
            overlapsRect(p, right ? x : x - kJumpUpW, y - kJumpUpH, kJumpUpW, kJumpUpH);
        const bool below = overlapsRect(p, right ? x : x - kJumpDownW, y, kJumpDownW, kJumpDownH);
        if (above || below) list.push_back(p);
    }
    return keptAsSimList(nearestFirst(guy, list, kMostSimCandidates));
}

std::vector<int> jumpUpCandidates(int guy, int side) {
    std::vector<int> list;
    const bool right = side == kFaceRight;
    const double x = zx[guy];
    // Looking from 100 px below the feet gives platforms level with them, or slightly lower, a
    // positive angle too. With the feet at 500, a top at 500 whose corner is 200 px to the right
    // gives about 27 degrees and passes; a top at 650 gives a negative angle and fails.
    const double eyeY = zy[guy] + kJumpUpLookBelow;
    for (int p = 1; p <= platformCount(); ++p) {
        if (!activePlatform(p)) continue;
        // Platforms that lie wholly behind the character are left out.
        if (right ? rightEnd(p) <= x : platX[p] >= x) continue;
        if (platX[p] - kJumpUpReach > x || rightEnd(p) + kJumpUpReach < x) continue;
        const double cornerX = right ? platX[p] : rightEnd(p);
        const double angle = ATan2(eyeY - platY[p], cornerX - x);
        if (angle >= kJumpUpLowAngle && angle <= kJumpUpHighAngle) list.push_back(p);
    }
    const AgentTarget t = targetOf(guy);
    const auto cornerToTarget = [&](int p) {
        return distance(right ? platX[p] : rightEnd(p), platY[p], t.x, t.y);
    };
    // Sorted by distance to the target, not to the character as in nearestFirst, so the cut keeps
    // the platforms that lead there.
    std::stable_sort(list.begin(), list.end(),
                     [&](int a, int b) { return cornerToTarget(a) < cornerToTarget(b); });
    if (list.size() > kMostSimCandidates) list.resize(kMostSimCandidates);
    return keptAsSimList(list);
}

std::vector<int> goDownCandidates(int guy) {
    std::vector<int> list;
    const double x = zx[guy];
    double eyeY = zy[guy];
    for (int p = 1; p <= platformCount(); ++p) {
        if (!activePlatform(p) || platY[p] <= zy[guy] || platY[p] >= zy[guy] + kGoDownReach)
            continue;
        const double topX = nearestInSpan(static_cast<float>(x), platX[p], rightEnd(p));
        // Angles are negative below the character, with -90 straight down; the limits leave out
        // platforms too far to the side for their depth.
        const double angle = ATan2(-(platY[p] - eyeY), topX - x);
        if (angle < kGoDownLowAngle || angle > kGoDownHighAngle) continue;
        // Once one platform is accepted, the rest are measured from 100 px lower. A top 60 px
        // below the feet then has a positive angle and is left out, so the slot order affects the
        // result.
        if (list.empty()) eyeY += kGoDownLookBelow;
        list.push_back(p);
    }
    return keptAsSimList(nearestFirst(guy, list, kMostSimCandidates));
}

int farthestCandidatePlatform(int x, int y, int mode, int minWidth, int range) {
    int best = 0;
    // Starting below zero lets a candidate at distance 0 win; on a tie the one listed first stays.
    double bestDistance = -1.0;
    for (int p : listedCandidates(agentCandidates.size())) {
        const bool over = static_cast<float>(x) >= platX[p] && static_cast<float>(x) <= rightEnd(p);
        const double px = over ? platX[p] + platW[p] / 2.0 : platX[p];
        if (mode == 1 && std::abs(px - x) < kNearTarget) continue;
        // With x 500, range 50 and minWidth 200, a platform must start by 550 and reach at least
        // 700.
        if (minWidth > 1 && !(platX[p] <= static_cast<float>(x + range) &&
                              rightEnd(p) >= static_cast<float>(x + minWidth)))
            continue;
        const double d = distance(px, platY[p], x, y);
        if (d > bestDistance) best = p, bestDistance = d;
    }
    return best;
}

int nearestFreePlatform(int guy, int x, int y) {
    if (!isCharacter(guy)) return 0;
    int best = 0;
    double bestDistance = 0.0;
    for (int p = 1; p <= platformCount(); ++p) {
        if (!activePlatform(p)) continue;
        const int cx = toInt(platX[p] + platW[p] / 2.0f);
        const int top = toInt(platY[p]);
        // The box ends 1 px above the top: with a top at 300 and a height of 60 it spans 239 to
        // 299. One-way platforms do not block it.
        const int roomTop = top - zBoxHeight[guy] - 1;
        bool free = true;
        for (int q = 1; q <= platformCount() && free; ++q) {
            if (q != p && activePlatform(q) && platOneWay[q] == 0 &&
                overlapsRect(q, cx - zHalfWidth[guy], roomTop, zWidth[guy], zBoxHeight[guy]))
                free = false;
        }
        if (!free) continue;
        const double d = distance(cx, top, x, y);
        if (best == 0 || d < bestDistance) best = p, bestDistance = d;
    }
    return best;
}

int movesAwayFromTarget(int guy, int px, int py) {
    // While agentStuckSeq runs, detours are allowed, so no point counts as moving away.
    if (!isCharacter(guy) || agentStuckSeq[guy] > 0) return 0;
    const AgentTarget t = targetOf(guy);
    const double fromGuy = distance(zx[guy], zy[guy], t.x, t.y);
    if (fromGuy < kNearTarget) return 0;
    const double fromPoint = distance(px, py, t.x, t.y);
    // Within 200 px of the target any loss counts: from 150 px away, a point at 160 gives 1.
    // Farther out it takes more than 100 px: from 500 px away, a point at 590 gives 0 and one at
    // 601 gives 1.
    if ((fromGuy < fromPoint && fromGuy < kCloseTarget) || fromPoint - fromGuy > kMuchNearer)
        return 1;
    return 0;
}

int canSeeTarget(int guy) {
    if (!isCharacter(guy)) return 0;
    // The ray starts at mid-body, because the feet rest on a platform that could stop it.
    const int midY = toInt(zy[guy]) - zBoxHeight[guy] / 2;
    return rayClear(toInt(zx[guy]), midY, agentTargetX[guy], agentTargetY[guy]) ? 1 : 0;
}

int segmentHitsPlatform(int x1, int y1, int x2, int y2, int skipA, int skipB) {
    for (int p : listedCandidates(agentCandidates.size())) {
        // The two platforms being linked are skipped because the segment begins and ends at their
        // own corners; one-way platforms do not block a jump.
        if (p == skipA || p == skipB || !activePlatform(p) || platOneWay[p] != 0) continue;
        for (int i = 0; i < 4; ++i) {
            // The last corner joins back to the first, which closes the polygon.
            const int j = (i + 1) % 4;
            if (segmentsIntersect(static_cast<float>(x1), static_cast<float>(y1),
                                  static_cast<float>(x2), static_cast<float>(y2), platPolyAX[p][i],
                                  platPolyAY[p][i], platPolyAX[p][j], platPolyAY[p][j]) == 2)
                return 1;
        }
    }
    return 0;
}

SurfaceEnds followAdjacentPlatforms(int plat) {
    if (!isPlatform(plat)) return {};
    float left = platX[plat];
    float right = rightEnd(plat);
    // A platform may touch the span only after a later slot has widened it. Starting from 0 to
    // 100, a first slot at 201 to 300 is missed until a second at 101 to 200 has joined; the next
    // round then takes it. Rounds end when nothing grows.
    for (int round = 0; round < kMostFollowRounds; ++round) {
        bool grown = false;
        for (int p = 1; p <= platformCount(); ++p) {
            // Height is compared with the starting platform, so small steps cannot add up to a
            // staircase.
            if (!activePlatform(p) || std::fabs(platY[p] - platY[plat]) > kSameLevel) continue;
            const bool touches = platX[p] <= right + kTouching && rightEnd(p) >= left - kTouching;
            if (!touches) continue;
            if (platX[p] < left) left = platX[p], grown = true;
            if (rightEnd(p) > right) right = rightEnd(p), grown = true;
        }
        if (!grown) break;
    }
    return {toInt(left), toInt(right)};
}

int countPlatformConnections(int guy, int fromY) {
    agentConnCount = 0;
    if (!isCharacter(guy)) return 0;
    const AgentTarget t = targetOf(guy);
    // The two rays find the stretch around the target that is open at height fromY, at most 500 px
    // to each side.
    const int spanLeft = spanEnd(t.x, fromY, -kSpanRay);
    const int spanRight = spanEnd(t.x, fromY, kSpanRay);
    const std::vector<int> list =
        nearestFirst(guy, listedCandidates(agentCandidates.size()), kMostScoredCandidates);
    for (int a : list) {
        for (int b : list) {
            // Links run from the lower platform a to the higher b. Two platforms at the same
            // height pass in both orders and are counted twice.
            if (a == b || platY[a] < platY[b]) continue;
            const Ends e = nearestEnds(a, b);
            if (distance(e.ax, e.ay, e.bx, e.by) >= agentConnMaxGap) continue;
            // Ends within 40 px on both axes are treated as adjoining surfaces, not as a jump
            // worth counting.
            if (std::abs(e.ax - e.bx) <= kApart && std::abs(e.ay - e.by) <= kApart) continue;
            // The segment is lifted by 1 px so that it runs just above the two tops.
            if (segmentHitsPlatform(e.ax, e.ay - 1, e.bx, e.by - 1, a, b) == 1) continue;
            agentConnCount += 1;
            // A link scores a second point when its upper end lies in the target's open stretch
            // and a ray from 20 px above that end reaches the target unhindered.
            if (e.bx >= spanLeft && e.bx <= spanRight &&
                rayClear(e.bx, e.by - kRayAboveTarget, t.x, fromY))
                agentConnCount += 1;
        }
    }
    return agentConnCount;
}

int scoreSideFrom(int guy, int side, int fromY) {
    if (!isCharacter(guy)) return 0;
    const AgentTarget t = targetOf(guy);
    const int x = toInt(zx[guy]);
    const int y = toInt(zy[guy]);
    const bool targetRight = t.x > x;
    const bool toward = (side == kFaceRight) == targetRight;
    // The side facing the target gets a window of 600 px, the other one 300. A target at exactly
    // the character's x counts as being on the left.
    const int width = toward ? kScoreWindow : kScoreWindowBehind;
    const bool above = t.y < y;
    const int kind = side == kFaceRight ? (above ? 1 : 4) : (above ? 2 : 3);
    // This has to fill agentCandidates before the connections are counted from it; the height of 0
    // asks for the vertical distance to the target.
    collectCandidatePlatforms(kind, guy, x, y, width, 0);
    return countPlatformConnections(guy, fromY);
}

int scoreAgentSide(int guy, int side) {
    if (!isCharacter(guy)) return 0;
    // The rays run 20 px above the target's bottom, which keeps them off a floor the target stands
    // on.
    return scoreSideFrom(guy, side, agentTargetY[guy] - kRayAboveTarget);
}
