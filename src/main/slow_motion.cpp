/*
 * Switches curFrameTimer to the slower timer and back again after a counted number of frames.
 */
#include "main/slow_motion.h"

#include "main/camera.h"
#include "main/shared_scalars.h"
#include "platform/runtime.h"

void startSlowMotion(int frames) {
    Print("start slow motion!");
    curFrameTimer = slowMotionTimer;
    slowMotionOn = 1;
    slowMotionTime = frames;
    // Starting again during slow motion restarts the count from zero.
    slowMotionSeq = 0;
}

void advanceSlowMotion() {
    if (slowMotionOn != 1) return;
    slowMotionSeq += 1;
    if (slowMotionSeq <= slowMotionTime) return;
    slowMotionOn = 0;
    Print("finished slowMotionTime!");
    curFrameTimer = frameTimer;
    Print("curFrameTimer = frameTimer!");
}
