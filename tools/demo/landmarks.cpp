/*
 * Paints the gate, the check point's banner, the door and the hanging signs, and writes each as a
 * numbered PNG among the game's tiles. Shapes are made as distance functions and filled with
 * shaders one over another, so the order of the calls decides what covers what. A part mostly goes
 * down as a slightly grown copy in a dark colour and then as its face; what is left showing of the
 * grown copy is its rim. writeLandmarks runs the painters in turn, and they share nothing but the
 * colours and the sizes in the header.
 */
#include "demo/landmarks.h"

#include <string>
#include <string_view>

#include "contentkit/png_writer.h"
#include "demo/lettering.h"
#include "demo/paint.h"
#include "demo/palette.h"
#include "demo/typeface.h"

namespace demo {

namespace {

using namespace palette;
using namespace landmarks;

// The stone and wood of the ground tiles, so that the landmarks belong to the same world.
constexpr Rgba kMortar{18, 18, 40};
constexpr Rgba kStoneLight{118, 124, 168};
constexpr Rgba kStone{86, 92, 136};
constexpr Rgba kStoneDark{46, 50, 86};
constexpr Rgba kWoodLight{214, 150, 82};
constexpr Rgba kWood{160, 98, 50};
constexpr Rgba kWoodDark{92, 52, 32};
constexpr Rgba kWoodRim{40, 20, 24};
constexpr Rgba kIron{70, 80, 110};

constexpr int kCourse = 24;  // height of a course of stone blocks
constexpr int kBlockLength = 32;

Box wholeOf(const RgbaImage& image) {
    return {0, 0, image.width, image.height};
}

// The colour fades to nothing at the radius, so the circle shows no edge.
void paintGlow(RgbaImage& image, Point centre, float radius, Rgba colour, float strength) {
    fillShape(image, boxAround(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius),
              circle(centre.x, centre.y, radius),
              radialGradient(centre, radius,
                             {{0, withAlpha(colour, strength)}, {1, withAlpha(colour, 0)}}));
}

// Courses of blocks, every other one shifted by half a block, lit from above.
Shader masonry(float top, float bottom) {
    const Shader base =
        verticalGradient(top, bottom, {{0, kStoneLight}, {0.35f, kStone}, {1, kStoneDark}});
    return [base](int x, int y) {
        // Courses are counted from the picture's top edge and not from `top`, so the joints keep
        // their places when an arch is moved.
        const int course = y / kCourse;
        // Odd courses are shifted by 16: at y = 30, in course 1, a joint falls on x = 16, where
        // `along` is 32, while at y = 6 it falls on x = 0.
        const int along = x + (course % 2) * kBlockLength / 2;
        if (y % kCourse < 2 || along % kBlockLength < 2) return kMortar;
        const Rgba colour = base(x, y);
        return y % kCourse < 5 ? lighter(colour, 0.15f) : colour;
    };
}

// An opening with straight sides and a round top.
Sdf archShape(float left, float top, float width, float bottom) {
    // `bottom` is a position, not a height. The circle's centre lies on the top edge of the box,
    // so its lower half vanishes in it: the gate's outer arch, 176 wide from y = 14, has its
    // centre at y = 102. The straight part needs `bottom` to lie below that centre.
    const float radius = width / 2;
    return unite(roundedBox(left, top + radius, width, bottom - top - radius, 0),
                 circle(left + radius, top + radius, radius));
}

// A point is inside both shapes only if the larger of its two distances is still negative. The
// result owns both functions, so it can outlive the shapes it was made from.
Sdf intersect(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) {
        return std::max(a(x, y), b(x, y));
    };
}

// A small iron lantern hung at (x, y) with its flame lit.
void paintLantern(RgbaImage& image, float x, float y) {
    paintGlow(image, {x, y + 10}, 28, kGoldLight, 0.5f);
    // The box has to hold the lantern with its rim: the grown glass ends at y + 19.5, the box at y
    // + 20.
    const Box around = boxAround(x - 10, y - 6, 20, 26);
    const Sdf glass = roundedBox(x - 6, y, 12, 18, 3);
    fillShape(image, around, grow(glass, 1.5f), solid(kNight));
    fillShape(image, around, glass,
              verticalGradient(y, y + 18, {{0, kWhite}, {0.45f, kGoldLight}, {1, kGold}}));
    const Sdf cap = roundedBox(x - 8, y - 4, 16, 5, 2);
    fillShape(image, around, cap, bevelled(cap, solid(kIron), 1.5f, 0.5f));
}

// The gate: an arch of stone around a light that pours out of the way on.
RgbaImage gate() {
    RgbaImage image(kGateWidth, kGateHeight);
    const Box all = wholeOf(image);
    const float bottom = kGateHeight;
    // Both arches end 10 px under the picture, so that no rim or bevel closes them along the
    // ground.
    const Sdf outer = archShape(8, 14, kGateWidth - 16, bottom + 10);
    const Sdf opening = archShape(40, 52, kGateWidth - 80, bottom + 10);
    const Sdf frame = subtract(outer, opening);
    paintGlow(image, {kGateWidth / 2.0f, bottom - 70}, 110, kGoldLight, 0.35f);
    fillShape(image, all, opening,
              verticalGradient(52, bottom,
                               {{0, withAlpha(kWhite, 0.95f)},
                                {0.5f, withAlpha(kGoldLight, 0.85f)},
                                {1, withAlpha(kGold, 0.6f)}}));
    // Rays stream out of the opening.
    for (int k = 0; k < 5; ++k) {
        const float x = 58.0f + k * 19;
        const Sdf ray = polygon({{x, 70}, {x + 7, 70}, {x + 3 + (k - 2) * 6.0f, bottom}});
        // The last ray's upper right corner, x = 141, lies beyond the curve of the opening, which
        // ends at about 137 there, so the rays are clipped to it.
        fillShape(image, all, intersect(ray, opening), solid(kWhite), 0.35f);
    }
    paintShadow(image, maskOf(all, frame), 0, 4, 4, 0.5f);
    fillShape(image, all, grow(frame, 1.5f), solid(kMortar));
    fillShape(image, all, frame, bevelled(frame, masonry(14, bottom), 3, 0.45f));
    // The keystone, with a gold star on it.
    const Sdf key = polygon({{80, 8}, {112, 8}, {106, 46}, {86, 46}});
    fillShape(image, all, grow(key, 1.5f), solid(kMortar));
    fillShape(image, all, key, bevelled(key, solid(kStoneLight), 3, 0.5f));
    const Sdf star = polygon({{96, 16},
                              {99, 24},
                              {107, 24},
                              {101, 29},
                              {103, 37},
                              {96, 32},
                              {89, 37},
                              {91, 29},
                              {85, 24},
                              {93, 24}});
    fillShape(image, all, star, bevelled(star, solid(kGold), 2, 0.5f));
    paintLantern(image, 24, 96);
    paintLantern(image, kGateWidth - 24.0f, 96);
    return image;
}

// A check point: a post with a brazier burning on top and a banner under it.
RgbaImage banner() {
    RgbaImage image(kBannerWidth, kBannerHeight);
    const Box all = wholeOf(image);
    const float middle = kBannerWidth / 2.0f;
    paintGlow(image, {middle, 34}, 30, kEmberLight, 0.6f);
    const Sdf pole = roundedBox(middle - 4, 40, 8, kBannerHeight, 3);
    fillShape(image, all, grow(pole, 1.2f), solid(kWoodRim));
    fillShape(image, all, pole,
              linearGradient({middle - 4, 0}, {middle + 4, 0},
                             {{0, kWoodLight}, {0.4f, kWood}, {1, kWoodDark}}));
    // Hangs from the pole's right edge; the fourth point, at 112, lies above its neighbours and
    // cuts the notch of the swallowtail.
    const Sdf cloth = polygon({{middle + 4, 56},
                               {kBannerWidth - 4.0f, 60},
                               {kBannerWidth - 6.0f, 122},
                               {middle + 18, 112},
                               {middle + 4, 124}});
    paintShadow(image, maskOf(all, cloth), 2, 3, 2, 0.45f);
    fillShape(image, all, grow(cloth, 1.2f), solid(kNight));
    fillShape(
        image, all, cloth,
        bevelled(cloth, verticalGradient(56, 124, {{0, kEmberLight}, {1, kEmberDark}}), 3, 0.4f));
    fillShape(image, all, circle(middle + 17, 82, 6), solid(kGoldLight));
    const Sdf bowl =
        polygon({{middle - 16, 30}, {middle + 16, 30}, {middle + 9, 44}, {middle - 9, 44}});
    // The flat base at y = 32 lies 2 px below the bowl's upper edge, so the bowl has to be painted
    // after the flame to hide it.
    const Sdf flame = polygon({{middle - 12, 32},
                               {middle - 6, 10},
                               {middle - 1, 20},
                               {middle + 4, 2},
                               {middle + 8, 18},
                               {middle + 12, 32}});
    fillShape(image, all, flame,
              verticalGradient(2, 32, {{0, kGoldLight}, {0.5f, kEmberLight}, {1, kEmber}}));
    fillShape(image, all, grow(flame, -4), verticalGradient(10, 32, {{0, kWhite}, {1, kGoldLight}}),
              0.8f);
    fillShape(image, all, grow(bowl, 1.2f), solid(kNight));
    fillShape(image, all, bowl, bevelled(bowl, solid(kIron), 2, 0.5f));
    return image;
}

// A door of planks in a stone frame, with a lamp over it.
RgbaImage door() {
    RgbaImage image(kDoorWidth, kDoorHeight);
    const Box all = wholeOf(image);
    const float bottom = kDoorHeight;
    const Sdf outer = archShape(6, 40, kDoorWidth - 12, bottom + 10);
    // The two arches share the centre (80, 114), so the stone is 24 px thick around the curve.
    // Unlike the gate's, the outer arch is filled whole, and the planks cover its middle.
    const Sdf opening = archShape(30, 64, kDoorWidth - 60, bottom + 10);
    paintShadow(image, maskOf(all, outer), 0, 4, 4, 0.5f);
    fillShape(image, all, grow(outer, 1.5f), solid(kMortar));
    fillShape(image, all, outer, bevelled(outer, masonry(40, bottom), 3, 0.45f));
    const Shader planks = [](int x, int y) {
        const Rgba base = mix(kWood, kWoodDark, static_cast<float>(y) / kDoorHeight);
        // Grooves at x = 30, 55, 80 and 105 cut the opening, 100 px wide from 30, into four
        // planks. Left of 30 the remainder is zero or negative and gives the groove's colour, so
        // the 30 has to move with the opening.
        return (x - 30) % 25 < 2 ? kWoodRim : base;
    };
    fillShape(image, all, grow(opening, 1.5f), solid(kWoodRim));
    fillShape(image, all, opening, bevelled(opening, planks, 3, -0.35f));
    for (float y : {110.0f, 180.0f}) {
        const Sdf hinge = roundedBox(32, y, kDoorWidth - 64, 7, 2);
        fillShape(image, all, hinge, bevelled(hinge, solid(kIron), 2, 0.5f));
    }
    const Sdf ring = outline(circle(kDoorWidth / 2.0f + 22, 150, 6), 2);
    fillShape(image, all, ring, solid(kGold));
    paintLantern(image, kDoorWidth / 2.0f, 14);
    return image;
}

// A board hung from two chains, lettered in gold.
RgbaImage sign(int width, std::u32string_view text, const FontFiles& fonts) {
    RgbaImage image(width, kSignHeight);
    const Box all = wholeOf(image);
    const Sdf board = roundedBox(2, 10, width - 4.0f, kSignHeight - 12.0f, 6);
    // The chains reach 2 px into the board, which is painted after them and hides their ends.
    for (float x : {14.0f, width - 16.0f}) {
        fillShape(image, all, roundedBox(x, 0, 2, 12, 1), solid(kIron));
    }
    paintShadow(image, maskOf(all, board), 0, 3, 2, 0.5f);
    fillShape(image, all, grow(board, 1.5f), solid(kWoodRim));
    fillShape(image, all, board,
              bevelled(board, verticalGradient(10, kSignHeight, {{0, kWoodLight}, {1, kWoodDark}}),
                       3, 0.45f));
    const Typeface face(fonts.bold, 22);
    // Centred on y = 28, the middle of the board and not of the picture. The text is neither
    // wrapped nor scaled here, so the width has to suit it.
    paintLabel(
        image,
        centredText(face, text, width / 2.0f, capsBaseline(face, 10 + (kSignHeight - 12) / 2.0f)),
        verticalGradient(14, kSignHeight, {{0, kGoldLight}, {1, kGold}}), 2);
    return image;
}

void writeLandmark(const std::filesystem::path& folder, int number, const RgbaImage& image) {
    contentkit::writePng(
        folder / (std::to_string(kLandmarkSet) + "_" + std::to_string(number) + ".png"), image);
}

}  // namespace

void writeLandmarks(const std::filesystem::path& gameFolder, const FontFiles& fonts) {
    const std::filesystem::path folder = gameFolder / "gfx" / "tiles";
    writeLandmark(folder, kGate, gate());
    writeLandmark(folder, kBanner, banner());
    writeLandmark(folder, kDoor, door());
    for (int stage = 1; stage <= 5; ++stage) {
        // One digit, so this serves stages 1 to 9; stage 3 gives "1-3" in 7_13.png. Five stages
        // end at number 15, and a sixth would share 16 with the crossroads sign.
        const std::u32string name = U"1-" + std::u32string(1, static_cast<char32_t>(U'0' + stage));
        writeLandmark(folder, kStageSign + stage, sign(kStageSignWidth, name, fonts));
    }
    writeLandmark(folder, kCrossroadsSign, sign(kCrossroadsSignWidth, U"CROSSROADS", fonts));
}

}  // namespace demo
