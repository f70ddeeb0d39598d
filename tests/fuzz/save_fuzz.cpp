// Random bytes as save.dat: the progress reader must take every file whole or keep it aside and
// start a new progress, never a crash or a read outside a table.
#include <cstddef>
#include <cstdint>

#include "frontend/progress_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runOnFile(data, size, "save.dat", readSaveFile);
    return 0;
}
