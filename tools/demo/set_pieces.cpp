#include "demo/set_pieces.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "demo/paint.h"
#include "demo/palette.h"
#include "demo/random.h"

namespace demo {

namespace {

using namespace palette;
using namespace tiles;

constexpr float kPi = std::numbers::pi_v<float>;

// Which end of a strip a segment shows, if any.
enum class End { None, Left, Right };

Box wholeOf(const RgbaImage& image) {
    return {0, 0, image.width, image.height};
}

// --- Water -------------------------------------------------------------------------------------

constexpr Rgba kWaterLight{96, 170, 236};
constexpr Rgba kWaterDeep{22, 54, 130};
constexpr float kWaterAlphaTop = 0.5f;
constexpr float kWaterAlphaDeep = 0.8f;
constexpr float kWaterShadeDepth = 80;  // below this the water keeps its deepest shade
constexpr float kWaterFade = 20;        // the last body rows fade into what lies under them

// The waterline a little above and below its rest height, in a wave that repeats on the tile.
float waterline(float x) {
    const float u = 2 * kPi * x / kWaterTileWidth;
    return kWaterlineDrop + 1.5f * std::sin(2 * u) + 0.8f * std::sin(5 * u + 1.2f);
}

// The water's colour by its depth under the waterline, the same on both kinds of tile, with
// faint ripples of light that repeat with the tile.
Rgba waterAt(float x, float depth) {
    const float t = std::clamp(depth / kWaterShadeDepth, 0.0f, 1.0f);
    Rgba colour = mix(kWaterLight, kWaterDeep, t);
    const float u = 2 * kPi * x / kWaterTileWidth;
    const float ripple = std::sin(3 * u + depth * 0.35f) * std::sin(u - depth * 0.2f);
    if (ripple > 0.7f) colour = lighter(colour, (ripple - 0.7f) * 0.8f * (1 - t));
    return withAlpha(colour, kWaterAlphaTop + (kWaterAlphaDeep - kWaterAlphaTop) * t);
}

RgbaImage waterSurface() {
    RgbaImage image(kWaterTileWidth, kWaterSurfaceHeight);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const float depth = static_cast<float>(y) - waterline(static_cast<float>(x));
            if (depth < -0.5f) continue;
            blendPixel(image, x, y,
                       waterAt(static_cast<float>(x), static_cast<float>(y - kWaterlineDrop)),
                       std::clamp(depth + 0.5f, 0.0f, 1.0f));
        }
    }
    // The light on the waterline, broken where the wave dips.
    const Sdf line = [](float x, float y) { return std::abs(y - waterline(x) - 0.5f) - 1.0f; };
    const Shader glint = [](int x, int) {
        const float u = 2 * kPi * static_cast<float>(x) / kWaterTileWidth;
        return withAlpha(kIce, 0.55f + 0.4f * std::sin(4 * u + 0.5f));
    };
    fillShape(image, wholeOf(image), line, glint);
    Random random{0x3a7e5u};
    for (int i = 0; i < 5; ++i) {
        const float x = random.between(8, kWaterTileWidth - 24);
        const float y = random.between(kWaterlineDrop + 6, kWaterSurfaceHeight - 4);
        const float length = random.between(6, 16);
        const Sdf dash = roundedBox(x, y, length, 1.5f, 0.75f);
        fillShape(image, boxAround(x, y, length, 2), dash, solid(kIce), 0.35f);
    }
    return image;
}

RgbaImage waterBody() {
    RgbaImage image(kWaterTileWidth, kWaterTileHeight);
    const float above = kWaterSurfaceHeight - kWaterlineDrop;  // depth of the tile's top row
    for (int y = 0; y < image.height; ++y) {
        const float fade =
            std::clamp((kWaterTileHeight - static_cast<float>(y)) / kWaterFade, 0.0f, 1.0f);
        for (int x = 0; x < image.width; ++x)
            blendPixel(image, x, y, waterAt(static_cast<float>(x), above + static_cast<float>(y)),
                       fade);
    }
    return image;
}

// --- Coals and belt ----------------------------------------------------------------------------

// A strip's end segments reach kStandingReach further out than the middle ones.
int segmentWidth(End end) {
    return end == End::None ? kStripSegmentWidth : kStripEndWidth;
}

// Where a strip's repeating pattern starts in a segment: the left end's picture begins
// kStandingReach before the strip, so its pattern is shifted by as much to run on unbroken into
// the next segment.
float patternShift(End end) {
    return end == End::Left ? static_cast<float>(kStandingReach) : 0.0f;
}

// The outline of a strip segment: closed by a rounded end at a strip's end, open at the sides
// of a middle segment so that segments meet without a seam.
Sdf segmentBody(End end, float top, float height, float corner) {
    const auto width = static_cast<float>(segmentWidth(end));
    switch (end) {
        case End::Left:
            return roundedBox(2, top, width + 10, height, corner);
        case End::Right:
            return roundedBox(-12, top, width + 10, height, corner);
        case End::None:
            break;
    }
    return roundedBox(-10, top, width + 20, height, 0);
}

// The first place of a pattern repeating every `period` from `start` that shows in a segment,
// a period or two before its left edge, so that shapes cut by the edge still show.
float patternStart(End end, float start, float period) {
    return start + patternShift(end) - 2 * period;
}

Sdf within(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) {
        return std::max(a(x, y), b(x, y));
    };
}

constexpr Rgba kCoal{30, 22, 30};
constexpr Rgba kCoalLight{96, 78, 92};
constexpr float kCoalsBedDepth = kCoalsPictureHeight - kCoalsSurfaceDrop;

// The bed: coal lumps heaped on it, lit from below by the embers glowing through the cracks
// between them, brighter or dimmer by `glow`.
void paintCoalBed(RgbaImage& image, float glow) {
    const Box all = wholeOf(image);
    constexpr float top = kCoalsSurfaceDrop;
    const Sdf bed = roundedBox(0.5f, top, kCoalsPictureWidth - 1, kCoalsBedDepth, 5);
    paintShadow(image, maskOf(all, bed), 0, 2, 2, 0.5f);
    fillShape(image, all, bed,
              verticalGradient(top, kCoalsPictureHeight,
                               {{0, lighter(kGoldLight, glow)},
                                {0.3f, lighter(kEmberLight, glow)},
                                {0.75f, kEmber},
                                {1, kEmberDark}}));
    Random random{0xc0a15u};
    for (int i = 0; i < 22; ++i) {
        const float x = random.between(3, kCoalsPictureWidth - 3);
        const float y = random.between(top + 6, kCoalsPictureHeight - 4);
        const float radius = random.between(3.5f, 5.5f);
        const Shader stone = verticalGradient(
            y - radius, y + radius,
            {{0, kCoalLight}, {0.5f, kCoal}, {1, mix(kCoal, kEmber, 0.45f + glow)}});
        const Sdf lump = within(
            roundedBox(x - radius * 1.15f, y - radius, radius * 2.3f, radius * 2, radius * 0.85f),
            grow(bed, -1.5f));
        fillShape(image, boxAround(x - radius * 1.2f, y - radius, radius * 2.4f, radius * 2), lump,
                  bevelled(lump, stone, 1.5f, 0.4f));
    }
}

// Embers shining white-hot in the cracks, a different few in each picture of the flicker.
void paintEmbers(RgbaImage& image, Random& random) {
    for (int i = 0; i < 9; ++i) {
        const float x = random.between(4, kCoalsPictureWidth - 4);
        const float y = random.between(kCoalsSurfaceDrop + 3, kCoalsPictureHeight - 6);
        const float radius = random.between(1.2f, 2.4f);
        fillShape(image, boxAround(x - 4, y - 4, 8, 8), circle(x, y, radius),
                  radialGradient({x, y}, radius, {{0, kWhite}, {1, withAlpha(kGoldLight, 0.6f)}}));
    }
}

// A flame licking up from the bed: a tongue of gold with a hot white-gold core.
void paintFlame(RgbaImage& image, float x, float height, float width, float lean) {
    constexpr float foot = kCoalsSurfaceDrop + 5;
    const auto tongue = [&](float w, float h) {
        return polygon({{x - w / 2, foot},
                        {x - w / 2.5f + lean * 0.3f, foot - h * 0.45f},
                        {x + lean, foot - h},
                        {x + w / 2.5f + lean * 0.5f, foot - h * 0.4f},
                        {x + w / 2, foot}});
    };
    const Box area = boxAround(x - width, foot - height, 2 * width + 4, height);
    fillShape(image, area, tongue(width, height),
              verticalGradient(foot - height, foot,
                               {{0, withAlpha(kEmberLight, 0.0f)},
                                {0.35f, withAlpha(kEmberLight, 0.7f)},
                                {1, withAlpha(kEmber, 0.95f)}}));
    fillShape(image, area, tongue(width * 0.5f, height * 0.6f),
              verticalGradient(foot - height * 0.6f, foot,
                               {{0, withAlpha(kGoldLight, 0.2f)}, {1, withAlpha(kGoldLight, 1)}}));
}

// Flames licking up from the bed, a different set in each picture of the flicker.
void paintFlames(RgbaImage& image, Random& random) {
    for (int i = 0; i < 6; ++i) {
        const float x = 6 + (kCoalsPictureWidth - 12) * (i + random.between(0.1f, 0.9f)) / 6;
        paintFlame(image, x, random.between(12, kCoalsSurfaceDrop - 1), random.between(8, 13),
                   random.between(-3, 3));
    }
}

// Sparks rising from the bed, and the air over it quivering in the heat: short, faint waves
// of light.
void paintHeat(RgbaImage& image, Random& random) {
    for (int i = 0; i < 5; ++i) {
        const float x = random.between(6, kCoalsPictureWidth - 6);
        const float y = random.between(2, kCoalsSurfaceDrop - 8);
        fillShape(image, boxAround(x - 2, y - 2, 4, 4), circle(x, y, 1.1f), solid(kGoldLight),
                  random.between(0.5f, 1));
    }
    for (int i = 0; i < 5; ++i) {
        const float x = random.between(4, kCoalsPictureWidth - 20);
        const float y = random.between(3, kCoalsSurfaceDrop - 10);
        const float phase = random.between(0, 6);
        const Sdf wave = [y, phase](float px, float py) {
            return std::abs(py - y - 1.2f * std::sin(px * 0.45f + phase)) - 0.5f;
        };
        fillShape(image, boxAround(x, y - 3, 16, 6, 0), wave, solid(kGoldLight), 0.22f);
    }
}

// One picture of the burning bed: each of the flicker's pictures glows a little brighter or
// dimmer, with flames and sparks of its own.
RgbaImage coals(int flicker) {
    RgbaImage image(kCoalsPictureWidth, kCoalsPictureHeight);
    constexpr float kGlows[kCoalsFlicker] = {0.0f, 0.25f, 0.1f};
    const Box all = wholeOf(image);
    constexpr Point kHeart{kCoalsPictureWidth / 2.0f, kCoalsSurfaceDrop + 4};
    // The glow of the heat over the bed.
    fillShape(image, all, kEverywhere,
              radialGradient(kHeart, kCoalsPictureWidth / 2.0f,
                             {{0, withAlpha(kEmberLight, 0.45f + kGlows[flicker] * 0.4f)},
                              {1, withAlpha(kEmber, 0)}}));
    Random random{0xf1a3e5u + static_cast<uint32_t>(flicker)};
    paintHeat(image, random);
    paintFlames(image, random);
    paintCoalBed(image, kGlows[flicker]);
    paintEmbers(image, random);
    return image;
}

constexpr Rgba kRubber{34, 36, 54};
constexpr Rgba kRubberLight{96, 102, 134};
constexpr Rgba kFrame{70, 80, 116};
constexpr int kBeltHeight = 26;
constexpr float kBeltLoop = 12;       // the belt's height, top run to bottom run
constexpr float kBeltRun = 3;         // the rubber's thickness
constexpr float kRollerSpacing = 16;  // one segment holds four rollers

// A rubber belt looped over steel rollers, on a frame with gold chevrons that show which way it
// carries (to the right).
RgbaImage belt(End end) {
    const int width = segmentWidth(end);
    RgbaImage image(width, kBeltHeight);
    const Box all = wholeOf(image);
    const float top = kStripSurfaceDrop;
    const Sdf frame = segmentBody(end, top + kBeltLoop - 2, kBeltHeight - top - kBeltLoop, 3);
    const Sdf loop = segmentBody(end, top, kBeltLoop, kBeltLoop / 2);
    paintShadow(image, maskOf(all, unite(frame, loop)), 0, 3, 2, 0.5f);
    fillShape(image, all, grow(frame, 1), solid(kNight));
    fillShape(
        image, all, frame,
        bevelled(frame,
                 verticalGradient(top + kBeltLoop, kBeltHeight, {{0, kFrame}, {1, kDeepBlue}}), 2,
                 0.4f));
    for (float x = patternStart(end, 12, 2 * kRollerSpacing); x < width; x += 2 * kRollerSpacing) {
        const float y = top + kBeltLoop + 6;
        const Sdf chevron = within(
            polygon(
                {{x, y - 3}, {x + 3, y - 3}, {x + 7, y}, {x + 3, y + 3}, {x, y + 3}, {x + 4, y}}),
            frame);
        fillShape(image, boxAround(x, y - 3, 8, 6), chevron, solid(kGold), 0.9f);
    }
    fillShape(image, all, grow(loop, 1), solid(kNight));
    fillShape(
        image, all, loop,
        bevelled(loop, verticalGradient(top, top + kBeltLoop, {{0, kRubberLight}, {1, kRubber}}),
                 1.5f, 0.45f));
    // Inside the loop the rollers turn in the dark.
    const Sdf inside = within(grow(loop, -kBeltRun), roundedBox(-20, top + kBeltRun, width + 40,
                                                                kBeltLoop - 2 * kBeltRun, 0));
    fillShape(image, all, inside, solid(kNight));
    for (float x = patternStart(end, kRollerSpacing / 2, kRollerSpacing); x < width;
         x += kRollerSpacing) {
        const float y = top + kBeltLoop / 2;
        const Sdf roller = within(circle(x, y, kBeltLoop / 2 - kBeltRun - 0.3f), inside);
        fillShape(image, boxAround(x - 4, y - 4, 8, 8), roller,
                  bevelled(roller, solid(kSteel), 1.2f, 0.5f));
    }
    for (float x = patternStart(end, 2, 8); x < width; x += 8) {
        const Sdf tread = within(roundedBox(x, top, 4, 1.5f, 0.5f), grow(loop, -0.5f));
        fillShape(image, boxAround(x, top, 4, 2), tread, solid(kSteel), 0.55f);
    }
    return image;
}

void writeTile(const std::filesystem::path& folder, int number, const RgbaImage& image) {
    contentkit::writePng(
        folder / (std::to_string(kSetPieceSet) + "_" + std::to_string(number) + ".png"), image);
}

}  // namespace

void writeSetPieceTiles(const std::filesystem::path& tilesFolder) {
    writeTile(tilesFolder, kWaterSurface, waterSurface());
    writeTile(tilesFolder, kWater, waterBody());
    for (int i = 0; i < kCoalsFlicker; ++i)
        writeTile(tilesFolder, kCoals + i, coals(i));
    constexpr End kEnds[] = {End::Left, End::None, End::Right};
    for (int i = 0; i < 3; ++i)
        writeTile(tilesFolder, kBeltLeftEnd + i, belt(kEnds[i]));
}

}  // namespace demo
