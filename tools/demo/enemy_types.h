#pragma once
// The enemies the stages send against the player besides the brute: a quick kicker, a knife
// thrower that keeps its distance and a heavy that blocks and grabs (type ids in fighters.h).

#include <vector>

#include "demo/fighter_moves.h"

namespace demo {

std::vector<Fighter> enemyFighters();

}  // namespace demo
