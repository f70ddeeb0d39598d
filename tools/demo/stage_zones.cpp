#include "demo/stage_zones.h"

#include <algorithm>
#include <vector>

#include "contentkit/zone_builder.h"
#include "demo/stage_layout.h"
#include "shared/facing.h"

namespace demo {

namespace {

using contentkit::MapAiZone;
using contentkit::MapData;

// The strip at a lip from which a fighter hops back, and how far above the ground it reaches.
constexpr int kLipWidth = 24;
constexpr int kLipHeight = 60;
constexpr int kLipDepth = 20;

// A fighter standing under a ledge jumps for a target standing this far above its feet or more;
// the fighters' jumps carry them this high at most.
constexpr int kTargetAbove = 40;
constexpr int kHighestClimb = 180;
constexpr int kLowestClimb = 40;
constexpr int kZoneBelowFeet = 20;
// The run-up before hot coals, where a fighter with a target jumps at once.
constexpr int kHopRunUp = 36;
constexpr int kJumpAtOnce = 5;

// A zone that sends fighters back toward jumpDir, from its corners.
MapAiZone edge(int left, int top, int right, int bottom, int jumpDir, bool onlyFalling) {
    return contentkit::edgeZone(left, top, right - left, bottom - top, jumpDir, onlyFalling);
}

// The arena comes first: where zones overlap, the one listed last steers.
void addArena(MapData& map) {
    map.aiZones.push_back(contentkit::arenaZone(map.level.left, map.level.top,
                                                map.level.right - map.level.left,
                                                map.level.bottom - map.level.top));
}

// At each gap in the ground, a fighter at the lip hops back from it, and one that falls in
// jumps back toward the nearer side.
void addGaps(MapData& map) {
    const std::vector<Span> ground = groundOf(map);
    for (size_t i = 0; i + 1 < ground.size(); ++i) {
        const Span& near = ground[i];
        const Span& far = ground[i + 1];
        if (near.right >= far.left) continue;
        map.aiZones.push_back(edge(near.right - kLipWidth, near.top - kLipHeight, near.right,
                                   near.top + kLipDepth, kFaceLeft, false));
        map.aiZones.push_back(edge(far.left, far.top - kLipHeight, far.left + kLipWidth,
                                   far.top + kLipDepth, kFaceRight, false));
        const int middle = (near.right + far.left) / 2;
        const int lip = std::max(near.top, far.top);
        map.aiZones.push_back(edge(near.right, lip, middle, map.level.bottom, kFaceLeft, true));
        map.aiZones.push_back(edge(middle, lip, far.left, map.level.bottom, kFaceRight, true));
    }
}

// Before hot coals a fighter with a target jumps, and its chase carries it over them.
void addHazardHops(MapData& map) {
    for (const Span& coals : groundHazardsOf(map)) {
        const int top = coals.top - kLipHeight;
        const int height = kLipHeight + kLipDepth;
        map.jumpZones.push_back(
            contentkit::jumpUpZone(coals.left - kHopRunUp, top, kHopRunUp, height, kJumpAtOnce));
        map.jumpZones.push_back(
            contentkit::jumpUpZone(coals.right, top, kHopRunUp, height, kJumpAtOnce));
    }
}

// Under a ledge, from its surface down past the feet of whoever stands below it.
void addLedgeJumps(MapData& map) {
    for (const Span& ledge : ledgesOf(map)) {
        const int floor = surfaceBelow(map, (ledge.left + ledge.right) / 2, ledge.top);
        const int rise = floor - ledge.top;
        if (rise < kLowestClimb || rise > kHighestClimb) continue;
        map.jumpZones.push_back(contentkit::jumpUpZone(
            ledge.left, ledge.top, ledge.right - ledge.left, rise + kZoneBelowFeet, kTargetAbove));
    }
}

}  // namespace

void addStageZones(MapData& map) {
    addArena(map);
    addGaps(map);
    addHazardHops(map);
    addLedgeJumps(map);
}

}  // namespace demo
