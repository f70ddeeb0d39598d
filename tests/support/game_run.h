#pragma once
// Runs the real game in a child process, headless, on the manual clock, in a given program
// folder, and reports what a player's terminal would show: the log, the error text and the exit
// status.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct GameRun {
    int status = -1;
    std::string out;
    std::string err;

    std::vector<std::string> logLines() const;
};

// `script` runs in the child before start-up; it queues scripted input and similar.
GameRun runGame(const std::filesystem::path& folder, const std::function<void()>& script = {});

// The same on the drivers SDL chooses itself, as a player's start meets them, in the environment
// the script leaves: it runs before start-up.
GameRun runGameOnSystemDrivers(const std::filesystem::path& folder,
                               const std::function<void()>& script = {});

// Copies the demo content as the build wrote it: not the game folder, where a game started by
// hand leaves its settings and progress, but the writer's own folder, which nothing runs in.
void copyDemoContent(const std::filesystem::path& folder);
