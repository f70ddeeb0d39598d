// Random bytes as objects/obj1.dat: the object-type loader must answer every file with the type
// tables filled or the runtime error, never a crash or a read outside a table.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "gameobjects/object_type_files.h"
#include "gameobjects/object_types.h"
#include "shared/constant_tables.h"
#include "shared/table_reset.h"

namespace {

// What a reload does before it loads again: every spot free, no type loaded.
void forgetAllTypes() {
    clearTable(objSpot);
    clearTable(objSpotUsed);
    clearTable(objTypeLoaded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runOnFile(data, size, "objects/obj1.dat", [] {
        static const bool named = [] {
            fillImageFolderNames();
            return true;
        }();
        (void)named;
        forgetAllTypes();
        loadObjectType(1);
    });
    return 0;
}
