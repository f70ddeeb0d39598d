#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contentkit/animation_writer.h"
#include "contentkit/png_writer.h"

namespace contentkit {

// Where the game looks for a character type's files, relative to the program's folder. The game
// names them with a backslash (gfx/<type>\a<n>.dat); the platform takes either slash, so the
// kit writes the folder gfx/<type>/.
std::string animationFilePath(int type, int n);  // gfx/<type>/a<n>.dat, n 1 to 25
std::string portraitPath(int type);              // gfx/<type>/avatar1.png
// The folder name of image folder id 1 to 100: the decimal id, except "tiles" for 80 and
// "stuff" for 81. Throws std::invalid_argument for other ids.
std::string imageFolderName(int folder);
std::string frameImagePath(int folder, int a, int b);  // gfx/<folder name>/<a>_<b>.png

inline constexpr int kAnimationsPerType = 25;

// A frame image, for body frames and extra images alike: gfx/<folder name>/<a>_<b>.png.
struct FrameImageFile {
    int32_t folder = 0;
    int32_t a = 0;
    int32_t b = 0;
    RgbaImage image;
};

// A whole character type described in one place.
struct CharacterTypeFiles {
    int type = 1;
    // Animation files by number 1 to 25.
    std::map<int, AnimationFile> animations;
    // Written for every number `animations` lacks; none leaves those files missing.
    std::optional<AnimationFile> otherAnimations = AnimationFile{};
    // The type's attributes, carried by file `statsFile` (which is written in any case) in place
    // of that file's own block; none leaves every file as described.
    std::optional<CharacterStats> stats = CharacterStats{};
    int statsFile = 1;
    std::vector<FrameImageFile> frames;
    // Written for every frame the groups name (body frames and extra images of folders 1 to 100)
    // that `frames` does not give.
    std::optional<RgbaImage> placeholderFrame;
    std::optional<RgbaImage> portrait;
};

// Writes the type's animation files, frame images and portrait under `programFolder`.
void writeCharacterType(const std::filesystem::path& programFolder, const CharacterTypeFiles& type);

}  // namespace contentkit
