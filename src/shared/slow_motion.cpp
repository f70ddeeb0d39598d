/*
 * Paces the game by pointing curFrameTimer at the slow timer and, after a counted number of
 * frames, back at the normal one.
 */
#include "shared/slow_motion.h"

#include "platform/runtime.h"
#include "shared/frame_timing.h"

void startSlowMotion(int frames) {
    Print("start slow motion!");
    curFrameTimer = slowMotionTimer;
    slowMotionOn = 1;
    slowMotionTime = frames;
    slowMotionSeq = 0;
}

void advanceSlowMotion() {
    if (slowMotionOn != 1) return;
    slowMotionSeq += 1;
    // With slowMotionTime 3, the fourth call switches back.
    if (slowMotionSeq <= slowMotionTime) return;
    slowMotionOn = 0;
    Print("finished slowMotionTime!");
    curFrameTimer = frameTimer;
    Print("curFrameTimer = frameTimer!");
}

void resetSlowMotion() {
    slowMotionOn = 0;
    slowMotionSeq = slowMotionTime = slowMotionSaved = 0;
}
