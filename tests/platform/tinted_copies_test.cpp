#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>

#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "support/program_folder.h"

namespace {

constexpr int kSide = 40;

// A picture with opaque, clear and partly clear pixels of many colours: a soft-edged disc.
int softDisc() {
    const int image = CreateImage(kSide, kSide, 0);
    Pixmap pixels;
    pixels.width = pixels.height = kSide;
    pixels.rgba.resize(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int dx = x - kSide / 2;
            const int dy = y - kSide / 2;
            const int distance = dx * dx + dy * dy;
            const int alpha = distance < 200 ? 255 : distance < 400 ? 400 - distance : 0;
            pixels.setPixel(x, y,
                            (std::uint32_t(x * 6) << 24) | (std::uint32_t(y * 6) << 16) |
                                (std::uint32_t((x + y) * 3) << 8) | std::uint32_t(alpha));
        }
    }
    WriteImagePixels(image, pixels);
    return image;
}

// The disc drawn tinted (and untinted) at places with fractions and off the screen's left and top
// edges, over a striped background, in each blend.
Pixmap tintedDiscs(int image, bool tintedCopies) {
    useFastDrawing(tintedCopies);
    SetClsColor(30, 60, 90);
    Cls();
    SetColor(200, 120, 40);
    for (int stripe = 0; stripe < 8; ++stripe)
        DrawRect(0, static_cast<float>(stripe * 24), 400, 12);
    const float places[][2] = {{10.0f, 10.0f},    {60.25f, 12.75f}, {-13.5f, 70.5f},
                               {110.999f, -7.2f}, {160.5f, 60.0f},  {-0.4f, -0.6f}};
    const int blends[] = {kBlendAlpha, kBlendMask,  kBlendSolid,
                          kBlendLight, kBlendShade, kBlendAlpha};
    int row = 0;
    for (const int blend : blends) {
        SetBlend(blend);
        // The last row is untinted.
        if (row + 1 < static_cast<int>(std::size(blends))) {
            SetColor(90 + 30 * row, 200 - 20 * row, 140);
        } else {
            SetColor(255, 255, 255);
        }
        for (const auto& place : places)
            DrawImage(image, place[0] + 0.0f, place[1] + 40.0f * row);
        ++row;
    }
    SetBlend(kBlendAlpha);
    SetColor(255, 255, 255);
    useFastDrawing(true);
    return captureFrame();
}

TEST(TintedCopiesTest, ATintedPictureShowsTheSamePixelsAsByColourModulation) {
    const ProgramFolder folder;
    ASSERT_TRUE(Graphics(1024, 768, 0));
    const int image = softDisc();
    const Pixmap modulated = tintedDiscs(image, false);
    const Pixmap copied = tintedDiscs(image, true);
    EXPECT_TRUE(copied.rgba == modulated.rgba);
    // The copies go with the image: a new picture in its place is drawn in its own colours.
    FreeImage(image);
    const int again = softDisc();
    EXPECT_TRUE(tintedDiscs(again, true).rgba == modulated.rgba);
}

// Rectangles at places and of sizes with fractions, empty, reaching past the screen's edges and
// the viewport's, in every blend and at full and half alpha, between pictures, filled by SDL or
// held back by the game.
Pixmap filledRectangles(int image, bool held) {
    useFastDrawing(held);
    SetClsColor(10, 20, 30);
    Cls();
    const float rects[][4] = {{10.0f, 10.0f, 100.0f, 40.0f},  {20.6f, 30.4f, 50.7f, 20.2f},
                              {-5.5f, -3.2f, 40.0f, 30.0f},   {300.0f, 5.0f, 0.0f, 0.0f},
                              {310.0f, 5.0f, 0.4f, 12.0f},    {1000.5f, 740.5f, 60.0f, 60.0f},
                              {-0.4f, 200.0f, 1025.0f, 0.0f}, {400.0f, 300.0f, -30.5f, -20.5f}};
    const int blends[] = {kBlendAlpha, kBlendSolid, kBlendMask, kBlendLight, kBlendShade};
    int row = 0;
    for (const int blend : blends) {
        for (const float alpha : {1.0f, 0.5f}) {
            SetBlend(kBlendAlpha);
            SetAlpha(1.0f);
            DrawImage(image, 5.0f + 20.0f * row, 15.0f);
            SetBlend(blend);
            SetAlpha(alpha);
            SetColor(40 + 20 * row, 250 - 20 * row, 90);
            if (row % 3 == 1) SetViewport(15, 12, 500, 300);
            for (const auto& rect : rects)
                DrawRect(rect[0] + 3.0f * row, rect[1] + 2.0f * row, rect[2], rect[3]);
            SetViewport(0, 0, 1024, 768);
            ++row;
        }
    }
    SetBlend(kBlendAlpha);
    SetAlpha(1.0f);
    SetColor(255, 255, 255);
    useFastDrawing(true);
    return captureFrame();
}

TEST(TintedCopiesTest, FilledRectanglesShowTheSamePixelsAsSdlFillsThem) {
    const ProgramFolder folder;
    ASSERT_TRUE(Graphics(1024, 768, 0));
    const int image = softDisc();
    const Pixmap bySdl = filledRectangles(image, false);
    const Pixmap held = filledRectangles(image, true);
    EXPECT_TRUE(held.rgba == bySdl.rgba);
}

// A picture of random colours whose alphas are clear, opaque or anything between, in about
// equal shares.
int randomPicture(std::mt19937& random, int side) {
    const int image = CreateImage(side, side, 0);
    Pixmap pixels;
    pixels.width = pixels.height = side;
    pixels.rgba.resize(static_cast<std::size_t>(side) * side * 4);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> share(0, 2);
    for (auto& channel : pixels.rgba)
        channel = static_cast<std::uint8_t>(byte(random));
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) {
        const int kind = share(random);
        if (kind < 2) pixels.rgba[i] = kind == 0 ? 0 : 255;
    }
    WriteImagePixels(image, pixels);
    return image;
}

// Clears the screen and lays a random picture solid over columns x rows of it, so that the
// screen's own alpha varies under what is blended next; the picture is the caller's to free.
int layRandomScreen(std::mt19937& random, int side, int columns, int rows) {
    SetClsColor(10, 20, 30);
    Cls();
    const int under = randomPicture(random, side);
    SetBlend(kBlendSolid);
    for (int n = 0; n < columns * rows; ++n)
        DrawImage(under, static_cast<float>(n % columns * side),
                  static_cast<float>(n / columns * side));
    return under;
}

// Every fourth picture white, the others in a random tint.
void tintSome(std::mt19937& random, int n) {
    std::uniform_int_distribution<int> byte(0, 255);
    if (n % 4 == 0) {
        SetColor(255, 255, 255);
    } else {
        SetColor(byte(random), byte(random), byte(random));
    }
}

// A viewport that cuts the picture at (x, y) of the given size on some of its sides, the picture
// moved onto the screen.
void cutBySomeViewport(std::mt19937& random, float& x, float& y, float size) {
    std::uniform_int_distribution<int> byte(0, 255);
    const int left = static_cast<int>(x + size * 0.5f);
    const int top = static_cast<int>(y + size * 0.5f);
    SetViewport(left - byte(random) % 40, top - byte(random) % 40, byte(random) % 60 + 1,
                byte(random) % 60 + 1);
    x = std::clamp(x, 0.0f, 960.0f);
    y = std::clamp(y, 0.0f, 700.0f);
}

// The drawing state a random draw set put back, and its picture freed.
void endRandomDraw(int picture) {
    SetScale(1, 1);
    SetViewport(0, 0, 1024, 768);
    FreeImage(picture);
}

// The screen random draws left, the picture laid under them freed and the drawing put back.
Pixmap screenAfterRandomDraws(int under) {
    SetColor(255, 255, 255);
    FreeImage(under);
    useFastDrawing(true);
    return captureFrame();
}

// Draws the same random pictures with the faster drawing off (SDL's own pixels) and on, and
// expects the same screen for every seed.
using RandomDraws = Pixmap (*)(unsigned seed, bool fastDrawing);
void expectSdlsPixels(RandomDraws draws, std::initializer_list<unsigned> seeds) {
    const ProgramFolder folder;
    ASSERT_TRUE(Graphics(1024, 768, 0));
    for (const unsigned seed : seeds) {
        const Pixmap bySdl = draws(seed, false);
        EXPECT_TRUE(draws(seed, true).rgba == bySdl.rgba) << "seed " << seed;
    }
}

// Random pictures laid solid (so that the screen's own alpha varies), then blended over them in
// random tints, white among them, at random places, some of them cut by a viewport, some
// mirrored and some only a part of the picture.
Pixmap randomBlends(unsigned seed, bool tintedCopies) {
    useFastDrawing(tintedCopies);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> place(-30.0f, 300.0f);
    std::uniform_int_distribution<int> cut(0, 20);
    const int under = layRandomScreen(random, 48, 6, 5);
    const int over = randomPicture(random, 40);
    SetBlend(kBlendAlpha);
    for (int n = 0; n < 60; ++n) {
        tintSome(random, n);
        if (n % 5 == 0) SetViewport(40, 30, 150, 120);
        if (n % 4 == 3) {
            const int sx = cut(random);
            const int sy = cut(random);
            const auto w = static_cast<float>(40 - sx - cut(random) / 2);
            const auto h = static_cast<float>(40 - sy - cut(random) / 2);
            DrawSubImageRect(over, place(random), place(random), w, h, static_cast<float>(sx),
                             static_cast<float>(sy), w, h);
            SetViewport(0, 0, 1024, 768);
            continue;
        }
        if (n % 3 == 1) SetScale(-1, 1);
        DrawImage(over, place(random), place(random));
        SetScale(1, 1);
        SetViewport(0, 0, 1024, 768);
    }
    SetColor(255, 255, 255);
    FreeImage(under);
    FreeImage(over);
    useFastDrawing(true);
    return captureFrame();
}

TEST(TintedCopiesTest, PartlyClearPixelsBlendAsByColourModulationOverAnyScreen) {
    expectSdlsPixels(randomBlends, {1u, 2u, 3u});
}

// Random pictures blended scaled, as a zoomed camera draws them: shrunk and stretched, tinted
// and white, on the screen and reaching past each of its edges, in every blend.
Pixmap scaledBlends(unsigned seed, bool tintedCopies) {
    useFastDrawing(tintedCopies);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> scale(0.4f, 1.6f);
    const int under = layRandomScreen(random, 48, 6, 5);
    const int over = randomPicture(random, 40);
    const float places[][2] = {{100.0f, 90.0f},   {-12.5f, 60.0f},  {200.25f, -9.75f},
                               {1010.0f, 300.0f}, {500.0f, 760.0f}, {37.7f, 151.3f}};
    const int blends[] = {kBlendAlpha, kBlendMask, kBlendSolid, kBlendLight, kBlendShade};
    int n = 0;
    for (const int blend : blends) {
        SetBlend(blend);
        for (const auto& place : places) {
            tintSome(random, n);
            SetScale(scale(random), scale(random));
            DrawImage(over, place[0], place[1]);
            ++n;
        }
    }
    SetScale(1, 1);
    SetBlend(kBlendAlpha);
    SetColor(255, 255, 255);
    FreeImage(under);
    FreeImage(over);
    useFastDrawing(true);
    return captureFrame();
}

TEST(TintedCopiesTest, ScaledPicturesBlendAsByColourModulation) {
    expectSdlsPixels(scaledBlends, {1u, 2u, 3u, 4u});
}

// Random pictures of random sizes drawn scaled by random factors, shrunk most and stretched
// some, whole, stretched to a box and in parts, tinted and white, at random places on the screen
// and past each of its edges, some cut by a viewport, over a screen of varying alpha.
Pixmap randomScaledDraws(unsigned seed, bool fastDrawing) {
    useFastDrawing(fastDrawing);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> side(3, 70);
    std::uniform_real_distribution<float> shrink(0.5f, 1.0f);
    std::uniform_real_distribution<float> stretch(1.0f, 1.8f);
    std::uniform_real_distribution<float> across(-80.0f, 1044.0f);
    std::uniform_real_distribution<float> down(-80.0f, 788.0f);
    std::uniform_int_distribution<int> kind(0, 9);
    const int under = layRandomScreen(random, 64, 16, 12);
    SetBlend(kBlendAlpha);
    for (int n = 0; n < 120; ++n) {
        const int length = side(random);
        const int over = randomPicture(random, length);
        tintSome(random, n);
        const int choice = kind(random);
        const float sx = choice == 1 ? stretch(random) : shrink(random);
        const float sy = choice == 2 ? stretch(random) : shrink(random);
        SetScale(sx, sy);
        float x = across(random);
        float y = down(random);
        const float size = static_cast<float>(length);
        if (choice >= 5 && choice <= 7) cutBySomeViewport(random, x, y, size);
        if (choice == 3) {
            DrawImageRect(over, x, y, size * 0.7f + 1.3f, size * 0.9f);
        } else if (choice == 4) {
            DrawSubImageRect(over, x, y, size / 2, size / 3, size / 4, size / 5, size / 2,
                             size / 3);
        } else {
            DrawImage(over, x, y);
        }
        endRandomDraw(over);
    }
    return screenAfterRandomDraws(under);
}

TEST(TintedCopiesTest, PicturesScaledByTheGameShowSdlsOwnPixels) {
    expectSdlsPixels(randomScaledDraws, {11u, 12u, 13u, 14u, 15u, 16u});
}

// Random pictures, nearest and filtered, drawn at a strength below full and added as light: at
// their own size and scaled, mirrored either way or both, whole, stretched to a box and in parts,
// tinted and white, at random places on the screen and past each of its edges, some cut by a
// viewport, over a screen of varying alpha.
Pixmap randomFadedDraws(unsigned seed, bool fastDrawing) {
    useFastDrawing(fastDrawing);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> strength(1, 254);
    std::uniform_int_distribution<int> side(3, 70);
    std::uniform_real_distribution<float> factor(0.5f, 1.8f);
    std::uniform_real_distribution<float> across(-80.0f, 1044.0f);
    std::uniform_real_distribution<float> down(-80.0f, 788.0f);
    std::uniform_int_distribution<int> kind(0, 9);
    const int under = layRandomScreen(random, 64, 16, 12);
    for (int n = 0; n < 160; ++n) {
        const int length = side(random);
        const int over = randomPicture(random, length);
        if (n % 7 == 3) {
            const int filtered = CreateImage(length, length, kImageFiltered);
            WriteImagePixels(filtered, ImagePixels(over));
            FreeImage(over);
            SetBlend(n % 2 == 0 ? kBlendAlpha : kBlendLight);
            SetAlpha(static_cast<float>(strength(random)) / 255.0f);
            DrawImage(filtered, across(random), down(random));
            FreeImage(filtered);
            continue;
        }
        SetBlend(n % 3 == 0 ? kBlendLight : kBlendAlpha);
        // Light and alpha at full strength too.
        const int alpha = kind(random) < 3 ? 255 : strength(random);
        SetAlpha(static_cast<float>(alpha) / 255.0f);
        tintSome(random, n);
        const int choice = kind(random);
        const float sx = choice < 3 ? 1.0f : factor(random);
        const float sy = choice < 3 ? 1.0f : factor(random);
        const int mirror = kind(random) % 4;  // none, across, down or both
        SetScale(mirror % 2 == 1 ? -sx : sx, mirror >= 2 ? -sy : sy);
        float x = across(random);
        float y = down(random);
        const float size = static_cast<float>(length);
        if (choice >= 5 && choice <= 7) cutBySomeViewport(random, x, y, size);
        if (choice == 3) {
            DrawImageRect(over, x, y, size * 0.7f + 1.3f, size * 0.9f);
        } else if (choice == 4 || choice == 1) {
            const float width = choice == 1 ? std::floor(size / 2) : size / 2;
            const float height = choice == 1 ? std::floor(size / 3) : size / 3;
            DrawSubImageRect(over, x, y, width, height, size / 4, size / 5, width, height);
        } else {
            DrawImage(over, x, y);
        }
        endRandomDraw(over);
    }
    SetBlend(kBlendAlpha);
    SetAlpha(1.0f);
    return screenAfterRandomDraws(under);
}

TEST(TintedCopiesTest, FadedAndLitPicturesShowSdlsOwnPixels) {
    expectSdlsPixels(randomFadedDraws, {21u, 22u, 23u, 24u, 25u, 26u});
}

// Pixels whose rows are runs of clear, opaque and partly clear pixels of random colours, short
// and long, as scenery and sprites have them.
Pixmap runsOfAlpha(std::mt19937& random, int width, int height) {
    Pixmap pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> kind(0, 2);
    std::uniform_int_distribution<int> length(1, 48);
    for (auto& channel : pixels.rgba)
        channel = static_cast<std::uint8_t>(byte(random));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width;) {
            const int run = length(random);
            const int which = kind(random);
            for (const int end = std::min(width, x + run); x < end; ++x) {
                const std::uint8_t alpha = which == 0 ? 0
                                           : which == 1
                                               ? 255
                                               : static_cast<std::uint8_t>(1 + byte(random) % 254);
                pixels.rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] = alpha;
            }
        }
    }
    return pixels;
}

// Pictures of alpha runs drawn scaled by random factors (whole, stretched to a box and in parts)
// and mirrored at their own size, tinted and white, on the screen and past each of its edges,
// some cut by a viewport, over a screen of varying alpha; each is drawn again with new pixels.
Pixmap runsDraws(unsigned seed, bool fastDrawing) {
    useFastDrawing(fastDrawing);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> side(20, 300);
    std::uniform_real_distribution<float> scale(0.3f, 1.7f);
    std::uniform_real_distribution<float> across(-200.0f, 1044.0f);
    std::uniform_real_distribution<float> down(-200.0f, 788.0f);
    std::uniform_int_distribution<int> kind(0, 9);
    const int under = layRandomScreen(random, 64, 16, 12);
    SetBlend(kBlendAlpha);
    for (int n = 0; n < 60; ++n) {
        const int width = side(random);
        const int height = side(random) / 2;
        const int over = CreateImage(width, height, 0);
        const int choice = kind(random);
        const float x = across(random);
        const float y = down(random);
        if (choice < 3) {
            SetScale(-1, 1);
        } else {
            SetScale(scale(random), scale(random));
        }
        if (choice == 4) SetViewport(static_cast<int>(x) + 10, static_cast<int>(y) + 5, 90, 70);
        for (int again = 0; again < 2; ++again) {
            WriteImagePixels(over, runsOfAlpha(random, width, height));
            tintSome(random, n + again);
            const float w = static_cast<float>(width);
            const float h = static_cast<float>(height);
            if (choice == 5) {
                DrawImageRect(over, x, y + 30.0f * again, w * 0.65f, h * 0.8f);
            } else if (choice == 6) {
                DrawSubImageRect(over, x, y + 30.0f * again, w / 2, h / 2, w / 3, h / 4, w / 2,
                                 h / 2);
            } else {
                DrawImage(over, x, y + 30.0f * again);
            }
        }
        endRandomDraw(over);
    }
    return screenAfterRandomDraws(under);
}

TEST(TintedCopiesTest, PicturesOfAlphaRunsScaledAndMirroredShowSdlsOwnPixels) {
    expectSdlsPixels(runsDraws, {21u, 22u, 23u, 24u, 25u});
}

// A picture of alpha runs, made in memory or, as a stage's pictures are, loaded from a file.
int runsPicture(std::mt19937& random, int width, int height, bool loaded) {
    const Pixmap pixels = runsOfAlpha(random, width, height);
    if (loaded) {
        const std::string file = "runs" + std::to_string(random()) + ".png";
        EXPECT_TRUE(SavePixmapPNG(pixels, file, 1));
        return LoadImage(file, 0);
    }
    const int image = CreateImage(width, height, 0);
    WriteImagePixels(image, pixels);
    return image;
}

// Pictures of alpha runs drawn again and again at one scale, as a zoomed-out camera draws its
// scenery: whole, stretched to a box and in parts, tinted and white, at random places on the
// screen and past each of its edges, some cut by a viewport, over a screen of varying alpha. Each
// is drawn at its scale, then at another, then at the first with new pixels; every other picture
// is loaded into the freed one's place at its size and scale.
Pixmap repeatedScaledDraws(unsigned seed, bool fastDrawing) {
    useFastDrawing(fastDrawing);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> side(20, 200);
    std::uniform_real_distribution<float> scale(0.45f, 1.3f);
    std::uniform_real_distribution<float> across(-150.0f, 1044.0f);
    std::uniform_real_distribution<float> down(-150.0f, 788.0f);
    std::uniform_int_distribution<int> kind(0, 9);
    const int under = layRandomScreen(random, 64, 16, 12);
    SetBlend(kBlendAlpha);
    int width = 0;
    int height = 0;
    float sx = 1.0f;
    float sy = 1.0f;
    int choice = 0;
    for (int n = 0; n < 24; ++n) {
        if (n % 2 == 0) {
            width = side(random);
            height = side(random);
            sx = scale(random);
            sy = scale(random);
            choice = kind(random);
        }
        const int over = runsPicture(random, width, height, n % 2 == 1);
        const float w = static_cast<float>(width);
        const float h = static_cast<float>(height);
        for (int round = 0; round < 3; ++round) {
            if (round == 2) WriteImagePixels(over, runsOfAlpha(random, width, height));
            SetScale(round == 1 ? sx * 0.9f : sx, sy);
            for (int again = 0; again < 3; ++again) {
                // Twice in one tint keeps the part in it, and the third draw comes in another.
                if (again != 1) tintSome(random, n + again);
                float x = across(random);
                float y = down(random);
                if (kind(random) < 2) cutBySomeViewport(random, x, y, w);
                if (choice < 3) {
                    DrawImageRect(over, x, y, w * 0.65f, h * 0.8f);
                } else if (choice < 5) {
                    DrawSubImageRect(over, x, y, w / 2, h / 2, w / 3, h / 4, w / 2, h / 2);
                } else {
                    DrawImage(over, x, y);
                }
                SetViewport(0, 0, 1024, 768);
            }
        }
        endRandomDraw(over);
    }
    return screenAfterRandomDraws(under);
}

TEST(TintedCopiesTest, PicturesDrawnAgainAtOneScaleShowSdlsOwnPixels) {
    expectSdlsPixels(repeatedScaledDraws, {51u, 52u, 53u, 54u});
}

// A random picture drawn so that a line of its pixels or none reaches over each edge of the screen
// and of a viewport, in every way the game draws pictures itself and in those SDL draws: at its
// own size, tinted, mirrored, scaled, turned, at a strength below full and as light. A draw left
// out for lying off the screen must be one that puts no pixel on it.
Pixmap picturesAtTheEdges(unsigned seed, bool fastDrawing) {
    useFastDrawing(fastDrawing);
    std::mt19937 random(seed);
    const int under = layRandomScreen(random, 64, 16, 12);
    const int picture = randomPicture(random, kSide);
    const float side = static_cast<float>(kSide);
    // Past the low edges the picture's last line lands on the edge at -39.5 and -39, and none at
    // -40 and beyond; past the high edges its first line lands on the last at 1023.9 and none
    // at 1024.
    const float justOut[] = {-40.5f, -40.0f, -39.5f, -39.0f};
    const float pastRight[] = {1023.0f, 1023.9f, 1024.0f, 1024.5f};
    const float pastBottom[] = {767.0f, 767.9f, 768.0f, 768.5f};
    SetViewport(300, 200, 200, 150);
    for (int way = 0; way < 7; ++way) {
        SetColor(way == 1 ? 180 : 255, way == 1 ? 90 : 255, 255);
        SetScale(way == 2 ? -1.0f : way == 3 ? 1.5f : 1.0f, way == 3 ? 0.75f : 1.0f);
        SetRotation(way == 4 ? 30.0f : 0.0f);
        SetAlpha(way == 5 ? 0.5f : 1.0f);
        SetBlend(way == 6 ? kBlendLight : kBlendAlpha);
        const float along = 60.0f + 100.0f * static_cast<float>(way);
        const float width = side * (way == 3 ? 1.5f : 1.0f);
        const float height = side * (way == 3 ? 0.75f : 1.0f);
        for (int n = 0; n < 4; ++n) {
            const float out = justOut[n];
            SetViewport(0, 0, 1024, 768);
            DrawImage(picture, out * width / side, along);
            DrawImage(picture, along, out * height / side);
            DrawImage(picture, pastRight[n], along);
            DrawImage(picture, along, pastBottom[n]);
            SetViewport(300, 200, 200, 150);
            DrawImage(picture, 300.0f + out * width / side, 210.0f + 30.0f * n);
            DrawImage(picture, 500.0f + pastRight[n] - 1024.0f, 210.0f + 30.0f * n);
            DrawImage(picture, 310.0f + 40.0f * n, 200.0f + out * height / side);
            DrawImage(picture, 310.0f + 40.0f * n, 350.0f + pastBottom[n] - 768.0f);
        }
    }
    SetViewport(0, 0, 1024, 768);
    SetRotation(0.0f);
    SetScale(1, 1);
    SetAlpha(1.0f);
    SetBlend(kBlendAlpha);
    SetColor(255, 255, 255);
    FreeImage(picture);
    FreeImage(under);
    useFastDrawing(true);
    return captureFrame();
}

TEST(TintedCopiesTest, PicturesAtTheEdgesOfTheScreenAndOfAViewportShowSdlsOwnPixels) {
    expectSdlsPixels(picturesAtTheEdges, {31u});
}

// Random pictures, nearest and filtered, mirrored left to right at scales that land at their own
// size after SDL cuts them to whole pixels and at scales that do not, whole and stretched to a
// box, with their handles at random (so that SDL turns them about points between pixels), tinted
// and white, on the screen and past each of its edges, some cut by a viewport, over a screen of
// varying alpha.
Pixmap mirroredDraws(unsigned seed, bool fastDrawing) {
    useFastDrawing(fastDrawing);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> side(3, 90);
    std::uniform_real_distribution<float> factor(0.5f, 1.8f);
    std::uniform_real_distribution<float> nearOne(0.985f, 1.015f);
    std::uniform_real_distribution<float> across(-100.0f, 1064.0f);
    std::uniform_real_distribution<float> down(-100.0f, 808.0f);
    std::uniform_int_distribution<int> kind(0, 9);
    const int under = layRandomScreen(random, 64, 16, 12);
    SetBlend(kBlendAlpha);
    for (int n = 0; n < 120; ++n) {
        const int width = side(random);
        const int height = side(random);
        int over = randomPicture(random, std::max(width, height));
        if (n % 5 == 2) {
            const int filtered =
                CreateImage(std::max(width, height), std::max(width, height), kImageFiltered);
            WriteImagePixels(filtered, ImagePixels(over));
            FreeImage(over);
            over = filtered;
        }
        const float size = static_cast<float>(std::max(width, height));
        SetImageHandle(over, size * static_cast<float>(kind(random)) / 9.0f,
                       size * static_cast<float>(kind(random)) / 9.0f);
        tintSome(random, n);
        const int choice = kind(random);
        const float sx = choice < 2 ? 1.0f : choice < 6 ? nearOne(random) : factor(random);
        const float sy = choice % 3 == 0   ? 1.0f
                         : choice % 3 == 1 ? nearOne(random)
                                           : factor(random);
        SetScale(-sx, sy);
        float x = across(random);
        float y = down(random);
        if (choice == 4 || choice == 8) cutBySomeViewport(random, x, y, size);
        if (choice == 7) {
            DrawImageRect(over, x, y, size * 0.7f + 1.3f, size * 1.1f);
        } else {
            DrawImage(over, x, y);
        }
        endRandomDraw(over);
    }
    return screenAfterRandomDraws(under);
}

TEST(TintedCopiesTest, PicturesMirroredAtAnyScaleShowSdlsOwnPixels) {
    expectSdlsPixels(mirroredDraws, {41u, 42u, 43u, 44u, 45u});
}

}  // namespace
