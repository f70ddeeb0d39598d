#pragma once

#include "contentkit/map_writer.h"

namespace demo {

// The enemies with a behaviour of their own, each at its post on stages 1-3 to 1-5: harriers
// hovering over the way, a swooper flying its beat over the ridge, a sentry patrolling a
// rooftop, and a slinger on the keep's wall. Added after every other trigger of the map, since
// the swooper's waypoints are trigger numbers.
void addSpecialEnemies(contentkit::MapData& map, int mapNumber);

}  // namespace demo
