/*
 * Reloads the current map, copies the start points into the characters' live positions, and runs
 * the match set-up last. The load comes first because the positions are taken from the map's
 * points.
 */
#include "characters/start_positions.h"

#include "characters/character_slots.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "world/flags.h"
#include "world/map_file.h"
#include "world/match_rules.h"

namespace {

void placeAtStart(int guy) {
    zx[guy] = static_cast<float>(zStartX[guy]);
    zy[guy] = static_cast<float>(zStartY[guy]);
}

// Characters beyond the player slots have no start points of their own: they share slot 1's
// and stand at its respawn point.
void shareSlotOnePoints(int guy) {
    zStartX[guy] = zStartX[1];
    zStartY[guy] = zStartY[1];
    zRespawnX[guy] = zRespawnX[1];
    zRespawnY[guy] = zRespawnY[1];
    zx[guy] = static_cast<float>(zRespawnX[guy]);
    zy[guy] = static_cast<float>(zRespawnY[guy]);
}

}  // namespace

void SETPOS() {
    Print("SETPOS()...zzamount=" + intText(zzamount));
    loadMap(curMap);
    for (int i = 1; i <= zzamount; ++i) {
        placeAtStart(i);
        // Replaces the position just set by placeAtStart, so a slot above the players ends up on
        // slot 1's respawn point.
        if (i > kMaxPlayers) shareSlotOnePoints(i);
    }
    vsSetup();
}

void SETPOS_CTF() {
    Print("SETPOS_CTF()...");
    loadMap(curMap);
    for (int i = 1; i <= zzamount; ++i)
        placeAtStart(i);
    // Reads the flag positions after the load, so home and base both match the reloaded map.
    for (int f = 1; f <= kMapFlags; ++f) {
        flagHomeX[f] = flagBaseX[f] = flagX[f];
        flagHomeY[f] = flagBaseY[f] = flagY[f];
    }
    vsSetup();
}
