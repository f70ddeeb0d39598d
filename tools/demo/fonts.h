#pragma once

#include <filesystem>

#include "demo/font_files.h"

namespace demo {

// The two bitmap fonts of the menus, the HUD and the dialogue box: one white glyph picture per
// character code, gfx/fonts/l<font>_<code>.png.
void writeFonts(const std::filesystem::path& gameFolder, const FontFiles& fonts);

}  // namespace demo
