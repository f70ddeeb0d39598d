// The frame passes of every demo stage in play: the stage as the arcade menu starts it on NORMAL,
// with three fighting brutes beside player 1, played a few seconds with player 1 walking right
// (so that the stage's waves come in as their points come into view) before the timing starts.
// Player 1 stands every blow; the update pass goes on through the stage's first twenty seconds,
// started again and again; the render passes draw frames of that play, the world updated between
// them. The stages are the maps the build wrote into its game folder, so new stages and waves are
// measured as they come.
// The headless renderer is SDL's software renderer, the one a machine without a GPU plays on.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>

#include "arcade_stages.h"
#include "characters/add_guy.h"
#include "characters/character_slots.h"
#include "demo/fighters.h"
#include "demo_copy.h"
#include "fresh_process.h"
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
#include "process_memory.h"
#include "shared/camera_state.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "stage_play.h"

namespace {

constexpr int kWarmUpFrames = 180;  // three seconds: the first waves are in the field
constexpr int kReloads = 20;
constexpr int kPlayedStretches = 3;
constexpr int kFreshStarts = 5;
constexpr double kScreenPixels = 1024.0 * 768.0;

class StageInPlay {
  public:
    explicit StageInPlay(int map, float zoom = kOwnSize) {
        holdZoom(zoom);
        runStartUpSteps();
        chooseArcadeGame(map);
        startGame();
        levelSetup();
        beginPlay();
        for (int frame = 0; frame < kWarmUpFrames; ++frame) {
            frameStep();
            keepPlaying();
        }
    }

    ~StageInPlay() { holdZoom(kOwnSize); }
    StageInPlay(const StageInPlay&) = delete;
    StageInPlay& operator=(const StageInPlay&) = delete;

  private:
    DemoCopy folder_;
};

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

// The zoom the camera reached and the computer fighters and objects in play, summed over the
// frames and reported on average per frame. A stage with nobody to fight fails.
class PlayTally {
  public:
    void count() {
        zooms_ += camZoom;
        fighters_ += fightersInPlay();
        objects_ += objectsInPlay();
    }

    void report(benchmark::State& state) const {
        const auto frames =
            static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["zoom"] = zooms_ / frames;
        state.counters["fighters"] = fighters_ / frames;
        state.counters["objects"] = objects_ / frames;
        state.counters["backdrops_put_back"] =
            static_cast<double>(backdropsPutBack() - putBackBefore_) / frames;
        state.counters["backdrop_shown"] =
            static_cast<double>(backdropPixelsPutBack() - pixelsBefore_) / frames / kScreenPixels;
        if (fighters_ == 0.0) state.SkipWithError("no fighter in play");
    }

  private:
    double zooms_ = 0.0;
    double fighters_ = 0.0;
    double objects_ = 0.0;
    int putBackBefore_ = backdropsPutBack();
    std::int64_t pixelsBefore_ = backdropPixelsPutBack();
};

// Frames of play drawn, the world updated between them, at the zoom given in hundredths (the
// camera's own when none is given), with the play's tally.
void renderPasses(benchmark::State& state, float zoom) {
    const StageInPlay stage(static_cast<int>(state.range(0)), zoom);
    PlayTally tally;
    for (auto _ : state) {
        state.PauseTiming();
        updateGame();
        advanceFramePhases();
        frameCounter += 1;
        keepPlaying();
        tally.count();
        state.ResumeTiming();
        renderFrame();
    }
    tally.report(state);
}

void BM_StageRenderPass(benchmark::State& state) {
    renderPasses(state, kOwnSize);
}

// Every picture drawn scaled, as a camera spanning fighters far apart zooms out.
void BM_StageRenderPassZoomed(benchmark::State& state) {
    renderPasses(state, static_cast<float>(state.range(1)) / 100.0f);
}

// Whole frames of play: the update pass, the render pass and the end of the frame, as the level
// loop runs them, with the play's tally.
void playFrames(benchmark::State& state, float zoom) {
    const StageInPlay stage(static_cast<int>(state.range(0)), zoom);
    PlayTally tally;
    for (auto _ : state) {
        frameStep();
        state.PauseTiming();
        keepPlaying();
        tally.count();
        state.ResumeTiming();
    }
    tally.report(state);
}

void BM_StagePlayFrame(benchmark::State& state) {
    playFrames(state, kOwnSize);
}

void BM_StagePlayFrameZoomed(benchmark::State& state) {
    playFrames(state, static_cast<float>(state.range(1)) / 100.0f);
}

// The zoom of a camera reframing fighters that part and close in again, sliding every frame
// from 1 out to 0.7 and back over two seconds.
float driftingZoom(int frame) {
    constexpr int kFramesEachWay = 60;
    const int along = frame % (2 * kFramesEachWay);
    const int out = along < kFramesEachWay ? along : 2 * kFramesEachWay - along;
    return 1.0f - 0.3f * static_cast<float>(out) / kFramesEachWay;
}

// Frames of play with the zoom sliding, so that pictures seldom land at one scaled size for long.
void BM_StagePlayFrameDriftingZoom(benchmark::State& state) {
    const StageInPlay stage(static_cast<int>(state.range(0)));
    PlayTally tally;
    int frame = 0;
    for (auto _ : state) {
        frameStep();
        state.PauseTiming();
        holdZoom(driftingZoom(++frame));
        keepPlaying();
        tally.count();
        state.ResumeTiming();
    }
    tally.report(state);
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

// The start of the stage as a player meets it again: from the last menu choice (the menus left,
// the loading screens shown, the map and its types loaded) to the first frame of play on the
// screen, in a process that has played the stage before. Between starts the game is back in its
// menus, as when a player leaves the stage.
void BM_StageStartFromMenuWarm(benchmark::State& state) {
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

double mib(double kib) {
    return kib / 1024.0;
}

// The first start of the stage in a freshly started game, each in a process of its own; the
// counters are the resident memory then and the most the process held.
void BM_StageStartFromMenu(benchmark::State& state) {
    for (auto _ : state) {
        const FreshRun run = stageStartInFreshProcess(static_cast<int>(state.range(0)));
        if (!run.ok) {
            state.SkipWithError("the fresh process failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        state.counters["resident_mib"] = mib(run.residentKib);
        state.counters["peak_mib"] = mib(run.peakKib);
    }
}

// The memory of a stage in a freshly started game: resident at its first frame of play, after
// twenty seconds of play as the other stage benchmarks play it, after twenty restarts after that,
// and at most. The time is that of the first start.
void BM_StageMemory(benchmark::State& state) {
    for (auto _ : state) {
        const FreshRun run = stagePlayInFreshProcess(static_cast<int>(state.range(0)));
        if (!run.ok) {
            state.SkipWithError("the fresh process failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        state.counters["resident_mib"] = mib(run.residentKib);
        state.counters["played_mib"] = mib(run.playedKib);
        state.counters["restarted_mib"] = mib(run.restartedKib);
        state.counters["peak_mib"] = mib(run.peakKib);
    }
}

// The program's start, headless, from its process starting to the first menu frame shown.
void BM_StartUpToMenu(benchmark::State& state) {
    for (auto _ : state) {
        const FreshRun run = startUpInFreshProcess();
        if (!run.ok) {
            state.SkipWithError("the fresh process failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        state.counters["resident_mib"] = mib(run.residentKib);
    }
}
BENCHMARK(BM_StartUpToMenu)
    ->UseManualTime()
    ->Iterations(kFreshStarts)
    ->Unit(benchmark::kMillisecond);

bool registerStageBenchmarks() {
    const int stages = stagesInGameFolder();
    auto* update = benchmark::RegisterBenchmark("BM_StageUpdatePass", BM_StageUpdatePass);
    auto* render = benchmark::RegisterBenchmark("BM_StageRenderPass", BM_StageRenderPass);
    auto* play = benchmark::RegisterBenchmark("BM_StagePlayFrame", BM_StagePlayFrame);
    auto* reload = benchmark::RegisterBenchmark("BM_StageReload", BM_StageReload);
    auto* start = benchmark::RegisterBenchmark("BM_StageStartFromMenu", BM_StageStartFromMenu);
    auto* warm =
        benchmark::RegisterBenchmark("BM_StageStartFromMenuWarm", BM_StageStartFromMenuWarm);
    auto* memory = benchmark::RegisterBenchmark("BM_StageMemory", BM_StageMemory);
    auto* drifting = benchmark::RegisterBenchmark("BM_StagePlayFrameDriftingZoom",
                                                  BM_StagePlayFrameDriftingZoom);
    for (auto* bench : {update, render, play, reload, start, warm, memory, drifting}) {
        bench->ArgName("stage")->Unit(benchmark::kMillisecond);
        for (int map = 1; map <= stages; ++map)
            bench->Arg(map);
    }
    auto* zoomed =
        benchmark::RegisterBenchmark("BM_StageRenderPassZoomed", BM_StageRenderPassZoomed);
    auto* zoomedPlay =
        benchmark::RegisterBenchmark("BM_StagePlayFrameZoomed", BM_StagePlayFrameZoomed);
    for (auto* bench : {zoomed, zoomedPlay}) {
        bench->ArgNames({"stage", "zoom"})->Unit(benchmark::kMillisecond);
        for (int map = 1; map <= stages; ++map) {
            for (const int zoom : {85, 70})
                bench->Args({map, zoom});
        }
    }
    // A minute of play: three openings of the stage, the same frames in every run.
    update->Iterations(kPlayedStretches * kPlayStretch);
    reload->Iterations(kReloads);
    start->UseManualTime()->Iterations(kFreshStarts);
    memory->UseManualTime()->Iterations(1);
    return true;
}

const bool stageBenchmarksRegistered = registerStageBenchmarks();

}  // namespace
