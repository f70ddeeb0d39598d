// Writes the seed files of animation_fuzz into the folder given: a type's files joined into one
// input, from the smallest animation file and files that fill every list, carry the attribute
// block or load another type, and the demo's own fighters, so the fuzzer starts from types that
// load.
#include <filesystem>

#include "contentkit/animation_writer.h"
#include "fuzz/seed_files.h"

namespace {

using contentkit::AniGroup;
using contentkit::AnimationFile;

AnimationFile listsFile() {
    AnimationFile file;
    AniGroup& group = file.groups[0];
    group.length = 6;
    group.attack = 1;
    group.damage = 8.5f;
    group.hitSound = 3;
    group.sound = 4;
    group.imgDir = 1;
    group.imageA = 2;
    group.imageB = 3;
    group.blowObjType = 12;
    group.gotos = {{1, 5, 1, 0, 4, 0}, {3, 0, 2, 1, 0, 2}};
    group.spawns = {{16, 10, -30, 2.5f, -1.0f, 0, 1, 2, 0, 0, 3, 60}};
    group.attackCircles = {{20, 40, 30, 0}, {35, 50, 20, 0}};
    group.bodyCircles = {{0, 30, 40, 0}};
    group.extraImages = {{4, 5, 80, 10, -10, 90, 1}};
    file.headerTexts[0] = "punch";
    return file;
}

AnimationFile statsFile() {
    AnimationFile file;
    file.groups.resize(4);
    file.groups[1].loopCount = 2;
    file.groups[1].loopFrame = 3;
    file.groups[3].length = 9999;
    file.stats = contentkit::CharacterStats{};
    return file;
}

AnimationFile loaderFile() {
    AnimationFile file;
    file.groups[0].customCode = 7;
    file.groups[0].customP1 = 2;
    file.statsFlag = 2;
    return file;
}

// The demo type's first `files` files joined in file order.
seeds::Bytes demoType(const std::filesystem::path& game, int type, int files) {
    std::vector<seeds::Bytes> parts;
    for (int n = 1; n <= files; ++n)
        parts.push_back(seeds::readBytes(game / "gfx" / std::to_string(type) /
                                         ("a" + std::to_string(n) + ".dat")));
    return seeds::joinParts(parts);
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path game;
    if (!seeds::readArguments(argc, argv, folder, game)) return 2;
    using contentkit::encodeAnimationFile;
    const seeds::Bytes smallest = encodeAnimationFile(AnimationFile{});
    contentkit::writeFileBytes(folder / "smallest.dat", smallest);
    contentkit::writeFileBytes(folder / "lists.dat", encodeAnimationFile(listsFile()));
    contentkit::writeFileBytes(
        folder / "every-kind.dat",
        seeds::joinParts({encodeAnimationFile(listsFile()), encodeAnimationFile(statsFile()),
                          encodeAnimationFile(loaderFile()), smallest}));
    // The demo fighter's files one by one (each the first file of a type), and its first five
    // together: a whole demo type in one input is 150 KB, slower to run than it adds.
    seeds::copyDemoFiles(game, "gfx/1", ".dat", folder, 25);
    contentkit::writeFileBytes(folder / "demo-type1-first-five.dat", demoType(game, 1, 5));
    return 0;
}
