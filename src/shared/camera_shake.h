#pragma once
// Screen shake: the camera update moves the picture by up to 3 px each way while shakeOn is 1
// the render pass counts the frames down.

// Running, frames done, length.
inline int shakeOn = 0;
inline int shakeSeq = 0;
inline int shakeTime = 0;

// The first argument is kept for the callers and not read.
void startShake(int, int frames);
// One rendered frame of the shake: it ends after shakeTime + 1 frames.
void countDownShake();
// The shake's offset on one axis for this camera update: -3 to 3 px while it runs, else 0.
int shakeOffset();

void resetCameraShake();
