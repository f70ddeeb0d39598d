#pragma once
// The screens that close an arcade run: the statistics of the run and the credits roll.

// Shows the statistics of the run and waits.
void stageStatsScreen();
// Scrolls the credits; leaves menuOption at 2.
void creditsRoll();
