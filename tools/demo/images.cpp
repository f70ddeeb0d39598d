/*
 * Paints the fixed pictures of the interface in code and writes each one as a PNG under gfx/stuff.
 * Each painter builds its own image from hard-coded pixel coordinates and returns it, and
 * writeImages pairs the result with its file name; nothing is kept between pictures, so their
 * order there is free. Inside a painter the order does matter, because shapes are laid over one
 * another from the back: shadow, dark or gold edge, bevelled body, then gloss and lettering.
 * Shapes are described as distance fields, so one outline can be grown, united or bevelled and
 * still line up with itself.
 */
#include "demo/images.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "demo/lettering.h"
#include "demo/paint.h"
#include "demo/palette.h"
#include "demo/screens.h"
#include "demo/typeface.h"

namespace demo {

namespace {

using namespace palette;

// Reads the size from the image itself, so a painter that changes its picture's dimensions fills
// the new area without a second edit.
Box wholeOf(const RgbaImage& image) {
    return {0, 0, image.width, image.height};
}

// gfx/stuff/no.png: what the game shows for a missing tile or object image, and for objects
// that are only heard, so it shows nothing.
RgbaImage emptyPlaceholder() {
    return RgbaImage(32, 32, {0, 0, 0, 0});
}

// lineH.png and lineV.png are stretched into one-pixel lines and filled panels.
RgbaImage whiteLine(int width, int height) {
    return RgbaImage(width, height, kWhite);
}

// box.png: the tile the screen fade lays 40 pixels apart.
RgbaImage fadeTile() {
    // The tile's side equals the 40 pixel spacing, so neighbours meet edge to edge; a smaller tile
    // would leave gaps in the fade.
    return RgbaImage(40, 40, {8, 10, 24});
}

RgbaImage startButton(const FontFiles& fonts) {
    RgbaImage image(240, 80);
    const Box all = wholeOf(image);
    // The corner radius is half the height, 31 of 62, which makes the ends full half circles. The
    // pill covers rows 6 to 68, and the gold edge grown by 3 covers 3 to 71, which is why the two
    // gradients below run over those ranges.
    const Sdf pill = roundedBox(6, 6, 228, 62, 31);
    paintShadow(image, maskOf(all, pill), 0, 4, 3, 0.55f);
    fillShape(image, all, grow(pill, 3),
              verticalGradient(3, 71, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDark}}));
    const Shader ember =
        verticalGradient(6, 68, {{0, kEmberLight}, {0.55f, kEmber}, {1, kEmberDark}});
    fillShape(image, all, pill, bevelled(pill, ember, 8, 0.45f));
    // The gloss stays within the upper half of the pill and fades to nothing at row 35, so it
    // shows no lower edge.
    fillShape(image, all, roundedBox(18, 9, 204, 26, 13),
              verticalGradient(9, 35, {{0, withAlpha(kWhite, 0.45f)}, {1, withAlpha(kWhite, 0)}}));
    const Typeface face(fonts.bold, 36);
    // The label is centred on x 120, half the picture's width, and on row 37, the middle of the
    // pill (6 + 62 / 2), not of the 80 pixel picture, which has extra room below for the shadow.
    paintLabel(image, centredText(face, U"START", 120, capsBaseline(face, 37), 3), solid(kWhite),
               1);
    return image;
}

// 2_1.png: the bracket on each end of the dialogue box; the game mirrors it for the right end.
RgbaImage dialogueCorner() {
    RgbaImage image(16, 104);
    const Box all = wholeOf(image);
    // A vertical bar with an arm at top and bottom, both reaching x 16, the right edge of the
    // picture. The dark edge is therefore cut off there, and the arms end open toward the box.
    const Sdf bracket = unite(unite(roundedBox(1, 1, 7, 102, 3), roundedBox(1, 1, 15, 7, 3)),
                              roundedBox(1, 96, 15, 7, 3));
    fillShape(image, all, grow(bracket, 1), solid(kNight));
    const Shader metal =
        linearGradient({0, 0}, {16, 104}, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDark}});
    fillShape(image, all, bracket, bevelled(bracket, metal, 2.5f, 0.5f));
    // Three rivets along the middle of the bar, 22 pixels apart around row 52, the centre of the
    // 104 pixel height.
    for (float y : {30.0f, 52.0f, 74.0f}) {
        fillShape(image, all, circle(4.5f, y, 1.8f), solid(kGoldLight));
    }
    return image;
}

// HUD.png, drawn at the top left of the screen. The game draws into its gaps: the life bar at
// (151, 78) and 213 x 24, the score at (300, 45), the stage number at (585, 78), in font 1.
RgbaImage hud(const FontFiles& fonts) {
    RgbaImage image(770, 132);
    const Box all = wholeOf(image);
    // The panel starts 10 pixels outside the top and left of the picture, so the gold borders show
    // only along the bottom and the slanted right end. Even the inner line, moved in by 8, still
    // lies at -2 there.
    const Sdf panel = polygon({{-10, -10}, {770, -10}, {714, 118}, {-10, 118}});
    paintShadow(image, maskOf(all, panel), 0, 4, 4, 0.5f);
    fillShape(image, all, panel,
              verticalGradient(0, 118,
                               {{0, withAlpha(kNight, 0.92f)}, {1, withAlpha(kDeepBlue, 0.88f)}}));
    fillShape(image, all, outline(panel, 3),
              linearGradient({0, 0}, {770, 0}, {{0, kGoldDark}, {0.5f, kGold}, {1, kGoldLight}}));
    fillShape(image, all, outline(grow(panel, -8), 1), solid(kGold), 0.35f);
    // Stripes start at x 690, 674 and 658 with strengths 0.55, 0.40 and 0.25, fading away from the
    // slanted end. They lean 16 pixels over 36 rows, close to the slope of the panel's right edge.
    for (int stripe = 0; stripe < 3; ++stripe) {
        const float x = 690.0f - stripe * 16;
        fillShape(image, all, polygon({{x, 8}, {x + 9, 8}, {x - 7, 44}, {x - 16, 44}}),
                  solid(kGold), 0.55f - stripe * 0.15f);
    }

    // The player's emblem.
    const Sdf ring = circle(72, 62, 50);
    // Shares the ring's centre, and its radius is 9 less, which leaves a steel band 9 pixels wide.
    // The negative bevel turns the shading round, so the disc looks sunk into the ring.
    const Sdf disc = circle(72, 62, 41);
    paintShadow(image, maskOf(all, ring), 2, 4, 4, 0.6f);
    const Shader steel =
        linearGradient({22, 12}, {122, 112}, {{0, kIce}, {0.5f, kSteel}, {1, {70, 80, 110}}});
    fillShape(image, all, ring, bevelled(ring, steel, 6, 0.5f));
    const Shader ember =
        radialGradient({58, 46}, 70, {{0, kEmberLight}, {0.6f, kEmber}, {1, kEmberDark}});
    fillShape(image, all, disc, bevelled(disc, ember, 5, -0.45f));
    const Typeface emblem(fonts.bold, 38);
    paintLabel(image, centredText(emblem, U"1P", 72, capsBaseline(emblem, 62), 1), solid(kWhite),
               2);

    // Score, life and stage, each a recessed slot with a gold caption.
    const Typeface caption(fonts.bold, 15);
    // The gradient spans the whole picture rather than one slot, so slots at the same height get
    // the same shade.
    const Shader slot = verticalGradient(0, 132, {{0, {4, 6, 16}}, {1, {14, 20, 44}}});
    auto recess = [&](float x, float y, float w, float h) {
        const Sdf shape = roundedBox(x, y, w, h, 6);
        fillShape(image, all, shape, bevelled(shape, slot, 3, -0.35f), 0.95f);
        fillShape(image, all, outline(shape, 1.2f), solid(kSteel), 0.5f);
    };
    // The slots must follow the positions the game draws at. The life bar at (151, 78), 213 x 24,
    // gets 4 pixels on every side: 151 - 4 = 147, 78 - 4 = 74, 213 + 8 = 221 and 24 + 8 = 32.
    // Moving one of these boxes alone would put the drawn value off its slot.
    recess(292, 41, 140, 32);
    recess(147, 74, 221, 32);
    recess(578, 74, 110, 34);
    paint(image, textAt(caption, U"SCORE", 152, 67, 1), solid(kGold));
    // Measured first, with the same letter spacing as the drawing call, so that the caption ends
    // at x 570, 8 pixels before the stage slot, whatever the font's widths.
    const int stageWidth = textWidth(caption, U"STAGE", 1);
    paint(image, textAt(caption, U"STAGE", 570 - stageWidth, 100, 1), solid(kGold));
    return image;
}

// pointer.png: the menu pointer, drawn in each player's colour, so its face is near white.
RgbaImage pointer() {
    RgbaImage image(32, 40);
    const Box all = wholeOf(image);
    const Sdf arrow = polygon({{4, 3}, {4, 31}, {11, 25}, {16, 36}, {21, 34}, {16, 23}, {25, 23}});
    paintShadow(image, maskOf(all, grow(arrow, 2)), 2, 2, 1, 0.5f);
    // The grown arrow goes under the real one, which covers its middle and leaves a dark rim 2
    // pixels wide.
    fillShape(image, all, grow(arrow, 2), solid(kNight));
    const Shader face = verticalGradient(3, 36, {{0, kWhite}, {1, {200, 206, 220}}});
    fillShape(image, all, arrow, bevelled(arrow, face, 3, 0.3f));
    return image;
}

// medal<n>.png: the places of a versus match, gold, silver, bronze and iron.
RgbaImage medal(int place, const FontFiles& fonts) {
    struct Metal {
        Rgba light;
        Rgba mid;
        Rgba dark;
    };
    constexpr std::array<Metal, 4> kMetals = {{
        {{255, 232, 150}, {236, 176, 48}, {140, 88, 18}},
        {{250, 252, 255}, {186, 196, 212}, {96, 106, 128}},
        {{252, 196, 146}, {196, 118, 62}, {104, 56, 24}},
        {{206, 212, 220}, {118, 126, 140}, {54, 60, 72}},
    }};
    constexpr std::array<Rgba, 4> kRibbons = {
        {{200, 40, 40}, {40, 90, 190}, {40, 150, 80}, {110, 70, 150}}};
    const Metal& metal = kMetals[place - 1];
    const Rgba ribbon = kRibbons[place - 1];

    RgbaImage image(112, 150);
    const Box all = wholeOf(image);
    // The straps cross behind the medal. They are painted before the rim, whose circle reaches up
    // to row 58 and so hides their cut ends at rows 84 to 88.
    const Sdf leftStrap = polygon({{18, 0}, {48, 0}, {66, 84}, {40, 88}});
    const Sdf rightStrap = polygon({{64, 0}, {94, 0}, {72, 88}, {46, 84}});
    fillShape(image, all, leftStrap,
              verticalGradient(0, 88, {{0, darker(ribbon, 0.1f)}, {1, darker(ribbon, 0.45f)}}));
    fillShape(image, all, rightStrap,
              verticalGradient(0, 88, {{0, lighter(ribbon, 0.15f)}, {1, darker(ribbon, 0.2f)}}));
    fillShape(image, all, polygon({{29, 0}, {37, 0}, {57, 86}, {51, 86}}), solid(kGoldLight), 0.7f);
    fillShape(image, all, polygon({{75, 0}, {83, 0}, {61, 86}, {55, 86}}), solid(kGoldLight), 0.7f);

    const Sdf rim = circle(56, 102, 44);
    const Sdf face = circle(56, 102, 34);
    paintShadow(image, maskOf(all, rim), 1, 3, 3, 0.55f);
    const Shader shine =
        linearGradient({20, 60}, {92, 146}, {{0, metal.light}, {0.5f, metal.mid}, {1, metal.dark}});
    fillShape(image, all, rim, bevelled(rim, shine, 7, 0.55f));
    // Runs from the opposite corner to the rim's gradient, light at the bottom right, and together
    // with the negative bevel this makes the face look pressed in.
    const Shader sunk = linearGradient({92, 146}, {20, 60},
                                       {{0, metal.light}, {0.55f, metal.mid}, {1, metal.dark}});
    fillShape(image, all, face, bevelled(face, sunk, 4, -0.5f));

    const Typeface digits(fonts.bold, 42);
    // Adding the place to the code of '0' gives a character only for a single digit: 3 becomes
    // '3'.
    const std::u32string number(1, static_cast<char32_t>(U'0' + place));
    const Mask text = centredText(digits, number, 56, capsBaseline(digits, 102));
    // A light copy one pixel down and right, painted first, shows as a bright lower edge that
    // makes the dark number look engraved.
    paint(image, text.movedTo(text.box.x + 1, text.box.y + 1), solid(metal.light), 0.9f);
    paint(image, text, solid(darker(metal.dark, 0.2f)));
    // A four-pointed glint around (30, 72), about 40 pixels from the medal's centre, so it sits on
    // the rim between radius 34 and 44, on its light side.
    fillShape(
        image, all,
        polygon({{30, 64}, {32, 70}, {38, 72}, {32, 74}, {30, 80}, {28, 74}, {22, 72}, {28, 70}}),
        solid(kWhite), 0.9f);
    return image;
}

// p<n>.png: the tag over a helper character, in the colour of the player it helps.
RgbaImage playerMarker(int player, const FontFiles& fonts) {
    const Rgba colour = kPlayerColours[player - 1];
    RgbaImage image(32, 38);
    const Box all = wholeOf(image);
    // The pointed tip begins at row 22, inside the box that ends at row 25, and the two are united
    // before growing, so the dark edge follows one shape without a seam between them.
    const Sdf tag = unite(roundedBox(4, 3, 24, 22, 7), polygon({{9, 22}, {23, 22}, {16, 33}}));
    paintShadow(image, maskOf(all, grow(tag, 2)), 1, 2, 1, 0.45f);
    fillShape(image, all, grow(tag, 2), solid(kNight));
    const Shader fill =
        verticalGradient(3, 33, {{0, lighter(colour, 0.35f)}, {1, darker(colour, 0.35f)}});
    fillShape(image, all, tag, bevelled(tag, fill, 3, 0.4f));
    const Typeface digits(fonts.bold, 16);
    const std::u32string number(1, static_cast<char32_t>(U'0' + player));
    const Rgba ink = player == 4 ? kNight : kWhite;
    paint(image, centredText(digits, number, 16, capsBaseline(digits, 14)), solid(ink));
    return image;
}

// lifeBar.png: the game shows its left part, as long as the player's life.
RgbaImage lifeBar() {
    // The same size as the life bar's gap in the HUD, 213 x 24; the two have to change together.
    // The colours run over the full length, so a short life shows just the red end and half a life
    // reaches amber.
    RgbaImage image(213, 24);
    const std::vector<ColourStop> hue = {
        {0, {206, 40, 36}}, {0.5f, {246, 172, 44}}, {1, {112, 212, 72}}};
    const Shader base = linearGradient({0, 0}, {213, 0}, hue);
    // Shades by row: rows 0 to 2 are brightest, rows 3 to 10 fade from 0.3 to 0.09 lighter, and
    // rows 18 to 23 darken from 0.06 to 0.36. Only rows 11 to 17 reach the last line, where every
    // 21st column, 20, 41, 62 and so on, is a darker tick.
    const Shader glossy = [base](int x, int y) {
        const Rgba colour = base(x, y);
        if (y < 3) return lighter(colour, 0.5f);
        if (y < 11) return lighter(colour, 0.3f - 0.03f * (y - 3));
        if (y > 17) return darker(colour, 0.06f * (y - 17));
        return (x % 21 == 20) ? darker(colour, 0.18f) : colour;
    };
    fillShape(image, wholeOf(image), roundedBox(0, 0, 213, 24, 5), glossy);
    return image;
}

// missing.png: the editor's marker for a picture it cannot find; loud on purpose.
RgbaImage missingPicture(const FontFiles& fonts) {
    RgbaImage image(64, 64);
    const Box all = wholeOf(image);
    const Sdf tile = roundedBox(1, 1, 62, 62, 8);
    // Diagonal bands: x + y is constant along each diagonal, and the colour changes every 8 steps,
    // so (7, 0) is pink and (8, 0) is dark.
    const Shader stripes = [](int x, int y) {
        return ((x + y) / 8) % 2 == 0 ? Rgba{226, 40, 170} : Rgba{52, 12, 52};
    };
    fillShape(image, all, tile, bevelled(tile, stripes, 4, 0.4f));
    const Typeface face(fonts.bold, 44);
    paintLabel(image, centredText(face, U"?", 32, capsBaseline(face, 32)), solid(kWhite), 3);
    return image;
}

}  // namespace

void writeImages(const std::filesystem::path& gameFolder, const FontFiles& fonts) {
    const std::filesystem::path stuff = gameFolder / "gfx" / "stuff";
    contentkit::writePng(stuff / "no.png", emptyPlaceholder());
    contentkit::writePng(stuff / "lineH.png", whiteLine(4, 1));
    contentkit::writePng(stuff / "lineV.png", whiteLine(1, 4));
    contentkit::writePng(stuff / "startButton.png", startButton(fonts));
    contentkit::writePng(stuff / "2_1.png", dialogueCorner());
    contentkit::writePng(stuff / "box.png", fadeTile());
    contentkit::writePng(stuff / "HUD.png", hud(fonts));
    contentkit::writePng(stuff / "pointer.png", pointer());
    // Medals and player tags both come in fours, so one loop numbers both, within the range 1 to 4
    // that their colour tables are indexed by.
    for (int n = 1; n <= 4; ++n) {
        contentkit::writePng(stuff / ("medal" + std::to_string(n) + ".png"), medal(n, fonts));
        contentkit::writePng(stuff / ("p" + std::to_string(n) + ".png"), playerMarker(n, fonts));
    }
    contentkit::writePng(stuff / "lifeBar.png", lifeBar());
    contentkit::writePng(stuff / "back1.png", versusBackdrop());
    contentkit::writePng(stuff / "controls.png", loadingScreen(fonts));
    contentkit::writePng(stuff / "stats.png", statsScreen());
    contentkit::writePng(stuff / "missing.png", missingPicture(fonts));
}

}  // namespace demo
