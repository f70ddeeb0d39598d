#include "characters/custom_codes.h"

#include "characters/character_slots.h"

namespace {

constexpr int kFacingRight = 2;
constexpr int kFacingLeft = 4;

bool sideBuffered(int guy, int b) {
    return zLeftHoldBuf[guy] > b || zRightHoldBuf[guy] > b;
}

bool backHeld(int guy) {
    return (zLeftHold[guy] == 1 && zface[guy] == kFacingRight) ||
           (zRightHold[guy] == 1 && zface[guy] == kFacingLeft);
}

bool forwardHeld(int guy) {
    return (zRightHold[guy] == 1 && zface[guy] == kFacingRight) ||
           (zLeftHold[guy] == 1 && zface[guy] == kFacingLeft);
}

// Holding down is used up by the condition that sees it.
bool downHeld(int guy, int b) {
    if (zDownHoldBuf[guy] <= b) return false;
    zDownHoldBuf[guy] = 0;
    return true;
}

bool conditionHolds(int guy, int code, int b) {
    switch (code) {
        case 1:
            return zAnyKeyBuf[guy] > b;
        case 2:
            return zAttackHitBuf[guy] > b;
        case 3:
            return zBlockHoldBuf[guy] > b;
        case 4:
            return downHeld(guy, b);
        case 5:
            return zUpHoldBuf[guy] > b;
        case 6:
            return sideBuffered(guy, b) && backHeld(guy);
        case 7:
            return sideBuffered(guy, b) && forwardHeld(guy);
        case 8:
            return zJumpHoldBuf[guy] > b;
        case 9:
            return zAttackHitBuf[guy] > b || zSpecialHitBuf[guy] > b;
        case 13:
            return zJumpHold[guy] == 0;
        case 14:
            return zSpecialHitBuf[guy] > b;
        default:
            return false;
    }
}

}  // namespace

// The custom codes and leaps arrive with the characters' special actions; until then none acts.
void doCustomCode(int) {}
void leapWithAngle(int, int, int, int) {}

int checkInputCondition(int guy, int code, int b) {
    if (guy < 0 || guy > kMaxCharacters) return 0;
    return conditionHolds(guy, code, b) ? 1 : 0;
}
