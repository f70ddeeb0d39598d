/*
 * Opens the display mode at the requested size and lays a fixed 1024 x 768 drawing space over it,
 * so drawing code need not know the real resolution.
 */
#include "shared/graphics_mode.h"

#include "platform/graphics.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/game_settings.h"

namespace {
constexpr int kVirtualWidth = 1024;
constexpr int kVirtualHeight = 768;
}  // namespace

void setGraphicsMode(int width, int height, int fullScreen) {
    // Only full screen uses the configured colour depth; a window passes 0.
    const int depth = fullScreen == 1 ? cfgColorDepth : 0;
    if (!Graphics(width, height, depth, 60)) {
        RuntimeError("cannot open the graphics mode " + intText(width) + " x " + intText(height));
    }
    Print("*** CUSTOM RESOLUTION w=" + intText(width) + " h=" + intText(height));
    SetVirtualResolution(kVirtualWidth, kVirtualHeight);
    // Everything is drawn one pixel to the right; the leftmost column stays empty.
    SetOrigin(1, 0);
    SetViewport(1, 0, kVirtualWidth, kVirtualHeight);
}
