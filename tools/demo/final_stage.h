#pragma once

#include <filesystem>

namespace demo {

// maps/amap50.dat: the summit, the short last stage of the arcade run, whose gate ends the run.
void writeFinalStage(const std::filesystem::path& gameFolder);

}  // namespace demo
