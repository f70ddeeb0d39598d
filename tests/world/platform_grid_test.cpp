/*
 * Places platforms straight into the slot tables, builds the grid over a small level box and asks
 * the position queries about it. The build cuts the level into cells and lists platforms in the
 * cells near their box and path; a query looks up the cell of its position and tests the platforms
 * listed there. Platforms therefore have to be in place before buildPlatformGrid runs, while
 * platOn can still be changed afterwards. The tables are global and reset around every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "world/platform_grid.h"
#include "world/platform_queries.h"
#include "world/platforms.h"

namespace {

constexpr int kGuy = 1;

class PlatformGridTest : public testing::Test {
  protected:
    void SetUp() override {
        resetGameTables();
        DIFFICULTY = kNormal;
        // In 200 px cells this box has 1400 / 200 + 1 = 8 columns and 1000 / 200 + 1 = 6 rows.
        levelBox(-400, 1000, -400, 600);
        gridCellWidth = gridCellHeight = 200;
        // floorUnder and ceilingAbove widen the position by the half width, and ceilingAbove takes
        // the base height when its height argument is 0.
        zHalfWidth[kGuy] = 10;
        zBaseHeight[kGuy] = 80;
    }
    void TearDown() override { resetGameTables(); }

    static void levelBox(int left, int right, int top, int bottom) {
        levelLeft = left;
        levelRight = right;
        levelTop = top;
        levelBottom = bottom;
    }

    // Slots are handed out in order from 1 and the lists keep that order, so the order of the
    // calls decides which of two overlapping boxes a query meets first.
    static int addBox(float x, float y, int w, int h) {
        const int plat = ++platAmount;
        platX[plat] = x;
        platY[plat] = y;
        platW[plat] = w;
        platH[plat] = h;
        return plat;
    }

    static std::vector<int> listed(int column, int row) {
        std::vector<int> plats;
        for (const TPlat& entry : platGrid[column][row])
            plats.push_back(entry.num);
        return plats;
    }

    // The cases search this text for the map and the field at fault, so a build that goes through
    // fails them.
    static std::string gridErrorOf() { return runtimeError(buildPlatformGrid).value_or(""); }
};

TEST_F(PlatformGridTest, CutsTheLevelBoxIntoCellsRowByRow) {
    levelBox(-400, 600, -300, 100);  // 1000 x 400 px
    buildPlatformGrid();
    // The origin is the negated corner; added to a position it gives the distance from the corner.
    EXPECT_EQ(gridOriginX, 400);
    EXPECT_EQ(gridOriginY, 300);
    ASSERT_EQ(gridCellAmount, 18) << "6 columns (the last starting at the right edge), 3 rows";
    EXPECT_EQ(gridCellCol[6], 6);
    EXPECT_EQ(gridCellX[6], 600);
    EXPECT_EQ(gridCellCol[7], 1);
    EXPECT_EQ(gridCellRow[7], 2);
    EXPECT_EQ(gridCellX[7], -400);
    EXPECT_EQ(gridCellY[7], -100);
    EXPECT_EQ(gridCellY[18], 100);
    EXPECT_EQ(gridCellW[18], 200);
    EXPECT_EQ(gridCellH[18], 200);
}

TEST_F(PlatformGridTest, ALevelBoxOfMoreThan900CellsGetsExactly900) {
    levelBox(0, 29 * 100, -500000, 640);  // 30 columns, far more than 30 rows in the box
    gridCellWidth = 100;
    gridCellHeight = 100;
    buildPlatformGrid();
    // The height asks for 500640 / 100 + 1 = 5007 rows; with 30 columns the cells run out after
    // row 30.
    EXPECT_EQ(gridCellAmount, 900);
    EXPECT_EQ(gridCellCol[900], 30);
    EXPECT_EQ(gridCellRow[900], 30);
    EXPECT_EQ(gridCellY[900], -500000 + 29 * 100);
}

TEST_F(PlatformGridTest, AGridThatCannotBeBuiltIsTheRuntimeError) {
    struct Case {
        int cellWidth, cellHeight;
        int left, right, top, bottom;
        const char* field;
    };
    // 30 is the most either way. 300 / 10 + 1 makes 31 columns; in the last case the box asks for
    // 101 rows, but 900 cells in 10 columns end at row 90, still too many.
    const Case cases[] = {
        {0, 200, -400, 1000, -400, 600, "gridCellWidth 0"},
        {200, -5, -400, 1000, -400, 600, "gridCellHeight -5"},
        {10, 200, 0, 300, 0, 100, "gridCellWidth 10 gives 31 columns"},
        {100, 10, 0, 900, 0, 1000, "gridCellHeight 10 gives 90 rows"},
    };
    curMap = 12;
    for (const Case& c : cases) {
        gridCellWidth = c.cellWidth;
        gridCellHeight = c.cellHeight;
        levelBox(c.left, c.right, c.top, c.bottom);
        const std::string message = gridErrorOf();
        EXPECT_NE(message.find("Map 12"), std::string::npos) << message;
        EXPECT_NE(message.find(c.field), std::string::npos) << message;
    }
}

TEST_F(PlatformGridTest, ListsPlatformsInEveryCellWithin200PxOfTheirReach) {
    levelBox(0, 1800, 0, 200);  // 10 columns of 200 px, 2 rows
    // Ends at x 400, exactly 200 px left of column 4 (x 600).
    const int still = addBox(210, 50, 190, 20);
    const int mover = addBox(1010, 50, 100, 20);  // reaches x 1500 along its path
    platPointAmount[mover] = 1;
    platPointX[mover][1] = 1400;
    platPointY[mover][1] = 50;
    const int child = addBox(1600, 300, 10, 10);  // reaches x 1400 along its parent's path
    platParent[child] = mover;
    buildPlatformGrid();

    struct Case {
        int column;
        std::vector<int> plats;
    };
    // 1010 - 200 = 810 puts the mover in column 5 (800 to 1000), and 1500 + 200 = 1700 in column
    // 9. The child's 1400 - 200 = 1200 just touches the right edge of column 6.
    const Case cases[] = {
        {1, {still}},        {4, {still}},        {5, {mover}},
        {6, {mover, child}}, {9, {mover, child}}, {10, {child}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(listed(c.column, 1), c.plats) << "column " << c.column;
        EXPECT_EQ(listed(c.column, 2), c.plats) << "column " << c.column;
    }
}

TEST_F(PlatformGridTest, EveryListIsEmptiedForTheNextMap) {
    levelBox(0, 5800, 0, 5800);  // 30 x 30 cells of 200 px
    addBox(5700, 5700, 50, 50);
    buildPlatformGrid();
    ASSERT_FALSE(listed(30, 30).empty());

    // The new grid has 3 columns and 3 rows, so cell (30, 30) lies outside it and must be emptied
    // all the same. The box itself is still in the slot tables.
    levelBox(0, 400, 0, 400);
    buildPlatformGrid();
    EXPECT_TRUE(listed(30, 30).empty());
    EXPECT_EQ(platformInRect(5710, 5710, 5, 5, 0), 0);
}

TEST_F(PlatformGridTest, CellArithmeticCountsFromTheLevelBoxCorner) {
    struct Case {
        int position;
        int cell;
    };
    // Level box from -400 with 200 px cells: points up to one cell to the left still fall in
    // column 1, because the division cuts toward zero.
    const Case cases[] = {{-400, 1}, {-401, 1}, {-599, 1},  {-600, 0},  {-201, 1},
                          {-200, 2}, {1000, 8}, {5399, 29}, {5400, 30}, {5600, 31}};
    buildPlatformGrid();
    for (const Case& c : cases) {
        // Left and top are both -400, so one table serves both axes. Results past 30 come back as
        // they are: 5600 gives 31.
        EXPECT_EQ(platformCellX(c.position), c.cell) << c.position;
        EXPECT_EQ(platformCellY(c.position), c.cell) << c.position;
    }
}

TEST_F(PlatformGridTest, QueriesOutsideTheGridFindNothing) {
    const int floor = addBox(-400, -400, 300, 5);  // one-way, in cell (1, 1)
    buildPlatformGrid();
    ASSERT_EQ(platformInRect(-401, -398, 10, 10, 0), floor) << "a pixel left of the box";
    ASSERT_EQ(floorUnder(kGuy, -390, -398), floor);
    // The cell of the rectangle's top left corner decides: -601 falls in column 0, so the floor is
    // missed although the 500 px of width reach over it.
    EXPECT_EQ(platformInRect(-601, -398, 500, 10, 0), 0);
    EXPECT_EQ(floorUnder(kGuy, -390, -601), 0);
    EXPECT_EQ(ceilingAbove(kGuy, 5601, 0, 0), 0);
    EXPECT_EQ(platformInRect(2000000000, 2000000000, 1, 1, 0), 0);
}

TEST_F(PlatformGridTest, FloorUnderFindsOneWayBoxesUnderTheFeet) {
    const int solid = addBox(0, 100, 200, 10);
    const int ledge = addBox(0, 100, 200, 8);
    buildPlatformGrid();
    // The solid box comes first in the list at the same height, yet the ledge is the answer below:
    // a plain box 10 px high is solid, and floorUnder passes over it.
    ASSERT_EQ(platOneWay[solid], 0);
    struct Case {
        int x, y;
        int plat;
    };
    // Half width 10: the feet reach the box from 10 px beyond either end.
    const Case cases[] = {{50, 100, ledge}, {50, 109, ledge}, {50, 110, 0},      {50, 99, 0},
                          {-9, 105, ledge}, {-10, 105, 0},    {209, 105, ledge}, {210, 105, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(floorUnder(kGuy, c.x, c.y), c.plat) << c.x << ", " << c.y;
}

TEST_F(PlatformGridTest, FloorUnderAsksTheFeetPolygonOnOutlines) {
    // A six-point ledge whose right end drops 10 px, so that it is solid: the feet stand on its
    // band far from vertices 1 to 3.
    const int plat = ++platAmount;
    const float xs[] = {0, 100, 200, 200, 100, 0};
    const float ys[] = {100, 100, 110, 140, 140, 140};
    // The last index, not the count: the six points are 0 to 5.
    platPolyAmount[plat] = 5;
    for (int i = 0; i <= 5; ++i) {
        platPolyAX[plat][i] = xs[i];
        platPolyAY[plat][i] = ys[i];
    }
    platX[plat] = 0;
    platY[plat] = 100;
    platW[plat] = 200;
    platH[plat] = 40;
    zBodyPolyLast[kGuy] = 0;  // one foot point at the feet
    zx[kGuy] = 20;
    zy[kGuy] = 105;
    buildPlatformGrid();
    ASSERT_EQ(platOneWay[plat], 0);
    EXPECT_EQ(floorUnder(kGuy, 20, 105), plat) << "solid outlines are stood on too";
    zy[kGuy] = 125;
    EXPECT_EQ(floorUnder(kGuy, 20, 125), 0) << "below the 20 px band";
}

TEST_F(PlatformGridTest, CeilingAboveFindsBoxesTheHeadRunsInto) {
    const int roof = addBox(0, 100, 200, 20);  // from y 100 to 120
    buildPlatformGrid();
    struct Case {
        int x, y, height;
        int plat;
    };
    const Case cases[] = {
        {50, 150, 40, roof},  // head at 110
        {50, 160, 40, 0},     // head at 120, the underside
        {50, 190, 0, roof},   // 0 takes the body height of 80
        {50, 103, 40, 0},     // feet within 3 px of the top
        {50, 104, 40, roof},  // feet just inside
        {-9, 150, 40, roof},  // beyond the end by less than the half width
        {-10, 150, 40, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ceilingAbove(kGuy, c.x, c.y, c.height), c.plat) << c.x << ", " << c.y;
}

TEST_F(PlatformGridTest, CeilingAboveSkipsThinOffIgnoredAndLiquidPlatforms) {
    addBox(0, 100, 200, 5);  // too thin
    const int off = addBox(0, 100, 200, 20);
    const int ignored = addBox(0, 100, 200, 20);
    const int liquid = addBox(0, 100, 200, 20);
    // Last in the list, so it is found only when the four before it are passed over. The head at
    // 150 - 45 = 105 is within its 100 to 106.
    const int roof = addBox(0, 100, 200, 6);
    platIgnore[ignored] = 2;
    platLiquid[liquid] = 1;
    buildPlatformGrid();
    platOn[off] = 0;
    EXPECT_EQ(ceilingAbove(kGuy, 50, 150, 45), roof);
}

TEST_F(PlatformGridTest, OutsidePlatformXTestsTheSideEdges) {
    const int plat = addBox(100, 0, 50, 10);
    struct Case {
        float x;
        int outside;
    };
    // A position exactly on an edge is outside, and the half width of 10 plays no part: 99.5 is
    // outside too.
    const Case cases[] = {{99.5f, 1}, {100, 1}, {100.5f, 0}, {149.5f, 0}, {150, 1}, {400, 1}};
    for (const Case& c : cases) {
        zx[kGuy] = c.x;
        EXPECT_EQ(outsidePlatformX(plat, kGuy), c.outside) << c.x;
    }
}

TEST_F(PlatformGridTest, PlatformInRectReturnsTheFirstMatchInListOrder) {
    const int ledge = addBox(0, 100, 200, 8);
    // Its y is cut to 100, which the rectangle's bottom at 80 + 20 still touches; at 100.9 it
    // would be missed.
    const int lower = addBox(0.9f, 100.9f, 200, 40);
    const int higher = addBox(0, 100, 200, 40);
    buildPlatformGrid();
    EXPECT_EQ(platformInRect(50, 80, 10, 20, 0), ledge) << "edges that touch count";
    EXPECT_EQ(platformInRect(50, 80, 10, 20, 1), lower) << "one-way skipped; x, y cut";
    platOn[lower] = 0;
    EXPECT_EQ(platformInRect(50, 80, 10, 20, 1), higher);
    EXPECT_EQ(platformInRect(50, 79, 10, 20, 1), 0);
}

TEST_F(PlatformGridTest, APlatformExcludedByDifficultyIsNeverFoundByPosition) {
    const int plat = addBox(-300, 100, 200, 8);
    // The build parks it at x -50000, so queries at its old place, -300 to -100, come up empty.
    platDifficulty[plat] = 4;  // hard and above
    buildPlatformGrid();
    EXPECT_EQ(platX[plat], -50000);
    EXPECT_EQ(floorUnder(kGuy, -250, 102), 0);
    EXPECT_EQ(platformInRect(-250, 100, 10, 10, 0), 0);
}

}  // namespace
