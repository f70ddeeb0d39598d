// Writes the seed files of game_config_fuzz into the folder given: the first-run settings, a full
// screen at another depth, and settings out of their range.
#include <filesystem>

#include "contentkit/settings_writer.h"
#include "fuzz/seed_files.h"

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path game;
    if (!seeds::readArguments(argc, argv, folder, game)) return 2;
    contentkit::writeGameConfig(folder / "first-run.cfg", {});
    contentkit::writeGameConfig(folder / "full-screen.cfg", {0, 16, 0, 0, 2, 1});
    contentkit::writeGameConfig(folder / "out-of-range.cfg", {7, 8, 3, -1, 1, 2});
    return 0;
}
