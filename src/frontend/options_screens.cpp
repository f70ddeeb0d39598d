// The options menu and its graphics and sounds screens, shared by the front end and the pause
// menu.
#include <string>

#include "frontend/menu_screens.h"
#include "frontend/menu_tables.h"
#include "frontend/settings_files.h"
#include "frontend/text_table.h"
#include "gameobjects/object_sounds.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/graphics_mode.h"
#include "shared/music_tables.h"
#include "world/spawners.h"

namespace {

constexpr int kTextScreen = 4;
constexpr int kTextVsync = 5;
constexpr int kTextSounds = 8;
constexpr int kTextGraphics = 9;
constexpr int kTextFull = 19;
constexpr int kTextWindow = 20;
constexpr int kTextOn = 41;
constexpr int kTextOff = 42;
constexpr int kTextSfx = 45;
constexpr int kTextMusic = 46;
constexpr int kTextBack = 48;
constexpr int kTextControls = 49;

void goTo(int screen, int cursor) {
    menuOption = screen;
    menuCursor = cursor;
}

std::string onOff(int setting) {
    return uiText[setting == 1 ? kTextOn : kTextOff];
}

std::string setting(int name, const std::string& value) {
    return uiText[name] + ": " + value;
}

void actOnOptions(int item) {
    switch (item) {
        case 1:
            goTo(kMenuControls, 1);
            break;
        case 2:
            goTo(kMenuGraphics, 1);
            break;
        case 3:
            goTo(kMenuSounds, 1);
            break;
        case 4:
            if (inGameMenu == 1) {
                goTo(kMenuPause, 3);
            } else {
                goTo(kMenuMain, 2);
            }
            break;
        default:
            break;
    }
}

// The mode opens again on the same renderer, so every loaded image survives the switch; game.cfg
// keeps the old value until the program ends through one of its exits.
void switchScreenMode() {
    cfgWindowed = 1 - cfgWindowed;
    setGraphicsMode(screenWidth, screenHeight, cfgWindowed == 0 ? 1 : 0);
    curWindowed = cfgWindowed;
    SetColor(255, 255, 255);
    SetClsColor(0, 0, 0);
    SetBlend(kBlendAlpha);
    Cls();
}

void actOnGraphics(int item) {
    switch (item) {
        case 1:
            switchScreenMode();
            break;
        case 2:
            cfgVsync = 1 - cfgVsync;
            menuCursor = 2;
            break;
        case 3:
            goTo(kMenuOptions, 2);
            break;
        default:
            break;
    }
}

bool musicSlot(int slot) {
    return slot >= 1 && slot <= kMaxMusicSlots;
}

// Music comes back on a new channel from the start of the music playing before, the menu music
// while no level has started. A slot past the music tables has nothing to play or stop.
void switchMusic() {
    const int wasOn = cfgMusic;
    cfgMusic = 1 - cfgMusic;
    if (wasOn == 0) {
        Print("curStageMusic>> " + intText(curStageMusic));
        if (musicSlot(curStageMusic))
            musicChannel[curStageMusic] = PlaySound(musicSound[curStageMusic]);
    } else if (musicSlot(curStageMusic)) {
        StopChannel(musicChannel[curStageMusic]);
    }
}

void actOnSounds(int item) {
    switch (item) {
        case 1:
            cfgSfx = 1 - cfgSfx;
            if (cfgSfx == 0) pauseObjectSounds();
            menuCursor = 1;
            break;
        case 2:
            switchMusic();
            menuCursor = 2;
            break;
        case 3:
            goTo(kMenuOptions, 3);
            break;
        default:
            break;
    }
}

}  // namespace

void optionsMenu() {
    runMenuChoice(ItemEnabling::Keep, actOnOptions);
    showMenuItems(
        {uiText[kTextControls], uiText[kTextGraphics], uiText[kTextSounds], uiText[kTextBack]});
}

void graphicsMenu() {
    runMenuChoice(ItemEnabling::Keep, actOnGraphics);
    showMenuItems({setting(kTextScreen, uiText[cfgWindowed == 1 ? kTextWindow : kTextFull]),
                   setting(kTextVsync, onOff(cfgVsync)), uiText[kTextBack]});
}

void soundMenu() {
    runMenuChoice(ItemEnabling::Keep, actOnSounds);
    showMenuItems({setting(kTextSfx, onOff(cfgSfx)), setting(kTextMusic, onOff(cfgMusic)),
                   uiText[kTextBack]});
}
