/*
 * Puts the game's global tables back to their start values by calling the reset of each area in
 * turn; resetAllTables includes the work of resetMainTables and adds the other areas.
 */
#include "main/main_reset.h"

#include "characters/characters_reset.h"
#include "frontend/frontend_reset.h"
#include "gameobjects/gameobjects_reset.h"
#include "shared/camera_targets.h"
#include "main/frame_render.h"
#include "main/level_loop.h"
#include "main/moving_screen.h"
#include "shared/shared_reset.h"
#include "world/world_reset.h"

void resetMainTables() {
    resetSharedTables();
    resetMovingScreen();
    camTargets.clear();
    resetFrameRender();
    resetLevelLoop();
}

void resetAllTables() {
    resetMainTables();
    resetWorldTables();
    resetCharacterTables();
    resetObjectTables();
    resetFrontendTables();
}
