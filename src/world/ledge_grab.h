#pragma once
// Ledges: a character falling past the end of a ledge platform grabs it and hangs there until
// it climbs up, drops or its hang runs out.
#include "characters/character_slots.h"
#include "world/platforms.h"

inline constexpr int kLedgeReach = 35;  // px beyond an end where hands still find the edge

// From the platform's x at the start of the frame less the guy's half width and the hands'
// reach to its right end plus both, bounds included. Inline: the platform pass tests it for
// every platform of a cell.
inline bool inLedgeRange(int plat, int guy) {
    const float reach = float(zHalfWidth[guy] + kLedgeReach);
    return zx[guy] >= platOldX[plat] - reach &&
           zx[guy] <= platOldX[plat] + float(platW[plat]) + reach;
}

// The guy grabs an edge of the platform when it falls past one it may hold.
void grabLedge(int plat, int guy);
// One frame of the guy hanging from the platform: it lets go, climbs, drops or follows the edge.
void hangFromLedge(int plat, int guy);
