/*
 * Runs the versus setup screen, where the pieces of a layout map serve as menu items and the item
 * number decides which rule handles it. Each pass reads the input, acts on the items that were
 * hit, refreshes all items from shared state such as vsSlotMode, zOn, zTeam and gameMode, and then
 * draws them. Acting and refreshing go through the same dispatcher, so a label is always rebuilt
 * by the code that changes its value. The loop ends when gamestart rises or menuOption moves on,
 * which the start item brings about once the players in play pass the start check.
 */
#include "frontend/versus_setup.h"

#include <algorithm>
#include <string>

#include "characters/character_slots.h"
#include "characters/character_type_files.h"
#include "frontend/exit_game.h"
#include "frontend/menu_input.h"
#include "frontend/menu_screens.h"
#include "frontend/text_table.h"
#include "frontend/versus_layout.h"
#include "gameobjects/object_sounds.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/bitmap_font.h"
#include "shared/constant_tables.h"
#include "shared/content_folders.h"
#include "shared/frame_timing.h"
#include "shared/game_settings.h"
#include "shared/game_state.h"
#include "shared/music_tables.h"
#include "shared/resource_images.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "shared/sound_tables.h"
#include "shared/versus_settings.h"
#include "world/match_rules.h"
#include "world/scenery_layers.h"

namespace {

constexpr int kKeyEscape = 27;
constexpr int kKeyNumbers = 49;  // "1" shows the item numbers
constexpr int kItemFont = 2;
constexpr int kFirstPointerX = 200;
constexpr int kPointerStep = 300;
constexpr int kNumberOffsetX = -10;
constexpr int kPointerLabelX = 10;
constexpr int kPointerLabelY = 40;

constexpr int kTextCpu = 111;
constexpr int kTextHuman = 112;
constexpr int kTextOff = 113;

constexpr int kTopAiLevel = 5;
constexpr int kChoosableTypes = 4;
constexpr int kLongestMatch = 10;
constexpr int kTeamOne = 1;
constexpr int kTeamTwo = 2;
// Players 1 and 2 face players 3 and 4 by default; entry 0 is a filler.
constexpr int kTeamsByPlayer[kMenuPlayers + 1] = {0, kTeamOne, kTeamOne, kTeamTwo, kTeamTwo};

// Start game leaves the screen for the menus' exit step, which reads the progress and starts
// the game.
constexpr int kStartState = kMenuStageSelect;

int showNumbers = 0;

bool versusMode(int mode) {
    return mode == kDeathMatchMode || mode == kCaptureTheFlagMode;
}

void setItemColour(int item, int r, int g, int b) {
    menuItemColorR[item] = r;
    menuItemColorG[item] = g;
    menuItemColorB[item] = b;
}

int pieceX(int item) {
    return layoutPieceX(item, 0);
}

void enableItem(int item, bool on) {
    if (item >= 1 && item <= kMaxMenuItems) menuItemOn[item] = on ? 1 : 0;
}

// Each player's slot item decides whether the player is in play and who steers him; only a
// computer player shows his level item.
void refreshSlotItem(int player, int activated) {
    // Each press goes from human to computer to off and back to human. A plain refresh leaves the
    // mode alone and only brings the flags and label in line with it.
    if (activated == 1)
        vsSlotMode[player] = vsSlotMode[player] >= kVsOff ? 1 : vsSlotMode[player] + 1;
    // Player 3, for example, has level item 5 - 1 + 3 = 7.
    const int levelItem = kVsFirstLevelItem - 1 + player;
    if (vsSlotMode[player] == kVsHuman) {
        menuItemText[player] = uiText[kTextHuman];
        zai[player] = 0;
        zOn[player] = 1;
        // The level item is moved out of view but stays enabled, so the computer branch has to
        // fetch its place from the layout again.
        menuItemX[levelItem] = kHiddenItemX;
    } else if (vsSlotMode[player] == kVsComputer) {
        menuItemText[player] = uiText[kTextCpu];
        zai[player] = 1;
        zOn[player] = 1;
        menuItemX[levelItem] = pieceX(levelItem);
    } else {
        menuItemText[player] = uiText[kTextOff];
        zai[player] = 0;
        zOn[player] = 0;
        menuItemX[levelItem] = kHiddenItemX;
    }
}

void refreshLevelItem(int player, int activated) {
    // Levels run from 1 to 5 here, without 0, since the slot item decides between human and
    // computer.
    if (activated == 1) aiLevel[player] = aiLevel[player] >= kTopAiLevel ? 1 : aiLevel[player] + 1;
    menuItemText[kVsFirstLevelItem - 1 + player] = intText(aiLevel[player]);
}

void chooseType(int item) {
    // The item holds the number of the player who chose it, so one row of types serves all four.
    // Item 11 chosen by player 2 gives curGuy[2] = 3; a number outside 1 to 4 is ignored.
    const int player = menuItemChosen[item];
    if (player >= 1 && player <= kMenuPlayers) curGuy[player] = item - kVsFirstTypeItem + 1;
}

void refreshStartItem(int activated) {
    if (activated == 1) {
        menuOption = kStartState;
        if (!vsStartAllowed()) {
            // Putting the old state back keeps vsSetupScreen in its loop, so a refused start only
            // plays a sound.
            menuOption = kMenuSelectPlayer;
            loadObjSound(kRefuseStartSound, 0);
            playSfx(kRefuseStartSound);
        }
    }
    menuItemText[kVsStartItem] = "start game";
}

// Passing one end gives the other: in the range 1 to 10, 11 becomes 1 and 0 becomes 10.
int wrapped(int value, int low, int high) {
    if (value < low) return high;
    if (value > high) return low;
    return value;
}

void refreshLengthItem(int activated) {
    if (gameMode == kDeathMatchMode) {
        if (activated == 1) vsTime += 1;
        // The limit is applied on plain refreshes too, so a vsTime of 0 turns into 10 before it is
        // ever shown.
        vsTime = wrapped(vsTime, 1, kLongestMatch);
        menuItemText[kVsLengthItem] = "time: " + intText(vsTime) + " min.";
    } else if (gameMode == kCaptureTheFlagMode) {
        // In this mode the same item counts a score from 1 to 10, kept in ctfMinutes despite that
        // name.
        if (activated == 1) ctfMinutes += 1;
        if (ctfMinutes > kLongestMatch) ctfMinutes = 1;
        menuItemText[kVsLengthItem] = "score: " + intText(ctfMinutes);
    }
}

void enableTeamItems(bool on) {
    for (int item = kVsFirstTeamItem; item < kVsFirstTeamItem + kMenuPlayers; ++item)
        enableItem(item, on);
}

void refreshTeamBattleItem(int activated) {
    if (activated == 1) vsTeamBattle = 1 - vsTeamBattle;
    if (vsTeamBattle == 1) {
        menuItemText[kVsTeamBattleItem] = "team battle";
        for (int p = 1; p <= kMenuPlayers; ++p) {
            // Team 0 means none, so every player without a team joins team one as soon as team
            // battle is on.
            if (zTeam[p] == 0) zTeam[p] = kTeamOne;
        }
        // Turns on all four team items at first; refreshTeamItem, which comes later in the same
        // pass, turns off those of players not in play.
        enableTeamItems(true);
    } else {
        menuItemText[kVsTeamBattleItem] = "free for all";
        enableTeamItems(false);
    }
    lastTeamBattle = vsTeamBattle;
}

void refreshTeamItem(int player, int activated) {
    const int item = kVsFirstTeamItem - 1 + player;
    if (activated == 1 && vsTeamBattle == 1)
        zTeam[player] = zTeam[player] >= kTeamTwo ? 1 : zTeam[player] + 1;
    const bool hasTeam = zTeam[player] != 0 && vsTeamBattle == 1;
    menuItemText[item] = hasTeam ? "team" : "";
    enableItem(item, zOn[player] == 1 && vsTeamBattle == 1);
    // Keeps the team number inside the colour tables; team 0 takes the colour of entry 0.
    const int team = std::clamp(zTeam[player], 0, kMaxTeamColors);
    setItemColour(item, teamColorR[team], teamColorG[team], teamColorB[team]);
}

void setTeamsByPlayer() {
    for (int p = 1; p <= kMenuPlayers; ++p)
        zTeam[p] = kTeamsByPlayer[p];
}

void refreshModeItem(int activated) {
    if (activated == 1) {
        if (gameMode == kDeathMatchMode) {
            gameMode = kCaptureTheFlagMode;
        } else if (gameMode == kCaptureTheFlagMode) {
            Print("Changing to vs time");
            // Capture the flag forces team battle on, so going back to death match has to clear
            // it.
            vsTeamBattle = 0;
            gameMode = kDeathMatchMode;
        }
        // A change of mode drops the teams picked by hand and restores the default pairs, which
        // puts players on both sides.
        setTeamsByPlayer();
    }
    if (gameMode == kDeathMatchMode) {
        menuItemText[kVsModeItem] = "death match";
        enableItem(kVsTeamBattleItem, true);
    } else if (gameMode == kCaptureTheFlagMode) {
        menuItemText[kVsModeItem] = "ctf";
        // Capture the flag is always played in teams. The switch is set on each refresh and its
        // item disabled, so it cannot be turned off from the screen.
        vsTeamBattle = 1;
        enableItem(kVsTeamBattleItem, false);
    }
    // Remembered so that startInLastMode can open the next setup in the same mode.
    lastVsMode = gameMode;
}

// The setup screen starts in the mode of the last versus match; after an arcade game that is a
// death match.
void startInLastMode() {
    gameMode = versusMode(lastVsMode) ? lastVsMode : kDeathMatchMode;
    Print("setting gameMode to " + intText(gameMode));
}

void placeSetupPointers() {
    for (int p = 1; p <= kMenuPlayers; ++p) {
        // Gives x positions 200, 500, 800 and 1100 for players 1 to 4.
        pointerX[p] = float(kFirstPointerX + kPointerStep * (p - 1));
        pointerY[p] = float(menuTop);
    }
}

void clearSetupItems() {
    for (int i = 1; i <= kMaxMenuItems; ++i) {
        menuItemX[i] = menuItemY[i] = menuItemW[i] = menuItemH[i] = 0;
        // Every item starts enabled; the refreshes then disable those that do not apply.
        menuItemOn[i] = 1;
    }
}

void startSetupMusic() {
    loadMusicSlot(1, soundsDir + "music1.wav");
    // Channel 0 means nothing was started yet, so coming back to the screen does not start the
    // music a second time.
    if (cfgMusic == 1 && musicChannel[1] == 0) musicChannel[1] = PlaySound(musicSound[1]);
}

void makeSetupItems() {
    const int count = itemsFromLayoutPieces();
    for (int i = 1; i <= count; ++i) {
        menuItemFont[i] = kItemFont;
        setItemColour(i, 255, 255, 255);
    }
    // Refreshing comes after the white default, since the team items set their own colours here
    // and would otherwise lose them.
    for (int i = 1; i <= count; ++i)
        updateVsSetupItem(i, 0);
}

// All actions come before the refresh, because one item can affect others: switching a slot off
// also disables that player's team item, and the mode item decides the team battle switch.
// Refreshing within the first loop would leave lower-numbered items a frame behind.
void actOnChosenItems() {
    for (int i = 1; i <= lastMenuItem(); ++i) {
        if (menuItemOn[i] != 1 || menuItemHit[i] != 1) continue;
        if (cfgSfx == 1) PlaySound(sndAccept);
        updateVsSetupItem(i, 1);
    }
    for (int i = 1; i <= lastMenuItem(); ++i)
        updateVsSetupItem(i, 0);
}

// Pieces 13 to 16 show the portraits of the players in play.
int itemImage(int item) {
    if (item >= kVsFirstPortraitItem && item < kVsFirstPortraitItem + kMenuPlayers) {
        const int player = item - kVsFirstPortraitItem + 1;
        return zOn[player] == 1 ? typePortrait(curGuy[player]) : noImage2;
    }
    // Items beyond the layout's pieces have no picture of their own and give handle 0.
    return item <= layoutPieceCount() ? tilePic[kLayoutLayer][item] : 0;
}

void drawSetupItems() {
    for (int i = 1; i <= lastMenuItem(); ++i) {
        if (menuItemOn[i] != 1) continue;
        SetColor(menuItemColorR[i], menuItemColorG[i], menuItemColorB[i]);
        DrawImage(itemImage(i), float(menuItemX[i]), float(menuItemY[i]));
        if (showNumbers == 1)
            DrawText(intText(i), float(menuItemX[i] + kNumberOffsetX), float(menuItemY[i]));
    }
    // Labels are drawn in a second pass so that no neighbouring piece can cover them.
    for (int i = 1; i <= lastMenuItem(); ++i) {
        if (menuItemOn[i] != 1 || menuItemText[i].empty()) continue;
        fontSize = std::clamp(menuItemFont[i], 1, kLoadedFonts);
        SetColor(menuItemColorR[i], menuItemColorG[i], menuItemColorB[i]);
        // The piece's reset position serves as the offset of the label from the piece's corner;
        // items without a piece use none.
        const int offsetX = i <= layoutPieceCount() ? tileResetX[kLayoutLayer][i] : 0;
        const int offsetY = i <= layoutPieceCount() ? tileResetY[kLayoutLayer][i] : 0;
        drawBitmapText(menuItemX[i] + offsetX, menuItemY[i] + offsetY, menuItemText[i], 0,
                       fontLineHeight[fontSize]);
    }
}

void drawSetupFrame() {
    Cls();
    SetColor(255, 255, 255);
    DrawImage(back1Image, 0, 0);
    drawSetupItems();
    drawMenuPointer();
    Flip(cfgWindowed == 0 ? 1 : 0);
}

}  // namespace

int vsSetupScreen() {
    // The order matters: old item values are cleared before the layout supplies new ones, and the
    // mode is settled before makeSetupItems, whose refreshes read gameMode.
    clearSetupItems();
    placeSetupPointers();
    loadLayoutMap(kVsSetupMap);
    startSetupMusic();
    startInLastMode();
    makeSetupItems();
    while (gamestart <= 0) {
        if (AppTerminate() == 1) End();
        WaitTimer(curFrameTimer);
        if (KeyHit(kKeyNumbers) > 0) showNumbers = 1 - showNumbers;
        if (KeyHit(kKeyEscape) > 0 || zSkipHit[1] == 1) {
            Print(">>menuOption = " + intText(menuOption));
            exitGame();
        }
        pollMenuInput();
        actOnChosenItems();
        // Tested before drawing, so the screen is not shown once more after a choice has left it.
        if (menuOption != kMenuSelectPlayer) return 0;
        drawSetupFrame();
    }
    return 1;
}

void updateVsSetupItem(int item, int activated) {
    if (item < 1 || item > kMaxMenuItems) return;
    menuItemFont[item] = kItemFont;
    // The bounds are tested in rising order, so each of the first branches needs only an upper
    // limit: item 7 fails the first test, passes the second and becomes the level of player 3.
    // Items 19, 20 and those above 26 get only their font.
    if (item < kVsFirstLevelItem) {
        refreshSlotItem(item, activated);
    } else if (item < kVsFirstTypeItem) {
        refreshLevelItem(item - kVsFirstLevelItem + 1, activated);
    } else if (item < kVsFirstPortraitItem) {
        if (activated == 1) chooseType(item);
    } else if (item < kVsStartItem) {
        if (activated == 1) cycleGuyChoice(item - kVsFirstPortraitItem + 1);
    } else if (item == kVsStartItem) {
        refreshStartItem(activated);
    } else if (item == kVsLengthItem) {
        refreshLengthItem(activated);
    } else if (item == kVsTeamBattleItem) {
        refreshTeamBattleItem(activated);
    } else if (item >= kVsFirstTeamItem && item < kVsFirstTeamItem + kMenuPlayers) {
        refreshTeamItem(item - kVsFirstTeamItem + 1, activated);
    } else if (item == kVsModeItem) {
        refreshModeItem(activated);
    }
}

void cycleGuyChoice(int player) {
    if (player < 1 || player > kMenuPlayers) return;
    // Type 4 goes back to 1.
    curGuy[player] = curGuy[player] >= kChoosableTypes ? 1 : curGuy[player] + 1;
}

bool vsStartAllowed() {
    int inPlay = 0;
    bool teamOne = false;
    bool teamTwo = false;
    for (int p = 1; p <= kMenuPlayers; ++p) {
        // Only zOn counts, so computer players fill a place just as humans do.
        if (zOn[p] != 1) continue;
        ++inPlay;
        teamOne = teamOne || zTeam[p] == kTeamOne;
        teamTwo = teamTwo || zTeam[p] == kTeamTwo;
    }
    if (inPlay <= 1) return false;
    // Players 1 and 2 alone, both on team one, may start a free for all but not a team battle.
    return vsTeamBattle != 1 || (teamOne && teamTwo);
}

void drawMenuPointer() {
    fontSize = kItemFont;
    for (int p = 1; p <= kMenuPlayers; ++p) {
        // Computer players have no pointer, so only slots that are on and not steered by the
        // computer are drawn.
        if (zOn[p] != 1 || zai[p] != 0) continue;
        SetColor(playerColorR[p], playerColorG[p], playerColorB[p]);
        DrawImage(playerImage[1], pointerX[p], pointerY[p]);
        // Back to white, or the label would take on the player's colour as well.
        SetColor(255, 255, 255);
        drawBitmapText(toInt(pointerX[p]) + kPointerLabelX, toInt(pointerY[p]) + kPointerLabelY,
                       "p" + intText(p), 0, fontLineHeight[kItemFont]);
    }
}

void drawPlayerPointer() {
    SetColor(255, 255, 255);
    DrawImage(playerImage[1], pointerX[1], pointerY[1]);
}
