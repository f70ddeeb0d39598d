#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "platform/images.h"
#include "shared/game_state.h"
#include "shared/resource_images.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/game_run.h"
#include "support/game_tables.h"
#include "support/program_folder.h"
#include "world/map_file.h"
#include "world/platform_queries.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/scenery_tiles.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kNoImage = 9999;  // a handle no loaded image gets here
constexpr int kStages = 5;
constexpr int kPlayers = 4;

// The stages the build's demo content ships, loaded as level set-up loads them.
class DemoMapsTest : public testing::Test {
  protected:
    void SetUp() override {
        resetGameTables();
        gameMode = kArcadeMode;
        DIFFICULTY = kNormal;
        zHalfWidth[1] = 10;
        noImage = kNoImage;
        copyDemoContent(folder_.path());
    }
    void TearDown() override { resetGameTables(); }

    ProgramFolder folder_;
};

TEST_F(DemoMapsTest, EveryStageLoadsWithItsTilesAndStartsThePlayersOnAFloor) {
    for (int map = 1; map <= kStages; ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        curMap = map;
        printed([map] {
            loadMap(map);
            buildPlatformGrid();
            prepareTiles();
        });

        for (int slot = 1; slot <= kPlayers; ++slot) {
            EXPECT_NE(floorUnder(1, zStartX[slot], zStartY[slot]), 0) << "start point " << slot;
        }
        for (int layer = 0; layer <= layerAmount; ++layer) {
            for (int piece = 1; piece <= tileAmount[layer]; ++piece) {
                ASSERT_NE(tilePic[layer][piece], kNoImage)
                    << "layer " << layer << " piece " << piece << ": tile "
                    << tileImgSet[layer][piece] << "_" << tileNumber[layer][piece];
            }
        }
    }
}

// Slopes: every stage has solid outlines and one-way ones.
TEST_F(DemoMapsTest, EveryStageHasSolidAndOneWaySlopes) {
    for (int map = 1; map <= kStages; ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        curMap = map;
        printed([map] {
            loadMap(map);
            buildPlatformGrid();
        });
        int solid = 0;
        int oneWay = 0;
        for (int plat = 1; plat <= platAmount; ++plat) {
            if (platIsPolygon[plat] == 1) ++(platOneWay[plat] == 1 ? oneWay : solid);
        }
        EXPECT_GT(solid, 0);
        EXPECT_GT(oneWay, 0);
    }
}

// A dialogue that is used up is remembered by its trigger number alone, and the area of that
// number is closed on every map set up until the records are emptied. So no area of the demo
// shares its number with a dialogue that is used up: not a gate, not a scripted moment.
TEST_F(DemoMapsTest, NoAreaSharesItsNumberWithADialogueThatIsUsedUp) {
    constexpr int kUsedUp = 1;
    const int maps[] = {1, 2, 3, 4, 5, 50, 90, 91, 92, 700, 800, 900, 901, 902};
    std::map<int, std::vector<int>> mapsByNumber;  // the maps with an area of that number
    std::map<int, int> dialogues;                  // number of a dialogue used up, and its map
    for (int map : maps) {
        curMap = map;
        printed([map] { loadMap(map); });
        for (int t = 1; t <= triggerAmount; ++t) {
            const bool live = triggerKind[t] != kTriggerNone || triggerOnEnter[t] != 0 ||
                              triggerOnUp[t] != 0 || triggerOnObject[t] != 0;
            if (live) mapsByNumber[t].push_back(map);
            if (triggerKind[t] == kTriggerDialogScript && triggerP5[t] == kUsedUp)
                dialogues[t] = map;
        }
    }
    ASSERT_FALSE(dialogues.empty()) << "the summit's words";
    for (const auto& [number, map] : dialogues)
        EXPECT_EQ(mapsByNumber[number], std::vector<int>{map}) << "area " << number;
}

// The versus screens' layouts: every button has its picture and lies on the screen.
TEST_F(DemoMapsTest, VersusLayoutsHoldTheirButtonsOnTheScreen) {
    constexpr int kButtonLayer = 1;
    struct Layout {
        int map;
        int buttons;
    };
    for (const Layout layout : {Layout{900, 27}, Layout{901, 4}, Layout{902, 6}}) {
        SCOPED_TRACE("map " + std::to_string(layout.map));
        printed([&layout] {
            loadMap(layout.map);
            prepareTiles();
        });
        ASSERT_EQ(tileAmount[kButtonLayer], layout.buttons);
        for (int piece = 1; piece <= layout.buttons; ++piece) {
            const int image = tilePic[kButtonLayer][piece];
            ASSERT_NE(image, kNoImage) << "piece " << piece;
            const float x = tileX[kButtonLayer][piece];
            const float y = tileY[kButtonLayer][piece];
            EXPECT_GE(x, 0) << "piece " << piece;
            EXPECT_GE(y, 0) << "piece " << piece;
            EXPECT_LE(x + ImageWidth(image), 1024) << "piece " << piece;
            EXPECT_LE(y + ImageHeight(image), 768) << "piece " << piece;
        }
    }
}

}  // namespace
