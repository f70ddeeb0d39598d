// The enemies with a behaviour of their own, met at their posts on the demo's stages: the
// sentry's patrol on 1-3 and the swooper's beat on 1-4, each as it comes in when player 1
// reaches its stretch.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "characters/special_behaviours.h"
#include "demo/enemy_objects.h"
#include "demo/fighters.h"
#include "demo/objects.h"
#include "demo/stage_marks.h"
#include "frontend/developer_overlays.h"
#include "gameobjects/object_pool.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/placing.h"
#include "support/run_watch.h"
#include "support/stage_survey.h"
#include "world/dialogue.h"
#include "world/spawners.h"
#include "world/trigger_areas.h"

namespace {

int firstOfType(int type) {
    for (int guy = kMaxPlayers + 1; guy <= kMaxCharacters; ++guy)
        if (zOn[guy] == 1 && curGuy[guy] == type) return guy;
    return 0;
}

// Every spawner but the one that brings `type` is stopped, so that only that enemy meets
// player 1.
void holdBackAllBut(int type) {
    for (int s = 1; s <= spawnerAmount; ++s)
        if (spawnerStepType[s][1] != type) spawnerOn[s] = 0;
}

// Where the enemy of `type` comes in from, and where it comes in.
StageWave waveOf(int type) {
    for (const StageWave& wave : stageWaves())
        if (wave.types.front() == type) return wave;
    return {};
}

class SpecialEnemyTest : public DemoLevelTest {
  protected:
    void TearDown() override { renderSkip = 0; }

    // Player 1 stands on the map at `feet` where `type` starts to come in, facing right, with
    // only `type` coming.
    static void meet(int map, int type, float feet) {
        printed([map] { runLevel(map, kNormal, 0); });
        renderSkip = 1;
        holdBackAllBut(type);
        constexpr float kInside = 5.0f;
        placeFighter(1, static_cast<float>(waveOf(type).comesFrom.left) + kInside, feet);
        zface[1] = kFaceRight;
    }
};

// Counts the objects of one type a character sets off: each slot that comes into use with it.
class ThrowCount {
  public:
    ThrowCount(int thrower, int type) : thrower_(thrower), type_(type) {}
    void note() {
        for (int obj = 1; obj <= kMaxObjects; ++obj) {
            const bool ours = objOn[obj] == 1 && objType[obj] == type_ && objOwner[obj] == thrower_;
            if (ours && !seen_[static_cast<std::size_t>(obj)]) ++count_;
            seen_[static_cast<std::size_t>(obj)] = ours;
        }
    }
    int count() const { return count_; }

  private:
    int thrower_;
    int type_;
    int count_ = 0;
    std::array<bool, kObjectSlots> seen_ = {};
};

// The harrier hovers a jump's height over the street of 1-3, where it came in, and drops a knife
// only now and then: it is there to be fought, not to wear player 1 down.
TEST_F(SpecialEnemyTest, TheHarrierHoversInReachAndThrowsOnlyNowAndThen) {
    meet(3, demo::kHarrierType, 503.0f);
    placeFighter(1, 1200.0f, 503.0f);
    ASSERT_TRUE(playUntil(60, [] { return firstOfType(demo::kHarrierType) != 0; }));
    const int harrier = firstOfType(demo::kHarrierType);
    const float height = zy[harrier];
    EXPECT_LT(height, 503.0f);
    EXPECT_GT(height, 503.0f - 120.0f) << "within a jump's reach";
    ThrowCount knives(harrier, demo::kThrowingKnifeType);
    for (int frame = 0; frame < 600; ++frame) {
        playFrames(1);
        knives.note();
    }
    EXPECT_EQ(zy[harrier], height) << "it neither falls nor climbs";
    EXPECT_GE(knives.count(), 1);
    EXPECT_LE(knives.count(), 5) << "in ten seconds";
}

// A winged foe beaten in the air falls to the ground like anyone, rather than lying level in
// the air where he was beaten.
TEST_F(SpecialEnemyTest, AWingedFoeBeatenInTheAirFallsToTheGround) {
    const struct {
        const char* who;
        int map;
        int type;
        float feet;  // of player 1, on the ground where the foe comes in
    } flyers[] = {{"the harrier", 3, demo::kHarrierType, 503.0f},
                  {"the swooper", 4, demo::kSwooperType, 471.0f}};
    constexpr int kFallFrames = 90;
    for (const auto& f : flyers) {
        SCOPED_TRACE(f.who);
        meet(f.map, f.type, f.feet);
        ASSERT_TRUE(playUntil(60, [&f] { return firstOfType(f.type) != 0; }));
        const int foe = firstOfType(f.type);
        playFrames(20);
        ASSERT_LT(zy[foe], f.feet - 30.0f) << "in the air";
        zLife[foe] = 0;
        bool down = false;
        for (int frame = 0; frame < kFallFrames && zOn[foe] == 1 && !down; ++frame) {
            playFrames(1);
            down = zonPlat[foe] == 1 && zy[foe] >= f.feet - 1.0f;
        }
        EXPECT_TRUE(down) << "lies on the ground, at y " << zy[foe];
    }
}

// The slinger on the keep's wall of 1-5 throws rocks at player 1 coming near, and never leaves
// his post.
TEST_F(SpecialEnemyTest, TheSlingerHoldsHisPostAndThrowsAtWhoeverComesNear) {
    constexpr float kNear = 130.0f;
    meet(5, demo::kSlingerType, 375.0f);
    placeFighter(1, static_cast<float>(waveOf(demo::kSlingerType).spawnPoints.left) - kNear,
                 375.0f);
    ASSERT_TRUE(playUntil(60, [] { return firstOfType(demo::kSlingerType) != 0; }));
    const int slinger = firstOfType(demo::kSlingerType);
    const float post = zx[slinger];
    ThrowCount rocks(slinger, demo::kBruteRockType);
    const float life = zLife[1];
    for (int frame = 0; frame < 400; ++frame) {
        playFrames(1);
        rocks.note();
    }
    EXPECT_GE(rocks.count(), 1);
    EXPECT_LT(zLife[1], life);
    EXPECT_EQ(zLastHitter[1], slinger);
    EXPECT_EQ(zx[slinger], post);
    EXPECT_EQ(zOn[slinger], 1) << "his life span does not run out";
}

constexpr float kSentryRoof = 503.0f;  // feet on the sentry's rooftop on 1-3

TEST_F(SpecialEnemyTest, TheSentryPatrolsWithItsBackToPlayerOneThenSeesItAndAttacks) {
    meet(3, demo::kSentryType, kSentryRoof);
    ASSERT_TRUE(playUntil(60, [] { return firstOfType(demo::kSentryType) != 0; }));
    const int sentry = firstOfType(demo::kSentryType);
    ASSERT_TRUE(playUntil(5, [sentry] { return zUseSpecialAI[sentry] == 2; }))
        << "the rooftop's area sets him patrolling";
    bool reachedFarEnd = false;
    bool alertedFacingAway = false;
    const bool alerted = playUntil(900, [&] {
        reachedFarEnd = reachedFarEnd || zPatrolPoint[sentry] == 2;
        alertedFacingAway =
            alertedFacingAway || (zPatrolAlerted[sentry] == 1 && zface[sentry] == kFaceRight);
        return zPatrolAlerted[sentry] == 1;
    });
    ASSERT_TRUE(alerted) << "sentry at " << zx[sentry] << " heading for point "
                         << zPatrolPoint[sentry];
    EXPECT_TRUE(reachedFarEnd);
    EXPECT_FALSE(alertedFacingAway);
    EXPECT_EQ(zface[sentry], kFaceLeft);
    EXPECT_EQ(zUseSpecialAI[sentry], 0) << "he fights as a plain fighter";
    const float life = zLife[1];
    EXPECT_TRUE(playUntil(900, [life] { return zLife[1] < life; })) << "player 1 loses life";
    EXPECT_EQ(zLastHitter[1], sentry);
}

TEST_F(SpecialEnemyTest, TheSwooperFliesItsBeatBetweenItsWaypointsInOrder) {
    meet(4, demo::kSwooperType, 471.0f);
    ASSERT_TRUE(playUntil(60, [] { return firstOfType(demo::kSwooperType) != 0; }));
    const int swooper = firstOfType(demo::kSwooperType);
    const int start = findTrigger(kTriggerActionPoint);
    ASSERT_NE(start, 0);
    struct Goal {
        int x;
        int y;
        bool reached;
    };
    std::vector<Goal> goals;
    playUntil(900, [&] {
        if (zActX[swooper] != 0 &&
            (goals.empty() || goals.back().x != zActX[swooper] || goals.back().y != zActY[swooper]))
            goals.push_back({zActX[swooper], zActY[swooper], false});
        if (!goals.empty() && nearPoint(swooper, zActX[swooper], zActY[swooper], 30) == 3)
            goals.back().reached = true;
        return goals.size() >= 5;
    });
    ASSERT_EQ(goals.size(), 5u);
    std::vector<int> xs;
    for (const Goal& g : goals)
        xs.push_back(g.x);
    EXPECT_EQ(xs, (std::vector<int>{3400, 3650, 3900, 3650, 3400}));
    EXPECT_LT(goals[1].y, 472);
    EXPECT_GT(goals[1].y, goals[0].y) << "down over the middle";
    for (std::size_t k = 0; k + 1 < goals.size(); ++k)
        EXPECT_TRUE(goals[k].reached) << "waypoint " << k;
    EXPECT_EQ(triggerDone[start], 1) << "the action point it started from is spent";
}

// Player 1 stands under the middle of the beat, where the camera shows all of it: the swooper's
// head and raised wings stay below the HUD band at the top of the screen all the way round.
TEST_F(SpecialEnemyTest, TheSwooperFliesBelowTheHud) {
    constexpr float kHudBottom = 132.0f;     // the height of HUD.png
    constexpr float kWingsOverHead = 24.0f;  // the wings' tips over the top of his body
    constexpr float kUnderTheMiddle = 3600.0f;
    meet(4, demo::kSwooperType, 471.0f);
    ASSERT_TRUE(playUntil(60, [] { return firstOfType(demo::kSwooperType) != 0; }));
    const int swooper = firstOfType(demo::kSwooperType);
    placeFighter(1, kUnderTheMiddle, 471.0f);
    playFrames(60);  // the camera settles on player 1
    float highest = 1e9f;
    for (int frame = 0; frame < 900; ++frame) {
        playFrames(1);
        highest = std::min(highest, (zy[swooper] - float(zBaseHeight[swooper])) * camZoom - yScr);
    }
    EXPECT_GT(highest - kWingsOverHead, kHudBottom);
}

// The warlord stomps at whoever stands within 80 px of him, or within 100 px while he stands
// higher, and keeps stomping while they stay there: the shock of his stomp reaches them, on the
// level just past his foot and down the slope from the roof's ridge, where his foot alone would
// not. Player 1 stands still there, and blows land one way or the other every few seconds.
struct StompCase {
    const char* where;
    float warlordX, warlordFeet;
    int warlordFace;
    float heroX, heroFeet;
};

class WarlordStompTest : public SpecialEnemyTest, public testing::WithParamInterface<StompCase> {};

TEST_P(WarlordStompTest, HeDoesNotStompForLongAtSomeoneHisStompMisses) {
    const StompCase& c = GetParam();
    meet(demo::kFinalStageMap, demo::kWarlordType, 599.0f);
    // The summit opens on a scene that attack passes.
    key(kAttackKey, true);
    playFrames(1);
    key(kAttackKey, false);
    ASSERT_TRUE(playUntil(120, [] { return firstOfType(demo::kWarlordType) != 0; }));
    const int warlord = firstOfType(demo::kWarlordType);
    // He speaks first, a step out from his post; the words are let run out, a line a drawn frame.
    ASSERT_TRUE(playUntil(120, [] { return dialogScript > 0; }));
    ASSERT_TRUE(playUntil(1500, [] { return dialogScript == 0; }));
    placeFighter(warlord, c.warlordX, c.warlordFeet);
    zface[warlord] = zAniFace[warlord] = c.warlordFace;
    placeFighter(1, c.heroX, c.heroFeet);
    zface[1] = zAniFace[1] = c.heroX < c.warlordX ? kFaceRight : kFaceLeft;
    int lives[2] = {zLife[1], zLife[warlord]};
    int since = 0;
    int longest = 0;
    for (int frame = 0; frame < 600 && zLife[1] > 0 && zOn[warlord] == 1; ++frame) {
        playFrames(1);
        const bool landed = zLife[1] != lives[0] || zLife[warlord] != lives[1];
        lives[0] = zLife[1];
        lives[1] = zLife[warlord];
        since = landed ? 0 : since + 1;
        longest = std::max(longest, since);
    }
    EXPECT_LT(longest, 240) << "frames in which no blow landed, the warlord at " << zx[warlord]
                            << ", " << zy[warlord] << " and player 1 at " << zx[1] << ", " << zy[1];
}

INSTANTIATE_TEST_SUITE_P(
    Summit, WarlordStompTest,
    testing::Values(StompCase{"DownTheSlopeFromTheRidge", 480.0f, 503.0f, kFaceLeft, 393.0f,
                              547.0f},
                    StompCase{"OnTheLevelPastHisFoot", 876.0f, 599.0f, kFaceLeft, 800.0f, 599.0f}),
    [](const testing::TestParamInfo<StompCase>& info) { return std::string(info.param.where); });

}  // namespace
