#include "demo/objects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "demo/object_sets.h"
#include "demo/paint.h"
#include "demo/palette.h"
#include "demo/random.h"

namespace demo {

namespace {

using namespace palette;
using contentkit::ObjectTypeValues;

// Every object picture lives in image folder 82; a picture's first number is its type's row
// below and its second the frame.
constexpr int kObjectFolder = 82;

// The draw layer behind the fighters.
constexpr int kBehindFighters = 3;

// Behaviour 3 sways along a sine wave.
constexpr int kSineWave = 3;
// Burst patterns: 0 a fan between two angles, 3 a ring with random speeds.
constexpr int kFan = 0;
constexpr int kRandomRing = 3;

constexpr int kSparkleType = 176;  // also thrown out by the metal spark

constexpr int kHeavyHitSound = 44;

constexpr float kPi = std::numbers::pi_v<float>;

Box wholeOf(const RgbaImage& image) {
    return {0, 0, image.width, image.height};
}

// `count` pictures of one size; `draw` paints picture t of 0 to 1 along the animation.
std::vector<RgbaImage> animation(int width, int height, int count,
                                 const std::function<void(RgbaImage&, float t)>& draw) {
    std::vector<RgbaImage> frames;
    for (int n = 0; n < count; ++n) {
        RgbaImage image(width, height);
        draw(image, count > 1 ? static_cast<float>(n) / static_cast<float>(count - 1) : 0.0f);
        frames.push_back(std::move(image));
    }
    return frames;
}

// The same, for a loop: t runs from 0 up to but not onto 1, so the last picture leads back
// into the first.
std::vector<RgbaImage> loop(int width, int height, int count,
                            const std::function<void(RgbaImage&, float t)>& draw) {
    std::vector<RgbaImage> frames;
    for (int n = 0; n < count; ++n) {
        RgbaImage image(width, height);
        draw(image, static_cast<float>(n) / static_cast<float>(count));
        frames.push_back(std::move(image));
    }
    return frames;
}

Sdf ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float n = std::hypot((x - cx) / rx, (y - cy) / ry);
        return (n - 1) * std::min(rx, ry);
    };
}

// A thin spike from near the centre out to `length` along `angle`.
Sdf ray(float cx, float cy, float angle, float inner, float length, float width) {
    const float dx = std::cos(angle);
    const float dy = std::sin(angle);
    return polygon({{cx + dx * inner - dy * width, cy + dy * inner + dx * width},
                    {cx + dx * length, cy + dy * length},
                    {cx + dx * inner + dy * width, cy + dy * inner - dx * width}});
}

// A hit spark: a white-hot core that shrinks while spikes and a ring fly out and fade.
std::vector<RgbaImage> sparkBurst(int size, int count, Rgba hot, Rgba rim, int rays) {
    return animation(size, size, count, [=](RgbaImage& image, float t) {
        const Box all = wholeOf(image);
        const float c = size / 2.0f;
        const float reach = c * (0.45f + 0.5f * t);
        const float fade = 1 - 0.7f * t;
        fillShape(image, all, circle(c, c, reach * 0.75f),
                  radialGradient({c, c}, reach * 0.75f,
                                 {{0, withAlpha(hot, 0.5f)}, {1, withAlpha(rim, 0)}}),
                  fade);
        for (int k = 0; k < rays; ++k) {
            const float angle = 2 * kPi * static_cast<float>(k) / static_cast<float>(rays) + 0.3f;
            const float length = reach * (k % 2 == 0 ? 1.0f : 0.7f);
            fillShape(image, all, ray(c, c, angle, c * 0.1f, length, size * 0.05f * (1.2f - t)),
                      solid(k % 2 == 0 ? hot : rim), fade);
        }
        fillShape(image, all, outline(circle(c, c, reach * 0.8f), 2.5f * (1 - t) + 0.5f),
                  solid(rim), 0.8f * (1 - t));
        fillShape(image, all, circle(c, c, c * 0.28f * (1 - t) + 1.5f), solid(kWhite));
    });
}

// A soft cloud of a few puffs that swells and thins out.
std::vector<RgbaImage> puff(int width, int height, int count, Rgba colour, uint32_t seed) {
    struct Blob {
        float x, y, r;
    };
    Random random{seed};
    std::vector<Blob> blobs;
    for (int k = 0; k < 5; ++k) {
        blobs.push_back({random.between(0.3f, 0.7f) * width, random.between(0.45f, 0.7f) * height,
                         random.between(0.14f, 0.22f) * std::min(width, height) * 1.4f});
    }
    return animation(width, height, count, [=](RgbaImage& image, float t) {
        const Box all = wholeOf(image);
        for (const Blob& b : blobs) {
            const float r = b.r * (0.55f + 0.45f * t);
            const float y = b.y - t * height * 0.12f;
            fillShape(image, all, circle(b.x, y, r),
                      radialGradient({b.x - r * 0.3f, y - r * 0.3f}, r * 1.3f,
                                     {{0, lighter(colour, 0.35f)}, {1, darker(colour, 0.2f)}}),
                      0.75f * (1 - 0.6f * t));
        }
    });
}

// A flat shock ring along the ground that widens and thins.
std::vector<RgbaImage> groundRing(int width, int height, int count, Rgba colour) {
    return animation(width, height, count, [=](RgbaImage& image, float t) {
        const Box all = wholeOf(image);
        const float cx = width / 2.0f;
        const float cy = height / 2.0f;
        const float grow = 0.35f + 0.65f * t;
        const Sdf ring = ellipse(cx, cy, (cx - 3) * grow, (cy - 3) * grow);
        fillShape(image, all, outline(ring, 4.0f * (1 - t) + 1), solid(colour), 1 - 0.5f * t);
        fillShape(image, all, ring, solid(withAlpha(lighter(colour, 0.4f), 0.25f)), 1 - t);
    });
}

// A shadow on the ground, breathing a little.
std::vector<RgbaImage> groundShadow(int width, int height) {
    return loop(width, height, 2, [=](RgbaImage& image, float t) {
        const float cx = width / 2.0f;
        const float cy = height / 2.0f;
        const float scale = 1 - 0.06f * t * 2;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const float n = std::hypot((x + 0.5f - cx) / (cx * scale), (y + 0.5f - cy) / cy);
                if (n < 1) blendPixel(image, x, y, kNight, 0.8f * (1 - n * n));
            }
        }
    });
}

// An after-image: a fighter's outline in dim blue, as a trail leaves behind.
std::vector<RgbaImage> afterImage() {
    return loop(64, 96, 2, [](RgbaImage& image, float t) {
        const Box all = wholeOf(image);
        const Sdf body =
            unite(circle(32, 16, 11),
                  unite(roundedBox(17, 28, 30, 40, 10),
                        unite(roundedBox(18, 62, 11, 32, 5), roundedBox(35, 62, 11, 32, 5))));
        const Rgba tint = mix(kDeepBlue, kSteel, 0.35f + 0.2f * t);
        paint(image, blurred(maskOf(all, body), 2), solid(tint), 0.7f);
        fillShape(image, all, outline(body, 1.5f), solid(kIce), 0.35f);
    });
}

// A gold star that turns and glints.
std::vector<RgbaImage> bonusStar() {
    return loop(40, 40, 6, [](RgbaImage& image, float t) {
        const Box all = wholeOf(image);
        fillShape(image, all, circle(20, 20, 18),
                  radialGradient({20, 20}, 18,
                                 {{0, withAlpha(kGoldLight, 0.6f)}, {1, withAlpha(kGold, 0)}}));
        const Sdf shape = star(20, 20, 16, 7, 5, 2 * kPi / 5 * t);
        fillShape(image, all, shape,
                  bevelled(shape, radialGradient({15, 14}, 22, {{0, kGoldLight}, {1, kGoldDark}}),
                           3, 0.5f));
        fillShape(image, all, circle(14 + 12 * t, 13, 2.2f), solid(kWhite), 0.9f);
    });
}

// A heart of ember with a glint that sweeps across it, bobbing gently.
std::vector<RgbaImage> healthHeart() {
    return loop(32, 32, 6, [](RgbaImage& image, float t) {
        const Box all = wholeOf(image);
        const float bob = 1.5f * std::sin(2 * kPi * t);
        const Sdf heart = unite(unite(circle(11, 12 + bob, 7), circle(21, 12 + bob, 7)),
                                polygon({{4.5f, 14 + bob}, {27.5f, 14 + bob}, {16, 28 + bob}}));
        paintShadow(image, maskOf(all, heart), 0, 2, 2, 0.5f);
        const Shader ember =
            radialGradient({12, 10 + bob}, 20, {{0, kEmberLight}, {0.6f, kEmber}, {1, kEmberDark}});
        fillShape(image, all, heart, bevelled(heart, ember, 3, 0.45f));
        fillShape(image, all, circle(6 + 20 * t, 10 + bob, 2), solid(kWhite), 0.8f);
    });
}

// A chip of stone, shown at four turns.
std::vector<RgbaImage> debrisChip() {
    return loop(16, 16, 4, [](RgbaImage& image, float t) {
        const Box all = wholeOf(image);
        std::vector<Point> corners;
        const float radii[] = {6.5f, 5.0f, 6.0f, 4.5f, 6.8f, 5.2f};
        for (int k = 0; k < 6; ++k) {
            const float angle = kPi / 3 * static_cast<float>(k) + kPi / 2 * t;
            corners.push_back({8 + radii[k] * std::cos(angle), 8 + radii[k] * std::sin(angle)});
        }
        const Sdf chip = polygon(std::move(corners));
        const Rgba stone{132, 120, 108};
        fillShape(image, all, chip, bevelled(chip, solid(stone), 2, 0.5f));
    });
}

// A drop of water heading right, its tail trailing: the game turns it along its motion.
std::vector<RgbaImage> droplet() {
    return loop(16, 12, 3, [](RgbaImage& image, float t) {
        const Box all = wholeOf(image);
        const float stretch = 1 + 0.3f * std::sin(2 * kPi * t);
        const Sdf drop =
            unite(circle(11, 6, 3.8f), polygon({{11, 2.4f}, {11 - 8 * stretch, 6}, {11, 9.6f}}));
        const Rgba water{90, 170, 255};
        fillShape(image, all, drop,
                  radialGradient({12, 5}, 8, {{0, lighter(water, 0.6f)}, {1, water}}), 0.9f);
        fillShape(image, all, circle(12, 4.5f, 1.2f), solid(kWhite), 0.9f);
    });
}

// A scrap of gold foil that flips over as it flutters.
std::vector<RgbaImage> confetti() {
    return loop(12, 12, 4, [](RgbaImage& image, float t) {
        const Box all = wholeOf(image);
        const float face = std::abs(std::cos(kPi * t));
        const float h = 1.5f + 8 * face;
        fillShape(image, all, roundedBox(1, 6 - h / 2, 10, h, 1),
                  solid(mix(kGoldDark, kGoldLight, face)));
    });
}

// A leaf that flutters: it narrows and widens as it turns in the air.
std::vector<RgbaImage> leaf() {
    return loop(16, 12, 4, [](RgbaImage& image, float t) {
        const Box all = wholeOf(image);
        const float width = 0.45f + 0.55f * std::abs(std::cos(kPi * t));
        const Sdf blade = ellipse(8, 6, 7, 4.5f * width);
        const Rgba green{96, 150, 60};
        fillShape(image, all, blade, bevelled(blade, solid(mix(green, kGold, 0.3f)), 1.5f, 0.4f));
        fillShape(image, all, roundedBox(2, 5.5f, 12, 1, 0.5f), solid(darker(green, 0.4f)), 0.7f);
    });
}

// A glowing ember that pulses.
std::vector<RgbaImage> ember() {
    return loop(16, 16, 4, [](RgbaImage& image, float t) {
        const Box all = wholeOf(image);
        const float glow = 5.5f + 2 * std::sin(2 * kPi * t);
        fillShape(image, all, circle(8, 8, glow),
                  radialGradient({8, 8}, glow,
                                 {{0, kGoldLight},
                                  {0.4f, withAlpha(kEmberLight, 0.7f)},
                                  {1, withAlpha(kEmber, 0)}}));
        fillShape(image, all, circle(8, 8, 1.6f), solid(kWhite));
    });
}

// A four-pointed twinkle that opens and closes.
std::vector<RgbaImage> twinkle() {
    return animation(24, 24, 4, [](RgbaImage& image, float t) {
        const Box all = wholeOf(image);
        const float open = std::sin(kPi * (0.25f + 0.75f * t));
        fillShape(image, all, star(12, 12, 11 * open + 1, 2.2f, 4, 0),
                  radialGradient({12, 12}, 12, {{0, kWhite}, {1, kIce}}));
        fillShape(image, all, circle(12, 12, 3 * open + 0.5f), solid(kWhite));
    });
}

// A firework's star: a white-hot dot in a gold glow that dims as it burns out.
std::vector<RgbaImage> fireworkSpark() {
    return animation(20, 20, 4, [](RgbaImage& image, float t) {
        const Box all = wholeOf(image);
        const float glow = 9 - 4 * t;
        fillShape(image, all, circle(10, 10, glow),
                  radialGradient({10, 10}, glow,
                                 {{0, kWhite}, {0.35f, kGoldLight}, {1, withAlpha(kEmber, 0)}}));
        fillShape(image, all, circle(10, 10, 2.5f - 1.5f * t), solid(kWhite));
    });
}

// The menu's corner crest: an ember gem in a gold setting between two swept wings, with a glint
// that runs across it.
std::vector<RgbaImage> menuCrest() {
    return loop(160, 96, 8, [](RgbaImage& image, float t) {
        const Box all = wholeOf(image);
        const Sdf wings = unite(polygon({{80, 70}, {8, 18}, {30, 58}, {62, 84}}),
                                polygon({{80, 70}, {152, 18}, {130, 58}, {98, 84}}));
        const Sdf setting = star(80, 58, 30, 20, 4, 0);
        const Sdf frame = unite(wings, setting);
        paintShadow(image, maskOf(all, frame), 0, 4, 3, 0.55f);
        const Shader gold =
            linearGradient({0, 0}, {160, 96}, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDark}});
        fillShape(image, all, frame, bevelled(frame, gold, 4, 0.5f));
        const Sdf gem = star(80, 58, 18, 12, 4, 0);
        const Shader red =
            radialGradient({74, 50}, 24, {{0, kEmberLight}, {0.6f, kEmber}, {1, kEmberDark}});
        fillShape(image, all, gem, bevelled(gem, red, 3, 0.45f));
        const float at = -20 + 200 * t;
        const Shader glint = linearGradient({at - 14, 0}, {at + 14, 0},
                                            {{0, withAlpha(kWhite, 0)},
                                             {0.5f, withAlpha(kWhite, 0.75f)},
                                             {1, withAlpha(kWhite, 0)}});
        fillShape(image, all, grow(frame, -2), glint);
    });
}

// The emblem over the menu: an ember disc in a steel ring with a gold star that turns.
std::vector<RgbaImage> menuEmblem() {
    return loop(128, 128, 8, [](RgbaImage& image, float t) {
        const Box all = wholeOf(image);
        const Sdf ring = circle(64, 64, 58);
        const Sdf disc = circle(64, 64, 46);
        paintShadow(image, maskOf(all, ring), 0, 4, 4, 0.6f);
        const Shader steel =
            linearGradient({6, 6}, {122, 122}, {{0, kIce}, {0.5f, kSteel}, {1, {70, 80, 110}}});
        fillShape(image, all, ring, bevelled(ring, steel, 7, 0.5f));
        const Shader emberFill =
            radialGradient({50, 46}, 74, {{0, kEmberLight}, {0.6f, kEmber}, {1, kEmberDark}});
        fillShape(image, all, disc, bevelled(disc, emberFill, 6, -0.45f));
        // A fifth of a turn brings the star back onto itself.
        const Sdf shape = star(64, 64, 38, 16, 5, 2 * kPi / 5 * t);
        const Shader gold = radialGradient({54, 50}, 48, {{0, kGoldLight}, {1, kGoldDark}});
        fillShape(image, all, shape, bevelled(shape, gold, 4, 0.5f));
        for (int k = 0; k < 12; ++k) {
            const float angle = 2 * kPi * static_cast<float>(k) / 12;
            fillShape(image, all, circle(64 + 52 * std::cos(angle), 64 + 52 * std::sin(angle), 2),
                      solid(k == static_cast<int>(t * 12) ? kWhite : kGoldDark));
        }
    });
}

// The menu cursor: a gold arrow pointing at the item, nudging toward it.
std::vector<RgbaImage> menuPointer() {
    return loop(40, 32, 6, [](RgbaImage& image, float t) {
        const Box all = wholeOf(image);
        const float dx = 3 * std::sin(2 * kPi * t);
        const Sdf arrow = polygon(
            {{4 + dx, 6}, {20 + dx, 6}, {36 + dx, 16}, {20 + dx, 26}, {4 + dx, 26}, {14 + dx, 16}});
        paintShadow(image, maskOf(all, arrow), 0, 2, 2, 0.6f);
        const Shader gold =
            verticalGradient(6, 26, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDark}});
        fillShape(image, all, arrow, bevelled(arrow, gold, 2.5f, 0.5f));
    });
}

// A lumpy boulder with a glint that comes and goes; the game spins it in flight.
std::vector<RgbaImage> boulder() {
    return loop(28, 28, 4, [](RgbaImage& image, float t) {
        const Box all = wholeOf(image);
        std::vector<Point> corners;
        const float radii[] = {12.5f, 11, 12.8f, 10.5f, 12, 13, 10.8f, 12.2f, 11.4f};
        for (int k = 0; k < 9; ++k) {
            const float angle = 2 * kPi * static_cast<float>(k) / 9;
            corners.push_back({14 + radii[k] * std::cos(angle), 14 + radii[k] * std::sin(angle)});
        }
        const Sdf rock = polygon(std::move(corners));
        const Rgba stone{128, 114, 100};
        const Shader shade =
            radialGradient({9, 8}, 24, {{0, lighter(stone, 0.3f)}, {1, darker(stone, 0.4f)}});
        fillShape(image, all, rock, bevelled(rock, shade, 3, 0.5f));
        for (const Point p : {Point{17, 17}, Point{10, 18}, Point{18, 9}})
            fillShape(image, all, circle(p.x, p.y, 1.8f), solid(darker(stone, 0.35f)), 0.8f);
        fillShape(image, all, circle(8, 8, 1.8f), solid(kWhite), 0.9f * std::sin(kPi * t));
    });
}

DemoObject smallSpark() {
    ObjectTypeValues v = particle(32, 32, 7, 0.34);
    v.friction = 0.4;  // thrown out by a guard break, it slows at once
    return {kSmallSparkType, v, 1, sparkBurst(32, 4, kGoldLight, kGold, 8), {}};
}

DemoObject bigSpark() {
    ObjectTypeValues v = particle(64, 64, 9, 0.3);
    v.burstOnSpawn = 1;
    v.burstType = kSmallSparkType;
    v.burstPattern = kRandomRing;
    v.burstCount = 4;
    v.burstSpeed = 3;
    v.burstAngleTo = 360;
    return {kBigSparkType, v, 1, sparkBurst(64, 5, kWhite, kEmberLight, 12), {}};
}

DemoObject metalSpark() {
    ObjectTypeValues v = particle(48, 48, 8, 0.3);
    v.burstOnSpawn = 1;
    v.burstType = kSparkleType;
    v.burstPattern = kRandomRing;
    v.burstCount = 3;
    v.burstSpeed = 2;
    v.burstAngleTo = 360;
    return {kMetalSparkType, v, 1, sparkBurst(48, 4, kWhite, kIce, 4), {}};
}

DemoObject dust() {
    ObjectTypeValues v = particle(40, 32, 14, 0.1);
    v.friction = 0.08;
    v.scaleXSpeed = 0.01;
    return {kDustType, v, 2, puff(40, 32, 5, {196, 178, 150}, 0x4d75u), {}};
}

DemoObject smoke() {
    ObjectTypeValues v = particle(48, 48, 24, 0.05);
    v.scaleXSpeed = 0.01;
    v.scaleYSpeed = 0.01;
    return {44, v, 3, puff(48, 48, 5, {120, 124, 136}, 0x5e0bu), {}};
}

DemoObject landing() {
    ObjectTypeValues v = particle(112, 28, 8, 0.2);
    v.burstOnSpawn = 1;
    v.burstType = kDustType;
    v.burstPattern = kFan;
    v.burstDist = 12;
    v.burstCount = 2;
    v.burstSpeed = 2.5;
    v.burstAngleFrom = 200;
    v.burstAngleTo = 340;
    // Only the preloaded types are there on every map, and the bounce dust is not among them:
    // the landing ring, which is, brings it along.
    v.aiKind = kLoadsOtherTypes;
    v.aiParam1 = kBounceDustType;
    return {kLandingType, v, 1, groundRing(112, 28, 4, {222, 206, 176}), {}};
}

// Thrown up where a tumbling fighter bounces hard off the ground.
DemoObject bounceDust() {
    ObjectTypeValues v = particle(72, 40, 12, 0.12);
    v.friction = 0.08;
    v.scaleXSpeed = 0.015;
    return {kBounceDustType, v, 2, puff(72, 40, 5, {206, 188, 158}, 0xb0c5u), {}};
}

// Never seen: its picture is clear. The animation engine sizes it and sets its weight and life.
DemoObject hitObject() {
    ObjectTypeValues v = shown(8, 8, kInFront);
    v.floating = 1;
    v.ghostToPlat = 1;
    v.ghostToPlayer = 1;
    v.noTrigger = 0;
    v.duration = 1;
    v.durationSeq = 1;
    v.fadeSpeed = 1;
    v.alpha = 0;
    return {kHitObjectType, v, 1, {RgbaImage(8, 8)}, {{0, 0, 8}}};
}

DemoObject confettiPiece() {
    ObjectTypeValues v = particle(12, 12, 40, 0.05);
    v.floating = 0;
    v.gravity = 0.25;
    v.friction = 0.02;
    v.spin = 12;
    return {kConfettiType, v, 2, confetti(), {}};
}

// A firework's star: thrown out in a ring, it sinks and burns out.
DemoObject fireworkStar() {
    ObjectTypeValues v = particle(20, 20, 24, 0.05);
    v.floating = 0;
    v.gravity = 0.05;
    v.friction = 0.04;
    return {kFireworkType, v, 6, fireworkSpark(), {}};
}

DemoObject bonusMarker() {
    ObjectTypeValues v = particle(40, 40, 90, 0.03);
    v.friction = 0.05;
    return {kBonusStarType, v, 3, bonusStar(), {}};
}

DemoObject healthPickUp() {
    return {64, pickUpItem(32, kRecoverHealth), 5, healthHeart(), {{0, 0, 28}}};
}

DemoObject debris() {
    ObjectTypeValues v = particle(16, 16, 45, 0.05);
    v.floating = 0;
    v.ghostToPlat = 0;
    v.gravity = 0.5;
    v.bounce = 1;
    v.bounciness = 0.4;
    v.friction = 0.1;
    v.rollFactor = 4;
    return {kDebrisType, v, 2, debrisChip(), {}};
}

DemoObject splash() {
    ObjectTypeValues v = particle(16, 12, 24, 0.08);
    v.floating = 0;
    v.gravity = 0.35;
    v.rotateToMotion = 1;
    return {76, v, 2, droplet(), {}};
}

DemoObject afterImageShadow() {
    ObjectTypeValues v = particle(64, 96, 1, 0.06);
    v.alpha = 0.5;
    v.layer = kBehindFighters;
    v.colorR = 110;
    v.colorG = 140;
    v.colorB = 255;
    return {131, v, 4, afterImage(), {}};
}

// Drifts down, swaying from side to side.
DemoObject fallingLeaf() {
    ObjectTypeValues v = particle(16, 12, 240, 0.02);
    v.layer = kBehindFighters;
    v.aiKind = kSineWave;
    v.rotation = 90;
    v.aiParam1 = 60;
    v.aiParam2 = 6;
    v.aiParam3 = 1;
    return {164, v, 4, leaf(), {}};
}

// Rises, swaying, and glows.
DemoObject risingEmber() {
    ObjectTypeValues v = particle(16, 16, 150, 0.02);
    v.aiKind = kSineWave;
    v.rotation = 270;
    v.aiParam1 = 40;
    v.aiParam2 = 5;
    v.aiParam3 = 1;
    return {165, v, 3, ember(), {}};
}

DemoObject shadow(int type, int width, int height) {
    ObjectTypeValues v = decoration(width, height, kBehindFighters);
    v.alpha = 0.45;
    return {type, v, 20, groundShadow(width, height), {}};
}

DemoObject sparkle() {
    return {kSparkleType, particle(24, 24, 10, 0.15), 2, twinkle(), {}};
}

DemoObject menuObject(int type, int width, int height, int frameTime,
                      std::vector<RgbaImage> frames) {
    return {type, decoration(width, height, kInFront), frameTime, std::move(frames), {}};
}

DemoObject bruteRock() {
    ObjectTypeValues v = shown(kBruteRockSize, kBruteRockSize, kInFront);
    v.hurt = 1;
    v.damage = 6;
    v.knockAngle = 45;
    v.knockPower = 2;
    v.knockFixed = 12;  // knocked off balance a short way, never across the stage
    v.knockTime = 20;
    v.blockStun = 12;
    v.charAniGroup = 1;  // blockable
    v.oneShot = 1;
    v.life = 1;
    v.hitSpawnType = kBigSparkType;
    v.hitSound = kHeavyHitSound;
    v.gravity = 0.45;
    v.spin = 9;
    v.ghostToObj = 1;
    v.impactBurst = 1;
    v.burstType = kDebrisType;
    v.burstPattern = kRandomRing;
    v.burstCount = 4;
    v.burstSpeed = 3;
    v.burstAngleTo = 360;
    v.duration = 1;
    v.durationSeq = 150;
    v.fadeSpeed = 0.2;
    v.offScreenDie = 200;
    return {kBruteRockType, v, 3, boulder(), {{0, 0, kBruteRockSize}}};
}

std::vector<DemoObject> demoObjects() {
    return {smallSpark(),
            bigSpark(),
            metalSpark(),
            dust(),
            smoke(),
            landing(),
            hitObject(),
            confettiPiece(),
            bonusMarker(),
            fireworkStar(),
            healthPickUp(),
            debris(),
            splash(),
            afterImageShadow(),
            fallingLeaf(),
            risingEmber(),
            shadow(174, 48, 14),
            shadow(175, 120, 24),
            sparkle(),
            menuObject(kMenuCrestType, 160, 96, 6, menuCrest()),
            menuObject(kMenuPointerType, 40, 32, 4, menuPointer()),
            menuObject(kMenuEmblemType, 128, 128, 5, menuEmblem()),
            bruteRock(),
            bounceDust()};
}

}  // namespace

void writeObjects(const std::filesystem::path& gameFolder) {
    writeObjectSet(gameFolder, kObjectFolder, demoObjects());
}

}  // namespace demo
