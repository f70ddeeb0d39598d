// Random bytes as keys.cfg: the controls reader must take every file, mending what the controls
// cannot hold and keeping a short file aside, never a crash.
#include <cstddef>
#include <cstdint>

#include "frontend/settings_files.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runOnFile(data, size, "keys.cfg", loadKeysConfig);
    return 0;
}
