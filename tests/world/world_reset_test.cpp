#include "world/world_reset.h"

#include <gtest/gtest.h>

#include "world/dialogue.h"
#include "world/match_rules.h"
#include "world/platform_grid.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/spawners.h"
#include "world/trigger_areas.h"
#include "world/zones.h"

namespace {

TEST(WorldReset, EmptiesTheMapTablesAndLists) {
    platX[kMaxPlatforms] = 12.5f;
    platOn[1] = 1;
    platRemoved.push_back("3");
    platGrid[30][30].push_back(TPlat::Create(2049));
    platGrid[1][1].push_back(TPlat::Create(1));
    gridCellAmount = 900;
    gridCellRow[900] = 30;
    tilePic[5][1550] = 4;
    tileAmount[19] = 1500;
    layerOn[0] = 1;
    triggerAmount = 100;
    EventN[100] = 1;
    specialEvents.push_back(SpecialEvent::Create(0, 7));
    dialogList.emplace_back();
    dialogScriptText[19][19] = "line";
    spawnerAmount = 50;
    aiZoneAmount = 50;
    jumpZoneAmount = 3;
    itemDropList.push_back("44");

    resetWorldTables();

    EXPECT_EQ(platX[kMaxPlatforms], 0.0f);
    EXPECT_EQ(platOn[1], 0);
    EXPECT_TRUE(platRemoved.empty());
    EXPECT_TRUE(platGrid[30][30].empty());
    EXPECT_TRUE(platGrid[1][1].empty());
    EXPECT_EQ(gridCellAmount, 0);
    EXPECT_EQ(gridCellRow[900], 0);
    EXPECT_EQ(tilePic[5][1550], 0);
    EXPECT_EQ(tileAmount[19], 0);
    EXPECT_EQ(layerOn[0], 0);
    EXPECT_EQ(triggerAmount, 0);
    EXPECT_EQ(EventN[100], 0);
    EXPECT_TRUE(specialEvents.empty());
    EXPECT_TRUE(dialogList.empty());
    EXPECT_EQ(dialogScriptText[19][19], "");
    EXPECT_EQ(spawnerAmount, 0);
    EXPECT_EQ(aiZoneAmount, 0);
    EXPECT_EQ(jumpZoneAmount, 0);
    EXPECT_TRUE(itemDropList.empty());
}

}  // namespace
