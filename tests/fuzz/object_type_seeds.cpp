// Writes the seed files of object_type_fuzz into the folder given: the smallest object-type file
// and files that fill every list, name other types and sounds or spawn by their parameters, so
// the fuzzer starts from files that load.
#include <filesystem>

#include "contentkit/object_type_writer.h"
#include "fuzz/seed_files.h"

namespace {

using contentkit::ObjectTypeFile;

ObjectTypeFile listsFile() {
    ObjectTypeFile file;
    file.values.width = 24;
    file.values.height = 24;
    file.values.scaleX = 1;
    file.values.scaleY = 1;
    file.values.alpha = 1;
    file.values.layer = 99;
    file.polygon = {{24, 24}, {-12, 0}, {12, 0}, {0, 24}};
    file.frames = {{2, 82, 1, 1, 0, 0}, {2, 82, 1, 2, 3, -3}, {1, 80, 4, 5, 0, 0}};
    file.text = "rock";
    file.circles = {{0, 0, 24}, {90, 10, 12}};
    return file;
}

ObjectTypeFile referencesFile() {
    ObjectTypeFile file;
    file.values.hitSpawnType = 1;
    file.values.statusEffect = 2;
    file.values.burstType = 1;
    file.values.childType = 3;
    file.values.endType = 1;
    file.values.hitSound = 44;
    file.values.soundId = 65;
    file.values.hearRange = 400;
    file.values.curFrame = 1;
    file.values.labelFont = 2;
    file.values.labelText = 3;
    return file;
}

ObjectTypeFile parametersFile() {
    ObjectTypeFile file;
    file.values.aiKind = 15;
    file.values.aiParam1 = 1;
    file.values.aiParam2 = 2.5;
    file.values.aiParam3 = 0;
    file.values.aiParam4 = 1.9;
    file.values.frameAmount = 0;
    file.values.firstFrameTime = 6;
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path game;
    if (!seeds::readArguments(argc, argv, folder, game)) return 2;
    seeds::copyDemoFiles(game, "objects", ".dat", folder, 100);
    contentkit::writeObjectType(folder / "smallest.dat", ObjectTypeFile{});
    contentkit::writeObjectType(folder / "lists.dat", listsFile());
    contentkit::writeObjectType(folder / "references.dat", referencesFile());
    contentkit::writeObjectType(folder / "parameters.dat", parametersFile());
    return 0;
}
