/*
 * Gives the fuzz targets one temporary program folder and one started platform, both made on first
 * use and kept for every later input of the process. An input is split into parts if needed,
 * written to files in that folder, and loaded under a guard that treats the runtime error as an
 * ordinary rejection.
 */
#include "fuzz/fuzz_support.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "contentkit/temp_folder.h"
#include "platform/runtime.h"
#include "platform/test_seams.h"

namespace {

namespace fs = std::filesystem;

contentkit::TempFolder& folder() {
    static contentkit::TempFolder made = [] {
        std::error_code error;
        // TMPDIR has to be set before the folder is constructed. The error argument makes a
        // missing /dev/shm a plain false instead of an exception.
        if (fs::is_directory("/dev/shm", error)) setenv("TMPDIR", "/dev/shm", 1);
        return contentkit::TempFolder();
    }();
    return made;
}

}  // namespace

const fs::path& fuzzFolder() {
    // The drivers, clock, folder and error mode are all chosen before the platform starts, and the
    // static makes this happen once.
    static const bool started = [] {
        useHeadlessDrivers();
        useManualClock(true);
        useProgramFolder(folder().path().string());
        throwOnRuntimeError(true);
        startPlatform();
        return true;
    }();
    (void)started;
    return folder().path();
}

void writeInput(const std::string& relativePath, std::span<const std::uint8_t> bytes) {
    const fs::path file = fuzzFolder() / relativePath;
    fs::create_directories(file.parent_path());
    // Truncating drops the tail of a longer earlier input, and the temporary stream closes the
    // file before a loader opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

void runGuarded(const std::function<void()>& load) {
    try {
        load();
    } catch (const RuntimeErrorThrown&) {
        // A load cut short by the error can leave its file open, which would carry over into the
        // next input. Other exceptions pass through and end the run.
        closeAllStreams();
    }
}

void runOnFile(const std::uint8_t* data, std::size_t size, const std::string& relativePath,
               const std::function<void()>& load) {
    writeInput(relativePath, std::span(data, size));
    runGuarded(load);
}

// The parts point into the input without copying, so they last only as long as it does. There is
// one part more than there are separators, and an empty input gives one empty part.
std::vector<std::span<const std::uint8_t>> inputParts(const std::uint8_t* data, std::size_t size) {
    std::vector<std::span<const std::uint8_t>> parts;
    const std::uint8_t* start = data;
    const std::uint8_t* const end = data + size;
    while (true) {
        const auto left = static_cast<std::size_t>(end - start);
        const auto* next = static_cast<const std::uint8_t*>(
            memmem(start, left, kPartSeparator.data(), kPartSeparator.size()));
        if (next == nullptr) {
            parts.emplace_back(start, end);
            return parts;
        }
        parts.emplace_back(start, next);
        start = next + kPartSeparator.size();
    }
}
