#pragma once

#include <filesystem>

namespace demo {

// keys.cfg: player 1 on the keyboard, players 2 to 4 on game controllers.
void writeSettings(const std::filesystem::path& gameFolder);

}  // namespace demo
