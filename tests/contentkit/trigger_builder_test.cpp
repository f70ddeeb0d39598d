/*
 * Checks that triggers described with named parameters end up in the numbered fields of a
 * MapTrigger. Each call to trigger() takes an area, an activation mode and a struct whose type
 * decides the trigger kind; chained calls then add the parts that do not depend on the kind. The
 * tests go from the area and mode, through the parameters of single kinds, to those chained parts.
 * No file or game table is involved, so the fields are compared directly.
 */
#include "contentkit/trigger_builder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using namespace contentkit;

// Returns the seven integer parameters as one array, so that a single comparison covers the unused
// places as well.
std::array<int32_t, 7> params(const MapTrigger& t) {
    return t.p;
}

TEST(ContentKitTriggerBuilder, TheAreaAndTheModeFillTheRectangleAndOneActivationFlag) {
    const MapTrigger presence = trigger({10, 20, 30, 40}, TriggerMode::presence, Once{});
    EXPECT_EQ(presence.x, 10);
    EXPECT_EQ(presence.y, 20);
    EXPECT_EQ(presence.w, 30);
    EXPECT_EQ(presence.h, 40);
    EXPECT_EQ(presence.kind, 1);
    EXPECT_EQ(presence.onEnter, 1);
    EXPECT_EQ(presence.onUp + presence.onObject, 0);
    // An empty area is enough here, because only the flags are of interest from this point on.
    const MapTrigger up = trigger({}, TriggerMode::upPressed, Once{});
    EXPECT_EQ(up.onUp, 1);
    EXPECT_EQ(up.onEnter + up.onObject, 0);
    const MapTrigger object = trigger({}, TriggerMode::object, Once{});
    EXPECT_EQ(object.onObject, 1);
    const MapTrigger none = trigger({}, TriggerMode::none, SkipButton{.target = 4});
    EXPECT_EQ(none.onEnter + none.onUp + none.onObject, 0);
}

TEST(ContentKitTriggerBuilder, NamedParametersLandInTheirNumberedFields) {
    // Holds a finished trigger beside the kind and parameters expected of it. A short list for p
    // leaves the rest at zero, so {50, 3} also demands that the last five parameters are 0.
    struct Case {
        const char* name;
        MapTrigger t;
        int32_t kind;
        std::array<int32_t, 7> p;
    };
    const TriggerArea a{0, 0, 10, 10};
    const TriggerMode m = TriggerMode::presence;
    const Case cases[] = {
        {"go to level", trigger(a, m, GoToLevel{.map = 50, .needEvent = 3}), 5, {50, 3}},
        {"quake",
         trigger(a, m, Quake{.strength = 2, .frames = 40, .needEvent = 6}),
         12,
         {2, 40, 6}},
        {"secret", trigger(a, m, SecretArea{.secret = 2}), 14, {2}},
        {"check point",
         trigger(a, m, CheckPoint{.x = 800, .y = 450, .event = 4, .eventValue = 1}),
         21,
         {4, 1, 0, 800, 450}},
        {"move screen",
         trigger(a, m, MoveScreen{.right = 9, .bottom = 8, .left = 7, .top = 6, .direction = 2}),
         19,
         {9, 8, 7, 6, 0, 2}},
        {"events on",
         trigger(a, m, EventsOn{.events = {1, 2, 0, 4}, .toggle = 9}),
         18,
         {1, 2, 0, 4, 0, 0, 9}},
        {"key presses",
         trigger(a, m, KeyPresses{.key1 = 39, .frames = 60, .key2 = 65, .needEvent = 2}),
         25,
         {0, 39, 60, 65, 0, 2}},
        {"skip button", trigger(a, m, SkipButton{.target = 7}), 24, {0, 0, 7}},
        {"skip button counting one",
         trigger(a, m, SkipButton{.target = 7, .counted = 1}),
         24,
         {0, 1, 7}},
        {"change team",
         trigger(a, m, ChangeTeam{.joinPlayers = 1, .needEvent = 5}),
         28,
         {1, 0, 0, 5}},
        {"dialog",
         trigger(a, m, DialogScript{.script = 2222, .usedUp = 1, .endEvent = 8}),
         23,
         {0, 0, 2222, 0, 1, 0, 8}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.t.kind, c.kind) << c.name;
        EXPECT_EQ(params(c.t), c.p) << c.name;
    }
}

TEST(ContentKitTriggerBuilder, KindsWithFloatsAndExtraFieldsFillThemToo) {
    // The six whole numbers fill p[0] to p[5], the three zoom values go to the float fields p8 to
    // p10, and the frames have no place left among them.
    const MapTrigger zoom = trigger({}, TriggerMode::none,
                                    CameraZoom{.needEvent = 1,
                                               .step = 4,
                                               .startX = 100,
                                               .startY = 200,
                                               .targetX = 300,
                                               .targetY = 400,
                                               .zoomStep = 0.01f,
                                               .startZoom = 1.0f,
                                               .zoom = 1.5f,
                                               .frames = 90});
    EXPECT_EQ(zoom.kind, 8);
    EXPECT_EQ(params(zoom), (std::array<int32_t, 7>{1, 4, 100, 200, 300, 400, 0}));
    EXPECT_FLOAT_EQ(zoom.p8, 0.01f);
    EXPECT_FLOAT_EQ(zoom.p9, 1.0f);
    EXPECT_FLOAT_EQ(zoom.p10, 1.5f);
    // onPlatform() writes platX as well, so a zoom's duration and a platform offset cannot both be
    // kept in one trigger.
    EXPECT_EQ(zoom.platX, 90);  // the duration

    const MapTrigger hold =
        trigger({}, TriggerMode::upPressed,
                HoldUp{.held = 5, .released = 2, .objectType = 40, .spawnX = 3});
    EXPECT_EQ(hold.kind, 3);
    // Held and released go to value and linkValue, outside the numbered parameters, which start
    // with the object type.
    EXPECT_EQ(hold.value, 5);
    EXPECT_EQ(hold.linkValue, 2);
    EXPECT_EQ(hold.p[0], 40);
    EXPECT_EQ(hold.extraX, 3);

    const MapTrigger act = trigger(
        {}, TriggerMode::presence,
        ActionPoint{.x = 1, .next = {6, 7, 8}, .keys = {9, 10}, .arrived = 1, .animation = 12});
    EXPECT_EQ(act.kind, 29);
    // The lists run on into the float fields: the third entry of next is in p8 and the two keys
    // are in p9 and p10, so these whole numbers are stored as floats.
    EXPECT_FLOAT_EQ(act.p8, 8.0f);
    EXPECT_FLOAT_EQ(act.p9, 9.0f);
    EXPECT_FLOAT_EQ(act.p10, 10.0f);
    EXPECT_EQ(act.extraX, 1);
    EXPECT_EQ(act.extraY, 12);
}

TEST(ContentKitTriggerBuilder, TheSharedPartsAreNamedAfterTheKind) {
    // The paired arguments differ from each other, such as 10 and 2 or 15 and -20, so swapping the
    // two would fail a check below.
    const MapTrigger t = trigger({}, TriggerMode::presence, Once{})
                             .event(3)
                             .sound(7)
                             .setSpecial(10, 2)
                             .whenEvent(4, 1)
                             .whenSpecial(11, 5)
                             .who(TriggerWho::ofType, 6)
                             .difficulty(2)
                             .repeat()
                             .onPlatform(9, 15, -20);
    EXPECT_EQ(t.event, 3);
    EXPECT_EQ(t.sound, 7);
    EXPECT_EQ(t.setSpecial, 10);
    EXPECT_EQ(t.setSpecialValue, 2);
    EXPECT_EQ(t.condEvent, 4);
    EXPECT_EQ(t.condEventValue, 1);
    EXPECT_EQ(t.condSpecial, 11);
    EXPECT_EQ(t.condSpecialValue, 5);
    // TriggerWho::ofType is stored as 2, and the type it selects, 6, goes to a field of its own.
    EXPECT_EQ(t.who, 2);
    EXPECT_EQ(t.typeFilter, 6);
    EXPECT_EQ(t.difficulty, 2);
    EXPECT_EQ(t.repeat, 1);
    EXPECT_EQ(t.plat, 9);
    EXPECT_EQ(t.platX, 15);
    EXPECT_EQ(t.platY, -20);
}

}  // namespace
