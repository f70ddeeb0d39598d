#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "support/program_folder.h"

namespace {

// A picture of the given size whose alpha runs from clear through partly clear to opaque across
// it, in colours that change with the seed.
Pixmap shadedPixels(int width, int height, int seed) {
    Pixmap pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto alpha = static_cast<std::uint32_t>(std::min(255, x * 512 / width));
            pixels.setPixel(x, y,
                            (std::uint32_t((x * 5 + seed) & 255) << 24) |
                                (std::uint32_t((y * 3 + seed * 7) & 255) << 16) |
                                (std::uint32_t((x + y) & 255) << 8) | alpha);
        }
    }
    return pixels;
}

// A picture of the shaded colours, opaque all over.
int opaqueStrip(int width, int height, int seed) {
    const int image = CreateImage(width, height, 0);
    Pixmap opaque = shadedPixels(width, height, seed);
    for (std::size_t i = 3; i < opaque.rgba.size(); i += 4)
        opaque.rgba[i] = 255;
    WriteImagePixels(image, opaque);
    return image;
}

int shadedImage(int width, int height, int seed) {
    const int image = CreateImage(width, height, 0);
    WriteImagePixels(image, shadedPixels(width, height, seed));
    return image;
}

struct Scene {
    std::vector<BackdropImage> backdrop;
    int cover = 0;   // an opaque picture copied over the backdrop at a place that moves
    int sprite = 0;  // blended over both at a place that moves
};

// One frame: the clear, whatever comes before the backdrop, the backdrop, a picture copied over
// it and a sprite blended over that, the sprite again over the backdrop's foot and the clear below
// it, and the picture copied again where nothing blended.
Pixmap frame(const Scene& scene, int number, bool asBackdrop,
             const std::function<void()>& beforeBackdrop) {
    Cls();
    beforeBackdrop();
    if (asBackdrop) {
        DrawBackdropImages(scene.backdrop);
    } else {
        for (const BackdropImage& piece : scene.backdrop) {
            SetColor(piece.r, piece.g, piece.b);
            DrawImage(piece.image, piece.x, piece.y);
        }
    }
    SetColor(255, 255, 255);
    DrawImage(scene.cover, 50.0f + 23.0f * number, 300.0f);
    DrawImage(scene.sprite, 100.0f + 37.0f * number, 200.0f);
    DrawImage(scene.sprite, 600.0f, 670.0f + static_cast<float>(number % 7));
    DrawImage(scene.cover, 900.0f - 11.0f * number, 20.0f);
    return captureFrame();
}

struct Change {
    std::string what;
    std::function<void(Scene&)> make;
    std::function<void()> beforeBackdrop = [] {};
    bool putBack = true;  // the third frame after the change is put back
};

// A backdrop of opaque strips over all but the foot of the screen, a shaded picture tinted and one
// half off the screen, changed in every way that changes its pixels: each change is drawn three
// frames running, which must show what the same pictures drawn one by one show, the third of them
// put back as kept from the second.
TEST(BackdropTest, ABackdropPutBackShowsWhatDrawingItAgainShows) {
    const ProgramFolder folder;
    ASSERT_TRUE(Graphics(1024, 768, 0));
    const int strip = opaqueStrip(128, 700, 3);
    const int shaded = shadedImage(200, 150, 1);
    Scene scene;
    for (int n = 0; n < 8; ++n)
        scene.backdrop.push_back({strip, 128.0f * n, 0.0f, 200, 190, 180});
    scene.backdrop.push_back({shaded, 300.5f, 100.25f, 255, 140, 90});
    scene.backdrop.push_back({shaded, -60.0f, 500.0f, 255, 255, 255});
    scene.cover = strip;
    scene.sprite = shadedImage(64, 64, 9);
    SetClsColor(20, 40, 60);

    const std::vector<Change> changes = {
        {"none", [](Scene&) {}},
        {"a piece's colour", [](Scene& s) { s.backdrop[8].g = 141; }},
        {"a piece's place", [](Scene& s) { s.backdrop[9].x = -59.5f; }},
        {"a picture's pixels",
         [&](Scene&) { WriteImagePixels(shaded, shadedPixels(200, 150, 2)); }},
        {"a picture's handle", [&](Scene&) { SetImageHandle(shaded, 10.0f, 5.0f); }},
        {"the clear colour", [](Scene&) { SetClsColor(21, 40, 60); }},
        {"the drawing state", [](Scene&) { SetAlpha(0.5f); }},
        {"a picture freed and another in its handle",
         [&](Scene& s) {
             FreeImage(shaded);
             const int again = shadedImage(200, 150, 4);
             s.backdrop[8].image = s.backdrop[9].image = again;
         }},
        {"a draw before the backdrop", [](Scene&) {},
         [] {
             SetColor(250, 0, 0);
             DrawRect(0, 0, 1024, 20);
         },
         false},
    };
    int number = 0;
    for (const Change& change : changes) {
        change.make(scene);
        for (int time = 1; time <= 3; ++time) {
            const int putBackBefore = backdropsPutBack();
            const Pixmap drawn = frame(scene, number, true, change.beforeBackdrop);
            const bool putBack = backdropsPutBack() > putBackBefore;
            const Pixmap expected = frame(scene, number, false, change.beforeBackdrop);
            EXPECT_TRUE(drawn.rgba == expected.rgba) << change.what << ", frame " << time;
            EXPECT_EQ(putBack, change.putBack && time == 3) << change.what << ", frame " << time;
            ++number;
        }
    }
    SetAlpha(1.0f);
}

// A backdrop put back is written only where the frame leaves it to be seen: nowhere under an
// opaque picture copied over it, and before a sprite blends, on the rows the sprite crosses, all
// of them that nothing opaque covers yet (its right half is opaque and copied first); the rest
// comes as the frame is shown.
TEST(BackdropTest, ABackdropPutBackIsWrittenOnlyWhereNothingOpaqueIsCopiedOverIt) {
    const ProgramFolder folder;
    ASSERT_TRUE(Graphics(1024, 768, 0));
    const int strip = opaqueStrip(128, 768, 5);
    const int sprite = shadedImage(64, 48, 2);
    std::vector<BackdropImage> backdrop;
    for (int n = 0; n < 8; ++n)
        backdrop.push_back({strip, 128.0f * n, 0.0f, 255, 255, 255});
    const auto pixelsOfAFrame = [&](int coveredStrips, bool withSprite) {
        const std::int64_t before = backdropPixelsPutBack();
        Cls();
        DrawBackdropImages(backdrop);
        for (int n = 0; n < coveredStrips; ++n)
            DrawImage(strip, 128.0f * n, 0.0f);
        if (withSprite) DrawImage(sprite, 300.0f, 200.0f);
        const std::int64_t beforeShown = backdropPixelsPutBack() - before;
        Flip(0);
        return std::pair{beforeShown, backdropPixelsPutBack() - before};
    };
    pixelsOfAFrame(0, false);
    pixelsOfAFrame(0, false);
    constexpr std::int64_t kScreen = 1024 * 768;
    constexpr std::int64_t kStrip = 128 * 768;
    EXPECT_EQ(pixelsOfAFrame(0, false), std::pair(std::int64_t{0}, kScreen));
    EXPECT_EQ(pixelsOfAFrame(8, false), std::pair(std::int64_t{0}, std::int64_t{0}));
    EXPECT_EQ(pixelsOfAFrame(8, true), std::pair(std::int64_t{0}, std::int64_t{0}));
    constexpr std::int64_t kCopiedHalf = 32 * 48;
    constexpr std::int64_t kSpritesRows = 48 * (1024 - 2 * 128) - kCopiedHalf;
    EXPECT_EQ(pixelsOfAFrame(2, true), std::pair(kSpritesRows, kScreen - 2 * kStrip - kCopiedHalf));
    // Strips drawn at half their size all over the screen, as a zoomed-out camera draws them, hide
    // it too once they are kept at that size.
    const auto halfSizeFrame = [&] {
        const std::int64_t before = backdropPixelsPutBack();
        Cls();
        DrawBackdropImages(backdrop);
        SetScale(0.5f, 0.5f);
        for (int n = 0; n < 16; ++n) {
            DrawImage(strip, 64.0f * n, 0.0f);
            DrawImage(strip, 64.0f * n, 384.0f);
        }
        SetScale(1.0f, 1.0f);
        Flip(0);
        return backdropPixelsPutBack() - before;
    };
    halfSizeFrame();
    EXPECT_EQ(halfSizeFrame(), 0);
}

}  // namespace
