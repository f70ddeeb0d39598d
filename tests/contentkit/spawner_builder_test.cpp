/*
 * Checks the spawner and zone builders by a full round trip: a map is described in code, written
 * to a file, read back by the game's loader and compared with the global tables the game plays
 * from. The fixture owns the folder the file goes into and resets the tables around each test.
 * Since writer and loader both take part, a field that either one puts in the wrong place shows up
 * as a wrong table entry.
 */
#include "contentkit/spawner_builder.h"

#include <gtest/gtest.h>

#include "contentkit/map_writer.h"
#include "contentkit/zone_builder.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "support/program_folder.h"
#include "world/map_file.h"
#include "world/spawners.h"
#include "world/zones.h"

namespace {

using namespace contentkit;

class SpawnerBuilderTest : public testing::Test {
  protected:
    // The tables are globals that outlive a test, so they are reset before it, against leftovers,
    // and after it, so that map 7 does not leak into the next one.
    void SetUp() override { resetGameTables(); }
    void TearDown() override { resetGameTables(); }

    // Writes the map as map 7 and loads it, as level set-up would.
    void load(const MapData& map) const {
        // The file has to exist before loadMap(7) runs, and its name carries the same number 7;
        // the mode is also set before the load.
        writeMapData(folder.file("maps/amap7.dat"), map);
        gameMode = kArcadeMode;
        printed([] { loadMap(7); });
    }

    ProgramFolder folder;
};

// What the builders describe lands in the fields the game reads it from.
TEST_F(SpawnerBuilderTest, StepsAndZonesReachTheGameTablesAsDescribed) {
    MapData map;
    map.spawners = {
        spawnerOnScreen({fighterStep({.type = 3,
                                      .x = 900,
                                      .y = 480,
                                      .delay = 40,
                                      .life = 75.0f,
                                      .aiLevel = 4,
                                      .dir = 2,
                                      .deathEvent = 6,
                                      .perPlayer = 2})},
                        120),
        spawnerOnEvent(9, {objectStep({.type = 30,
                                       .x = 10,
                                       .y = 20,
                                       .xSpeed = 1.5f,
                                       .ySpeed = -2.0f,
                                       .dir = 4,
                                       .duration = 90,
                                       .layer = 3})}),
    };
    map.aiZones = {arenaZone(-500, 0, 2000, 600), edgeZone(1500, 0, 100, 600, 4)};
    map.jumpZones = {jumpUpZone(200, 300, 80, 200, 120), climbZone(400, 100, 60, 400, 2, true)};
    load(map);

    // The tables count from 1, so the first spawner is entry 1 and its first step is [1][1]. A
    // wrong amount stops the test here, before entries that were not filled are compared.
    ASSERT_EQ(spawnerAmount, 2);
    EXPECT_EQ(spawnerSteps[1], 1);
    EXPECT_EQ(spawnerEvent[1], 0);
    EXPECT_EQ(spawnerMargin[1], 120);
    EXPECT_EQ(spawnerStepKind[1][1], 1);
    EXPECT_EQ(spawnerStepType[1][1], 3);
    EXPECT_EQ(spawnerStepX[1][1], 900);
    EXPECT_EQ(spawnerStepY[1][1], 480);
    EXPECT_EQ(spawnerDelay[1][1], 40);
    EXPECT_EQ(spawnerStepLife[1][1], 75.0f);
    EXPECT_EQ(spawnerStepAiLevel[1][1], 4);
    // The description gives neither a team nor lives: team 2 and one life are what the builder
    // supplies by itself.
    EXPECT_EQ(spawnerStepTeam[1][1], 2);
    EXPECT_EQ(spawnerStepDir[1][1], 2);
    EXPECT_EQ(spawnerStepLives[1][1], 1);
    EXPECT_EQ(spawnerStepDeathEvent[1][1], 6.0f);
    EXPECT_EQ(spawnerStepPerPlayer[1][1], 2);

    // An object step shares its columns with fighter steps, so what a column means depends on the
    // step kind, 1 for a fighter and 2 for an object.
    EXPECT_EQ(spawnerEvent[2], 9);
    EXPECT_EQ(spawnerStepKind[2][1], 2);
    EXPECT_EQ(spawnerStepType[2][1], 30);
    EXPECT_EQ(spawnerStepDeathEvent[2][1], 1.5f);  // x speed of an object
    EXPECT_EQ(spawnerStepLife[2][1], -2.0f);       // y speed
    EXPECT_EQ(spawnerStepAiLevel[2][1], 4);        // facing
    EXPECT_EQ(spawnerStepAni[2][1], 90);           // duration
    EXPECT_EQ(spawnerStepGroup[2][1], 3);          // draw layer

    ASSERT_EQ(aiZoneAmount, 2);
    EXPECT_EQ(aiZoneOn[1], 0);
    EXPECT_EQ(aiZoneW[1], 2000);
    EXPECT_EQ(aiZoneOn[2], 1);
    EXPECT_EQ(aiZoneJumpDir[2], 4);
    ASSERT_EQ(jumpZoneAmount, 2);
    EXPECT_EQ(jumpZoneKind[1], 0);
    EXPECT_EQ(jumpZoneHeight[1], 120);
    EXPECT_EQ(jumpZoneKind[2], 2);
    EXPECT_EQ(jumpZoneDir[2], 2);
    EXPECT_EQ(jumpZoneY[2], 100);
}

}  // namespace
