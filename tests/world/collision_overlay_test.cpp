/*
 * Checks the outlines drawn for platforms, characters and objects by filling the global tables,
 * calling one draw function and reading back the recorded DrawLine calls. SetUp empties those
 * tables, then fixes the camera at zoom 2 and scroll (10, 20). A zoomed point so lands at (2x -
 * 10, 2y - 20) and an unzoomed one at (x - 10, y - 20). A test that draws twice clears the log in
 * between, so that index 0 is again the first line of the new outline.
 */
#include "world/collision_overlay.h"

#include <gtest/gtest.h>

#include "characters/character_slots.h"
#include "characters/characters_reset.h"
#include "gameobjects/gameobjects_reset.h"
#include "gameobjects/object_pool.h"
#include "shared/facing.h"
#include "tests/main/drawing_fixture.h"
#include "world/platforms.h"
#include "world/world_reset.h"

namespace {

class CollisionOverlayTest : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        resetWorldTables();
        resetCharacterTables();
        resetObjectTables();
        camZoom = 2.0f;
        xScr = 10.0f;
        yScr = 20.0f;
    }

    static void expectLine(const DrawRecord& line, float x1, float y1, float x2, float y2) {
        EXPECT_EQ(line.x, x1);
        EXPECT_EQ(line.y, y1);
        EXPECT_EQ(line.x2, x2);
        EXPECT_EQ(line.y2, y2);
    }
};

TEST_F(CollisionOverlayTest, PolygonAGoesThroughTheZoomAndBandsOnlyThroughTheScroll) {
    // The amount is the index of the last point: 3 means points 0 to 3 and so four lines. Corner
    // (100, 0) lands at x 190 for polygon A and at x 90 for B.
    platPolyAmount[1] = 3;
    const float xs[] = {0, 100, 100, 0};
    const float ys[] = {0, 0, 50, 50};
    for (int i = 0; i < 4; ++i) {
        platPolyAX[1][i] = platPolyBX[1][i] = xs[i];
        platPolyAY[1][i] = platPolyBY[1][i] = ys[i];
    }
    drawPolygonA(1);
    auto lines = calls("DrawLine");
    ASSERT_EQ(lines.size(), 4u);
    expectLine(lines[0], -10, -20, 190, -20);
    expectLine(lines[3], -10, 80, -10, -20);

    clearDrawLog();
    drawPolygonB(1);
    lines = calls("DrawLine");
    ASSERT_EQ(lines.size(), 4u);
    expectLine(lines[0], -10, -20, 90, -20);
}

// The ellipse outline starts at the right end of its box's middle line.
TEST_F(CollisionOverlayTest, CirclesAreMirroredZoomedAndPlacedOnWholePixels) {
    zx[1] = 100.3f;
    zy[1] = 200.0f;
    zAniFace[1] = kFaceLeft;
    zBodyCircleAmount[1] = 1;
    zBodyCircleX[1][1] = 10;
    zBodyCircleY[1][1] = 40;
    // Half of the odd 21 counts as 10, while the zoomed box is the full 42 wide. Facing left, its
    // edge is 2 * 80.3 - 10 = 150.6, cut to 150.
    zBodyCircleD[1][1] = 21;
    drawHurtCircles(1);
    auto lines = calls("DrawLine");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].x, 150 + 42);  // box left Int(2 * (100.3 - 10 - 10) - 10)
    EXPECT_EQ(lines[0].y, 280 + 21);  // box top (200 - 40 - 10) * 2 - 20

    clearDrawLog();
    zAniFace[1] = kFaceRight;
    zAtkCircleAmount[1] = 1;
    zAtkCircleX[1][1] = 10;
    zAtkCircleY[1][1] = 40;
    zAtkCircleD[1][1] = 21;
    drawAttackCircles(1);
    lines = calls("DrawLine");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].x, 190 + 42);  // Int(2 * (100.3 + 10 - 10) - 10)
}

TEST_F(CollisionOverlayTest, OutlinesCloseBackToTheirFirstPoint) {
    xobj[1] = 50.0f;
    yobj[1] = 100.0f;
    // Point 0 is the object's own position, so an amount of 2 gives three points and three lines.
    // Offsets in y go upwards: 100 - 20 is drawn at 140.
    objPolyAmount[1] = 2;
    objPolyX[1][1] = 10;
    objPolyY[1][1] = 20;
    objPolyX[1][2] = -10;
    objPolyY[1][2] = 20;
    drawObjectPolygon(1);
    auto lines = calls("DrawLine");
    ASSERT_EQ(lines.size(), 3u);
    expectLine(lines[0], 90, 180, 110, 140);
    expectLine(lines[2], 70, 140, 90, 180);

    clearDrawLog();
    zx[1] = 50.0f;
    zy[1] = 100.0f;
    zAniFace[1] = kFaceLeft;
    zBodyCircleAmount[1] = 1;
    zBodyCircleX[1][1] = 10;
    zBodyCircleY[1][1] = 30;
    drawHurtOutline(1);  // from the feet (index 0) to the one circle and back
    lines = calls("DrawLine");
    ASSERT_EQ(lines.size(), 2u);
    // This outline is not zoomed: the feet are (50 - 10, 100 - 20), the mirrored circle (40 - 10,
    // 70 - 20).
    expectLine(lines[0], 40, 80, 30, 50);
    expectLine(lines[1], 30, 50, 40, 80);
}

}  // namespace
