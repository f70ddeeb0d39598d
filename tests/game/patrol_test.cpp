/*
 * Plays a level with one enemy put on a two-point patrol and checks that it is alerted only after
 * its route has moved on to the second point, then turns on player 1 and hurts him. The fixture
 * writes the patrol straight into the global per-slot arrays, and the test reads those arrays back
 * through the slot kept in guard.
 */
#include <gtest/gtest.h>

#include "characters/add_guy.h"
#include "characters/character_slots.h"
#include "demo/fighters.h"
#include "frontend/developer_overlays.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/placing.h"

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
        // The slot indexes every array below, so a failed spawn or a player's slot must stop the
        // setup here.
        ASSERT_GT(guard, kMaxPlayers);
        placeFighter(guard, 1650.0f, kGroundFeet);
        zTeam[guard] = kEnemyTeam;
        zai[guard] = 1;
        aiLevel[guard] = 3;
        zface[guard] = kFaceRight;
        zSavedAI[guard] = 0;
        zUseSpecialAI[guard] = kPatrolAI;
        zPatrolPointAmount[guard] = 2;
        // Points count from 1. The guard starts at 1650, so 1750 and 1900 both lead it away from
        // player 1 at 1500.
        zPatrolX[guard][1] = 1750;
        zPatrolY[guard][1] = static_cast<int>(kGroundFeet);
        zPatrolX[guard][2] = 1900;
        zPatrolY[guard][2] = static_cast<int>(kGroundFeet);
        zPatrolPoint[guard] = 1;
        zPatrolWaitTime[guard] = 5;
    }
    // renderSkip is a global, so it is put back for later tests.
    void TearDown() override { renderSkip = 0; }

    int guard = 0;
};

TEST_F(PatrolLevelTest, TheGuardPatrolsWithItsBackToPlayerOneThenSeesItAndAttacks) {
    bool reachedFarPoint = false;
    bool alertedFacingAway = false;
    const bool alerted = playUntil(900, [&] {
        // Latches once the route's index is 2, and is updated first because the next statement
        // reads it.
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
    // Zero is also what SetUp stored in zSavedAI.
    EXPECT_EQ(zUseSpecialAI[guard], 0) << "it fights as it did before the patrol";
    EXPECT_TRUE(playUntil(1500, [] { return zLife[1] < 100; })) << "player 1 loses life";
    EXPECT_EQ(zLastHitter[1], guard);
}

}  // namespace
