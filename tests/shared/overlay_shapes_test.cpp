/*
 * Exercises the timed overlay shapes against the platform's draw log. The tests queue shapes with
 * the addShape functions, let updateShapes draw and age them, and read the logged coordinates and
 * colours back through calls. The log keeps growing across updates, so counts are running totals.
 * The editor test builds Shape values directly and bypasses the queue.
 */
#include "shared/overlay_shapes.h"

#include <gtest/gtest.h>

#include "tests/main/drawing_fixture.h"

namespace {

using OverlayShapesTest = DrawingTest;

TEST_F(OverlayShapesTest, AShapeOfDurationDIsDrawnDTimes) {
    addShapeText("once", 5, 6, 1, "red", 1);
    addShapeText("thrice", 5, 6, 3, "red", 1);
    updateShapes();
    // Both shapes are drawn by the first update, and "once" is removed in that same update.
    // "thrice" is drawn twice more, so the total ends at 2 + 1 + 1 = 4.
    EXPECT_EQ(calls("DrawText").size(), 2u);
    ASSERT_EQ(shapeList.size(), 1u);
    EXPECT_EQ(shapeList.front().text, "thrice");
    updateShapes();
    updateShapes();
    EXPECT_TRUE(shapeList.empty());
    EXPECT_EQ(calls("DrawText").size(), 4u);
}

TEST_F(OverlayShapesTest, ShapeColourNamesAreCaseSensitive) {
    struct Case {
        const char* name;
        int r, g, b;
    };
    // "Red" misses the lower-case name and gets white, 255 in each channel, as an unknown colour.
    const Case cases[] = {{"red", 255, 0, 0},    {"Red", 255, 255, 255}, {"orange", 255, 138, 0},
                          {"pink", 255, 0, 255}, {"black", 0, 0, 0},     {"", 255, 255, 255}};
    for (const Case& c : cases) {
        const Shape shape = Shape::CreateLine(0, 0, 1, 1, 1, c.name, 1);
        EXPECT_EQ(shape.colorR, c.r) << c.name;
        EXPECT_EQ(shape.colorG, c.g) << c.name;
        EXPECT_EQ(shape.colorB, c.b) << c.name;
    }
    addShapeLine(0, 0, 1, 1, 1, "Red", 1);
    updateShapes();
    const auto lines = calls("DrawLine");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].r + lines[0].g + lines[0].b, 3 * 255);
}

TEST_F(OverlayShapesTest, WorldShapesFollowTheCameraAndScreenShapesOnlyTheZoom) {
    loadLineImages();
    camZoom = 2.0f;
    xScr = 100.0f;
    yScr = 50.0f;
    addShapeText("world", 10, 20, 1, "green", 0);
    addShapeText("screen", 10, 20, 1, "green", 1);
    addShapeLine(10, 20, 30, 40, 1, "green", 0);
    addShapeLine(10, 20, 30, 40, 1, "green", 1);
    addShapeRect(10.7f, 20, 5, 6, 1, "green", 0);
    updateShapes();

    const auto texts = calls("DrawText");
    ASSERT_EQ(texts.size(), 2u);
    // World positions are zoomed and then moved by the camera: 10 x 2 - 100 = -80 and 20 x 2 - 50
    // = -10. The screen text keeps its 10, 20 even at zoom 2, whereas the screen line below is
    // doubled.
    EXPECT_EQ(texts[0].x, -80);
    EXPECT_EQ(texts[0].y, -10);
    EXPECT_EQ(texts[1].x, 10);
    EXPECT_EQ(texts[1].y, 20);
    const auto lines = calls("DrawLine");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x, -80);
    EXPECT_EQ(lines[0].y2, 30);
    EXPECT_EQ(lines[1].x, 20);
    EXPECT_EQ(lines[1].x2, 60);
    EXPECT_EQ(lines[1].y2, 80);
    const auto outline = calls("DrawImageRect");
    // A rectangle is logged as four image strips. Their lengths are zoomed too: width 5 x 2 = 10,
    // height 6 x 2 = 12.
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_EQ(outline[0].x, -78);  // 10.7 x 2 - 100 = -78.6, cut toward zero
    EXPECT_EQ(outline[0].y, -10);
    EXPECT_EQ(outline[0].width, 10);
    EXPECT_EQ(outline[2].height, 12);
    EXPECT_EQ(outline[0].g, 255);
}

TEST_F(OverlayShapesTest, EditorsAddTheScrollWithoutZoom) {
    camZoom = 2.0f;
    xScr = 100.0f;
    yScr = 50.0f;
    const Shape world = Shape::CreateText("t", 10, 20, 1, "blue", 0);
    const Shape line = Shape::CreateLine(10, 20, 30, 40, 1, "blue", 0);
    world.drawEditor();
    world.drawAniEditor();
    line.drawAniEditor();
    const auto texts = calls("DrawText");
    ASSERT_EQ(texts.size(), 2u);
    // drawEditor adds the scroll to a text, 10 + 100 = 110. drawAniEditor leaves a text where it
    // is but still shifts a line, whose y2 becomes 40 + 50 = 90.
    EXPECT_EQ(texts[0].x, 110);
    EXPECT_EQ(texts[0].y, 70);
    EXPECT_EQ(texts[1].x, 10);
    EXPECT_EQ(texts[1].y, 20);
    const auto lines = calls("DrawLine");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].x, 110);
    EXPECT_EQ(lines[0].y2, 90);
}

}  // namespace
