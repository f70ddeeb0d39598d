/*
 * Checks that one call to resetWorldTables() brings the world's shared tables back to their
 * starting state. The tables are globals that outlive a test, so each test first writes values of
 * its own into them, then resets, then reads the slots back. The writes matter: without them, a
 * slot that already held its starting value would pass even if the reset skipped it.
 */
#include "world/world_reset.h"

#include <gtest/gtest.h>

#include "world/dialogue.h"
#include "world/flags.h"
#include "world/map_file.h"
#include "world/match_rules.h"
#include "world/platform_grid.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/spawners.h"
#include "world/trigger_areas.h"
#include "world/zones.h"

namespace {

TEST(WorldReset, EmptiesTheMapTablesAndLists) {
    // Several slots here sit at high indexes, such as platX[kMaxPlatforms], so a reset loop that
    // stops one short of such a slot fails its check.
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

TEST(WorldReset, PutsTheMapsRecordsBackAndEveryPieceAtScaleOne) {
    platPolyCY[kMaxPlatforms][9] = 3.0f;
    platActDone[kMaxPlatforms][40] = 1;
    platStageMap[1] = 12;
    gridOriginX = 760;
    tileForceDynamic[14][1500] = 1;
    // Tile scales are the exception to zeroing, as they come back as 1. Writing 0 first means a
    // reset that merely cleared this table would fail.
    tileScaleX[5][1550] = 0.0f;
    layerAmount = 5;
    tileAnimTime[1600][20] = 9;
    triggerP10[100] = 1.5f;
    spawnerStepColorB[50][20] = 255;
    aiZonePlat[50] = 3;
    jumpZoneDir[1] = 4;
    mapCamOn = 1;
    mapExtra[5] = 8;
    flagX[2] = 100;

    resetWorldTables();

    EXPECT_EQ(platPolyCY[kMaxPlatforms][9], 0.0f);
    EXPECT_EQ(platActDone[kMaxPlatforms][40], 0);
    EXPECT_EQ(platStageMap[1], 0);
    EXPECT_EQ(gridOriginX, 0);
    EXPECT_EQ(tileForceDynamic[14][1500], 0);
    EXPECT_EQ(tileScaleX[5][1550], 1.0f);
    EXPECT_EQ(tileScaleY[0][0], 1.0f);
    EXPECT_EQ(layerAmount, 0);
    EXPECT_EQ(tileAnimTime[1600][20], 0);
    EXPECT_EQ(triggerP10[100], 0.0f);
    EXPECT_EQ(spawnerStepColorB[50][20], 0);
    EXPECT_EQ(aiZonePlat[50], 0);
    EXPECT_EQ(jumpZoneDir[1], 0);
    EXPECT_EQ(mapCamOn, 0);
    EXPECT_EQ(mapExtra[5], 0);
    EXPECT_EQ(flagX[2], 0);
}

}  // namespace
