#include "frontend/menu_input.h"

#include <algorithm>

#include "characters/character_input.h"
#include "characters/character_slots.h"
#include "frontend/menu_tables.h"
#include "frontend/settings_files.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "shared/level_exit_wipe.h"

namespace {

constexpr int kKeyEnter = 13;
constexpr int kKeyUpArrow = 38;
constexpr int kKeyDownArrow = 40;
constexpr int kKeyF12 = 123;
constexpr int kLeftMouseButton = 1;
constexpr int kKeyboard = 0;
constexpr int kController = 1;
constexpr int kSteeringPlayers = 2;  // players 3 and 4 do not move the cursor

constexpr float kPointerDecay = 0.2f;
constexpr float kPointerGain = 0.4f;
constexpr float kPointerMin = 1.0f;
constexpr float kStickPress = 0.5f;
constexpr float kStickRest = 0.1f;
constexpr int kHighestShootButton = 16;
constexpr int kControllerLagLimit = 50;  // milliseconds

constexpr int kAllItems = 100;
constexpr int kNoTeam = 0;

constexpr float kWipeWidth = 1025.0f;
constexpr int kWipeStep = 20;
constexpr int kWipeClosed = 400;
constexpr int kScreenBottom = 768;

int wipeBarHeight = 0;
int wipeLowerTop = 0;

int hit(int code) {
    return KeyHit(code) > 0 ? 1 : 0;
}

void clearMenuInput() {
    for (int i = 1; i <= lastMenuItem(); ++i) {
        menuItemHit[i] = 0;
        menuItemChosen[i] = 0;
    }
    for (int p = 1; p <= kMenuPlayers; ++p) {
        for (int* flag : {zUpHold, zDownHold, zLeftHold, zRightHold, zUpHit, zDownHit, zLeftHit,
                          zRightHit, zAttackHit, zJumpHit, zSpecialHit, zBlockHold, zSkipHit})
            flag[p] = 0;
    }
}

// A key hit counts once, for the first player who asks: Enter and the arrows belong to the
// lowest-numbered keyboard player.
void readKeyboard(int p) {
    zUpHold[p] = KeyDown(keyBindUp[p]);
    zDownHold[p] = KeyDown(keyBindDown[p]);
    zLeftHold[p] = KeyDown(keyBindLeft[p]);
    zRightHold[p] = KeyDown(keyBindRight[p]);
    zUpHit[p] = hit(keyBindUp[p]);
    zDownHit[p] = hit(keyBindDown[p]);
    zLeftHit[p] = hit(keyBindLeft[p]);
    zRightHit[p] = hit(keyBindRight[p]);
    zAttackHit[p] = hit(keyBindShoot[p]);
    if (hit(kKeyEnter) == 1) zAttackHit[p] = 1;
    if (hit(kKeyUpArrow) == 1) zUpHit[p] = 1;
    if (hit(kKeyDownArrow) == 1) zDownHit[p] = 1;
}

// A stick pushed past half way presses once; it presses again only after coming back to the
// centre.
void readStickAxis(float value, int& latch, int& lowHit, int& highHit) {
    if (value < -kStickPress && latch == 0) {
        lowHit = 1;
        latch = 1;
    } else if (value > kStickPress && latch == 0) {
        highHit = 1;
        latch = 1;
    }
    if (value > -kStickRest && value < kStickRest) latch = 0;
}

// A controller that takes too long to answer is most likely unplugged, and one whose port holds
// no device is: the player goes back to the keyboard.
void readController(int p) {
    if (controllerMissing(p)) {
        fallBackToKeyboard(p);
        return;
    }
    const int start = MilliSecs();
    const int port = joyPort[p];
    readStickAxis(JoyX(port), zJoyXLatch[p], zLeftHit[p], zRightHit[p]);
    readStickAxis(JoyY(port), zMenuLatch[p], zUpHit[p], zDownHit[p]);
    if (joyBindShoot[p] > kHighestShootButton) joyBindShoot[p] = 1;
    if (JoyHit(joyBindShoot[p], port) > 0) zAttackHit[p] = 1;
    if (MilliSecs() - start > kControllerLagLimit) fallBackToKeyboard(p);
}

void readDevices() {
    for (int p = 1; p <= kMenuPlayers; ++p) {
        if (inputDevice[p] == kKeyboard) readKeyboard(p);
        if (inputDevice[p] == kController) readController(p);
    }
}

// Every held direction speeds the pointer up before it moves; the speed falls off when nothing
// is held.
void movePointer(int p) {
    float& speed = pointerDelay[p];
    speed = std::max(speed - kPointerDecay, 0.0f);
    const auto push = [&speed](int held, float& coordinate, float direction) {
        if (held == 0) return;
        speed += kPointerGain;
        coordinate += direction * speed;
    };
    push(zUpHold[p], pointerY[p], -1.0f);
    push(zDownHold[p], pointerY[p], 1.0f);
    push(zLeftHold[p], pointerX[p], -1.0f);
    push(zRightHold[p], pointerX[p], 1.0f);
    speed = std::min(speed, kPointerTopSpeed);
    pointerX[p] = std::clamp(pointerX[p], kPointerMin, float(kPointerMaxX));
    pointerY[p] = std::clamp(pointerY[p], kPointerMin, float(kPointerMaxY));
}

// Items past the count are looked at too: a cursor left below the list by another screen
// climbs over the off-screen item back into it.
bool skipped(int item) {
    return item >= 1 && item <= kMaxMenuItems && menuItemX[item] >= kSkippedItemX;
}

void cursorDown() {
    const int count = lastMenuItem();
    do {
        menuCursor += 1;
    } while (skipped(menuCursor));
    if (menuCursor > count || menuCursor < 1) menuCursor = 1;
}

// From the start value 0 the cursor wraps straight to the last item.
void cursorUp() {
    const int count = lastMenuItem();
    do {
        menuCursor -= 1;
    } while (skipped(menuCursor));
    if (menuCursor < 1) menuCursor = count;
}

// True when the player chose the cursor's item, which ends the cursor's part of the frame.
bool steerCursor(int p) {
    if (zAttackHit[p] == 1) {
        if (menuCursor >= 1 && menuCursor <= kMaxMenuItems) {
            menuItemHit[menuCursor] = 1;
            menuItemChosen[menuCursor] = p;
        }
        return true;
    }
    if (zDownHit[p] == 1) cursorDown();
    if (zUpHit[p] == 1) cursorUp();
    return false;
}

void resetVersusPlayers() {
    for (int p = 1; p <= kMenuPlayers; ++p) {
        if (zai[p] != 1) continue;
        zai[p] = 0;
        zOn[p] = 0;
        menuPlayerOn[p] = 0;
        menuPlayerCpu[p] = 0;
    }
}

void disableItems(int first, int last) {
    for (int i = first; i <= last; ++i)
        menuItemOn[i] = 0;
}

bool allOnTeamOne() {
    for (int p = 1; p <= kMenuPlayers; ++p) {
        if (zTeam[p] != 1) return false;
    }
    return true;
}

}  // namespace

void pollMenuInput() {
    clearMenuInput();
    if (hit(kKeyF12) == 1) pointerMode = 1 - pointerMode;
    if (pointerMode == 1) {
        pointerX[1] = float(MouseX());
        pointerY[1] = float(MouseY());
    }
    readDevices();
    for (int p = 1; p <= kMenuPlayers; ++p)
        movePointer(p);
    if (MouseHit(kLeftMouseButton) > 0) menuPointerHitTest(1);
    for (int p = 1; p <= kSteeringPlayers; ++p) {
        if (steerCursor(p)) break;
    }
}

int menuPointerHitTest(int player) {
    if (player < 1 || player >= kMenuPointerSlots) return 0;
    const float x = pointerX[player];
    const float y = pointerY[player];
    for (int i = 1; i <= lastMenuItem(); ++i) {
        if (menuItemOn[i] != 1) continue;
        if (x < float(menuItemX[i]) || x > float(menuItemX[i] + menuItemW[i])) continue;
        if (y < float(menuItemY[i]) || y > float(menuItemY[i] + menuItemH[i])) continue;
        menuItemHit[i] = 1;
        menuItemChosen[i] = player;
        return i;
    }
    return 0;
}

void resetMenuItems(int mode) {
    if (mode == 0) {
        for (int i = 1; i <= kAllItems; ++i)
            menuItemOn[i] = 1;
        if (allOnTeamOne()) {
            for (int p = 1; p <= kMenuPlayers; ++p)
                zTeam[p] = kNoTeam;
        }
    } else if (mode == 1) {
        resetVersusPlayers();
        disableItems(50, 58);
        disableItems(64, 67);
        disableItems(71, 79);
    }
}

int screenWipe(int) {
    if (transitionSeq == 0) {
        wipeBarHeight = 0;
        wipeLowerTop = kScreenBottom;
    }
    transitionSeq += 1;
    SetColor(0, 0, 0);
    DrawRect(0, 0, kWipeWidth, float(wipeBarHeight));
    DrawRect(0, float(wipeLowerTop), kWipeWidth, float(wipeBarHeight));
    wipeBarHeight += kWipeStep;
    wipeLowerTop -= kWipeStep;
    return wipeBarHeight > kWipeClosed ? 1 : 0;
}
