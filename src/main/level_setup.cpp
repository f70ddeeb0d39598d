/*
 * Turns curMap into a level ready for its first frame, in two halves: loadLevel fills the global
 * tables from the map and arms what the map holds, then startLevel places the players, the music
 * and the camera by those tables. The steps hand data on through globals alone, so their order
 * matters: caches are emptied before types load, triggers are armed after the map is read, and the
 * camera starts once the players stand in place. The saved players and the check point come from
 * outside and outlive a single level.
 */
#include "main/level_setup.h"

#include <algorithm>
#include <string>

#include "characters/add_guy.h"
#include "characters/animation_tables.h"
#include "characters/character_setup.h"
#include "characters/character_slots.h"
#include "characters/character_type_files.h"
#include "characters/character_types.h"
#include "characters/path_agent.h"
#include "characters/skills.h"
#include "characters/start_positions.h"
#include "frontend/menu_tables.h"
#include "frontend/progress_file.h"
#include "frontend/settings_files.h"
#include "gameobjects/helper_records.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "main/camera.h"
#include "main/frame_render.h"
#include "main/level_loop.h"
#include "main/versus_banners.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/camera_shake.h"
#include "shared/camera_state.h"
#include "shared/camera_targets.h"
#include "shared/checked_values.h"
#include "shared/content_folders.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/level_exit_wipe.h"
#include "shared/music_tables.h"
#include "shared/resource_images.h"
#include "shared/slot_counts.h"
#include "shared/slow_motion.h"
#include "shared/sound_loader.h"
#include "shared/table_reset.h"
#include "shared/text_helpers.h"
#include "world/dialogue.h"
#include "world/flags.h"
#include "world/map_file.h"
#include "world/match_rules.h"
#include "world/platform_queries.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/scenery_tiles.h"
#include "world/spawners.h"
#include "world/trigger_areas.h"
#include "world/trigger_kinds.h"
#include "world/zones.h"

namespace {

// Every level loads these types, and the helpers a pick-up may summon.
constexpr int kStandardTypes[] = {1, 2, 5};
constexpr int kHelperTypes[] = {23, 28, 29};
constexpr int kPlayerType = 1;
constexpr int kPartnerType = 10;
constexpr int kHubType = 5;
// Indexed by player slot, so entry 0 is a filler: slot 3 gets type 12 and slot 4 gets type 14.
constexpr int kPlayerTypes[kMaxPlayers + 1] = {0, 1, 10, 12, 14};
constexpr int kPartnerTypes[] = {10, 11};
constexpr int kSimpleVersusTypes[] = {12, 13, 14, 15};
constexpr int kSimpleVersusAiLevel = 5;

constexpr int kStartTeam = 100;
constexpr int kFirstVersusTeam = 101;
constexpr int kFirstEnemySlot = kMaxPlayers + 1;
constexpr int kLastResetSlot = 50;      // slots whose per-level state is cleared
constexpr int kLastVsSlotModeSlot = 8;  // slots whose versus mode is kept
constexpr int kLevelMusicSlots = 4;     // music slots a map may name
constexpr int kCamTargetCount = 4;      // the camera follows slots 1 to 4
constexpr int kCamStartAbove = 200;     // a player's camera point starts this far above it

constexpr int kParkedTrigger = -50000;

// The level box of a map that does not scroll: the fixed screen.
constexpr int kFixedLevelLeft = -400;
constexpr int kFixedLevelRight = 1040;
constexpr int kFixedLevelBottom = 768;
constexpr int kOpenLevelTop = -50000;

constexpr int kLoadingGrey = 200;

// Has to run before the first loadCharType of the level. The four tables describe the same loaded
// sets, so they are emptied together.
void emptyCharacterCaches() {
    std::fill(std::begin(aniSetUsed), std::end(aniSetUsed), 0);
    for (int slot = 1; slot <= kMaxCharacters; ++slot)
        zAniSet[slot] = 0;
    for (int type = 1; type <= kMaxCharTypeId; ++type) {
        typeLoaded[type] = 0;
        typeAniSet[type] = 0;
    }
}

// Layers 0 and 4 always move; the map decides for the others.
void setLayerMotion() {
    constexpr int kMotion[kTileLayers] = {1, 0, 0, 0, 1, 0};
    std::copy(std::begin(kMotion), std::end(kMotion), layerOn);
}

// Takes the players back to what startGame saved, because the hub and versus setups change zOn: a
// slot 2 switched off in the hub returns in the next level.
void restorePlayers() {
    for (int p = 1; p <= kMaxPlayers; ++p) {
        zOn[p] = zOnSave[p];
        zSkill[p][1] = 0;
    }
    zzamount = zzamountSave;
}

// Slots 2 and 3 hold type 1 only for now; setUpPlayers rewrites curGuy for slots 1 to 4 on every
// map but the hub. All players start in team 100, and a versus battle splits them up later.
void loadStandardTypes() {
    for (int slot : {2, 3}) {
        curGuy[slot] = kPlayerType;
        zLife[slot] = 100;
        loadCharType(curGuy[slot]);
    }
    zzamount = kMaxPlayers;
    for (int p = 1; p <= kMaxPlayers; ++p)
        zTeam[p] = kStartTeam;
    for (int type : kStandardTypes)
        loadCharType(type);
}

// Every character beyond the players leaves play, so no enemy of an earlier map comes back, and
// every object slot is emptied.
void emptyPlay() {
    objAmount = 0;
    for (int slot = kFirstEnemySlot; slot <= kMaxCharacters; ++slot)
        zOn[slot] = 0;
    for (int obj = 1; obj <= std::min(maxObjects, kMaxObjects); ++obj) {
        objOn[obj] = 0;
        objectEndHit(obj);
    }
    flagCarried[1] = 0;
    flagCarried[2] = 0;
    // Zeroed before the map is read; done later, it would drop the map's own platforms.
    platAmount = 0;
}

void loadMapAndStartPoints() {
    if (gameMode == kCaptureTheFlagMode) {
        Print("SETPOS_CTF...");
        SETPOS_CTF();
    } else {
        SETPOS();
    }
}

void clearSlotState() {
    for (int slot = 1; slot <= kLastResetSlot; ++slot) {
        zDeathEvent[slot] = 0;
        superCutIn[slot] = 0;
        superCutInSeq[slot] = 0;
        zSuperBar[slot] = 0;
        zGotObj[slot] = 0;
        zOldX[slot] = zx[slot];
        zOldY[slot] = zy[slot];
    }
    moveScreen = 0;
    Print("DIFFICULTY=" + intText(DIFFICULTY));
}

void loadSpawnerTypes() {
    for (int s = 1; s <= spawnerAmount; ++s) {
        // The clamp bounds a step count that comes from the map: -1 runs no step, and a count
        // above kMaxSpawnerSteps stops at that limit. Spawners the difficulty will switch off are
        // included, as armSpawners runs later.
        for (int k = 1; k <= std::clamp(spawnerSteps[s], 0, kMaxSpawnerSteps); ++k) {
            if (spawnerStepKind[s][k] == 1) loadCharType(spawnerStepType[s][k]);
        }
    }
}

// Works out the edges of each zone and lists those tied to a platform. With x 300 and width 200
// the edges are 300 and 500; if its platform stands at x 250, the zone joins the list with an
// offset of 50. Offsets are taken from where the platforms stand now, so this has to run before
// they move.
void attachAiZones() {
    aiZoneAttachedAmount = 0;
    for (int z = 1; z <= aiZoneAmount; ++z) {
        aiZoneLeft[z] = aiZoneX[z];
        aiZoneRight[z] = clampedSum(aiZoneX[z], aiZoneW[z]);
        const int plat = aiZonePlat[z];
        if (plat <= 0) continue;
        // Counting up before the store makes 1 the first entry, so the list runs from 1 to
        // aiZoneAttachedAmount.
        aiZoneAttached[++aiZoneAttachedAmount] = z;
        aiZonePlatX[z] = toInt(double(aiZoneX[z]) - platX[plat]);
        aiZonePlatY[z] = toInt(double(aiZoneY[z]) - platY[plat]);
    }
}

// Follows the rules of attachAiZones with a list and count of its own. A platform number of 0 or
// less keeps the zone out of the list and leaves its offsets untouched.
void attachJumpZones() {
    jumpZoneAttachedAmount = 0;
    for (int z = 1; z <= jumpZoneAmount; ++z) {
        jumpZoneLeft[z] = jumpZoneX[z];
        jumpZoneRight[z] = clampedSum(jumpZoneX[z], jumpZoneW[z]);
        const int plat = jumpZonePlat[z];
        if (plat <= 0) continue;
        jumpZoneAttached[++jumpZoneAttachedAmount] = z;
        jumpZonePlatX[z] = toInt(double(jumpZoneX[z]) - platX[plat]);
        jumpZonePlatY[z] = toInt(double(jumpZoneY[z]) - platY[plat]);
    }
}

// Both ids have to match, since trigger numbers start at 1 on each map: an entry for trigger 4 of
// map 12 leaves trigger 4 of map 13 alone.
bool triggerUsedUp(int t) {
    return std::any_of(specialEvents.begin(), specialEvents.end(), [t](const SpecialEvent& e) {
        return e.triggerId == t && e.mapId == loadedMap;
    });
}

// The kind is kept, but the area has no size and lies far from play. The position from the map is
// overwritten, so it takes another read of the map to bring the trigger back.
void moveOutOfWorld(int t) {
    triggerX[t] = kParkedTrigger;
    triggerY[t] = kParkedTrigger;
    triggerW[t] = 0;
    triggerH[t] = 0;
    triggerKeptValue[t] = 0;
}

// A kind-8 trigger whose condition event holds from the start.
bool cameraZoomHoldsAtStart(int t) {
    const int event = triggerP1[t];
    if (event == 0) return true;
    // The range test comes first, so a number outside the event table counts as not holding and is
    // not used as an index.
    return event >= 1 && event <= kMaxEvents && EventN[event] == 1;
}

void armAllowedTrigger(int t, bool& scriptedCamSet) {
    triggerCount[t] = 0;
    triggerDone[t] = 0;
    triggerKeptValue[t] = 0;
    triggerAuto[t] = 0;
    switch (triggerKind[t]) {
        case kTriggerCameraZoom:
            // The first zoom trigger that holds wins: if triggers 3 and 7 both hold, 3 sets the
            // zoom limit and the point placeCameraCentre reads, and 7 changes neither. Both still
            // get triggerAuto 1.
            if (!scriptedCamSet && cameraZoomHoldsAtStart(t)) {
                scriptedCamSet = true;
                Print("start scripted cam.");
                camMaxZoom = triggerP9[t];
                scriptCamX = triggerP3[t];
                scriptCamY = triggerP4[t];
            }
            triggerAuto[t] = 1;
            break;
        case kTriggerEventsOn:
            triggerAuto[t] = 1;
            break;
        case kTriggerSkipButton:
            skipShown = 1;
            triggerAuto[t] = 1;
            break;
        default:
            break;
    }
}

// The kind is overwritten, so running armTriggerAreas again at another difficulty does not revive
// the trigger; the map has to be read again first.
void disableTrigger(int t) {
    triggerKind[t] = kTriggerNone;
    triggerDone[t] = 1;
    triggerOnEnter[t] = 0;
    triggerOnObject[t] = 0;
    triggerOnUp[t] = 0;
    triggerX[t] = kParkedTrigger;
}

void startPlayers() {
    for (int slot = 1; slot <= zzamount; ++slot) {
        zOnAtStart[slot] = zOn[slot];
        zx[slot] = float(zStartX[slot]);
        zy[slot] = float(zStartY[slot]);
        zTimesLaunched[slot] = 0;
        zKills[slot] = 0;
        zDeaths[slot] = 0;
        // With endlessLives at 1 the count starts at 0 instead of vsLives. giveArcadeLives may
        // replace it afterwards.
        zLives[slot] = endlessLives == 1 ? 0 : vsLives;
        zCamX[slot] = zx[slot];
        zCamY[slot] = zy[slot] - kCamStartAbove;
        // placeVersusPointers copies this back into vsSlotMode when the menus are next left.
        if (slot <= kLastVsSlotModeSlot) vsSlotModeSave[slot] = vsSlotMode[slot];
    }
}

// A slot the map names no music for keeps the sound it held.
void loadLevelMusic() {
    for (int slot = 1; slot <= kLevelMusicSlots; ++slot) {
        const int id = musicId[slot];
        // An id of 0 or less names no music. Id 7 leads to music7.wav in soundsDir.
        if (id <= 0) continue;
        if (loadMusicSlot(slot, soundsDir + "music" + intText(id) + ".wav"))
            Print("Loaded music id# " + intText(id));
    }
}

void startLevelMusic() {
    curStageMusic = 1;
    // The old channel is stopped while its number is still known; the store below would lose it
    // and leave the sound playing.
    if (musicChannel[1] != 0) {
        StopChannel(musicChannel[1]);
        musicChannel[1] = 0;
    }
    if (cfgMusic == 1 && musicSound[1] != 0) musicChannel[1] = PlaySound(musicSound[1]);
}

void setLevelBox() {
    // A map with mapCamOn at 0 gets the fixed box, -400 to 1040 across. Any other map keeps its
    // own edges, except that a top of 0 means no ceiling and becomes -50000; a top of -300 stays.
    if (mapCamOn == 0) {
        levelRight = kFixedLevelRight;
        levelLeft = kFixedLevelLeft;
        levelTop = kOpenLevelTop;
        levelBottom = kFixedLevelBottom;
    } else if (levelTop == 0) {
        levelTop = kOpenLevelTop;
    }
}

void startScroll() {
    xScr = float(mapCamStartX);
    camX = float(mapCamStartX);
    yScr = float(mapCamStartY);
    camY = float(mapCamStartY);
}

// playLevel ends once leaveLevel is 1 after a frame, so a 1 left from the last level could end
// this one after its first frame. nextLevelFollows reads the other two in the same way.
void resetLevelFlags() {
    stageCleared = 0;
    restartLevel = 0;
    leaveLevel = 0;
    transitionSeq = 0;
}

// Has to come after startPlayers, whose lives it replaces.
void giveArcadeLives() {
    if (gameMode != kArcadeMode) return;
    for (int p = 1; p <= playerAmount; ++p)
        zLives[p] = 1;
    teamAttack = 0;
}

void resetFrameState() {
    bgColorR = 255;
    bgColorG = 255;
    bgColorB = 255;
    scriptCamTrigger = 0;
    camZoom = 1.0f;
    frameCounter = 0;
    killAllEnemies = 0;
    slowMotionOn = 0;
    slowMotionSeq = 0;
    frameCount = 0;
    // A vsTime of 2 gives 7200 frames.
    timeLimitFrames = vsTime * 3600;
    moveScreen = 0;
    shakeOn = 0;
    // Needed before placeCameraCentre, which writes the camera point of this slot.
    camCentreSlot = kCamCentreSlot;
    scriptCamState = kScriptCamOff;
    scriptCamSeq = 0;
}

void loadHelpers() {
    helperList.clear();
    for (int type : kHelperTypes)
        helperList.push_back(Helper::Create(type, 0));
    for (const Helper& helper : helperList)
        loadCharType(helper.kind);
}

// The camera centre starts at the scripted camera point when a level set one, otherwise at
// player 1's start point.
void placeCameraCentre() {
    // Only x is tested: 0 means no scripted point, and scriptCamY is taken as it comes.
    if (scriptCamX != 0) {
        Print("SPECIAL cam start");
        zCamX[camCentreSlot] = float(scriptCamX);
        zCamY[camCentreSlot] = float(scriptCamY);
    } else {
        zCamX[camCentreSlot] = float(zStartX[1]);
        zCamY[camCentreSlot] = float(zStartY[1]);
    }
}

void resetPlayState() {
    inGameMenu = 0;
    vsResultSeq = 0;
    curFrameTimer = frameTimer;
    dialogScript = 0;
    // A dialogue cut short by a restart or an exit must not use up its trigger later.
    dialogTrigger = 0;
    knockRule = 2;
}

// Has to follow armTriggerAreas, which sets triggerDone of the allowed triggers back to 0 and
// would erase this mark. Id 0, as startGame leaves it, means no check point and fails the range
// test.
void spendCheckPointTrigger() {
    Print("lastCheckPointTriggerId>>" + intText(lastCheckPointTriggerId));
    if (lastCheckPointTriggerId >= 1 && lastCheckPointTriggerId <= kMaxTriggers)
        triggerDone[lastCheckPointTriggerId] = 1;
}

// A 0 in either coordinate means no check point. The old position moves along with the new one, so
// the jump from the start point does not read as movement.
void moveToCheckPoint() {
    if (checkPointX == 0 || checkPointY == 0) return;
    for (int p = 1; p <= kMaxPlayers; ++p) {
        if (zOn[p] != 1) continue;
        zx[p] = zOldX[p] = zCamX[p] = float(checkPointX);
        zy[p] = zOldY[p] = zCamY[p] = float(checkPointY);
    }
}

// Runs after moveToCheckPoint to pick up those positions. For players in play it also replaces the
// raised camera point from startPlayers with their own position.
void countPlayers() {
    playerAmount = 0;
    for (int p = 1; p <= kMaxPlayers; ++p) {
        if (zOn[p] != 1) continue;
        ++playerAmount;
        zCamX[p] = zx[p];
        zCamY[p] = zy[p];
    }
}

void resetPathAgent() {
    agentTargets.clear();
    agentFrameTimes.clear();
    agentTimeSum = 0.0;
    agentPlanCalls = 0;
    agentTimeMax = 0;
    agentTimeMin = kAgentNoTime;
    agentSubTargetCount = 0;
}

// initGuy is given the slot but no type, so the new type has to be set before it runs.
void becomeType(int guy, int type) {
    setGuyType(guy, type);
    initGuy(guy, 0);
}

// The hub is walked by player 1 alone, back where it last left the hub.
void setUpHubPlayers() {
    // The hub's triggers were already armed in loadLevel, so clearing the list now does not bring
    // back the ones used up there on this visit; the levels entered next get their dialogue
    // afresh.
    specialEvents.clear();
    becomeType(1, kHubType);
    for (int slot = 2; slot <= zzamount; ++slot)
        zOn[slot] = 0;
    for (int slot = 1; slot <= zzamount; ++slot) {
        zx[slot] = zOldX[slot] = float(hubReturnX);
        zy[slot] = zOldY[slot] = float(hubReturnY);
    }
}

void setUpVersusPlayers(bool simple) {
    // Gives each player a team alone: player 3 gets 101 + 3 - 1 = 103.
    for (int p = 1; p <= kMaxPlayers; ++p)
        zTeam[p] = kFirstVersusTeam + p - 1;
    if (simple) {
        for (int type : kSimpleVersusTypes)
            loadCharType(type);
        // Slots 1 and 2 keep the types setUpPlayers gave them, while 3 and 4 become types 12 and
        // 14. The other branch counts two slots and puts player 2 in play.
        zzamount = kMaxPlayers;
        becomeType(3, kPlayerTypes[3]);
        becomeType(4, kPlayerTypes[4]);
        for (int p = 1; p <= kMaxPlayers; ++p)
            aiLevel[p] = kSimpleVersusAiLevel;
    } else {
        zzamount = 2;
        zOn[2] = 1;
    }
}

void setUpPlayers() {
    becomeType(1, kPlayerType);
    becomeType(2, kPartnerType);
    const bool simple = gameMode == kVersusBattleMode && vsSimple == 1;
    if (simple) {
        Print("VS Simple START!");
    } else {
        // A simple versus battle keeps the zai values chosen in the menus. In other games slot 2
        // alone keeps its value.
        for (int slot : {1, 3, 4})
            zai[slot] = 0;
    }
    for (int type : kPartnerTypes)
        loadCharType(type);
    for (int p = 1; p <= kMaxPlayers; ++p)
        curGuy[p] = kPlayerTypes[p];
    if (gameMode == kVersusBattleMode) setUpVersusPlayers(simple);
}

// Comes last, when the players have their final positions. The targets are slot numbers as text,
// "1" to "4", and the camera is updated before the parallax that depends on it.
void startCamera() {
    camTargets.clear();
    for (int slot = 1; slot <= kCamTargetCount; ++slot)
        camTargets.push_back(intText(slot));
    updateCamera();
    updateParallax();
}

// The map and everything read from it, up to the scenery images.
void loadLevel() {
    emptyCharacterCaches();
    setLayerMotion();
    restorePlayers();
    Cls();
    SetClsColor(kLoadingGrey, kLoadingGrey, kLoadingGrey);
    showLoadingScreen();
    loadStandardTypes();
    emptyPlay();
    loadMapAndStartPoints();
    clearSlotState();
    loadSpawnerTypes();
    prepareMapTables();
}

// The players' start, the music, the level box, the camera and the players' types.
void startLevel() {
    startPlayers();
    loadLevelMusic();
    showLoadingScreen();
    startLevelMusic();
    setLevelBox();
    // The clear colour stays the loading grey until both loading screens have been shown; then the
    // map's own takes over.
    SetClsColor(clsColorR, clsColorG, clsColorB);
    clearRoundResults();
    startScroll();
    resetLevelFlags();
    giveArcadeLives();
    resetFrameState();
    loadHelpers();
    placeCameraCentre();
    resetPlayState();
    spendCheckPointTrigger();
    moveToCheckPoint();
    // startPlayers has already read endlessLives for this level, so this value counts for the
    // lives of a later setup unless something changes it first.
    endlessLives = 1;
    countPlayers();
    resetPathAgent();
    // Done after the check point step, so in the hub player 1 ends at the hub's return point
    // whatever check point is set.
    if (curMap == kHubMap) {
        setUpHubPlayers();
    } else {
        setUpPlayers();
    }
    startCamera();
    Print("gamemode:>" + intText(gameMode));
}

}  // namespace

void prepareMapTables() {
    buildPlatformGrid();
    attachAiZones();
    attachJumpZones();
    objLayerMax1 = objLayerMax2 = objLayerMax3 = 0;
    objAmount = 0;
    armSpawners();
    // These two defaults have to stand before armTriggerAreas, which overwrites them when the map
    // has a matching trigger; set after it, they would wipe the map's choice.
    camMaxZoom = 1.0f;
    skipShown = 0;
    armTriggerAreas();
    prepareTiles();
}

void armSpawners() {
    for (int s = 1; s <= spawnerAmount; ++s) {
        if (difficultyAllows(spawnerDifficulty[s]) == 1) {
            spawnerOn[s] = 1;
            spawnerTimer[s] = 1;
            spawnerStep[s] = 1;
            spawnerRepeatCount[s] = 0;
        } else {
            spawnerOn[s] = 0;
            spawnerEvent[s] = 0;
        }
    }
}

void armTriggerAreas() {
    // No kind may act on a character or object of the previous map.
    clearTable(triggerChar);
    clearTable(triggerObject);
    clearTable(triggerWarned);
    bool scriptedCamSet = false;
    for (int t = 1; t <= triggerAmount; ++t) {
        // Tested before the difficulty, so a used-up trigger stays away even where the difficulty
        // allows it.
        if (triggerUsedUp(t)) {
            moveOutOfWorld(t);
        } else if (difficultyAllows(triggerDifficulty[t]) == 1) {
            armAllowedTrigger(t, scriptedCamSet);
        } else {
            disableTrigger(t);
        }
    }
}

void showLoadingScreen() {
    DrawImage(controlsImage, 0, 0);
    Flip(cfgVsync);
}

// startLevel reads the start points and the scripted camera point that loadLevel left in the
// tables, so the two cannot trade places.
void levelSetup() {
    loadLevel();
    startLevel();
}
