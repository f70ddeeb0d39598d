/*
 * Opens the window and draws rectangles, lines, polygons, text and pictures on a virtual screen,
 * which Flip then shows letterboxed. Drawing calls read the one shared draw state that the setters
 * fill, so a setter affects only what is drawn after it. The virtual screen is either a texture of
 * an accelerated renderer or a canvas in memory with a software renderer; openWindow picks one and
 * createScreen builds it. Graphics comes first: without a renderer the drawing calls paint
 * nothing. On the canvas a clear may be held back, and it has to be settled before SDL draws over
 * it.
 */
#include "platform/graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/backdrop_images.h"
#include "platform/canvas_lines.h"
#include "platform/canvas_rows.h"
#include "platform/faded_draws.h"
#include "platform/held_clear.h"
#include "platform/input.h"
#include "platform/pixel_order.h"
#include "platform/platform_internal.h"
#include "platform/runtime.h"
#include "platform/screen_blend.h"
#include "platform/tinted_textures.h"
#include "platform/window_surface.h"

// One byte holds a row of a glyph, its high bit the leftmost pixel; glyph 0 is character 32.
extern const unsigned char kDefaultFontGlyphs[95][16];

namespace platform_internal {
namespace {

// Exactly one of two sets of members is in use: screen with an accelerated renderer, or canvas and
// canvasPixels with a software renderer when ownCanvas is set.
Window theWindow;
DrawState state;
// Belongs to the current renderer, so it is destroyed before that renderer and made again for the
// next one.
SDL_Texture* fontTexture = nullptr;

// With 95 glyphs the font covers codes 32 to 126; DrawText skips the rest.
constexpr int kFirstFontChar = 32;
constexpr int kFontChars = 95;

// Mask and alpha blending both fall to the default. They differ only in effectiveAlpha, which
// gives mask full strength, so there the picture's own alpha alone decides what shows.
SDL_BlendMode sdlBlend(int blend) {
    switch (blend) {
        case kBlendSolid:
            return SDL_BLENDMODE_NONE;
        case kBlendLight:
            return SDL_BLENDMODE_ADD;
        case kBlendShade:
            return SDL_BLENDMODE_MUL;
        default:
            return SDL_BLENDMODE_BLEND;
    }
}

// Alpha counts only in the blends that mix; mask and solid draw at full strength.
Uint8 effectiveAlpha() {
    if (state.blend == kBlendMask || state.blend == kBlendSolid) return 255;
    // Clamping comes before the cast, and the added 0.5 rounds to nearest: alpha 0.5 gives 127.5 +
    // 0.5 = 128, and alpha 3 gives 255.
    return static_cast<Uint8>(std::clamp(state.alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The setters store colours as given, so they are brought into range here; a bare cast would wrap
// 300 round to 44 instead of stopping at 255.
Uint8 channel(int value) {
    return static_cast<Uint8>(std::clamp(value, 0, 255));
}

// Set anew for each fill or line, because Cls, a new screen and presenting leave their own colour
// on the renderer.
void applyDrawColor() {
    SDL_Renderer* renderer = theWindow.renderer;
    SDL_SetRenderDrawBlendMode(renderer, sdlBlend(state.blend));
    const SDL_Color colour =
        sdlColour(channel(state.r), channel(state.g), channel(state.b), effectiveAlpha());
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
}

SDL_Rect clipRect() {
    return {state.viewportX, state.viewportY, state.viewportWidth, state.viewportHeight};
}

// SDL turns clipping off when the render target changes to a texture, and a new renderer starts
// without it, so this has to run again after either.
void applyClip() {
    if (theWindow.renderer == nullptr) return;
    const SDL_Rect clip = clipRect();
    SDL_RenderSetClipRect(theWindow.renderer, &clip);
}

// Scales first, then turns, then moves to (x, y) plus the origin. With scale 2 and rotation 90,
// the local point (10, 0) becomes (20, 0), then (0, 20) before the move; as y grows downwards,
// positive degrees turn clockwise.
SDL_FPoint transformPoint(float lx, float ly, float x, float y) {
    const double radians = state.rotation * M_PI / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double px = lx * state.scaleX;
    const double py = ly * state.scaleY;
    return {static_cast<float>(px * c - py * s + x + state.originX),
            static_cast<float>(px * s + py * c + y + state.originY)};
}

// Takes points already transformed. Fewer than three enclose no area and draw nothing.
void fillPolygon(const std::vector<SDL_FPoint>& points) {
    if (points.size() < 3) return;
    const SDL_Color color =
        sdlColour(channel(state.r), channel(state.g), channel(state.b), effectiveAlpha());
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (const SDL_FPoint& p : points)
        vertices.push_back({p, color, {0, 0}});
    std::vector<int> indices;
    // A fan of triangles round point 0: four points give (0, 1, 2) and (0, 2, 3). It fills the
    // outline exactly when the whole shape can be seen from the first point, as in a convex one.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    }
    // A clear that Cls held back must reach the canvas before this shape does, or it would later
    // wipe the shape out.
    settleClear();
    SDL_SetRenderDrawBlendMode(theWindow.renderer, sdlBlend(state.blend));
    SDL_RenderGeometry(theWindow.renderer, nullptr, vertices.data(),
                       static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// The order matters: textures go before the renderer that owns them, since SDL frees a renderer's
// textures along with it, and the renderer goes before the surface it draws on. The pointers are
// set to null, so a second call does no harm.
void releaseCanvas() {
    dropHeldClear();
    forgetBackdrop();
    releasePictureTextures();
    if (fontTexture != nullptr) SDL_DestroyTexture(fontTexture);
    fontTexture = nullptr;
    if (theWindow.renderer != nullptr) SDL_DestroyRenderer(theWindow.renderer);
    theWindow.renderer = nullptr;
    if (theWindow.canvas != nullptr) SDL_FreeSurface(theWindow.canvas);
    theWindow.canvas = nullptr;
}

// A canvas of a new size takes a new drawing renderer, since SDL's software renderer draws on
// the surface it was made for: the pictures' textures go with the old one and are made again
// on their next use.
bool createCanvas(int width, int height) {
    // Noted before releaseCanvas clears the pointer. On the first opening it is false, and
    // openWindow makes the font itself.
    const bool hadFont = fontTexture != nullptr;
    releaseCanvas();
    // The surface below only points into these pixels and does not own them, so they may be
    // replaced only after the old surface is gone, and must outlive the new one.
    if (!theWindow.canvasPixels.assign(static_cast<std::size_t>(width) * height)) return false;
    // Told RGBA, holding blue first: see pixel_order.h.
    theWindow.canvas = SDL_CreateRGBSurfaceWithFormatFrom(
        theWindow.canvasPixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (theWindow.canvas == nullptr) return false;
    theWindow.renderer = SDL_CreateSoftwareRenderer(theWindow.canvas);
    if (theWindow.renderer == nullptr) return false;
    theWindow.virtualWidth = width;
    theWindow.virtualHeight = height;
    drawCanvasInWindowSurface(theWindow.window, theWindow.canvas, theWindow.canvasPixels.data());
    // A new canvas starts out black, by the same held clear that Cls uses.
    holdBackClear(theWindow.canvas, canvasPixel(0, 0, 0));
    if (hadFont) createFontTexture();
    return true;
}

// On the canvas everything tied to the renderer is rebuilt. With an accelerated renderer only the
// screen texture is replaced, so the font and picture textures stay valid. Either way the clip is
// lost, and callers apply it again.
bool createScreen(int width, int height) {
    if (theWindow.ownCanvas) return createCanvas(width, height);
    if (theWindow.screen != nullptr) SDL_DestroyTexture(theWindow.screen);
    theWindow.screen = SDL_CreateTexture(theWindow.renderer, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_TARGET, width, height);
    if (theWindow.screen == nullptr) return false;
    theWindow.virtualWidth = width;
    theWindow.virtualHeight = height;
    // From here on drawing lands in the screen texture; only presentScreenTexture turns the target
    // to the window for a moment.
    SDL_SetRenderTarget(theWindow.renderer, theWindow.screen);
    SDL_SetRenderDrawColor(theWindow.renderer, 0, 0, 0, 255);
    SDL_RenderClear(theWindow.renderer);
    return true;
}

// False when the window or its screen could not be made.
bool openWindow(int width, int height, bool fullScreen) {
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    theWindow.window = SDL_CreateWindow(theWindow.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (theWindow.window == nullptr) return false;
    const DrawingChoice choice = chooseDrawing();
    // A renderer that could not be created stays null and leads to the canvas below, just as a
    // choice against acceleration does.
    if (choice.drawing == Drawing::Accelerated)
        theWindow.renderer = createAcceleratedRenderer(theWindow.window, choice);
    if (theWindow.renderer != nullptr) {
        Print("Renderer: " + describeRenderer(theWindow.renderer));
    } else {
        // Has to be set before createScreen, which goes by it to choose between canvas and
        // texture.
        theWindow.ownCanvas = true;
        Print(choice.reason.empty() ? "Renderer: software"
                                    : "Renderer: software (" + choice.reason + ")");
    }
    theWindow.fullScreen = fullScreen;
    SDL_StartTextInput();
    if (!createScreen(width, height)) return false;
    // Comes after createScreen, because on the canvas there is no renderer to make a texture with
    // until then.
    createFontTexture();
    return true;
}

}  // namespace

Window& window() {
    return theWindow;
}
const DrawState& drawState() {
    return state;
}

// The virtual screen scaled to fit an output of the given size whole and centred in it, with
// black bars on the sides it does not fill.
SDL_Rect letterbox(int outW, int outH) {
    // Guards the divisions below: with no screen yet, or a window without area, the unscaled
    // virtual size at the corner is the answer.
    if (theWindow.virtualWidth <= 0 || theWindow.virtualHeight <= 0 || outW <= 0 || outH <= 0) {
        return {0, 0, theWindow.virtualWidth, theWindow.virtualHeight};
    }
    // The smaller ratio lets both sides fit. A 640 by 480 screen in 1920 by 1080 has ratios 3 and
    // 2.25, so it is shown at 1440 by 1080 from (240, 0).
    const double scale = std::min(static_cast<double>(outW) / theWindow.virtualWidth,
                                  static_cast<double>(outH) / theWindow.virtualHeight);
    const int w = static_cast<int>(theWindow.virtualWidth * scale);
    const int h = static_cast<int>(theWindow.virtualHeight * scale);
    return {(outW - w) / 2, (outH - h) / 2, w, h};
}

// Measured in the pixels of the output. With an accelerated renderer SDL gives the size of the
// current target, so the window must be the target when this is asked.
SDL_Rect presentedRect() {
    int outW = 0;
    int outH = 0;
    if (theWindow.ownCanvas) {
        windowSurfaceSize(theWindow.window, outW, outH);
    } else {
        SDL_GetRendererOutputSize(theWindow.renderer, &outW, &outH);
    }
    return letterbox(outW, outH);
}

// With an accelerated renderer both the size and the pixels come from SDL's current target, so
// this gives the window's picture only while the window is the target, as it is when
// presentScreenTexture calls noteWindowShown. An empty Pixmap means there was nothing to read.
Pixmap grabShownWindow() {
    if (theWindow.ownCanvas) return grabWindowSurface(theWindow.window);
    Pixmap shown;
    SDL_Renderer* renderer = theWindow.renderer;
    if (renderer == nullptr ||
        SDL_GetRendererOutputSize(renderer, &shown.width, &shown.height) != 0 || shown.width <= 0 ||
        shown.height <= 0) {
        return {};
    }
    shown.rgba.assign(static_cast<std::size_t>(shown.width) * shown.height * 4, 0);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shown.rgba.data(),
                         shown.width * 4);
    return shown;
}

bool canvasOn() {
    return theWindow.canvas != nullptr;
}

// The texture belongs to the current renderer and is lost with it. Null for an empty picture,
// without a renderer, or when SDL cannot make one.
SDL_Texture* createPictureTexture(const Pixmap& pixels, int access) {
    if (theWindow.renderer == nullptr || pixels.width <= 0 || pixels.height <= 0) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(theWindow.renderer, pictureTextureFormat(), access,
                                             pixels.width, pixels.height);
    if (texture != nullptr)
        SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4);
    return texture;
}

// The same letterbox in window coordinates, the units SDL reports the mouse in, where
// presentedRect uses output pixels. Without a window it falls back to the virtual size at the
// corner.
SDL_Rect screenInWindow() {
    int width = 0;
    int height = 0;
    if (theWindow.window != nullptr) SDL_GetWindowSize(theWindow.window, &width, &height);
    return letterbox(width, height);
}

// Call it after the screen has its size, since the viewport is opened to the whole virtual screen.
// The clear colour goes back to its default with the rest.
void resetDrawState() {
    state = DrawState{};
    state.viewportWidth = theWindow.virtualWidth;
    state.viewportHeight = theWindow.virtualHeight;
    applyClip();
}

// Takes the state as it was set, before clamping and before mask or solid override the alpha.
// Position, size and text are left to the caller, and the viewport is not recorded.
DrawRecord stateRecord(const char* call) {
    DrawRecord record;
    record.call = call;
    record.r = state.r;
    record.g = state.g;
    record.b = state.b;
    record.alpha = state.alpha;
    record.blend = state.blend;
    record.rotation = state.rotation;
    record.scaleX = state.scaleX;
    record.scaleY = state.scaleY;
    record.originX = state.originX;
    record.originY = state.originY;
    return record;
}

int textureBlendMode() {
    return sdlBlend(state.blend);
}

Uint8 textureAlpha() {
    return effectiveAlpha();
}

namespace {

struct Placement {
    SDL_FRect target;
    SDL_FPoint anchor;  // the turning point, from the target's corner
};

// Where the local box (lx, ly, lw, lh) around (x, y) lands, scaled and mirrored.
Placement placementOf(float lx, float ly, float lw, float lh, float x, float y) {
    // A negative scale swaps the two edges, so the smaller one is the left. With lx 0, lw 10 and
    // scaleX -2 the edges are 0 and -20: the target starts 20 left of x, is 20 wide, and its
    // anchor lies at 20, on its right edge.
    const float left = std::min(lx * state.scaleX, (lx + lw) * state.scaleX);
    const float top = std::min(ly * state.scaleY, (ly + lh) * state.scaleY);
    return {{x + state.originX + left, y + state.originY + top, std::fabs(lw * state.scaleX),
             std::fabs(lh * state.scaleY)},
            {-left, -top}};
}

// SDL keeps these settings on the texture from one copy to the next, so all of them are set before
// each copy.
void applyTextureState(SDL_Texture* texture, bool tintInPixels) {
    SDL_SetTextureBlendMode(texture, sdlBlend(state.blend));
    if (tintInPixels) {
        // White leaves the pixels unchanged; the draw colour here would tint them a second time.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
    } else {
        const SDL_Color tint = sdlColour(channel(state.r), channel(state.g), channel(state.b));
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    }
    SDL_SetTextureAlphaMod(texture, effectiveAlpha());
}

// Margins round a picture's box for SDL's own rounding of where it puts it, and of the box it
// turns a turned one into.
constexpr float kPlaceMargin = 1.0f;
constexpr float kTurnMargin = 4.0f;

// Whether the placed picture, turned about its anchor, can reach the clip rectangle (cut to the
// screen): one that cannot is left out before SDL makes the mirrored or turned copy it would
// then cut away whole.
bool reachesClip(const Placement& placed) {
    // Works out an upright box round the picture, widens it, and compares it with the visible
    // area. It may let through a picture that just misses, but that costs only time.
    const SDL_FRect& target = placed.target;
    float left = target.x;
    float top = target.y;
    float right = target.x + target.w;
    float bottom = target.y + target.h;
    if (state.rotation != 0.0f) {
        const double radians = state.rotation * M_PI / 180.0;
        const double c = std::cos(radians);
        const double s = std::sin(radians);
        const double pivotX = target.x + placed.anchor.x;
        const double pivotY = target.y + placed.anchor.y;
        // Starting from an inside-out box lets the first corner set all four sides.
        left = top = std::numeric_limits<float>::max();
        right = bottom = std::numeric_limits<float>::lowest();
        for (const auto& [cornerX, cornerY] :
             {std::pair{target.x, target.y}, std::pair{target.x + target.w, target.y},
              std::pair{target.x, target.y + target.h},
              std::pair{target.x + target.w, target.y + target.h}}) {
            // Each corner is turned about the pivot. A 100 by 20 target at (0, 0), anchored there
            // and turned by 90 degrees, has corners from (-20, 0) to (0, 100), so that is its box
            // before the margins.
            const double dx = cornerX - pivotX;
            const double dy = cornerY - pivotY;
            const auto turnedX = static_cast<float>(pivotX + dx * c - dy * s);
            const auto turnedY = static_cast<float>(pivotY + dx * s + dy * c);
            left = std::min(left, turnedX);
            right = std::max(right, turnedX);
            top = std::min(top, turnedY);
            bottom = std::max(bottom, turnedY);
        }
        left -= kTurnMargin;
        top -= kTurnMargin;
        right += kTurnMargin;
        bottom += kTurnMargin;
    }
    // Applies to turned pictures too, which so get 5 pixels of margin on each side.
    left -= kPlaceMargin;
    top -= kPlaceMargin;
    right += kPlaceMargin;
    bottom += kPlaceMargin;
    const SDL_Rect clip = clipRect();
    // A viewport may reach past the virtual screen, so its sides are cut to the screen before the
    // test.
    const float clipRight = static_cast<float>(std::min(clip.x + clip.w, theWindow.virtualWidth));
    const float clipBottom = static_cast<float>(std::min(clip.y + clip.h, theWindow.virtualHeight));
    const float clipLeft = static_cast<float>(std::max(clip.x, 0));
    const float clipTop = static_cast<float>(std::max(clip.y, 0));
    // Touching edges count as reaching, so doubtful cases are drawn.
    return right >= clipLeft && left <= clipRight && bottom >= clipTop && top <= clipBottom;
}

}  // namespace

// The same test drawTexture makes, so a picture refused here would be left out there as well.
bool placedReachesClip(float lx, float ly, float lw, float lh, float x, float y) {
    return reachesClip(placementOf(lx, ly, lw, lh, x, y));
}

// The box (lx, ly, lw, lh) is in the picture's own units, relative to the handle; (x, y) is where
// the handle goes before the origin is added. A null texture draws nothing, which DrawText relies
// on when the font could not be made.
void drawTexture(SDL_Texture* texture, const SDL_Rect* source, float lx, float ly, float lw,
                 float lh, float x, float y, bool tintInPixels) {
    if (texture == nullptr || theWindow.renderer == nullptr || paintingOff()) return;
    const Placement placed = placementOf(lx, ly, lw, lh, x, y);
    if (!reachesClip(placed)) return;
    // The target's sides are never negative, so mirroring has to be passed to SDL as flags.
    int flip = SDL_FLIP_NONE;
    if (state.scaleX < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (state.scaleY < 0) flip |= SDL_FLIP_VERTICAL;
    settleClear();
    applyTextureState(texture, tintInPixels);
    SDL_RenderCopyExF(theWindow.renderer, texture, source, &placed.target, state.rotation,
                      &placed.anchor, static_cast<SDL_RendererFlip>(flip));
}

namespace {

// The target of an unturned copy in whole pixels: SDL cuts every side of it toward zero.
SDL_Rect cutTarget(float lx, float ly, float lw, float lh, float x, float y) {
    // Position and size are cut separately, and toward zero rather than down: x -0.5 becomes 0 and
    // a width of 31.9 becomes 31. Rotation plays no part, so it fits unturned pictures only.
    const SDL_FRect target = placementOf(lx, ly, lw, lh, x, y).target;
    return {static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
            static_cast<int>(target.h)};
}

}  // namespace

// Scaling is judged by whole pixels: a 32 pixel part at scale 1.02 is 32.64 wide, is cut to 32 and
// counts as unscaled, while at 1.04 it is cut to 33 and counts as scaled. The target must also lie
// wholly on the virtual screen.
bool scaledOntoScreen(int partWidth, int partHeight, float lx, float ly, float lw, float lh,
                      float x, float y) {
    const SDL_Rect cut = cutTarget(lx, ly, lw, lh, x, y);
    const bool scaled = cut.w != partWidth || cut.h != partHeight;
    return scaled && cut.x >= 0 && cut.y >= 0 && cut.x + cut.w <= theWindow.virtualWidth &&
           cut.y + cut.h <= theWindow.virtualHeight;
}

// The size test of scaledOntoScreen alone, wherever the target lies.
bool scaledCopy(int partWidth, int partHeight, float lx, float ly, float lw, float lh, float x,
                float y) {
    const SDL_Rect cut = cutTarget(lx, ly, lw, lh, x, y);
    return cut.w != partWidth || cut.h != partHeight;
}

namespace {

// The corner SDL's software renderer cuts the whole copy's target down to.
SDL_Point partsCorner(float lx, float ly, float lw, float lh, float x, float y) {
    const SDL_FRect target = placementOf(lx, ly, lw, lh, x, y).target;
    return {static_cast<int>(target.x), static_cast<int>(target.y)};
}

}  // namespace

// The box serves only to find the corner; the parts are not scaled to it. Taking partCorner off
// lets that point of the picture meet the corner: with the corner at 100 and partCorner.x 32 the
// offset is 68, and 68 + 32 is 100 again.
void copyPixelParts(const Pixmap& pixels, const std::vector<SDL_Rect>& parts, float lx, float ly,
                    float lw, float lh, float x, float y, Mirroring mirroring,
                    SDL_Point partCorner) {
    if (theWindow.renderer == nullptr || paintingOff() || parts.empty()) return;
    const auto [left, top] = partsCorner(lx, ly, lw, lh, x, y);
    copyPartsOnScreen(pixels, parts, left - partCorner.x, top - partCorner.y, clipRect(),
                      mirroring);
}

// Placed as in copyPixelParts, with the rule saying how the pixels mix with what is beneath.
void blendPixelParts(const Pixmap& pixels, const std::vector<SDL_Rect>& parts, float lx, float ly,
                     float lw, float lh, float x, float y, BlendRule rule, Mirroring mirroring,
                     SDL_Point partCorner) {
    if (theWindow.renderer == nullptr || paintingOff() || parts.empty()) return;
    const auto [left, top] = partsCorner(lx, ly, lw, lh, x, y);
    blendPartsOnScreen(pixels, parts, left - partCorner.x, top - partCorner.y, clipRect(), rule,
                       mirroring);
}

// The draw colour goes along as the tint; the state's alpha and blend are not passed on, so the
// caller has to have allowed for them.
void blendMirroredScaledPicture(const SteppedPicture& picture, float lx, float ly, float lw,
                                float lh, float x, float y) {
    if (theWindow.renderer == nullptr || paintingOff()) return;
    const RowTint tint{channel(state.r), channel(state.g), channel(state.b)};
    blendMirroredScaledOnScreen(picture, cutTarget(lx, ly, lw, lh, x, y), clipRect(), tint);
}

// While painting is off the answer is true, as there is nothing left to draw; without a renderer
// it is false. Otherwise it is the answer of the blend that was called.
bool blendScaledPart(const SteppedPicture& picture, const SDL_Rect& part, float lx, float ly,
                     float lw, float lh, float x, float y) {
    if (theWindow.renderer == nullptr) return false;
    if (paintingOff()) return true;
    const SDL_Rect cut = cutTarget(lx, ly, lw, lh, x, y);
    // A target that hangs over an edge of the screen takes a different routine from one that lies
    // wholly on it.
    const bool onScreen = cut.x >= 0 && cut.y >= 0 && cut.x + cut.w <= theWindow.virtualWidth &&
                          cut.y + cut.h <= theWindow.virtualHeight;
    const RowTint tint{channel(state.r), channel(state.g), channel(state.b)};
    if (onScreen) return blendScaledOnScreen(picture, part, cut, clipRect(), tint);
    return blendStretchedPastEdges(picture, part, cut, clipRect(), tint);
}

// Answers false without a renderer and true while painting is off, like blendScaledPart.
bool drawFadedPart(const Pixmap& pixels, const SDL_Rect& part, float lx, float ly, float lw,
                   float lh, float x, float y) {
    if (theWindow.renderer == nullptr) return false;
    if (paintingOff()) return true;
    // The last member tells additive blending from the rest: shade, mask, solid and alpha all
    // arrive here as not additive.
    const FadedLook look{{channel(state.r), channel(state.g), channel(state.b)},
                         effectiveAlpha(),
                         sdlBlend(state.blend) == SDL_BLENDMODE_ADD};
    // cutTarget has lost the signs of the scale, so mirroring is handed over separately.
    return drawFadedOnScreen(pixels, part, cutTarget(lx, ly, lw, lh, x, y), clipRect(),
                             state.scaleX < 0, state.scaleY < 0, look);
}

namespace {

// SDL's software renderer cuts a filled rectangle's corner and sides toward zero, at least a
// pixel each way, then to the clip rectangle.
SDL_Rect filledPixels(const SDL_FRect& rect) {
    // A rectangle at x 10.7 with width 0.4 still fills one column, the one at 10.
    return {static_cast<int>(rect.x), static_cast<int>(rect.y),
            std::max(static_cast<int>(rect.w), 1), std::max(static_cast<int>(rect.h), 1)};
}

}  // namespace

// A rectangle filled at full strength, solid or blended at full alpha, puts the draw colour as it
// is on every pixel it covers: the game fills it itself, where SDL's blended fill would work out
// every pixel on its generic path.
bool fillOnCanvas(const SDL_FRect& rect) {
    // False means nothing was drawn and the caller must fill through SDL, as DrawRect does. Light
    // and shade are refused because their result depends on the pixel beneath.
    const SDL_BlendMode mode = sdlBlend(state.blend);
    if (!fastDrawingOn() || !canvasOn() || theWindow.canvas == nullptr || effectiveAlpha() != 255 ||
        (mode != SDL_BLENDMODE_NONE && mode != SDL_BLENDMODE_BLEND)) {
        return false;
    }
    fillOnScreen(filledPixels(rect), clipRect(),
                 canvasPixel(channel(state.r), channel(state.g), channel(state.b)));
    return true;
}

// Lays the glyphs side by side in a single row, so a character's place is its index times the
// glyph width. Does nothing when the font exists already.
void createFontTexture() {
    if (fontTexture != nullptr) return;
    const int width = kFontChars * kDefaultFontWidth;
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * kDefaultFontHeight, 0);
    for (int c = 0; c < kFontChars; ++c) {
        for (int row = 0; row < kDefaultFontHeight; ++row) {
            const unsigned bits = kDefaultFontGlyphs[c][row];
            for (int col = 0; col < kDefaultFontWidth; ++col) {
                // The mask starts at the high bit and moves right with the column: a row byte of
                // 0xC0 lights columns 0 and 1.
                if (bits & (0x80u >> col)) {
                    // White takes on the draw colour exactly when tinted, and with all four bytes
                    // equal the order of the channels makes no difference. Pixels left at 0 are
                    // transparent.
                    pixels[row * width + c * kDefaultFontWidth + col] = 0xFFFFFFFFu;
                }
            }
        }
    }
    fontTexture = SDL_CreateTexture(theWindow.renderer, SDL_PIXELFORMAT_RGBA32,
                                    SDL_TEXTUREACCESS_STATIC, width, kDefaultFontHeight);
    // The pointer stays null, so text is skipped and a later call can try again.
    if (fontTexture == nullptr) return;
    SDL_UpdateTexture(fontTexture, nullptr, pixels.data(), width * 4);
    // Nearest sampling keeps the glyphs' edges hard when text is scaled.
    SDL_SetTextureScaleMode(fontTexture, SDL_ScaleModeNearest);
}

// Destroys in order of dependence: textures, renderer, the surface it drew on, then the window.
// Emptying theWindow afterwards gives up the canvas's pixels, which the surface pointed into until
// it was freed.
void releaseGraphicsResources() {
    forgetBackdrop();
    if (fontTexture != nullptr) SDL_DestroyTexture(fontTexture);
    fontTexture = nullptr;
    if (theWindow.screen != nullptr) SDL_DestroyTexture(theWindow.screen);
    if (theWindow.renderer != nullptr) SDL_DestroyRenderer(theWindow.renderer);
    if (theWindow.canvas != nullptr) SDL_FreeSurface(theWindow.canvas);
    if (theWindow.window != nullptr) SDL_DestroyWindow(theWindow.window);
    // The title outlives the window, so the next one opened carries it too.
    const std::string title = theWindow.title;
    theWindow = Window{};
    theWindow.title = title;
    state = DrawState{};
}

}  // namespace platform_internal

using platform_internal::state;
using platform_internal::theWindow;

// Opens the window on the first call and changes it on later ones. A depth of 0 means windowed,
// and other values mean full screen at the desktop's own mode, with the virtual screen scaled to
// fit.
bool Graphics(int width, int height, int depth, int hz) {
    (void)hz;  // the frame timers pace the game, not the display
    if (!platformStarted()) startPlatform();
    const bool fullScreen = depth != 0;
    if (theWindow.window == nullptr) {
        if (!platform_internal::openWindow(width, height, fullScreen)) return false;
    } else {
        SDL_SetWindowFullscreen(theWindow.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (!fullScreen) SDL_SetWindowSize(theWindow.window, width, height);
        theWindow.fullScreen = fullScreen;
        // With an unchanged size the screen is kept along with what is drawn on it.
        if (width != theWindow.virtualWidth || height != theWindow.virtualHeight) {
            if (!platform_internal::createScreen(width, height)) return false;
        }
    }
    // Comes last because it needs the new virtual size and must put back the clip that a new
    // screen loses. Each successful call therefore resets colour, blend, transform and viewport.
    platform_internal::resetDrawState();
    return true;
}

bool GraphicsOpen() {
    return theWindow.renderer != nullptr;
}
bool GraphicsFullScreen() {
    return theWindow.fullScreen;
}
// The virtual width that drawing coordinates refer to, not the width of the window.
int GraphicsWidth() {
    return theWindow.virtualWidth;
}
int GraphicsHeight() {
    return theWindow.virtualHeight;
}

// May be called before the window exists; openWindow then uses the stored title.
void AppTitle(const std::string& title) {
    theWindow.title = title;
    if (theWindow.window != nullptr) SDL_SetWindowTitle(theWindow.window, title.c_str());
}

namespace platform_internal {
namespace {

// The canvas into the window's surface, with black bars where it leaves the window uncovered.
void presentCanvas() {
    // Without this a frame that was only cleared would be shown with its old contents.
    settleClear();
    if (showCanvasDrawnInWindow(theWindow.window, theWindow.canvas,
                                theWindow.canvasPixels.data())) {
        noteWindowShown();
        return;
    }
    const SDL_Rect shown = presentedRect();
    drawCanvasInWindow(theWindow.window, theWindow.canvas, shown);
    noteWindowShown();
    showWindowSurface(theWindow.window);
}

void presentScreenTexture() {
    SDL_Renderer* renderer = theWindow.renderer;
    SDL_SetRenderTarget(renderer, nullptr);
    // The viewport's clip is in virtual coordinates and would cut the scaled picture if it held
    // for the window.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // Asked only now that the window is the target, since SDL would otherwise give the size of the
    // screen texture.
    const SDL_Rect shown = presentedRect();
    SDL_RenderCopy(renderer, theWindow.screen, nullptr, &shown);
    // Comes before the present, because SDL does not promise what the back buffer holds
    // afterwards.
    noteWindowShown();
    SDL_RenderPresent(renderer);
    // The texture keeps its contents, so the next frame can draw on top of this one without a Cls.
    // The change of target drops the clip, which is then set again.
    SDL_SetRenderTarget(renderer, theWindow.screen);
    applyClip();
}

}  // namespace
}  // namespace platform_internal

void Flip(int sync) {
    // Counted even while painting is off, so the flips noted do not depend on whether anything is
    // shown.
    if (theWindow.renderer != nullptr) platform_internal::noteFlip();
    if (theWindow.renderer != nullptr && !platform_internal::paintingOff()) {
        // A negative sync leaves the display setting as it is, and an unchanged one is not sent
        // again.
        if (sync >= 0 && sync != theWindow.vsync && !platform_internal::headless()) {
            if (theWindow.ownCanvas) {
                platform_internal::setCanvasVsync(theWindow.window, sync == 1);
            } else {
                SDL_RenderSetVSync(theWindow.renderer, sync);
            }
            theWindow.vsync = sync;
        }
        if (platform_internal::canvasOn()) {
            platform_internal::presentCanvas();
        } else {
            platform_internal::presentScreenTexture();
        }
    }
    // Runs on each call, also without a window or while painting is off, so events keep being
    // handled.
    PollSystem();
    // After the events, which may have resized the window and so given its surface up.
    if (platform_internal::canvasOn()) {
        platform_internal::drawCanvasInWindowSurface(theWindow.window, theWindow.canvas,
                                                     theWindow.canvasPixels.data());
    }
}

void SetClsColor(int r, int g, int b) {
    state.clsR = r;
    state.clsG = g;
    state.clsB = b;
}

// Clears the whole virtual screen, whatever the viewport, since SDL_RenderClear pays no heed to
// the clip.
void Cls() {
    if (theWindow.renderer == nullptr || platform_internal::paintingOff()) return;
    const Uint8 r = platform_internal::channel(state.clsR);
    const Uint8 g = platform_internal::channel(state.clsG);
    const Uint8 b = platform_internal::channel(state.clsB);
    if (platform_internal::fastDrawingOn() && platform_internal::canvasOn()) {
        // Only noted for now; settleClear carries it out when SDL is about to draw or the canvas
        // is shown.
        platform_internal::holdBackClear(theWindow.canvas, platform_internal::canvasPixel(r, g, b));
        return;
    }
    // The clear below covers everything, so an earlier one still held back is dropped rather than
    // carried out.
    platform_internal::dropHeldClear();
    SDL_SetRenderDrawBlendMode(theWindow.renderer, SDL_BLENDMODE_NONE);
    const SDL_Color colour = platform_internal::sdlColour(r, g, b);
    SDL_SetRenderDrawColor(theWindow.renderer, colour.r, colour.g, colour.b, 255);
    SDL_RenderClear(theWindow.renderer);
}

// Stored without clamping, so GetColor gives back exactly what was set; drawing clamps it.
void SetColor(int r, int g, int b) {
    state.r = r;
    state.g = g;
    state.b = b;
}

void GetColor(int& r, int& g, int& b) {
    r = state.r;
    g = state.g;
    b = state.b;
}

// Also stored as given, and without effect while the blend is mask or solid.
void SetAlpha(float alpha) {
    state.alpha = alpha;
}
float GetAlpha() {
    return state.alpha;
}
void SetBlend(int blend) {
    state.blend = blend;
}
int GetBlend() {
    return state.blend;
}
void SetRotation(float degrees) {
    state.rotation = degrees;
}
float GetRotation() {
    return state.rotation;
}

// Negative values mirror about the handle.
void SetScale(float sx, float sy) {
    state.scaleX = sx;
    state.scaleY = sy;
}

void GetScale(float& sx, float& sy) {
    sx = state.scaleX;
    sy = state.scaleY;
}

void SetTransform(float degrees, float sx, float sy) {
    SetRotation(degrees);
    SetScale(sx, sy);
}

// Added after scaling and turning, so the origin itself is neither scaled nor turned.
void SetOrigin(float x, float y) {
    state.originX = x;
    state.originY = y;
}

void GetOrigin(float& x, float& y) {
    x = state.originX;
    y = state.originY;
}

// Only clips: drawing coordinates still count from the virtual screen's corner, not the
// viewport's.
void SetViewport(int x, int y, int width, int height) {
    state.viewportX = x;
    state.viewportY = y;
    state.viewportWidth = width;
    state.viewportHeight = height;
    platform_internal::applyClip();
}

void GetViewport(int& x, int& y, int& width, int& height) {
    x = state.viewportX;
    y = state.viewportY;
    width = state.viewportWidth;
    height = state.viewportHeight;
}

// Unlike Graphics, this leaves the window's size and the draw state alone. The viewport keeps its
// numbers too, and only its clip is applied to the new screen.
void SetVirtualResolution(int width, int height) {
    if (theWindow.renderer == nullptr || width <= 0 || height <= 0) return;
    if (width == theWindow.virtualWidth && height == theWindow.virtualHeight) return;
    platform_internal::createScreen(width, height);
    platform_internal::applyClip();
}

float VirtualResolutionWidth() {
    return static_cast<float>(theWindow.virtualWidth);
}
float VirtualResolutionHeight() {
    return static_cast<float>(theWindow.virtualHeight);
}

void DrawRect(float x, float y, float width, float height) {
    // Logged before the checks below, so the record is made even when nothing is painted.
    if (platform_internal::drawLogOn()) {
        DrawRecord record = platform_internal::stateRecord("DrawRect");
        record.x = x;
        record.y = y;
        record.width = width;
        record.height = height;
        platform_internal::recordDraw(std::move(record));
    }
    if (theWindow.renderer == nullptr || platform_internal::paintingOff()) return;
    if (state.rotation == 0.0f) {
        const float x1 = x + state.originX;
        const float y1 = y + state.originY;
        const float w = width * state.scaleX;
        const float h = height * state.scaleY;
        // A negative width or scale extends the other way: x1 100 with w -20 covers 80 to 100.
        const SDL_FRect rect{std::min(x1, x1 + w), std::min(y1, y1 + h), std::fabs(w),
                             std::fabs(h)};
        if (platform_internal::fillOnCanvas(rect)) return;
        platform_internal::settleClear();
        platform_internal::applyDrawColor();
        SDL_RenderFillRectF(theWindow.renderer, &rect);
        return;
    }
    using platform_internal::transformPoint;
    // A turned rectangle has no upright box to fill, so its corners are turned about (x, y) and
    // filled as a polygon.
    platform_internal::fillPolygon({transformPoint(0, 0, x, y), transformPoint(width, 0, x, y),
                                    transformPoint(width, height, x, y),
                                    transformPoint(0, height, x, y)});
}

void DrawLine(float x1, float y1, float x2, float y2) {
    if (platform_internal::drawLogOn()) {
        DrawRecord record = platform_internal::stateRecord("DrawLine");
        record.x = x1;
        record.y = y1;
        record.x2 = x2;
        record.y2 = y2;
        platform_internal::recordDraw(std::move(record));
    }
    if (theWindow.renderer == nullptr || platform_internal::paintingOff()) return;
    // The end turns and scales about the start, as images turn about their handle.
    const SDL_FPoint a = platform_internal::transformPoint(0, 0, x1, y1);
    // Passed relative to the start, so only the line's length and direction are scaled and turned.
    const SDL_FPoint b = platform_internal::transformPoint(x2 - x1, y2 - y1, x1, y1);
    platform_internal::settleClear();
    platform_internal::applyDrawColor();
    if (platform_internal::canvasOn()) {
        platform_internal::drawLineAsWindowDoes(theWindow.renderer, a, b);
    } else {
        SDL_RenderDrawLineF(theWindow.renderer, a.x, a.y, b.x, b.y);
    }
}

void DrawPoly(const std::vector<float>& xy) {
    if (platform_internal::drawLogOn()) {
        DrawRecord record = platform_internal::stateRecord("DrawPoly");
        // The log keeps only the first point of the outline.
        if (xy.size() >= 2) {
            record.x = xy[0];
            record.y = xy[1];
        }
        platform_internal::recordDraw(std::move(record));
    }
    if (theWindow.renderer == nullptr || platform_internal::paintingOff()) return;
    std::vector<SDL_FPoint> points;
    // Reads pairs and ignores an odd number left at the end: five numbers make two points, too few
    // to fill.
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        // The points are local ones, so they scale and turn about (0, 0), and the origin then
        // places the shape.
        points.push_back(platform_internal::transformPoint(xy[i], xy[i + 1], 0, 0));
    }
    platform_internal::fillPolygon(points);
}

void DrawText(const std::string& text, float x, float y) {
    if (platform_internal::drawLogOn()) {
        DrawRecord record = platform_internal::stateRecord("DrawText");
        record.x = x;
        record.y = y;
        record.text = text;
        platform_internal::recordDraw(std::move(record));
    }
    if (theWindow.renderer == nullptr) return;
    // Goes byte by byte. A skipped byte still takes up a cell, as the place comes from i, so the
    // text lines up with DefaultTextWidth.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int code = static_cast<unsigned char>(text[i]);
        if (code < platform_internal::kFirstFontChar ||
            code >= platform_internal::kFirstFontChar + platform_internal::kFontChars) {
            continue;
        }
        // For 'A', code 65, the index is 33, so the glyph starts 33 glyph widths into the texture.
        const SDL_Rect glyph{(code - platform_internal::kFirstFontChar) * kDefaultFontWidth, 0,
                             kDefaultFontWidth, kDefaultFontHeight};
        // The cell's offset goes in as the local x and the text's own position stays (x, y), so
        // the whole string scales and turns about its start instead of each letter about itself.
        platform_internal::drawTexture(platform_internal::fontTexture, &glyph,
                                       static_cast<float>(i * kDefaultFontWidth), 0,
                                       kDefaultFontWidth, kDefaultFontHeight, x, y);
    }
}

// Counts bytes, including those DrawText leaves blank, and takes no account of the scale.
int DefaultTextWidth(const std::string& text) {
    return static_cast<int>(text.size()) * kDefaultFontWidth;
}

int DefaultTextHeight() {
    return kDefaultFontHeight;
}
