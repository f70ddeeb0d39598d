// The plain player, who plays like a person, on every stage: what a person can finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "game/plain_player.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/placing.h"
#include "world/platforms.h"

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
             v.platforms.push_back(
                 {.slot = 3, .x = 1350.0f, .y = 600.0f, .w = 128, .h = 16, .moves = true});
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

// A pit from x 1040 to 1400 before him, too wide for one jump, and he stands at its edge.
WorldView atAWidePit() {
    WorldView view = openGround();
    view.hero.x = 1030.0f;
    view.platforms[0].w = 1040;
    view.platforms.push_back({.x = 1400.0f, .y = 600.0f, .w = 2000, .h = 700});
    return view;
}

// Plays the screens one after another to a steady player and gives his keys for each.
std::vector<HeldKeys> answersTo(const std::vector<WorldView>& screens) {
    Person person = Person::steady(kReaction);
    PlainPlayer player(5000, person);
    std::vector<HeldKeys> keys;
    for (size_t i = 1; i < screens.size(); ++i)
        keys.push_back(player.next(screens[i], screens[i - 1]));
    return keys;
}

// He presses jump again when the screen he sees shows his rise ended, as late as his reaction
// makes it: he does not work out from his rise when its top will come.
TEST(PlainPlayerTest, JumpsAgainOnlyOnceTheScreenShowsHisRiseEnded) {
    std::vector<WorldView> screens;
    WorldView before = atAWidePit();
    before.hero.x -= before.hero.topSpeed;
    screens.push_back(before);
    WorldView view = atAWidePit();
    screens.push_back(view);
    view.hero.standing = false;
    constexpr int kRise = 16;  // frames of rising, slower each frame, then a frame at the top
    int topShown = 0;
    for (int frame = 1; frame <= kRise + 6; ++frame) {
        view.hero.x += view.hero.topSpeed;
        view.hero.y -= float(std::max(kRise - frame + 1, 0));
        if (frame == kRise + 1) topShown = static_cast<int>(screens.size()) - 1;
        screens.push_back(view);
    }
    const std::vector<HeldKeys> keys = answersTo(screens);
    ASSERT_TRUE(keys[0].jump) << "he jumps at the pit";
    int again = 0;
    for (size_t i = 1; i < keys.size() && again == 0; ++i)
        if (keys[i].jump && !keys[i - 1].jump) again = static_cast<int>(i);
    EXPECT_EQ(again, topShown) << "the second press, by the screens he saw";
}

// A lift in the pit that he has not seen come to his edge he waits for; one he sees come and stop
// there he steps on at once; one that stands there all the time he has watched it he takes, once
// it has stood longer than any lift waits, for one that waits for its rider.
TEST(PlainPlayerTest, BoardsALiftHeHasSeenComeToHisEdgeOrSeenWaitForItsRider) {
    const auto liftAt = [](float x) {
        WorldView view = atAWidePit();
        view.platforms.push_back(
            {.slot = 3, .x = x, .y = 600.0f, .w = 192, .h = 8, .oneWay = true, .moves = true});
        return view;
    };
    const auto steppedOnAt = [](const std::vector<HeldKeys>& keys) {
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i].right) return static_cast<int>(i);
        return -1;
    };
    const std::vector<WorldView> standing(120, liftAt(1040.0f));
    EXPECT_EQ(steppedOnAt(answersTo(standing)), -1) << "a lift standing since he saw it";
    std::vector<WorldView> coming;
    for (float x = 1200.0f; x > 1040.0f; x -= 2.0f)
        coming.push_back(liftAt(x));
    const int arrived = static_cast<int>(coming.size());
    coming.resize(coming.size() + 20, liftAt(1040.0f));
    const int on = steppedOnAt(answersTo(coming));
    EXPECT_GE(on, arrived - 1) << "a lift seen coming, before it stopped";
    EXPECT_LT(on, arrived + 4) << "a lift seen coming and stopping";
    const std::vector<WorldView> waiting(400, liftAt(1040.0f));
    EXPECT_GT(steppedOnAt(answersTo(waiting)), 200) << "a lift that waits for its rider";
}

// On a lift that stands under him he tries Up, and when it goes nowhere he steps off toward the
// exit.
TEST(PlainPlayerTest, StepsOffALiftThatGoesNowhere) {
    WorldView view = openGround();
    view.platforms.push_back(
        {.slot = 3, .x = 900.0f, .y = 600.0f, .w = 192, .h = 8, .oneWay = true, .moves = true});
    const std::vector<HeldKeys> keys = answersTo(std::vector<WorldView>(400, view));
    EXPECT_TRUE(keys[10].up && !keys[10].right) << "he tries Up on it first";
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [](const HeldKeys& k) { return k.right; }))
        << "he never steps off";
}

// Carried across on the end of a lift, his feet's middle a little past the end of its plate, he
// knows he rides it, and once it has stopped he walks off it toward the exit without waiting for
// it to take him back.
TEST(PlainPlayerTest, WalksOffALiftHeRodeOnItsEnd) {
    WorldView view = openGround();
    view.platforms[0].w = 900;
    view.platforms.push_back({.x = 1400.0f, .y = 440.0f, .w = 2000, .h = 700});
    view.platforms.push_back(
        {.slot = 3, .x = 1010.0f, .y = 600.0f, .w = 192, .h = 8, .oneWay = true, .moves = true});
    SeenPlatform& lift = view.platforms.back();
    std::vector<WorldView> screens;
    for (int frame = 0; frame < 200; ++frame) {
        if (frame >= 20 && lift.y > 440.0f) {
            lift.x += 1.0f;
            lift.y -= 1.0f;
        }
        const bool stopped = lift.y <= 440.0f;
        view.hero.x = stopped && frame > 190 ? view.hero.x + 4.0f : lift.x - 10.0f;
        view.hero.y = lift.y;
        screens.push_back(view);
    }
    const std::vector<HeldKeys> keys = answersTo(screens);
    EXPECT_TRUE(keys[100].up && !keys[100].right) << "he rides it";
    for (size_t frame = 186; frame < keys.size(); ++frame)
        EXPECT_TRUE(keys[frame].right) << "frame " << frame;
}

// Too slow at a pit's edge, he backs off for a run at it once; when the run does not bring him up
// to speed either, he jumps from where he is.
TEST(PlainPlayerTest, BacksOffForARunOnceAndThenJumpsAsHeIs) {
    Person person = Person::steady(kReaction);
    PlainPlayer player(5000, person);
    const WorldView seen = atAWidePit();
    WorldView before = seen;
    before.hero.x -= 1.0f;  // walking, not running
    std::vector<HeldKeys> keys;
    for (int frame = 0; frame < 100; ++frame)
        keys.push_back(player.next(seen, before));
    EXPECT_TRUE(keys[0].left) << "he backs off";
    const auto jump =
        std::find_if(keys.begin(), keys.end(), [](const HeldKeys& k) { return k.jump; });
    ASSERT_NE(jump, keys.end()) << "he never jumps";
    EXPECT_FALSE(std::any_of(jump - 10, jump, [](const HeldKeys& k) { return k.left; }))
        << "he backed off again";
}

class PlainPlayerScreenTest : public DemoLevelTest {};

int firstFoe() {
    for (int guy = kMaxPlayers + 1; guy <= kMaxCharacters; ++guy)
        if (zOn[guy] == 1 && zTeam[guy] != zTeam[1]) return guy;
    return 0;
}

// He sees what the camera shows of the level and no more: a foe off the screen is unknown to him,
// and the ground and every other still platform reach no further than the screen's edges.
TEST_F(PlainPlayerScreenTest, SeesWhatTheCameraShowsAndNoMore) {
    printed([] { runLevel(1, kNormal, 0); });
    key(kRightArrow, true);
    ASSERT_TRUE(playUntil(600, [] { return firstFoe() != 0; })) << "the first foe never came";
    key(kRightArrow, false);
    playFrames(30);
    const int foe = firstFoe();
    placeFighter(foe, zx[1] + 200.0f, zy[1]);
    EXPECT_EQ(lookAtScreen().foes.size(), 1u) << "a foe on the screen";
    placeFighter(foe, viewRight + 200.0f, zy[1]);
    EXPECT_TRUE(lookAtScreen().foes.empty()) << "a foe off the screen";
    int offScreen = 0;
    for (int p = 1; p <= platAmount; ++p)
        offScreen += platOn[p] != 0 && platX[p] > viewRight ? 1 : 0;
    ASSERT_GT(offScreen, 0);
    for (const SeenPlatform& p : lookAtScreen().platforms) {
        if (p.moves) continue;
        EXPECT_GE(p.x, viewLeft) << "platform " << p.slot;
        EXPECT_LE(p.x + float(p.w), viewRight) << "platform " << p.slot;
    }
}

}  // namespace
