// The plain player, who plays like a person, on every stage: what a person can finish.
#include <gtest/gtest.h>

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

// He answers what the screen showed 12 frames before: a blow that starts on screen at frame 30
// raises his guard at frame 42, not before.
TEST(PlainPlayerTest, AnswersWhatHeSawTwelveFramesBefore) {
    PlainHands hands;
    hands.newStage(5000);
    int guardedAt = 0;
    for (int frame = 0; frame < 60 && guardedAt == 0; ++frame) {
        WorldView shown = openGround();
        shown.foes.push_back(kickerAt(1050.0f, frame >= 30));
        if (hands.answer(shown).capsLock) guardedAt = frame;
    }
    EXPECT_EQ(guardedAt, 30 + kReaction);
}

// A key wanted for one frame is held three; one wanted on and on stays down.
TEST(PlainPlayerTest, HoldsEveryKeyAtLeastThreeFrames) {
    Hands hands;
    HeldKeys tap;
    tap.attack = true;
    std::vector<bool> held;
    held.push_back(hands.press(tap).attack);
    for (int frame = 1; frame < 6; ++frame)
        held.push_back(hands.press({}).attack);
    EXPECT_EQ(held, (std::vector<bool>{true, true, true, false, false, false}));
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
        PlainPlayer player(5000);
        WorldView seen = openGround();
        c.scene(seen);
        // He has been running right at his top speed.
        WorldView before = seen;
        before.hero.x -= seen.hero.topSpeed;
        EXPECT_TRUE(c.answer(player.next(seen, before))) << c.what;
    }
}

}  // namespace
