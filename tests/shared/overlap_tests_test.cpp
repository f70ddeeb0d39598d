#include "shared/overlap_tests.h"

#include <gtest/gtest.h>

#include <climits>

#include "shared/game_state.h"

namespace {

struct RectCase {
    int x1, y1, w1, h1, x2, y2, w2, h2;
    int expected;
};

TEST(RectsOverlap, TouchingEdgesOverlapAndAGapDoesNot) {
    const RectCase cases[] = {
        {0, 0, 10, 10, 10, 0, 5, 5, 1},                     // right edge touches left edge
        {0, 0, 10, 10, 11, 0, 5, 5, 0},                     // one pixel apart
        {0, 0, 10, 10, 0, 10, 5, 5, 1},                     // bottom edge touches top edge
        {0, 0, 10, 10, 0, 11, 5, 5, 0},                     // one pixel below
        {10, 5, 0, 0, 0, 0, 10, 10, 1},                     // zero-size rectangle on the right edge
        {20, 20, 5, 5, 0, 0, 10, 10, 0},                    // apart on both axes
        {INT_MAX - 5, 0, 10, 10, INT_MAX - 2, 0, 1, 1, 1},  // edges beyond the Int range
    };
    for (const RectCase& c : cases) {
        EXPECT_EQ(rectsOverlap(c.x1, c.y1, c.w1, c.h1, c.x2, c.y2, c.w2, c.h2), c.expected)
            << c.x1 << "," << c.y1 << " " << c.w1 << "x" << c.h1 << " against " << c.x2 << ","
            << c.y2 << " " << c.w2 << "x" << c.h2;
    }
}

TEST(CirclesOverlap, TouchingCirclesDoNotOverlap) {
    EXPECT_EQ(circlesOverlap(0, 0, 5, 10, 0, 5), 0);
    EXPECT_EQ(circlesOverlap(0, 0, 5, 10, 0, 6), 1);
    EXPECT_EQ(circlesOverlap(0, 0, 3, 3, 4, 3), 1);
    // Squares of these distances overflow an Int.
    EXPECT_EQ(circlesOverlap(0, 0, 1, 2000000000, 0, 1), 0);
    EXPECT_EQ(circlesOverlap(-2000000000, 0, 2000000000, 2000000000, 0, 2000000000), 0);
}

TEST(RectCircleOverlap, ClampsTheCentreIntoTheRectangle) {
    EXPECT_EQ(rectCircleOverlap(0, 0, 10, 10, 5, 5, 1), 1);    // centre inside
    EXPECT_EQ(rectCircleOverlap(0, 0, 10, 10, 5, 5, 0), 0);    // radius 0 never overlaps
    EXPECT_EQ(rectCircleOverlap(0, 0, 10, 10, 13, 14, 5), 0);  // corner exactly 5 away
    EXPECT_EQ(rectCircleOverlap(0, 0, 10, 10, 13, 14, 6), 1);
    EXPECT_EQ(rectCircleOverlap(0, 0, 10, 10, 5, -4, 4), 0);  // edge exactly 4 away
    EXPECT_EQ(rectCircleOverlap(0, 0, 10, 10, 5, -4, 5), 1);
}

struct SegmentCase {
    float x1, y1, x2, y2, cx, cy, r;
    int expected;
    float closestX, closestY;
};

TEST(SegmentCircleOverlap, FindsTheClosestPointOfTheSegment) {
    const SegmentCase cases[] = {
        {3, 4, 3, 4, 0, 0, 5, 0, 3, 4},     // zero length: exactly r away
        {3, 4, 3, 4, 0, 0, 5.5f, 1, 3, 4},  // zero length: inside
        {0, 0, 10, 0, 5, 3, 4, 1, 5, 0},    // foot of the perpendicular
        {0, 0, 10, 0, 15, 0, 4, 0, 10, 0},  // beyond the end
        {0, 0, 10, 0, -3, 1, 4, 1, 0, 0},   // before the start
        {0, 0, 10, 10, 0, 10, 8, 1, 5, 5},  // diagonal
    };
    for (const SegmentCase& c : cases) {
        isectX = isectY = -99;
        EXPECT_EQ(segmentCircleOverlap(c.x1, c.y1, c.x2, c.y2, c.cx, c.cy, c.r), c.expected)
            << "circle at " << c.cx << "," << c.cy;
        EXPECT_FLOAT_EQ(isectX, c.closestX);
        EXPECT_FLOAT_EQ(isectY, c.closestY);
    }
}

TEST(Distance, BothNamesGiveTheEuclideanDistance) {
    EXPECT_FLOAT_EQ(calcDistance(0, 0, 3, 4), 5.0f);
    EXPECT_FLOAT_EQ(getDistance(1, 1, -2, -3), 5.0f);
    EXPECT_FLOAT_EQ(getDistance(7, 7, 7, 7), 0.0f);
}

}  // namespace
