/*
 * Turns the players' menu input into screen changes, game starts and pause actions. Each list
 * screen first polls the input and runs the action of a chosen item, using the items the frame
 * before left in the shared tables, and only then writes, measures and draws its own labels. The
 * actions report through shared globals: menuOption and menuCursor pick the next screen, gamestart
 * and curMap start a game, leaveLevel and gamePaused end or resume a level.
 */
#include "frontend/menu_screens.h"

#include <algorithm>

#include "characters/character_input.h"
#include "characters/character_slots.h"
#include "frontend/centred_text.h"
#include "frontend/exit_game.h"
#include "frontend/menu_input.h"
#include "frontend/menu_tables.h"
#include "frontend/text_table.h"
#include "gameobjects/object_pool.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/bitmap_font.h"
#include "shared/game_config_file.h"
#include "shared/game_state.h"
#include "shared/menu_banner.h"
#include "shared/progress_tables.h"
#include "shared/sound_tables.h"
#include "shared/versus_settings.h"

namespace {

constexpr int kCreditsMap = 700;
constexpr int kStages = 5;
constexpr int kMenuFont = 2;

// Labels by text number.
constexpr int kTextArcade = 14;
constexpr int kTextOptions = 15;
constexpr int kTextCredits = 40;
constexpr int kTextExit = 50;
constexpr int kTextResume = 63;
constexpr int kTextRestart = 43;
constexpr int kTextMainMenu = 64;
constexpr int kTextExitGame = 65;

constexpr int kCursorObjectX = -55;
constexpr int kCursorTextX = -50;

constexpr int kBannerFrames = 140;
constexpr int kBannerTextY = 175;

// Leaves curMap alone: the credits set it right after this call, while a normal start relies on
// actOnStageSelect having set it one screen earlier.
void startArcadeGame(int difficulty) {
    gameMode = kArcadeMode;
    gamestart = 1;
    vsSimple = 0;
    backspaceToggle = 0;
    points[1] = 0;
    points[2] = 0;
    DIFFICULTY = difficulty;
}

void goTo(int screen, int cursor) {
    menuOption = screen;
    menuCursor = cursor;
}

void actOnMainMenu(int item) {
    switch (item) {
        case 1:
            menuOption = kMenuStageSelect;
            break;
        case 2:
            goTo(kMenuOptions, 1);
            break;
        case 3:
            startArcadeGame(kNormal);
            curMap = kCreditsMap;
            break;
        case 4:
            // Settings changed during the run have to be written before End() closes the program.
            saveGameConfig();
            End();
        default:
            break;
    }
}

// The stage select enters the difficulty menu with the cursor on "NORMAL".
void actOnStageSelect(int stage) {
    goTo(kMenuDifficulty, 2);
    // Item numbers double as map numbers, so item 3, labelled "1-3", selects map 3.
    curMap = stage;
}

void actOnDifficulty(int item) {
    startArcadeGame(item == 1 ? kEasy : kNormal);
}

void actOnPauseMenu(int item) {
    switch (item) {
        case 1:
            menuOption = 0;
            gamePaused = 0;
            break;
        case 2:
            menuOption = 0;
            gamePaused = 0;
            // leaveLevel together with restartLevel asks for the level again; the main menu item
            // sets leaveLevel alone.
            leaveLevel = 1;
            restartLevel = 1;
            Print("CLICK RESTART!");
            break;
        case 3:
            // gamePaused stays as it is, since the options' back item returns to this menu while
            // inGameMenu is 1.
            goTo(kMenuOptions, 1);
            break;
        case 4:
            goTo(kMenuMain, 1);
            leaveLevel = 1;
            gamePaused = 0;
            SetColor(255, 255, 255);
            break;
        case 5:
            exitGame();
        default:
            break;
    }
}

// The lowest-numbered hit wins; 0 means none. The poll has already run, so flags enabled here
// matter to the next one. UpToChosen stops at the hit: with item 3 of 5 chosen, items 1 to 3 are
// enabled while 4 and 5 keep their flags.
int chosenItem(ItemEnabling enabling) {
    const int count = lastMenuItem();
    if (enabling == ItemEnabling::All) {
        for (int i = 1; i <= count; ++i)
            menuItemOn[i] = 1;
    }
    for (int i = 1; i <= count; ++i) {
        if (enabling == ItemEnabling::UpToChosen) menuItemOn[i] = 1;
        if (menuItemHit[i] == 1) return i;
    }
    return 0;
}

void playAcceptSound() {
    if (cfgSfx == 1) PlaySound(sndAccept);
}

void setMenuItems(std::initializer_list<std::string> labels) {
    int i = 0;
    for (const std::string& label : labels) {
        if (i == kMaxMenuItems) break;
        menuItemText[++i] = label;
    }
    menuItemAmount = i;
}

void layOutMenuItems() {
    for (int i = 1; i <= lastMenuItem(); ++i) {
        menuItemX[i] = textCenterX(menuItemText[i]);
        menuItemY[i] = menuTop + kMenuItemSpacing * (i - 1);
        menuItemW[i] = textWidth(menuItemText[i]);
        // fontSize is a shared global; the clamp keeps the index within 0 to kMaxFonts.
        menuItemH[i] = fontLineHeight[std::clamp(fontSize, 0, kMaxFonts)];
    }
}

void drawMenuItems() {
    fontSize = kMenuFont;
    for (int i = 1; i <= lastMenuItem(); ++i)
        drawTextCentered(menuItemY[i], menuItemText[i]);
}

// The stages unlocked in a row from stage 1; the first locked one lies off the screen, where
// the cursor passes over it.
void layOutStages() {
    int open = 0;
    // With stages 1, 2 and 4 unlocked the count stops at 2: two items are listed and item 3 goes
    // to x 5000, past the 3000 from which the cursor skips items.
    while (open < kStages && openMapOf(open + 1) == 1)
        ++open;
    menuItemAmount = open;
    for (int i = 1; i <= open; ++i)
        menuItemText[i] = "1-" + intText(i);
    layOutMenuItems();
    if (open < kStages) menuItemX[open + 1] = kLockedStageX;
}

}  // namespace

void runMenuChoice(ItemEnabling enabling, void (*act)(int item)) {
    pollMenuInput();
    const int item = chosenItem(enabling);
    if (item == 0) return;
    act(item);
    // The sound setting is read after the action, so switching effects on is heard and switching
    // them off is silent.
    playAcceptSound();
}

void showMenuItems(std::initializer_list<std::string> labels) {
    setMenuItems(labels);
    layOutMenuItems();
    drawMenuItems();
}

void mainMenu() {
    runMenuChoice(ItemEnabling::Keep, actOnMainMenu);
    showMenuItems(
        {uiText[kTextArcade], uiText[kTextOptions], uiText[kTextCredits], uiText[kTextExit]});
}

void stageSelectMenu() {
    runMenuChoice(ItemEnabling::All, actOnStageSelect);
    layOutStages();
    drawMenuItems();
}

void difficultyMenu() {
    runMenuChoice(ItemEnabling::All, actOnDifficulty);
    showMenuItems({"EASY", "NORMAL"});
}

void pauseMenu() {
    runMenuChoice(ItemEnabling::UpToChosen, actOnPauseMenu);
    showMenuItems({uiText[kTextResume], uiText[kTextRestart], uiText[kTextOptions],
                   uiText[kTextMainMenu], uiText[kTextExitGame]});
}

void drawMenuCursor() {
    const int cursor = menuCursor;
    // Keeps the index inside the item tables, which run from 0 to kMaxMenuItems.
    if (cursor < 0 || cursor > kMaxMenuItems) return;
    const int obj = menuCursorObj;
    if (obj >= 1 && obj <= kMaxObjects) {
        xobj[obj] = float(menuItemX[cursor] + kCursorObjectX);
        yobj[obj] = float(menuItemY[cursor] + objHeight[obj]);
        return;
    }
    drawBitmapText(menuItemX[cursor] + kCursorTextX, menuItemY[cursor], ">", 0, 0);
}

void drawPopupBanner() {
    bannerSeq += 1;
    // Counting from 0, call 141 clears bannerOn and still draws the banner.
    if (bannerSeq > kBannerFrames) bannerOn = 0;
    SetColor(192, 192, 192);
    DrawRect(188, 165, 250, 30);
    SetColor(Rand(1, 255), Rand(1, 255), Rand(1, 255));
    // Inset by 2 pixels on each side, so the grey rectangle beneath shows as a border.
    DrawRect(190, 167, 246, 26);
    drawTextCentered(kBannerTextY, bannerText);
}

void setBlackBackground() {
    SetClsColor(0, 0, 0);
}
