#pragma once
// The millisecond clock, sleeping and frame timers. Timers are Int handles, 0 = none.

int MilliSecs();
void Delay(int milliseconds);
// A timer ticking every Int(1000 / hz) milliseconds.
int CreateTimer(int hz);
void FreeTimer(int timer);
// Blocks until at least one tick is pending, consumes every pending tick and returns how many.
int WaitTimer(int timer);
int TimerTicks(int timer);
