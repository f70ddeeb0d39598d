#pragma once
// Character input: the keys and controllers of the players and the virtual keys of the computer
// fighters become each character's input flags and buffers, and the flags start the moves.

inline constexpr int kInputBufferFull = 12;  // frames an input stays in its buffer

inline int backspaceToggle = 0;  // flipped by Backspace
inline int MX = 0;               // mouse position of the frame, for the developer tools
inline int MY = 0;

// One frame of input for every character; Escape opens the pause menu.
void updateControls();

// A human player taking part (slots 1 to 4, in play, not computer-controlled) on a controller
// whose port holds no device: a controller that does not answer.
bool controllerMissing(int player);
// A controller that does not answer hands its player back to the keyboard, and a yellow message
// says so.
void fallBackToKeyboard(int player);

// Sets one input flag of the character from an input condition code; sets no buffer.
void injectKey(int guy, int code);

// 1 when a live character of another team stands within range in front of the guy.
int enemyInFront(int guy, int range);
