#include "support/game_tables.h"

#include "characters/characters_reset.h"
#include "gameobjects/gameobjects_reset.h"
#include "main/main_reset.h"
#include "world/world_reset.h"

void resetGameTables() {
    resetMainTables();
    resetWorldTables();
    resetCharacterTables();
    resetObjectTables();
}
