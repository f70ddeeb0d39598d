#include "main/main_reset.h"

#include "main/camera.h"
#include "main/camera_targets.h"
#include "main/draw_helpers.h"
#include "main/frame_image_cache.h"
#include "main/frame_render.h"
#include "main/level_loop.h"
#include "main/message_box.h"
#include "main/moving_screen.h"
#include "main/music_tables.h"
#include "main/overlay_shapes.h"
#include "main/resource_images.h"
#include "main/shared_scalars.h"
#include "main/sound_loader.h"
#include "main/table_reset.h"

namespace {

void resetSlotCounts() {
    zzamount = 0;
    objAmount = 0;
    platAmount = 0;
    maxObjects = kMaxObjects;
    maxObjTypes = kMaxObjTypeIds;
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
    lastStage = 50;
    quizMode = 0;
    teamAttack = 0;
    endlessLives = 0;
    vsTeamBattle = 0;
    roundWinner = 0;
}

void resetLevelBox() {
    levelLeft = -760;
    levelRight = 1400;
    levelTop = -500000;
    levelBottom = 640;
    gridCellWidth = 0;
    gridCellHeight = 0;
    moveScreen = 0;
}

void resetCamera() {
    camZoom = 1.0f;
    camMaxZoom = 1.0f;
    xScr = 0.0f;
    yScr = 0.0f;
    viewLeft = 0.0f;
    viewRight = 0.0f;
    viewTop = 0.0f;
    viewBottom = 0.0f;
    scriptCamState = 0;
    scriptCamSeq = 0;
    scriptCamX = 0;
    scriptCamY = 0;
    slowMotionOn = 0;
    skipShown = 0;
    camTargets.clear();
}

void resetDisplayAndTiming() {
    screenWidth = 1024;
    screenHeight = 768;
    fps = 60;
    frameTimer = 0;
    slowMotionTimer = 0;
    curFrameTimer = 0;
    renderFreq = 0;
    framePhase3 = 0;
    framePhase9 = 0;
    framePhase239 = 0;
    frameCounter = 0;
}

void resetContentFolders() {
    gfxDir = "gfx/";
    soundsDir = "sounds/";
    objectsDir = "objects/";
    mapsDir = "maps/";
    stuffDir = "gfx/stuff/";
    stuffDir2 = "gfx/stuff/";
}

void resetCollisionResults() {
    isectX = 0.0f;
    isectY = 0.0f;
}

void resetMediaTables() {
    clearTable(frameImage);
    clearTable(musicChannel);
    clearTable(musicId);
    clearTable(musicSound);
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

void resetMainTables() {
    resetSlotCounts();
    resetGameState();
    resetLevelBox();
    resetMovingScreen();
    resetCamera();
    resetCameraState();
    resetDisplayAndTiming();
    resetContentFolders();
    resetCollisionResults();
    resetMediaTables();
    resetResourceImages();
    resetSoundTables();
    resetMessageBox();
    resetShapes();
    resetDrawHelpers();
    resetFrameRender();
    resetLevelLoop();
}
