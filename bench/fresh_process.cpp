/*
 * Runs a measurement in a newly spawned copy of the benchmark program and brings its numbers back
 * through a pipe. The parent copies the demo content to a temporary folder, spawns itself with the
 * run's kind, folder, map and pipe descriptor as arguments, then waits for the report and the
 * exit. In the child, runAskedFreshProcess recognises those arguments, does the run and writes one
 * Report. Both ends are the same executable, so the struct crosses as raw bytes.
 */
#include "fresh_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "arcade_stages.h"
#include "contentkit/temp_folder.h"
#include "demo_copy.h"
#include "main/level_loop.h"
#include "main/level_setup.h"
#include "main/map_cleanup.h"
#include "main/menu_loop.h"
#include "main/start_up.h"
#include "platform/runtime.h"
#include "platform/test_seams.h"
#include "process_memory.h"
#include "stage_play.h"

extern char** environ;

namespace {

constexpr std::string_view kRunArgument = "--fresh-process-run";
constexpr int kRestarts = 20;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The report a run writes down its pipe: FreshRun's numbers after `ok`.
struct Report {
    double seconds = 0;
    double residentKib = 0;
    double playedKib = 0;
    double restartedKib = 0;
    double peakKib = 0;
};

bool readWhole(int fd, void* into, std::size_t size) {
    auto* bytes = static_cast<char*>(into);
    std::size_t done = 0;
    while (done < size) {
        // A pipe may hand over fewer bytes than asked, say 16 of 40 and then 24, so the loop adds
        // them up; end of file or an error before the last byte gives false.
        const ssize_t got = read(fd, bytes + done, size - done);
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

void writeWhole(int fd, const Report& report) {
    const auto* bytes = reinterpret_cast<const char*>(&report);
    std::size_t done = 0;
    while (done < sizeof report) {
        const ssize_t put = write(fd, bytes + done, sizeof report - done);
        if (put <= 0) return;
        done += static_cast<std::size_t>(put);
    }
}

// Starts this program again for the run named by `kind` and waits for its report. With
// fromSpawn the span is the time from the start of the process to the report's arrival.
FreshRun runInFreshProcess(const std::string& kind, int map, bool fromSpawn) {
    const contentkit::TempFolder folder;
    copyDemoContent(folder.path());
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> arguments = {program,
                                          std::string(kRunArgument),
                                          kind,
                                          folder.path().string(),
                                          std::to_string(map),
                                          std::to_string(pipeEnds[1])};
    // These pointers lead into the strings of arguments, so that vector must not change before the
    // spawn; the closing null ends the list.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's own write end has to be closed before the read: while it stays open, a child
    // that dies without reporting brings no end of file, and readWhole would block forever.
    close(pipeEnds[1]);
    Report report;
    const bool reported = spawned == 0 && readWhole(pipeEnds[0], &report, sizeof report);
    // Taken before waitpid, so the child's shutdown is not in the span.
    const double arrival = secondsSince(start);
    close(pipeEnds[0]);
    int status = 0;
    if (spawned == 0) waitpid(child, &status, 0);
    // A full report counts only if the child also exited with 0, so a crash during its shutdown
    // gives ok false.
    if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return {true,
            fromSpawn ? arrival : report.seconds,
            report.residentKib,
            report.playedKib,
            report.restartedKib,
            report.peakKib};
}

// The program's own start, as startApplication makes it, up to the first menu frame shown.
void startUpToMenu(const std::string& folder) {
    useHeadlessDrivers();
    useManualClock(true);
    useProgramFolder(folder);
    startPlatform();
    runStartUpSteps();
    enterMenus();
    menuPass();
}

void reportStartUp(const std::string& folder, int fd) {
    startUpToMenu(folder);
    // Seconds stay 0 because the parent uses its own arrival time, which also covers the creation
    // of the process.
    writeWhole(fd, {0, residentKib(), 0, 0, peakResidentKib()});
}

void reportStageStart(const std::string& folder, int map, int fd, bool thenPlay) {
    startUpToMenu(folder);
    chooseArcadeGame(map);
    const Clock::time_point start = Clock::now();
    leaveMenus();
    startGame();
    levelSetup();
    frameStep();
    Report report;
    report.seconds = secondsSince(start);
    report.residentKib = residentKib();
    if (!thenPlay) {
        report.peakKib = peakResidentKib();
        writeWhole(fd, report);
        return;
    }
    beginPlay();
    // The frame stepped before beginPlay is the first of the stretch, so 1,199 follow. keepPlaying
    // counts to 1,199 here, one short of its own restart at 1,200, and starts the level over only
    // if it was left.
    for (int frame = 1; frame < kPlayStretch; ++frame) {
        frameStep();
        keepPlaying();
    }
    report.playedKib = residentKib();
    for (int restart = 0; restart < kRestarts; ++restart) {
        freeMap();
        levelSetup();
    }
    report.restartedKib = residentKib();
    report.peakKib = peakResidentKib();
    writeWhole(fd, report);
}

}  // namespace

FreshRun startUpInFreshProcess() {
    return runInFreshProcess("start-up", 0, true);
}

FreshRun stageStartInFreshProcess(int map) {
    return runInFreshProcess("stage", map, false);
}

FreshRun stagePlayInFreshProcess(int map) {
    return runInFreshProcess("stage-play", map, false);
}

bool runAskedFreshProcess(int argc, char** argv) {
    if (argc != 6 || argv[1] != kRunArgument) return false;
    const std::string kind = argv[2];
    const std::string folder = argv[3];
    const int map = std::atoi(argv[4]);
    const int fd = std::atoi(argv[5]);
    // An unknown kind writes nothing; closing fd then gives the parent end of file and a failed
    // run.
    if (kind == "start-up") {
        reportStartUp(folder, fd);
    } else if (kind == "stage" || kind == "stage-play") {
        reportStageStart(folder, map, fd, kind == "stage-play");
    }
    close(fd);
    stopPlatform();
    return true;
}
