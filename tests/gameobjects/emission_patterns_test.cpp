/*
 * Fires bursts through emitObjects from a single emitter and checks what they leave in the object
 * arrays: places, speeds, headings, rotations and types. The fixture sets up the emitter, emit
 * fires a burst of sparks, and emitted, headings and rotations read the new objects back in slot
 * order. Objects stay in the arrays between bursts, so tests that run several cases call SetUp
 * again before each one. Where chance is involved the generator is seeded first, and one test
 * replays the same seed to predict every object.
 */
#include "gameobjects/emission_patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_types.h"
#include "platform/numbers.h"
#include "shared/facing.h"
#include "shared/slot_counts.h"
#include "support/game_tables.h"
#include "support/object_type_stand_in.h"

namespace {

constexpr int kSpark = 12;  // 10 px high, in spot 1
constexpr int kSmoke = 7;   // in spot 2
constexpr int kEmitter = 1;
constexpr float kSpeed = 10.0f;
constexpr int kDistance = 100;

// An emitter object in slot 1 at (500, 300) owned by character 3 of team 2; what it emits
// starts at slot 2.
class EmissionTest : public testing::Test {
  protected:
    void SetUp() override {
        resetGameTables();
        standInObjectType(kSpark, 1);
        standInObjectType(kSmoke, 2);
        objTypeHeight[1] = 10;
        objOn[kEmitter] = 1;
        objAmount = 1;
        xobj[kEmitter] = 500.0f;
        yobj[kEmitter] = 300.0f;
        objOwner[kEmitter] = 3;
        objTeam[kEmitter] = 2;
        // Unlike kSpeed, so the rectangle test can tell objects that take over the emitter's
        // motion from objects given the burst's speed.
        objXspeed[kEmitter] = 1.5f;
        objYspeed[kEmitter] = -2.0f;
    }
    void TearDown() override { resetGameTables(); }

    // A burst of sparks from the emitter at (500, 300).
    static void emit(int pattern, int count, int from, int to, int facing = kFaceRight,
                     int distance = kDistance) {
        // emitObjects takes the distance before the count, the reverse of emit's own order. Some
        // patterns read these numbers and the two angles as sizes or offsets instead.
        emitObjects(0, 500, 300, facing, kSpark, pattern, distance, count, kSpeed, from, to,
                    kEmitter, 0);
    }

    // Starts at 2 to leave the emitter out. The slots come in rising order, and the expected lists
    // below count on that being the order in which the objects were made.
    static std::vector<int> emitted() {
        std::vector<int> slots;
        for (int obj = 2; obj <= kMaxObjects; ++obj) {
            if (objOn[obj] == 1) slots.push_back(obj);
        }
        return slots;
    }

    // The direction each emitted object flies in, in whole degrees.
    static std::vector<int> headings() {
        std::vector<int> angles;
        for (int obj : emitted()) {
            // The y axis grows downward, so a positive heading points down: speeds (0, 10) give
            // 90. Rounding absorbs the float error of the stored speeds.
            const double degrees =
                std::atan2(objYspeed[obj], objXspeed[obj]) * 180.0 / 3.14159265358979;
            angles.push_back(static_cast<int>(std::lround(degrees)));
        }
        return angles;
    }

    static std::vector<int> rotations() {
        std::vector<int> turns;
        for (int obj : emitted())
            turns.push_back(static_cast<int>(objRotation[obj]));
        return turns;
    }
};

// The step is the whole-number part of the range over count - 1: 0 to 100 with 4 objects steps by
// 33 and ends at 99, not 100. Facing left turns each angle a into 180 - a, while the rotation of a
// turned object becomes -a, so 10 flies at 170 but is rotated by -10.
TEST_F(EmissionTest, FansStepFromTheStartAngleAndMirrorFacingLeft) {
    const struct {
        const char* what;
        int pattern, from, to, count, facing;
        std::vector<int> angles;
        std::vector<int> turns;  // patterns 2 and 4 only
    } cases[] = {
        {"right", 0, 0, 90, 4, 2, {0, 30, 60, 90}, {0, 0, 0, 0}},
        {"left", 0, 0, 90, 4, 4, {180, 150, 120, 90}, {0, 0, 0, 0}},
        {"integer step", 0, 0, 100, 4, 2, {0, 33, 66, 99}, {0, 0, 0, 0}},
        {"another facing falls from the start", 0, 10, 70, 3, 3, {10, -20, -50}, {0, 0, 0}},
        {"count 0 is one object", 0, 20, 90, 0, 2, {20}, {0}},
        {"turned right", 2, 10, 40, 4, 2, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {"turned left", 2, 10, 40, 4, 4, {170, 160, 150, 140}, {-10, -20, -30, -40}},
        {"turned, random speed", 4, 10, 40, 4, 4, {170, 160, 150, 140}, {-10, -20, -30, -40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();  // a fresh emitter
        emit(c.pattern, c.count, c.from, c.to, c.facing);
        auto angles = headings();
        for (int& angle : angles) {
            // A y speed a hair below zero makes atan2 give -180 instead of 180. Both are the same
            // heading, and the tables write it as 180.
            if (angle < -180 + 1) angle += 360;
        }
        EXPECT_EQ(angles, c.angles);
        EXPECT_EQ(rotations(), c.turns);
    }
}

// Each object starts 100 px from the emitter along its own angle: angle 0 puts the first spot at
// (600, 300), angle 90 the second at (500, 400).
TEST_F(EmissionTest, EachObjectStartsAtItsOffsetWithItsMiddleOnItAndTheEmittersSide) {
    emit(0, 2, 0, 90);
    const auto slots = emitted();
    ASSERT_EQ(slots.size(), 2u);
    // 10 px high, so the bottom lies 5 px below the spot, y growing downward.
    EXPECT_EQ(xobj[slots[0]], 600.0f);
    EXPECT_EQ(yobj[slots[0]], 305.0f);
    EXPECT_EQ(xobj[slots[1]], 500.0f);
    EXPECT_EQ(yobj[slots[1]], 405.0f);
    EXPECT_FLOAT_EQ(objXspeed[slots[0]], kSpeed);
    EXPECT_NEAR(objYspeed[slots[0]], 0.0f, 1e-5);
    for (int obj : slots) {
        EXPECT_EQ(objOwner[obj], 3);
        EXPECT_EQ(objTeam[obj], 2);
        EXPECT_EQ(objDir[obj], 2);
    }
    EXPECT_EQ(objBurstDone[kEmitter], 1);
}

TEST_F(EmissionTest, RandomSpeedsStayWithinTwoAboveTheSpeed) {
    SeedRnd(5);
    emit(4, 30, 0, 90);
    emit(3, 30, 0, 0);
    for (int obj : emitted()) {
        // Pattern 3 adds separate random amounts to the x and y speeds, yet the length stays in
        // range: its square is a weighted mean of the two squared speeds, so it lies between 10
        // and 12 squared. The margin of 1e-3 is for float rounding.
        const double speed = std::hypot(objXspeed[obj], objYspeed[obj]);
        EXPECT_GE(speed, kSpeed - 1e-3);
        EXPECT_LE(speed, kSpeed + 2.0 + 1e-3);
    }
}

// The step is 360 / count without its fraction: seven objects step by 51, so the last lies at 306,
// read back as -54, and the gap that closes the ring is 54 wide.
TEST_F(EmissionTest, RingsGoRoundByWholeSteps) {
    const struct {
        const char* what;
        int count, facing;
        std::vector<int> angles;
    } cases[] = {
        {"seven", 7, 2, {0, 51, 102, 153, -156, -105, -54}},
        {"count 0 is one object", 0, 2, {0}},
        {"left starts at 180 and falls", 4, 4, {180, 90, 0, -90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();  // a fresh emitter
        emit(1, c.count, 0, 0, c.facing);
        EXPECT_EQ(headings(), c.angles);
    }
}

TEST_F(EmissionTest, ARectangleLinesItsFourSidesAndMovesWithTheEmitter) {
    // Here the two angles are the width and height, and the distance is the number of steps along
    // a side: 40 / 2 and 20 / 2.
    emit(5, 2, 40, 20, 4, 2);  // 40 wide, 20 high; x step 20, y step 10
    std::vector<std::pair<int, int>> spots;
    for (int obj : emitted()) {
        spots.emplace_back(static_cast<int>(xobj[obj]), static_cast<int>(yobj[obj]));
        EXPECT_EQ(objDir[obj], 2);
        EXPECT_EQ(objXspeed[obj], 1.5f);
        EXPECT_EQ(objYspeed[obj], -2.0f);
        EXPECT_EQ(objOwner[obj], 3);
    }
    // In the order made: top, bottom, left, right. The rectangle is centred on x 500 and stands on
    // y 300. A side stops one step short of its far end, so the corner at (480, 280) gets two
    // objects and the one at (520, 300) none.
    const std::vector<std::pair<int, int>> expected = {
        {480, 280}, {500, 280}, {480, 300}, {500, 300},
        {480, 280}, {480, 290}, {520, 280}, {520, 290},
    };
    EXPECT_EQ(spots, expected);
}

TEST_F(EmissionTest, ARectangleOfNoStepStopsAtItsWidthAndOneOfNoDistanceAtNothing) {
    // The distance asks for five steps, but 3 / 5 is 0 in whole numbers; the row then ends after
    // three objects, as many as the width. The sides, of height 0, get none.
    emit(5, 1, 3, 0, 2, 5);  // 3 wide: the x step is 0
    EXPECT_EQ(emitted().size(), 6u) << "three on top, three at the bottom";
    SetUp();  // a fresh emitter
    emit(5, 1, 40, 20, 2, 0);
    EXPECT_TRUE(emitted().empty());
}

// Pattern 6 makes one object and reads the distance and count as its x and y offset: 500 + 40 and
// 300 + 25, plus 5 for half the spark's height. Facing left mirrors the x offset to 460 and the
// heading from 30 to 150. A non-zero end angle replaces the facing.
TEST_F(EmissionTest, ASpotFollowsTheEndAngleOverTheFacing) {
    const struct {
        const char* what;
        int to, facing;
        int x, y, dir, heading;
    } cases[] = {
        {"given facing right", 0, 2, 540, 330, 2, 30},
        {"given facing left", 0, 4, 460, 330, 4, 150},
        {"end angle 4 faces left", 4, 2, 460, 330, 4, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();  // a fresh emitter
        emitObjects(0, 500, 300, c.facing, kSpark, 6, 40, 25, kSpeed, 30, c.to, kEmitter, 0);
        const auto slots = emitted();
        ASSERT_EQ(slots.size(), 1u);
        EXPECT_EQ(xobj[slots[0]], static_cast<float>(c.x));
        EXPECT_EQ(yobj[slots[0]], static_cast<float>(c.y));
        EXPECT_EQ(objDir[slots[0]], c.dir);
        EXPECT_EQ(headings(), std::vector<int>{c.heading});
    }
}

// Angles drawn from 20 to 60 are mirrored to 120 to 160. Unlike patterns 2 and 4, the rotation is
// the mirrored angle itself, not the negated one, and the direction stays 2 though the burst faces
// left.
TEST_F(EmissionTest, ARandomFanTurnsEachObjectToItsOwnAngle) {
    SeedRnd(11);
    emit(7, 20, 20, 60, 4);
    ASSERT_EQ(emitted().size(), 20u);
    for (int obj : emitted()) {
        const int turn = static_cast<int>(objRotation[obj]);
        EXPECT_GE(turn, 120);
        EXPECT_LE(turn, 160);
        EXPECT_EQ(objDir[obj], 2);
    }
}

// Type 0 leaves the burst unmarked, while an unknown pattern marks it done without making an
// object.
TEST_F(EmissionTest, TypeZeroEmitsNothingAndAnUnknownPatternOnlyMarksTheEmitter) {
    emitObjects(0, 500, 300, 2, 0, 0, 0, 3, kSpeed, 0, 90, kEmitter, 0);
    EXPECT_TRUE(emitted().empty());
    EXPECT_EQ(objBurstDone[kEmitter], 0);
    emit(9, 3, 0, 90);
    EXPECT_TRUE(emitted().empty());
    EXPECT_EQ(objBurstDone[kEmitter], 1);
}

TEST_F(EmissionTest, AnEmitterOfMoreTypesRepeatsTheBurstOnceForEach) {
    objAiKind[kEmitter] = 15;
    objAiParam1[kEmitter] = kSmoke;
    objAiParam2[kEmitter] = 0.0f;
    emit(0, 2, 0, 90);
    std::vector<int> types;
    for (int obj : emitted())
        types.push_back(objType[obj]);
    EXPECT_EQ(types, (std::vector<int>{kSpark, kSpark, kSmoke, kSmoke}));

    // Facing left the repeat gets the end angle the fan left mirrored.
    SetUp();  // a fresh emitter
    objAiKind[kEmitter] = 15;
    // The types kept in float fields lose their fraction: 7.9 still means smoke, type 7.
    objAiParam4[kEmitter] = static_cast<float>(kSmoke) + 0.9f;
    emit(0, 4, 0, 60, 4);
    // The first fan steps by 20 up to 60, whose mirror is 120. The repeat takes that 120 as its
    // end angle, so it steps by 40, and mirroring gives 180, 140, 100, 60.
    EXPECT_EQ(headings(), (std::vector<int>{180, 160, 140, 120, 180, 140, 100, 60}));
}

TEST_F(EmissionTest, AnEmitterOfRandomTypesDrawsEachAndLeavesOutTheGaps) {
    SeedRnd(3);
    objAiKind[kEmitter] = 16;
    objBurstType[kEmitter] = kSmoke;  // the other four are 0
    // One type in five is real, so about ten of the fifty objects can be expected to appear.
    emit(1, 50, 0, 0);
    const auto slots = emitted();
    EXPECT_GT(slots.size(), 0u);
    EXPECT_LT(slots.size(), 50u);
    for (int obj : slots)
        EXPECT_EQ(objType[obj], kSmoke);
}

// The random draws of each object come in the order it is made: its angle (pattern 7), its type,
// then its speed; an object left out still draws its speed. The same seed replays the burst.
TEST_F(EmissionTest, RandomDrawsFollowTheMakingOfEachObject) {
    // In the order the emitter's five type fields are numbered for the draw: objBurstType first,
    // then parameters 1 to 4. The 0 is a gap that makes no object.
    const int types[] = {kSpark, kSmoke, 0, kSpark, kSmoke};
    constexpr int kCount = 8;
    for (int pattern : {3, 4, 7}) {
        SCOPED_TRACE(pattern);
        SetUp();  // a fresh emitter
        objAiKind[kEmitter] = 16;
        objBurstType[kEmitter] = types[0];
        objAiParam1[kEmitter] = types[1];
        objAiParam2[kEmitter] = static_cast<float>(types[2]);
        objAiParam3[kEmitter] = types[3];
        objAiParam4[kEmitter] = static_cast<float>(types[4]);
        struct Made {
            int type;
            double xSpeed, ySpeed;
        };
        std::vector<Made> expected;
        SeedRnd(3);
        for (int k = 0; k < kCount; ++k) {
            // Eight objects in a ring lie 45 degrees apart. Pattern 4 is fired below with both
            // angles 0, so its fan has no spread.
            double angle = pattern == 3 ? 45.0 * k : 0.0;
            if (pattern == 7) angle = Rand(0, 90);
            const int type = types[Rand(1, 5) - 1];
            double xSpeed = kSpeed;
            double ySpeed = kSpeed;
            // The number of draws matters as much as their ranges: pattern 3 takes two for the
            // speed, the others one. A draw too many or too few would shift every later object.
            if (pattern == 3) {
                xSpeed += Rand(0, 2);
                ySpeed += Rand(0, 2);
            } else {
                xSpeed = ySpeed = Rand(10, 12);  // from the speed to two above it
            }
            // Comes after the speed draw, so a gap uses up its random numbers too.
            if (type != 0) expected.push_back({type, Cos(angle) * xSpeed, Sin(angle) * ySpeed});
        }
        // Back to the same seed, so the real burst meets the very numbers the prediction used.
        SeedRnd(3);
        emit(pattern, kCount, 0, pattern == 7 ? 90 : 0);
        const auto slots = emitted();
        EXPECT_EQ(slots.size(), expected.size());
        // The size check above does not stop the test, so the shorter list bounds the loop.
        for (size_t k = 0; k < std::min(slots.size(), expected.size()); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(objType[slots[k]], expected[k].type);
            EXPECT_NEAR(objXspeed[slots[k]], expected[k].xSpeed, 1e-4);
            EXPECT_NEAR(objYspeed[slots[k]], expected[k].ySpeed, 1e-4);
        }
    }
}

TEST_F(EmissionTest, AForcedColourIsHandedDownOnlyWhenAsked) {
    objAiKind[kEmitter] = 19;
    objColorR[kEmitter] = 10;
    objColorG[kEmitter] = 20;
    objColorB[kEmitter] = 30;
    for (int asked : {1, 0}) {
        objAiParam3[kEmitter] = asked;
        emit(0, 1, 0, 0);
        // The first pass's spark is still there, so the newest object is the last one listed.
        const int obj = emitted().back();
        EXPECT_EQ(objColorR[obj], asked == 1 ? 10 : 255);
        EXPECT_EQ(objColorB[obj], asked == 1 ? 30 : 255);
    }
}

TEST_F(EmissionTest, AttachedChildrenKeepTheirOffsetAndOrbitersTheirAngle) {
    objChildAttach[kEmitter] = 1;
    objHeight[kEmitter] = 40;
    // Type tables are indexed by spot, not by type number; SetUp put the spark in spot 1.
    objTypeAiKind[1] = 5;  // sparks orbit their parent
    emitObjects(0, 500, 300, 2, kSpark, 6, 30, 40, 0.0f, 0, 0, kEmitter, 0);
    const int obj = emitted().at(0);
    EXPECT_EQ(objParent[obj], kEmitter);
    EXPECT_EQ(objAttachX[obj], 30);
    // The y offset of 40 plus half the spark's height of 10, as the attachment is measured to its
    // bottom.
    EXPECT_EQ(objAttachY[obj], 45);
    EXPECT_EQ(objChildAttach[obj], 3);
    // Middles: the spark's on its spot (530, 340), the emitter's at (500, 280).
    EXPECT_EQ(objOrbitAngle[obj], 63);
    EXPECT_NEAR(objOrbitDist[obj], std::hypot(30.0, 60.0), 1e-3);
}

// Two slots are left for four sparks, so two are made and each of the other two prints an error
// line. Slot 0 holds no object, and its speeds and place must stay at zero when a spark finds no
// room.
TEST_F(EmissionTest, AFullPoolEmitsWhatFitsAndWritesNothingIntoSlotZero) {
    for (int obj = 1; obj <= kMaxObjects - 2; ++obj)
        objOn[obj] = 1;
    objAmount = kMaxObjects - 2;
    testing::internal::CaptureStdout();
    emit(0, 4, 0, 90);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR:2000 objects taken\nERROR:2000 objects taken\n");
    EXPECT_EQ(objOn[kMaxObjects - 1] + objOn[kMaxObjects], 2);
    EXPECT_EQ(objXspeed[0], 0.0f);
    EXPECT_EQ(objYspeed[0], 0.0f);
    EXPECT_EQ(yobj[0], 0.0f);
}

}  // namespace
