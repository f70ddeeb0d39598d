/*
 * Counts the shared frame phases up by one and wraps them to 1, so 0 appears only before the first
 * step.
 */
#include "shared/frame_timing.h"

namespace {

void advancePhase(int& phase, int top) {
    phase += 1;
    if (phase > top) phase = 1;
}

}  // namespace

void advanceFramePhases() {
    advancePhase(framePhase3, 3);
    advancePhase(framePhase9, 9);
    advancePhase(framePhase239, 239);
}

void advanceFramePhase9() {
    advancePhase(framePhase9, 9);
}
