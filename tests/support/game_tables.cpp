/*
 * Hands a test's reset on to the game's own resetAllTables.
 */
#include "support/game_tables.h"

#include "main/main_reset.h"

void resetGameTables() {
    resetAllTables();
}
