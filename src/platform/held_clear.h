#pragma once
// The clear of the canvas held back until something needs the pixels it leaves: a frame begins
// with a clear, or with the backdrop the frame before drew put back in its place, and then
// usually with scenery copied over most of the screen, which leaves nothing of either to see.
// While the clear is held back the copies note the row spans they cover; a blend settles it on
// the rows it blends onto, and whatever touches the canvas otherwise (SDL, a read of its pixels,
// showing it) settles it whole: each fills only what the copies left.
#include <SDL.h>

#include <cstdint>

namespace platform_internal {

// The whole canvas to become `pixel` (in the canvas's order), from now on held back.
void holdBackClear(SDL_Surface* canvas, std::uint32_t pixel);
// The whole canvas to become the picture (rows of the canvas's width, in its order), held back
// the same way: the picture must stay as it is until the clear is settled or dropped.
void holdBackPicture(SDL_Surface* canvas, const std::uint32_t* pixels);
// Forgets a held-back clear that something else has made good (a clear by SDL, a new canvas).
void dropHeldClear();
bool clearHeldBack();
// The pixels held-back pictures have put so far.
std::int64_t pixelsFilledFromPictures();
// Whether the clear held back is that picture.
bool pictureHeldBack(const std::uint32_t* pixels);
// Whether the canvas is a held-back clear that nothing has been copied over yet, and its pixel.
bool clearUntouched();
std::uint32_t heldClearPixel();
// The rectangle of the canvas (inside it) has been copied over.
void noteCopied(const SDL_Rect& area);
// The held-back clear done, where the copies have not covered it, on the rows the rectangle
// crosses, whole; the other rows stay held back.
void settleClearWithin(const SDL_Rect& area);
// The held-back clear done where the copies have not covered the canvas.
void settleClear();

}  // namespace platform_internal
