/*
 * Sorts a map's platforms into ground, ledges and ground hazards by their height and fields, and
 * answers height questions at an x from the result. Nothing is cached: each call scans the
 * platforms again, so platforms added between two calls count in the second. Since y grows
 * downward, the smaller top is the higher surface.
 */
#include "demo/stage_layout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace demo {

namespace {

using contentkit::MapData;
using contentkit::MapPlatform;

// Ground blocks reach far below the ground line; ledges are under 10 px thick, so that they are
// stood on from above and passed from below.
constexpr int kGroundDepth = 300;
constexpr int kOneWayHeight = 10;
// A strip laid on the ground (coals, a belt) lies this close above it: it is not a ledge.
constexpr int kStripClearance = 20;

bool standsStill(const MapPlatform& p) {
    return p.points.empty() && p.parent == 0;
}

// A platform with a switch, such as a trip plate, fails this test and so never counts as ground or
// ledge.
bool plain(const MapPlatform& p) {
    return standsStill(p) && p.liquid == 0 && p.hazard == 0 && p.switchOn == 0 &&
           p.switchKind == 0 && p.conveyX == 0.0f;
}

Span spanOf(const MapPlatform& p) {
    const int left = static_cast<int>(p.x);
    return {left, left + p.w, static_cast<int>(p.y)};
}

// The right end is exclusive: a block at 100 that is 50 wide holds 149 but not 150.
bool holds(const Span& span, int x) {
    return x >= span.left && x < span.right;
}

}  // namespace

std::vector<Span> groundOf(const MapData& map) {
    std::vector<Span> ground;
    for (const MapPlatform& p : map.platforms) {
        if (plain(p) && p.h >= kGroundDepth) ground.push_back(spanOf(p));
    }
    std::sort(ground.begin(), ground.end(),
              [](const Span& a, const Span& b) { return a.left < b.left; });
    return ground;
}

int groundTopAt(const MapData& map, int x) {
    // Over a gap this starting value is returned; where blocks with tops 500 and 420 overlap, 420
    // wins.
    int top = map.level.bottom;
    for (const Span& block : groundOf(map)) {
        if (holds(block, x)) top = std::min(top, block.top);
    }
    return top;
}

int solidGroundAt(const MapData& map, int x) {
    for (const Span& block : groundOf(map)) {
        if (holds(block, x)) return groundTopAt(map, x);
    }
    throw std::invalid_argument("no ground under x " + std::to_string(x));
}

std::vector<Span> ledgesOf(const MapData& map) {
    std::vector<Span> ledges;
    for (const MapPlatform& p : map.platforms) {
        if (!plain(p) || p.h >= kOneWayHeight) continue;
        const Span ledge = spanOf(p);
        // Measured under the ledge's middle only: over ground at 500, a top of 480 is a strip and
        // 479 a ledge.
        if (groundTopAt(map, (ledge.left + ledge.right) / 2) - ledge.top > kStripClearance)
            ledges.push_back(ledge);
    }
    return ledges;
}

std::vector<Span> groundHazardsOf(const MapData& map) {
    std::vector<Span> hazards;
    for (const MapPlatform& p : map.platforms) {
        // plain() can't be used here, as it turns down whatever has a hazard set.
        if (standsStill(p) && p.hazard == 1 && p.h < kOneWayHeight) hazards.push_back(spanOf(p));
    }
    return hazards;
}

int surfaceBelow(const MapData& map, int x, int y) {
    int top = groundTopAt(map, x);
    for (const Span& ledge : ledgesOf(map)) {
        // A ledge level with y is passed over: from y 300, with ledges at 300 and 400 over ground
        // at 500, the answer is 400.
        if (holds(ledge, x) && ledge.top > y) top = std::min(top, ledge.top);
    }
    return top;
}

}  // namespace demo
