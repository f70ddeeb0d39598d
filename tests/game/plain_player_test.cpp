// The plain player, who plays like a person, on every stage: what a person can finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/plain_player.h"
#include "shared/facing.h"
#include "shared/game_state.h"

namespace {

constexpr int kReaction = 12;

// Open ground from x 0 to 4000 with its top at 600, the hero standing on it at x 1000 facing
// right, the exit far to the right.
WorldView openGround() {
    WorldView view;
    view.hero = {.slot = 1,
                 .x = 1000.0f,
                 .y = 600.0f,
                 .life = 100,
                 .face = kFaceRight,
                 .halfWidth = 20,
                 .topSpeed = 4.0f,
                 .standing = true};
    view.platforms.push_back({.x = 0.0f, .y = 600.0f, .w = 4000, .h = 700});
    return view;
}

SeenFighter kickerAt(float x, bool striking) {
    return {.slot = 5,
            .x = x,
            .y = 600.0f,
            .life = 30,
            .face = kFaceLeft,
            .halfWidth = 20,
            .standing = true,
            .striking = striking};
}

// The frame on which his guard first goes up, for a blow that starts on screen at frame 30; 0
// when it never does.
int guardedAfterBlowAt30(Person person) {
    PlainHands hands(person);
    hands.newStage(5000);
    for (int frame = 0; frame < 80; ++frame) {
        WorldView shown = openGround();
        shown.foes.push_back(kickerAt(1050.0f, frame >= 30));
        if (hands.answer(shown).capsLock) return frame;
    }
    return 0;
}

// He answers what the screen showed his reaction's frames before, never sooner: a steady person
// at once, a person of the crowd up to 4 frames later still, and now and then late or not at all.
TEST(PlainPlayerTest, AnswersWhatHeSawHisReactionsFramesBefore) {
    EXPECT_EQ(guardedAfterBlowAt30(Person::steady(kReaction)), 30 + kReaction);
    EXPECT_EQ(guardedAfterBlowAt30(Person::steady(Person::kSlowest)), 30 + Person::kSlowest);
    int prompt = 0;
    int lateOrNever = 0;
    for (unsigned number = 1; number <= 40; ++number) {
        const Person person(number);
        ASSERT_GE(person.reaction(), Person::kQuickest);
        ASSERT_LE(person.reaction(), Person::kSlowest);
        const int at = guardedAfterBlowAt30(person);
        EXPECT_TRUE(at == 0 || at >= 30 + person.reaction()) << "person " << number;
        if (at != 0 && at <= 30 + person.reaction() + 4)
            ++prompt;
        else
            ++lateOrNever;
    }
    EXPECT_GT(prompt, 24);
    EXPECT_GT(lateOrNever, 2);
}

// A key wanted for one frame goes down at once for a steady hand, up to 4 frames later for a
// person's, and stays down three frames either way.
TEST(PlainPlayerTest, PressesAMomentLateAndHoldsEveryKeyAtLeastThreeFrames) {
    HeldKeys tap;
    tap.attack = true;
    std::vector<std::vector<bool>> seen;
    for (Person person : {Person::steady(kReaction), Person(3), Person(4), Person(5)}) {
        Hands hands;
        std::vector<bool> held{hands.press(tap, person).attack};
        for (int frame = 1; frame < 9; ++frame)
            held.push_back(hands.press({}, person).attack);
        seen.push_back(held);
    }
    EXPECT_EQ(seen[0],
              (std::vector<bool>{true, true, true, false, false, false, false, false, false}));
    for (const std::vector<bool>& held : seen) {
        const auto down = std::find(held.begin(), held.end(), true);
        ASSERT_NE(down, held.end());
        EXPECT_LE(down - held.begin(), 4);
        EXPECT_EQ(std::count(held.begin(), held.end(), true), 3);
        EXPECT_TRUE(std::all_of(down, down + 3, [](bool b) { return b; }));
    }
}

// His way of playing, one screen at a time: what he does where.
TEST(PlainPlayerTest, StrikesGuardsJumpsAndWaitsAsHeSees) {
    struct Case {
        const char* what;
        std::function<void(WorldView&)> scene;
        std::function<bool(const HeldKeys&)> answer;
    };
    const std::vector<Case> cases = {
        {"walks on toward the exit", [](WorldView&) {},
         [](const HeldKeys& k) { return k.right && !k.attack && !k.jump; }},
        {"strikes a foe within reach",
         [](WorldView& v) { v.foes.push_back(kickerAt(1050, false)); },
         [](const HeldKeys& k) { return k.attack && !k.capsLock; }},
        {"strikes a foe who overlaps him",
         [](WorldView& v) { v.foes.push_back(kickerAt(1005, false)); },
         [](const HeldKeys& k) { return k.attack; }},
        {"walks up to a foe further off",
         [](WorldView& v) { v.foes.push_back(kickerAt(1300, false)); },
         [](const HeldKeys& k) { return k.right && !k.attack; }},
        {"guards against a blow on its way",
         [](WorldView& v) { v.foes.push_back(kickerAt(1050, true)); },
         [](const HeldKeys& k) { return k.capsLock; }},
        {"guards against a knife flying at him",
         [](WorldView& v) {
             v.missiles.push_back({1150.0f, 560.0f, -8.0f, 0.0f});
         },
         [](const HeldKeys& k) { return k.capsLock; }},
        {"jumps at a pit's edge",
         [](WorldView& v) {
             v.platforms[0].w = 1040;
             v.platforms.push_back({.x = 1150.0f, .y = 600.0f, .w = 2000, .h = 700});
         },
         [](const HeldKeys& k) { return k.jump && k.right; }},
        {"waits at the edge for a lift that is away",
         [](WorldView& v) {
             v.platforms[0].w = 1040;
             v.platforms.push_back({.x = 1500.0f, .y = 600.0f, .w = 2000, .h = 700});
             v.platforms.push_back({.x = 1350.0f,
                                    .y = 600.0f,
                                    .w = 128,
                                    .h = 16,
                                    .moves = true,
                                    .wayLeft = 1040,
                                    .wayRight = 1500});
         },
         [](const HeldKeys& k) { return !k.right && !k.left && !k.jump; }},
    };
    for (const Case& c : cases) {
        Person person = Person::steady(kReaction);
        PlainPlayer player(5000, person);
        WorldView seen = openGround();
        c.scene(seen);
        // He has been running right at his top speed.
        WorldView before = seen;
        before.hero.x -= seen.hero.topSpeed;
        EXPECT_TRUE(c.answer(player.next(seen, before))) << c.what;
    }
}

}  // namespace
