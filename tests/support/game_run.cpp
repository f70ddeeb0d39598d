/*
 * Forks a child that plays the real game while the parent waits and collects its output. The child
 * sends its streams to two files beside the program folder, sets up the platform, runs the script
 * and starts the application. The parent reads those files only after the child has ended, then
 * deletes them. Two runs on one folder must not overlap, as they would share the files.
 */
#include "support/game_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "main/start_up.h"
#include "platform/runtime.h"
#include "platform/test_seams.h"
#include "support/captured_output.h"

namespace {

// A game that never reaches its end (a script that forgot to quit) dies of the alarm instead of
// hanging the suite.
constexpr unsigned kChildSecondsAtMost = 120;

// A file that cannot be opened gives an empty text.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void redirect(int stream, const std::filesystem::path& path) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(file, stream);
    close(file);
}

[[noreturn]] void runChild(const std::filesystem::path& folder, const std::filesystem::path& out,
                           const std::filesystem::path& err, const std::function<void()>& script,
                           bool headless) {
    // Set first, so that the limit covers the script and start-up as well.
    alarm(kChildSecondsAtMost);
    redirect(STDOUT_FILENO, out);
    redirect(STDERR_FILENO, err);
    if (headless) useHeadlessDrivers();
    useManualClock(true);
    useProgramFolder(folder.string());
    // Runs after the clock and folder are set, so it can change them, and before start-up, which
    // reads what it queued.
    if (script) script();
    exitProgram(startApplication());
}

GameRun runGameOn(const std::filesystem::path& folder, const std::function<void()>& script,
                  bool headless) {
    const std::filesystem::path out = folder.parent_path() / (folder.filename().string() + ".out");
    const std::filesystem::path err = folder.parent_path() / (folder.filename().string() + ".err");
    // Text still buffered at the fork would be copied into the child and could turn up in its
    // output too.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) runChild(folder, out, err, script, headless);
    GameRun run;
    int status = 0;
    waitpid(child, &status, 0);
    // A death by signal is reported as 128 plus its number, as shells do: the alarm, signal 14,
    // gives 142.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = readAll(out);
    run.err = readAll(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return run;
}

}  // namespace

std::vector<std::string> GameRun::logLines() const {
    return linesOf(out);
}

GameRun runGame(const std::filesystem::path& folder, const std::function<void()>& script) {
    return runGameOn(folder, script, true);
}

GameRun runGameOnSystemDrivers(const std::filesystem::path& folder,
                               const std::function<void()>& script) {
    return runGameOn(folder, script, false);
}

// Files of the same name are overwritten, while others already in the folder stay.
void copyDemoContent(const std::filesystem::path& folder) {
    std::filesystem::copy(TARVOSS_DEMO_DIR, folder,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}
