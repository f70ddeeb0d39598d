#pragma once
// What every stage of the arcade run holds besides its ground: check points with their
// banners, a secret, the gate that leads on, and where enemies are, the place where they all
// fall. Also the trigger areas and landmarks the stages, the crossroads and the credits road
// build on.

#include <optional>
#include <vector>

#include "contentkit/map_writer.h"
#include "contentkit/trigger_builder.h"
#include "demo/map_parts.h"

namespace demo {

inline constexpr int kFinalStageMap = 50;
inline constexpr int kCreditsMap = 700;
inline constexpr int kCrossroadsMap = 800;
inline constexpr int kArcadeStages = 5;
inline constexpr int kHeavyHitSound = 44;  // sounds/sfx44-heavyhit.wav: quakes and falls

// The exit of stage s sets special value kStageOpenSpecial + s + 1 to 1, and the crossroads
// opens the door of a stage s above 1 only while special value kStageOpenSpecial + s is 1: the
// special values are kept in save.dat, so a stage cleared once stays open there.
inline constexpr int kStageOpenSpecial = 10;

inline constexpr int kGateAreaWidth = 80;  // the area in a gate that leads on

// A place on the ground: x, and the surface there.
struct Spot {
    int x;
    int top;
};

struct StageMarks {
    std::vector<int> checkPoints;  // x of each on the ground, left to right
    parts::Ledge secretLedge;      // the secret is found standing on this ledge
    std::optional<Spot> clearsEnemiesAt;
    Spot exit;
    int nextMap;
};

void addStageMarks(contentkit::MapData& map, const StageMarks& marks);

// A check point on the ground at x: a brazier burning on a post with a banner, and the area at
// its foot that sets it. One set only once event `whenEvent` is 1 reaches `areaWidth` across.
void addCheckPoint(contentkit::MapData& map, int x, int whenEvent = 0, int areaWidth = 40);

// An area on the ground at `spot`, `width` wide and high enough to catch a jump over it.
contentkit::TriggerArea standingArea(Spot spot, int width);
void addLandmark(contentkit::MapData& map, int number, int width, int height, Spot spot);
// A gate at `spot` and the area in it that leads to `nextMap`.
void addGate(contentkit::MapData& map, Spot spot, int nextMap);

}  // namespace demo
