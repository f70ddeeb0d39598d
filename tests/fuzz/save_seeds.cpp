// Writes the seed files of save_fuzz into the folder given: a first run's save, one with a name,
// other counts and more rows than the tables hold.
#include <filesystem>
#include <numeric>

#include "contentkit/save_writer.h"
#include "fuzz/seed_files.h"

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path game;
    if (!seeds::readArguments(argc, argv, folder, game)) return 2;
    contentkit::writeSaveData(folder / "first-run.dat", {});
    contentkit::SaveData played;
    played.name = "abc";
    played.maps[1].open = 1;
    played.hubReturnX = 1234;
    played.specialValues = {11, 12, 13, 14, 15};
    played.skillRows.resize(4);
    played.extraValues = {7, 8, 9};
    std::iota(played.tableA.begin(), played.tableA.end(), 1);
    contentkit::writeSaveData(folder / "played.dat", played);
    return 0;
}
