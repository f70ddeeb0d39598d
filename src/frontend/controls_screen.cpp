/*
 * Each frame lays out the rows for the current player, draws them and then acts on the chosen
 * ones, so a change shows in the next frame. Rebinding blocks inside that frame: it presents its
 * own prompt and scans the keys or buttons until one is pressed. Settings live in shared tables
 * indexed by player number, starting at 1, so the number is checked before it is used as an index.
 * Leaving through the back row saves the bindings.
 */
#include "frontend/controls_screen.h"

#include <algorithm>
#include <cctype>

#include "frontend/key_names.h"
#include "frontend/menu_input.h"
#include "frontend/menu_screens.h"
#include "frontend/menu_tables.h"
#include "frontend/settings_files.h"
#include "frontend/text_table.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/bitmap_font.h"
#include "shared/game_settings.h"
#include "shared/game_state.h"
#include "shared/sound_tables.h"

namespace {

constexpr int kKeyboard = 0;
constexpr int kController = 1;
constexpr int kScreenFont = 2;
constexpr int kLineHeight = 34;

constexpr int kItemDevice = 1;
constexpr int kItemNextPlayer = 2;
constexpr int kLastHiddenItem = 4;    // items 2 to 4: the player numbers, off the screen
constexpr int kFirstControlItem = 5;  // rows 5 to 13 hold controls 1 to 9
constexpr int kLastControlItem = 13;
constexpr int kItemBack = 14;
constexpr int kItemPort = 15;
constexpr int kShownItems = 14;  // the port item lies past them: neither drawn nor chosen

constexpr int kRowX = 100;
constexpr int kOffScreenX = 5000;  // drawn there unseen; the cursor and pointers pass over it
constexpr int kDeviceY = 220;
constexpr int kFirstRowY = 270;
constexpr int kRowSpacing = 35;
constexpr int kMinRowWidth = 100;
constexpr int kBackY = 620;
constexpr int kPortX = 550;
// Rows from this control on are still filled in, but at the off-screen x.
constexpr int kFirstOffScreenControl = 7;  // block, special and change are not offered

constexpr int kFirstControlText = 99;  // "up      " .. "change  "
constexpr int kControls = 9;
constexpr int kDirections = 4;  // controls 1 to 4 follow a controller's stick
constexpr int kLockedMessageMs = 1000;
constexpr int kPromptGapLocked = 15;
constexpr int kPromptGap = 25;

constexpr int kFirstScanCode = 2;
constexpr int kLastScanCode = 220;
constexpr int kKeyEscape = 27;
constexpr int kSuspendedSleepMs = 100;
constexpr int kScanSleepMs = 33;
constexpr int kKeyboardPort = 99;

const char* const kDirectionNames[kDirections] = {"up", "down", "left", "right"};

bool controlPlayer(int player) {
    return player >= 1 && player <= kControlPlayers;
}

bool validPort(int port) {
    return port >= 0 && port < kJoyPorts;
}

// The range test comes first, so a wrong player number never indexes the table and counts as not
// using a controller.
bool usesController(int player) {
    return controlPlayer(player) && inputDevice[player] == kController;
}

void playAcceptSound() {
    if (cfgSfx == 1) PlaySound(sndAccept);
}

void forgetPendingInput() {
    FlushJoy();
    FlushKeys();
    FlushMouse();
}

int flipSync() {
    return cfgVsync == 1 ? 1 : 0;
}

// The binding tables of controls 1 to 9, keyboard or controller.
int* bindingTable(int control, bool controller) {
    static int* const keys[] = {keyBindUp,    keyBindDown,    keyBindLeft,
                                keyBindRight, keyBindShoot,   keyBindJump,
                                keyBindBlock, keyBindSpecial, keyBindChange};
    static int* const buttons[] = {joyBindUp,    joyBindDown,    joyBindLeft,
                                   joyBindRight, joyBindShoot,   joyBindJump,
                                   joyBindBlock, joyBindSpecial, joyBindChange};
    return controller ? buttons[control - 1] : keys[control - 1];
}

std::string bindingName(int player, int control) {
    // A controller's directions follow the stick, so they have fixed names and their stored codes
    // are not looked up.
    if (usesController(player) && control <= kDirections) return kDirectionNames[control - 1];
    const int code = bindingTable(control, usesController(player))[player];
    std::string name = keyDisplayName(player, code);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

void placeItem(int item, int x, int y, int width) {
    menuItemX[item] = x;
    menuItemY[item] = y;
    menuItemW[item] = width;
    menuItemH[item] = fontLineHeight[kScreenFont];
}

void layOutItems(int player) {
    // Also parks the device item, which gets its real text and place just below; the order
    // matters.
    for (int item = kItemDevice; item <= kLastHiddenItem; ++item) {
        menuItemText[item] = intText(item);
        menuItemX[item] = kOffScreenX;
        menuItemY[item] = kFirstRowY;
        menuItemW[item] = 0;
        menuItemH[item] = 0;
    }
    menuItemText[kItemDevice] =
        std::string("controller: ") + (usesController(player) ? "controller" : "keyboard");
    placeItem(kItemDevice, kRowX, kDeviceY, textWidth(menuItemText[kItemDevice]));
    for (int control = 1; control <= kControls; ++control) {
        const int item = kFirstControlItem + control - 1;
        menuItemText[item] =
            uiText[kFirstControlText + control - 1] + ": " + bindingName(player, control);
        const int x = control >= kFirstOffScreenControl ? kOffScreenX : kRowX;
        // Control 1 stands at y 270 and control 6 at 445. The minimum width keeps a short row from
        // being a tiny target, and the prompt is drawn to the right of that width.
        placeItem(item, x, kFirstRowY + kRowSpacing * (control - 1),
                  std::max(textWidth(menuItemText[item]), kMinRowWidth));
    }
    menuItemText[kItemBack] = "back";
    placeItem(kItemBack, kRowX, kBackY, textWidth(menuItemText[kItemBack]));
    menuItemText[kItemPort] = usesController(player) ? "port# " + intText(joyPort[player]) : "";
    placeItem(kItemPort, kPortX, kDeviceY, textWidth(menuItemText[kItemPort]));
}

void drawItems() {
    for (int item = 1; item <= kShownItems; ++item)
        drawBitmapText(menuItemX[item], menuItemY[item], menuItemText[item], 0, kLineHeight);
}

void nextPort(int player) {
    joyPort[player] += 1;
    if (joyPort[player] > JoyCount() - 1) joyPort[player] = 0;
}

void actOn(int item, int player) {
    if (item == kItemDevice) {
        // Swaps 0 and 1, the keyboard and controller values.
        inputDevice[player] = 1 - inputDevice[player];
    } else if (item == kItemNextPlayer) {
        // Wraps round: the last player is followed by player 1.
        controlsPlayer = controlsPlayer % kControlPlayers + 1;
    } else if (item >= kFirstControlItem && item <= kLastControlItem) {
        // Item 5 becomes control 1 and item 13 becomes control 9.
        rebindControl(player, item - kFirstControlItem + 1, item);
    } else if (item == kItemBack) {
        menuOption = kMenuOptions;
        saveKeysConfig();
        menuCursor = 1;
    } else if (item == kItemPort) {
        nextPort(player);
    }
}

// Draws in the colour the caller has set and then goes back to white. It flips the screen itself
// because the caller goes on to block, and without that the prompt would not be seen in time.
void drawPrompt(int item, int gap, const std::string& text) {
    drawBitmapText(menuItemX[item] + menuItemW[item] + gap, menuItemY[item], text, 0, kLineHeight);
    SetColor(255, 255, 255);
    Flip(flipSync());
}

// When several keys were hit, the lowest code wins. Codes start at 2, so 0 is free to mean that
// none was.
int firstKeyHit() {
    for (int code = kFirstScanCode; code <= kLastScanCode; ++code) {
        if (KeyHit(code) > 0) {
            Print("char code = " + intText(code));
            return code;
        }
    }
    return 0;
}

// Gives the button number plus one, 0 when none was hit.
int firstButtonHit(int port) {
    if (!validPort(port)) return 0;
    for (int button = 0; button < kJoyButtons; ++button) {
        if (JoyHit(button, port) > 0) {
            Print("joy button = " + intText(button));
            return button + 1;
        }
    }
    return 0;
}

// Uses up hits made before the wait begins, so that the button press that chose the row is not
// taken as the new binding.
void discardButtonHits(int port) {
    if (!validPort(port)) return;
    for (int button = 0; button < kJoyButtons; ++button) {
        if (JoyHit(button, port) > 0) Print("PRE joy: " + intText(button));
    }
}

}  // namespace

void controlsConfigScreen() {
    fontSize = kScreenFont;
    pollMenuInput();
    // The layout indexes the tables with this number, so a value out of range goes back to player
    // 1 first.
    if (!controlPlayer(controlsPlayer)) controlsPlayer = 1;
    layOutItems(controlsPlayer);
    menuItemAmount = kShownItems;
    drawItems();
    // Every item chosen this frame is acted on, in order.
    for (int item = 1; item <= kShownItems; ++item) {
        if (menuItemHit[item] != 1) continue;
        playAcceptSound();
        // The player is read again for each item: if item 2 is chosen together with a later row,
        // that row already acts on the next player.
        actOn(item, controlsPlayer);
    }
}

void rebindControl(int player, int control, int item) {
    if (!controlPlayer(player) || control < 1 || control > kControls) return;
    // The prompt is placed from the item's table entries, so the index is checked here as well.
    if (item < 1 || item > kMaxMenuItems) return;
    const bool controller = usesController(player);
    if (controller && control <= kDirections) {
        SetColor(100, 255, 100);
        drawPrompt(item, kPromptGapLocked, "can't change this");
        Delay(kLockedMessageMs);
        forgetPendingInput();
        return;
    }
    // waitKeyOrButton decides between keys and buttons by controlsPlayer and not by an argument,
    // so this must be set before the wait.
    controlsPlayer = player;
    playAcceptSound();
    SetColor(255, 255, 0);
    drawPrompt(item, kPromptGap, controller ? "press button" : "press key");
    bindingTable(control, controller)[player] = waitKeyOrButton(joyPort[player]);
    // Drops what was pressed during the wait, so that the newly bound key does not also operate
    // the menu.
    forgetPendingInput();
    playAcceptSound();
}

// Escape is a key like any other for a keyboard player, so it can be bound; the close button
// is not looked at while the player chooses.
int waitKeyOrButton(int port) {
    const bool controller = usesController(controlsPlayer);
    FlushJoy();
    FlushKeys();
    if (controller) discardButtonHits(port);
    while (true) {
        // While the program is suspended nothing is scanned, and the longer sleep keeps the loop
        // idle.
        if (AppSuspended() == 1) {
            Delay(kSuspendedSleepMs);
            continue;
        }
        if (controller) {
            const int button = firstButtonHit(port);
            // Undoes the one added by firstButtonHit, which keeps button 0 apart from no hit.
            if (button > 0) return button - 1;
        } else {
            const int code = firstKeyHit();
            if (code > 0) return code;
        }
        // Limits the loop to about thirty scans a second instead of keeping a processor busy.
        Delay(kScanSleepMs);
        // A port out of range never reports a button, so Escape is then the way out. For a
        // keyboard player firstKeyHit has already looked at Escape as an ordinary key.
        if (controller && KeyHit(kKeyEscape) > 0) return 0;
    }
}

void cycleInputDevice(int player) {
    if (!controlPlayer(player)) return;
    if (inputDevice[player] != kController) {
        inputDevice[player] = kController;
        // Starts at port 0, because the stored port may still be the 99 that marks the keyboard.
        joyPort[player] = 0;
    } else if (joyPort[player] >= 0 && joyPort[player] < kJoyPorts - 1) {
        // The lower bound matters too: a controller with a port outside the range moves on to the
        // keyboard instead of counting up from a bad value.
        joyPort[player] += 1;
    } else {
        inputDevice[player] = kKeyboard;
        joyPort[player] = kKeyboardPort;
    }
}
