#pragma once

#include <filesystem>

namespace demo {

// The sounds folder: the preloaded effects, the stage-clear tune (effect 0) and the menu music.
void writeSounds(const std::filesystem::path& gameFolder);

}  // namespace demo
