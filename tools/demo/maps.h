#pragma once

#include <filesystem>

namespace demo {

// maps/amap1.dat to amap5.dat: stages 1-1 to 1-5, laid out in the tiles of gfx/tiles/.
void writeMaps(const std::filesystem::path& gameFolder);

}  // namespace demo
