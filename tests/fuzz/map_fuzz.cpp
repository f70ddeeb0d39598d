// Random bytes as maps/amap1.dat: the map loader must answer every file with the tables filled
// or the runtime error, never a crash or a read outside a table.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "shared/game_state.h"
#include "world/map_file.h"
#include "world/world_reset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runOnFile(data, size, "maps/amap1.dat", [] {
        resetWorldTables();
        curMap = 1;
        gameMode = kArcadeMode;
        loadMap(1);
    });
    return 0;
}
