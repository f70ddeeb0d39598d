#pragma once
// Measurements in a process of their own: the benchmark program started again for one run, on a
// fresh copy of the demo folder, headless on the manual clock. What it measures is what a player
// meets when the game starts: no picture decoded, no type loaded and no heap grown by an earlier
// run in the same process.

// What a run reported; ok is false when the run could not start or failed.
struct FreshRun {
    bool ok = false;
    double seconds = 0;       // the span the run measures
    double residentKib = 0;   // resident memory at the end of that span
    double playedKib = 0;     // resident memory after twenty seconds of play from there
    double restartedKib = 0;  // and after twenty restarts of the stage after that
    double peakKib = 0;       // the most the process was resident in the run
};

// The start of the program up to the first menu frame shown, from the moment it was started.
FreshRun startUpInFreshProcess();
// The first start of arcade stage 1-map on NORMAL after the start-up: from the last menu choice
// to the first frame of play shown.
FreshRun stageStartInFreshProcess(int map);
// The same first start, then twenty seconds of play as the stage benchmarks play it and twenty
// restarts of the stage, for the memory they hold.
FreshRun stagePlayInFreshProcess(int map);

// When the program was started for one of these runs, does it and gives true.
bool runAskedFreshProcess(int argc, char** argv);
