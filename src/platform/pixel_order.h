#pragma once
// The pictures the images hold, and the canvas the game draws them on, keep their pixels as blue,
// green, red and alpha bytes: the window surfaces SDL gives here (X11's and the dummy driver's
// alike) lay their pixels out so, and a finished frame then goes into the window as it is. The
// pictures the game hands in and reads back (Pixmap) stay RGBA; they change over at the door.
//
// SDL's software renderer is still told that the canvas and the pictures' textures are RGBA. It
// chooses its blends by whether a picture's layout is the screen's, and every one of them treats
// red and blue alike: told so, it puts the very bytes it would put on an RGBA canvas, red and blue
// changed over, as long as every colour it is handed is changed over too. Told the truth, it would
// blend the pictures it scales and mirrors through a scratch picture of the window's layout by
// another rule than today, and those pixels would change. A GPU's renderer is told the truth.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/images.h"

namespace platform_internal {

// Red and blue changed over in every pixel of the bytes (four a pixel): RGBA to the pictures'
// order and back.
void swapRedAndBlue(std::uint8_t* pixels, std::size_t count);
Pixmap withRedAndBlueSwapped(Pixmap pixmap);

// The PNG file's picture decoded straight into the pictures' order, as DecodePixmapPNG decodes it.
bool decodePictureBlueFirst(const std::vector<std::uint8_t>& bytes, Pixmap& out, bool& hadAlpha,
                            std::string* failure);

// An opaque pixel of the colour in the canvas's order.
std::uint32_t canvasPixel(Uint8 r, Uint8 g, Uint8 b);

// The colour as the drawing renderer is to be handed it.
SDL_Color sdlColour(Uint8 r, Uint8 g, Uint8 b, Uint8 a = 255);

// The layout the drawing renderer is told the pictures' textures have.
Uint32 pictureTextureFormat();

// The layout the canvas's pixels really have, for SDL's blits that show or read it.
inline constexpr Uint32 kCanvasLayout = SDL_PIXELFORMAT_BGRA32;

}  // namespace platform_internal
