// Random bytes as maps/amap1.dat, taken through the steps of level setup that the map alone
// drives: the map and its start points, the platform grid, the zones that follow platforms, the
// spawners and trigger areas armed, the scenery pieces; then the map's own motion (platforms,
// trigger areas, scenery and its animations) runs for a few frames. No character type is loaded,
// so that over a thousand maps a second reach the sums and products of their values, where
// map_fuzz, which plays every map with its fighters, tries a handful.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "characters/character_slots.h"
#include "characters/start_positions.h"
#include "fuzz/fuzz_support.h"
#include "main/level_setup.h"
#include "main/scenery_motion.h"
#include "main/start_up.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "world/platform_motion.h"
#include "world/scenery_tiles.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kFramesMoved = 3;

// A program folder with no content but the map and an empty sounds folder, which start-up
// needs: every object type, sound and picture the map names is missing, which costs the loaders
// a line, and the time goes to the map's own tables.
void startTheGameOnce() {
    static const bool started = [] {
        std::filesystem::create_directories(fuzzFolder() / "sounds");
        runGuarded(runStartUpSteps);
        return true;
    }();
    (void)started;
}

// An arcade game of map 1 on NORMAL with nobody in play: the players' slots get their start
// points, and no character acts on the map.
void chooseEmptyArcadeGame() {
    zzamount = kMaxPlayers;
    for (int slot = 1; slot <= kMaxCharacters; ++slot)
        zOn[slot] = 0;
    gameMode = kArcadeMode;
    DIFFICULTY = kNormal;
    curMap = 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    startTheGameOnce();
    runOnFile(data, size, "maps/amap1.dat", [] {
        chooseEmptyArcadeGame();
        // The map loader comes first; a map it refuses ends the input there.
        SETPOS();
        prepareMapTables();
        for (int frame = 0; frame < kFramesMoved; ++frame) {
            updateTriggerAreas();
            updatePlatforms();
            moveScenery();
            updateTileAnimations();
        }
    });
    // No map cleanup between maps: with no content in the folder, a map loads nothing that the
    // next one could run out of.
    return 0;
}
