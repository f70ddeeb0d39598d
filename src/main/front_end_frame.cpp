/*
 * Checks for quit and suspension before pacing and clearing a menu frame; a caller that gets false
 * must skip the rest of that pass.
 */
#include "main/front_end_frame.h"

#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "shared/frame_timing.h"

namespace {

constexpr int kSuspendedSleep = 100;  // ms slept per pass while the window is inactive

}  // namespace

bool frontEndAwake() {
    if (AppTerminate() == 1) End();
    if (AppSuspended() == 1) {
        // The frame timer is not reached on this path, so this sleep keeps a waiting loop from
        // spinning.
        Delay(kSuspendedSleep);
        return false;
    }
    return true;
}

bool beginFrontEndFrame() {
    if (!frontEndAwake()) return false;
    WaitTimer(curFrameTimer);
    Cls();
    return true;
}
