/*
 * Checks how resetPlatform() readies one platform for play from what the tables hold. A test
 * writes a plain box or an outline of its own, calls resetPlatform(), and compares the two
 * collision bands, the one-way flag and the cleared run state. Polygon B is the band along the top
 * and polygon C the one along the underside, both derived from outline A. The vertex amount
 * selects the path taken: 0 builds the outline from the box, a positive amount uses the outline as
 * given, and a negative one skips the polygons.
 */
#include "world/platform_setup.h"

#include <gtest/gtest.h>

#include <vector>

#include "shared/game_state.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/world_reset.h"

namespace {

// Coordinates are compared exactly; that works because the expected values are small whole
// numbers, which a float holds without rounding.
struct Point {
    float x;
    float y;
    bool operator==(const Point&) const = default;
};

class PlatformSetupTest : public testing::Test {
  protected:
    void SetUp() override {
        resetWorldTables();
        DIFFICULTY = kNormal;
    }
    void TearDown() override { resetWorldTables(); }

    static void box(int plat, float x, float y, int w, int h) {
        platX[plat] = x;
        platY[plat] = y;
        platW[plat] = w;
        platH[plat] = h;
    }

    static void outline(int plat, const std::vector<Point>& points) {
        // The table stores the index of the last vertex, not the number of vertices: four points
        // give 3. An amount of 0 therefore means that no outline was given.
        platPolyAmount[plat] = int(points.size()) - 1;
        for (size_t i = 0; i < points.size(); ++i) {
            platPolyAX[plat][i] = points[i].x;
            platPolyAY[plat][i] = points[i].y;
        }
    }

    // `last` is inclusive, so platPolyAmount can be passed straight in.
    static std::vector<Point> polygon(const float (&xs)[kPlatPolyPoints],
                                      const float (&ys)[kPlatPolyPoints], int last) {
        std::vector<Point> points;
        for (int i = 0; i <= last; ++i)
            points.push_back({xs[i], ys[i]});
        return points;
    }
    static std::vector<Point> polygonB(int plat) {
        return polygon(platPolyBX[plat], platPolyBY[plat], platPolyAmount[plat]);
    }
    static std::vector<Point> polygonC(int plat) {
        return polygon(platPolyCX[plat], platPolyCY[plat], platPolyAmount[plat]);
    }
};

TEST_F(PlatformSetupTest, BoxesUnder10PxHighAreOneWay) {
    struct Case {
        int h;
        int oneWay;
    };
    const Case cases[] = {{8, 1}, {9, 1}, {10, 0}, {40, 0}};
    for (const Case& c : cases) {
        box(1, 50, 60, 100, c.h);
        // The reset of the case before left 3 here. Without clearing it, the box would be taken
        // for a four-point outline and keep the corners of the old height.
        platPolyAmount[1] = 0;
        resetPlatform(1);
        EXPECT_EQ(platOneWay[1], c.oneWay) << "height " << c.h;
    }
}

TEST_F(PlatformSetupTest, ABoxGetsItsCornersAndTwoBands20PxDeep) {
    // The box spans y 20 to 70. Band B reaches from the top down to 20 + 20 = 40, and band C from
    // 70 - 20 = 50 down to the bottom.
    box(1, 10, 20, 100, 50);
    resetPlatform(1);
    EXPECT_EQ(platPolyAmount[1], 3);
    EXPECT_EQ(platIsPolygon[1], 0);
    EXPECT_EQ(platSlopeDir[1], 0);
    EXPECT_EQ(polygon(platPolyAX[1], platPolyAY[1], 3),
              (std::vector<Point>{{10, 20}, {110, 20}, {110, 70}, {10, 70}}));
    EXPECT_EQ(polygonB(1), (std::vector<Point>{{10, 20}, {110, 20}, {110, 40}, {10, 40}}));
    EXPECT_EQ(polygonC(1), (std::vector<Point>{{10, 50}, {110, 50}, {110, 70}, {10, 70}}));
}

TEST_F(PlatformSetupTest, APlatformAtTheOriginIsParked) {
    struct Case {
        float x, y;
        float expectedX;
    };
    // Both coordinates must be 0 for parking, and only x is moved away. The platform stays
    // switched on, unlike one that the difficulty excludes.
    const Case cases[] = {{0, 0, -50000}, {0, 5, 0}, {5, 0, 5}};
    for (const Case& c : cases) {
        box(1, c.x, c.y, 100, 20);
        platPolyAmount[1] = 0;
        resetPlatform(1);
        EXPECT_EQ(platX[1], c.expectedX) << c.x << ", " << c.y;
        EXPECT_EQ(platOldX[1], c.expectedX);
        EXPECT_EQ(platOldY[1], c.y);
        EXPECT_EQ(platOn[1], 1);
    }
}

TEST_F(PlatformSetupTest, AFourPointOutlineGetsItsBandsFromItsCorners) {
    // Left edge 30 px high, right edge 5 px: one-way, vertex 0 lower than vertex 1.
    outline(1, {{0, 100}, {200, 75}, {210, 80}, {-10, 130}});
    resetPlatform(1);
    EXPECT_EQ(platIsPolygon[1], 1);
    EXPECT_EQ(platSlopeDir[1], 1);
    EXPECT_EQ(platOneWay[1], 1);
    EXPECT_EQ(polygonB(1), (std::vector<Point>{{0, 100}, {200, 75}, {210, 95}, {-10, 120}}));
    EXPECT_EQ(polygonC(1), (std::vector<Point>{{0, 110}, {200, 60}, {210, 80}, {-10, 130}}));

    // Here vertex 0 is higher than vertex 1, which gives the other slope direction, and both side
    // edges are 40 px high, so the platform is solid from below.
    outline(2, {{0, 0}, {100, 20}, {100, 60}, {0, 40}});
    resetPlatform(2);
    EXPECT_EQ(platSlopeDir[2], 2);
    EXPECT_EQ(platOneWay[2], 0);
}

// Bands follow the whole outline: the underside's corners drop below the top's end vertices,
// any further underside vertex below the top at its own x, and the same upside down for C.
TEST_F(PlatformSetupTest, LongerOutlinesGetBandsAlongTheirWholeTopAndUnderside) {
    struct Case {
        std::vector<Point> a;
        std::vector<Point> b;
        std::vector<Point> c;
        int oneWay;
    };
    // In the slab, vertex 4 at x 50 lies under the bulge at -5, so B puts it at -5 + 20 = 15,
    // while the corners go to 0 + 20 = 20. C mirrors this: vertex 1 sits above the underside's 55
    // and goes to 35. The bands keep their 20 px depth even on the 8 px ledge, where they reach
    // beyond the outline.
    const Case cases[] = {
        // A roof: the top runs over the ridge at vertex 1.
        {{{0, 50}, {50, 0}, {100, 50}, {100, 100}, {0, 100}},
         {{0, 50}, {50, 0}, {100, 50}, {100, 70}, {0, 70}},
         {{0, 80}, {50, 80}, {100, 80}, {100, 100}, {0, 100}},
         0},
        // A keel: the underside dips at vertex 3.
        {{{0, 0}, {100, 0}, {100, 40}, {50, 90}, {0, 40}},
         {{0, 0}, {100, 0}, {100, 20}, {50, 20}, {0, 20}},
         {{0, 20}, {100, 20}, {100, 40}, {50, 90}, {0, 40}},
         0},
        // A thick slab whose top bulges by 5 px: vertices 1 and 2 lie 5 px apart, so it is
        // one-way.
        {{{0, 0}, {50, -5}, {100, 0}, {100, 50}, {50, 55}, {0, 50}},
         {{0, 0}, {50, -5}, {100, 0}, {100, 20}, {50, 15}, {0, 20}},
         {{0, 30}, {50, 35}, {100, 30}, {100, 50}, {50, 55}, {0, 50}},
         1},
        // A thin six-point ledge is one-way.
        {{{0, 0}, {50, 0}, {100, 0}, {100, 8}, {50, 8}, {0, 8}},
         {{0, 0}, {50, 0}, {100, 0}, {100, 20}, {50, 20}, {0, 20}},
         {{0, -12}, {50, -12}, {100, -12}, {100, 8}, {50, 8}, {0, 8}},
         1},
    };
    for (const Case& c : cases) {
        outline(1, c.a);
        resetPlatform(1);
        EXPECT_EQ(polygonB(1), c.b) << "vertices " << c.a.size();
        EXPECT_EQ(polygonC(1), c.c) << "vertices " << c.a.size();
        EXPECT_EQ(platOneWay[1], c.oneWay) << "vertices " << c.a.size();
    }
}

// Whatever the length of the outline, the rule measures its left edge from vertex 0 down to
// vertex 3 and its right edge from vertex 1 down to vertex 2; an outline of three points
// closes on its last one.
TEST_F(PlatformSetupTest, TheOneWayRuleMeasuresTheEdgesBetweenTheFirstFourVertices) {
    struct Case {
        const char* name;
        std::vector<Point> a;
        int oneWay;
    };
    // One edge under 10 px is enough. In the flat slab vertices 1 and 2 are both at y 0, so its
    // right edge measures 0 although the slab is 30 px thick. A triangle has no vertex 3, so
    // vertex 2 serves for both edges: 40 px each in the first one, 6 px each in the thin one.
    const Case cases[] = {
        {"flat six-point slab", {{0, 0}, {50, 0}, {100, 0}, {100, 30}, {50, 30}, {0, 30}}, 1},
        {"six points, vertex 2 under 1",
         {{0, 0}, {50, 0}, {100, 20}, {100, 30}, {50, 30}, {0, 30}},
         0},
        {"five-point roof", {{0, 50}, {50, 0}, {100, 50}, {100, 100}, {0, 100}}, 0},
        {"triangle", {{0, 0}, {100, 0}, {50, 40}}, 0},
        {"thin triangle", {{0, 0}, {100, 0}, {50, 6}}, 1},
    };
    for (const Case& c : cases) {
        outline(1, c.a);
        resetPlatform(1);
        EXPECT_EQ(platOneWay[1], c.oneWay) << c.name;
    }
}

TEST_F(PlatformSetupTest, ANegativeVertexCountLeavesThePolygonsAsTheyAre) {
    platPolyAmount[1] = -1;
    // A marker value: had the bands been built from this box, vertex 2 of B would be at 10 + 20 =
    // 30.
    platPolyBY[1][2] = 77;
    platIsPolygon[1] = 1;
    box(1, 10, 10, 50, 50);
    resetPlatform(1);
    EXPECT_EQ(platPolyBY[1][2], 77);
    EXPECT_EQ(platIsPolygon[1], 1);
    EXPECT_EQ(platPolyAmount[1], -1);
}

TEST_F(PlatformSetupTest, APlatformTheDifficultyExcludesIsPutOutOfReach) {
    DIFFICULTY = kNormal;
    box(1, 300, 200, 100, 20);
    resetPlatform(1);       // polygons of an earlier level set-up
    platDifficulty[1] = 1;  // easy only
    platPointAmount[1] = 3;
    platMoveEvent[1] = 4;
    platEvent[1] = 5;
    platTileAmount[1] = 2;
    platTileLayer[1][1] = 2;
    platTileIndex[1][1] = 7;
    platTileLayer[1][2] = 99;  // outside the piece tables: left alone
    platTileIndex[1][2] = 1;
    tileX[2][7] = 310;
    tileY[2][7] = 190;
    platCurSpeed[1] = 3;

    // With the platform now excluded, this call clears its path, events and width and moves it and
    // its pieces away, then leaves the rest as it was. The outline therefore still has its right
    // corner at 300 + 100 = 400 from the first call.
    resetPlatform(1);

    EXPECT_EQ(platOn[1], 0);
    EXPECT_EQ(platX[1], -50000);
    EXPECT_EQ(platW[1], 0);
    EXPECT_EQ(platPointAmount[1], 0);
    EXPECT_EQ(platMoveEvent[1], 0);
    EXPECT_EQ(platEvent[1], 0);
    EXPECT_EQ(tileX[2][7], -50000);
    EXPECT_EQ(tileY[2][7], -50000);
    EXPECT_EQ(platCurSpeed[1], 3) << "nothing else is readied";
    EXPECT_EQ(platPolyAX[1][1], 400) << "the polygons stay";
}

TEST_F(PlatformSetupTest, ReadiesPathPointsRelativeToTheParentAndClearsRunState) {
    // The parent's half pixel shows the rounding: 600 - 100.5 = 499.5 is stored as 499, and 150 -
    // 100.5 = 49.5 as 49. The child's own position plays no part in its relative points.
    box(1, 100.5f, 50, 40, 40);
    box(2, 500, 300, 40, 40);
    platParent[2] = 1;
    platPointAmount[2] = 2;
    platPointX[2][1] = 600;
    platPointY[2][1] = 80;
    platPointWait[2][1] = 30;
    platPointWaitCount[2][1] = 9;
    platPointX[2][2] = 150;
    platPointY[2][2] = 40;
    platActAmount[2] = 2;
    platActDone[2][1] = platActDone[2][2] = 1;
    // Leftovers of an earlier run, which readying has to bring back to 0.
    platPressed[2] = platFireCount[2] = platWaitCount[2] = 1;
    platXspeed[2] = platParentAngle[2] = 2.5f;

    resetPlatform(2);

    EXPECT_EQ(platPointRelX[2][1], 499) << "cut toward zero from 499.5";
    EXPECT_EQ(platPointRelY[2][1], 30);
    EXPECT_EQ(platPointRelX[2][2], 49);
    EXPECT_EQ(platPointRelY[2][2], -10);
    EXPECT_EQ(platPointWaitInit[2][1], 30);
    EXPECT_EQ(platPointWaitCount[2][1], 0);
    EXPECT_EQ(platActDone[2][1] + platActDone[2][2], 0);
    EXPECT_EQ(platPressed[2] + platFireCount[2] + platWaitCount[2], 0);
    EXPECT_EQ(platXspeed[2], 0.0f);
    EXPECT_EQ(platParentAngle[2], 0.0f);

    // The stored path points remain absolute, so a second reset works from 600 again and does not
    // subtract the parent twice.
    platParent[2] = 0;
    resetPlatform(2);
    EXPECT_EQ(platPointRelX[2][1], 600) << "without a parent the origin stands in";
}

}  // namespace
