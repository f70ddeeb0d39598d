#pragma once

#include "contentkit/map_writer.h"

namespace demo {

// What stage `mapNumber` (1 to 5) holds besides its ground: its check point, secret and gate,
// the door to the crossroads in 1-1, and its scripted moments.
void addStageTriggers(contentkit::MapData& map, int mapNumber);

}  // namespace demo
