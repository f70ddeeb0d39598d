/*
 * Runs the older select screen in a loop of its own until menuOption changes. Each pass reads the
 * input, lets the items that were hit change the shared mode settings, refreshes all six items and
 * draws them over their layout pieces. One routine both acts on an item and refreshes it, told
 * apart by its second argument. The centred box at the end is a separate drawing helper that the
 * loop does not use.
 */
#include <algorithm>

#include "frontend/menu_input.h"
#include "frontend/menu_screens.h"
#include "frontend/versus_layout.h"
#include "frontend/versus_setup.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/bitmap_font.h"
#include "shared/frame_timing.h"
#include "shared/game_settings.h"
#include "shared/game_state.h"
#include "world/scenery_layers.h"

namespace {

constexpr int kSelectItems = 6;
constexpr int kBackItem = 4;
constexpr int kCaptureTheFlagItem = 6;
constexpr int kCaptureTheFlagMap = 4;
constexpr int kGameStarts = -1;
constexpr int kSelectFont = 2;

constexpr int kFrameGrey = 120;

// One-pixel lines along the inside of the box's edges.
void drawFrameLines(int left, int top, int width, int height) {
    DrawRect(float(left), float(top), float(width), 1);
    // The last row belongs to the box, hence the minus 1: top 10 and height 5 give lines at 10 and
    // 14.
    DrawRect(float(left), float(top + height - 1), float(width), 1);
    DrawRect(float(left), float(top), 1, float(height));
    DrawRect(float(left + width - 1), float(top), 1, float(height));
}

void drawSelectFrame() {
    Cls();
    for (int i = 1; i <= kSelectItems; ++i) {
        if (menuItemOn[i] != 1) continue;
        SetColor(255, 255, 255);
        DrawImage(tilePic[kLayoutLayer][i], float(menuItemX[i]), float(menuItemY[i]));
        if (menuItemText[i].empty()) continue;
        fontSize = kSelectFont;
        drawBitmapText(menuItemX[i], menuItemY[i], menuItemText[i], 0, fontLineHeight[kSelectFont]);
    }
    drawPlayerPointer();
    Flip(cfgWindowed == 0 ? 1 : 0);
}

}  // namespace

void vsSelectState() {
    // The layout must be loaded before its pieces can be turned into items.
    loadLayoutMap(kVsSelectMap);
    // A layout without the six buttons cannot be shown.
    const int pieces = itemsFromLayoutPieces();
    if (pieces < kSelectItems) {
        // Pieces count from 1, so pieces + 1 is the first missing one: four found reports i=5.
        Print("MENU ERROR: vsSelectState(). i=" + intText(pieces + 1) +
              ", b=" + intText(kLayoutLayer));
        End();
    }
    menuItemAmount = kSelectItems;
    for (int i = 1; i <= kSelectItems; ++i)
        updateVsSelectItem(i, 0);
    // Any change of menuOption ends the loop, but only after the current pass has been refreshed
    // and drawn.
    const int state = menuOption;
    while (menuOption == state) {
        if (AppTerminate() == 1) End();
        WaitTimer(curFrameTimer);
        pollMenuInput();
        for (int i = 1; i <= kSelectItems; ++i) {
            if (menuItemOn[i] == 1 && menuItemHit[i] == 1) updateVsSelectItem(i, 1);
        }
        // Every item is refreshed after all the actions, because a new gameMode changes which of
        // the others are enabled.
        for (int i = 1; i <= kSelectItems; ++i)
            updateVsSelectItem(i, 0);
        drawSelectFrame();
    }
}

void updateVsSelectItem(int item, int activated) {
    if (item < 1 || item > kSelectItems) return;
    const bool captureTheFlag = gameMode == kCaptureTheFlagMode;
    // Two truth values are compared: in capture the flag only item 6 is on, otherwise items 1 to 5
    // are on and 6 is off. This is worked out before the action below, so a mode change shows at
    // the next refresh.
    menuItemOn[item] = (item == kCaptureTheFlagItem) == captureTheFlag ? 1 : 0;
    if (item == kBackItem) menuItemText[item] = "back";
    if (item == 5) menuItemText[item] = "stage select";
    if (activated != 1) return;
    switch (item) {
        case 1:
            Print("gameMode set to " + intText(gameMode));
            break;
        case 2:
            gameMode = kDeathMatchMode;
            Print("gameMode_ set to " + intText(gameMode));
            break;
        case 3:
            gameMode = kDeathMatchMode;
            Print("gameMode__ set to " + intText(gameMode));
            break;
        case kBackItem:
            menuOption = kMenuSelectPlayer;
            break;
        case kCaptureTheFlagItem:
            gameMode = kCaptureTheFlagMode;
            vsTeamBattle = 1;
            curMap = kCaptureTheFlagMap;
            // Differs from the state saved by vsSelectState, which ends its loop.
            menuOption = kGameStarts;
            break;
        default:
            break;
    }
}

int drawCentredFrame(int width, int height) {
    const int left = (kVirtualScreenWidth - width) / 2;
    const int top = (kVirtualScreenHeight - height) / 2;
    SetColor(0, 0, 0);
    DrawRect(float(left), float(top), float(width), float(height));
    SetColor(255, 255, 255);
    drawFrameLines(left, top, width, height);
    SetColor(kFrameGrey, kFrameGrey, kFrameGrey);
    // The grey frame lies one pixel inside the white one, so each side loses a pixel and both
    // sizes shrink by 2.
    drawFrameLines(left + 1, top + 1, width - 2, height - 2);
    return top;
}
