#include "world/world_reset.h"

#include <algorithm>
#include <iterator>

#include "shared/table_reset.h"
#include "world/dialogue.h"
#include "world/flags.h"
#include "world/map_file.h"
#include "world/match_rules.h"
#include "world/platform_grid.h"
#include "world/platforms.h"
#include "world/scenery_drawing.h"
#include "world/scenery_layers.h"
#include "world/spawners.h"
#include "world/trigger_areas.h"
#include "world/trigger_kinds.h"
#include "world/zones.h"

namespace {

void resetPlatformGeometry(int rows) {
    clearRows(platX, rows);
    clearRows(platY, rows);
    clearRows(platW, rows);
    clearRows(platH, rows);
    clearRows(platOldX, rows);
    clearRows(platOldY, rows);
    clearRows(platPolyAmount, rows);
    clearRows(platPolyAX, rows);
    clearRows(platPolyAY, rows);
    clearRows(platPolyBX, rows);
    clearRows(platPolyBY, rows);
    clearRows(platPolyCX, rows);
    clearRows(platPolyCY, rows);
    clearRows(platIsPolygon, rows);
    clearRows(platSlopeDir, rows);
    clearRows(platOneWay, rows);
    clearRows(platCoreOnly, rows);
    clearRows(platIgnore, rows);
    clearRows(platNoDrop, rows);
    clearRows(platLedge, rows);
    clearRows(platCrush, rows);
    clearRows(platMaterial, rows);
    clearRows(platLiquid, rows);
    clearRows(platSplashType, rows);
    clearRows(platStick, rows);
    clearRows(platConveyX, rows);
    clearRows(platConveyY, rows);
    clearRows(platOn, rows);
    clearRows(platDifficulty, rows);
}

void resetPlatformPaths(int rows) {
    clearRows(platPointAmount, rows);
    clearRows(platCurPoint, rows);
    clearRows(platPointX, rows);
    clearRows(platPointY, rows);
    clearRows(platPointSpeed, rows);
    clearRows(platPointEvent, rows);
    clearRows(platPointTrigger, rows);
    clearRows(platPointWait, rows);
    clearRows(platPointWaitMax, rows);
    clearRows(platPointNeedEvent, rows);
    clearRows(platPointSound, rows);
    clearRows(platPointFire, rows);
    clearRows(platPointWaitCount, rows);
    clearRows(platPointWaitInit, rows);
    clearRows(platPointRelX, rows);
    clearRows(platPointRelY, rows);
    clearRows(platBrakeDist, rows);
    clearRows(platSpeedStep, rows);
    clearRows(platCurSpeed, rows);
    clearRows(platXspeed, rows);
    clearRows(platYspeed, rows);
    clearRows(platJumpFrom, rows);
    clearRows(platJumpTo, rows);
    clearRows(platStopPoint, rows);
    clearRows(platNeedEvent, rows);
    clearRows(platMoveEvent, rows);
    clearRows(platParent, rows);
    clearRows(platParentAngle, rows);
    clearRows(platWaitCount, rows);
    clearRows(platArrivedX, rows);
    clearRows(platArrivedY, rows);
    clearRows(platStopped, rows);
}

void resetPlatformHazards(int rows) {
    clearRows(platHazard, rows);
    clearRows(platHazardAngle, rows);
    clearRows(platHazardForce, rows);
    clearRows(platHazardDiv, rows);
    clearRows(platHazardAni, rows);
    clearRows(platHazardGroup, rows);
    clearRows(platHazardDamage, rows);
    clearRows(platHazardSound, rows);
    clearRows(platHazardFallTime, rows);
    clearRows(platHazardSpawn, rows);
}

void resetPlatformSwitches(int rows) {
    clearRows(platSwitchKind, rows);
    clearRows(platSwitchEvent, rows);
    clearRows(platPressedValue, rows);
    clearRows(platReleasedValue, rows);
    clearRows(platPresser, rows);
    clearRows(platSwitchOn, rows);
    clearRows(platByChar, rows);
    clearRows(platByObj, rows);
    clearRows(platMinImpact, rows);
    clearRows(platReqAniType, rows);
    clearRows(platReqGroup, rows);
    clearRows(platReqAniState, rows);
    clearRows(platReqType, rows);
    clearRows(platMinWeight, rows);
    clearRows(platReqClass, rows);
    clearRows(platBump, rows);
    clearRows(platSound, rows);
    clearRows(platSound2, rows);
    clearRows(platEvent, rows);
    clearRows(platFireState, rows);
    clearRows(platFireDelay, rows);
    clearRows(platFireLink, rows);
    clearRows(platFireLinkDelay, rows);
    clearRows(platDropLayer, rows);
    clearRows(platDropAmount, rows);
    clearRows(platDropX, rows);
    clearRows(platDropY, rows);
    clearRows(platDropType, rows);
    clearRows(platDropRotation, rows);
    clearRows(platDropDir, rows);
    clearRows(platTileAmount, rows);
    clearRows(platTileLayer, rows);
    clearRows(platTileIndex, rows);
    clearRows(platLinkAmount, rows);
    clearRows(platLink, rows);
    clearRows(platFireCount, rows);
    clearRows(platPressed, rows);
    clearRows(platAtPressed, rows);
    clearRows(platLastEventValue, rows);
}

void resetPlatformActions(int rows) {
    clearRows(platHasStageBlock, rows);
    clearRows(platStageMap, rows);
    clearRows(platActAmount, rows);
    clearRows(platActIndex, rows);
    clearRows(platActOp, rows);
    clearRows(platActValue, rows);
    clearRows(platActKind, rows);
    clearRows(platActX, rows);
    clearRows(platActY, rows);
    clearRows(platActTarget, rows);
    clearRows(platActArg, rows);
    clearRows(platActTable, rows);
    clearRows(platActDone, rows);
}

void resetPlatformSpares(int rows) {
    clearRows(platSpare, rows);
    clearRows(platSubAmount, rows);
    clearRows(platSubA, rows);
    clearRows(platSubB, rows);
    clearRows(platFlagA, rows);
    clearRows(platFrameFlag, rows);
    clearRows(zPlatUnder, rows);
    clearRows(zPlatLast, rows);
    clearRows(zPlatHub, rows);
    clearRows(zStageDoor, rows);
    platRemoved.clear();
    platLandedList.clear();
    platTouchedList.clear();
}

void resetPlatformGrid() {
    clearTable(platGrid);
    gridOriginX = 0;
    gridOriginY = 0;
    gridCellAmount = 0;
    clearTable(gridCellX);
    clearTable(gridCellY);
    clearTable(gridCellW);
    clearTable(gridCellH);
    clearTable(gridCellCol);
    clearTable(gridCellRow);
}

void resetSceneryPieces() {
    clearTable(tileX);
    clearTable(tileY);
    clearTable(tileNumber);
    clearTable(tileImgSet);
    clearTable(tileXspeed);
    clearTable(tileYspeed);
    clearTable(tileMinX);
    clearTable(tileMaxX);
    clearTable(tileMinY);
    clearTable(tileMaxY);
    clearTable(tileResetX);
    clearTable(tileResetY);
    clearTable(tileRandXFrom);
    clearTable(tileRandXTo);
    clearTable(tileRandYFrom);
    clearTable(tileRandYTo);
    clearTable(tileChain);
    clearTable(tilePlat);
    clearTable(tilePlatX);
    clearTable(tilePlatY);
    clearTable(tileKind);
    clearTable(tileParallaxX);
    clearTable(tileParallaxY);
    clearTable(tileRotation);
    clearTable(tileHandleX);
    clearTable(tileHandleY);
    clearTable(tileSpin);
    clearTable(tileSpareA);
    clearTable(tileSpareB);
    clearTable(tileWobble);
    clearTable(tileFlipX);
    clearTable(tileFlipY);
    clearTable(tileSpareC);
    clearTable(tileColorR);
    clearTable(tileColorG);
    clearTable(tileColorB);
    clearTable(tileForceDynamic);
}

// The scale of every piece is 1 from the start; nothing changes it.
void resetTileScales() {
    for (int layer = 0; layer < kTileLayers; ++layer) {
        std::fill(std::begin(tileScaleX[layer]), std::end(tileScaleX[layer]), 1.0f);
        std::fill(std::begin(tileScaleY[layer]), std::end(tileScaleY[layer]), 1.0f);
    }
}

void resetSceneryDerived() {
    clearTable(tileRangeX);
    clearTable(tileRangeY);
    clearTable(tileDynamic);
    clearTable(tileWobblePhase);
    clearTable(tilePic);
    clearTable(tileChar);
    resetTileScales();
    clearTable(tileImage);
}

void resetSceneryLayers() {
    layerAmount = 0;
    clearTable(tileAmount);
    clearTable(layerColorR);
    clearTable(layerColorG);
    clearTable(layerColorB);
    clearTable(layerOn);
    clsColorR = 0;
    clsColorG = 0;
    clsColorB = 0;
}

void resetTileAnimations() {
    tileAnimAmount = 0;
    clearTable(tileAnimSeq);
    clearTable(tileAnimFrames);
    clearTable(tileAnimLayer);
    clearTable(tileAnimTile);
    clearTable(tileAnimFrame);
    clearTable(tileAnimEvent);
    clearTable(tileAnimSrcLayer);
    clearTable(tileAnimSrcTile);
    clearTable(tileAnimTime);
}

void resetTriggerRecords() {
    clearTable(triggerX);
    clearTable(triggerY);
    clearTable(triggerW);
    clearTable(triggerH);
    clearTable(triggerKind);
    clearTable(triggerKeptValue);
    clearTable(triggerOnUp);
    clearTable(triggerOnEnter);
    clearTable(triggerOnObject);
    clearTable(triggerEvent);
    clearTable(triggerTypeFilter);
    clearTable(triggerRepeat);
    clearTable(triggerExtraX);
    clearTable(triggerExtraY);
    clearTable(triggerWho);
    clearTable(triggerSound);
    clearTable(triggerPlat);
    clearTable(triggerPlatX);
    clearTable(triggerPlatY);
    clearTable(triggerValue);
    clearTable(triggerLinkValue);
    clearTable(triggerP1);
    clearTable(triggerP2);
    clearTable(triggerP3);
    clearTable(triggerP4);
    clearTable(triggerP5);
    clearTable(triggerP6);
    clearTable(triggerP7);
    clearTable(triggerP8);
    clearTable(triggerP9);
    clearTable(triggerP10);
    clearTable(triggerDifficulty);
    clearTable(triggerSetSpecial);
    clearTable(triggerSetSpecialValue);
    clearTable(triggerCondEvent);
    clearTable(triggerCondEventValue);
    clearTable(triggerCondSpecial);
    clearTable(triggerCondSpecialValue);
}

void resetTriggers() {
    triggerAmount = 0;
    resetTriggerRecords();
    clearTable(EventN);
    specialEvents.clear();
    clearTable(triggerDone);
    clearTable(triggerCount);
    clearTable(triggerAuto);
    checkPointX = 0;
    checkPointY = 0;
    lastCheckPointTriggerId = 0;
    scriptCamTrigger = 0;
    killAllEnemies = 0;
}

void resetDialogue() {
    dialogList.clear();
    clearTable(dialogScriptText);
    dialogScript = 0;
    dialogLine = 0;
    dialogSkip = 0;
    dialogEndEvent = 0;
    dialogTrigger = 0;
}

void resetSpawnerRecords() {
    spawnerAmount = 0;
    clearTable(spawnerStep);
    clearTable(spawnerTimer);
    clearTable(spawnerEvent);
    clearTable(spawnerSteps);
    clearTable(spawnerRepeat);
    clearTable(spawnerDifficulty);
    clearTable(spawnerPlat);
    clearTable(spawnerPlatX);
    clearTable(spawnerPlatY);
    clearTable(spawnerRangeLeft);
    clearTable(spawnerRangeRight);
    clearTable(spawnerRangeTop);
    clearTable(spawnerRangeBottom);
    clearTable(spawnerRandomPos);
    clearTable(spawnerKeepChance);
    clearTable(spawnerPlacement);
    clearTable(spawnerRandSpeedX);
    clearTable(spawnerRandSpeedY);
    clearTable(spawnerMargin);
    clearTable(spawnerOn);
    clearTable(spawnerRepeatCount);
}

void resetSpawnerSteps() {
    clearTable(spawnerStepX);
    clearTable(spawnerStepY);
    clearTable(spawnerStepSpare);
    clearTable(spawnerStepLife);
    clearTable(spawnerStepLives);
    clearTable(spawnerStepDamage);
    clearTable(spawnerStepAiLevel);
    clearTable(spawnerStepTeam);
    clearTable(spawnerStepKind);
    clearTable(spawnerStepType);
    clearTable(spawnerDelay);
    clearTable(spawnerStepDeathEvent);
    clearTable(spawnerStepEvent);
    clearTable(spawnerStepEffect);
    clearTable(spawnerStepSound);
    clearTable(spawnerStepDir);
    clearTable(spawnerStepPerPlayer);
    clearTable(spawnerStepLinkEvent);
    clearTable(spawnerStepAni);
    clearTable(spawnerStepGroup);
    clearTable(spawnerStepTileLayer);
    clearTable(spawnerStepTile);
    clearTable(spawnerStepColorR);
    clearTable(spawnerStepColorG);
    clearTable(spawnerStepColorB);
}

void resetZones() {
    aiZoneAmount = 0;
    clearTable(aiZoneX);
    clearTable(aiZoneY);
    clearTable(aiZoneW);
    clearTable(aiZoneH);
    clearTable(aiZoneJumpDir);
    clearTable(aiZoneOn);
    clearTable(aiZoneSpare);
    clearTable(aiZonePlat);
    jumpZoneAmount = 0;
    clearTable(jumpZoneX);
    clearTable(jumpZoneY);
    clearTable(jumpZoneW);
    clearTable(jumpZoneH);
    clearTable(jumpZoneDir);
    clearTable(jumpZoneKind);
    clearTable(jumpZoneHeight);
    clearTable(jumpZonePlat);
}

void resetAttachedZones() {
    aiZoneAttachedAmount = 0;
    clearTable(aiZoneAttached);
    clearTable(aiZonePlatX);
    clearTable(aiZonePlatY);
    clearTable(aiZoneLeft);
    clearTable(aiZoneRight);
    jumpZoneAttachedAmount = 0;
    clearTable(jumpZoneAttached);
    clearTable(jumpZonePlatX);
    clearTable(jumpZonePlatY);
    clearTable(jumpZoneLeft);
    clearTable(jumpZoneRight);
}

void resetMapValues() {
    mapIsHub = 0;
    mapCamOn = 0;
    mapCamStartX = 0;
    mapCamStartY = 0;
    mapSpareA = 0;
    mapSpareB = 0;
    mapSpareC = 0;
    clearTable(mapExtra);
    clearTable(flagX);
    clearTable(flagY);
}

void resetFlags() {
    clearTable(flagCarrier);
    clearTable(flagCarried);
    clearTable(flagHomeX);
    clearTable(flagHomeY);
    clearTable(flagBaseX);
    clearTable(flagBaseY);
    flagAmount = 0;
    clearTable(flagImage);
}

void resetMatchRules() {
    itemDropList.clear();
    ctfMinutes = 0;
    lastVsMode = 0;
    frameCount = 0;
    timeLimitFrames = 0;
    vsItemsOff = 0;
    clearTable(teamScore);
    roundStartOn = 0;
    roundStartSeq = 0;
}

}  // namespace

void resetWorldTables() {
    resetWorldTablesUpToPlatform(kMaxPlatforms);
}

void resetWorldTablesUpToPlatform(int lastPlatform) {
    const int rows = std::clamp(lastPlatform, 0, kMaxPlatforms) + 1;
    resetPlatformGeometry(rows);
    resetPlatformPaths(rows);
    resetPlatformHazards(rows);
    resetPlatformSwitches(rows);
    resetPlatformActions(rows);
    resetPlatformSpares(rows);
    resetPlatformGrid();
    resetSceneryPieces();
    resetSceneryDerived();
    resetSceneryDrawing();
    resetSceneryLayers();
    resetTileAnimations();
    resetTriggers();
    resetDialogue();
    resetSpawnerRecords();
    resetSpawnerSteps();
    resetZones();
    resetAttachedZones();
    resetMapValues();
    resetFlags();
    resetMatchRules();
}
