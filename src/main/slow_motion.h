#pragma once
// Slow motion: the loops wait on the 20 Hz timer instead of the 60 Hz one for a number of
// frames, so the whole game runs slower (state in camera.h).

void startSlowMotion(int frames);
// One frame of play: ends slow motion once more than slowMotionTime frames were counted.
void advanceSlowMotion();
