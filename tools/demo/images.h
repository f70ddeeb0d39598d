#pragma once

#include <filesystem>

#include "demo/font_files.h"

namespace demo {

// Every picture of gfx/stuff/ that start-up loads: menu, HUD, dialogue, versus and loading.
void writeImages(const std::filesystem::path& gameFolder, const FontFiles& fonts);

}  // namespace demo
