#include "world/match_rules.h"

#include "frontend/menu_tables.h"
#include "shared/game_state.h"

void clearRoundResults() {
    bannerOn = 0;
    bannerSeq = 0;
    roundOver = 0;
    roundWinner = 0;
    teamScore[1] = 0;
    teamScore[2] = 0;
}

// Not built yet (the versus issue): a level starts as it is.
void vsSetup() {}

void vsItemDrop() {}
