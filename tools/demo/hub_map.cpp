#include "demo/hub_map.h"

#include <string>

#include "contentkit/map_writer.h"
#include "contentkit/trigger_builder.h"
#include "demo/landmarks.h"
#include "demo/map_parts.h"
#include "demo/stage_marks.h"
#include "demo/tiles.h"

namespace demo {

namespace {

using contentkit::MapData;
using contentkit::trigger;
using contentkit::TriggerMode;
using namespace landmarks;
using namespace tiles;

// A player who has never left the crossroads arrives at (0, 0), so the square's ground lies there.
constexpr int kSquare = 0;
constexpr int kWall = kSquare - 768;
constexpr int kDoorSpacing = 400;  // door s stands at x = s x kDoorSpacing
constexpr int kDoorAreaWidth = 100;

int doorX(int stage) {
    return stage * kDoorSpacing;
}

void addTree(MapData& map, int x) {
    map.layers[parts::kWorldLayer].pieces.push_back(
        parts::fixedPiece(kSceneSet, kBroadleaf, static_cast<float>(x - kBroadleafWidth / 2),
                          static_cast<float>(kSquare + 10 - kBroadleafHeight)));
}

// The board at the way in, on two posts.
void addCrossroadsBoard(MapData& map, int x) {
    std::vector<contentkit::MapPiece>& world = map.layers[parts::kWorldLayer].pieces;
    constexpr int kPostHeight = 128;
    for (int post :
         {x - kCrossroadsSignWidth / 2 + 20, x + kCrossroadsSignWidth / 2 - 20 - kPostWidth}) {
        world.push_back(
            parts::fixedPiece(kWoodSet, kPost, static_cast<float>(post),
                              static_cast<float>(kSquare + kLandmarkRoot - kPostHeight)));
    }
    world.push_back(parts::fixedPiece(kLandmarkSet, kCrossroadsSign,
                                      static_cast<float>(x - kCrossroadsSignWidth / 2),
                                      static_cast<float>(kSquare - kPostHeight - kSignHeight / 2)));
}

// The door of stage s with its sign; standing in it shows the stage's secrets, and the attack
// key goes through.
void addStageDoor(MapData& map, int stage) {
    const Spot door{doorX(stage), kSquare};
    addLandmark(map, kDoor, kDoorWidth, kDoorHeight, door);
    map.layers[parts::kWorldLayer].pieces.push_back(parts::fixedPiece(
        kLandmarkSet, kStageSign + stage, static_cast<float>(door.x - kStageSignWidth / 2),
        static_cast<float>(door.top + kLandmarkRoot - kDoorHeight + 20)));
    contentkit::TriggerBuilder enter =
        trigger(standingArea(door, kDoorAreaWidth), TriggerMode::presence,
                contentkit::GoToLevel{.map = stage});
    if (stage > 1) enter.whenSpecial(kStageOpenSpecial + stage, 1);
    map.triggers.push_back(enter);
}

MapData crossroads() {
    const parts::Layout layout{
        .groundSet = kGrassSet,
        .ground = {{-1024, 384, kWall}, {-640, 3328, kSquare}, {2688, 384, kWall}},
        .ledges = {},
        .ramps = {},
        .startX = 0,
        .startY = kSquare,
        .skyStrip = kDuskSky,
        .stars = true,
        .skyBody = kSun,
        .distance = parts::Distance::Hills,
        .distanceTint = {255, 220, 210},
        .worldTint = {255, 240, 230},
    };
    MapData map = parts::buildMap(layout);
    map.isHub = 1;
    // The line of a door's secrets is written in the colour the last layer, 5, is drawn in: an
    // empty layer 5 tinted gold.
    constexpr int kLastLayer = 5;
    map.layers.resize(kLastLayer + 1);
    map.layers[kLastLayer].colorR = 255;
    map.layers[kLastLayer].colorG = 214;
    map.layers[kLastLayer].colorB = 110;
    for (int x : {-420, 600, 1400, 2200})
        addTree(map, x);
    addCrossroadsBoard(map, -200);
    for (int stage = 1; stage <= kArcadeStages; ++stage)
        addStageDoor(map, stage);
    return map;
}

}  // namespace

void writeHubMap(const std::filesystem::path& gameFolder) {
    contentkit::writeMapData(
        gameFolder / "maps" / ("amap" + std::to_string(kCrossroadsMap) + ".dat"), crossroads());
}

}  // namespace demo
