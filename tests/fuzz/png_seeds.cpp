// Writes the seed files of png_fuzz into the folder given: the demo's own small pictures, each
// colour type the kit writes, a 16-bit picture and one whose header declares an oversized picture.
#include <filesystem>

#include "contentkit/png_writer.h"
#include "fuzz/seed_files.h"

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path game;
    if (!seeds::readArguments(argc, argv, folder, game)) return 2;
    // The demo's small pictures: a full-screen one takes longer to decode than it adds.
    for (const char* picture :
         {"gfx/stuff/HUD.png", "gfx/stuff/medal1.png", "gfx/stuff/p1.png", "gfx/stuff/lineH.png",
          "gfx/1/1_1.png", "gfx/1/avatar1.png", "gfx/fonts/l1_65.png"})
        seeds::copyDemoFile(game, picture, folder);
    contentkit::RgbaImage picture(5, 3, {200, 100, 50, 128});
    picture.setPixel(0, 0, {0, 0, 0, 255});
    using contentkit::PngColour;
    contentkit::writeFileBytes(folder / "rgba.png", contentkit::encodePng(picture));
    contentkit::writeFileBytes(folder / "rgb.png", contentkit::encodePng(picture, PngColour::Rgb));
    contentkit::writeFileBytes(folder / "grey.png",
                               contentkit::encodePng(picture, PngColour::Grey));
    contentkit::writeFileBytes(folder / "deep.png", contentkit::encodePng16(picture));
    contentkit::writeFileBytes(
        folder / "oversized.png",
        contentkit::withDeclaredSize(contentkit::encodePng(picture), 65535, 65535));
    return 0;
}
