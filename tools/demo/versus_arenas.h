#pragma once
// The arenas of versus battles, maps/amap90.dat to amap92.dat ("Normal", "Tijolos" and
// "Serra" in the quick setup): a floor between two walls with ledges over it, and a start point
// for each of the four players.

#include <filesystem>

namespace demo {

inline constexpr int kFirstArenaMap = 90;

void writeVersusArenas(const std::filesystem::path& gameFolder);

}  // namespace demo
