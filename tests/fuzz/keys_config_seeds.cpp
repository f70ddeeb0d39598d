// Writes the seed files of keys_config_fuzz into the folder given: the demo's own controls, all
// zeros, and bindings beyond what the controls can hold.
#include <filesystem>

#include "contentkit/settings_writer.h"
#include "fuzz/seed_files.h"

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path game;
    if (!seeds::readArguments(argc, argv, folder, game)) return 2;
    seeds::copyDemoFiles(game, ".", ".cfg", folder, 10);
    contentkit::writeKeysConfig(folder / "zeros.cfg", {});
    contentkit::KeysConfig wild{};
    wild[1] = {1, 4, {256, -5, 38, 40, 65, 83, 68, 70, 87}, {0, 0, 0, 0, 16, 40, -1, 15, 99}};
    contentkit::writeKeysConfig(folder / "out-of-range.cfg", wild);
    return 0;
}
