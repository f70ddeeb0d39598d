#pragma once

#include <filesystem>

namespace demo {

// maps/amap800.dat: the crossroads, a hub with a door to each stage, reached through the door
// in 1-1. Its doors are taken with the attack key, and only those of stages already reached open.
void writeHubMap(const std::filesystem::path& gameFolder);

}  // namespace demo
