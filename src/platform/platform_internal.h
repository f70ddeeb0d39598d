#pragma once
// State shared by the platform's own files. Nothing outside src/platform includes this.
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/test_seams.h"

namespace platform_internal {

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* screen = nullptr;  // the virtual screen every draw call lands on
    int virtualWidth = 0;
    int virtualHeight = 0;
    bool fullScreen = false;
    int vsync = -1;
    std::string title;
};

Window& window();

// The window's renderer: the accelerated one, but SDL's software renderer where the accelerated
// one is a software rasteriser; SDL_RENDER_DRIVER overrides. Says in the log which one runs.
SDL_Renderer* createRenderer(SDL_Window* window);

struct DrawState {
    int r = 255, g = 255, b = 255;
    float alpha = 1.0f;
    int blend = 1;
    float rotation = 0.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    float originX = 0.0f, originY = 0.0f;
    int viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;
    int clsR = 0, clsG = 0, clsB = 0;
};

const DrawState& drawState();
// A record of the call with the drawing state filled in.
DrawRecord stateRecord(const char* call);

// Draws the source part of a texture as the local box (lx, ly, lw, lh) around the anchor
// (x, y), scaled, mirrored and turned about the anchor by the drawing state.
// A texture with the tint already in its pixels is drawn without colour modulation.
void drawTexture(SDL_Texture* texture, const SDL_Rect* source, float lx, float ly, float lw,
                 float lh, float x, float y, bool tintInPixels = false);
// Whether SDL's software renderer scales a part of a texture of the given size, drawn unturned
// and unmirrored as the local box (lx, ly, lw, lh) around (x, y), straight onto the screen: the
// box cut to whole pixels as SDL cuts it is of another size than the part and lies wholly on the
// screen.
bool scaledOntoScreen(int partWidth, int partHeight, float lx, float ly, float lw, float lh,
                      float x, float y);
// Parts of a texture drawn unscaled and unturned on the pixels the whole texture drawn as the
// local box (lx, ly, lw, lh) around (x, y) puts them on the software renderer; copied parts
// replace the pixels under them instead of blending with them.
struct PartsDraw {
    bool tintInPixels = false;
    bool copied = false;
};
void drawTextureParts(SDL_Texture* texture, const std::vector<SDL_Rect>& parts, float lx, float ly,
                      float lw, float lh, float x, float y, const PartsDraw& how);
// The same parts of the picture's pixels put on the screen as they are, replacing what is there.
void copyPixelParts(const Pixmap& pixels, const std::vector<SDL_Rect>& parts, float lx, float ly,
                    float lw, float lh, float x, float y);
// The same parts of the picture blended by alpha in the drawing state's tint by the game itself,
// with the rules of SDL's software renderer.
void blendTextureParts(const Pixmap& pixels, const std::vector<SDL_Rect>& parts, float lx, float ly,
                       float lw, float lh, float x, float y);
// Whether the part of that size lands at another size, on the screen or past its edges.
bool scaledCopy(int partWidth, int partHeight, float lx, float ly, float lw, float lh, float x,
                float y);
// The part of the picture scaled (see scaledCopy) and blended by alpha in the drawing state's
// tint by the game itself, with the pixels SDL's software renderer puts there; false where SDL
// is left to draw it.
bool blendScaledPart(const Pixmap& pixels, const SDL_Rect& part, float lx, float ly, float lw,
                     float lh, float x, float y);
// The SDL blend mode and the alpha the drawing state draws textures with.
int textureBlendMode();
Uint8 textureAlpha();

// Where the virtual screen lies in the window: in the renderer's output pixels, for presenting
// it while the window is the render target, and in window coordinates, as mouse events give
// them, whatever the render target and the renderer.
SDL_Rect presentedRect();
SDL_Rect screenInWindow();

// Input events taken from SDL or from the script, applied the same way.
void applyInputEvent(const InputEvent& event);
void translateSdlEvent(const SDL_Event& event);
void deliverScriptedInput();
void resetInput();
void closeControllers();
void addControllerMappings(const std::string& folder);

void createFontTexture();
void releaseGraphicsResources();
void releaseImages();
void releaseSounds();
void releaseStreams();
void resetTimers();
void resetDrawState();

void resetSeams();
void recordDraw(DrawRecord record);
bool drawLogOn();
// The renderer is left alone while a test skips painting.
bool paintingOff();
void noteFlip();
// Called with the finished picture in the window, just before it is shown.
void noteWindowShown();

bool headless();
bool manualClock();

}  // namespace platform_internal
