/*
 * Puts the world's global tables, counters and lists back to their start values in place. One
 * public function runs a fixed list of file-local helpers, each covering one group of globals; two
 * of them hand part of their group to a further helper. The helpers take no arguments, return
 * nothing and assign only constants, so their order among themselves does not matter and a
 * repeated run gives the same result. Settings and running state are reset alike, so a global that
 * is left out of these lists keeps its value through the reset.
 */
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

// Passes whole tables rather than a range of platform numbers, so the result does not depend on
// how many platforms were in use. The platform helpers set no platform count, unlike those for
// layers, triggers, spawners and zones.
void resetPlatformGeometry() {
    clearTable(platX);
    clearTable(platY);
    clearTable(platW);
    clearTable(platH);
    // Cleared together with platX and platY so that the old and the current position agree after
    // the reset. Clearing only one pair would leave a difference between them that no movement
    // caused.
    clearTable(platOldX);
    clearTable(platOldY);
    clearTable(platPolyAmount);
    clearTable(platPolyAX);
    clearTable(platPolyAY);
    clearTable(platPolyBX);
    clearTable(platPolyBY);
    clearTable(platPolyCX);
    clearTable(platPolyCY);
    clearTable(platIsPolygon);
    clearTable(platSlopeDir);
    clearTable(platOneWay);
    clearTable(platCoreOnly);
    clearTable(platIgnore);
    clearTable(platNoDrop);
    clearTable(platLedge);
    clearTable(platCrush);
    clearTable(platMaterial);
    clearTable(platLiquid);
    clearTable(platSplashType);
    clearTable(platStick);
    clearTable(platConveyX);
    clearTable(platConveyY);
    clearTable(platOn);
    clearTable(platDifficulty);
}

// Covers the points of a path as well as the progress along it, such as platCurPoint and
// platCurSpeed. Both halves have to go together: a leftover platCurPoint would select a point
// whose position and speed are already cleared.
void resetPlatformPaths() {
    clearTable(platPointAmount);
    clearTable(platCurPoint);
    clearTable(platPointX);
    clearTable(platPointY);
    clearTable(platPointSpeed);
    clearTable(platPointEvent);
    clearTable(platPointTrigger);
    clearTable(platPointWait);
    clearTable(platPointWaitMax);
    clearTable(platPointNeedEvent);
    clearTable(platPointSound);
    clearTable(platPointFire);
    clearTable(platPointWaitCount);
    clearTable(platPointWaitInit);
    clearTable(platPointRelX);
    clearTable(platPointRelY);
    clearTable(platBrakeDist);
    clearTable(platSpeedStep);
    clearTable(platCurSpeed);
    clearTable(platXspeed);
    clearTable(platYspeed);
    clearTable(platJumpFrom);
    clearTable(platJumpTo);
    clearTable(platStopPoint);
    clearTable(platNeedEvent);
    clearTable(platMoveEvent);
    clearTable(platParent);
    clearTable(platParentAngle);
    clearTable(platWaitCount);
    clearTable(platArrivedX);
    clearTable(platArrivedY);
    clearTable(platStopped);
}

void resetPlatformHazards() {
    clearTable(platHazard);
    clearTable(platHazardAngle);
    clearTable(platHazardForce);
    clearTable(platHazardDiv);
    clearTable(platHazardAni);
    clearTable(platHazardGroup);
    clearTable(platHazardDamage);
    clearTable(platHazardSound);
    clearTable(platHazardFallTime);
    clearTable(platHazardSpawn);
}

// Mixes the settings of a switch with its running state, such as platPressed, platFireCount and
// platLastEventValue. If only the settings were cleared, a platform could start out as already
// pressed.
void resetPlatformSwitches() {
    clearTable(platSwitchKind);
    clearTable(platSwitchEvent);
    clearTable(platPressedValue);
    clearTable(platReleasedValue);
    clearTable(platPresser);
    clearTable(platSwitchOn);
    clearTable(platByChar);
    clearTable(platByObj);
    clearTable(platMinImpact);
    clearTable(platReqAniType);
    clearTable(platReqGroup);
    clearTable(platReqAniState);
    clearTable(platReqType);
    clearTable(platMinWeight);
    clearTable(platReqClass);
    clearTable(platBump);
    clearTable(platSound);
    clearTable(platSound2);
    clearTable(platEvent);
    clearTable(platFireState);
    clearTable(platFireDelay);
    clearTable(platFireLink);
    clearTable(platFireLinkDelay);
    clearTable(platDropLayer);
    clearTable(platDropAmount);
    clearTable(platDropX);
    clearTable(platDropY);
    clearTable(platDropType);
    clearTable(platDropRotation);
    clearTable(platDropDir);
    // An amount and the lists it counts go back together, here and for platLinkAmount with
    // platLink. Otherwise an old amount would count cleared entries as real ones.
    clearTable(platTileAmount);
    clearTable(platTileLayer);
    clearTable(platTileIndex);
    clearTable(platLinkAmount);
    clearTable(platLink);
    clearTable(platFireCount);
    clearTable(platPressed);
    clearTable(platAtPressed);
    clearTable(platLastEventValue);
}

// platActAmount and the tables of the actions go back in one step, and platActDone with them, so
// that no action starts out marked as done.
void resetPlatformActions() {
    clearTable(platHasStageBlock);
    clearTable(platStageMap);
    clearTable(platActAmount);
    clearTable(platActIndex);
    clearTable(platActOp);
    clearTable(platActValue);
    clearTable(platActKind);
    clearTable(platActX);
    clearTable(platActY);
    clearTable(platActTarget);
    clearTable(platActArg);
    clearTable(platActTable);
    clearTable(platActDone);
}

void resetPlatformSpares() {
    clearTable(platSpare);
    clearTable(platSubAmount);
    clearTable(platSubA);
    clearTable(platSubB);
    clearTable(platFlagA);
    clearTable(platFrameFlag);
    clearTable(zPlatUnder);
    clearTable(zPlatLast);
    clearTable(zPlatHub);
    clearTable(zStageDoor);
    // These three are emptied through their own clear(), so afterwards they hold no entries; the
    // fixed tables above keep their size and only lose their values.
    platRemoved.clear();
    platLandedList.clear();
    platTouchedList.clear();
}

// The grid's origin, its cell amount and the cell tables belong together. If gridCellAmount stayed
// at 12, for example, it would count twelve cells whose position and size are already cleared.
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

// Leaves out tileScaleX and tileScaleY on purpose, since their start value is 1 and not 0. The
// number of pieces in each layer is not set here either; tileAmount belongs to resetSceneryLayers.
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
    // Each layer has its own row of scales, so the fill runs row by row, starting with layer 0. It
    // covers the full row and not just the pieces counted in tileAmount, so a piece added later
    // finds its scale ready.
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
    // The scales need this call in place of clearTable: a scale of 0 would shrink a piece to
    // nothing.
    resetTileScales();
    clearTable(tileImage);
}

// layerAmount and the per-layer tileAmount are the counts for the tables that resetSceneryPieces
// and resetSceneryDerived clear, so these helpers have to run as a set.
void resetSceneryLayers() {
    layerAmount = 0;
    clearTable(tileAmount);
    clearTable(layerColorR);
    clearTable(layerColorG);
    clearTable(layerColorB);
    clearTable(layerOn);
    // Single values and not per-layer tables, so they are assigned one by one; 0, 0, 0 is black.
    clsColorR = 0;
    clsColorG = 0;
    clsColorB = 0;
}

// tileAnimAmount goes to 0 along with the layer and tile numbers the animations refer to, so no
// animation is left that points at a cleared piece.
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

// Holds just the per-trigger settings. It is called from resetTriggers, which sets the trigger
// count and the running state around it; a new per-trigger setting belongs here.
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
    // From here on it is running state: event values and what the triggers have done so far. It
    // has to go with the records, or a new trigger would inherit the progress of the old one with
    // the same number.
    clearTable(EventN);
    specialEvents.clear();
    clearTable(triggerDone);
    clearTable(triggerCount);
    clearTable(triggerAuto);
    clearTable(triggerChar);
    clearTable(triggerObject);
    clearTable(triggerWarned);
    // The check point's position and the trigger id that goes with it are reset as one. An id left
    // behind would refer to a record that has just been cleared.
    checkPointX = 0;
    checkPointY = 0;
    lastCheckPointTriggerId = 0;
    scriptCamTrigger = 0;
    killAllEnemies = 0;
}

// The script text and the position in it go back together, so dialogScript and dialogLine cannot
// point into text that is gone.
void resetDialogue() {
    dialogList.clear();
    clearTable(dialogScriptText);
    dialogScript = 0;
    dialogLine = 0;
    dialogSkip = 0;
    dialogEndEvent = 0;
    dialogTrigger = 0;
    dialogSpeaker = 0;
    dialogListener = 0;
    dialogLastSpeaker = 0;
    // The two portrait sides start from named constants and not from a plain 0, so they must stay
    // out of the row of zeros above.
    dialogLeftSide = kPortraitLeft;
    dialogRightSide = kPortraitRight;
}

void resetSpawnerRecords() {
    spawnerAmount = 0;
    // spawnerStep here and spawnerSteps below are two different tables whose names differ by one
    // letter; both have to be listed.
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
    // Belongs with the step tables although its name lacks Step, so a search for spawnerStep alone
    // misses it.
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

// Zones are numbered from 1 to their amount, so an amount of 0 leaves no zone at all: after a map
// with three AI zones the range 1 to 3 becomes 1 to 0, which is empty. The tables are cleared as
// well, so a later zone does not pick up old fields.
void resetZones() {
    aiZoneAmount = 0;
    clearTable(aiZoneX);
    clearTable(aiZoneY);
    clearTable(aiZoneW);
    clearTable(aiZoneH);
    clearTable(aiZoneJumpDir);
    clearTable(aiZoneOn);
    clearTable(aiZoneSpare);
    // 0 means that the zone is fixed. A leftover platform number would tie a new zone to whichever
    // platform has that number.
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

// The attached lists hold zone numbers, so they must be reset whenever resetZones runs. If
// aiZoneAttached[1] still held 4, it would name a zone whose position and size are already
// cleared.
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
    // flagX and flagY are cleared here and not in resetFlags. Flags are fully reset only when both
    // helpers run.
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
    // The drop chance starts from a constant, unlike the other numbers here, so it cannot simply
    // be zeroed with them.
    itemDropChance = kStartItemDropChance;
    lastItemDrop = 0;
    clearTable(teamScore);
    roundStartOn = 0;
    roundStartSeq = 0;
}

}  // namespace

// A new helper takes effect only once it is called here. resetTriggerRecords and resetTileScales
// are missing from the list because resetTriggers and resetSceneryDerived call them.
void resetWorldTables() {
    resetPlatformGeometry();
    resetPlatformPaths();
    resetPlatformHazards();
    resetPlatformSwitches();
    resetPlatformActions();
    resetPlatformSpares();
    resetPlatformGrid();
    resetSceneryPieces();
    resetSceneryDerived();
    // Not one of the local helpers: this function comes from the included world headers.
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
