/*
 * Runs the end of a versus round without playing one: endRound() writes the round's outcome
 * straight into the globals, runVersusResult() reacts to them, and the object tables are read back
 * to see which banner appeared and where. The banner types have to be loaded by vsSetup first,
 * which is why the fixture runs it before each test.
 */
#include "main/versus_banners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_update.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "support/level_run.h"
#include "world/match_rules.h"

namespace {

// The end of a versus battle on the demo content, whose banners the battle's set-up loads.
class VersusResultTest : public testing::Test {
  protected:
    void SetUp() override {
        resetGameTables();
        gameMode = kVersusBattleMode;
        printed(vsSetup);
    }
    void TearDown() override { resetGameTables(); }

    // Puts back what an earlier round left behind: the pool is emptied so that objects found later
    // belong to this round, and inputLocked is cleared so that a 1 afterwards comes from
    // runVersusResult().
    static void endRound(int winner) {
        emptyObjectPool();
        vsResultSeq = 0;
        inputLocked = 0;
        roundOver = 1;
        roundWinner = winner;
    }

    // Object slots count from 1, and objAmount itself is a valid slot.
    static std::vector<int> objectsInPlay() {
        std::vector<int> found;
        for (int obj = 1; obj <= objAmount; ++obj) {
            if (objOn[obj] == 1) found.push_back(obj);
        }
        return found;
    }

    // As a member it exists before SetUp() runs and until after TearDown(), so the content is
    // there when vsSetup loads it.
    DemoFolder folder;
};

TEST_F(VersusResultTest, TheWinnersBannerComesUpAtItsPlaceAndHoldsThePlayers) {
    struct Case {
        int winner;
        int banner;
    };
    // Player 1's banner is the menu's emblem in the demo; the others are lettered banners.
    for (const Case c : {Case{1, 180}, Case{2, 181}, Case{3, 196}, Case{4, 197},
                         Case{kDrawWinner, 198}, Case{0, 0}}) {
        SCOPED_TRACE("winner " + std::to_string(c.winner));
        endRound(c.winner);
        const std::string log = printed(runVersusResult);
        EXPECT_EQ(log.find("not loaded"), std::string::npos) << log;
        const std::vector<int> shown = objectsInPlay();
        EXPECT_EQ(inputLocked, 1);
        // With winner 0 the players are still locked, but no object is spawned.
        if (c.banner == 0) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(objType[shown[0]], c.banner);
        EXPECT_EQ(xobj[shown[0]], 500);
        EXPECT_EQ(yobj[shown[0]], 500);
    }
}

TEST_F(VersusResultTest, TheBannerStaysUntilTheLevelIsLeft) {
    endRound(2);
    int frames = 0;
    // The cap of 400 ends the loop if leaveLevel is never set; the checks below then accept only
    // an exit after 300 to 400 frames.
    while (leaveLevel == 0 && frames < 400) {
        printed([] {
            runVersusResult();
            updateObjects();
        });
        ++frames;
    }
    EXPECT_EQ(leaveLevel, 1);
    EXPECT_GE(frames, 300);
    const std::vector<int> shown = objectsInPlay();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(objType[shown[0]], 181);
}

}  // namespace
