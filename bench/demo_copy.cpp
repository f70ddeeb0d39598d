#include "demo_copy.h"

#include <filesystem>

#include "platform/runtime.h"
#include "platform/test_seams.h"

// The writer's own folder, not the game folder, where a game started by hand leaves its
// settings and progress.
void copyDemoContent(const std::filesystem::path& to) {
    std::filesystem::copy(TARVOSS_DEMO_DIR, to,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

DemoCopy::DemoCopy() {
    copyDemoContent(folder_.path());
    useHeadlessDrivers();
    useManualClock(true);
    useProgramFolder(folder_.path().string());
    startPlatform();
}

DemoCopy::~DemoCopy() {
    stopPlatform();
}
