/*
 * Handles the quick versus setup and the ready screen that can follow it, one frame per call.
 * Choices change shared globals such as curMap, vsLives, aiLevel and zai, and the labels are
 * rebuilt from those globals in the same frame. Starting either raises gamestart at once or, with
 * simple controls, moves menuOption to the ready screen. There the toggles in playerReady are
 * turned into zOn and zai before the start is tested, so the battle finds its slots already
 * filled.
 */
#include "frontend/versus_screens.h"

#include "characters/character_input.h"
#include "characters/character_slots.h"
#include "frontend/menu_input.h"
#include "frontend/menu_screens.h"
#include "frontend/text_table.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/bitmap_font.h"
#include "shared/constant_tables.h"
#include "shared/content_folders.h"
#include "shared/game_settings.h"
#include "shared/game_state.h"
#include "shared/resource_images.h"
#include "shared/slot_counts.h"
#include "shared/sound_tables.h"
#include "shared/versus_settings.h"
#include "world/match_rules.h"

namespace {

constexpr int kKeyEnter = 13;
constexpr int kStartButton = 12;  // the start button of the second controller
constexpr int kStartButtonPort = 1;
constexpr int kControllerPorts = 4;
constexpr int kControllerButtons = 16;

constexpr int kTextStartVersus = 67;
constexpr int kTextMap = 69;
constexpr int kTextLives = 29;
constexpr int kTextItems = 96;
constexpr int kTextOn = 41;
constexpr int kTextOff = 42;
constexpr int kTextPlayer = 71;
constexpr int kTextCpu = 111;
constexpr int kTextHuman = 112;
constexpr int kTextLevel = 32;
constexpr int kTextBack = 48;

constexpr int kMostLives = 5;
constexpr int kTopAiLevel = 5;

constexpr int kReadyPhases = 60;
constexpr int kStartButtonShownBelow = 50;
constexpr int kLabelsShownAbove = 20;
constexpr int kStartButtonX = 450;
constexpr int kStartButtonY = 280;
constexpr int kReadyFont = 2;
// Where each player's ready label stands on the simple-controls picture.
constexpr int kReadyLabelX[kMenuPlayers + 1] = {0, 100, 450, 740, 860};
// Entry 0 is a filler here and in the X table, so a player number indexes both directly.
constexpr int kReadyLabelY[kMenuPlayers + 1] = {0, 476, 560, 550, 470};

// Runs on each frame of the quick setup before the labels are built, so curMapName finds a name
// for each map that nextQuickMap can reach.
void nameQuickMaps() {
    mapName[90] = "Normal";
    mapName[91] = "Tijolos";
    mapName[92] = "Serra";
}

// A map number outside the table gives an empty name instead of an out-of-range read. Index
// kMaxMapNames itself is valid, because the table has one entry more.
std::string curMapName() {
    return curMap >= 0 && curMap <= kMaxMapNames ? mapName[curMap] : std::string();
}

// Drops the presses still queued, so that the one which chose the start item cannot also count as
// a ready toggle or a start on the next screen.
void forgetPendingInput() {
    FlushKeys();
    FlushJoy();
}

// The quick setup starts a versus battle; the simple controls first ask every player whether
// he is ready.
void startQuickGame() {
    gameMode = kVersusBattleMode;
    if (vsSimple == 1) {
        menuOption = kMenuReady;
        // Handle 0 means the picture has not been loaded, so later visits reuse the first load.
        if (simpleControlsImage == 0)
            simpleControlsImage = LoadImage(std::string(kStuffDir) + "simpleControls.png",
                                            kImageMasked | kImageFiltered);
    } else {
        gamestart = 1;
        // The quick setup offers settings for player 2 but none for 3 and 4, so slots left on by
        // an earlier screen are switched off here.
        zOn[3] = 0;
        zOn[4] = 0;
    }
    forgetPendingInput();
}

void nextQuickMap() {
    Print("B_curMap>>" + intText(curMap));
    curMap += 1;
    // One test covers both the wrap and a map left by another mode: 92 becomes 93 and then 90, and
    // 4 becomes 5 and then 90.
    if (curMap < kFirstQuickMap || curMap > kLastQuickMap) curMap = kFirstQuickMap;
    Print("curMap>>" + intText(curMap));
}

void nextComputerLevel() {
    // Level 0 stands for a human, so the round is human, levels 1 to 5, human again. zai must
    // follow the level, because secondPlayerLabel reads zai to choose its wording.
    aiLevel[2] = aiLevel[2] >= kTopAiLevel || aiLevel[2] < 0 ? 0 : aiLevel[2] + 1;
    zai[2] = aiLevel[2] >= 1 ? 1 : 0;
}

void actOnQuickSetup(int item) {
    switch (item) {
        case 1:
            startQuickGame();
            break;
        case 2:
            nextQuickMap();
            menuCursor = 2;
            break;
        case 3:
            // Runs from 1 to 5 and round again; a value below 1 also restarts at 1.
            vsLives = vsLives >= kMostLives || vsLives < 1 ? 1 : vsLives + 1;
            menuCursor = 3;
            break;
        case 4:
            vsItemsOff = 1 - vsItemsOff;
            menuCursor = 4;
            break;
        case 5:
            nextComputerLevel();
            menuCursor = 5;
            break;
        case 6:
            menuOption = kMenuMain;
            break;
        default:
            break;
    }
}

std::string secondPlayerLabel() {
    const std::string who =
        zai[2] == 1 ? uiText[kTextCpu] + " " + uiText[kTextLevel] + " " + intText(aiLevel[2])
                    : uiText[kTextHuman];
    return uiText[kTextPlayer] + " 2: " + who;
}

// A port or button out of range counts as not pressed, so JoyHit gets only valid indexes.
bool controllerHit(int button, int port) {
    if (port < 0 || port >= kControllerPorts || button < 0 || button >= kControllerButtons)
        return false;
    return JoyHit(button, port) != 0;
}

void readReadyButtons() {
    for (int p = 1; p <= kMenuPlayers; ++p) {
        if (!controllerHit(vsButtonA[p], vsJoyPort[p])) continue;
        playerReady[p] = 1 - playerReady[p];
        if (cfgSfx == 1) PlaySound(sndAccept);
    }
}

// Only the players who said they are ready play, each helped by the computer.
int playersReady() {
    int ready = 0;
    for (int p = 1; p <= kMenuPlayers; ++p) {
        // All four slots are rewritten on each frame, so nothing from an earlier match survives.
        // With players 1 and 3 ready, zOn becomes 1, 0, 1, 0 and the result is 2.
        zOn[p] = playerReady[p] == 1 ? 1 : 0;
        zai[p] = playerReady[p] == 1 ? 1 : 0;
        ready += zOn[p];
    }
    return ready;
}

void startWhenReady(int ready) {
    const bool start = KeyHit(kKeyEnter) > 0 || controllerHit(kStartButton, kStartButtonPort);
    if (!start) return;
    // A battle needs two players. A refused press changes no state, so the screen simply goes on.
    if (ready < 2) {
        if (cfgSfx == 1) PlaySound(sndRefuse);
        return;
    }
    gameMode = kVersusBattleMode;
    gamestart = 1;
    backspaceToggle = 1;
}

void drawReadyScreen(int ready) {
    // The phase runs from 1 to 60. The start button shows in phases 1 to 49, the labels in 21 to
    // 60.
    readyPhase = readyPhase >= kReadyPhases ? 1 : readyPhase + 1;
    SetColor(255, 255, 255);
    DrawImage(simpleControlsImage, 0, 0);
    if (ready >= 2 && readyPhase < kStartButtonShownBelow)
        DrawImage(startButtonImage, kStartButtonX, kStartButtonY);
    // The item tables are filled even in the phases that hide the labels; the return below skips
    // only the drawing.
    menuItemAmount = kMenuPlayers;
    for (int p = 1; p <= kMenuPlayers; ++p) {
        menuItemText[p] = playerReady[p] == 1 ? "PRONTO!" : " - - - ";
        menuItemX[p] = kReadyLabelX[p];
        menuItemY[p] = kReadyLabelY[p];
    }
    if (readyPhase <= kLabelsShownAbove) return;
    fontSize = kReadyFont;
    for (int p = 1; p <= kMenuPlayers; ++p)
        drawBitmapText(menuItemX[p], menuItemY[p], menuItemText[p], 0, fontLineHeight[kReadyFont]);
}

}  // namespace

// The player select shows nothing: it only reads the players' input.
void selectPlayerMenu() {
    pollMenuInput();
}

void vsQuickSetupMenu() {
    // The choice is acted on before the labels are built, so they show the new values in the same
    // frame. The order of the labels must match the case numbers in actOnQuickSetup.
    runMenuChoice(ItemEnabling::Keep, actOnQuickSetup);
    nameQuickMaps();
    showMenuItems({uiText[kTextStartVersus], uiText[kTextMap] + ": " + curMapName(),
                   uiText[kTextLives] + ": " + intText(vsLives),
                   uiText[kTextItems] + ": " + uiText[vsItemsOff == 1 ? kTextOff : kTextOn],
                   secondPlayerLabel(), uiText[kTextBack]});
}

void readyScreen() {
    // Toggles come first, so a player who gets ready on this frame already counts for the start
    // test and the picture.
    readReadyButtons();
    const int ready = playersReady();
    startWhenReady(ready);
    drawReadyScreen(ready);
}
