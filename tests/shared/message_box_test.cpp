#include "shared/message_box.h"

#include <gtest/gtest.h>

#include "tests/main/drawing_fixture.h"

namespace {

using MessageBoxTest = DrawingTest;

TEST_F(MessageBoxTest, ATextWithoutAPositionSitsAtTheBottomRight) {
    ASSERT_EQ(showMessage("0123456789", "green", 5, 0, 300), 1);  // y counts only with an x
    drawMessage();
    const auto rects = calls("DrawRect");
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].x, 904);
    EXPECT_EQ(rects[0].y, 718);
    EXPECT_EQ(rects[0].width, 100);
    EXPECT_EQ(rects[0].height, 25);
    EXPECT_EQ(rects[1].x, 907);
    EXPECT_EQ(rects[1].y, 721);
    EXPECT_EQ(rects[1].width, 94);
    EXPECT_EQ(rects[1].height, 19);
    EXPECT_EQ(rects[1].r + rects[1].g + rects[1].b, 0);
    const auto texts = calls("DrawText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "0123456789");
    EXPECT_EQ(texts[0].x, 912);
    EXPECT_EQ(texts[0].y, 724);
    EXPECT_EQ(texts[0].r + texts[0].g + texts[0].b, 3 * 255);
}

TEST_F(MessageBoxTest, AGivenPositionIsKept) {
    showMessage("abc", "blue", 5, 50, 60);
    drawMessage();
    const auto rects = calls("DrawRect");
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects[0].x, 50);
    EXPECT_EQ(rects[0].y, 60);
    EXPECT_EQ(rects[0].width, 30);
}

TEST_F(MessageBoxTest, YellowAndRedBoxesGiveWayOnlyToRed) {
    struct Case {
        const char* showing;
        const char* next;
        int accepted;
    };
    const Case cases[] = {
        {"yellow", "green", 0}, {"yellow", "yellow", 0}, {"yellow", "red", 1},
        {"red", "blue", 0},     {"red", "red", 1},       {"green", "yellow", 1},
        {"green", "green", 1},  {"blue", "other", 1},
    };
    for (const Case& c : cases) {
        resetMessageBox();
        showMessage("first", c.showing, 10, 0, 0);
        EXPECT_EQ(showMessage("second", c.next, 10, 0, 0), c.accepted)
            << c.next << " over " << c.showing;
        EXPECT_EQ(msgText, c.accepted ? "second" : "first");
    }
    // Once the box has run out, any colour may follow.
    resetMessageBox();
    showMessage("first", "yellow", 1, 0, 0);
    drawMessage();
    drawMessage();
    EXPECT_EQ(msgShowing, 0);
    EXPECT_EQ(showMessage("second", "green", 10, 0, 0), 1);
}

TEST_F(MessageBoxTest, TheTimeRunsDownAndStopsAtZero) {
    showMessage("hi", "red", 2, 0, 0);
    for (int frame = 0; frame < 5; ++frame)
        drawMessage();
    EXPECT_EQ(calls("DrawText").size(), 2u);
    EXPECT_EQ(msgTime, 0);
    EXPECT_EQ(msgShowing, 0);
}

TEST_F(MessageBoxTest, EachColourNameFlickersInItsOwnRange) {
    struct Range {
        const char* name;
        int rLow, rHigh, gLow, gHigh, bLow, bHigh;
    };
    const Range ranges[] = {
        {"green", 0, 0, 100, 255, 0, 0}, {"red", 100, 255, 0, 0, 0, 0},
        {"Red", 100, 255, 0, 0, 0, 0},   {"yellow", 200, 255, 200, 255, 0, 0},
        {"BLUE", 0, 0, 0, 0, 200, 255},  {"purple", 100, 255, 100, 255, 100, 255},
    };
    for (const Range& c : ranges) {
        resetMessageBox();
        showMessage("x", c.name, 20, 0, 0);
        clearDrawLog();
        for (int frame = 0; frame < 20; ++frame)
            drawMessage();
        const auto rects = calls("DrawRect");
        ASSERT_EQ(rects.size(), 40u);
        for (size_t i = 0; i < rects.size(); i += 2) {
            const DrawRecord& frameBox = rects[i];
            EXPECT_TRUE(frameBox.r >= c.rLow && frameBox.r <= c.rHigh) << c.name;
            EXPECT_TRUE(frameBox.g >= c.gLow && frameBox.g <= c.gHigh) << c.name;
            EXPECT_TRUE(frameBox.b >= c.bLow && frameBox.b <= c.bHigh) << c.name;
        }
    }
}

TEST_F(MessageBoxTest, ColoursByNumberFallBackToWhite) {
    struct Case {
        int number, r, g, b;
    };
    const Case cases[] = {{0, 255, 255, 255}, {1, 0, 0, 255}, {5, 255, 138, 0},
                          {7, 255, 0, 255},   {8, 0, 0, 0},   {9, 255, 255, 255},
                          {-4, 255, 255, 255}};
    for (const Case& c : cases) {
        setColorByIndex(c.number);
        int r = 0, g = 0, b = 0;
        GetColor(r, g, b);
        EXPECT_EQ(r, c.r) << c.number;
        EXPECT_EQ(g, c.g) << c.number;
        EXPECT_EQ(b, c.b) << c.number;
        EXPECT_EQ(indexColorR, c.r) << c.number;
        EXPECT_EQ(indexColorG, c.g) << c.number;
        EXPECT_EQ(indexColorB, c.b) << c.number;
    }
}

}  // namespace
