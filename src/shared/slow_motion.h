#pragma once
// Slow motion: the loops wait on the 20 Hz timer instead of the 60 Hz one for a number of
// frames, so the whole game runs slower.

inline int slowMotionOn = 0;  // 1 = the 20 Hz timer paces the loop
// Frames done, length, and slowMotionOn kept aside during a super-move cut-in.
inline int slowMotionSeq = 0;
inline int slowMotionTime = 0;
inline int slowMotionSaved = 0;

void startSlowMotion(int frames);
// One frame of play: ends slow motion once more than slowMotionTime frames were counted.
void advanceSlowMotion();

void resetSlowMotion();
