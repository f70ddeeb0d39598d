// Writes the seed files of editor_summaries_fuzz into the folder given: an object summary, an
// animation summary and a recent bar joined as one input, and files whose counts and ids lie.
#include <filesystem>

#include "contentkit/editor_summary_writer.h"
#include "fuzz/seed_files.h"

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path game;
    if (!seeds::readArguments(argc, argv, folder, game)) return 2;
    contentkit::writeFileBytes(
        folder / "summaries.bin",
        seeds::joinParts({contentkit::encodeObjectSummary({0, 2, 1, 0, 0, "Rock", 0, 80, 1, 1}),
                          contentkit::encodeAnimationSummary({"idle", 1, 1, 1, {}}),
                          contentkit::encodeEditorCommon({{1, 2, 3}, {}})}));
    contentkit::writeFileBytes(
        folder / "lying.bin",
        seeds::joinParts({contentkit::encodeObjectSummary({0, 999, 1, 0, 0, "x", 0, 500, -1, 0}),
                          contentkit::encodeAnimationSummary({"", -4, 0, 0, {}}),
                          contentkit::encodeEditorCommon({{0, 301, 7}, 12})}));
    return 0;
}
