/*
 * Finds stages by probing the demo folder on disk, and sets up an arcade game purely by writing
 * shared globals.
 */
#include "arcade_stages.h"

#include <filesystem>
#include <string>

#include "characters/character_slots.h"
#include "frontend/menu_tables.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"

namespace {

constexpr int kArcadeLives = 3;

}  // namespace

// Counting stops at the first gap: with amap1, amap2 and amap4 present it returns 2.
int stagesInGameFolder() {
    int maps = 0;
    while (std::filesystem::exists(std::filesystem::path(TARVOSS_DEMO_DIR) / "maps" /
                                   ("amap" + std::to_string(maps + 1) + ".dat")))
        ++maps;
    return maps;
}

void chooseArcadeGame(int map) {
    zzamount = kMaxPlayers;
    // Slots count from 1; the menu tables must be filled in before this copy.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        zOn[p] = menuPlayerOn[p];
        zai[p] = menuPlayerCpu[p];
    }
    vsLives = kArcadeLives;
    gameMode = kArcadeMode;
    DIFFICULTY = kNormal;
    curMap = map;
}
