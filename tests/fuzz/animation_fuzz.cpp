// Random bytes as gfx/1\a1.dat: the animation file reader must answer every file with the tables
// filled or the runtime error, never a crash or a read outside a table.
#include <cstddef>
#include <cstdint>

#include "characters/animation_tables.h"
#include "characters/character_type_files.h"
#include "characters/character_types.h"
#include "fuzz/fuzz_support.h"
#include "shared/constant_tables.h"
#include "shared/table_reset.h"

namespace {

// What level setup does before it loads the level's types; the tables of a reused set are
// cleared by the reader itself.
void freeAllTypes() {
    clearTable(aniSetUsed);
    clearTable(typeLoaded);
    clearTable(typeAniSet);
    clearTable(typeLoading);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runOnFile(data, size, "gfx/1/a1.dat", [] {
        static const bool named = [] {
            fillImageFolderNames();
            return true;
        }();
        (void)named;
        freeAllTypes();
        loadCharType(1);
    });
    return 0;
}
