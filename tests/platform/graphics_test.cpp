#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contentkit/file_output.h"
#include "contentkit/png_writer.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "support/captured_output.h"
#include "support/program_folder.h"

namespace {

using contentkit::Rgba;
using contentkit::RgbaImage;

constexpr std::uint32_t kBlack = 0x000000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;

class GraphicsTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(Graphics(1024, 768, 0)); }

    // A 2 x 1 picture: black on the left, white on the right.
    std::string blackWhitePicture(bool withAlpha) {
        RgbaImage picture(2, 1, Rgba{0, 0, 0, 255});
        picture.setPixel(1, 0, Rgba{255, 255, 255, 255});
        const std::string path = folder.file("gfx/pair.png").string();
        if (withAlpha) {
            contentkit::writePng(path, picture);
        } else {
            contentkit::writePngRgb(path, picture);
        }
        return path;
    }

    void clearTo(int r, int g, int b) {
        SetClsColor(r, g, b);
        Cls();
    }

    ProgramFolder folder;
};

TEST_F(GraphicsTest, OpensTheVirtualScreenAndDrawsARectangle) {
    EXPECT_EQ(GraphicsWidth(), 1024);
    EXPECT_EQ(GraphicsHeight(), 768);
    clearTo(0, 0, 255);
    SetColor(255, 0, 0);
    DrawRect(10, 20, 30, 40);
    const Pixmap frame = captureFrame();
    ASSERT_EQ(frame.width, 1024);
    ASSERT_EQ(frame.height, 768);
    EXPECT_EQ(frame.pixel(10, 20), kRed);
    EXPECT_EQ(frame.pixel(39, 59), kRed);
    EXPECT_EQ(frame.pixel(40, 59), kBlue);
    EXPECT_EQ(frame.pixel(39, 60), kBlue);
}

TEST_F(GraphicsTest, OriginAndViewportShiftAndClipEverything) {
    clearTo(0, 0, 0);
    SetOrigin(1, 0);
    SetViewport(1, 0, 1024, 768);
    SetColor(255, 255, 255);
    DrawRect(-5, 0, 10, 10);
    const Pixmap frame = captureFrame();
    EXPECT_EQ(frame.pixel(0, 0), kBlack);  // the leftmost column stays empty
    EXPECT_EQ(frame.pixel(1, 0), kWhite);
    EXPECT_EQ(frame.pixel(5, 9), kWhite);
    EXPECT_EQ(frame.pixel(6, 0), kBlack);
}

TEST_F(GraphicsTest, MaskedMakesBlackTransparentOnlyWithoutAlpha) {
    struct Case {
        bool alphaChannel;
        int options;
        std::uint32_t leftPixel;
    };
    const Case cases[] = {
        {false, 0, kBlack},
        {false, kImageMasked, kBlue},
        {true, kImageMasked, kBlack},
    };
    for (const Case& c : cases) {
        const int image = LoadImage(blackWhitePicture(c.alphaChannel), c.options);
        ASSERT_NE(image, 0);
        clearTo(0, 0, 255);
        DrawImage(image, 100, 100);
        const Pixmap frame = captureFrame();
        EXPECT_EQ(frame.pixel(100, 100), c.leftPixel) << "options " << c.options;
        EXPECT_EQ(frame.pixel(101, 100), kWhite);
        FreeImage(image);
    }
}

// Pictures are kept decoded by their file's bytes: a file loaded again shows what it holds now.
TEST_F(GraphicsTest, APictureLoadedAgainShowsItsFileAsItIsNow) {
    const std::string path = blackWhitePicture(true);
    const int first = LoadImage(path, 0);
    FreeImage(first);
    EXPECT_EQ(ImagePixels(LoadImage(path, 0)).pixel(0, 0), kBlack);
    RgbaImage changed(2, 1, Rgba{255, 0, 0, 255});
    contentkit::writePng(path, changed);
    EXPECT_EQ(ImagePixels(LoadImage(path, 0)).pixel(0, 0), kRed);
    // Changing a loaded image's pixels leaves the file's picture as it is.
    const int written = LoadImage(path, 0);
    Pixmap pixels = ImagePixels(written);
    pixels.setPixel(0, 0, kBlue);
    WriteImagePixels(written, pixels);
    EXPECT_EQ(ImagePixels(LoadImage(path, 0)).pixel(0, 0), kRed);
}

// The first picture loaded from a folder sets the others decoding ahead; each of them still
// shows its file as it is when the game loads it, and a damaged one is still named.
TEST_F(GraphicsTest, PicturesOfAFolderShowTheirFilesAsTheyAreWhenTheGameLoadsThem) {
    constexpr int kPictures = 24;
    constexpr int kChanged = 12;
    constexpr int kDamaged = 20;
    const auto path = [&](int n) { return folder.file("gfx/set/p" + std::to_string(n) + ".png"); };
    const auto shade = [](int n) { return static_cast<std::uint8_t>(n * 10); };
    for (int n = 0; n < kPictures; ++n)
        contentkit::writePng(path(n).string(), RgbaImage(16, 16, Rgba{shade(n), 0, 0, 255}));
    contentkit::writeFileBytes(path(kDamaged),
                               std::vector<std::uint8_t>{'n', 'o', 't', 'P', 'N', 'G'});
    ASSERT_NE(LoadImage(path(0).string(), 0), 0);
    finishPicturesAhead();
    contentkit::writePng(path(kChanged).string(), RgbaImage(16, 16, Rgba{0, 0, 255, 255}));
    for (int n = 1; n < kPictures; ++n) {
        SCOPED_TRACE(n);
        int image = 0;
        const std::vector<std::string> lines =
            linesOf(printed([&] { image = LoadImage(path(n).string(), 0); }));
        if (n == kDamaged) {
            EXPECT_EQ(image, 0);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find("p20.png not loaded: "), std::string::npos) << lines[0];
            continue;
        }
        EXPECT_TRUE(lines.empty());
        const std::uint32_t red = static_cast<std::uint32_t>(shade(n)) << 24 | 0xFF;
        EXPECT_EQ(ImagePixels(image).pixel(15, 15), n == kChanged ? kBlue : red);
    }
}

// A program may end without stopping the platform while the pictures of a folder are still
// being decoded ahead: it ends as it means to, not aborted by the workers left running.
TEST_F(GraphicsTest, AProgramEndingWhilePicturesAreDecodedAheadEndsAsItMeansTo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int n = 0; n < 40; ++n) {
        const auto path = folder.file("gfx/many/p" + std::to_string(n) + ".png");
        contentkit::writePng(path.string(), RgbaImage(64, 64, Rgba{0, 0, 0, 255}));
    }
    const std::string first = folder.file("gfx/many/p0.png").string();
    EXPECT_EXIT(
        {
            LoadImage(first, 0);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(GraphicsTest, FilteredImagesBlendWhenStretchedOthersStaySharp) {
    const std::string path = blackWhitePicture(true);
    const int sharp = LoadImage(path, 0);
    const int smooth = LoadImage(path, kImageFiltered);
    clearTo(0, 0, 255);
    DrawImageRect(sharp, 0, 0, 64, 8);
    DrawImageRect(smooth, 0, 100, 64, 8);
    const Pixmap frame = captureFrame();
    EXPECT_EQ(frame.pixel(31, 4), kBlack);
    EXPECT_EQ(frame.pixel(32, 4), kWhite);
    const std::uint32_t blended = frame.pixel(32, 104) >> 24;
    EXPECT_GT(blended, 0x20u);
    EXPECT_LT(blended, 0xE0u);
}

TEST_F(GraphicsTest, ImagesDrawAroundTheirHandleAndMirrorWithNegativeScale) {
    const int image = LoadImage(blackWhitePicture(true), 0);
    SetImageHandle(image, 1, 0);
    clearTo(0, 0, 255);
    DrawImage(image, 50, 50);  // the white pixel sits on the handle
    SetScale(-1, 1);
    DrawImage(image, 50, 60);  // mirrored: black to the right of the handle
    const Pixmap frame = captureFrame();
    EXPECT_EQ(frame.pixel(49, 50), kBlack);
    EXPECT_EQ(frame.pixel(50, 50), kWhite);
    EXPECT_EQ(frame.pixel(49, 60), kWhite);
    EXPECT_EQ(frame.pixel(50, 60), kBlack);
}

TEST_F(GraphicsTest, HandleZeroDrawsNothingAndMeasuresZero) {
    EXPECT_EQ(LoadImage(folder.file("gfx/missing.png").string(), kImageMasked), 0);
    EXPECT_EQ(ImageWidth(0), 0);
    EXPECT_EQ(ImageHeight(0), 0);
    setDrawLogEnabled(true);
    DrawImage(0, 10, 10);
    EXPECT_TRUE(drawLog().empty());
}

TEST_F(GraphicsTest, DefaultTextIsEightBySixteenAndTinted) {
    EXPECT_EQ(DefaultTextWidth("Tarvoss"), 56);
    EXPECT_EQ(DefaultTextHeight(), 16);
    clearTo(0, 0, 0);
    SetColor(255, 0, 0);
    DrawText("H", 200, 300);
    const Pixmap frame = captureFrame();
    int lit = 0;
    for (int y = 300; y < 316; ++y) {
        for (int x = 200; x < 208; ++x) {
            if (frame.pixel(x, y) == kRed) ++lit;
        }
    }
    EXPECT_GT(lit, 10);
    for (int y = 290; y < 330; ++y)
        EXPECT_EQ(frame.pixel(208, y), kBlack);
}

TEST_F(GraphicsTest, SwitchingFullScreenKeepsLoadedImages) {
    const int image = LoadImage(blackWhitePicture(true), 0);
    DrawImage(image, 0, 0);
    ASSERT_TRUE(Graphics(1024, 768, 32));
    EXPECT_TRUE(GraphicsFullScreen());
    ASSERT_TRUE(Graphics(1024, 768, 0));
    clearTo(0, 0, 255);
    DrawImage(image, 10, 10);
    EXPECT_EQ(captureFrame().pixel(11, 10), kWhite);
}

TEST_F(GraphicsTest, DrawLogKeepsTheStateOfEachCall) {
    setDrawLogEnabled(true);
    SetColor(10, 20, 30);
    SetAlpha(0.5f);
    SetBlend(kBlendLight);
    SetRotation(90);
    DrawText("hi", 3, 4);
    ASSERT_EQ(drawLog().size(), 1u);
    const DrawRecord& record = drawLog()[0];
    EXPECT_EQ(record.call, "DrawText");
    EXPECT_EQ(record.text, "hi");
    EXPECT_EQ(record.g, 20);
    EXPECT_FLOAT_EQ(record.alpha, 0.5f);
    EXPECT_EQ(record.blend, kBlendLight);
    EXPECT_FLOAT_EQ(record.rotation, 90.0f);
}

TEST_F(GraphicsTest, SkippedPaintingLeavesTheScreenButCountsFlipsAndLogsDraws) {
    clearTo(0, 0, 255);
    setDrawLogEnabled(true);
    skipPainting(true);
    const int flips = flippedFrames();
    clearTo(0, 0, 0);
    SetColor(255, 0, 0);
    DrawRect(10, 20, 30, 40);
    DrawLine(0, 0, 50, 50);
    DrawText("hi", 3, 4);
    Flip(0);
    skipPainting(false);
    EXPECT_EQ(flippedFrames(), flips + 1);
    EXPECT_EQ(drawLog().size(), 3u);
    const Pixmap frame = captureFrame();
    EXPECT_EQ(frame.pixel(10, 20), kBlue);
    EXPECT_EQ(frame.pixel(5, 5), kBlue);
}

// A tinted picture with see-through edges is laid onto the screen tile by tile; skipped painting
// leaves those tiles off the screen too.
TEST_F(GraphicsTest, SkippedPaintingLeavesTheScreenUnderTintedPictures) {
    RgbaImage picture(64, 64, Rgba{255, 255, 255, 255});
    for (int x = 0; x < 64; ++x)
        picture.setPixel(x, 0, Rgba{255, 255, 255, 128});
    const std::string path = folder.file("gfx/edged.png").string();
    contentkit::writePng(path, picture);
    const int image = LoadImage(path, 0);
    clearTo(0, 0, 255);
    skipPainting(true);
    SetColor(255, 0, 0);
    DrawImage(image, 0, 0);
    Flip(0);
    skipPainting(false);
    const Pixmap frame = captureFrame();
    EXPECT_EQ(frame.pixel(0, 0), kBlue);
    EXPECT_EQ(frame.pixel(10, 20), kBlue);
}

TEST_F(GraphicsTest, AGrabReachingPastTheScreenHoldsOnlyWhatIsOnIt) {
    clearTo(0, 0, 0);
    SetColor(255, 0, 0);
    DrawRect(0, 0, 2, 2);
    DrawRect(1022, 766, 2, 2);
    const Pixmap topLeft = GrabPixmap(-2, -2, 4, 4);
    EXPECT_EQ(topLeft.pixel(0, 0), 0u);
    EXPECT_EQ(topLeft.pixel(1, 3), 0u);
    EXPECT_EQ(topLeft.pixel(2, 2), kRed);
    EXPECT_EQ(topLeft.pixel(3, 3), kRed);
    const Pixmap bottomRight = GrabPixmap(1022, 766, 4, 4);
    EXPECT_EQ(bottomRight.pixel(1, 1), kRed);
    EXPECT_EQ(bottomRight.pixel(2, 0), 0u);
    EXPECT_EQ(bottomRight.pixel(3, 3), 0u);
    EXPECT_EQ(GrabPixmap(2000, 0, 4, 4).pixel(0, 0), 0u);
}

TEST_F(GraphicsTest, FramesSaveAsPng) {
    clearTo(0, 0, 0);
    SetColor(255, 0, 0);
    DrawRect(0, 0, 4, 4);
    const Pixmap grabbed = GrabPixmap(0, 0, 8, 8);
    const std::string path = folder.file("shot.png").string();
    ASSERT_TRUE(SavePixmapPNG(ResizePixmap(grabbed, 4, 4), path, 9));
    Pixmap loaded;
    bool alpha = false;
    ASSERT_TRUE(LoadPixmapPNG(path, loaded, alpha));
    EXPECT_EQ(loaded.width, 4);
    EXPECT_EQ(loaded.pixel(0, 0), kRed);
    EXPECT_EQ(loaded.pixel(3, 3), kBlack);
}

}  // namespace

namespace {
TEST_F(GraphicsTest, ImagesAreClippedByTheViewport) {
    const int image = LoadImage(blackWhitePicture(true), 0);
    clearTo(0, 0, 255);
    SetOrigin(1, 0);
    SetViewport(1, 0, 1024, 768);
    SetScale(8, 8);
    DrawImage(image, -8, 0);
    SetScale(-8, 8);
    DrawImage(image, 8, 100);
    const Pixmap frame = captureFrame();
    EXPECT_EQ(frame.pixel(0, 4), kBlue);
    EXPECT_EQ(frame.pixel(1, 4), kWhite);
    EXPECT_EQ(frame.pixel(0, 104), kBlue);
}

// The screen is cleared for every frame wherever the pictures copied over it leave it, and the
// copies stay over the clear, whatever comes next.
TEST_F(GraphicsTest, EachClearShowsWhereverThePicturesOfItsFrameLeaveIt) {
    const int image = LoadImage(blackWhitePicture(true), 0);
    clearTo(0, 0, 255);
    DrawImage(image, 10, 10);
    Pixmap frame = captureFrame();
    EXPECT_EQ(frame.pixel(10, 10), kBlack);
    EXPECT_EQ(frame.pixel(11, 10), kWhite);
    EXPECT_EQ(frame.pixel(12, 10), kBlue);
    Flip(0);
    clearTo(255, 0, 0);
    DrawImage(image, 20, 10);
    SetColor(0, 0, 255);
    DrawRect(30, 10, 2, 2);
    frame = captureFrame();
    EXPECT_EQ(frame.pixel(10, 10), kRed);
    EXPECT_EQ(frame.pixel(11, 10), kRed);
    EXPECT_EQ(frame.pixel(20, 10), kBlack);
    EXPECT_EQ(frame.pixel(21, 10), kWhite);
    EXPECT_EQ(frame.pixel(30, 10), kBlue);
    EXPECT_EQ(frame.pixel(29, 10), kRed);
}

// Where the window's surface fits the screen the frame is drawn in it and shown as it stands; a
// resize gives that surface up between frames. What was drawn is still shown, scaled into the new
// window and again on a flip with nothing drawn, and as it stands once the window has the
// screen's size back, where the next frame is drawn in the window's surface again.
TEST_F(GraphicsTest, AFrameLastsThroughTheWindowResizedAndBack) {
    constexpr std::uint32_t kGreen = 0x00FF00FF;
    setCaptureOnFlip(true);
    clearTo(0, 0, 255);
    SetColor(255, 0, 0);
    DrawRect(0, 0, 512, 768);
    resizeWindow(2048, 1536);
    for (int flip = 0; flip < 2; ++flip) {
        Flip(0);
        const Pixmap& shown = lastShownWindow();
        ASSERT_EQ(shown.width, 2048) << "flip " << flip;
        EXPECT_EQ(shown.pixel(1000, 1500), kRed) << "flip " << flip;
        EXPECT_EQ(shown.pixel(1100, 10), kBlue) << "flip " << flip;
    }
    resizeWindow(1024, 768);
    Flip(0);
    EXPECT_EQ(lastShownWindow().pixel(511, 767), kRed);
    EXPECT_EQ(lastShownWindow().pixel(512, 0), kBlue);
    SetColor(0, 255, 0);
    DrawRect(600, 100, 10, 10);
    Flip(0);
    EXPECT_EQ(lastShownWindow().pixel(605, 105), kGreen);
    EXPECT_EQ(lastShownWindow().pixel(10, 10), kRed);
    EXPECT_EQ(lastShownWindow().pixel(700, 10), kBlue);
    setCaptureOnFlip(false);
}

// A slanted line is walked from its own ends, on the screen or not: one that starts off the
// screen's left edge has taken its step down before it comes into view, and lights no pixel of
// the row it started on.
TEST_F(GraphicsTest, ALineFromOffTheScreenLightsThePixelsOfItsWalkFromItsOwnEnd) {
    clearTo(0, 0, 255);
    SetColor(255, 255, 255);
    DrawLine(-9, 0, 5, 1);
    DrawLine(3, 10, 3, 12);
    DrawLine(8, 20, 5, 20);
    const Pixmap frame = captureFrame();
    for (int x = 0; x <= 5; ++x) {
        EXPECT_EQ(frame.pixel(x, 0), kBlue) << x;
        EXPECT_EQ(frame.pixel(x, 1), kWhite) << x;
    }
    for (int y = 10; y <= 12; ++y)
        EXPECT_EQ(frame.pixel(3, y), kWhite) << y;
    for (int x = 5; x <= 8; ++x)
        EXPECT_EQ(frame.pixel(x, 20), kWhite) << x;
    EXPECT_EQ(frame.pixel(3, 13), kBlue);
    EXPECT_EQ(frame.pixel(9, 20), kBlue);
}
}  // namespace
