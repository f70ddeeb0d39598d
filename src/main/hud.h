#pragma once
// The HUD of play in screen pixels: player 1's life bar, stage label and score (on the hub the
// secrets of the stage door player 1 stands in), the markers over computer helpers, and the
// texts drawn after it.

// Sets scale 1 and bitmap font 1 and draws the HUD of the current map.
void drawHud();
// "SKIP >>" while a skippable scripted scene runs.
void drawSkipPrompt();
// The flag captures of teams 1 and 2, in capture the flag only.
void drawTeamScores();
