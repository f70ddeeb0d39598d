// Random bytes as the editor's summary files, one part of the input each: objects/obj1.dat.sat,
// gfx/1/a1.sad and editorCommon.dat. Every reader must fill its tables, refuse the values it cannot
// use or stop at the runtime error, never crash or read outside a table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frontend/editor_summaries.h"
#include "frontend/editor_tables.h"
#include "fuzz/fuzz_support.h"
#include "shared/constant_tables.h"

namespace {

const char* const kFiles[] = {"objects/obj1.dat.sat", "gfx/1/a1.sad", "editorCommon.dat"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool named = [] {
        fillImageFolderNames();
        return true;
    }();
    (void)named;
    const auto parts = inputParts(data, size);
    for (std::size_t n = 0; n < std::size(kFiles); ++n)
        writeInput(kFiles[n], n < parts.size() ? parts[n] : std::span<const uint8_t>());
    recentBoxes.clear();
    runGuarded([] { loadObjectSummary(1); });
    runGuarded([] { loadAnimHeader(1, 1); });
    runGuarded(loadEditorCommon);
    return 0;
}
