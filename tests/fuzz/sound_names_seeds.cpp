// Writes the seed files of sound_names_fuzz into the folder given: the demo's own sounds folder
// listing, and names the listing must skip or split.
#include <filesystem>
#include <string>

#include "fuzz/seed_files.h"

namespace {

seeds::Bytes lines(const std::string& text) {
    return seeds::Bytes(text.begin(), text.end());
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path game;
    if (!seeds::readArguments(argc, argv, folder, game)) return 2;
    std::string demo;
    for (const auto& file : seeds::demoFiles(game, "sounds", ".wav"))
        demo += file.filename().string() + "\n";
    contentkit::writeFileBytes(folder / "demo-listing.txt", lines(demo));
    contentkit::writeFileBytes(
        folder / "odd-names.txt",
        lines("sfx12-big-punch.wav\nsfx.wav\nsfxabc-x.wav\nsfx128-top.wav\nsfx129-over.wav\n"
              "sfx7\nmusic1.wav\nsfx0012-lead.wav\nsfx-1-minus.wav\n"));
    return 0;
}
