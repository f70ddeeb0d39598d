/*
 * Checks the small drawing helpers by the calls they leave in the draw log: boxes, coloured text,
 * ellipses, scaled images and the screen fade. Helpers that draw with shared images need these in
 * place first, so the tests load the line images or set the box image before drawing. The current
 * colour and the fade's alpha are shared state that lasts between calls, which is why they are
 * read back afterwards.
 */
#include "shared/draw_helpers.h"

#include <gtest/gtest.h>

#include "shared/resource_images.h"
#include "support/captured_output.h"
#include "tests/main/drawing_fixture.h"

namespace {

using DrawHelpersTest = DrawingTest;

TEST_F(DrawHelpersTest, BoxesAreFilledOrOutlinedWithTheLineImages) {
    loadLineImages();
    drawBox(10, 20, 30, 40, 1);
    drawBoxOutline(10, 20, 30, 40);
    const auto rects = calls("DrawRect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].x, 10);
    EXPECT_EQ(rects[0].height, 40);

    struct Line {
        int image;
        float x, y, width, height;
    };
    // The far lines lie at x + width and y + height, here 10 + 30 = 40 and 20 + 40 = 60. The order
    // matters, since the log is compared entry by entry: both horizontal lines, then both vertical
    // ones.
    const Line expected[] = {{lineHImage, 10, 20, 30, 1},
                             {lineHImage, 10, 60, 30, 1},
                             {lineVImage, 10, 20, 1, 40},
                             {lineVImage, 40, 20, 1, 40}};
    const auto lines = calls("DrawImageRect");
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].image, expected[i].image) << "line " << i;
        EXPECT_EQ(lines[i].x, expected[i].x) << "line " << i;
        EXPECT_EQ(lines[i].y, expected[i].y) << "line " << i;
        EXPECT_EQ(lines[i].width, expected[i].width) << "line " << i;
        EXPECT_EQ(lines[i].height, expected[i].height) << "line " << i;
    }
}

TEST_F(DrawHelpersTest, TextInRangeTakesTheIndexColourAndRestoresTheCurrentOne) {
    struct Case {
        int value, low, high;
        bool indexColour;
    };
    // Both limits belong to the range: with 0 to 5, the values 0 and 5 are coloured, 6 and -1 are
    // not.
    const Case cases[] = {
        {0, -999, 5, false},  // 0 with low -999 is the unset mark
        {1, -999, 5, true},  {0, 0, 5, true}, {5, 0, 5, true}, {6, 0, 5, false}, {-1, 0, 5, false},
    };
    for (const Case& c : cases) {
        clearDrawLog();
        SetColor(10, 20, 30);
        drawTextInRange(5, 6, "hp", c.value, c.low, c.high, 2);
        const auto texts = calls("DrawText");
        ASSERT_EQ(texts.size(), 1u);
        // Index colour 2, the last argument of the call, is pure red; outside the range the text
        // keeps the 10, 20, 30 set above.
        const int expectedR = c.indexColour ? 255 : 10;
        const int expectedG = c.indexColour ? 0 : 20;
        const int expectedB = c.indexColour ? 0 : 30;
        EXPECT_EQ(texts[0].r, expectedR) << "value " << c.value << " low " << c.low;
        EXPECT_EQ(texts[0].g, expectedG) << "value " << c.value << " low " << c.low;
        EXPECT_EQ(texts[0].b, expectedB) << "value " << c.value << " low " << c.low;
        // Read after the call, to show that the index colour does not leak into later drawing.
        int r = 0, g = 0, b = 0;
        GetColor(r, g, b);
        EXPECT_EQ(r, 10);
        EXPECT_EQ(g, 20);
        EXPECT_EQ(b, 30);
    }
}

TEST_F(DrawHelpersTest, EllipseSegmentsAreAMultipleOfFourAndCloseTheOutline) {
    struct Case {
        float w, h;
        size_t segments;
    };
    // Sizes of 40 by 30 and 70 by 0 both add up to 70 and both give 32 segments. A negative size
    // still gets a positive count, and its outline starts at 100 - 50 = 50, 200 - 25 = 175.
    const Case cases[] = {{10, 10, 12}, {40, 30, 32}, {70, 0, 32}, {-50, -50, 48}};
    for (const Case& c : cases) {
        clearDrawLog();
        drawEllipse(100, 200, c.w, c.h);
        const auto lines = calls("DrawLine");
        ASSERT_EQ(lines.size(), c.segments) << c.w << " x " << c.h;
        EXPECT_FLOAT_EQ(lines.front().x, 100 + c.w);  // starts at the rightmost point
        EXPECT_FLOAT_EQ(lines.front().y, 200 + c.h * 0.5f);
        // The closing point is compared with a tolerance, as float rounding may keep it from
        // meeting the start exactly.
        EXPECT_NEAR(lines.back().x2, lines.front().x, 1e-3);
        EXPECT_NEAR(lines.back().y2, lines.front().y, 1e-3);
    }
}

TEST_F(DrawHelpersTest, ImagesFitTheBoxKeepingTheirProportions) {
    const int image = stuffImage("wide.png", 20, 10);
    ASSERT_NE(image, 0);
    struct Case {
        bool inBox;  // drawImageInBox, else drawImageFit
        float w, h;
        const char* call;
        float width, height;
    };
    // The image is 20 by 10, so its width stays twice its height. For 30 by 20, fitting the height
    // would need a width of 40, which is too much, so the width decides: 30 by 15. A box with room
    // to spare leaves the image unscaled, whereas drawImageFit enlarges it.
    const Case cases[] = {
        {true, 50, 50, "DrawImage", 20, 10},        // fits: unscaled
        {true, 100, 0, "DrawImageRect", 100, 50},   // no height: fit the width
        {true, 10, 50, "DrawImageRect", 10, 5},     // too wide for the box
        {false, 100, 20, "DrawImageRect", 40, 20},  // fit the height
        {false, 30, 20, "DrawImageRect", 30, 15},   // too wide at that height: fit the width
    };
    for (const Case& c : cases) {
        clearDrawLog();
        if (c.inBox) {
            drawImageInBox(image, 1, 2, c.w, c.h);
        } else {
            drawImageFit(image, 1, 2, c.w, c.h);
        }
        ASSERT_EQ(drawLog().size(), 1u);
        const DrawRecord& drawn = drawLog()[0];
        EXPECT_EQ(drawn.call, c.call) << c.w << " x " << c.h;
        EXPECT_FLOAT_EQ(drawn.width, c.width) << c.w << " x " << c.h;
        EXPECT_FLOAT_EQ(drawn.height, c.height) << c.w << " x " << c.h;
    }
    clearDrawLog();
    drawImageFit(0, 1, 2, 30, 20);  // a missing image has no proportions
    EXPECT_TRUE(drawLog().empty());
}

// One call moves the alpha by 1 / speed, so a speed of 4 gives 0.25 after the first call. The
// alpha carries over from call to call.
TEST_F(DrawHelpersTest, FadeStepsByTheSpeedAndASpeedOfZeroCoversAtOnce) {
    boxImage = stuffImage("box.png", 40, 40);
    const std::string log = printed([] { fadeScreen(1, 4); });
    EXPECT_NE(log.find("speed="), std::string::npos);
    EXPECT_NE(log.find("alpha add: "), std::string::npos);
    EXPECT_NE(log.find("start transparent"), std::string::npos);
    EXPECT_FLOAT_EQ(fadeAlpha, 0.25f);
    const auto tiles = calls("DrawImage");
    // Tiles of 40 pixels in 26 columns and 20 rows; the last one starts at 25 * 40 = 1000 and 19 *
    // 40 = 760.
    ASSERT_EQ(tiles.size(), 26u * 20u);
    EXPECT_FLOAT_EQ(tiles.front().alpha, 0.25f);
    EXPECT_EQ(tiles.back().x, 1000);
    EXPECT_EQ(tiles.back().y, 760);

    // The second call shows that the alpha stays at 1 once the screen is covered.
    printed([] {
        fadeScreen(1, 0);
        fadeScreen(1, 0);
    });
    EXPECT_FLOAT_EQ(fadeAlpha, 1.0f);
    // A negative speed also finishes in one call, here in the other direction.
    printed([] { fadeScreen(0, -3); });
    EXPECT_FLOAT_EQ(fadeAlpha, 0.0f);
}

}  // namespace
