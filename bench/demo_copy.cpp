#include "demo_copy.h"

#include <filesystem>
#include <string>

#include "platform/runtime.h"
#include "platform/test_seams.h"

void copyGameFolder(const std::filesystem::path& to) {
    const std::filesystem::path game = TARVOSS_GAME_DIR;
    for (const auto& entry : std::filesystem::directory_iterator(game)) {
        const std::string name = entry.path().filename().string();
        if (name == "tarvoss" || name.starts_with(".")) continue;
        std::filesystem::copy(entry.path(), to / name,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
}

DemoCopy::DemoCopy() {
    copyGameFolder(folder_.path());
    useHeadlessDrivers();
    useManualClock(true);
    useProgramFolder(folder_.path().string());
    startPlatform();
}

DemoCopy::~DemoCopy() {
    stopPlatform();
}
