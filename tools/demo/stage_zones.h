#pragma once

#include "contentkit/map_writer.h"

namespace demo {

// The computer fighters' zones of a stage laid out by the stage builder: the arena they fight
// in, hops back from the lips of the gaps, a jump out of a gap they fall into, a jump over hot
// coals, and a jump up to every ledge they can reach from the surface under it.
void addStageZones(contentkit::MapData& map);

}  // namespace demo
