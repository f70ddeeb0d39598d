/*
 * Appends a stage's landmark pictures to the world layer and its trigger areas to the map's
 * trigger list. The ground must be laid out first, because a check point reads its height from the
 * platforms. Gates and the place where enemies fall take their height from the caller's Spot,
 * unchecked against the ground.
 */
#include "demo/stage_marks.h"

#include "demo/landmarks.h"
#include "demo/stage_layout.h"
#include "demo/tiles.h"

namespace demo {

namespace {

using contentkit::MapData;
using contentkit::trigger;
using contentkit::TriggerMode;
using namespace landmarks;

// Trigger areas reach this far above the surface they stand on, so that a jump over one still
// passes through it.
constexpr int kAreaHeight = 200;

// The area rests on the ledge's top, so a ledge at 400 gets one from 320 to 400. The inset at both
// ends keeps it from reaching past the planks.
void addSecret(MapData& map, const parts::Ledge& ledge) {
    constexpr int kInset = 8;
    constexpr int kHeight = 80;
    const contentkit::TriggerArea above{ledge.x + kInset, ledge.top - kHeight,
                                        ledge.planks * tiles::kPlankWidth - 2 * kInset, kHeight};
    map.triggers.push_back(
        trigger(above, TriggerMode::presence, contentkit::SecretArea{.secret = 1}));
}

void addEnemiesFall(MapData& map, Spot spot) {
    map.triggers.push_back(trigger(standingArea(spot, kGateAreaWidth), TriggerMode::presence,
                                   contentkit::KillAllEnemies{})
                               .sound(kHeavyHitSound));
}

}  // namespace

void addCheckPoint(MapData& map, int x, int whenEvent, int areaWidth) {
    // Over a gap this throws before anything is added, so the map stays unchanged.
    const Spot spot{x, solidGroundAt(map, x)};
    addLandmark(map, kBanner, kBannerWidth, kBannerHeight, spot);
    map.triggers.push_back(trigger(
        standingArea(spot, areaWidth), TriggerMode::presence,
        contentkit::CheckPoint{
            .x = spot.x, .y = spot.top, .event = whenEvent, .eventValue = whenEvent > 0 ? 1 : 0}));
}

// The spot is the middle of the area's bottom edge: x 500, top 600 and width 80 give 460 to 540
// across and 400 to 600 down.
contentkit::TriggerArea standingArea(Spot spot, int width) {
    return {spot.x - width / 2, spot.top - kAreaHeight, width, kAreaHeight};
}

void addLandmark(MapData& map, int number, int width, int height, Spot spot) {
    map.layers[parts::kWorldLayer].pieces.push_back(
        parts::landmarkAt(number, width, height, spot.x, spot.top));
}

void addGate(MapData& map, Spot spot, int nextMap) {
    addLandmark(map, kGate, kGateWidth, kGateHeight, spot);
    contentkit::TriggerBuilder gate =
        trigger(standingArea(spot, kGateAreaWidth), TriggerMode::presence,
                contentkit::GoToLevel{.map = nextMap});
    // A gate to map 3 sets special value 13; gates to map 1 or to maps beyond the arcade stages,
    // such as the credits, set none.
    if (nextMap > 1 && nextMap <= kArcadeStages) gate.setSpecial(kStageOpenSpecial + nextMap, 1);
    map.triggers.push_back(gate);
}

void addStageMarks(MapData& map, const StageMarks& marks) {
    for (int x : marks.checkPoints)
        addCheckPoint(map, x);
    addSecret(map, marks.secretLedge);
    if (marks.clearsEnemiesAt) addEnemiesFall(map, *marks.clearsEnemiesAt);
    addGate(map, marks.exit, marks.nextMap);
}

}  // namespace demo
