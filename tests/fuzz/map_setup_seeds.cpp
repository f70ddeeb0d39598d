// Writes the seed maps of map_setup_fuzz into the folder given: the content kit's small maps that
// fill every section. The demo's stages, some seventy times their size, would slow every input
// down to the pace of their scenery.
#include <filesystem>

#include "fuzz/seed_maps.h"

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path game;
    if (!seeds::readArguments(argc, argv, folder, game)) return 2;
    seeds::writeKitMaps(folder);
    return 0;
}
