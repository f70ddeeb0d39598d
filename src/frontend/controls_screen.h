#pragma once
// The controls screen, where a player switches between keyboard and controller and rebinds the
// keys and buttons; keys.cfg is written when it is left.
#include <string>

inline int controlsPlayer = 1;  // the player whose controls are shown

// One frame of the controls screen.
void controlsConfigScreen();
// Rebinds control 1 to 9 (up, down, left, right, attack, jump, block, special, change) of the
// player from the next key or button pressed, the prompt drawn beside the item. A controller's
// directions follow the stick and cannot change.
void rebindControl(int player, int control, int item);
// Blocks until a key (codes 2 to 220, Escape included) or, for a controller player, a button
// 0 to 15 of the port is pressed and gives its code; Escape ends a controller's wait with 0.
int waitKeyOrButton(int port);
// Steps the player from the keyboard to controller ports 0, 1, 2 and 3 and back to the
// keyboard, with port 99.
void cycleInputDevice(int player);
