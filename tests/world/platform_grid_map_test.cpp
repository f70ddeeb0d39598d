/*
 * Takes three platforms the whole way from map file to grid: the map is written, loaded into the
 * slot tables, and only then cut into cells, since the grid is built from those tables. The
 * queries then show a ledge underfoot, a lift listed where its path leads, and an outline kept as
 * a polygon.
 */
#include <gtest/gtest.h>

#include "characters/character_slots.h"
#include "contentkit/map_writer.h"
#include "shared/game_state.h"
#include "support/game_tables.h"
#include "support/program_folder.h"
#include "world/map_file.h"
#include "world/platform_grid.h"
#include "world/platform_queries.h"
#include "world/platforms.h"

namespace {

class PlatformGridMapTest : public testing::Test {
  protected:
    void SetUp() override {
        resetGameTables();
        DIFFICULTY = kNormal;
        gameMode = kArcadeMode;
        zHalfWidth[1] = 10;
    }
    void TearDown() override { resetGameTables(); }

    ProgramFolder folder_;
};

TEST_F(PlatformGridMapTest, BuildsTheGridOfALoadedMap) {
    contentkit::MapData map;
    map.level.left = -500;
    // 2000 / 500 gives 4, and one more column starts at the right edge.
    map.level.right = 1500;  // 5 columns of 500 px
    map.level.top = -1000;
    map.level.bottom = 1000;  // 5 rows
    contentkit::MapPlatform ledge;
    ledge.x = 100;
    ledge.y = 300;
    ledge.w = 200;
    ledge.h = 8;
    contentkit::MapPlatform lift = ledge;
    lift.x = -400;
    lift.h = 40;
    lift.points = {{.x = 1300, .y = 300}};
    contentkit::MapPlatform roof = ledge;
    roof.y = -900;
    roof.h = 40;
    roof.outline = {{100, -900}, {200, -900}, {300, -900}, {300, -860}, {200, -860}, {100, -860}};
    map.platforms = {ledge, lift, roof};
    contentkit::writeMapData(folder_.file("maps/amap4.dat"), map);

    loadMap(4);
    buildPlatformGrid();

    EXPECT_EQ(gridCellAmount, 25);
    EXPECT_EQ(floorUnder(1, 150, 305), 1);
    EXPECT_EQ(platOneWay[2], 0);
    EXPECT_EQ(platformInRect(1350, 320, 10, 10, 0), 0) << "the lift is not there yet";
    // The path ends at (1300, 300): (1300 + 500) / 500 + 1 is column 4 and (300 + 1000) / 500 + 1
    // is row 3, with the divisions cut to whole numbers.
    ASSERT_EQ(platGrid[4][3].size(), 1u) << "but listed along its path";
    EXPECT_EQ(platGrid[4][3].front().num, 2);
    EXPECT_EQ(platIsPolygon[3], 1);
    EXPECT_EQ(platPolyBY[3][4], -880.0f);
}

}  // namespace
