#include "main/level_loop.h"

#include "characters/character_slots.h"
#include "frontend/bitmap_font.h"
#include "frontend/end_screens.h"
#include "frontend/menu_tables.h"
#include "frontend/progress_file.h"
#include "frontend/settings_files.h"
#include "main/frame_render.h"
#include "main/frame_update.h"
#include "main/level_setup.h"
#include "main/map_cleanup.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/level_exit_wipe.h"
#include "shared/music_tables.h"
#include "shared/slot_counts.h"
#include "shared/sound_tables.h"
#include "world/trigger_areas.h"
#include "world/trigger_kinds.h"

namespace {

constexpr int kStageClearSound = 0;
constexpr int kPlayerSelectMenu = 1;
constexpr int kVersusReturnCursor = 2;
constexpr int kVersusReturnDelay = 200;

void endFrame() {
    advanceFramePhases();
    frameCounter += 1;
}

void playLevel() {
    do {
        frameStep();
    } while (leaveLevel != 1);
}

// The tune follows the music setting, not the sound-effect setting.
void playStageClearTune() {
    if (cfgMusic != 1) return;
    for (int slot = 1; slot <= kMaxMusicSlots; ++slot) {
        if (musicChannel[slot] == 0) continue;
        StopChannel(musicChannel[slot]);
        musicChannel[slot] = 0;
    }
    PlaySound(sfxHandle[kStageClearSound]);
}

void returnToMenus() {
    Print("go to menu select player");
    menuOption = kPlayerSelectMenu;
    if (gameMode == kVersusBattleMode) {
        menuCursor = kVersusReturnCursor;
        Delay(kVersusReturnDelay);
    }
    Print("RESTART!");
}

// What follows a level that has been left; true when another level is set up.
bool nextLevelFollows() {
    if (stageCleared == 1 || roundOver == 1) playStageClearTune();
    SetColor(255, 255, 255);
    if (stageCleared == 1) {
        writeSaveFile();
        if (prevMap != lastStage) {
            freeMap();
            return true;
        }
        stageStatsScreen();
        creditsRoll();
        freeMap();
    }
    if (roundOver == 1) {
        if (cfgSfx == 1) PlaySound(sndAccept);
        freeMap();
    }
    if (restartLevel == 1) {
        Print("will restart...");
        freeMap();
        return true;
    }
    returnToMenus();
    return false;
}

}  // namespace

void startGame() {
    Print("load map ...");
    fontSize = 1;
    for (int p = 1; p <= kMaxPlayers; ++p)
        zOnSave[p] = zOn[p];
    zzamountSave = zzamount;
    checkPointX = 0;
    checkPointY = 0;
    lastCheckPointTriggerId = 0;
    // Dialogue used up in a game left through the pause menu stays used up only in that game.
    specialEvents.clear();
    // The statistics screen of the last run leaves one step of the closing bars counted.
    transitionSeq = 0;
}

void levelLoop() {
    startGame();
    do {
        levelSetup();
        playLevel();
    } while (nextLevelFollows());
}

void frameStep() {
    updateGame();
    renderFrame();
    endFrame();
}

void resetLevelLoop() {
    stageCleared = 0;
    prevMap = 0;
    zzamountSave = 0;
    transitionSeq = 0;
}
