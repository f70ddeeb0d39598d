#include "fuzz/fuzz_support.h"

#include <filesystem>
#include <fstream>

#include "contentkit/temp_folder.h"
#include "platform/runtime.h"
#include "platform/test_seams.h"

namespace {

contentkit::TempFolder& fuzzFolder() {
    static contentkit::TempFolder folder;
    static const bool started = [] {
        useHeadlessDrivers();
        useManualClock(true);
        useProgramFolder(folder.path().string());
        throwOnRuntimeError(true);
        startPlatform();
        return true;
    }();
    (void)started;
    return folder;
}

}  // namespace

void runOnFile(const std::uint8_t* data, std::size_t size, const std::string& relativePath,
               const std::function<void()>& load) {
    const std::filesystem::path file = fuzzFolder().file(relativePath);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        load();
    } catch (const RuntimeErrorThrown&) {
        closeAllStreams();
    }
}
