#include "world/world_reset.h"

#include "main/table_reset.h"
#include "world/dialogue.h"
#include "world/match_rules.h"
#include "world/platform_grid.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/spawners.h"
#include "world/trigger_areas.h"
#include "world/zones.h"

namespace {

void resetPlatforms() {
    clearTable(platX);
    clearTable(platY);
    clearTable(platW);
    clearTable(platH);
    clearTable(platYspeed);
    clearTable(platOn);
    clearTable(platOneWay);
    clearTable(platLiquid);
    clearTable(platHazardSound);
    platRemoved.clear();
    platLandedList.clear();
    platTouchedList.clear();
}

void resetPlatformGrid() {
    clearTable(platGrid);
    gridCellAmount = 0;
    clearTable(gridCellX);
    clearTable(gridCellY);
    clearTable(gridCellW);
    clearTable(gridCellH);
    clearTable(gridCellCol);
    clearTable(gridCellRow);
}

void resetScenery() {
    clearTable(tilePic);
    clearTable(tileImage);
    clearTable(tileAmount);
    clearTable(layerColorR);
    clearTable(layerColorG);
    clearTable(layerColorB);
    clearTable(layerOn);
}

void resetTriggers() {
    triggerAmount = 0;
    clearTable(EventN);
    specialEvents.clear();
}

void resetDialogue() {
    dialogList.clear();
    clearTable(dialogScriptText);
}

void resetSpawnersAndZones() {
    spawnerAmount = 0;
    aiZoneAmount = 0;
    jumpZoneAmount = 0;
}

void resetMatchRules() {
    itemDropList.clear();
    ctfMinutes = 0;
    lastVsMode = 0;
}

}  // namespace

void resetWorldTables() {
    resetPlatforms();
    resetPlatformGrid();
    resetScenery();
    resetTriggers();
    resetDialogue();
    resetSpawnersAndZones();
    resetMatchRules();
}
