/*
 * Returns the shared globals to their start values through one call, resetSharedTables. State
 * without a reset function of its own is handled by the local helpers here, grouped by subject;
 * the rest is left to the reset functions of the other modules. A new shared global has to be
 * added to one of them, or it carries its old value past a reset.
 */
#include "shared/shared_reset.h"

#include "shared/camera_shake.h"
#include "shared/camera_state.h"
#include "shared/content_folders.h"
#include "shared/draw_helpers.h"
#include "shared/frame_image_cache.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/message_box.h"
#include "shared/music_tables.h"
#include "shared/overlap_tests.h"
#include "shared/overlay_shapes.h"
#include "shared/resource_images.h"
#include "shared/slot_counts.h"
#include "shared/slow_motion.h"
#include "shared/sound_loader.h"
#include "shared/table_reset.h"

namespace {

// With the counts at 0, loops from 1 to the count visit nothing; the contents of the slots are not
// touched here.
void resetSlotCounts() {
    zzamount = 0;
    objAmount = 0;
    platAmount = 0;
    playerAmount = 0;
}

void resetGameState() {
    curMap = 0;
    gameMode = 0;
    DIFFICULTY = 0;
    menuOption = 0;
    leaveLevel = 0;
    restartLevel = 0;
    roundOver = 0;
    gamePaused = 0;
    inputLocked = 0;
    knockRule = 0;
    loadedMap = 0;
    curStageMusic = 0;
    // One of the few values here that does not start at 0.
    lastStage = kFinalStage;
    quizMode = 0;
    teamAttack = 0;
    endlessLives = 0;
    vsTeamBattle = 0;
    roundWinner = 0;
    skipShown = 0;
    bgColorR = bgColorG = bgColorB = 0;
}

void resetLevelBox() {
    levelLeft = kStartLevelLeft;
    levelRight = kStartLevelRight;
    levelTop = kStartLevelTop;
    levelBottom = kStartLevelBottom;
    gridCellWidth = 0;
    gridCellHeight = 0;
    moveScreen = 0;
}

void resetFrameTiming() {
    screenWidth = kVirtualScreenWidth;
    screenHeight = kVirtualScreenHeight;
    fps = kFrameRate;
    frameTimer = 0;
    slowMotionTimer = 0;
    // Cleared together with the two timers it is copied from, since resetSlowMotion clears only
    // its own flag and counters. Until the timers are assigned again, startSlowMotion would copy a
    // 0.
    curFrameTimer = 0;
    renderFreq = 0;
    framePhase3 = 0;
    framePhase9 = 0;
    framePhase239 = 0;
    frameCounter = 0;
}

void resetContentFolders() {
    gfxDir = kGfxDir;
    soundsDir = kSoundsDir;
    objectsDir = kObjectsDir;
    mapsDir = kMapsDir;
    stuffDir = kStuffDir;
    stuffDir2 = kStuffDir;
}

void resetCollisionResults() {
    isectX = 0.0f;
    isectY = 0.0f;
}

// Clears the stored values without a call that frees images or sounds. musicSound and
// musicSoundFile go together because loadMusicSlot compares both to decide whether a slot already
// holds a file.
void resetMediaTables() {
    clearTable(frameImage);
    clearTable(musicChannel);
    clearTable(musicId);
    clearTable(musicSound);
    clearTable(musicSoundFile);
}

void resetResourceImages() {
    noImage = noImage2 = lineHImage = lineVImage = 0;
    startButtonImage = cornerImage = boxImage = hudImage = 0;
    clearTable(playerImage);
    clearTable(medalImage);
    clearTable(playerMarker);
    lifeBarImage = back1Image = controlsImage = 0;
}

}  // namespace

void resetSharedTables() {
    resetSlotCounts();
    resetGameState();
    resetLevelBox();
    resetCameraState();
    resetCameraShake();
    resetSlowMotion();
    resetFrameTiming();
    resetContentFolders();
    resetCollisionResults();
    resetMediaTables();
    resetResourceImages();
    resetSoundTables();
    resetMessageBox();
    resetShapes();
    resetDrawHelpers();
}
