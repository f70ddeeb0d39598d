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

// Whether the faster forms of drawing the same pixels are on (see useFastDrawing).
bool fastDrawingOn();

// Whether every pixel is wholly opaque or wholly transparent.
bool alphaAllOrNothing(const Pixmap& pixels);
// The picture in tiles by their alpha, each list joined along the rows of tiles and then down
// runs of the same columns; wholly clear tiles are in none.
struct AlphaTiles {
    std::vector<SDL_Rect> opaque;       // every pixel opaque
    std::vector<SDL_Rect> mixed;        // opaque and clear pixels
    std::vector<SDL_Rect> partlyClear;  // some pixels partly transparent
};
AlphaTiles alphaTilesOf(const Pixmap& pixels);

enum class TintedDraw {
    Modulated,        // as it is, with SDL's colour modulation
    Copy,             // the tinted copy, by SDL
    ByTiles,          // by the game on its canvas: the tinted copy's opaque tiles copied and its
                      // mixed ones blended, then the partly clear tiles of the picture blended
    MirroredByTiles,  // the same mirrored left to right, at its own size
    ScaledByGame,     // scaled and blended by the game itself (blendScaledPart)
    MirroredScaledByGame,  // mirrored left to right and scaled by the game itself
    FadedByGame,           // blended at a strength below full or added as light by the game itself
                           // (drawFadedPart), scaled and mirrored as SDL scales and mirrors it
};

// How a picture, tinted or not, draws the same pixels as by modulation alone, but faster. A
// tinted copy fits on the game's canvas, unturned, unmirrored and at full alpha. Unscaled (the
// target, cut to whole pixels, of the part's own size: atPartSize, whatever the scale): SDL's fast
// alpha blend rounds partly transparent pixels otherwise than its modulating blend, so only a
// picture without them may be drawn from the copy alone; and a picture blended by alpha, whole or a
// part inside it, untinted too, is drawn by tiles: an opaque tile is the same copied as blended
// (and copying is the fastest draw there is), a clear one leaves the screen as it is, and a tile
// with partly transparent pixels is drawn as before. Scaled (a zoomed camera): SDL blends a scaled
// picture on its generic path whether it is modulated or not, so the copy fits any picture scaled
// straight onto the screen (scaledOntoScreen); one that reaches past the screen's edges SDL scales
// aside first and then blends unscaled, so only a picture without partly transparent pixels may be
// drawn from the copy then. A picture of nearest pixels drawn scaled (scaledNearestPixels) and
// blended by alpha, tinted or not, the game scales and blends itself: SDL's generic path converts
// every pixel it steps over. A whole picture mirrored left to right, tinted or not, unscaled or of
// nearest pixels, the game mirrors (and scales) and blends itself too: SDL makes a mirrored picture
// of the target's size for every such draw first, and blends one at the picture's own size as it
// blends the picture unmirrored, so that one goes by its tiles too. A picture blended by alpha
// below full strength or added as light SDL draws on its generic path whatever else the draw asks,
// tinted or not, and scales and mirrors it by nearest pixels: the game draws it itself where the
// part lies inside the picture and is of nearest pixels or lands at its own size unmirrored (SDL
// filters the others).
TintedDraw tintedDrawFor(const DrawState& state, int sdlBlendMode, Uint8 alpha, bool ownSize,
                         bool atPartSize, bool wholePicture, bool allOrNothingAlpha,
                         bool scaledOntoScreen, bool scaledNearestPixels, bool partInsidePicture,
                         bool nearestPixels);

// The copy of the image's pixels in the tint, made on first use and kept until the image is
// freed or its pixels change; its texture is made when SDL first draws it.
struct TintedCopy {
    SDL_Texture* texture = nullptr;
    Pixmap pixels;
};
TintedCopy& tintedCopy(int image, const Pixmap& pixels, Uint8 r, Uint8 g, Uint8 b);
// The copy's texture; nullptr when it cannot be made.
SDL_Texture* tintedCopyTexture(TintedCopy& copy, SDL_ScaleMode scaleMode);
void releaseTintedCopies(int image);
void releaseAllTintedCopies();
// Every copy's texture given up, the pixels kept.
void releaseTintedCopyTextures();

}  // namespace platform_internal
