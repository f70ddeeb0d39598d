/*
 * Paints the pictures of the versus objects in memory, pairs them with their behaviour values and
 * writes them as one object set. Small shape functions feed token, which draws an item's emblem in
 * two brightnesses, while the flash, the spark and the banners paint their own frames.
 * versusObjects gathers everything into one list, and writeVersusObjects hands that list to
 * writeObjectSet with the picture folder they share.
 */
#include "demo/versus_objects.h"

#include <string>
#include <utility>
#include <vector>

#include "demo/lettering.h"
#include "demo/object_sets.h"
#include "demo/paint.h"
#include "demo/palette.h"
#include "demo/typeface.h"
#include "world/match_rules.h"

namespace demo {

namespace {

using namespace palette;
using namespace versus;
using contentkit::ObjectTypeValues;

// The versus objects keep a picture folder of their own.
constexpr int kVersusObjectFolder = 60;
// The pick-up effects of the other two items.
constexpr int kBecomeInvincible = 3;
constexpr int kFillSuperBar = 4;
// The emblems are drawn for this size: the bolt has fixed points down to y 33 and the star a
// radius of 16, so a smaller value would cut them off instead of shrinking them.
constexpr int kItemSize = 36;
constexpr int kRoundStartFrames = 70;  // the banner holds the players this long

Box wholeOf(const RgbaImage& image) {
    return {0, 0, image.width, image.height};
}

// A glowing token in a dark ring; `glow` brightens the second picture so the item twinkles.
RgbaImage token(const Sdf& emblem, Rgba light, Rgba colour, Rgba dark, float glow) {
    RgbaImage image(kItemSize, kItemSize);
    const Box all = wholeOf(image);
    const float middle = kItemSize / 2.0f;
    // The layers go on from back to front: glow, shadow, dark ring, emblem. The glow fades to
    // nothing at the rim, and its strength in the middle is 0.35 in the first picture and 0.65 in
    // the second.
    fillShape(image, all, circle(middle, middle, middle - 1),
              radialGradient({middle, middle}, middle,
                             {{0, withAlpha(light, 0.35f + glow)}, {1, withAlpha(light, 0)}}));
    paintShadow(image, maskOf(all, emblem), 0, 2, 2, 0.5f);
    // The same emblem grown by 1.5 pixels; the true one painted over it leaves just that margin
    // showing as the ring.
    fillShape(image, all, grow(emblem, 1.5f), solid(kNight));
    fillShape(image, all, emblem,
              bevelled(emblem,
                       linearGradient({0, 0}, {kItemSize, kItemSize},
                                      {{0, lighter(light, glow)}, {0.5f, colour}, {1, dark}}),
                       3, 0.5f));
    return image;
}

// Two circles and a triangle joined. With m at 18 the circles sit at (12, 14) and (24, 14), close
// enough to overlap, and the triangle runs from y 17 down to its tip at (18, 31).
Sdf heartShape() {
    const float m = kItemSize / 2.0f;
    return unite(unite(circle(m - 6, m - 4, 7.5f), circle(m + 6, m - 4, 7.5f)),
                 polygon({{m - 13.2f, m - 1}, {m + 13.2f, m - 1}, {m, m + 13}}));
}

// The corners follow the outline in order, in pixels of the 36-pixel picture; swapping two would
// make the edges cross.
Sdf boltShape() {
    return polygon({{21, 3}, {8, 20}, {17, 20}, {13, 33}, {28, 14}, {19, 14}, {24, 3}});
}

std::vector<RgbaImage> twinkling(const Sdf& emblem, Rgba light, Rgba colour, Rgba dark) {
    return {token(emblem, light, colour, dark, 0), token(emblem, light, colour, dark, 0.3f)};
}

DemoObject dropItem(int type, int effect, std::vector<RgbaImage> frames) {
    return {type, pickUpItem(kItemSize, effect), 12, std::move(frames), {{0, 0, kItemSize - 6}}};
}

// A ring of light opening where an item appears.
DemoObject dropFlash() {
    constexpr int kSize = 96;
    std::vector<RgbaImage> frames;
    // The radius grows 14, 24, 34, 44 while the opacity falls 1, 0.8, 0.6, 0.4. The last ring
    // comes within 4 pixels of the picture's edge, so a fifth would need a larger kSize.
    for (int n = 0; n < 4; ++n) {
        RgbaImage image(kSize, kSize);
        const float radius = 14.0f + 10.0f * static_cast<float>(n);
        fillShape(image, wholeOf(image), outline(circle(kSize / 2.0f, kSize / 2.0f, radius), 5),
                  solid(withAlpha(kGoldLight, 1.0f - 0.2f * static_cast<float>(n))));
        frames.push_back(std::move(image));
    }
    ObjectTypeValues v = particle(kSize, kSize, 12, 0.1);
    // Both axes scale at the same speed, which keeps the ring round.
    v.scaleXSpeed = 0.03;
    v.scaleYSpeed = 0.03;
    return {kDropFlashType, v, 2, std::move(frames), {}};
}

DemoObject flagSpark() {
    constexpr int kSize = 20;
    std::vector<RgbaImage> frames;
    // The same star in two colours, so that it flickers without changing its outline.
    for (const Rgba colour : {kWhite, kGoldLight}) {
        RgbaImage image(kSize, kSize);
        fillShape(image, wholeOf(image), star(kSize / 2.0f, kSize / 2.0f, 9, 3.5f, 4),
                  solid(colour));
        frames.push_back(std::move(image));
    }
    ObjectTypeValues v = particle(kSize, kSize, 20, 0.08);
    v.friction = 0.1;
    v.spin = 10;
    return {kFlagSparkType, v, 2, std::move(frames), {}};
}

// "FIGHT!" over the middle of the view while the players are held.
DemoObject roundStartBanner(const FontFiles& fonts) {
    constexpr int kWidth = 360;
    constexpr int kHeight = 120;
    RgbaImage image(kWidth, kHeight);
    const Typeface face(fonts.bold, 84);
    const Mask text =
        centredText(face, U"FIGHT!", kWidth / 2.0f, capsBaseline(face, kHeight / 2.0f), 4);
    paintLabel(image, text,
               verticalGradient(20, 100, {{0, kGoldLight}, {0.5f, kGold}, {1, kEmber}}), 4);
    ObjectTypeValues v = particle(kWidth, kHeight, kRoundStartFrames, 0.1);
    // The four parameters carry the type numbers to bring along: the three items and their flash.
    // The flag spark is not among them.
    v.aiKind = kLoadsOtherTypes;
    v.aiParam1 = kHeartDropType;
    v.aiParam2 = kStarDropType;
    v.aiParam3 = kBoltDropType;
    v.aiParam4 = kDropFlashType;
    return {kRoundStartType, v, 1, {std::move(image)}, {}};
}

// The result of a battle across the middle of the arena until the level is left, lettered in
// `colour`.
DemoObject resultBanner(int type, const FontFiles& fonts, const std::u32string& text, Rgba colour) {
    constexpr int kWidth = 640;
    constexpr int kHeight = 120;
    RgbaImage image(kWidth, kHeight);
    const Typeface face(fonts.bold, 56);
    const Mask lettering =
        centredText(face, text, kWidth / 2.0f, capsBaseline(face, kHeight / 2.0f), 3);
    paintLabel(
        image, lettering,
        verticalGradient(20, 100,
                         {{0, lighter(colour, 0.5f)}, {0.5f, colour}, {1, darker(colour, 0.4f)}}),
        4);
    // A decoration is given no frame count, unlike the round-start banner, which is a particle
    // made for kRoundStartFrames.
    return {type, decoration(kWidth, kHeight, kInFront), 1, {std::move(image)}, {}};
}

// Players 2 to 4 win in their own colours; type 180, player 1's, is the menu's emblem.
std::vector<DemoObject> resultBanners(const FontFiles& fonts) {
    std::vector<DemoObject> banners;
    // The banner types are indexed by the player's number, the colours from zero: winner 2 takes
    // kWinnerBannerTypes[2] and kPlayerColours[1]. The text has room for one digit, so this holds
    // up to player 9.
    for (int winner = 2; winner <= 4; ++winner) {
        const std::u32string text = U"PLAYER " + std::u32string(1, U'0' + winner) + U" WINS";
        banners.push_back(
            resultBanner(kWinnerBannerTypes[winner], fonts, text, kPlayerColours[winner - 1]));
    }
    banners.push_back(resultBanner(kDrawBannerType, fonts, U"DRAW GAME", kGold));
    return banners;
}

std::vector<DemoObject> versusObjects(const FontFiles& fonts) {
    std::vector<DemoObject> objects = {
        dropItem(kHeartDropType, kRecoverHealth,
                 twinkling(heartShape(), kEmberLight, kEmber, kEmberDark)),
        dropItem(kStarDropType, kBecomeInvincible,
                 twinkling(star(kItemSize / 2.0f, kItemSize / 2.0f + 1, 16, 7, 5), kGoldLight,
                           kGold, kGoldDark)),
        dropItem(kBoltDropType, kFillSuperBar,
                 twinkling(boltShape(), kIce, {90, 160, 255}, kDeepBlue)),
        dropFlash(),
        flagSpark(),
        roundStartBanner(fonts)};
    // The returned vector lives until the loop ends, so its banners, pictures included, can be
    // moved out rather than copied.
    for (DemoObject& banner : resultBanners(fonts))
        objects.push_back(std::move(banner));
    return objects;
}

}  // namespace

void writeVersusObjects(const std::filesystem::path& gameFolder, const FontFiles& fonts) {
    writeObjectSet(gameFolder, kVersusObjectFolder, versusObjects(fonts));
}

}  // namespace demo
