#include "characters/computer_fighter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "shared/slot_counts.h"
#include "support/game_tables.h"

namespace {

class NearestEnemyTest : public testing::Test {
  protected:
    void SetUp() override { resetGameTables(); }
    void TearDown() override { resetGameTables(); }

    // A living character of the team and type, 100 px tall, its middle 50 px above (x, y).
    static void placeGuy(int guy, int team, float x, float y, int type = 1) {
        zzamount = std::max(zzamount, guy);
        zOn[guy] = 1;
        zLife[guy] = 100;
        zTeam[guy] = team;
        curGuy[guy] = type;
        zx[guy] = x;
        zy[guy] = y;
        zBoxHeight[guy] = 100;
    }
};

TEST_F(NearestEnemyTest, TheNearestLivingTargetOfAnotherTeamWinsAndTiesGoToTheLowerSlot) {
    placeGuy(1, 1, 0.0f, 50.0f);     // the searcher, at its own middle
    placeGuy(2, 2, 100.0f, 50.0f);   // 100 away
    placeGuy(3, 2, -100.0f, 50.0f);  // as far: the lower slot keeps it
    placeGuy(4, 1, 10.0f, 50.0f);    // own team
    placeGuy(5, 2, 0.0f, 60.0f);     // feet 60 away, middle 10 away: it counts
    EXPECT_EQ(nearestEnemy(1, 0, 0, 0, 0), 5);

    struct Case {
        const char* what;
        int* field;
        int value;
    };
    const Case excluded[] = {
        {"dead", &zLife[5], 0},
        {"never a target", &zNotTarget[5], 1},
        {"out of play", &zOn[5], 0},
    };
    for (const Case& c : excluded) {
        const int kept = *c.field;
        *c.field = c.value;
        EXPECT_EQ(nearestEnemy(1, 0, 0, 0, 0), 2) << c.what;
        *c.field = kept;
    }
    EXPECT_EQ(nearestEnemy(1, 0, 0, 7, 0), 0) << "no character of type 7";
    curGuy[3] = 7;
    EXPECT_EQ(nearestEnemy(1, 0, 0, 7, 0), 3);
}

TEST_F(NearestEnemyTest, AnObjectSearchesByItsTeamAndSkipsItsOwner) {
    constexpr int kObj = 2;  // the same number as a character slot
    objTeam[kObj] = 1;
    objOwner[kObj] = 4;
    placeGuy(2, 2, 500.0f, 50.0f);  // not the object itself: a candidate
    placeGuy(3, 1, 10.0f, 50.0f);   // the object's team
    placeGuy(4, 2, 20.0f, 50.0f);   // its owner, whatever its team
    EXPECT_EQ(nearestEnemy(kObj, 0, 0, 0, 1), 2);
    zTeam[2] = 1;
    EXPECT_EQ(nearestEnemy(kObj, 0, 0, 0, 1), 0);
}

}  // namespace
