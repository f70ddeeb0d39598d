#pragma once
// The clear of the canvas held back until something needs the pixels it leaves: a frame begins
// with a clear, and then usually with scenery copied over the whole screen, which leaves nothing
// of the clear to see. While the clear is held back the copies note the row spans they cover;
// whatever touches the canvas otherwise (SDL, the game's blends, a read of its pixels, showing
// it) settles the clear first, which fills only what the copies left.
#include <SDL.h>

#include <cstdint>

namespace platform_internal {

// The whole canvas to become `pixel` (in the canvas's order), from now on held back.
void holdBackClear(SDL_Surface* canvas, std::uint32_t pixel);
// Forgets a held-back clear that something else has made good (a clear by SDL, a new canvas).
void dropHeldClear();
bool clearHeldBack();
// Whether the canvas is a held-back clear that nothing has been copied over yet, and its pixel.
bool clearUntouched();
std::uint32_t heldClearPixel();
// Row y's pixels x to x + width - 1 have been copied over.
void noteCopied(int x, int y, int width);
// The held-back clear done where the copies have not covered the canvas.
void settleClear();

}  // namespace platform_internal
