#pragma once

#include <filesystem>

#include "demo/font_files.h"

namespace demo {

// maps/amap700.dat, which CREDITS on the main menu plays: a road at dawn past boards with the
// game's credits, the object types of the boards, and their pictures in gfx/84/.
void writeCreditsMap(const std::filesystem::path& gameFolder, const FontFiles& fonts);
// credits.txt, the lines of the credits roll at the end of the arcade run: what the road's
// boards say, a board to a group.
void writeCreditsRoll(const std::filesystem::path& gameFolder);

}  // namespace demo
