/*
 * Checks the collision functions on hand-made shapes, down to the pixel where a hit turns into a
 * miss. The functions take slot numbers and read the shapes from global tables, so a test first
 * fills slots through the fixture's helpers, then calls, then reads the return value and the
 * global results: the hit point, the beam end, the hit distance and the platform a ray met.
 * Several results keep their old value when nothing is stored, so tests plant marks in them
 * beforehand. Many expected numbers depend on where a fraction is cut, and a change in the order
 * of truncation shows up as a difference of one pixel.
 */
#include "world/collision_geometry.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "characters/character_slots.h"
#include "characters/characters_reset.h"
#include "gameobjects/gameobjects_reset.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_types.h"
#include "shared/level_box.h"
#include "shared/overlap_tests.h"
#include "world/platform_grid.h"
#include "world/platforms.h"
#include "world/world_reset.h"

namespace {

using Points = std::vector<std::pair<float, float>>;

// Clears the shared tables before every test, since slots filled by one test would otherwise take
// part in the next. The derived beam and ray fixtures build on this state.
class CollisionGeometryTest : public testing::Test {
  protected:
    void SetUp() override {
        resetWorldTables();
        resetCharacterTables();
        resetObjectTables();
        // The results are cleared by hand as well, because a miss can leave them untouched and a
        // value from an earlier test would pass for a new one.
        isectX = 0.0f;
        isectY = 0.0f;
        hitPointX = hitPointY = 0;
        beamEndX = beamEndY = 0;
        rayHitPlat = 0;
        objBeamHitDist = 0;
        // With cells of 100 px and the origin at 0, column 1 covers x 0 to 99, so a box at x 300
        // belongs in column 4.
        gridCellWidth = 100;
        gridCellHeight = 100;
        gridOriginX = 0;
        gridOriginY = 0;
    }

    // A plain box with its three outlines, as a level readies it.
    static void setBox(int plat, float x, float y, int w, int h) {
        platX[plat] = x;
        platY[plat] = y;
        platW[plat] = w;
        platH[plat] = h;
        platOn[plat] = 1;
        platIsPolygon[plat] = 0;
        // The amount is the index of the last vertex, not their number: 3 for four corners counted
        // from 0.
        platPolyAmount[plat] = 3;
        const float r = x + static_cast<float>(w);
        const float b = y + static_cast<float>(h);
        // Outline A is the whole box, B its top 20 px and C its bottom 20 px. A box at y 100 with
        // height 50 has A from 100 to 150, B from 100 to 120 and C from 130 to 150.
        setOutline(platPolyAX[plat], platPolyAY[plat], {{x, y}, {r, y}, {r, b}, {x, b}});
        setOutline(platPolyBX[plat], platPolyBY[plat], {{x, y}, {r, y}, {r, y + 20}, {x, y + 20}});
        setOutline(platPolyCX[plat], platPolyCY[plat], {{x, b - 20}, {r, b - 20}, {r, b}, {x, b}});
    }

    // An outline from the map; polygons B and C are the same outline here.
    static void setPolygon(int plat, const Points& points) {
        platOn[plat] = 1;
        platIsPolygon[plat] = 1;
        platPolyAmount[plat] = static_cast<int>(points.size()) - 1;
        setOutline(platPolyAX[plat], platPolyAY[plat], points);
        setOutline(platPolyBX[plat], platPolyBY[plat], points);
        setOutline(platPolyCX[plat], platPolyCY[plat], points);
    }

    // Writes just the points given and checks no bound, so a caller must pass at most
    // kPlatPolyPoints. Later slots keep what they held, which is why the amount has to be set to
    // match.
    static void setOutline(float (&xs)[kPlatPolyPoints], float (&ys)[kPlatPolyPoints],
                           const Points& points) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            xs[i] = points[i].first;
            ys[i] = points[i].second;
        }
    }

    // Offsets from the object's bottom middle, y upward.
    static void setObjectPolygon(int obj, float x, float y, const Points& offsets) {
        // Screen y grows downward while the offsets grow upward, so offset (-10, 10) on an object
        // at (0, 0) is the screen point (-10, -10). Fractions in the offsets are cut off, as the
        // table takes whole numbers.
        xobj[obj] = x;
        yobj[obj] = y;
        objPolyAmount[obj] = static_cast<int>(offsets.size()) - 1;
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            objPolyX[obj][i] = static_cast<int>(offsets[i].first);
            objPolyY[obj][i] = static_cast<int>(offsets[i].second);
        }
    }

    static void setCharacter(int guy, float x, float y, int face) {
        zx[guy] = x;
        zy[guy] = y;
        zAniFace[guy] = face;
    }

    static void addAttackCircle(int guy, int x, int y, int d) {
        // Circles are numbered from 1, and each call appends one. A test that wants a fresh set
        // for the same character has to reset the tables first.
        const int i = ++zAtkCircleAmount[guy];
        zAtkCircleX[guy][i] = x;
        zAtkCircleY[guy][i] = y;
        zAtkCircleD[guy][i] = d;
    }

    static void addBodyCircle(int guy, int x, int y, int d) {
        const int i = ++zBodyCircleAmount[guy];
        zBodyCircleX[guy][i] = x;
        zBodyCircleY[guy][i] = y;
        zBodyCircleD[guy][i] = d;
    }

    static void addObjectCircle(int obj, int angle, int dist, int size) {
        const int i = ++objCircleAmount[obj];
        objCircleAngle[obj][i] = angle;
        objCircleDist[obj][i] = dist;
        objCircleSize[obj][i] = size;
    }

    // Body and feet polygon: the same box of the given width and height standing on the feet.
    static void setBodyBox(int guy, float halfWidth, float height) {
        const Points box = {
            {-halfWidth, height}, {halfWidth, height}, {halfWidth, 0}, {-halfWidth, 0}};
        // Last index again, 3 for the four corners. Body and feet get the same corners, so a test
        // that sees them differ sees the platform's outlines at work, not the character's.
        zBodyPolyLast[guy] = 3;
        for (int i = 0; i < 4; ++i) {
            zBodyPolyX[guy][i] = zFeetPolyX[guy][i] = box[i].first;
            zBodyPolyY[guy][i] = zFeetPolyY[guy][i] = box[i].second;
        }
    }

    // Rays find platforms through the grid, so a box that is set up but not listed here stays
    // unseen by them. Column and row count from 1.
    static void listInCell(int column, int row, int plat) {
        platGrid[column][row].push_back(TPlat::Create(plat));
    }
};

// --- Points in polygons ---------------------------------------------------------------------

struct PointCase {
    int x, y, inside;
};

// The box is half open: x and y from 0 to 9 are in and 10 is out, so a neighbour starting at 10
// shares no pixel with it. The three forms must agree because setPolygon stores one outline three
// times.
TEST_F(CollisionGeometryTest, BoxHoldsItsLeftAndTopEdgesButNotItsRightAndBottom) {
    setPolygon(1, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const PointCase cases[] = {
        {5, 5, 1},  {0, 5, 1},  {5, 0, 1},  {0, 0, 1},   {9, 9, 1},  {10, 5, 0},
        {5, 10, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}, {-1, 5, 0}, {5, -1, 0},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.x << ", " << c.y);
        EXPECT_EQ(pointInPolygonA(c.x, c.y, 1), c.inside);
        EXPECT_EQ(pointInPolygonB(c.x, c.y, 1), c.inside);
        EXPECT_EQ(pointInPolygonC(c.x, c.y, 1), c.inside);
    }
}

// Row 10 runs through the side vertices (0, 10) and (20, 10), where two edges meet. Point (-5, 10)
// has both vertices on the same side and is out, while (5, 10) has one on either side and is in.
// Counting a vertex twice would upset that.
TEST_F(CollisionGeometryTest, RowThroughAVertexCountsOnceOnEachSide) {
    setPolygon(1, {{10, 0}, {20, 10}, {10, 20}, {0, 10}});  // a diamond
    const PointCase cases[] = {
        {-5, 10, 0}, {5, 10, 1}, {0, 10, 1}, {19, 10, 1}, {20, 10, 0}, {25, 10, 0},
        {5, 0, 0},   {10, 0, 0}, {15, 0, 0}, {10, 1, 1},  {10, 20, 0},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.x << ", " << c.y);
        EXPECT_EQ(pointInPolygonA(c.x, c.y, 1), c.inside);
    }
}

// On row 1 the slanted edge from (0, 0) to (10, 3) crosses at 10 / 3: the integer form cuts that
// to 3, the float form keeps 3.33.
TEST_F(CollisionGeometryTest, IntegerFormTruncatesTheCrossingAndFloatFormKeepsIt) {
    // The shape lies to the right of the slanted edge. On row 1 the integer form therefore starts
    // at x 3, which makes 3 the first point in and 2 the last one out.
    setPolygon(1, {{0, 0}, {10, 3}, {20, 3}, {20, 0}});
    EXPECT_EQ(pointInPolygonA(3, 1, 1), 1);
    EXPECT_EQ(pointInPolygonA(2, 1, 1), 0);

    // A single vertex, with last index 0, turns the overlap test into a point test: x 3.0 falls
    // short of 3.33 and 4.0 is past it.
    setObjectPolygon(1, 3.0f, 1.0f, {{0, 0}});
    EXPECT_EQ(objectTouchesPlatform(1, 1), 0);
    setObjectPolygon(1, 4.0f, 1.0f, {{0, 0}});
    EXPECT_EQ(objectTouchesPlatform(1, 1), 1);
}

// --- Polygons against polygons --------------------------------------------------------------

struct PolygonCase {
    const char* name;
    Points object;  // offsets from (0, 0), y upward
    int touch;
};

// The cross shape does overlap the platform, yet no corner of one lies in the other, so it counts
// as no touch. Sharing the right edge does touch: the platform leaves out its own right edge, but
// its corner (100, 0) sits on the object's left and top edges, which count as in.
TEST_F(CollisionGeometryTest, PolygonsTouchOnlyWhenAVertexOfEitherLiesInTheOther) {
    setPolygon(1, {{0, 0}, {100, 0}, {100, 20}, {0, 20}});
    const PolygonCase cases[] = {
        {"corner inside", {{-10, 10}, {10, 10}, {10, -5}, {-10, -5}}, 1},
        {"platform inside the object", {{-10, 10}, {200, 10}, {200, -50}, {-10, -50}}, 1},
        {"cross shape", {{40, 30}, {60, 30}, {60, -50}, {40, -50}}, 0},
        {"apart", {{200, 0}, {210, 0}, {210, -10}, {200, -10}}, 0},
        {"sharing the right edge", {{100, 0}, {110, 0}, {110, -10}, {100, -10}}, 1},
    };
    for (const PolygonCase& c : cases) {
        SCOPED_TRACE(c.name);
        setObjectPolygon(1, 0.0f, 0.0f, c.object);
        EXPECT_EQ(objectTouchesPlatform(1, 1), c.touch);
        EXPECT_EQ(objectTouchesPlatformB(1, 1), c.touch);
        EXPECT_EQ(objectTouchesPlatformC(1, 1), c.touch);
    }
}

// Polygon A spans y 100 to 150 and is taken as 102 to 152 for the body; polygon B spans 100 to
// 120. With the feet at 130 the feet polygon reaches from 90 to 130 and straddles B, but no corner
// lies within the band, hence no touch.
TEST_F(CollisionGeometryTest, BodyMeetsPolygonATwoPixelsLowerAndFeetMeetPolygonB) {
    setBox(1, 0.0f, 100.0f, 200, 50);
    setBodyBox(1, 10.0f, 40.0f);
    const struct {
        float feetY;
        int body, feet;
    } cases[] = {
        {99.9f, 0, 0},   // above the top
        {100.5f, 0, 1},  // on the top: inside polygon B, above polygon A taken 2 px lower
        {102.0f, 1, 1}, {130.0f, 1, 0},  // below polygon B's 20 px band, still inside polygon A
        {200.0f, 0, 0},                  // below the box
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "feet at " << c.feetY);
        setCharacter(1, 50.0f, c.feetY, 2);
        EXPECT_EQ(bodyTouchesPlatform(1, 1), c.body);
        EXPECT_EQ(feetTouchPlatform(1, 1), c.feet);
    }
}

// With platIsPolygon at 0 the object is tested as a circle. The distance must be smaller than the
// radius: the box ends at y 50 and the centre is at 70, so 21 reaches it and 20 does not.
TEST_F(CollisionGeometryTest, PlainBoxMeetsTheObjectCircleAtItsTruncatedCentre) {
    setBox(1, 0.0f, 0.0f, 100, 50);
    xobj[1] = 50.0f;
    yobj[1] = 80.9f;  // circle centre y Int(70.9) = 70, 20 px below the box
    objHalfWidth[1] = 10;
    objRadius[1] = 21;
    EXPECT_EQ(objectTouchesPlatform(1, 1), 1);
    objRadius[1] = 20;
    EXPECT_EQ(objectTouchesPlatform(1, 1), 0);
}

// A count that content filled beyond its table acts as the whole table, so the last entry of
// each table decides here; a negative count means none.
TEST_F(CollisionGeometryTest, CountsBeyondTheirTablesUseTheWholeTable) {
    setCharacter(1, 0.0f, 0.0f, 2);
    // The circles before the last are zero after the reset. They sit at x 0, far from the victim
    // at 500, so a hit proves that the last entry was read.
    zAtkCircleX[1][kMaxCharAttackCircles] = 500;
    zAtkCircleD[1][kMaxCharAttackCircles] = 20;
    setCharacter(2, 500.0f, 0.0f, 2);
    addBodyCircle(2, 0, 0, 20);
    zAtkCircleAmount[1] = 100000;
    EXPECT_EQ(attackHitsBody(1, 2), 1);
    zAtkCircleAmount[1] = -5;
    EXPECT_EQ(attackHitsBody(1, 2), 0);

    xobj[1] = 0.0f;
    objCircleDist[1][kMaxObjCircles] = 500;
    objCircleSize[1][kMaxObjCircles] = 10;
    objCircleAmount[1] = 9999;
    EXPECT_EQ(objectHitsBody(1, 2), 1);

    // Only the last vertex closes the box; without it the outline is a sliver.
    setPolygon(1, {{0, 0},
                   {10, 0},
                   {10, 10},
                   {10, 10},
                   {10, 10},
                   {10, 10},
                   {10, 10},
                   {10, 10},
                   {10, 10},
                   {0, 10}});
    // Without (0, 10) the outline is the triangle (0, 0), (10, 0), (10, 10), which on row 5 starts
    // at x 5. Point (2, 5) therefore lies inside only if the last vertex is used.
    platPolyAmount[1] = 500;
    EXPECT_EQ(pointInPolygonA(2, 5, 1), 1);
    platPolyAmount[1] = -1;
    EXPECT_EQ(pointInPolygonA(2, 5, 1), 0);

    // The body meets polygon A 2 px lower, from y 22 to 72. The body box ends at y 0, and the
    // extra vertex with offset -25 lies at y 25, inside. With last index 3 that vertex is not
    // reached, so the first check misses.
    setBox(2, -50.0f, 20.0f, 100, 50);
    setBodyBox(1, 5.0f, 10.0f);
    zBodyPolyX[1][kCharBodyPolyPoints - 1] = 0.0f;  // the last vertex reaches into the box
    zBodyPolyY[1][kCharBodyPolyPoints - 1] = -25.0f;
    EXPECT_EQ(bodyTouchesPlatform(1, 2), 0);
    zBodyPolyLast[1] = 1000;
    EXPECT_EQ(bodyTouchesPlatform(1, 2), 1);
    zBodyPolyLast[1] = -1;
    EXPECT_EQ(bodyTouchesPlatform(1, 2), 0);
}

// --- Circles --------------------------------------------------------------------------------

// The attacker's circle sits 10 px in front at height 50; the victim's body circle at height 40.
TEST_F(CollisionGeometryTest, AttackCirclesMirrorForEveryFacingButTwo) {
    // In the first case the circles are 10.9 px apart across and 9.5 down, about 14.5 in all,
    // under the 20 px of their two radii. The midpoint (110.7 + 121.6) / 2 = 116.15 is cut after
    // the division, giving 116.
    const struct {
        int face;
        float attackerX, victimX;
        int hit, pointX;
    } cases[] = {
        {2, 100.7f, 121.6f, 1, 116},  // centres 110.7 and 121.6; truncated first they give 115
        {4, 100.7f, 121.6f, 0, 0},    // centre 90.7 is 31 px away
        {4, 142.5f, 121.6f, 1, 127}, {0, 142.5f, 121.6f, 1, 127}, {3, 142.5f, 121.6f, 1, 127},
        {4, -0.5f, -20.9f, 1, -15},  // centres -10.5 and -20.9; the midpoint truncates up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "face " << c.face << " at " << c.attackerX);
        // The helpers append circles, so without a reset every case would carry the circles of the
        // cases before it. The hit point is zeroed too, since the missing case expects it
        // untouched.
        resetCharacterTables();
        hitPointX = hitPointY = 0;
        setCharacter(1, c.attackerX, 300.5f, c.face);
        addAttackCircle(1, 10, 50, 20);
        setCharacter(2, c.victimX, 300.0f, 2);
        addBodyCircle(2, 0, 40, 20);
        EXPECT_EQ(attackHitsBody(1, 2), c.hit);
        EXPECT_EQ(hitPointX, c.pointX);
        EXPECT_EQ(hitPointY, c.hit == 1 ? 255 : 0);  // (250.5 + 260) / 2
    }
}

TEST_F(CollisionGeometryTest, AttackClashTriesEveryPairBeforeMissing) {
    setCharacter(1, 0.0f, 0.0f, 2);
    setCharacter(2, 0.0f, 0.0f, 2);
    addAttackCircle(1, 0, 0, 10);
    // Four circles out of reach come first, so the hit has to be found in the fifth.
    for (int i = 1; i <= 4; ++i)
        addAttackCircle(2, 100 * i, 0, 10);
    EXPECT_EQ(attackHitsAttack(1, 2), 0);
    addAttackCircle(2, 4, 0, 10);
    EXPECT_EQ(attackHitsAttack(1, 2), 1);
    EXPECT_EQ(hitPointX, 2);
    // Swapped, the matching circle is the fifth of the first character instead of the second,
    // which covers the other of the two searches.
    EXPECT_EQ(attackHitsAttack(2, 1), 1);
}

// The victim has no body circles: the target is the point at its feet. A grab that lands leaves
// the hit point at 77, so a caller cannot read the place of the grab from it.
TEST_F(CollisionGeometryTest, GrabAimsAtARadiusTwoPointOnTheFeetAndKeepsTheHitPoint) {
    setCharacter(1, 0.0f, 0.0f, 2);
    addAttackCircle(1, 0, 0, 20);
    hitPointX = 77;
    setCharacter(2, 11.9f, 0.0f, 4);  // Int(11.9) = 11: 11 < 10 + 2
    EXPECT_EQ(attackHitsPoint(1, 2), 1);
    setCharacter(2, 12.0f, 0.0f, 4);
    EXPECT_EQ(attackHitsPoint(1, 2), 0);
    EXPECT_EQ(hitPointX, 77);
}

// Object 1 sits at (100.9, 200.9) with height 31 and one circle of size 11 at distance 20.
TEST_F(CollisionGeometryTest, ObjectCircleTurnsWithTheObjectAndTruncatesEachStep) {
    // Turned to 45: angle 30 + 15.7 is cut to 45, the offset 20 * cos 45 = 14.1 to 14 and x 100.9
    // to 100, which makes 114. Adding first and cutting last would give 115. Facing left mirrors
    // the stored angle before the rotation is added: 180 - 30 + 15.7 is cut to 165.
    const struct {
        const char* name;
        int dir, angle;
        float rotation, x;
        int centreX, centreY;
    } cases[] = {
        {"straight right", 2, 0, 0.0f, 100.9f, 120, 185},
        {"turned to 45", 2, 30, 15.7f, 100.9f, 114, 199},
        {"facing left", 4, 30, 15.7f, 100.9f, 81, 190},      // angle 165: offsets -19.3 and 5.2
        {"negative angle", 2, 0, -15.7f, 100.9f, 119, 180},  // angle -15: sin part -5.2 is -5
        {"left of the origin", 2, 0, -15.7f, -100.9f, -81, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetObjectTables();
        xobj[1] = c.x;
        yobj[1] = 200.9f;
        objHeight[1] = 31;
        objDir[1] = c.dir;
        objRotation[1] = c.rotation;
        addObjectCircle(1, c.angle, 20, 11);
        // Object 2 is the beam's start and beamEndX, beamEndY its end. The beam runs level through
        // the expected centre, 100 px to either side, so the hit point can be compared with the
        // centre itself.
        xobj[2] = static_cast<float>(c.centreX - 100);
        yobj[2] = static_cast<float>(c.centreY);
        beamEndX = c.centreX + 100;
        beamEndY = c.centreY;
        // ASSERT ends the test on a miss, because the hit point means nothing without a hit.
        ASSERT_EQ(objectHitsBeam(1, 2), 1);
        EXPECT_EQ(hitPointX, c.centreX);
        EXPECT_EQ(hitPointY, c.centreY);
    }
}

TEST_F(CollisionGeometryTest, ObjectHitPointsFollowTheirOwnRules) {
    // Object circle centre (60, 245), low point 250; body circle centre exact (55.5, 259.7).
    setCharacter(1, 55.5f, 300.7f, 2);
    addBodyCircle(1, 0, 41, 20);
    xobj[1] = 40.0f;
    yobj[1] = 250.0f;
    objHeight[1] = 10;
    addObjectCircle(1, 0, 20, 10);
    ASSERT_EQ(objectHitsBody(1, 1), 1);
    EXPECT_EQ(hitPointX, 57);   // (55.5 + 60) / 2
    // The height is halfway between the feet and the body circle, not between the two circles,
    // which would give 252.
    EXPECT_EQ(hitPointY, 280);  // Int(300.7 - 41 / 2)

    // Object 2's circle: centre (52, 245), low point 250.
    xobj[2] = 52.0f;
    yobj[2] = 250.0f;
    objHeight[2] = 10;
    addObjectCircle(2, 0, 0, 10);
    ASSERT_EQ(objectHitsObject(1, 2), 1);
    EXPECT_EQ(hitPointX, 56);
    EXPECT_EQ(hitPointY, 250);
    yobj[2] = 245.0f;  // low point 245: 250 + (245 - 250) / 2 cuts toward zero
    ASSERT_EQ(objectHitsObject(1, 2), 1);
    EXPECT_EQ(hitPointY, 248);
    // Swapped, the sum starts from the other low point: 245 + (250 - 245) / 2 = 247. The order of
    // the arguments decides which way the half pixel goes.
    ASSERT_EQ(objectHitsObject(2, 1), 1);
    EXPECT_EQ(hitPointY, 247);
}

// --- Segments -------------------------------------------------------------------------------

TEST_F(CollisionGeometryTest, SegmentsIntersectRoundsHalfAUnitAwayFromZero) {
    // Result 0 is a miss, 1 means the segments lie on one line and 2 is a crossing. The diagonals
    // cross at (5, 5) and report (5.5, 5.5); left of zero -4 becomes -4.5. Callers that cut the
    // result to whole numbers get 5 and -4 back.
    const struct {
        const char* name;
        float x1, y1, x2, y2, x3, y3, x4, y4;
        int result;
        float isx, isy;
    } cases[] = {
        {"diagonals", 0, 0, 10, 10, 0, 10, 10, 0, 2, 5.5f, 5.5f},
        {"T shape", 0, 0, 10, 0, 4, -5, 4, 5, 2, 4.5f, 0.5f},
        {"T shape left of zero", -10, 0, 0, 0, -4, -5, -4, 5, 2, -4.5f, 0.5f},
        {"touching at an end", 0, 0, 10, 0, 10, 0, 10, 10, 2, 10.5f, 0.5f},
        {"apart", 0, 0, 10, 0, 20, -5, 20, 5, 0, 0, 0},
        {"parallel", 0, 0, 10, 0, 0, 5, 10, 5, 0, 0, 0},
        {"collinear", 0, 0, 10, 0, 5, 0, 15, 0, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The mark -7 matches no expected crossing, so it shows that results 0 and 1 leave the
        // point alone. After a result of 1 the point must not be used.
        isectX = -7.0f;
        isectY = -7.0f;
        EXPECT_EQ(segmentsIntersect(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.result);
        EXPECT_EQ(isectX, c.result == 2 ? c.isx : -7.0f);
        EXPECT_EQ(isectY, c.result == 2 ? c.isy : -7.0f);
    }
}

TEST_F(CollisionGeometryTest, SameSignCountsZeroAsEitherSign) {
    EXPECT_EQ(sameSign(2.0f, 3.0f), 1.0f);
    EXPECT_EQ(sameSign(-2.0f, -3.0f), 1.0f);
    EXPECT_EQ(sameSign(0.0f, -3.0f), 1.0f);
    EXPECT_EQ(sameSign(-1.0f, 1.0f), 0.0f);
}

// --- Beams ----------------------------------------------------------------------------------

class BeamTest : public CollisionGeometryTest {
  protected:
    void SetUp() override {
        // The base clears the platform tables, so it has to run before the box is set.
        CollisionGeometryTest::SetUp();
        setBox(1, 0.0f, 0.0f, 100, 50);
    }

    static void setBeam(float x, float y, float endX, float endY, int width, float rotation) {
        xobj[1] = x;
        yobj[1] = y;
        // The table holds the beam's end as an offset from the object, while callers pass a screen
        // position. Length and hit distance start at 1000 and a kept hit shortens them, so the
        // beam is set again before a further cast.
        objBeamEndX[1] = endX - x;
        objBeamEndY[1] = endY - y;
        objAiParam1[1] = width;
        objRotation[1] = rotation;
        objBeamLen[1] = 1000;
        objBeamHitDist = 1000;
    }
};

// The beam lies on the top edge, and segments on one line give no crossing point. The right edge
// supplies it at its upper corner: 50.5 px from the start, cut to 50, and y -0.5 cut to 0.
TEST_F(BeamTest, ThinBeamAlongTheTopMeetsItsEndVertex) {
    setBeam(50.0f, 0.0f, 150.0f, 0.0f, 0, 0.0f);
    EXPECT_EQ(beamHitsPlatform(1, 1), 1);
    EXPECT_EQ(beamEndX, 100);  // rounded crossing (100.5, -0.5)
    EXPECT_EQ(beamEndY, 0);
    EXPECT_EQ(objBeamLen[1], 50);
    EXPECT_EQ(objBeamHitDist, 50);
}

TEST_F(BeamTest, KeepsTheNearestHitBelowTheStartingDistance) {
    // Through the left and right edges; the left crossing rounds to (-0.5, 25.5), 49.5 px away.
    setBeam(-50.0f, 25.0f, 150.0f, 25.0f, 3, 0.0f);
    EXPECT_EQ(beamHitsPlatform(1, 1), 1);
    EXPECT_EQ(beamEndX, 0);
    EXPECT_EQ(beamEndY, 25);
    EXPECT_EQ(objBeamLen[1], 49);
    EXPECT_EQ(objBeamHitDist, 49);

    setBeam(-50.0f, 25.0f, 150.0f, 25.0f, 3, 0.0f);
    // The crossing at 49.5 px is beyond the 40 already kept. The call still returns 1, but beam
    // end, length and distance stay as they were, so a return of 1 does not mean that a new end
    // was stored.
    objBeamHitDist = 40;
    beamEndX = beamEndY = 7;
    EXPECT_EQ(beamHitsPlatform(1, 1), 1);
    EXPECT_EQ(beamEndX, 7);
    EXPECT_EQ(objBeamLen[1], 1000);
    EXPECT_EQ(objBeamHitDist, 40);
}

// The first two casts use the same segment and differ in rotation alone: at exactly 90 the side
// edges are passed over, at 89.5 the right edge counts.
TEST_F(BeamTest, BeamTurnedExactlyDownPassesTheSideEdges) {
    setBeam(150.0f, 10.0f, 50.0f, 20.0f, 3, 90.0f);  // crosses only the right edge, at y 15
    EXPECT_EQ(beamHitsPlatform(1, 1), 0);
    setBeam(150.0f, 10.0f, 50.0f, 20.0f, 3, 89.5f);
    EXPECT_EQ(beamHitsPlatform(1, 1), 1);
    EXPECT_EQ(beamEndX, 100);
    EXPECT_EQ(beamEndY, 15);

    setBeam(50.0f, -100.0f, 50.0f, 200.0f, 3, 90.0f);  // straight down onto the top
    EXPECT_EQ(beamHitsPlatform(1, 1), 1);
    EXPECT_EQ(beamEndX, 50);
    EXPECT_EQ(beamEndY, 0);
    // The crossing with the top rounds to y -0.5, which is 99.5 px from the start at -100 and is
    // cut to 99. The bottom edge is crossed too, but farther away.
    EXPECT_EQ(objBeamLen[1], 99);
}

// --- Rays -----------------------------------------------------------------------------------

class RayTest : public CollisionGeometryTest {
  protected:
    // Two boxes stand in a row along y 0 to 100, both listed in row 1 of the grid. The mark 9
    // names no box set here, so a test can tell when rayHitPlat was not written.
    void SetUp() override {
        CollisionGeometryTest::SetUp();
        setBox(1, 300.0f, 0.0f, 100, 100);
        setBox(2, 600.0f, 0.0f, 100, 100);
        listInCell(4, 1, 1);
        listInCell(7, 1, 2);
        rayHitPlat = 9;
    }
};

// The ray at y 50 crosses both boxes, so whenever box 1 is passed over, box 2 at x 600 has to
// answer. A one-way platform is passed over just when the caller asks for it; one that is off is
// passed over without asking.
TEST_F(RayTest, FindsTheNearestPlatformThatIsOnAndNotPassedOver) {
    const struct {
        const char* name;
        int oneWay1, on1, skipOneWay;
        int hitPlat, endX;
    } cases[] = {
        {"nearest", 0, 1, 0, 1, 300},
        {"one-way kept", 1, 1, 0, 1, 300},
        {"one-way passed over", 1, 1, 1, 2, 600},
        {"off", 0, 0, 0, 2, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platOneWay[1] = c.oneWay1;
        platOn[1] = c.on1;
        EXPECT_EQ(rayCast(50, 50, 950, 50, c.skipOneWay), 1);
        EXPECT_EQ(rayHitPlat, c.hitPlat);
        EXPECT_EQ(beamEndX, c.endX);
        EXPECT_EQ(beamEndY, 50);
    }
}

// The ray ends at x 250, short of the box at 300. A miss overwrites the beam end with 99999 but
// leaves rayHitPlat alone, so the return value has to be checked before the platform is used.
TEST_F(RayTest, MissingEverythingLeavesTheFarMark) {
    beamEndX = beamEndY = 5;
    EXPECT_EQ(rayCast(50, 50, 250, 50, 0), 0);
    EXPECT_EQ(beamEndX, 99999);
    EXPECT_EQ(beamEndY, 99999);
    EXPECT_EQ(rayHitPlat, 9);
}

TEST_F(RayTest, HitsTwoThousandPixelsAwayCountButAreNotKept) {
    // Wide cells keep the long ray inside the grid: with 1000 px each, x 2050 falls in column 3.
    // The lists made for 100 px cells no longer fit and are emptied.
    gridCellWidth = 1000;
    platGrid[4][1].clear();
    platGrid[7][1].clear();
    setBox(3, 2050.0f, 0.0f, 100, 100);  // met at x 2050, 2000 px from the start
    listInCell(3, 1, 3);
    EXPECT_EQ(rayCast(50, 50, 2500, 50, 0), 1);
    EXPECT_EQ(beamEndX, 99999);
    EXPECT_EQ(beamEndY, 99999);
    EXPECT_EQ(rayHitPlat, 9);

    // One pixel nearer makes 1999 px, which is under the limit, and now the end and the platform
    // are stored.
    setBox(3, 2049.0f, 0.0f, 100, 100);
    EXPECT_EQ(rayCast(50, 50, 2500, 50, 0), 1);
    EXPECT_EQ(beamEndX, 2049);
    EXPECT_EQ(rayHitPlat, 3);
}

// A ray from beside the grid starts in its border column; nothing outside the grid is read.
TEST_F(RayTest, StartOutsideTheGridTakesTheBorderCell) {
    setBox(3, -100.0f, 0.0f, 50, 100);
    listInCell(0, 1, 3);  // not a grid cell
    // The ray passes straight through box 3 at x -100 to -50, but column 0 is not searched, so the
    // first box found is the one at 300.
    EXPECT_EQ(rayCast(-150, 50, 350, 50, 0), 1);
    EXPECT_EQ(rayHitPlat, 1);
    EXPECT_EQ(beamEndX, 300);

    setBox(4, 2950.0f, 0.0f, 100, 100);  // in the last column
    listInCell(kGridColumns, 1, 4);
    // This ray runs leftward from beyond the last column, so it meets the right edge of box 4
    // first, at 2950 + 100 = 3050.
    EXPECT_EQ(rayCast(3150, 50, 2900, 50, 0), 1);
    EXPECT_EQ(rayHitPlat, 4);
    EXPECT_EQ(beamEndX, 3050);
}

}  // namespace
