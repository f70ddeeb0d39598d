#pragma once
// How the enemies of a stage come in: each wave as player 1 first sets foot on the stretch of
// the stage before it, whatever the camera shows. A restart at a check point past that stretch
// brings back none of the waves behind it.

#include <vector>

#include "contentkit/map_writer.h"

namespace demo {

// The events the waves wait for, one each from the first; the stages' other events lie above.
inline constexpr int kFirstWaveEvent = 1;
inline constexpr int kLastWaveEvent = 60;

// A spawner whose steps come in when player 1 first stands anywhere from x `from` to the
// farthest spawn point of the steps, at any height: an area there sets off the event it waits
// for. `difficulty` is the spawner's difficulty condition.
void addWave(contentkit::MapData& map, int from, std::vector<contentkit::MapSpawnerStep> steps,
             int difficulty = 0);

}  // namespace demo
