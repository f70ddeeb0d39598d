/*
 * Fills the action tables of a platform and checks when its conditions hold and what its actions
 * then do. An action compares an entry of specialEventValue or openMap with a constant; once that
 * holds, it changes an event or special value, or adds an object or character, and platActDone
 * marks it as run. Strike conditions and the hub platform are checked against the character slots,
 * and the map preview is read back from its file. The state lives in global tables, so the
 * fixtures reset them around each test.
 */
#include "world/platform_conditions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <vector>

#include "characters/character_slots.h"
#include "characters/character_type_fixture.h"
#include "frontend/progress_file.h"
#include "gameobjects/object_pool.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "support/object_type_stand_in.h"
#include "support/program_folder.h"
#include "world/platforms.h"
#include "world/trigger_areas.h"
#include "world/world_reset.h"

namespace {

constexpr int kPlat = 3;

// With the defaults the condition holds after a reset: specialEventValue[1] is 0 and operator 1
// finds it equal to the value 0. A test that only cares about the effect sets just the kind,
// target and arguments.
struct Action {
    int index = 1;
    int table = 1;  // 1 special values, else map unlocks
    int op = 1;
    int value = 0;
    int kind = 0;
    int target = 0;
    int arg = 0;
    int x = 0;
    int y = 0;
};

// Platform kPlat, a 100 x 20 box at (200, 400), carrying the actions.
void placeActions(const std::vector<Action>& actions) {
    platX[kPlat] = 200.0f;
    platY[kPlat] = 400.0f;
    platW[kPlat] = 100;
    platH[kPlat] = 20;
    platOn[kPlat] = 1;
    platAmount = std::max(platAmount, kPlat);
    platActAmount[kPlat] = int(actions.size());
    for (size_t i = 0; i < actions.size(); ++i) {
        // Action slots count from 1: actions[0] goes to slot 1, the number the tests pass to
        // platformConditionMet.
        const int n = int(i) + 1;
        const Action& a = actions[i];
        platActIndex[kPlat][n] = a.index;
        platActTable[kPlat][n] = a.table;
        platActOp[kPlat][n] = a.op;
        platActValue[kPlat][n] = a.value;
        platActKind[kPlat][n] = a.kind;
        platActTarget[kPlat][n] = a.target;
        platActArg[kPlat][n] = a.arg;
        platActX[kPlat][n] = a.x;
        platActY[kPlat][n] = a.y;
    }
}

class PlatformConditionsTest : public testing::Test {
  protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }
    static void resetAll() {
        resetGameTables();
        // The conditions read these two tables, so a value left by one case would decide the next
        // one.
        std::fill(std::begin(openMap), std::end(openMap), 0);
        std::fill(std::begin(specialEventValue), std::end(specialEventValue), 0);
    }
};

TEST_F(PlatformConditionsTest, OperatorsCompareTheTableValueWithTheConstant) {
    struct Case {
        int op, v, c, holds;
    };
    // Operators 3, 4 and 5 are greater, at most and less. 1 and 2 both hold for 3 against 3 and
    // fail for 2 against 3. 0 and 6 are no operators and fail even on equal values.
    const Case cases[] = {
        {1, 3, 3, 1}, {1, 2, 3, 0}, {2, 3, 3, 1}, {2, 2, 3, 0}, {3, 4, 3, 1}, {3, 3, 3, 0},
        {4, 3, 3, 1}, {4, 4, 3, 0}, {5, 2, 3, 1}, {5, 3, 3, 0}, {0, 3, 3, 0}, {6, 3, 3, 0},
    };
    for (const Case& c : cases) {
        for (int table : {1, 0}) {
            resetAll();
            // The same index is used for both tables and the other table stays 0, so reading the
            // wrong one shows up: 4 > 3 holds, 0 > 3 does not.
            placeActions({{.index = 7, .table = table, .op = c.op, .value = c.c}});
            (table == 1 ? specialEventValue : openMap)[7] = c.v;
            EXPECT_EQ(platformConditionMet(kPlat, 1), c.holds)
                << "op " << c.op << " v " << c.v << " c " << c.c << " table " << table;
        }
    }
}

TEST_F(PlatformConditionsTest, IndicesOutsideTheTablesNeverHold) {
    // Index 0 never holds, whatever the operator; indices past the tables read 0.
    placeActions({{.index = 0, .op = 1, .value = 0},
                  {.index = -4, .op = 4, .value = 5},
                  {.index = 201, .table = 1, .op = 1, .value = 0},
                  {.index = 900, .table = 2, .op = 1, .value = 0}});
    EXPECT_EQ(platformConditionMet(kPlat, 1), 0);
    // Read as 0, the entry at -4 would satisfy "at most 5"; a negative index is refused just as 0
    // is.
    EXPECT_EQ(platformConditionMet(kPlat, 2), 0);
    EXPECT_EQ(platformConditionMet(kPlat, 3), 1);
    EXPECT_EQ(platformConditionMet(kPlat, 4), 1);
    EXPECT_EQ(platformConditionMet(kPlat, 0), 0);
    EXPECT_EQ(platformConditionMet(0, 1), 0);
}

// An action runs as soon as its condition holds, and only once per level load.
TEST_F(PlatformConditionsTest, ActionRunsOnceWhenItsConditionFirstHolds) {
    // The unlock of map 5 has to exceed 0, so nothing happens until openMap[5] is set; then event
    // 9 becomes 1 - 0 = 1.
    placeActions({{.index = 5, .table = 2, .op = 3, .value = 0, .kind = 2, .target = 9}});
    EXPECT_EQ(runPlatformActions(kPlat), 0);
    EXPECT_EQ(EventN[9], 0);
    openMap[5] = 1;
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_EQ(runPlatformActions(kPlat), 0);
    EXPECT_EQ(EventN[9], 1);
    EXPECT_EQ(platActDone[kPlat][1], 1);
}

TEST_F(PlatformConditionsTest, ActionKinds) {
    standInObjectType(60, 1);
    EventN[4] = 2;
    EventN[6] = 1;
    EventN[7] = std::numeric_limits<int>::min();
    // The first eight conditions hold by default, so one call runs them all. The ninth has index
    // 0, never holds, and so leaves event 6 at 11 instead of 50.
    placeActions({
        {.kind = 1, .target = 60, .x = 30, .y = -10},  // spawn
        {.kind = 2, .target = 4},                      // 1 - 2
        {.kind = 3, .target = 6, .arg = 11},
        {.kind = 4, .target = 12, .arg = 13},
        {.kind = 2, .target = 101},  // past the events: nothing
        {.kind = 4, .target = 0, .arg = 13},
        {.kind = 9, .target = 6, .arg = 99},  // no such kind: done, nothing happens
        {.kind = 2, .target = 7},             // 1 - the least Int, kept an Int
        {.index = 0, .kind = 3, .target = 6, .arg = 50},
    });
    runPlatformActions(kPlat);

    ASSERT_EQ(objOn[1], 1);
    EXPECT_EQ(objType[1], 60);
    // The spawn offset counts from the platform's corner: 200 + 30 and 400 - 10.
    EXPECT_EQ(xobj[1], 230.0f);
    EXPECT_EQ(yobj[1], 390.0f);
    EXPECT_EQ(objOwner[1], 1);
    EXPECT_EQ(objDir[1], 2);
    EXPECT_EQ(EventN[4], -1);
    EXPECT_EQ(EventN[6], 11);
    // 1 minus -2147483648 is 2147483649, two more than an int holds, so the result stops at the
    // maximum instead of wrapping to a negative number.
    EXPECT_EQ(EventN[7], std::numeric_limits<int>::max());
    EXPECT_EQ(specialEventValue[12], 13);
    EXPECT_EQ(specialEventValue[0], 0);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(platActDone[kPlat][n], 1) << n;
    EXPECT_EQ(platActDone[kPlat][9], 0);
}

TEST_F(PlatformConditionsTest, StrikeConditionsOfACharacter) {
    struct Case {
        const char* what;
        int reqType, minWeight, minImpact, reqAni;
        float dy;  // the character's fall this frame
        int matches;
    };
    // The character: type 8, weight 5, animation 3, fell dy px.
    const Case cases[] = {
        {"nothing asked", 0, 0, 0, 0, 0.0f, 1}, {"type", 8, 0, 0, 0, 0.0f, 1},
        {"other type", 9, 0, 0, 0, 0.0f, 0},    {"weight", 0, 5, 0, 0, 0.0f, 1},
        {"too light", 0, 6, 0, 0, 0.0f, 0},     {"impact", 0, 0, 10, 0, 21.0f, 1},
        {"soft fall", 0, 0, 10, 0, 8.0f, 0},    {"middle fall", 0, 0, 10, 0, 15.0f, 0},
        {"animation", 0, 0, 0, 3, 0.0f, 1},     {"other animation", 0, 0, 0, 4, 0.0f, 0},
    };
    // A requirement of 0 is not asked. Weight 5 meets a minimum of 5, while a minimum impact of 10
    // is missed by a 15 px fall and met by 21 px, so the impact is not simply the fall in pixels.
    for (const Case& c : cases) {
        resetAll();
        placeActions({});
        zOn[1] = 1;
        curGuy[1] = 8;
        zWeight[1] = 5;
        zAniType[1] = 3;
        zx[1] = zOldX[1] = 250.0f;
        zy[1] = 400.0f;
        zOldY[1] = 400.0f - c.dy;
        platReqType[kPlat] = c.reqType;
        platMinWeight[kPlat] = c.minWeight;
        platMinImpact[kPlat] = c.minImpact;
        platReqAniType[kPlat] = c.reqAni;
        EXPECT_EQ(platformTriggerMatches(kPlat, 1), c.matches) << c.what;
    }
}

TEST_F(PlatformConditionsTest, HubPlatformUnderTheFeetOfPlayerOne) {
    placeActions({{.index = 2, .table = 2, .op = 1, .value = 1, .kind = 3, .target = 5, .arg = 4}});
    platStageMap[kPlat] = 20;
    // A second platform far away keeps its own action.
    platX[1] = 900.0f;
    platY[1] = 400.0f;
    platW[1] = 50;
    platH[1] = 20;
    platActAmount[1] = 1;
    platActIndex[1][1] = 2;
    platActTable[1][1] = 2;
    platActOp[1][1] = 1;
    platActValue[1][1] = 1;
    platActKind[1][1] = 3;
    platActTarget[1][1] = 6;
    platActArg[1][1] = 8;
    openMap[2] = 1;
    zx[1] = 250.0f;
    zy[1] = 401.0f;
    // A leftover hub number, to show that the run writes 0 when no platform qualifies.
    zPlatHub[1] = 1;

    runAllPlatformActions();
    EXPECT_EQ(zPlatHub[1], 0);  // stage 20 is still locked
    // Actions depend on their own conditions alone: those of both platforms run, with the stage
    // locked and the character on only one of them.
    EXPECT_EQ(EventN[5], 4);
    EXPECT_EQ(EventN[6], 8);

    openMap[20] = 1;
    runAllPlatformActions();
    EXPECT_EQ(zPlatHub[1], kPlat);
    platStageMap[kPlat] = 0;
    zy[1] = 380.0f;  // off the platform
    runAllPlatformActions();
    EXPECT_EQ(zPlatHub[1], 0);
}

TEST_F(PlatformConditionsTest, MapPreviewIsTheScreenScaledDown) {
    ProgramFolder folder;
    ASSERT_TRUE(Graphics(1024, 768, 0));
    std::filesystem::create_directories(folder.file("maps"));
    curMap = 12;
    SetClsColor(255, 0, 0);
    Cls();
    EXPECT_EQ(printed(saveMapPreview), "pic saved on maps/_12.png\n");
    Pixmap preview;
    bool alpha = false;
    ASSERT_TRUE(LoadPixmapPNG(folder.file("maps/_12.png").string(), preview, alpha));
    EXPECT_EQ(preview.width, 600);
    EXPECT_EQ(preview.height, 338);
    // The middle of the 600 x 338 picture. The mask drops the low byte, so only the three colour
    // bytes count: full red, no green or blue.
    EXPECT_EQ(preview.pixel(300, 169) & 0xFFFFFF00u, 0xFF000000u);
}

// Adds character type 7 and cleared world tables to the base fixture, for actions that bring in
// characters. The base set-up comes first and its tear-down last, so the additions live inside it.
class PlatformCharacterActionTest : public CharacterTypeTest {
  protected:
    void SetUp() override {
        CharacterTypeTest::SetUp();
        resetWorldTables();
        zzamount = platAmount = 0;
        write(bareType(7));
    }
    void TearDown() override {
        resetWorldTables();
        zzamount = platAmount = 0;
        CharacterTypeTest::TearDown();
    }
};

// A kind-5 action adds the character at the platform, facing as its argument says.
TEST_F(PlatformCharacterActionTest, AddedCharacterFacesAsTheActionSays) {
    placeActions({{.kind = 5, .target = 7, .arg = 4, .x = 20, .y = -1},
                  {.kind = 5, .target = 7, .arg = 2, .x = 60, .y = -1}});
    printed([] { runPlatformActions(kPlat); });
    // Added characters take slots from 5 on, even with zzamount at 0: the first action's goes to
    // 5, the second's to 6.
    ASSERT_EQ(zOn[5], 1);
    ASSERT_EQ(zOn[6], 1);
    EXPECT_EQ(curGuy[5], 7);
    EXPECT_EQ(zAniFace[5], 4);
    EXPECT_EQ(zAniFace[6], 2);
    EXPECT_EQ(zOldX[5], 220.0f);
    EXPECT_EQ(zOldY[5], 399.0f);
}

}  // namespace
