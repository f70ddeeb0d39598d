#pragma once
// Compact descriptions of the zones that steer a map's computer fighters (sections 2 and 3).

#include <cstdint>

#include "contentkit/map_writer.h"

namespace contentkit {

// Where fighters fight: inside it they chase their target, climb after it and strike.
MapAiZone arenaZone(int32_t x, int32_t y, int32_t w, int32_t h);

// An edge fighters are sent back from: inside it they jump toward jumpDir (2 right, 4 left) and
// do nothing else; with onlyFalling, only while they fall through it.
MapAiZone edgeZone(int32_t x, int32_t y, int32_t w, int32_t h, int32_t jumpDir,
                   bool onlyFalling = false);

// A place to jump from. A fighter standing in it jumps when its target stands higher than its
// feet less jumpHeight (5: whenever it has a target).
MapJumpZone jumpUpZone(int32_t x, int32_t y, int32_t w, int32_t h, int32_t jumpHeight);

// A climb toward dir (2 right, 4 left): a fighter inside holds dir, and when the zone's top is
// 120 to 250 px above its feet and its far edge within 200 px it leaps with up + special; with
// onlyFalling, only while it falls.
MapJumpZone climbZone(int32_t x, int32_t y, int32_t w, int32_t h, int32_t dir,
                      bool onlyFalling = false);

}  // namespace contentkit
