#include "platform/window_surface.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/canvas_rows.h"
#include "platform/pixel_order.h"

namespace platform_internal {
namespace {

constexpr Uint32 kDefaultRefreshRate = 60;
constexpr Uint32 kResyncAfterMs = 1000;

Uint32 vsyncInterval = 0;  // ms between frames; 0 = no vertical sync
Uint32 lastShown = 0;

bool sameColourMasks(Uint32 format, Uint32 other) {
    int bits = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    int otherBits = 0;
    Uint32 otherR = 0, otherG = 0, otherB = 0, otherA = 0;
    if (SDL_PixelFormatEnumToMasks(format, &bits, &r, &g, &b, &a) == SDL_FALSE ||
        SDL_PixelFormatEnumToMasks(other, &otherBits, &otherR, &otherG, &otherB, &otherA) ==
            SDL_FALSE) {
        return false;
    }
    return SDL_BYTESPERPIXEL(format) == 4 && r == otherR && g == otherG && b == otherB;
}

// Where the window lays its pixels out as the canvas does, the frame goes in as it is, in one
// copy where the rows lie alike; where it has red and blue the other way round, they are changed
// over row by row; for any other layout nothing is copied and the answer is false.
bool copyRows(const SDL_Surface* canvas, SDL_Surface* surface) {
    const Uint32 format = surface->format->format;
    const bool asItIs = sameColourMasks(format, kCanvasLayout);
    if (!asItIs && !sameColourMasks(format, SDL_PIXELFORMAT_RGBA32)) return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const auto* from = static_cast<const std::uint8_t*>(canvas->pixels);
    auto* to = static_cast<std::uint8_t*>(surface->pixels);
    if (asItIs && canvas->pitch == surface->pitch) {
        std::memcpy(to, from, static_cast<std::size_t>(canvas->pitch) * canvas->h);
    } else {
        for (int row = 0; row < canvas->h; ++row) {
            copyRow(from + static_cast<std::ptrdiff_t>(row) * canvas->pitch,
                    to + static_cast<std::ptrdiff_t>(row) * surface->pitch, canvas->w, !asItIs);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

// The canvas scaled into the window by SDL, from a view of its pixels in their true layout.
void scaleInto(SDL_Surface* canvas, SDL_Surface* surface, SDL_Rect to) {
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(canvas->pixels, canvas->w, canvas->h, 32,
                                                           canvas->pitch, kCanvasLayout);
    if (view == nullptr) return;
    SDL_SetSurfaceBlendMode(view, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(view, nullptr, surface, &to);
    SDL_FreeSurface(view);
}

// The wait SDL's software renderer makes for its vertical sync: to the next interval after the
// last frame shown, the timeline started again after a long pause.
void waitForRefresh() {
    if (vsyncInterval == 0) return;
    Uint32 now = SDL_GetTicks();
    if (now - lastShown < vsyncInterval) {
        SDL_Delay(vsyncInterval - (now - lastShown));
        now = SDL_GetTicks();
    }
    const Uint32 elapsed = now - lastShown;
    if (lastShown == 0 || elapsed > kResyncAfterMs) {
        lastShown = now;
    } else {
        lastShown += elapsed / vsyncInterval * vsyncInterval;
    }
}

std::size_t canvasBytes(const SDL_Surface* canvas) {
    return static_cast<std::size_t>(canvas->pitch) * static_cast<std::size_t>(canvas->h);
}

// A surface the canvas can draw in: its size, its rows, its layout, and no lock to take.
bool suitsCanvas(const SDL_Surface* surface, const SDL_Surface* canvas) {
    return surface != nullptr && surface->pixels != nullptr && surface->w == canvas->w &&
           surface->h == canvas->h && surface->pitch == canvas->pitch && !SDL_MUSTLOCK(surface) &&
           sameColourMasks(surface->format->format, kCanvasLayout);
}

}  // namespace

void drawCanvasInWindowSurface(SDL_Window* window, SDL_Surface* canvas, std::uint32_t* ownPixels) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!suitsCanvas(surface, canvas)) {
        canvas->pixels = ownPixels;
        return;
    }
    if (canvas->pixels == ownPixels) std::memcpy(surface->pixels, ownPixels, canvasBytes(canvas));
    canvas->pixels = surface->pixels;
}

bool showCanvasDrawnInWindow(SDL_Window* window, SDL_Surface* canvas, std::uint32_t* ownPixels) {
    if (canvas->pixels == ownPixels) return false;
    if (SDL_UpdateWindowSurface(window) != 0) {
        // SDL has given the surface up but frees it only when asked for the next one, so the
        // frame is still there to move.
        std::memcpy(ownPixels, canvas->pixels, canvasBytes(canvas));
        canvas->pixels = ownPixels;
        return false;
    }
    waitForRefresh();
    return true;
}

void drawCanvasInWindow(SDL_Window* window, SDL_Surface* canvas, const SDL_Rect& shown) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return;
    const bool whole =
        shown.x == 0 && shown.y == 0 && shown.w == surface->w && shown.h == surface->h;
    if (!whole || shown.w != canvas->w || shown.h != canvas->h || !copyRows(canvas, surface)) {
        if (!whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        scaleInto(canvas, surface, shown);
    }
}

void showWindowSurface(SDL_Window* window) {
    SDL_UpdateWindowSurface(window);
    waitForRefresh();
}

void setCanvasVsync(SDL_Window* window, bool on) {
    vsyncInterval = 0;
    lastShown = 0;
    if (!on) return;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    const bool known =
        SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0;
    vsyncInterval = 1000 / (known ? static_cast<Uint32>(mode.refresh_rate) : kDefaultRefreshRate);
}

bool windowSurfaceSize(SDL_Window* window, int& width, int& height) {
    const SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    if (surface == nullptr) return false;
    width = surface->w;
    height = surface->h;
    return true;
}

Pixmap grabWindowSurface(SDL_Window* window) {
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) return {};
    Pixmap shown;
    shown.width = surface->w;
    shown.height = surface->h;
    shown.rgba.assign(static_cast<std::size_t>(shown.width) * shown.height * 4, 0);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                      surface->pitch, SDL_PIXELFORMAT_RGBA32, shown.rgba.data(), shown.width * 4);
    return shown;
}

}  // namespace platform_internal
