#pragma once

#include "contentkit/map_writer.h"

namespace demo {

// The waves of a stage: each comes in as player 1 reaches the stretch before it, more enemies
// and sharper ones from stage 1-1 to 1-5; one more wave only on NORMAL; and an ambush that drops
// in when someone steps on the stage's trip plate.
void addStageSpawners(contentkit::MapData& map, int mapNumber);

}  // namespace demo
