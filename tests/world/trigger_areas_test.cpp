/*
 * Runs the trigger scan one frame at a time over tiny maps and checks who or what sets off an
 * area, under which conditions, and what a firing leaves in the shared game tables. A test loads
 * its triggers, puts characters or objects in place by writing those tables, runs a frame and
 * reads counts, events and special values back. The tables are global, so a loop over cases calls
 * fresh() before it loads the next map. Triggers are numbered from 1 in load order.
 */
#include "world/trigger_areas.h"

#include <gtest/gtest.h>

#include "characters/character_slots.h"
#include "contentkit/trigger_builder.h"
#include "gameobjects/object_types.h"
#include "shared/game_state.h"
#include "shared/progress_tables.h"
#include "support/object_type_stand_in.h"
#include "world/platforms.h"
#include "world/trigger_fixture.h"

namespace {

using contentkit::HoldUp;
using contentkit::KeyPresses;
using contentkit::Once;
using contentkit::ToggleSwitch;
using contentkit::trigger;
using contentkit::TriggerArea;
using contentkit::TriggerMode;
using contentkit::TriggerWho;

// Spans x 100 to 150 and y 200 to 240; the positions below are chosen against these edges.
constexpr TriggerArea kArea{100, 200, 50, 40};

// A "key presses" trigger that is never spent counts every firing in triggerCount.
contentkit::TriggerBuilder counter(TriggerMode mode) {
    return trigger(kArea, mode, KeyPresses{.frames = 1000});
}

using TriggerAreasTest = TriggerTest;

TEST_F(TriggerAreasTest, BothEdgesOfTheAreaAreInside) {
    struct Case {
        float x, y;
        int fires;
    };
    // Positions are compared with their fractions: 150.5 is outside, though cut to a whole number
    // it would pass as 150.
    const Case cases[] = {
        {100.0f, 200.0f, 1}, {150.0f, 240.0f, 1}, {125.0f, 220.0f, 1}, {150.5f, 220.0f, 0},
        {99.9f, 220.0f, 0},  {125.0f, 240.1f, 0}, {125.0f, 199.9f, 0},
    };
    for (const Case& c : cases) {
        fresh();
        load({counter(TriggerMode::presence)});
        place(1, c.x, c.y);
        frame();
        EXPECT_EQ(triggerCount[1], c.fires) << c.x << ", " << c.y;
    }
}

TEST_F(TriggerAreasTest, APresenceToggleSwitchHoldsItsEventOnlyWhileSomeoneIsInside) {
    load({trigger(kArea, TriggerMode::presence, ToggleSwitch{}).event(4)});
    place(1, 120.0f, 220.0f);
    frame();
    EXPECT_EQ(EventN[4], 1);
    frame();
    EXPECT_EQ(EventN[4], 1);
    // The trigger is not spent by its first firing, so the next scan can still put the event back
    // to 0.
    zx[1] = 400.0f;
    frame();
    EXPECT_EQ(EventN[4], 0);
}

TEST_F(TriggerAreasTest, AllPlayersFiresOnlyOnceEveryPlayerInPlayIsInside) {
    load({counter(TriggerMode::presence).who(TriggerWho::allPlayers)});
    playerAmount = 2;
    place(1, 120.0f, 220.0f);
    place(2, 400.0f, 220.0f);
    frame();
    EXPECT_EQ(triggerCount[1], 0);
    zx[2] = 130.0f;
    frame();
    EXPECT_EQ(triggerCount[1], 1);
    // The group counts as one firing, and triggerChar keeps the higher of the two slots.
    EXPECT_EQ(triggerChar[1], 2);
}

TEST_F(TriggerAreasTest, WhoDecidesWhichCharactersFireIt) {
    struct Case {
        TriggerWho who;
        int filter;
        int fires;  // by players 1 and 2 and enemies 5 (type 7) and 6 (type 8)
    };
    // Filter 0 makes ofType match every type, so it fires for all four like everyone; filter 7
    // leaves only slot 5.
    const Case cases[] = {
        {TriggerWho::players, 0, 2},
        {TriggerWho::everyone, 0, 4},
        {TriggerWho::ofType, 7, 1},
        {TriggerWho::ofType, 0, 4},
    };
    for (const Case& c : cases) {
        fresh();
        load({counter(TriggerMode::presence).who(c.who, c.filter)});
        for (int slot : {1, 2, 5, 6})
            place(slot, 120.0f, 220.0f);
        curGuy[5] = 7;
        curGuy[6] = 8;
        frame();
        EXPECT_EQ(triggerCount[1], c.fires) << "who " << int(c.who) << " filter " << c.filter;
    }
}

TEST_F(TriggerAreasTest, UpFiresOnThePressForStandingCharactersAndHoldUpWhileHeld) {
    // Only the counter needs the press itself. HoldUp follows zUpHold and writes 5 while that
    // counts and 2 when it does not.
    load({counter(TriggerMode::upPressed),
          trigger(kArea, TriggerMode::upPressed, contentkit::HoldUp{.held = 5, .released = 2})
              .event(3)});
    place(1, 120.0f, 220.0f);
    zonPlat[1] = 1;
    zUpHold[1] = 1;
    frame();  // held, not pressed this frame
    EXPECT_EQ(triggerCount[1], 0);
    EXPECT_EQ(EventN[3], 5);
    zUpHit[1] = 1;
    frame();
    EXPECT_EQ(triggerCount[1], 1);
    // The test leaves zUpHold and zUpHit at 1, so losing the ground is what stops the counter and
    // switches event 3 to its released value.
    zonPlat[1] = 0;  // in the air
    frame();
    EXPECT_EQ(triggerCount[1], 1);
    EXPECT_EQ(EventN[3], 2);
}

TEST_F(TriggerAreasTest, ASpentObjectTriggerIsNoLongerScannedForObjects) {
    load({trigger(kArea, TriggerMode::object, Once{}).event(6)});
    placeObject(3, 40, 120.0f, 230.0f);
    frame();
    EXPECT_EQ(triggerDone[1], 1);
    EXPECT_EQ(triggerObject[1], 3);
    EXPECT_EQ(EventN[6], 1);
    // Object 3 has not moved, so a 0 afterwards means the scan cleared the entry and then passed
    // over the spent trigger.
    frame();
    EXPECT_EQ(triggerObject[1], 0);
}

TEST_F(TriggerAreasTest, ObjectsMustBeSolidHeavyAndNotIgnoredToCount) {
    struct Case {
        const char* name;
        void (*change)(int obj);
        int fires;
    };
    const Case cases[] = {
        {"plain", [](int) {}, 1},
        {"ghost", [](int o) { objGhostToPlat[o] = 1; }, 0},
        {"weightless", [](int o) { objWeight[o] = 0; }, 0},
        {"ignored", [](int o) { objNoTrigger[o] = 1; }, 0},
        {"off", [](int o) { objOn[o] = 0; }, 0},
    };
    for (const Case& c : cases) {
        fresh();
        load({counter(TriggerMode::object)});
        placeObject(2, 40, 110.0f, 240.0f);
        // Must follow placeObject, which sets objOn and objWeight to 1 and would undo the "off"
        // and "weightless" cases.
        c.change(2);
        frame();
        EXPECT_EQ(triggerCount[1], c.fires) << c.name;
    }
}

// Trigger 1 drops a heavy object inside its area whenever an object sets it off, into the free
// slots under the object in the highest slot: each one sets it off again, and trigger 2 counts
// every one of them.
TEST_F(TriggerAreasTest, ObjectsAFiringSpawnsSetOffTheTriggersAfterItInTheSameScan) {
    constexpr int kHeavyType = 40;
    load({trigger(kArea, TriggerMode::object, HoldUp{.objectType = kHeavyType, .spawnX = 20}),
          counter(TriggerMode::object)});
    standInObjectType(kHeavyType, 1);
    // placeObject gives weight to the two objects placed by hand; the type needs one for the
    // spawned objects, since a weightless object sets nothing off.
    objTypeWeight[1] = 1;
    placeObject(1, kHeavyType, 110.0f, 240.0f);
    placeObject(5, kHeavyType, 130.0f, 230.0f);
    frame();
    // Two placed objects plus five spawned ones make seven: slots 2 to 4 fill first, then 6 and 7.
    // Trigger 2 comes after trigger 1 in the scan, so it meets all seven.
    EXPECT_EQ(objAmount, 7);
    EXPECT_EQ(triggerCount[2], 7);
}

TEST_F(TriggerAreasTest, AnAreaOnAPlatformFollowsItBeforeItIsTested) {
    load({counter(TriggerMode::presence).onPlatform(1, 10, -50)});
    platX[1] = 300.0f;
    platY[1] = 400.0f;
    // The platform at (300, 400) plus the offset (10, -50) puts the area at x 310 to 360 and y 350
    // to 390. This point is inside that, but far outside the position the map gives.
    place(1, 315.0f, 360.0f);
    frame();
    EXPECT_EQ((std::vector<int>{triggerX[1], triggerY[1]}), (std::vector<int>{310, 350}));
    EXPECT_EQ(triggerCount[1], 1);
}

TEST_F(TriggerAreasTest, BothConditionsMustHoldAndNumberZeroIsNoCondition) {
    struct Case {
        int event, eventValue, special, specialValue, fires;
    };
    const Case cases[] = {
        {0, 5, 0, 5, 1}, {2, 1, 0, 0, 1}, {2, 0, 0, 0, 0}, {0, 0, 9, 3, 1},
        {0, 0, 9, 4, 0}, {2, 1, 9, 3, 1}, {2, 1, 9, 4, 0}, {2, 0, 9, 3, 0},
    };
    for (const Case& c : cases) {
        fresh();
        // The initial events leave event 1 at 0 and event 2 at 1, so a condition on event 2 holds
        // for value 1 and fails for 0.
        load({counter(TriggerMode::presence)
                  .whenEvent(c.event, c.eventValue)
                  .whenSpecial(c.special, c.specialValue)},
             {0, 1});
        specialEventValue[9] = 3;
        place(1, 120.0f, 220.0f);
        frame();
        EXPECT_EQ(triggerCount[1], c.fires)
            << c.event << "=" << c.eventValue << ", " << c.special << "=" << c.specialValue;
    }
}

TEST_F(TriggerAreasTest, TheFiringTailPlaysTogglesTheEventAndSetsTheSpecialValue) {
    load({trigger(kArea, TriggerMode::presence, Once{}).event(8).setSpecial(12, 44)}, {});
    // Starting from 1 tells a toggle from a plain switch-on.
    EventN[8] = 1;
    place(1, 120.0f, 220.0f);
    frame();
    EXPECT_EQ(EventN[8], 0);
    EXPECT_EQ(specialEventValue[12], 44);
}

TEST_F(TriggerAreasTest, EachScanStartsWithNoCharacterOrObjectLeftFromBefore) {
    load({counter(TriggerMode::presence), counter(TriggerMode::object)});
    triggerChar[1] = 3;  // left by an earlier frame or map
    triggerObject[2] = 9;
    frame();
    EXPECT_EQ(triggerChar[1], 0);
    EXPECT_EQ(triggerObject[2], 0);
}

TEST_F(TriggerAreasTest, LevelSetupClearsWhoFiredTheTriggersOfTheMapBefore) {
    // Entries 4 and 60 lie beyond the single trigger loaded next, so the clearing has to reach
    // past the new map's own triggers. No frame runs, so the scan's own reset plays no part.
    triggerChar[4] = 2;
    triggerObject[60] = 5;
    load({counter(TriggerMode::presence)});
    EXPECT_EQ(triggerChar[4], 0);
    EXPECT_EQ(triggerObject[60], 0);
}

TEST_F(TriggerAreasTest, NumbersOutsideTheTriggersAndKindsPastTheLastDoNothing) {
    contentkit::MapTrigger past = trigger(kArea, TriggerMode::presence, Once{}).event(1);
    past.kind = 30;
    contentkit::MapTrigger far = past;
    far.kind = 1000;
    // Trigger 3 has a working kind but mode none, so the character standing inside does not set it
    // off; a direct fireTrigger call does.
    load({past, far, trigger(kArea, TriggerMode::none, Once{}).event(2)});
    place(1, 120.0f, 220.0f);
    frame();
    EXPECT_EQ(EventN[1], 0);
    // The map has triggers 1 to 3, so these calls fall outside on both sides. The later call with
    // 3 shows that event 2 stayed 0 for that reason alone.
    fireTrigger(0);
    fireTrigger(4);
    fireTrigger(-1);
    EXPECT_EQ(EventN[2], 0);
    fireTrigger(3);
    EXPECT_EQ(EventN[2], 1);
}

}  // namespace
