#pragma once
// Tinted copies of image textures. SDL's software renderer draws a colour-modulated texture on
// its slow generic path; a copy with the tint already in its pixels, drawn without modulation,
// takes the fast path. The copy applies SDL's own per-channel rule (channel * tint / 255, rounded
// down) and stands in only where SDL then puts exactly the same pixels on the screen.
#include <SDL.h>

#include <vector>

#include "platform/images.h"
#include "platform/platform_internal.h"

namespace platform_internal {

// Whether every pixel is wholly opaque or wholly transparent.
bool alphaAllOrNothing(const Pixmap& pixels);
// The tiles of the picture that hold partly transparent pixels, joined along each row of tiles.
std::vector<SDL_Rect> partlyClearTiles(const Pixmap& pixels);

enum class TintedDraw {
    Modulated,      // SDL's colour modulation
    Copy,           // the tinted copy alone
    CopyWithTiles,  // the tinted copy, then the partly clear tiles by modulation
};

// How a tinted picture draws the same pixels as by modulation alone. A tinted copy fits on the
// software renderer, for a tint other than white, unturned, unscaled and unmirrored, at the
// picture's own size and full alpha. SDL's fast alpha blend rounds partly transparent pixels
// otherwise than its modulating blend, so the copy leaves those out: a whole picture blended by
// alpha gets them from its partly clear tiles drawn by modulation over the copy, which draws its
// opaque pixels again the same and leaves its clear ones as they are.
TintedDraw tintedDrawFor(const DrawState& state, int sdlBlendMode, Uint8 alpha, bool ownSize,
                         bool wholePicture, bool allOrNothingAlpha);

// The copy of the image's pixels in the tint, partly transparent pixels left out, made on first use
// and kept until the image is freed or its pixels change; nullptr when it cannot be made.
SDL_Texture* tintedCopy(int image, const Pixmap& pixels, SDL_ScaleMode scaleMode, Uint8 r, Uint8 g,
                        Uint8 b);
void releaseTintedCopies(int image);
void releaseAllTintedCopies();

}  // namespace platform_internal
