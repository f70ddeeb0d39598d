// The frame passes of every demo stage in play: the stage as the arcade menu starts it on NORMAL,
// with three fighting brutes beside player 1, played a few seconds with player 1 walking right
// (so that the stage's waves come in as their points come into view) before the timing starts.
// Player 1 stands every blow; the update pass goes on through the stage's first twenty seconds,
// started again and again. The stages are the maps the build wrote into its game folder, so new
// stages and waves are measured as they come.
// The headless renderer is SDL's software renderer, the one a machine without a GPU plays on.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>

#include "arcade_stages.h"
#include "characters/add_guy.h"
#include "characters/character_slots.h"
#include "demo/fighters.h"
#include "demo_copy.h"
#include "frontend/settings_files.h"
#include "gameobjects/object_pool.h"
#include "main/camera.h"
#include "main/frame_render.h"
#include "main/frame_update.h"
#include "main/level_loop.h"
#include "main/level_setup.h"
#include "main/map_cleanup.h"
#include "main/menu_loop.h"
#include "main/start_up.h"
#include "platform/numbers.h"
#include "platform/test_seams.h"
#include "shared/camera_state.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"

namespace {

constexpr int kWarmUpFrames = 180;  // three seconds: the first waves are in the field
constexpr int kBrutes = 3;          // computer fighters beside player 1, as in the random play test
constexpr int kBruteSpacing = 150;
constexpr int kEnemyTeam = 2;
constexpr int kBruteAiLevel = 3;  // a middling computer fighter: it closes in and strikes
constexpr int kReloads = 20;
constexpr int kFullLife = 100;
constexpr int kPlayStretch = 1200;  // twenty seconds of play from the start point
constexpr int kPlayedStretches = 3;

// Brutes of the other team to the right of player 1, so that there is a fight to update and
// draw on every stage, waves or not.
void addBrutes() {
    for (int n = 1; n <= kBrutes; ++n) {
        const int brute =
            addGuy(demo::kBruteType, toInt(zx[1]) + n * kBruteSpacing, toInt(zy[1]), 0, 0);
        if (brute == 0) continue;
        zTeam[brute] = kEnemyTeam;
        aiLevel[brute] = kBruteAiLevel;
    }
}

// Player 1 walks right from the next frame on, and keeps walking while the key is held.
void walkRight() {
    scriptKey(flippedFrames() + 1, keyBindRight[1], true);
}

// Frames played since the level was set up.
int framesPlayed = 0;

// Player 1 stands every blow, and the level starts again when it was left (the exit was reached)
// or its opening stretch is over (where player 1 may stand at a wall with nothing coming), so
// that the frames measured are those of a player making their way in with the waves coming.
void keepPlaying() {
    zLife[1] = kFullLife;
    if (leaveLevel != 1 && ++framesPlayed < kPlayStretch) return;
    framesPlayed = 0;
    freeMap();
    levelSetup();
    addBrutes();
    walkRight();
}

class StageInPlay {
  public:
    explicit StageInPlay(int map) {
        runStartUpSteps();
        chooseArcadeGame(map);
        startGame();
        levelSetup();
        addBrutes();
        walkRight();
        framesPlayed = 0;
        for (int frame = 0; frame < kWarmUpFrames; ++frame) {
            frameStep();
            keepPlaying();
        }
    }

  private:
    DemoCopy folder_;
};

// Computer fighters alive in play.
int fightersInPlay() {
    int fighters = 0;
    for (int guy = kMaxPlayers + 1; guy <= lastCharacterSlot(); ++guy)
        fighters += zOn[guy] == 1 && zLife[guy] > 0 ? 1 : 0;
    return fighters;
}

int objectsInPlay() {
    int objects = 0;
    for (int obj = 1; obj <= lastObjectSlot(); ++obj)
        objects += objOn[obj] == 1 ? 1 : 0;
    return objects;
}

// The counters say what was in play when the timing started.
void BM_StageUpdatePass(benchmark::State& state) {
    const StageInPlay stage(static_cast<int>(state.range(0)));
    state.counters["fighters"] = fightersInPlay();
    state.counters["objects"] = objectsInPlay();
    for (auto _ : state) {
        updateGame();
        advanceFramePhases();
        frameCounter += 1;
        state.PauseTiming();
        keepPlaying();
        state.ResumeTiming();
    }
}

void BM_StageRenderPass(benchmark::State& state) {
    const StageInPlay stage(static_cast<int>(state.range(0)));
    for (auto _ : state)
        renderFrame();
}

// The render pass with the camera zoomed out to the second argument in hundredths, as a camera
// spanning fighters far apart zooms: every picture is drawn scaled. The counter is the zoom the
// camera reached.
void BM_StageRenderPassZoomed(benchmark::State& state) {
    const StageInPlay stage(static_cast<int>(state.range(0)));
    camMaxZoom = static_cast<float>(state.range(1)) / 100.0f;
    updateCamera();
    state.counters["zoom"] = camZoom;
    for (auto _ : state)
        renderFrame();
}

// Resident memory of the process in KiB.
double residentKib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// The level setup of the stage again, as a restart does it: the map freed, then loaded with its
// loading screens, twenty times. The counters are the resident memory the twenty reloads left
// behind, in all and per reload.
void BM_StageReload(benchmark::State& state) {
    const StageInPlay stage(static_cast<int>(state.range(0)));
    freeMap();
    levelSetup();
    const double before = residentKib();
    for (auto _ : state) {
        freeMap();
        levelSetup();
    }
    const double grown = residentKib() - before;
    state.counters["grown_kib"] = grown;
    state.counters["grown_kib_per_reload"] = grown / static_cast<double>(state.iterations());
}

// The start of the stage as a player meets it: from the last menu choice (the menus left, the
// loading screens shown, the map and its types loaded) to the first frame of play on the screen.
// Between starts the game is back in its menus, as when a player leaves the stage.
void BM_StageStartFromMenu(benchmark::State& state) {
    const StageInPlay stage(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        freeMap();
        enterMenus();
        chooseArcadeGame(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        leaveMenus();
        startGame();
        levelSetup();
        frameStep();
    }
}

bool registerStageBenchmarks() {
    const int stages = stagesInGameFolder();
    auto* update = benchmark::RegisterBenchmark("BM_StageUpdatePass", BM_StageUpdatePass);
    auto* render = benchmark::RegisterBenchmark("BM_StageRenderPass", BM_StageRenderPass);
    auto* reload = benchmark::RegisterBenchmark("BM_StageReload", BM_StageReload);
    auto* start = benchmark::RegisterBenchmark("BM_StageStartFromMenu", BM_StageStartFromMenu);
    for (auto* bench : {update, render, reload, start}) {
        bench->ArgName("stage")->Unit(benchmark::kMillisecond);
        for (int map = 1; map <= stages; ++map)
            bench->Arg(map);
    }
    auto* zoomed =
        benchmark::RegisterBenchmark("BM_StageRenderPassZoomed", BM_StageRenderPassZoomed);
    zoomed->ArgNames({"stage", "zoom"})->Unit(benchmark::kMillisecond);
    for (int map = 1; map <= stages; ++map) {
        for (const int zoom : {85, 70})
            zoomed->Args({map, zoom});
    }
    // A minute of play: three openings of the stage, the same frames in every run.
    update->Iterations(kPlayedStretches * kPlayStretch);
    reload->Iterations(kReloads);
    return true;
}

const bool stageBenchmarksRegistered = registerStageBenchmarks();

}  // namespace
