/*
 * Checks object drawing through the recorded draw calls rather than pixels. place() fills one slot
 * of the global object tables and gives it a picture of its own, so drawsOf() of that picture
 * tells whether and how the object was drawn. The tests then run drawObjectLayer(),
 * drawCarriedObjects() or drawObject() and compare place, scale, rotation and tint, and the
 * drawing state left behind.
 */
#include "gameobjects/object_drawing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_texts.h"
#include "gameobjects/object_types.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "shared/bitmap_font.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/slot_counts.h"
#include "tests/main/render_fixture.h"

namespace {

class ObjectDrawingTest : public RenderTest {
  protected:
    void TearDown() override {
        for (std::string& text : objText)
            text.clear();
        RenderTest::TearDown();
    }

    // A live object of the layer standing at (x, y), 20 px high, facing right, untinted and
    // unscaled, whose one frame is a new picture of width x height.
    int place(int obj, int layer, float x, float y, int width = 30, int height = 20) {
        const int picture = image(width, height);
        objOn[obj] = 1;
        objLayer[obj] = layer;
        xobj[obj] = x;
        yobj[obj] = y;
        objDir[obj] = kFaceRight;
        objHeight[obj] = 20;
        objAlpha[obj] = 1.0f;
        objScaleX[obj] = objScaleY[obj] = 1.0f;
        objColorR[obj] = objColorG[obj] = objColorB[obj] = 255;
        objFrameAmount[obj] = 1;
        objCurFrame[obj] = 1;
        objPic[obj][1] = picture;
        objAmount = std::max(objAmount, obj);
        return picture;
    }

    static std::string drawPrinting(int obj) {
        testing::internal::CaptureStdout();
        drawObject(obj);
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(ObjectDrawingTest, AFrameSitsOnItsHandleOffsetThroughTheCameraMirroredFacingLeft) {
    // The frame's middle is x plus the handle offset and y - 20 / 2 + 1, so (200, 300) with an
    // offset of 10 gives (210, 291); facing left gives 190. The camera comes after that, as place
    // times zoom minus scroll: the fourth case has x = 200 * 2 - 50 = 350 and y = (291 + 4) * 2 -
    // 20 = 570. The drawn scale is the object's scale times the zoom.
    const struct {
        const char* what;
        int facing, handleX, handleY;
        float zoom, scaleX, scaleY, scrollX, scrollY;
        float x, y, drawnScaleX, drawnScaleY;
    } cases[] = {
        {"right", 2, 10, 0, 1, 1, 1, 0, 0, 210, 291, 1, 1},
        {"left: mirrored, the offset too", 4, 10, 0, 1, 1, 1, 0, 0, 190, 291, -1, 1},
        {"half zoom and double scale draw at natural size", 2, 10, 0, 0.5f, 2, 2, 0, 0, 105, 145.5f,
         1, 1},
        {"zoom and scroll", 2, 0, 4, 2, 1, 0.5f, 50, 20, 350, 570, 2, 1},
        {"another facing is drawn as right", 3, 10, 0, 1, 1, 1, 0, 0, 210, 291, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearDrawLog();
        const int picture = place(1, 1, 200, 300);
        objDir[1] = c.facing;
        objHandleX[1][1] = c.handleX;
        objHandleY[1][1] = c.handleY;
        objScaleX[1] = c.scaleX;
        objScaleY[1] = c.scaleY;
        objRotation[1] = 25.0f;
        objAlpha[1] = 0.5f;
        objColorR[1] = 10;
        objColorG[1] = 20;
        objColorB[1] = 30;
        camZoom = c.zoom;
        xScr = c.scrollX;
        yScr = c.scrollY;
        drawObjectLayer(1, 1);
        const auto draws = drawsOf(picture);
        ASSERT_EQ(draws.size(), 1u);
        const DrawRecord& drawn = draws[0];
        EXPECT_FLOAT_EQ(drawn.x, c.x);
        EXPECT_FLOAT_EQ(drawn.y, c.y);
        EXPECT_FLOAT_EQ(drawn.scaleX, c.drawnScaleX);
        EXPECT_FLOAT_EQ(drawn.scaleY, c.drawnScaleY);
        EXPECT_EQ(drawn.rotation, 25.0f);
        EXPECT_EQ(drawn.alpha, 0.5f);
        EXPECT_EQ(drawn.r + drawn.g + drawn.b, 60);
        EXPECT_EQ(ImageHandleX(picture), 15.0f) << "centred";
        // The layer leaves the state as the rest of the pass expects it.
        float sx = 0;
        float sy = 0;
        GetScale(sx, sy);
        // The scale returns to the camera zoom, not to 1, while rotation, alpha and colour return
        // to neutral.
        EXPECT_EQ(sx, c.zoom);
        EXPECT_EQ(GetRotation(), 0.0f);
        EXPECT_EQ(GetAlpha(), 1.0f);
        int r = 0;
        int g = 0;
        int b = 0;
        GetColor(r, g, b);
        EXPECT_EQ(r + g + b, 3 * 255);
    }
}

TEST_F(ObjectDrawingTest, ABeamIsStretchedToItsLengthFromItsPosition) {
    const int picture = place(1, 2, 200, 300, 10, 8);
    objHeight[1] = 8;
    objBeamMaxLen[1] = 400;
    objBeamLen[1] = 300;
    objRotation[1] = -45.0f;
    camZoom = 1.5f;
    xScr = 100.0f;
    drawObjectLayer(2, 1);
    const auto stretched = calls("DrawImageRect");
    ASSERT_EQ(stretched.size(), 1u);
    EXPECT_EQ(stretched[0].image, picture);
    // The beam starts at the object's own point, with no half height taken off: 200 * 1.5 - 100 =
    // 200 and 300 * 1.5 = 450. Its width is objBeamLen unzoomed, since the zoom is already in the
    // scale.
    EXPECT_EQ(stretched[0].x, 200.0f);
    EXPECT_EQ(stretched[0].y, 450.0f);
    EXPECT_EQ(stretched[0].width, 300.0f);
    EXPECT_EQ(stretched[0].height, 8.0f);
    EXPECT_EQ(stretched[0].rotation, -45.0f);
    EXPECT_EQ(stretched[0].scaleX, 1.5f);
    EXPECT_EQ(ImageHandleX(picture), 5.0f);
    EXPECT_EQ(ImageHandleY(picture), 4.0f);
}

TEST_F(ObjectDrawingTest, EachPassDrawsOnlyItsLayersLiveObjectsAndCarriedOnesFollowTheirOwner) {
    zx[2] = 400.0f;
    zy[2] = 500.0f;
    const int first = place(1, 1, 0, 0);
    const int second = place(2, 2, 0, 0);
    const int killed = place(3, 1, 0, 0);
    objPreDead[3] = 1;
    const int freed = place(4, 1, 0, 0);
    objOn[4] = 0;
    const int layerZero = place(5, 0, 0, 0);
    const int carried = place(6, 1, 0, 0);
    objHeld[6] = 1;
    objOwner[6] = 2;
    const int beyondBound = place(7, 1, 0, 0);
    const int top = place(8, 99, 0, 0);
    const int carriedTop = place(9, 99, 0, 0);
    objHeld[9] = 1;
    objOwner[9] = 2;

    // The second argument bounds the slots looked at, which is why object 7 stays undrawn although
    // it is live and on layer 1.
    drawObjectLayer(1, 6);
    EXPECT_EQ(drawsOf(first).size(), 1u);
    // Object 6 is carried, so the layer pass moves it to its owner's x, 20 px above the owner's y,
    // without drawing it. This has to be read now, because drawCarriedObjects() sets it again at
    // 50 px above.
    EXPECT_EQ(yobj[6], 480.0f);
    EXPECT_EQ(xobj[6], 400.0f);
    drawObjectLayer(2, 6);
    EXPECT_EQ(drawsOf(second).size(), 1u);
    drawCarriedObjects();
    EXPECT_EQ(drawsOf(top).size(), 1u);
    EXPECT_EQ(yobj[6], 450.0f);
    EXPECT_EQ(zGotObj[2], 9) << "the last carried object found";
    for (int never : {killed, freed, layerZero, carried, beyondBound, carriedTop})
        EXPECT_TRUE(drawsOf(never).empty()) << "picture " << never;
    EXPECT_EQ(drawLog().size(), 3u);
}

TEST_F(ObjectDrawingTest, AFrameWithoutAnImageIsReportedAndNotDrawn) {
    place(1, 1, 200, 300);
    objPic[1][1] = 0;
    objType[1] = 5;
    objHitWidth[1] = 16;
    objWeight[1] = 3;
    objAlpha[1] = 0.25f;
    EXPECT_EQ(drawPrinting(1),
              "BAD! objType=5, objwidth=16\n>xobj=200.000000,objWeight=3objCurFrame=1\n");
    objCurFrame[1] = kMaxObjFrames + 5;  // a frame beyond the table has no image either
    drawPrinting(1);
    EXPECT_TRUE(drawLog().empty());
    // The object's alpha of 0.25 must not leak into later drawing even when nothing is drawn.
    EXPECT_EQ(GetAlpha(), 1.0f);
}

TEST_F(ObjectDrawingTest, AHandleNamingNoImageEndsTheProgram) {
    place(1, 1, 200, 300);
    objPic[1][1] = 9999;
    objType[1] = 5;
    // The statement runs in a child process, and the pattern is matched against its standard error
    // only. The message goes to standard output, so dup2 points that at standard error first.
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            drawObject(1);
        },
        testing::ExitedWithCode(1), "n#1, objtype=5, curFrame=1");
}

TEST_F(ObjectDrawingTest, ALabelFollowsTheObjectOrKeepsItsPlaceOnTheScreen) {
    loadGlyphs();
    objText[5] = "HI";
    const struct {
        const char* what;
        int behaviour, font;
        float objectX;
        float x, y;
    } cases[] = {
        {"at the object", 0, 1, 200, 190, 261},
        {"moved with it", 0, 1, 260, 250, 261},
        {"a font beyond the loaded ones is font 1", 0, -3, 200, 190, 261},
        {"behaviour 3: on the screen", 3, 1, 200, -10, -30},
        {"still there when it moves", 3, 1, 260, -10, -30},
    };
    // The label hangs off the frame's middle at y 291 by objPointX and objPointY: 200 - 10 = 190
    // and 291 - 30 = 261. With behaviour 3 those two are the screen place itself, so the object's
    // x does not matter.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearDrawLog();
        place(1, 1, c.objectX, 300);
        objRotation[1] = 40.0f;
        objScaleX[1] = 2.0f;
        objLabelText[1] = 5;
        objLabelFont[1] = c.font;
        objAiKind[1] = c.behaviour;
        objPointX[1] = -10;
        objPointY[1] = -30;
        fontSize = 2;
        drawObject(1);
        const DrawnText label = textAt(c.y);
        EXPECT_EQ(label.text, "HI");
        EXPECT_EQ(label.x, c.x);
        // The object's scale of 2 and rotation of 40 apply to its frame, not to the label.
        EXPECT_EQ(label.first.scaleX, 1.0f);
        EXPECT_EQ(label.first.rotation, 0.0f);
        EXPECT_EQ(fontSize, 2) << "put back";
    }

    clearDrawLog();
    // An index past the last text means no label, and the frame is still drawn.
    objLabelText[1] = kMaxObjTexts + 1;
    drawObject(1);
    EXPECT_EQ(drawLog().size(), 1u) << "the frame alone";
}

}  // namespace
