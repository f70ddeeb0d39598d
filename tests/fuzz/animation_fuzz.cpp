// Random bytes as the animation files of a type, gfx/1\a1.dat to a25.dat, one part of the input
// each: the animation file reader must answer every type with the tables filled or the runtime
// error, never a crash or a read outside a table.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "characters/animation_files.h"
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

std::string animationFile(int n) {
    return "gfx/1/a" + std::to_string(n) + ".dat";
}

// Part n of the input becomes file n; the files the input has no part for are not there.
void writeTypeFiles(const uint8_t* data, size_t size) {
    static int filesThere = kAnimationFilesPerType;  // what the inputs before may have left
    const auto parts = inputParts(data, size);
    const int files = std::min(static_cast<int>(parts.size()), kAnimationFilesPerType);
    for (int n = 1; n <= files; ++n)
        writeInput(animationFile(n), parts[static_cast<std::size_t>(n - 1)]);
    for (int n = files + 1; n <= filesThere; ++n)
        std::filesystem::remove(fuzzFolder() / animationFile(n));
    filesThere = files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool named = [] {
        fillImageFolderNames();
        return true;
    }();
    (void)named;
    writeTypeFiles(data, size);
    runGuarded([] {
        freeAllTypes();
        loadCharType(1);
    });
    return 0;
}
