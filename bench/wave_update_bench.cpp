// The update pass of a stage with its waves in play: the demo content with a kit map whose
// spawners bring 24 brutes at player 1 and rain rocks on the arena, played past the last wave.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "characters/character_slots.h"
#include "contentkit/map_writer.h"
#include "contentkit/spawner_builder.h"
#include "contentkit/temp_folder.h"
#include "contentkit/zone_builder.h"
#include "gameobjects/object_pool.h"
#include "main/frame_update.h"
#include "main/level_loop.h"
#include "main/level_setup.h"
#include "main/main_reset.h"
#include "main/start_up.h"
#include "platform/runtime.h"
#include "platform/test_seams.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"

namespace {

constexpr int kMap = 1;
constexpr int kBruteType = 6;  // the demo's brute
constexpr int kRockType = 30;  // the rock it throws
constexpr int kGround = 600;
constexpr int kWaves = 6;
constexpr int kBrutesPerWave = 4;
constexpr int kWarmUpFrames = 400;  // every wave is in by then

// A long floor, an arena zone over it, six waves of brutes coming in on both sides of the start
// and rocks falling from the top of the view every 20 frames.
contentkit::MapData waveStage() {
    contentkit::MapData map;
    map.platforms[0].x = -2000.0f;
    map.platforms[0].y = static_cast<float>(kGround);
    map.platforms[0].w = 6000;
    map.platforms[0].h = 200;
    map.startPoints = {{0, kGround, 0, kGround}};
    map.level.left = -2000;
    map.level.right = 4000;
    map.level.gridCellWidth = 500;
    map.aiZones = {contentkit::arenaZone(-2000, 0, 6000, kGround + 50)};
    for (int wave = 0; wave < kWaves; ++wave) {
        std::vector<contentkit::MapSpawnerStep> steps;
        for (int brute = 0; brute < kBrutesPerWave; ++brute) {
            const int side = brute % 2 == 0 ? 1 : -1;
            steps.push_back(contentkit::fighterStep({.type = kBruteType,
                                                     .x = side * (300 + 60 * brute),
                                                     .y = kGround - 1,
                                                     .delay = 30 + 10 * wave,
                                                     .aiLevel = 1 + wave % 5,
                                                     .dir = side > 0 ? 4 : 2}));
        }
        map.spawners.push_back(contentkit::spawnerOnScreen(std::move(steps)));
    }
    // Event 1 is on from the start: the rain needs no point in view.
    map.events[0] = 1;
    contentkit::MapSpawner rain = contentkit::spawnerOnEvent(
        1, {contentkit::objectStep({.type = kRockType, .x = 0, .y = kGround - 300, .delay = 20})});
    rain.placement = 2;  // the top edge of the view
    rain.randomPos = 1;
    rain.repeat = 1;
    map.spawners.push_back(rain);
    return map;
}

class WaveStage {
  public:
    WaveStage() {
        std::filesystem::copy(TARVOSS_DEMO_DIR, folder_.path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        contentkit::writeMapData(folder_.file("maps/amap" + std::to_string(kMap) + ".dat"),
                                 waveStage());
        useHeadlessDrivers();
        useManualClock(true);
        useProgramFolder(folder_.path().string());
        startPlatform();
        runStartUpSteps();
        zzamount = kMaxPlayers;
        zOn[1] = 1;
        gameMode = kArcadeMode;
        DIFFICULTY = kNormal;
        curMap = kMap;
        startGame();
        levelSetup();
        for (int frame = 0; frame < kWarmUpFrames; ++frame)
            playFrame();
    }
    ~WaveStage() {
        resetAllTables();
        stopPlatform();
    }
    WaveStage(const WaveStage&) = delete;
    WaveStage& operator=(const WaveStage&) = delete;

    // One frame of the world; player 1 stands its ground and never falls.
    static void playFrame() {
        zLife[1] = 100;
        updateGame();
        advanceFramePhases();
    }

  private:
    contentkit::TempFolder folder_;
};

void BM_UpdatePassWithWaves(benchmark::State& state) {
    const WaveStage stage;
    int fighters = 0;
    for (int guy = 5; guy <= kMaxCharacters; ++guy)
        fighters += zOn[guy];
    for (auto _ : state)
        WaveStage::playFrame();
    state.counters["fighters"] = fighters;
    state.counters["objects"] = objAmount;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UpdatePassWithWaves)->Unit(benchmark::kMicrosecond);

}  // namespace
