#pragma once
// The program's start: settings, the window, every table, the resources that live as long as the
// program, the timers, the controls and the progress, then the outer loop.

// The entry point after the platform's own start; the result is the exit status.
int startApplication();
// The start-up steps and then the game; a second call returns at once.
int mainProgram();
// The start-up steps alone, up to the first menu screen.
void runStartUpSteps();
// Reads save.dat; stage 1 is open whatever the file says.
void readProgress();
