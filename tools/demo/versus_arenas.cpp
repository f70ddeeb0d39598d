/*
 * Turns a short table of arenas into map files for versus battles. Each entry gives the scenery
 * and the ledges, arenaMap adds the floor, walls and start points they share, and the writer
 * numbers the results in table order from kFirstArenaMap.
 */
#include "demo/versus_arenas.h"

#include <string>
#include <vector>

#include "contentkit/map_writer.h"
#include "demo/map_parts.h"
#include "demo/stage_zones.h"
#include "demo/tiles.h"

namespace demo {

namespace {

using contentkit::MapData;
using namespace tiles;

// Smaller y is higher up: the walls top out at -768, and a ledge at kFloor - 150 hangs 150 pixels
// over the floor.
constexpr int kFloor = 0;
constexpr int kWall = kFloor - 768;
constexpr int kLeftWall = -640;
constexpr int kFloorWidth = 15 * kGroundTileWidth;
constexpr int kRightWall = kLeftWall + kFloorWidth;

// The players start spread over the floor, players 1 and 2 facing each other in the middle.
constexpr int kStartX[] = {320, 620, -320, 1220};

struct Arena {
    int groundSet;
    int skyStrip;
    bool stars;
    int skyBody;
    parts::Distance distance;
    std::vector<parts::Ledge> ledges;
};

MapData arenaMap(const Arena& arena) {
    // Three ground runs that meet edge to edge: a wall three tiles wide ends at kLeftWall, the
    // floor fills the 15 tiles up to kRightWall, and the second wall begins there.
    const parts::Layout layout{
        .groundSet = arena.groundSet,
        .ground = {{kLeftWall - 3 * kGroundTileWidth, 3 * kGroundTileWidth, kWall},
                   {kLeftWall, kFloorWidth, kFloor},
                   {kRightWall, 3 * kGroundTileWidth, kWall}},
        .ledges = arena.ledges,
        .ramps = {},
        .startX = kStartX[0],
        .startY = kFloor,
        .skyStrip = arena.skyStrip,
        .stars = arena.stars,
        .skyBody = arena.skyBody,
        .distance = arena.distance,
        .distanceTint = {230, 230, 255},
        .worldTint = {255, 255, 255},
    };
    MapData map = parts::buildMap(layout);
    // The layout takes a single start, so the list is emptied and refilled with one per player, in
    // player order: player 3 stands at x -320.
    map.startPoints.clear();
    for (int x : kStartX)
        map.startPoints.push_back({x, kFloor, x, kFloor});
    // The computer players chase and climb after their targets as on the stages.
    addStageZones(map);
    return map;
}

// The position decides the file: the first entry becomes amap90.dat and the third amap92.dat, so
// inserting one renumbers those after it.
std::vector<Arena> arenas() {
    return {
        {kGrassSet,
         kDuskSky,
         false,
         kSun,
         parts::Distance::Hills,
         {{-320, kFloor - 150, 4}, {832, kFloor - 150, 4}, {256, kFloor - 300, 5}}},
        {kStoneSet,
         kNightSky,
         true,
         kMoon,
         parts::Distance::Town,
         {{-448, kFloor - 170, 3}, {320, kFloor - 170, 3}, {1024, kFloor - 170, 3}}},
        {kGrassSet,
         kNightSky,
         true,
         kMoon,
         parts::Distance::Hills,
         {{-384, kFloor - 140, 3},
          {96, kFloor - 280, 3},
          {576, kFloor - 140, 3},
          {1024, kFloor - 280, 3}}},
    };
}

}  // namespace

void writeVersusArenas(const std::filesystem::path& gameFolder) {
    int map = kFirstArenaMap;
    for (const Arena& arena : arenas()) {
        contentkit::writeMapData(gameFolder / "maps" / ("amap" + std::to_string(map) + ".dat"),
                                 arenaMap(arena));
        ++map;
    }
}

}  // namespace demo
