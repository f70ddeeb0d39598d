#include <gtest/gtest.h>

#include <string>

#include "characters/character_slots.h"
#include "demo/fighters.h"
#include "shared/game_state.h"
#include "shared/text_helpers.h"
#include "support/captured_output.h"
#include "support/game_run.h"
#include "support/game_tables.h"
#include "support/program_folder.h"
#include "world/map_file.h"
#include "world/platform_grid.h"
#include "world/platform_queries.h"
#include "world/platforms.h"
#include "world/spawners.h"
#include "world/zones.h"

namespace {

constexpr int kStages = 5;
constexpr int kCharacterStep = 1;
// Spawned characters take slots 5 to 50, and only 5 to 30 are computer players: a stage's
// waves, all in play at once, fit below slot 31.
constexpr int kComputerSlots = 26;

// What the waves of a stage bring: how many enemies, and their mean computer level.
struct Waves {
    int enemies = 0;
    double meanLevel = 0;
};

// The waves of the difficulty played: a stage's EASY and NORMAL waves may differ.
Waves wavesOfMap() {
    Waves waves;
    int levels = 0;
    for (int s = 1; s <= spawnerAmount; ++s) {
        if (difficultyAllows(spawnerDifficulty[s]) == 0) continue;
        for (int k = 1; k <= spawnerSteps[s]; ++k) {
            if (spawnerStepKind[s][k] != kCharacterStep) continue;
            ++waves.enemies;
            levels += spawnerStepAiLevel[s][k];
        }
    }
    waves.meanLevel = waves.enemies > 0 ? static_cast<double>(levels) / waves.enemies : 0;
    return waves;
}

bool hasPlatform(bool (*wanted)(int plat)) {
    for (int plat = 1; plat <= platAmount; ++plat)
        if (wanted(plat)) return true;
    return false;
}

bool movingHazard(int plat) {
    return platHazard[plat] == 1 && platPointAmount[plat] >= 2;
}

bool stillHazard(int plat) {
    return platHazard[plat] == 1 && platPointAmount[plat] == 0;
}

// The event of the trip plate that drops the ambush in.
bool tripPlateEvent(int event) {
    for (int plat = 1; plat <= platAmount; ++plat)
        if (platSwitchKind[plat] > 0 && platSwitchEvent[plat] == event) return event > 0;
    return false;
}

bool oneWay(int plat) {
    return platOneWay[plat] == 1 && platPointAmount[plat] == 0;
}

// The stages the build's demo content ships, loaded as level set-up loads them.
class DemoWavesTest : public testing::Test {
  protected:
    void SetUp() override { copyDemoContent(folder_.path()); }
    void TearDown() override { resetGameTables(); }

    static void load(int map) {
        resetGameTables();
        gameMode = kArcadeMode;
        DIFFICULTY = kNormal;
        zHalfWidth[1] = 10;
        curMap = map;
        printed([map] {
            loadMap(map);
            buildPlatformGrid();
        });
    }

    ProgramFolder folder_;
};

TEST_F(DemoWavesTest, EveryStageSendsMoreAndSharperEnemiesThanTheOneBeforeAllComputerPlayed) {
    Waves before;
    for (int map = 1; map <= kStages; ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        load(map);
        const Waves waves = wavesOfMap();
        EXPECT_GT(waves.enemies, before.enemies);
        EXPECT_GT(waves.meanLevel, before.meanLevel);
        EXPECT_LE(waves.enemies, kComputerSlots);
        before = waves;
    }
}

// The first stage teaches the hazards with its coals; every later one has a rolling log too.
TEST_F(DemoWavesTest, EveryStageHasAnAmbushZonesForItsFightersAOneWayLedgeAndAHazard) {
    for (int map = 1; map <= kStages; ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        load(map);
        int ambushes = 0;
        for (int s = 1; s <= spawnerAmount; ++s)
            ambushes +=
                difficultyAllows(spawnerDifficulty[s]) == 1 && tripPlateEvent(spawnerEvent[s]) ? 1
                                                                                               : 0;
        EXPECT_EQ(ambushes, 1) << "one ambush";
        EXPECT_GT(aiZoneAmount, 0);
        EXPECT_GT(jumpZoneAmount, 0);
        EXPECT_TRUE(hasPlatform(oneWay));
        EXPECT_TRUE(hasPlatform(map == 1 ? stillHazard : movingHazard));
    }
}

bool flies(int type) {
    return type == demo::kHarrierType || type == demo::kSwooperType;
}

// The waves walk in on the ground, not over a gap; the flyers hover over ground, low enough for
// a jump to reach them. Only the ambush drops in from above.
TEST_F(DemoWavesTest, TheWavesComeInStandingOnTheGround) {
    constexpr int kHoverReach = 200;
    for (int map = 1; map <= kStages; ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        load(map);
        for (int s = 1; s <= spawnerAmount; ++s) {
            if (tripPlateEvent(spawnerEvent[s])) continue;
            for (int k = 1; k <= spawnerSteps[s]; ++k) {
                const int x = spawnerStepX[s][k];
                const int y = spawnerStepY[s][k];
                const int below = flies(spawnerStepType[s][k]) ? kHoverReach : 2;
                EXPECT_NE(platformInRect(x, y + 1, 2, below, 0), 0)
                    << "spawner " << s << " step " << k << " at " << x << ", " << y;
            }
        }
    }
}

}  // namespace
