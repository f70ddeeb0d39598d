/*
 * Pins down the sizes of the global tables, the way two small record types are filled, and the
 * cycle of the frame phases. The capacity test compares sizes with numbers written out by hand, so
 * a changed declaration shows up here even though the code still compiles. The phase tests share
 * three global counters, which their fixture sets to 0 before and after each test.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "characters/character_types.h"
#include "frontend/credit_text.h"
#include "frontend/menu_tables.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_texts.h"
#include "gameobjects/object_types.h"
#include "shared/frame_image_cache.h"
#include "shared/frame_timing.h"
#include "shared/music_tables.h"
#include "shared/portraits.h"
#include "world/dialogue.h"
#include "world/flags.h"
#include "world/platform_grid.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/spawners.h"
#include "world/trigger_areas.h"
#include "world/zones.h"

namespace {

// One row of the capacity test. The name is used only in the failure message, which is needed
// because all rows go through the same check.
struct Capacity {
    const char* table;
    std::size_t size;
    std::size_t expected;
};

// std::size gives the extent of a table and not the number of entries in use. Indexing with [0]
// reaches the next dimension, and rows with a product check the total number of elements over two
// dimensions. Several extents are one above the highest number used, as with circles 1 to 20 in 21
// places.
TEST(GlobalTables, TablesHaveTheirDeclaredCapacities) {
    const Capacity capacities[] = {
        {"zx", std::size(zx), 55},
        {"zBodyCircleX rows", std::size(zBodyCircleX), 55},
        {"zBodyCircleX circles 1 to 20", std::size(zBodyCircleX[0]), 21},
        {"character types", kCharTypeSlots, 60},
        {"aniGroupLength sets", std::size(aniGroupLength), 20},
        {"aniGroupLength animations", std::size(aniGroupLength[0]), 26},
        {"aniGroupLength groups", std::size(aniGroupLength[0][0]), 40},
        {"aniSetUsed", std::size(aniSetUsed), 41},
        {"groupamount", std::size(groupamount) * std::size(groupamount[0]), 31 * 31},
        {"frameImage folders", std::size(frameImage), 85},
        {"frameImage a", std::size(frameImage[0]), 55},
        {"frameImage b", std::size(frameImage[0][0]), 81},
        {"objOn", std::size(objOn), 2001},
        {"objCircleSize circles", std::size(objCircleSize[0]), 21},
        {"objSpot", std::size(objSpot), 301},
        {"platX", std::size(platX), 2050},
        {"platGrid columns", std::size(platGrid), 31},
        {"platGrid rows", std::size(platGrid[0]), 31},
        {"gridCellX", std::size(gridCellX), 901},
        {"tilePic", std::size(tilePic) * std::size(tilePic[0]), 6 * 1551},
        {"tileImage", std::size(tileImage) * std::size(tileImage[0]), 21 * 1501},
        {"tileAmount", std::size(tileAmount), 20},
        {"layerOn", std::size(layerOn), 6},
        {"triggers", kTriggerSlots, 101},
        {"EventN", std::size(EventN), 101},
        {"spawners", kSpawnerSlots, 51},
        {"zones", kZoneSlots, 51},
        {"flags", kFlagSlots, 4},
        {"musicId", std::size(musicId), 6},
        {"objText", std::size(objText), 200},
        {"creditText", std::size(creditText), 101},
        {"dialogScriptText", std::size(dialogScriptText) * std::size(dialogScriptText[0]), 400},
        {"menuItemText", std::size(menuItemText), 101},
        {"typeAvatar", std::size(typeAvatar), 81},
    };
    for (const Capacity& capacity : capacities) {
        EXPECT_EQ(capacity.size, capacity.expected) << capacity.table;
    }
}

TEST(GlobalTables, TPlatHoldsItsPlatformNumber) {
    EXPECT_EQ(TPlat().num, 0);
    EXPECT_EQ(TPlat::Create(17).num, 17);
    // Both arguments are plain numbers, so swapping them would compile; two different values show
    // that the map comes first and the trigger second.
    const SpecialEvent used = SpecialEvent::Create(3, 42);
    EXPECT_EQ(used.mapId, 3);
    EXPECT_EQ(used.triggerId, 42);
}

class FramePhases : public testing::Test {
  protected:
    void SetUp() override { framePhase3 = framePhase9 = framePhase239 = 0; }
    // Running the same reset again keeps the counters from carrying over into tests that follow in
    // the same program.
    void TearDown() override { SetUp(); }
};

// The value 0 exists only before the first frame; after that the phases run 1 to 3, 1 to 9 and 1
// to 239. In frame 10 the nine phase is back at 1, and in frame 240 so is the long one.
TEST_F(FramePhases, StartAtZeroAndWrapToOnePastTheirTop) {
    std::string phase3, phase9;
    for (int frame = 1; frame <= 10; frame++) {
        advanceFramePhases();
        phase3 += std::to_string(framePhase3);
        phase9 += std::to_string(framePhase9);
    }
    EXPECT_EQ(phase3, "1231231231");
    EXPECT_EQ(phase9, "1234567891");
    for (int frame = 11; frame <= 239; frame++)
        advanceFramePhases();
    EXPECT_EQ(framePhase239, 239);
    advanceFramePhases();
    EXPECT_EQ(framePhase239, 1);
}

TEST_F(FramePhases, MenuFramesAdvanceOnlyTheNinePhase) {
    // Ten calls take the nine phase once round, from 0 over 9 back to 1, while the other two must
    // keep their starting 0.
    for (int frame = 1; frame <= 10; frame++)
        advanceFramePhase9();
    EXPECT_EQ(framePhase9, 1);
    EXPECT_EQ(framePhase3, 0);
    EXPECT_EQ(framePhase239, 0);
}

}  // namespace
