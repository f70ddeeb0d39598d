// One planning call of the path agent on each demo stage: player 1 standing, in turn, on every
// surface of the stage (every 16 px along it), with a target high above that no try reaches, so
// the tries run until one finds a useful move or all of them give up. The crowded case fills
// the map's platform tables with plates all round the start, to show what bounds the cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "arcade_stages.h"
#include "characters/character_slots.h"
#include "characters/path_agent.h"
#include "demo_copy.h"
#include "main/level_loop.h"
#include "main/level_setup.h"
#include "main/start_up.h"
#include "platform/numbers.h"
#include "shared/level_box.h"
#include "shared/slot_counts.h"
#include "world/platform_queries.h"
#include "world/platforms.h"

namespace {

constexpr int kSettleFrames = 30;
constexpr int kTargetAhead = 150;  // within the jump-up try's reach
constexpr int kTargetAbove = 900;  // beyond any jump
constexpr int kTargetSize = 40;
constexpr int kStep = 16;

struct Stand {
    float x;
    int plat;
};

// The top surface under x: the highest platform that spans it, 0 when none.
int surfaceUnder(float x) {
    int best = 0;
    for (int p = 1; p <= platAmount; ++p) {
        if (platOn[p] != 1 || x < platX[p] || x > platX[p] + static_cast<float>(platW[p])) continue;
        if (best == 0 || platY[p] < platY[best]) best = p;
    }
    return best;
}

std::vector<Stand> standsAlongTheStage() {
    std::vector<Stand> stands;
    for (int x = levelLeft + kStep; x < levelRight; x += kStep) {
        const int plat = surfaceUnder(static_cast<float>(x));
        if (plat != 0) stands.push_back({static_cast<float>(x), plat});
    }
    return stands;
}

void standOn(const Stand& stand) {
    zx[1] = zOldX[1] = stand.x;
    zy[1] = zOldY[1] = platY[stand.plat] - 1.0f;
    zonPlat[1] = 1;
    zPlatUnder[1] = zPlatLast[1] = stand.plat;
    zFallYspeed[1] = 0.0f;
    zSpeedX[1] = 0.0f;
}

void setUpStage(int map) {
    runStartUpSteps();
    chooseArcadeGame(map);
    startGame();
    levelSetup();
    for (int frame = 0; frame < kSettleFrames; ++frame)
        frameStep();
    showAI = 1;
}

// Planning calls for player 1 on each stand in turn, with the counters of simulated frames.
void planOnStands(benchmark::State& state, const std::vector<Stand>& stands) {
    size_t next = 0;
    long simulated = 0;
    int most = 0;
    for (auto _ : state) {
        const Stand& stand = stands[next++ % stands.size()];
        standOn(stand);
        agentTargets = {PathTarget::CreateTarget(toInt(stand.x) + kTargetAhead,
                                                 toInt(zy[1]) - kTargetAbove, kTargetSize,
                                                 kTargetSize, 1)};
        agentPersistRight[1] = agentPersistLeft[1] = 0;
        agentFailCount = 0;
        updatePathAgent(1);
        simulated += agentPlanFrames;
        most = std::max(most, agentPlanFrames);
    }
    state.counters["simulated_frames"] =
        static_cast<double>(simulated) / static_cast<double>(state.iterations());
    state.counters["most_simulated_frames"] = most;
}

void BM_PathAgentPlanning(benchmark::State& state) {
    const DemoCopy folder;
    setUpStage(static_cast<int>(state.range(0)));
    planOnStands(state, standsAlongTheStage());
}

// Plates 50 px apart across and 40 px apart down, 2,000 px each way round player 1, up to the
// platform tables' capacity; player 1 stands on every seventh.
void BM_PathAgentPlanningCrowded(benchmark::State& state) {
    constexpr int kColumns = 40;
    constexpr int kAcross = 50;
    constexpr int kDown = 40;
    constexpr int kPlateW = 40;
    constexpr int kPlateH = 8;
    constexpr int kEveryStand = 7;
    const DemoCopy folder;
    setUpStage(1);
    const float left = zx[1] - kColumns * kAcross / 2.0f;
    const float top = zy[1] - kColumns * kAcross / 2.0f;
    std::vector<Stand> stands;
    for (int n = 0; platAmount < kMaxPlatforms; ++n) {
        const int p = ++platAmount;
        platOn[p] = 1;
        platOneWay[p] = 1;
        platX[p] = left + static_cast<float>((n % kColumns) * kAcross);
        platY[p] = top + static_cast<float>((n / kColumns) * kDown);
        platW[p] = kPlateW;
        platH[p] = kPlateH;
        if (n % kEveryStand == 0) stands.push_back({platX[p] + kPlateW / 2.0f, p});
    }
    buildPlatformGrid();
    planOnStands(state, stands);
}
BENCHMARK(BM_PathAgentPlanningCrowded)->Unit(benchmark::kMicrosecond);

bool registerPathAgentBenchmark() {
    auto* bench = benchmark::RegisterBenchmark("BM_PathAgentPlanning", BM_PathAgentPlanning);
    bench->ArgName("stage")->Unit(benchmark::kMicrosecond);
    for (int map = 1; map <= stagesInGameFolder(); ++map)
        bench->Arg(map);
    return true;
}

const bool pathAgentBenchmarkRegistered = registerPathAgentBenchmark();

}  // namespace
