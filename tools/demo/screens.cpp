/*
 * Builds three 1024 x 768 pictures in memory by painting layers from back to front, so whatever is
 * drawn later covers what came before. Each picture starts with a gradient over the whole screen,
 * adds scenery, then text or panels where it has them, and ends with a darkening towards the
 * corners that also falls on everything painted earlier. The helpers draw straight onto the image
 * they are given, mostly by filling a distance shape, negative inside, with a shader that gives a
 * colour per pixel. Stars come from a generator with a fixed seed in each picture, so the result
 * repeats from run to run.
 */
#include "demo/screens.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "demo/lettering.h"
#include "demo/paint.h"
#include "demo/palette.h"
#include "demo/random.h"
#include "demo/screen_box.h"
#include "demo/typeface.h"

namespace demo {

namespace {

using namespace palette;

// Returns black whose alpha grows with the distance from the screen's centre. It is clear up to
// 0.55 * 650 = 357.5 pixels out, then rises with the square, so no edge shows. At a corner, 640
// pixels out, d is about 0.985 and amount about 0.72, so a strength of 0.55 gives an alpha of
// about 0.29.
Shader vignette(float strength) {
    return [=](int x, int y) {
        const float d = std::hypot(x - kScreenWidth / 2.0f, y - kScreenHeight / 2.0f) / 650;
        const float amount = std::clamp((d - 0.55f) / 0.6f, 0.0f, 1.0f);
        return withAlpha({0, 0, 0}, strength * amount * amount);
    };
}

// Each star takes five draws from the generator, in the order x, y, radius, brightness, colour.
// Reordering them, or adding one, moves all the stars that follow. Stars dim towards `bottom`,
// where 30% of their brightness is left; `bottom` is a divisor and must not be zero.
void scatterStars(RgbaImage& image, Random& random, int count, float bottom) {
    for (int i = 0; i < count; ++i) {
        const float x = random.between(0, kScreenWidth);
        const float y = random.between(0, bottom);
        const float radius = random.between(0.5f, 1.5f);
        const float brightness = random.between(0.3f, 1.0f) * (1 - y / bottom * 0.7f);
        const Rgba colour = random.uniform() < 0.2f ? kGoldLight : kIce;
        // The halo is at most 3 * 1.5 = 4.5 pixels in radius, so a box reaching 6 pixels to each
        // side holds it whole.
        const Box near{static_cast<int>(x) - 6, static_cast<int>(y) - 6, 13, 13};
        fillShape(image, near, circle(x, y, radius * 3), solid(colour), brightness * 0.12f);
        fillShape(image, near, circle(x, y, radius), solid(colour), brightness);
    }
}

// A floor of gold lines running to the horizon, fading where they crowd together.
Shader perspectiveGrid(float horizon) {
    // Each pixel below the horizon is projected back onto a flat floor: depth is the distance
    // away, across the sideways position, and lines lie at multiples of kCell in both. 100 pixels
    // below the horizon the depth is 80, which is exactly on a line.
    return [horizon](int x, int y) {
        constexpr float kEyeDepth = 8000;  // focal length times eye height
        constexpr float kFocal = 150;
        constexpr float kCell = 40;
        const float below = y + 0.5f - horizon;
        // Pixels on or above the horizon see no floor, and leaving here keeps the divisions by
        // `below` from meeting zero.
        if (below <= 0) return withAlpha(kGold, 0);
        const float depth = kEyeDepth / below;
        // This is the slope of depth from one row to the next; it keeps lines about a pixel wide
        // at any distance.
        const float depthPerPixel = kEyeDepth / (below * below);
        const float across = (x + 0.5f - kScreenWidth / 2.0f) * depth / kFocal;
        // Lines that slant across rows are as wide as the across value's change per pixel
        // both ways, or they break into dashes.
        const float acrossPerPixel = std::hypot(depth / kFocal, across / below);
        auto line = [](float value, float perPixel) {
            // Distance to the nearest multiple of kCell: a value of 85 rounds to cell 2, at 80,
            // and gives 5.
            const float distance = std::abs(value - kCell * std::round(value / kCell));
            const float sharp = std::clamp(1 - distance / perPixel, 0.0f, 1.0f);
            // A line keeps its full strength while a pixel spans up to a sixth of a cell, and is
            // gone once it spans half a cell, which is 20 units. For the depth lines that happens
            // 20 rows below the horizon; without this fade they would run together into noise
            // there.
            return sharp * std::clamp(1.5f - 3 * perPixel / kCell, 0.0f, 1.0f);
        };
        const float lines = std::max(line(depth, depthPerPixel), line(across, acrossPerPixel));
        const float distanceFade = std::clamp(below / 160, 0.0f, 1.0f);
        return withAlpha(kGoldLight, 0.45f * lines * distanceFade);
    };
}

// A ridge line of peaks: where it lies at column x.
struct Ridge {
    // `base` and `height` are in pixels, with y growing downwards. `scale` is the pixels per
    // radian of the slowest wave, so its peaks stand pi * scale apart, about 377 pixels for a
    // scale of 120. `phase` slides the whole pattern sideways, in radians.
    float base;
    float height;
    float scale;
    float phase;

    float at(float x) const {
        // Folded sines rise to sharp peaks; the faster ones break up the slopes.
        const float u = x / scale + phase;
        // The weights add up to 1, so `peaks` stays between -0.15 and 1. The ridge therefore never
        // rises above base - height, which paintMountains relies on for its boxes, and may dip
        // 0.15 * height below base.
        const float peaks = 0.6f * (1 - std::abs(std::sin(u))) +
                            0.25f * (1 - std::abs(std::sin(u * 2.7f + 1.3f))) +
                            0.1f * std::sin(u * 6.1f + 0.4f) + 0.05f * std::sin(u * 17.3f);
        return base - height * peaks;
    }
    // Negative below the ridge line, so the mountain fills everything beneath it and the caller's
    // box has to bound it. The ridge is copied into the function, which can then outlive this
    // object. The value is the vertical gap rather than the nearest distance, so it overstates the
    // distance on steep slopes.
    Sdf shape() const {
        return [ridge = *this](float x, float y) { return ridge.at(x) - y; };
    }
};

void paintSun(RgbaImage& image) {
    const Point centre{512, 560};
    const float radius = 170;
    const float glow = radius + 60;
    fillShape(image, boxAround(centre.x - glow, centre.y - glow, 2 * glow, 2 * glow),
              circle(centre.x, centre.y, glow),
              radialGradient(centre, glow,
                             {{0, withAlpha(kEmberLight, 0.5f)},
                              {0.75f, withAlpha(kEmber, 0.25f)},
                              {1, withAlpha(kEmber, 0)}}));
    // Bands cut across its lower half, widening downwards.
    const Sdf bands = [centre](float, float y) {
        float nearest = 1e9f;
        // The smallest distance joins the nine bands into one shape. The first is centred at y 500
        // with a half-thickness of 1, the last at y 644 with 6.6. They lie 18 apart, so even the
        // thickest two leave a strip of sun between them.
        for (int k = 0; k < 9; ++k) {
            const float middle = centre.y - 60 + k * 18.0f;
            nearest = std::min(nearest, std::abs(y - middle) - (1.0f + 0.7f * k));
        }
        return nearest;
    };
    const Sdf sun = subtract(circle(centre.x, centre.y, radius), bands);
    fillShape(image, boxAround(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius), sun,
              verticalGradient(centre.y - radius, centre.y + radius,
                               {{0, {255, 236, 160}}, {0.5f, kGold}, {1, kEmber}}));
}

void paintMountains(RgbaImage& image) {
    struct Layer {
        Ridge ridge;
        Rgba top;
        Rgba bottom;
    };
    // Ordered from the farthest ridge to the nearest: each one sits lower and darker, and covers
    // the foot of the one before it.
    const std::vector<Layer> layers = {
        {{566, 120, 120, 0.6f}, {112, 58, 122}, {70, 38, 98}},
        {{630, 120, 160, 2.1f}, {62, 34, 88}, {36, 22, 64}},
        {{700, 100, 90, 4.4f}, {24, 16, 48}, {10, 8, 24}},
    };
    for (const Layer& layer : layers) {
        // The highest point the ridge can reach, so the box cuts off no peak: 566 - 120 = 446 for
        // the farthest layer.
        const float top = layer.ridge.base - layer.ridge.height;
        const Sdf shape = layer.ridge.shape();
        const Box below = boxAround(0, top, kScreenWidth, kScreenHeight - top);
        fillShape(image, below, shape,
                  verticalGradient(top, kScreenHeight, {{0, layer.top}, {1, layer.bottom}}));
        // The sunset catches the crests.
        fillShape(image, below, outline(shape, 1.5f), solid(kEmberLight), 0.35f);
    }
}

void paintTitle(RgbaImage& image, const FontFiles& fonts) {
    const Typeface face(fonts.bold, 140);
    const int baseline = 300;
    const Mask title = centredText(face, U"TARVOSS", kScreenWidth / 2.0f, baseline, 8);
    // The same letters are painted three times, from widest to narrowest: grown by 7, by 3, then
    // as they are. What stays visible around the face is 3 pixels of gold inside 4 pixels of dark,
    // so the order can't change.
    const Mask rim = grown(title, 7);
    paintShadow(image, rim, 0, 12, 10, 0.6f);
    paint(image, rim, solid(kNight));
    paint(image, grown(title, 3), linearGradient({0, 190}, {0, 310}, {{0, kGold}, {1, kGoldDark}}));
    // The flat-topped H gives the height of the capitals, so the gradient runs exactly from their
    // top to the baseline. Its stops at 0.48 and 0.5 nearly touch, which makes a sharp break
    // halfway down, like light on polished metal.
    const float capTop = static_cast<float>(baseline - face.render(U'H').top);
    paint(image, title,
          verticalGradient(capTop, baseline,
                           {{0, {255, 248, 214}},
                            {0.48f, {250, 200, 84}},
                            {0.5f, {214, 134, 34}},
                            {1, {255, 214, 120}}}));
    // An ornament under the name: a gold rule with a diamond in its middle.
    const float ruleY = baseline + 36;
    fillShape(
        image, boxAround(262, ruleY - 1.5f, 500, 3), roundedBox(262, ruleY - 1.5f, 500, 3, 1.5f),
        linearGradient({262, 0}, {762, 0},
                       {{0, withAlpha(kGold, 0)}, {0.5f, kGoldLight}, {1, withAlpha(kGold, 0)}}));
    const Sdf diamond = polygon({{512, ruleY - 10}, {524, ruleY}, {512, ruleY + 10}, {500, ruleY}});
    const Box aroundDiamond = boxAround(500, ruleY - 10, 24, 20, 4);
    fillShape(image, aroundDiamond, grow(diamond, 2), solid(kNight));
    fillShape(image, aroundDiamond, diamond, bevelled(diamond, solid(kGold), 4, 0.5f));
}

// Both members are views that own no text, so what they point to must outlive them. The string
// literals in controlRows do.
struct Control {
    std::u32string_view key;
    std::u32string_view action;
};

// A row of the controls panel: a heading, then key caps, each with what it does.
struct ControlRow {
    // Empty when the row carries on the one above; then neither the heading nor the gap after it
    // takes any room.
    std::u32string_view heading;
    std::vector<Control> controls;
};

// The keys that work in play: player 1's keyboard as the game sets it up (the menus put his
// special, block and throw on Caps Lock), and the controllers of players 2 to 4.
const std::vector<ControlRow>& controlRows() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const std::vector<ControlRow> rows = {
        {U"Keyboard",
         {{U"\u2190 \u2192", U"walk"},
          {U"\u2193", U"crouch"},
          {U"A", U"attack"},
          {U"\u2191 A  \u2193 A", U"attack up, down"},
          {U"S", U"jump"},
          {U"S in the air", U"double jump"}}},
        {U"",
         {{U"Caps Lock", U"special, block, throw"},
          {U"A", U"pick up"},
          {U"\u2193 S", U"drop through a ledge"},
          {U"Esc", U"pause"}}},
        {U"Controller, players 2 to 4",
         {{U"stick", U"move"},
          {U"X", U"attack"},
          {U"A", U"jump"},
          {U"Y", U"special"},
          {U"B", U"block"},
          {U"RB", U"pick up, throw"}}},
    };
    return rows;
}

struct PanelFaces {
    Typeface heading;
    Typeface key;
    Typeface action;
};

// rowWidth and paintControlRow both step along a row with these gaps, so a change here keeps
// measuring and painting in agreement.
constexpr int kCapPadding = 8;
constexpr int kLabelGap = 7;
constexpr int kItemGap = 22;
constexpr int kHeadingGap = 14;
constexpr int kRowHeight = 38;
constexpr int kCapHeight = 28;

// Adds up the same steps paintControlRow takes, and must change along with it or rows drift off
// centre. A key 20 wide with an action 50 wide counts 20 + 16 + 7 + 50 + 22 = 115, or 93 once the
// trailing gap is taken off.
int rowWidth(const PanelFaces& faces, const ControlRow& row) {
    int total = row.heading.empty() ? 0 : textWidth(faces.heading, row.heading) + kHeadingGap;
    for (const Control& c : row.controls) {
        total += textWidth(faces.key, c.key) + 2 * kCapPadding + kLabelGap +
                 textWidth(faces.action, c.action) + kItemGap;
    }
    // The last item has no neighbour to keep clear of, so its gap goes. This expects a row with at
    // least one control.
    return total - kItemGap;
}

void paintControlRow(RgbaImage& image, const PanelFaces& faces, const ControlRow& row, int top) {
    // One baseline, taken from the key face so that capitals sit in the middle of the cap, serves
    // the heading, keys and actions alike.
    const int baseline = capsBaseline(faces.key, top + kCapHeight / 2);
    int x = 512 - rowWidth(faces, row) / 2;
    if (!row.heading.empty()) {
        paint(image, textAt(faces.heading, row.heading, x, baseline), solid(kGoldLight));
        x += textWidth(faces.heading, row.heading) + kHeadingGap;
    }
    for (const Control& c : row.controls) {
        const int keyWidth = textWidth(faces.key, c.key) + 2 * kCapPadding;
        const Sdf cap = roundedBox(x, top, keyWidth, kCapHeight, 6);
        fillShape(image, boxAround(x, top, keyWidth, kCapHeight), cap,
                  bevelled(cap, verticalGradient(top, top + kCapHeight, {{0, kIce}, {1, kSteel}}),
                           3, 0.45f));
        paint(image, textAt(faces.key, c.key, x + kCapPadding, baseline), solid(kNight));
        x += keyWidth + kLabelGap;
        paint(image, textAt(faces.action, c.action, x, baseline), solid(kIce));
        x += textWidth(faces.action, c.action) + kItemGap;
    }
}

void paintControlsPanel(RgbaImage& image, const FontFiles& fonts) {
    const PanelFaces faces{Typeface(fonts.bold, 15), Typeface(fonts.bold, 14),
                           Typeface(fonts.regular, 15)};
    const std::vector<ControlRow>& rows = controlRows();
    int widest = 0;
    for (const ControlRow& row : rows)
        widest = std::max(widest, rowWidth(faces, row));

    constexpr int kPanelTop = 566;
    constexpr int kPadding = 14;
    // The last row needs no space beneath its caps, so that is subtracted. Three rows give 3 * 38
    // - 10 + 28 = 132 pixels, and the panel ends at y 698.
    const int height =
        static_cast<int>(rows.size()) * kRowHeight - (kRowHeight - kCapHeight) + 2 * kPadding;
    // Leaves 24 pixels on either side of the widest row, which is why the panel is widest + 48
    // across.
    const float panelLeft = 512 - widest / 2.0f - 24;
    const Sdf panel = roundedBox(panelLeft, kPanelTop, widest + 48, height, 14);
    const Box aroundPanel = boxAround(panelLeft, kPanelTop, widest + 48, height);
    paintShadow(image, maskOf(aroundPanel, panel), 0, 4, 6, 0.5f);
    fillShape(image, aroundPanel, panel, solid(withAlpha(kNight, 0.8f)));
    fillShape(image, aroundPanel, outline(panel, 1.5f), solid(kGold), 0.8f);
    for (size_t i = 0; i < rows.size(); ++i) {
        paintControlRow(image, faces, rows[i],
                        kPanelTop + kPadding + static_cast<int>(i) * kRowHeight);
    }
}

void paintLoadingCaption(RgbaImage& image, const FontFiles& fonts) {
    const Typeface face(fonts.bold, 28);
    const std::u32string_view caption = U"Loading";
    // Measured with the same letter spacing of 1 that textAt gets below, so the caption ends at x
    // 950 and the dots can start at a fixed place.
    const int width = textWidth(face, caption, 1);
    const int x = 950 - width;
    paintLabel(image, textAt(face, caption, x, 738, 1), solid(kIce), 2);
    for (int dot = 0; dot < 3; ++dot) {
        const float x = 962.0f + dot * 14;
        const Sdf spot = circle(x, 733, 3.5f);
        const Box around = boxAround(x - 6, 727, 12, 12);
        fillShape(image, around, grow(spot, 2), solid(kNight), 0.85f);
        // The dots fade from left to right, with opacities of 1, 0.75 and 0.5.
        fillShape(image, around, spot, solid(kGold), 1 - dot * 0.25f);
    }
}

// The panel the statistics are written on: the game puts its title centred at y 75, the lines
// from x 100 and y 125 down, and "PRESS ANY KEY" centred at y 390.
void paintStatsPanel(RgbaImage& image) {
    const Sdf panel = roundedBox(64, 44, kScreenWidth - 128, 396, 18);
    const Box aroundPanel = boxAround(64, 44, kScreenWidth - 128, 396);
    paintShadow(image, maskOf(aroundPanel, panel), 0, 6, 8, 0.55f);
    fillShape(image, aroundPanel, panel,
              verticalGradient(44, 440,
                               {{0, withAlpha(kNight, 0.88f)}, {1, withAlpha(kDeepBlue, 0.8f)}}));
    fillShape(image, aroundPanel, outline(panel, 2), solid(kGold), 0.9f);
    fillShape(image, aroundPanel, outline(grow(panel, -7), 1), solid(kGoldDark), 0.8f);
    const float ruleY = 116;
    fillShape(
        image, boxAround(262, ruleY - 1.5f, 500, 3), roundedBox(262, ruleY - 1.5f, 500, 3, 1.5f),
        linearGradient({262, 0}, {762, 0},
                       {{0, withAlpha(kGold, 0)}, {0.5f, kGoldLight}, {1, withAlpha(kGold, 0)}}));
    // The two diamonds mirror each other, 362 pixels either side of the middle, and are centred at
    // y 76, level with the title.
    for (float x : {150.0f, 874.0f}) {
        const Sdf diamond = polygon({{x, 64}, {x + 10, 76}, {x, 88}, {x - 10, 76}});
        fillShape(image, boxAround(x - 10, 64, 20, 24, 4), diamond,
                  bevelled(diamond, solid(kGold), 3, 0.5f));
    }
}

}  // namespace

RgbaImage statsScreen() {
    RgbaImage image(kScreenWidth, kScreenHeight);
    fillShape(
        image, kScreen, kEverywhere,
        verticalGradient(
            0, 620,
            {{0, {8, 10, 30}}, {0.5f, {40, 28, 92}}, {0.8f, {170, 72, 90}}, {1, {244, 150, 80}}}));
    // The stars go on before the sun and mountains, which then hide those that fall behind them.
    Random random{0x57a7u};
    scatterStars(image, random, 140, 460);
    paintSun(image);
    paintMountains(image);
    paintStatsPanel(image);
    fillShape(image, kScreen, kEverywhere, vignette(0.55f));
    return image;
}

RgbaImage versusBackdrop() {
    RgbaImage image(kScreenWidth, kScreenHeight);
    constexpr float kHorizon = 540;
    fillShape(image, kScreen, kEverywhere,
              radialGradient({512, 250}, 900,
                             {{0, {50, 76, 156}}, {0.45f, {22, 30, 78}}, {1, {6, 8, 22}}}));
    // The rays fan out from a point 80 pixels above the top of the screen, with the angle measured
    // from straight down. They repeat every 360 / 14, about 26 degrees, and fade out by y 680.
    const Shader rays = [](int x, int y) {
        const float angle = std::atan2(x - 512.0f, y + 80.0f);
        // Negative cosines are cut to zero first, since an even power would turn them into extra
        // beams between the real ones. The power then narrows each beam.
        const float beam = std::pow(std::max(0.0f, std::cos(angle * 14)), 6.0f);
        const float fade = std::clamp(1 - (y + 80.0f) / 760, 0.0f, 1.0f);
        return withAlpha(kIce, 0.07f * beam * fade);
    };
    fillShape(image, kScreen, kEverywhere, rays);
    const int floorTop = static_cast<int>(kHorizon);
    const Box floor{0, floorTop, kScreenWidth, kScreenHeight - floorTop};
    fillShape(image, floor, kEverywhere,
              verticalGradient(kHorizon, kScreenHeight, {{0, {10, 14, 36}}, {1, {24, 32, 72}}}));
    fillShape(image, floor, kEverywhere, perspectiveGrid(kHorizon));
    // A bell curve around the horizon: alpha 0.35 on the line itself and about 0.13 at 24 rows
    // away. At the box's edge, 80 rows away, it is practically zero, so no cut shows.
    const Shader horizonGlow = [](int, int y) {
        const float d = (y - kHorizon) / 24;
        return withAlpha({255, 196, 120}, 0.35f * std::exp(-d * d));
    };
    fillShape(image, boxAround(0, kHorizon - 80, kScreenWidth, 160), kEverywhere, horizonGlow);
    fillShape(image, boxAround(0, kHorizon - 1, kScreenWidth, 2),
              roundedBox(0, kHorizon - 1, kScreenWidth, 2, 1),
              linearGradient({0, 0}, {kScreenWidth, 0},
                             {{0, withAlpha(kGoldLight, 0.1f)},
                              {0.5f, kGoldLight},
                              {1, withAlpha(kGoldLight, 0.1f)}}));
    Random random{0xbac1u};
    // Stopping 40 pixels short of the horizon keeps the stars and their halos off the floor and
    // its bright line.
    scatterStars(image, random, 70, kHorizon - 40);
    fillShape(image, kScreen, kEverywhere, vignette(0.75f));
    return image;
}

RgbaImage loadingScreen(const FontFiles& fonts) {
    RgbaImage image(kScreenWidth, kScreenHeight);
    fillShape(image, kScreen, kEverywhere,
              verticalGradient(0, 620,
                               {{0, {10, 10, 34}},
                                {0.45f, {46, 28, 92}},
                                {0.78f, {176, 70, 84}},
                                {1, {244, 148, 74}}}));
    // A generator of its own means that changing the stars here leaves those of the other pictures
    // alone.
    Random random{0x7a55u};
    scatterStars(image, random, 170, 420);
    paintSun(image);
    paintMountains(image);
    paintTitle(image, fonts);
    paintControlsPanel(image, fonts);
    paintLoadingCaption(image, fonts);
    fillShape(image, kScreen, kEverywhere, vignette(0.6f));
    return image;
}

}  // namespace demo
