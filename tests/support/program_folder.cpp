/*
 * Runs the platform inside a temporary folder, choosing drivers, clock and folder before the
 * start; the destructor stops it, then restores the working directory.
 */
#include "support/program_folder.h"

#include "platform/runtime.h"
#include "platform/test_seams.h"

ProgramFolder::ProgramFolder() : previous_(std::filesystem::current_path()) {
    useHeadlessDrivers();
    useManualClock(true);
    useProgramFolder(folder_.path().string());
    startPlatform();
}

ProgramFolder::~ProgramFolder() {
    stopPlatform();
    std::filesystem::current_path(previous_);
}
