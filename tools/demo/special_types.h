#pragma once
// The enemies whose type gives them a behaviour of their own (type ids in fighters.h): a winged
// harrier that hovers and drops knives, a winged swooper that flies its beat between waypoints
// and kicks on the way down, a slinger who holds his post on a wall, the summit's warlord who
// stomps, and the sentry who patrols his post.

#include <vector>

#include "demo/fighter_moves.h"

namespace demo {

std::vector<Fighter> specialFighters();

}  // namespace demo
