// Random bytes as maps/amap1.dat: the map loader must answer every file with the tables filled
// or the runtime error, never a crash or a read outside a table; a map that loads is then set up
// as a level of the demo content and its world runs for a few frames.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "characters/character_slots.h"
#include "frontend/menu_tables.h"
#include "fuzz/fuzz_support.h"
#include "main/frame_update.h"
#include "main/level_loop.h"
#include "main/level_setup.h"
#include "main/map_cleanup.h"
#include "main/start_up.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "world/map_file.h"
#include "world/platforms.h"
#include "world/world_reset.h"

namespace {

constexpr int kFramesPlayed = 3;
constexpr int kMenuLives = 3;

// The highest platform row any input has touched since the last reset.
int touchedPlatforms = kMaxPlatforms;

// The demo content around the fuzzed map, and the start-up the game makes once.
void startTheGameOnce() {
    static const bool started = [] {
        std::filesystem::copy(TARVOSS_GAME_DIR, fuzzFolder(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(fuzzFolder() / "tarvoss");
        runGuarded(runStartUpSteps);
        return true;
    }();
    (void)started;
}

// What the menus leave behind when an arcade game of map 1 starts.
void chooseArcadeGame() {
    zzamount = kMaxPlayers;
    for (int p = 1; p <= kMaxPlayers; ++p)
        zOn[p] = menuPlayerOn[p];
    vsLives = kMenuLives;
    gameMode = kArcadeMode;
    DIFFICULTY = kNormal;
    curMap = 1;
}

void noteTouchedPlatforms() {
    touchedPlatforms = std::max(touchedPlatforms, std::clamp(platAmount, 0, kMaxPlatforms));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    startTheGameOnce();
    bool loaded = false;
    runOnFile(data, size, "maps/amap1.dat", [&] {
        resetWorldTablesUpToPlatform(touchedPlatforms);
        touchedPlatforms = 0;
        curMap = 1;
        gameMode = kArcadeMode;
        loadMap(1);
        loaded = true;
    });
    noteTouchedPlatforms();
    if (!loaded) return 0;
    runGuarded([] {
        chooseArcadeGame();
        startGame();
        levelSetup();
        for (int frame = 0; frame < kFramesPlayed && leaveLevel != 1; ++frame)
            updateGame();
    });
    noteTouchedPlatforms();
    runGuarded(freeMap);
    return 0;
}
