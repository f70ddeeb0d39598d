/*
 * Drives the whole program as an endless round: enter the menus, run them pass by pass until a
 * screen sets gamestart to 1, leave them, then play levels until levelLoop returns. The value of
 * menuOption picks the screen for each pass, and Escape changes it through a table of steps back.
 * The players chosen in the menus are stored on leaving and taken back on the next entry, because
 * play changes the same slots.
 */
#include "main/menu_loop.h"

#include <algorithm>

#include "characters/character_slots.h"
#include "frontend/controls_screen.h"
#include "frontend/exit_game.h"
#include "frontend/menu_input.h"
#include "frontend/menu_screens.h"
#include "frontend/menu_tables.h"
#include "frontend/settings_files.h"
#include "frontend/versus_screens.h"
#include "frontend/versus_setup.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_type_files.h"
#include "gameobjects/object_update.h"
#include "main/front_end_frame.h"
#include "main/level_loop.h"
#include "main/start_up.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/bitmap_font.h"
#include "shared/camera_state.h"
#include "shared/chosen_players.h"
#include "shared/content_folders.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/menu_banner.h"
#include "shared/message_box.h"
#include "shared/music_tables.h"
#include "shared/overlay_shapes.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "shared/sound_tables.h"
#include "shared/versus_settings.h"
#include "world/match_rules.h"
#include "world/trigger_kinds.h"

namespace {

constexpr int kKeyEscape = 27;
constexpr int kMenuItemsAtEntry = 80;
constexpr int kMenuLives = 3;
constexpr int kMenuKeyCode = 20;  // player 1's special, block and change in the menus' games
constexpr int kMenuLevelBox = 5000;
constexpr int kSavingProgress = 5;
constexpr int kProgressRead = -1;

constexpr int kLogoType = 180;
constexpr int kCornerType = 178;
constexpr int kCursorType = 179;

constexpr float kVersusPointerX[kMenuPlayers + 1] = {0, 200, 501, 802, 1103};
constexpr float kVersusPointerY = 200;

// Escape steps back one screen; the cursor lands where the screen left below expects it (0 =
// where it is).
struct EscapeStep {
    int screen;
    int backTo;
    int cursor;
};
// Escape on the sound screen, for example, opens the options with the cursor on item 3. The main
// menu has no entry, because Escape there calls exitGame.
constexpr EscapeStep kMenuEscapes[] = {
    {kMenuSelectPlayer, kMenuMain, 0},      {kMenuOptions, kMenuMain, 1},
    {kMenuControls, kMenuOptions, 1},       {kMenuGraphics, kMenuOptions, 2},
    {kMenuSounds, kMenuOptions, 3},         {kMenuVsQuickSetup, kMenuMain, 1},
    {kMenuReady, kMenuVsQuickSetup, 1},     {kMenuStageSelect, kMenuMain, 1},
    {kMenuDifficulty, kMenuStageSelect, 1},
};

// Music left playing by a level, in any slot, stops with the menu's own.
void startMenuMusic() {
    curStageMusic = 1;
    if (loadMusicSlot(1, kMenuMusicFile)) Print("Loaded MENU music id# " + intText(musicId[1]));
    for (int slot = 1; slot <= kMaxMusicSlots; ++slot) {
        // Channels are stopped before the menu music starts, as this loop clears slot 1 too and
        // would otherwise silence it.
        if (musicChannel[slot] != 0) StopChannel(musicChannel[slot]);
        musicChannel[slot] = 0;
    }
    if (cfgMusic == 1) musicChannel[1] = PlaySound(musicSound[1]);
}

// In arcade play only player 1 is chosen, so players 2 to 4 leave play here.
void takeMenuPlayers() {
    // Reads back what keepMenuPlayers stored. Team numbers a level gave, such as 100 or 103,
    // become 0, while teams 1 and 2 stay as they are.
    zzamount = kMaxPlayers;
    for (int slot = 1; slot <= kMaxPlayers; ++slot) {
        zOn[slot] = menuPlayerOn[slot];
        zai[slot] = menuPlayerCpu[slot];
        if (zTeam[slot] > 2) zTeam[slot] = 0;
    }
}

// Objects of the level left never show in the menus.
void emptyWorld() {
    // Has to run before spawnDecorations, or the menu's own objects would be emptied with the
    // rest. With scroll 0 and zoom 1 their positions count from the screen's corner.
    emptyObjectPool();
    platAmount = 0;
    xScr = 0;
    yScr = 0;
    camZoom = 1;
}

int spawnDecoration(int type, int x, int y) {
    loadObjectType(type);
    return spawnObject(0, x, y, kFaceRight, type, 0);
}

void spawnDecorations() {
    spawnDecoration(kLogoType, 512, 195);
    spawnDecoration(kCornerType, 800, 700);
    // The cursor starts off screen, and its object number is kept for later use.
    menuCursorObj = spawnDecoration(kCursorType, -100, -100);
}

void openLevelBox() {
    levelLeft = -kMenuLevelBox;
    levelRight = kMenuLevelBox;
    levelTop = -kMenuLevelBox;
    levelBottom = kMenuLevelBox;
}

void menuEscape() {
    resetMenuItems(0);
    if (cfgSfx == 1) PlaySound(sndAccept);
    if (menuOption == kMenuMain) exitGame();
    // Saved while menuOption still names the controls screen; the loop below changes it.
    if (menuOption == kMenuControls) saveKeysConfig();
    for (const EscapeStep& step : kMenuEscapes) {
        if (step.screen != menuOption) continue;
        menuOption = step.backTo;
        if (step.cursor != 0) menuCursor = step.cursor;
        // Stops at the first match. menuOption now names another screen, and a later entry for
        // that one would step back twice on a single key press.
        return;
    }
}

void runMenuScreen() {
    switch (menuOption) {
        case kMenuSelectPlayer:
            selectPlayerMenu();
            break;
        case kMenuMain:
            mainMenu();
            break;
        case kMenuOptions:
            optionsMenu();
            break;
        case kMenuControls:
            controlsConfigScreen();
            break;
        case kMenuStageSelect:
            stageSelectMenu();
            break;
        case kMenuGraphics:
            graphicsMenu();
            break;
        case kMenuSounds:
            soundMenu();
            break;
        case kMenuVsQuickSetup:
            vsQuickSetupMenu();
            break;
        case kMenuReady:
            readyScreen();
            break;
        case kMenuDifficulty:
            difficultyMenu();
            break;
        default:
            break;
    }
}

// Has to run before the level setup, which switches slots on and off; takeMenuPlayers needs the
// choice as the menus left it.
void keepMenuPlayers() {
    for (int slot = 1; slot <= lastCharacterSlot(); ++slot) {
        menuPlayerOn[slot] = zOn[slot];
        menuPlayerCpu[slot] = zai[slot];
    }
    lastVsMode = gameMode;
    gamestart = 0;
}

void placeVersusPointers() {
    for (int p = 1; p <= kMenuPlayers; ++p) {
        pointerX[p] = kVersusPointerX[p];
        pointerY[p] = kVersusPointerY;
        // Brings back the modes startPlayers saved at the last level start.
        vsSlotMode[p] = vsSlotModeSave[p];
    }
}

// Stage 1 stays open whatever save.dat holds, as at start-up, so the next stage select is never
// empty. The versus setup screen runs here while menuOption is 1 and leads on to the reading of
// the progress.
void readProgressAgain() {
    menuOption = kSavingProgress;
    // menuOption serves as the state here: 5 reads the progress and then becomes -1, which ends
    // the loop, so the reading happens once. Passes in which frontEndAwake returns false do
    // nothing but try again.
    while (menuOption != kProgressRead) {
        if (!frontEndAwake()) continue;
        if (menuOption == kMenuSelectPlayer) vsSetupScreen();
        if (menuOption != kSavingProgress) continue;
        readProgress();
        menuOption = kProgressRead;
    }
}

}  // namespace

void enterMenus() {
    startMenuMusic();
    // Input left over from play is dropped, so a key pressed in the level does not act on the
    // first menu.
    FlushKeys();
    FlushMouse();
    FlushJoy();
    clearRoundResults();
    menuItemAmount = kMenuItemsAtEntry;
    takeMenuPlayers();
    stuffDir = "gfx\\stuff\\";
    vsLives = kMenuLives;
    gamestart = 0;
    SetClsColor(0, 0, 0);
    fontSize = 1;
    resetMenuItems(0);
    menuOption = kMenuMain;
    emptyWorld();
    menuTop = kFrontEndMenuTop;
    spawnDecorations();
    openLevelBox();
    keyBindSpecial[1] = kMenuKeyCode;
    keyBindBlock[1] = kMenuKeyCode;
    keyBindChange[1] = kMenuKeyCode;
}

// Escape is handled before the screen runs, so the screen stepped back to is already drawn in the
// same pass. When beginFrontEndFrame returns false, the pass reads no key and shows nothing.
void menuPass() {
    if (!beginFrontEndFrame()) return;
    if (KeyHit(kKeyEscape) > 0) menuEscape();
    runMenuScreen();
    if (bannerOn == 1) {
        fontSize = 1;
        drawPopupBanner();
    }
    advanceFramePhase9();
    drawMenuCursor();
    // On the ready screen the menu's objects, the cursor among them, are not updated.
    if (menuOption != kMenuReady) updateObjects();
    updateShapes();
    // What start-up could not read is shown here first; a box meant for play waits for it.
    drawMenuMessage();
    Flip(cfgVsync);
}

void runMenuLoop() {
    while (gamestart != 1)
        menuPass();
}

void leaveMenus() {
    keepMenuPlayers();
    placeVersusPointers();
    readProgressAgain();
    // Set again because keepMenuPlayers cleared it. The music stops only below, so it plays on
    // while the progress is read.
    gamestart = 1;
    lastCheckPointTriggerId = 0;
    Print("lastCheckPointTriggerId__>>");
    if (musicChannel[1] != 0) StopChannel(musicChannel[1]);
    musicChannel[1] = 0;
}

// Has no way out of its own; leaving the program goes through calls such as exitGame in
// menuEscape.
void outerLoop() {
    for (;;) {
        enterMenus();
        runMenuLoop();
        leaveMenus();
        levelLoop();
    }
}
