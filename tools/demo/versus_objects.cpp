#include "demo/versus_objects.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "contentkit/character_writer.h"
#include "contentkit/object_type_writer.h"
#include "demo/lettering.h"
#include "demo/paint.h"
#include "demo/palette.h"
#include "demo/typeface.h"

namespace demo {

namespace {

using namespace palette;
using namespace versus;
using contentkit::ObjectTypeFile;
using contentkit::ObjectTypeValues;

// The versus objects keep a picture folder of their own: row n holds the pictures of the n-th
// type written below.
constexpr int kVersusObjectFolder = 60;
constexpr int kInFront = 99;
constexpr int kAcceptSound = 6;
// Pick-up effects of the items, and behaviour 15, whose four parameters name types loaded
// with its own.
constexpr int kRecoverHealth = 2;
constexpr int kBecomeInvincible = 3;
constexpr int kFillSuperBar = 4;
constexpr int kLoadsOtherTypes = 15;
constexpr int kItemSize = 36;
constexpr int kRoundStartFrames = 70;  // the banner holds the players this long

constexpr float kPi = std::numbers::pi_v<float>;

struct VersusObject {
    int type = 0;
    ObjectTypeValues values;
    int frameTime = 1;
    std::vector<RgbaImage> frames;
    std::vector<contentkit::ObjCircle> circles;
};

Box wholeOf(const RgbaImage& image) {
    return {0, 0, image.width, image.height};
}

Sdf star(float cx, float cy, float outer, float inner, int points) {
    std::vector<Point> corners;
    for (int k = 0; k < 2 * points; ++k) {
        const float angle = kPi * static_cast<float>(k) / static_cast<float>(points);
        const float r = k % 2 == 0 ? outer : inner;
        corners.push_back({cx + r * std::sin(angle), cy - r * std::cos(angle)});
    }
    return polygon(std::move(corners));
}

// A glowing token in a dark ring; `glow` brightens the second picture so the item twinkles.
RgbaImage token(const Sdf& emblem, Rgba light, Rgba colour, Rgba dark, float glow) {
    RgbaImage image(kItemSize, kItemSize);
    const Box all = wholeOf(image);
    const float middle = kItemSize / 2.0f;
    fillShape(image, all, circle(middle, middle, middle - 1),
              radialGradient({middle, middle}, middle,
                             {{0, withAlpha(light, 0.35f + glow)}, {1, withAlpha(light, 0)}}));
    paintShadow(image, maskOf(all, emblem), 0, 2, 2, 0.5f);
    fillShape(image, all, grow(emblem, 1.5f), solid(kNight));
    fillShape(image, all, emblem,
              bevelled(emblem,
                       linearGradient({0, 0}, {kItemSize, kItemSize},
                                      {{0, lighter(light, glow)}, {0.5f, colour}, {1, dark}}),
                       3, 0.5f));
    return image;
}

Sdf heartShape() {
    const float m = kItemSize / 2.0f;
    return unite(unite(circle(m - 6, m - 4, 7.5f), circle(m + 6, m - 4, 7.5f)),
                 polygon({{m - 13.2f, m - 1}, {m + 13.2f, m - 1}, {m, m + 13}}));
}

Sdf boltShape() {
    return polygon({{21, 3}, {8, 20}, {17, 20}, {13, 33}, {28, 14}, {19, 14}, {24, 3}});
}

std::vector<RgbaImage> twinkling(const Sdf& emblem, Rgba light, Rgba colour, Rgba dark) {
    return {token(emblem, light, colour, dark, 0), token(emblem, light, colour, dark, 0.3f)};
}

// An item dropped into the battle: it falls, rests and waits to be picked up.
ObjectTypeValues itemValues(int effect) {
    ObjectTypeValues v;
    v.width = kItemSize;
    v.height = kItemSize;
    v.curFrame = 1;
    v.scaleX = 1;
    v.scaleY = 1;
    v.alpha = 1;
    v.layer = kInFront;
    v.noTrigger = 1;
    v.pickUp = 1;
    v.item = effect;
    v.hitSound = kAcceptSound;
    v.gravity = 0.4;
    v.friction = 0.2;
    v.bounciness = 0.3;
    v.keepRotation = 1;
    v.ghostToObj = 1;
    v.life = 1;
    v.weight = 1;
    return v;
}

VersusObject dropItem(int type, int effect, std::vector<RgbaImage> frames) {
    return {type, itemValues(effect), 12, std::move(frames), {{0, 0, kItemSize - 6}}};
}

// A decoration that lives `life` frames, then fades by `fade` a frame.
ObjectTypeValues particle(int width, int height, int life, double fade) {
    ObjectTypeValues v;
    v.width = width;
    v.height = height;
    v.curFrame = 1;
    v.scaleX = 1;
    v.scaleY = 1;
    v.alpha = 1;
    v.layer = kInFront;
    v.noTrigger = 1;
    v.floating = 1;
    v.ghostToPlat = 1;
    v.ghostToPlayer = 1;
    v.ghostToObj = 1;
    v.duration = 1;
    v.durationSeq = life;
    v.fadeSpeed = fade;
    return v;
}

// A ring of light opening where an item appears.
VersusObject dropFlash() {
    constexpr int kSize = 96;
    std::vector<RgbaImage> frames;
    for (int n = 0; n < 4; ++n) {
        RgbaImage image(kSize, kSize);
        const float radius = 14.0f + 10.0f * static_cast<float>(n);
        fillShape(image, wholeOf(image), outline(circle(kSize / 2.0f, kSize / 2.0f, radius), 5),
                  solid(withAlpha(kGoldLight, 1.0f - 0.2f * static_cast<float>(n))));
        frames.push_back(std::move(image));
    }
    ObjectTypeValues v = particle(kSize, kSize, 12, 0.1);
    v.scaleXSpeed = 0.03;
    v.scaleYSpeed = 0.03;
    return {kDropFlashType, v, 2, std::move(frames), {}};
}

VersusObject flagSpark() {
    constexpr int kSize = 20;
    std::vector<RgbaImage> frames;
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
VersusObject roundStartBanner(const FontFiles& fonts) {
    constexpr int kWidth = 360;
    constexpr int kHeight = 120;
    RgbaImage image(kWidth, kHeight);
    const Typeface face(fonts.bold, 84);
    const Mask text =
        centredText(face, U"FIGHT!", kWidth / 2.0f, capsBaseline(face, kHeight / 2.0f), 4);
    paintLabel(image, text,
               verticalGradient(20, 100, {{0, kGoldLight}, {0.5f, kGold}, {1, kEmber}}), 4);
    ObjectTypeValues v = particle(kWidth, kHeight, kRoundStartFrames, 0.1);
    v.aiKind = kLoadsOtherTypes;
    v.aiParam1 = kHeartDropType;
    v.aiParam2 = kStarDropType;
    v.aiParam3 = kBoltDropType;
    v.aiParam4 = kDropFlashType;
    return {kRoundStartType, v, 1, {std::move(image)}, {}};
}

std::vector<VersusObject> versusObjects(const FontFiles& fonts) {
    return {dropItem(kHeartDropType, kRecoverHealth,
                     twinkling(heartShape(), kEmberLight, kEmber, kEmberDark)),
            dropItem(kStarDropType, kBecomeInvincible,
                     twinkling(star(kItemSize / 2.0f, kItemSize / 2.0f + 1, 16, 7, 5), kGoldLight,
                               kGold, kGoldDark)),
            dropItem(kBoltDropType, kFillSuperBar,
                     twinkling(boltShape(), kIce, {90, 160, 255}, kDeepBlue)),
            dropFlash(),
            flagSpark(),
            roundStartBanner(fonts)};
}

// The polygon's vertex 0 spans the picture, so that the object rests on platforms by half its
// width.
ObjectTypeFile typeFile(const VersusObject& object, int row) {
    ObjectTypeFile file;
    file.values = object.values;
    file.polygon = {
        {static_cast<int32_t>(object.values.width), static_cast<int32_t>(object.values.height)}};
    for (size_t n = 0; n < object.frames.size(); ++n) {
        file.frames.push_back(
            {object.frameTime, kVersusObjectFolder, row, static_cast<int32_t>(n + 1), 0, 0});
    }
    file.circles = object.circles;
    return file;
}

}  // namespace

void writeVersusObjects(const std::filesystem::path& gameFolder, const FontFiles& fonts) {
    const std::vector<VersusObject> objects = versusObjects(fonts);
    for (size_t i = 0; i < objects.size(); ++i) {
        const VersusObject& object = objects[i];
        const int row = static_cast<int>(i) + 1;
        contentkit::writeObjectType(gameFolder / contentkit::objectTypePath(object.type),
                                    typeFile(object, row));
        for (size_t n = 0; n < object.frames.size(); ++n) {
            contentkit::writePng(gameFolder / contentkit::frameImagePath(kVersusObjectFolder, row,
                                                                         static_cast<int>(n + 1)),
                                 object.frames[n]);
        }
    }
}

}  // namespace demo
