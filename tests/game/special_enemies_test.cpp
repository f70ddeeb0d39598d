#include <gtest/gtest.h>

#include <vector>

#include "characters/add_guy.h"
#include "characters/character_slots.h"
#include "characters/special_behaviours.h"
#include "demo/fighters.h"
#include "frontend/developer_overlays.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/placing.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kEnemyTeam = 2;
constexpr float kGroundFeet = 599.0f;  // feet on the ground of stage 1-1
constexpr int kPatrolAI = 2;

// A kicker on stage 1-1 set to patrol between two points right of player 1, walking away from it.
class PatrolLevelTest : public DemoLevelTest {
  protected:
    void SetUp() override {
        printed([] { runLevel(1, kNormal, 0); });
        renderSkip = 1;
        placeFighter(1, 1500.0f, kGroundFeet);
        zface[1] = kFaceRight;
        guard = addGuy(demo::kKickerType, 1650, static_cast<int>(kGroundFeet), 1, 0);
        ASSERT_GT(guard, kMaxPlayers);
        placeFighter(guard, 1650.0f, kGroundFeet);
        zTeam[guard] = kEnemyTeam;
        zai[guard] = 1;
        aiLevel[guard] = 3;
        zface[guard] = kFaceRight;
        zSavedAI[guard] = 0;
        zUseSpecialAI[guard] = kPatrolAI;
        zPatrolPointAmount[guard] = 2;
        zPatrolX[guard][1] = 1750;
        zPatrolY[guard][1] = static_cast<int>(kGroundFeet);
        zPatrolX[guard][2] = 1900;
        zPatrolY[guard][2] = static_cast<int>(kGroundFeet);
        zPatrolPoint[guard] = 1;
        zPatrolWaitTime[guard] = 5;
    }
    void TearDown() override { renderSkip = 0; }

    int guard = 0;
};

TEST_F(PatrolLevelTest, TheGuardPatrolsWithItsBackToPlayerOneThenSeesItAndAttacks) {
    bool reachedFarPoint = false;
    bool alertedFacingAway = false;
    const bool alerted = playUntil(900, [&] {
        reachedFarPoint = reachedFarPoint || zPatrolPoint[guard] == 2;
        alertedFacingAway = alertedFacingAway || (zPatrolAlerted[guard] == 1 &&
                                                  zface[guard] == kFaceRight && !reachedFarPoint);
        return zPatrolAlerted[guard] == 1;
    });
    ASSERT_TRUE(alerted) << "guard at " << zx[guard] << " heading for point "
                         << zPatrolPoint[guard];
    EXPECT_TRUE(reachedFarPoint);
    EXPECT_FALSE(alertedFacingAway);
    EXPECT_EQ(zface[guard], kFaceLeft);
    EXPECT_EQ(zUseSpecialAI[guard], 0) << "it fights as it did before the patrol";
    EXPECT_TRUE(playUntil(1500, [] { return zLife[1] < 100; })) << "player 1 loses life";
    EXPECT_EQ(zLastHitter[1], guard);
}

// A kicker made a pattern flyer on stage 1-1: an action point where it starts sends it between two
// waypoints, each for 90 frames.
class PatternFlightLevelTest : public DemoLevelTest {
  protected:
    void SetUp() override {
        printed([] { runLevel(1, kNormal, 0); });
        renderSkip = 1;
        placeFighter(1, 1500.0f, kGroundFeet);
        flyer = addGuy(demo::kKickerType, 1700, 400, 1, 0);
        ASSERT_GT(flyer, kMaxPlayers);
        placeFighter(flyer, 1700.0f, 400.0f);
        zTeam[flyer] = kEnemyTeam;
        zai[flyer] = 1;
        aiLevel[flyer] = 3;
        zFlying[flyer] = 1;
        zMaxFallSpeed[flyer] = 0.0f;  // as a flying type has it
        zFallYspeed[flyer] = 0.0f;
        zUseSpecialAI[flyer] = 1;
        zWalkAccel[flyer] = 0.5f;
        zWalkBaseSpeed[flyer] = 4.0f;
        first = triggerAmount + 1;
        ASSERT_LE(first + 2, kMaxTriggers);
        triggerAmount += 3;
        waypoint(first, 1650, 350, 100, 100, 1800, 300, first + 1);  // the action point
        waypoint(first + 1, -50000, 0, 0, 0, 1600, 350, first + 2);
        waypoint(first + 2, -50000, 0, 0, 0, 1800, 300, first + 1);
        triggerKind[first] = kTriggerActionPoint;
        triggerOnEnter[first] = 1;
        triggerWho[first] = 1;  // anyone
    }
    void TearDown() override { renderSkip = 0; }

    static void waypoint(int t, int x, int y, int w, int h, int goalX, int goalY, int next) {
        triggerX[t] = x;
        triggerY[t] = y;
        triggerW[t] = w;
        triggerH[t] = h;
        triggerP1[t] = goalX;
        triggerP2[t] = goalY;
        triggerP3[t] = 20;
        triggerP4[t] = 90;
        triggerP5[t] = 3;  // absolute
        triggerP6[t] = triggerP7[t] = next;
        triggerP8[t] = static_cast<float>(next);
    }

    int flyer = 0;
    int first = 0;
};

TEST_F(PatternFlightLevelTest, TheFlyerVisitsItsWaypointsInOrder) {
    std::vector<int> goals;
    std::vector<bool> reached;
    playUntil(400, [&] {
        if (zActX[flyer] != 0 && (goals.empty() || goals.back() != zActX[flyer])) {
            goals.push_back(zActX[flyer]);
            reached.push_back(false);
        }
        if (!goals.empty() && nearPoint(flyer, zActX[flyer], zActY[flyer], 30) == 3)
            reached.back() = true;
        return goals.size() >= 4;
    });
    EXPECT_EQ(goals, (std::vector<int>{1800, 1600, 1800, 1600}));
    for (std::size_t k = 0; k + 1 < reached.size(); ++k)
        EXPECT_TRUE(reached[k]) << "waypoint " << k;
    EXPECT_EQ(triggerDone[first], 1) << "the action point is spent";
}

}  // namespace
