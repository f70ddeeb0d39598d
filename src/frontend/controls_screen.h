#pragma once
// The controls screen, where the players rebind their keys and buttons.

// One frame of the controls screen.
void controlsConfigScreen();
