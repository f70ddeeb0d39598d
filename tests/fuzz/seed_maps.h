/*
 * Builds three maps in memory and writes them, along with an untouched MapData, as four files.
 * Each builder starts from a default MapData and sets fields for one side of a level: platforms
 * and zones, scenery layers and tile animations, or triggers and spawners. Whatever it leaves
 * unset keeps the kit's defaults, so changing those changes the seeds too. The builders share no
 * state and can run in any order.
 */
#pragma once
// The seed maps that map_fuzz and map_setup_fuzz share: the smallest map and maps that fill every
// section, so the fuzzers start from files that load.
#include <filesystem>

#include "contentkit/map_writer.h"
#include "fuzz/seed_files.h"

namespace seeds {

using contentkit::MapData;

inline MapData platformsMap() {
    MapData map;
    // Sized before the references below are taken, as a later resize could leave them dangling.
    map.platforms.resize(3);
    contentkit::MapPlatform& moving = map.platforms[0];
    moving.curPoint = 1;
    moving.points = {{-100, 500, 2.0f, 1, 1, 1, 30, 0, 0, 0},
                     {300, 500, 2.0f, 0, 0, 0, 0, 0, 0, 1}};
    moving.pieces = {{0, 1}};
    moving.drops = {{10, -20, 5, 0, 2}};
    moving.links = {2};
    moving.hasStageBlock = 1;
    moving.stageMap = 3;
    moving.actions = {{1, 1, 1, 1, 0, -30, 4, 0, 1}};
    contentkit::MapPlatform& slope = map.platforms[1];
    slope.x = 400.0f;
    // The upper edge goes from 520 at 400 to 480 at 600, 40 over a run of 200, above a level edge
    // at 540.
    slope.outline = {{400, 520}, {600, 480}, {600, 540}, {400, 540}};
    slope.parent = 1;
    map.platforms[2].subs = {{1, 2}};
    map.platforms[2].hasStageBlock = 1;
    map.aiZones = {{0, 400, 100, 100, 2, 1, 0, 1}};
    map.jumpZones = {{200, 400, 50, 50, 4, 1, 120, 0}};
    return map;
}

inline MapData sceneryMap() {
    MapData map;
    // Six layers make 5 the highest index used below; layers 0, 2 and 4 stay default.
    map.layers.resize(6);
    contentkit::MapPiece start;
    start.x = 100.0f;
    start.kind = 2;
    start.xSpeed = 1.5f;
    // Copied after xSpeed is set, so both pieces share 1.5 and differ in position and kind.
    contentkit::MapPiece end = start;
    end.x = 400.0f;
    end.kind = 3;
    map.layers[1].pieces = {start, end, end};
    map.layers[3].pieces.resize(2);
    map.layers[3].pieces[0].plat = 1;
    map.layers[3].pieces[0].kind = 1;
    map.layers[5].colorR = 200;
    map.tileAnims = {{0, 3, 1, 1, 0, {{3, 2, 10}, {3, 1, 10}}, {}}};
    map.level.layerOn = {1, 1, 0, 1};
    map.level.names = {"sky", "", "hills"};
    return map;
}

inline MapData scriptedMap() {
    MapData map;
    map.startPoints.resize(4);
    map.events[0] = 1;
    map.triggers.resize(3);
    map.triggers[0].w = 100;
    map.triggers[0].h = 100;
    map.triggers[0].kind = 14;
    map.triggers[1].x = 200;
    map.triggers[1].kind = 7;
    map.triggers[1].onUp = 1;
    map.triggers[1].event = 2;
    map.triggers[1].sound = 3;
    map.triggers[1].plat = 1;
    map.triggers[1].p[4] = 12;
    // The same number as spawners[0].event below, while triggers[1] has 2.
    map.triggers[2].condEvent = 1;
    map.triggers[2].setSpecial = 5;
    // The second spawner keeps its defaults, beside one with two steps of different kinds.
    map.spawners.resize(2);
    map.spawners[0].event = 1;
    map.spawners[0].steps.resize(2);
    map.spawners[0].steps[0].kind = 1;
    map.spawners[0].steps[0].type = 3;
    map.spawners[0].steps[1].kind = 2;
    map.spawners[0].steps[1].type = 8;
    map.spawners[0].steps[1].tileLayer = 2;
    map.spawners[0].steps[1].tile = 1;
    map.music = {1, 2, 0, 0, 0};
    return map;
}

// The maps the content kit writes: small files with every section filled.
inline void writeKitMaps(const std::filesystem::path& folder) {
    contentkit::writeMapData(folder / "smallest.dat", MapData{});
    contentkit::writeMapData(folder / "platforms.dat", platformsMap());
    contentkit::writeMapData(folder / "scenery.dat", sceneryMap());
    contentkit::writeMapData(folder / "scripted.dat", scriptedMap());
}

}  // namespace seeds
