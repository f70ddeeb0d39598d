#pragma once
// The game's canvas shown in the window's own surface, as SDL's software renderer for the window
// would show a texture of it. Where the surface has the canvas's size and layout, the canvas is
// drawn in that surface itself and the frame handed over as it stands, which saves a copy of the
// whole screen a frame and the caches that copy would empty. Otherwise the canvas draws in its own
// pixels and is copied in where the window is its size (red and blue changed over where the window
// has them the other way round), else scaled by SDL to fit, with black bars on the sides it
// leaves. Its vertical sync is the software renderer's too: a wait after each frame for the next
// interval of the display's refresh.
#include <SDL.h>

#include <cstdint>

#include "platform/images.h"

namespace platform_internal {

// The canvas to draw the next frame in the window's surface where that surface suits it, else in
// its own pixels, carrying over what it holds when it moves off them. Taken again after every
// frame: SDL gives the window a new surface when it is resized, and frees the old one the next
// time it is asked for one.
void drawCanvasInWindowSurface(SDL_Window* window, SDL_Surface* canvas, std::uint32_t* ownPixels);
// A canvas drawn in the window's surface shown as it stands, then the wait for the display's
// refresh when the sync is on. False where the canvas draws in its own pixels, or where the
// surface has been given up since the canvas took it (the window resized): the frame is then moved
// into the canvas's own pixels, to be shown from there.
bool showCanvasDrawnInWindow(SDL_Window* window, SDL_Surface* canvas, std::uint32_t* ownPixels);
// The canvas into the window's surface, at the rectangle `shown` of it.
void drawCanvasInWindow(SDL_Window* window, SDL_Surface* canvas, const SDL_Rect& shown);
// The window's surface shown, then the wait for the display's refresh when the sync is on.
void showWindowSurface(SDL_Window* window);
// Whether frames wait for the display's next refresh.
void setCanvasVsync(SDL_Window* window, bool on);
// The window's surface's size; false when it has none.
bool windowSurfaceSize(SDL_Window* window, int& width, int& height);
// The window's surface as RGBA.
Pixmap grabWindowSurface(SDL_Window* window);

}  // namespace platform_internal
