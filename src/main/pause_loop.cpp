#include "main/pause_loop.h"

#include "frontend/controls_screen.h"
#include "frontend/exit_game.h"
#include "frontend/menu_input.h"
#include "frontend/menu_screens.h"
#include "frontend/menu_tables.h"
#include "frontend/settings_files.h"
#include "gameobjects/object_sounds.h"
#include "main/frame_render.h"
#include "main/front_end_frame.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "shared/game_state.h"
#include "shared/level_exit_wipe.h"
#include "shared/message_box.h"
#include "shared/overlay_shapes.h"
#include "shared/sound_tables.h"
#include "world/scenery_layers.h"
#include "world/spawners.h"

namespace {

constexpr int kKeyEscape = 27;
constexpr int kExitGameItem = 5;
constexpr int kDefaultPacing = -1;

// Escape never resumes play: it steps back one screen, and on the pause screen it first moves
// the cursor to "EXIT GAME", which a second Escape takes.
void pauseEscape() {
    if (cfgSfx == 1) PlaySound(sndAccept);
    switch (menuOption) {
        case kMenuPause:
            if (gamePaused != 1) break;
            if (menuCursor == kExitGameItem) exitGame();
            menuCursor = kExitGameItem;
            break;
        case kMenuOptions:
            menuOption = kMenuPause;
            menuCursor = 3;
            break;
        case kMenuControls:
            menuOption = kMenuOptions;
            menuCursor = 1;
            saveKeysConfig();
            break;
        case kMenuGraphics:
            menuOption = kMenuOptions;
            menuCursor = 2;
            break;
        case kMenuSounds:
            menuOption = kMenuOptions;
            menuCursor = 3;
            break;
        default:
            break;
    }
}

void runPauseScreen() {
    switch (menuOption) {
        case kMenuOptions:
            optionsMenu();
            break;
        case kMenuControls:
            controlsConfigScreen();
            break;
        case kMenuGraphics:
            graphicsMenu();
            break;
        case kMenuSounds:
            soundMenu();
            break;
        case kMenuPause:
            pauseMenu();
            break;
        default:
            break;
    }
}

void enterPause() {
    pauseObjectSounds();
    inGameMenu = 1;
    menuOption = kMenuPause;
    menuCursor = 1;
    menuCursorObj = 0;
    menuTop = kPauseMenuTop;
    setBlackBackground();
    SetColor(255, 255, 255);
    SetScale(1, 1);
}

void leavePause() {
    inGameMenu = 0;
    if (cfgSfx == 1) resumeObjectSounds();
    SetClsColor(clsColorR, clsColorG, clsColorB);
    SetColor(bgColorR, bgColorG, bgColorB);
}

}  // namespace

// The world stands still; the frame waits on the timer of play, so a pause opened in slow
// motion runs slowly too.
void pauseFrame() {
    if (!beginFrontEndFrame()) return;
    if (KeyHit(kKeyEscape) > 0) pauseEscape();
    runPauseScreen();
    drawMessage();
    drawMenuCursor();
    updateShapes();
    Flip(kDefaultPacing);
}

void pauseLoop() {
    if (gamePaused == 0) return;
    enterPause();
    while (gamePaused != 0)
        pauseFrame();
    leavePause();
}

// The world keeps running under the bars; the pause menu's "MAIN MENU" leaves at once.
void levelExitWipe() {
    if ((leaveLevel != 1 && transitionSeq <= 0) || menuOption == kMenuMain) return;
    leaveLevel = 0;
    if (screenWipe(0) == 0) return;
    transitionSeq = 0;
    leaveLevel = 1;
}
