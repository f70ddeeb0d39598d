// Loading a large map: 2,000 platforms and 1,500 pieces in each of six layers.
#include <benchmark/benchmark.h>

#include "contentkit/map_writer.h"
#include "contentkit/temp_folder.h"
#include "platform/runtime.h"
#include "platform/test_seams.h"
#include "shared/game_state.h"
#include "world/map_file.h"
#include "world/world_reset.h"

namespace {

contentkit::MapData largeMap() {
    contentkit::MapData map;
    map.platforms.resize(2000);
    // Fifty rows of forty platforms, 60 apart across and 20 down: platform 1999 has column 39 and
    // row 49, so it lies at x 2340, y 980.
    for (std::size_t i = 0; i < map.platforms.size(); ++i) {
        map.platforms[i].x = static_cast<float>(i % 40) * 60.0f;
        map.platforms[i].y = static_cast<float>(i / 40) * 20.0f;
    }
    map.layers.resize(6);
    for (auto& layer : map.layers)
        layer.pieces.resize(1500);
    return map;
}

void BM_LoadLargeMap(benchmark::State& state) {
    contentkit::TempFolder folder;
    // Written once before the loop, so the time holds reading the map but not making it.
    contentkit::writeMapData(folder.file("maps/amap1.dat"), largeMap());
    useHeadlessDrivers();
    useManualClock(true);
    useProgramFolder(folder.path().string());
    startPlatform();
    // The tables are emptied inside the timed loop, so each pass measures a reset and a load
    // together.
    for (auto _ : state) {
        resetWorldTables();
        curMap = 1;
        gameMode = 1;
        loadMap(1);
    }
    stopPlatform();
}
BENCHMARK(BM_LoadLargeMap)->Unit(benchmark::kMillisecond);

}  // namespace
