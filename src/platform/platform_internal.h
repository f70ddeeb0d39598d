#pragma once
// State shared by the platform's own files. Nothing outside src/platform includes this.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/huge_pages.h"
#include "platform/test_seams.h"

namespace platform_internal {

struct SteppedPicture;
enum class Mirroring : std::uint8_t;
enum class BlendRule : std::uint8_t;

// With a GPU every draw call lands on `screen`, a texture of the window's renderer. Without one
// the virtual screen is a picture the game owns (`canvas`), in the window's own pixel layout
// (see pixel_order.h): SDL's software renderer for it (`renderer`) and the game itself both draw
// on it, and each frame goes into the window's surface as it is (see window_surface.h).
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;  // the renderer every draw goes through
    SDL_Texture* screen = nullptr;
    bool ownCanvas = false;  // drawn on the canvas and shown in the window's surface
    SDL_Surface* canvas = nullptr;
    HugePagePixels canvasPixels;  // drawn in where the window's surface does not suit the canvas
    int virtualWidth = 0;
    int virtualHeight = 0;
    bool fullScreen = false;
    int vsync = -1;
    std::string title;
};

Window& window();

// Whether the window draws with the GPU: where there is none (OpenGL on a software rasteriser,
// or no accelerated renderer at all) it draws on the game's own canvas with SDL's software
// renderer. SDL_RENDER_DRIVER decides alone when set.
enum class Drawing { Accelerated, Canvas };
struct DrawingChoice {
    Drawing drawing = Drawing::Canvas;
    bool byUser = false;  // SDL_RENDER_DRIVER chose
    std::string reason;   // why there is no GPU, when known
};
DrawingChoice chooseDrawing();
// The window's accelerated renderer, or null when it has none (or only a software rasteriser).
SDL_Renderer* createAcceleratedRenderer(SDL_Window* window, const DrawingChoice& choice);
std::string describeRenderer(SDL_Renderer* renderer);
// Whether the game draws on its own canvas.
bool canvasOn();

// A texture of the drawing renderer with the picture's pixels (in the pictures' order, see
// pixel_order.h); null when it cannot be made.
SDL_Texture* createPictureTexture(const Pixmap& pixels, int access);

struct DrawState {
    int r = 255, g = 255, b = 255;
    float alpha = 1.0f;
    int blend = 1;
    float rotation = 0.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    float originX = 0.0f, originY = 0.0f;
    int viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;
    int clsR = 0, clsG = 0, clsB = 0;
    bool operator==(const DrawState&) const = default;
};

const DrawState& drawState();
// A record of the call with the drawing state filled in.
DrawRecord stateRecord(const char* call);

// Whether the local box (lx, ly, lw, lh) around the anchor (x, y), placed by the drawing state,
// can reach the clip rectangle: a draw that cannot leaves every pixel as it is.
bool placedReachesClip(float lx, float ly, float lw, float lh, float x, float y);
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
// Parts of a picture drawn by the game on the canvas, unscaled and unturned, mirrored left to
// right or not, on the pixels the picture drawn as the local box (lx, ly, lw, lh) around (x, y)
// puts them on the software renderer: the whole picture, or the part of it from `partCorner` on
// (unmirrored). Copied parts replace the pixels under them.
void copyPixelParts(const Pixmap& pixels, const std::vector<SDL_Rect>& parts, float lx, float ly,
                    float lw, float lh, float x, float y, Mirroring mirroring,
                    SDL_Point partCorner = {0, 0});
// Blended parts mix by alpha by the rule of SDL's software renderer given: its rule for
// modulated pixels wants the picture already in the drawing state's tint.
void blendPixelParts(const Pixmap& pixels, const std::vector<SDL_Rect>& parts, float lx, float ly,
                     float lw, float lh, float x, float y, BlendRule rule, Mirroring mirroring,
                     SDL_Point partCorner = {0, 0});
// The whole picture of nearest pixels mirrored left to right and scaled to another size, where
// SDL's software renderer puts it, blended by alpha by the game itself (stepping over its clear
// runs, copying its opaque ones, see alpha_runs.h) with SDL's rules: in the drawing state's tint
// by its rule for modulated pixels, untinted by its rule across layouts.
void blendMirroredScaledPicture(const SteppedPicture& picture, float lx, float ly, float lw,
                                float lh, float x, float y);
// Whether the part of that size lands at another size, on the screen or past its edges.
bool scaledCopy(int partWidth, int partHeight, float lx, float ly, float lw, float lh, float x,
                float y);
// The filled rectangle drawn on the canvas by the game where it puts the draw colour as it is;
// false, with nothing drawn, where SDL is left to fill it.
bool fillOnCanvas(const SDL_FRect& rect);
// The part of the picture scaled (see scaledCopy) and blended by alpha in the drawing state's
// tint by the game itself, with the pixels SDL's software renderer puts there; false where SDL
// is left to draw it.
bool blendScaledPart(const SteppedPicture& picture, const SDL_Rect& part, float lx, float ly,
                     float lw, float lh, float x, float y);
// The part of the picture blended by alpha below full strength or added as light, in the drawing
// state's tint, scaled and mirrored by it, by the game itself with the pixels SDL's software
// renderer puts there (see faded_draws.h); false where SDL is left to draw it.
bool drawFadedPart(const Pixmap& pixels, const SDL_Rect& part, float lx, float ly, float lw,
                   float lh, float x, float y);
// The SDL blend mode and the alpha the drawing state draws textures with.
int textureBlendMode();
Uint8 textureAlpha();

// Where the virtual screen lies in the window: in the renderer's output pixels, for presenting
// it while the window is the render target, and in window coordinates, as mouse events give
// them, whatever the render target and the renderer.
SDL_Rect presentedRect();
SDL_Rect screenInWindow();
// The whole window as it was last shown, bars included, as RGBA.
Pixmap grabShownWindow();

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
// The textures of every image and tinted copy given up, made again on their next use: the
// drawing renderer they belong to is about to go.
void releasePictureTextures();
void releaseSounds();
void waitForSoundsAhead();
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
