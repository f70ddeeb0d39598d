#pragma once
// Trigger areas of a map written by the content kit, loaded by the map loader and armed as level
// setup arms them; characters and objects are placed by hand and one frame of the scan runs on
// request.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "contentkit/map_writer.h"
#include "contentkit/trigger_builder.h"
#include "gameobjects/object_pool.h"
#include "main/level_setup.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "support/program_folder.h"
#include "world/map_file.h"
#include "world/trigger_areas.h"

class TriggerTest : public testing::Test {
  protected:
    static constexpr int kMap = 7;

    void SetUp() override { fresh(); }
    void TearDown() override { resetGameTables(); }

    // Every table at its start values, an arcade game on NORMAL on map kMap.
    static void fresh() {
        resetGameTables();
        curMap = kMap;
        gameMode = kArcadeMode;
        DIFFICULTY = kNormal;
    }

    // The map's triggers 1, 2, ... and its initial events 1, 2, ...; gives what loading printed.
    std::string load(const std::vector<contentkit::MapTrigger>& triggers,
                     const std::vector<int>& events = {}) {
        contentkit::MapData map;
        map.triggers = triggers;
        std::copy(events.begin(), events.end(), map.events.begin());
        contentkit::writeMapData(folder.file("maps/amap" + std::to_string(kMap) + ".dat"), map);
        return printed([] {
            loadMap(kMap);
            armTriggerAreas();
        });
    }

    // Character `slot` in play, with life, its feet at (x, y).
    static void place(int slot, float x, float y) {
        zOn[slot] = 1;
        zLife[slot] = 100;
        zx[slot] = x;
        zy[slot] = y;
        zzamount = std::max(zzamount, slot);
    }

    // A live object that trigger areas see, the middle of its bottom at (x, y).
    static void placeObject(int obj, int type, float x, float y) {
        objOn[obj] = 1;
        objType[obj] = type;
        objWeight[obj] = 1;
        xobj[obj] = x;
        yobj[obj] = y;
        objAmount = std::max(objAmount, obj);
    }

    // One frame of the trigger scan; gives what it printed.
    static std::string frame() {
        return printed([] { updateTriggerAreas(); });
    }

    ProgramFolder folder;
};
