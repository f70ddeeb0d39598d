// Writes the seed maps of map_fuzz into the folder given: the demo's own maps, the smallest map
// and maps that fill every section, so the fuzzer starts from files that load.
#include <filesystem>

#include "fuzz/seed_maps.h"

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path game;
    if (!seeds::readArguments(argc, argv, folder, game)) return 2;
    seeds::copyDemoFiles(game, "maps", ".dat", folder, 100);
    seeds::writeKitMaps(folder);
    return 0;
}
