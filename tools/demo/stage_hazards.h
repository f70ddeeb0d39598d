#pragma once

#include <filesystem>

#include "contentkit/map_writer.h"

namespace demo {

// What every hazard does to whoever touches it: hurts him by `damage` once, with a spark and a
// blow's sound where it hurts, and throws him off low and away from its middle, far enough to
// come down clear of it, whatever he holds.
void throwsClear(contentkit::MapPlatform& hazard, int damage);

// A spiked log that rolls to and fro along a stretch of the stage's ground and throws whoever
// it meets; the computer fighters jump over it or step out of its way.
void addStageHazards(contentkit::MapData& map, int mapNumber);

// The pictures of the stage dressings: the log and the trip plate of the ambushes.
void writeDressingTiles(const std::filesystem::path& gameFolder);

}  // namespace demo
