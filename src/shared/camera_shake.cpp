/*
 * Keeps one shake at a time: starting another overwrites the running one's count and length.
 */
#include "shared/camera_shake.h"

#include "platform/numbers.h"

namespace {

constexpr int kShakeReach = 3;  // px each way

}  // namespace

void startShake(int, int frames) {
    shakeOn = 1;
    shakeSeq = 0;
    shakeTime = frames;
}

void countDownShake() {
    if (shakeOn != 1) return;
    shakeSeq += 1;
    // With shakeTime 2, the third call ends the shake.
    if (shakeSeq > shakeTime) shakeOn = 0;
}

int shakeOffset() {
    return shakeOn == 1 ? Rand(-kShakeReach, kShakeReach) : 0;
}

void resetCameraShake() {
    shakeOn = shakeSeq = shakeTime = 0;
}
