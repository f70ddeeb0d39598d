// Random bytes as game.cfg: the settings reader must take every file, mending or refusing what
// the menus could not have written, never a crash.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "shared/game_config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runOnFile(data, size, "game.cfg", [] { loadGameConfig(); });
    return 0;
}
