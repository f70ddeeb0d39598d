#pragma once
// SDL scancodes to the Windows virtual-key codes the game binds keys by.
#include <SDL.h>

// The virtual-key code of a scancode, 0 for keys the game has no code for.
int virtualKeyOf(SDL_Scancode scancode);
