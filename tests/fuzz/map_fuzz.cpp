// Random bytes as maps/amap1.dat: the map loader must answer every file with the tables filled
// or the runtime error, never a crash or a read outside a table; a map that loads is set up as a
// level and its world runs for a few frames. The level is the demo content with light stand-ins
// for its fighters (one group per animation), so the time goes to the map, not to the fighters'
// files, which the animation target covers.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "characters/character_slots.h"
#include "characters/character_types.h"
#include "contentkit/character_writer.h"
#include "frontend/menu_tables.h"
#include "fuzz/fuzz_support.h"
#include "gameobjects/object_type_files.h"
#include "main/frame_update.h"
#include "main/level_loop.h"
#include "main/level_setup.h"
#include "main/map_cleanup.h"
#include "main/start_up.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"

namespace {

constexpr int kFramesPlayed = 3;
constexpr int kMenuLives = 3;

// The demo's fighters (and the fixed types level setup loads) as light stand-ins.
void writeLightFighters() {
    for (int type = 1; type <= kMaxCharTypeId; ++type) {
        const std::filesystem::path folder = fuzzFolder() / "gfx" / std::to_string(type);
        if (!std::filesystem::exists(folder)) continue;
        std::filesystem::remove_all(folder);
        contentkit::CharacterTypeFiles light;
        light.type = type;
        contentkit::writeCharacterType(fuzzFolder(), light);
    }
}

// The demo content around the fuzzed map, and the start-up the game makes once.
void startTheGameOnce() {
    static const bool started = [] {
        std::filesystem::copy(TARVOSS_DEMO_DIR, fuzzFolder(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        writeLightFighters();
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    startTheGameOnce();
    // One level follows another as in the game: level setup starts each from the map, with no
    // reset of the world's tables between them (which would also forget the scenery images the
    // game keeps loaded, and load them anew every time).
    runOnFile(data, size, "maps/amap1.dat", [] {
        chooseArcadeGame();
        startGame();
        // Level setup loads the map first; a map the loader refuses ends the input there.
        levelSetup();
        for (int frame = 0; frame < kFramesPlayed && leaveLevel != 1; ++frame)
            updateGame();
    });
    // What the map cleanup does between levels: the object types the map loaded are forgotten,
    // so that map after map never fills their table.
    runGuarded([] {
        freeMap();
        reloadObjectTypes();
    });
    return 0;
}
