/*
 * Checks what charDied leaves in the per-slot tables, and what it prints, when a character dies in
 * different game modes: lives, deaths, kill credit, points, events, scenery binding, respawn and
 * level restart. A test changes a few values on top of the fixture's arcade state, lets a slot die
 * through die() and compares the tables, often with the exact text too, so the order of the
 * printed lines counts. The tables are globals that keep their values between calls. Loops over
 * cases therefore call SetUp themselves, while the versus and flag tests build on what the
 * previous death left.
 */
#include "characters/character_death.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "characters/character_slots.h"
#include "characters/character_types.h"
#include "gameobjects/object_types.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "world/flags.h"
#include "world/scenery_layers.h"
#include "world/trigger_areas.h"

namespace {

// Arcade play as the menus start it: player 1 alone, lives endless, an enemy in slot 5.
class CharacterDeathTest : public testing::Test {
  protected:
    // The reset has to come first, since it would wipe the values set after it. Slot n starts at x
    // = 100 * n, so slot 5 stands at 500, which lets a test tell whether a death moved the
    // character.
    void SetUp() override {
        resetGameTables();
        gameMode = kArcadeMode;
        playerAmount = 1;
        endlessLives = 1;
        zzamount = 6;
        for (int guy : {1, 5, 6}) {
            zOn[guy] = 1;
            zLives[guy] = 1;
            curGuy[guy] = 2;
            zx[guy] = 100.0f * guy;
            zy[guy] = 400.0f;
        }
    }
    void TearDown() override { resetGameTables(); }

    // Lets guy die and gives what was printed.
    static std::string die(int guy) {
        // The text is the return value, while the changes to the tables stay in place for the test
        // to read.
        return printed([guy] { charDied(guy, 1); });
    }
};

TEST_F(CharacterDeathTest, ArcadeRemovesTheCharacterAndRestartsWhenNoPlayerSlotIsLeft) {
    struct Case {
        int guy;
        int slotTwoOn;
        int restart;
    };
    // The second row leaves playerAmount at 1 and still expects no restart, so the restart hangs
    // on slot 2 being in play and not on the player count.
    const Case cases[] = {
        {1, 0, 1},  // player 1 alone: the level starts again
        {1, 1, 0},  // player 2 is still in play
        {5, 0, 0},  // an enemy never restarts the level
        {6, 0, 0},
    };
    for (const Case& c : cases) {
        // Undoes the last case, whose death switched a slot off and may have raised leaveLevel and
        // restartLevel.
        SetUp();
        zOn[2] = c.slotTwoOn;
        const std::string printed = die(c.guy);
        SCOPED_TRACE(c.guy);
        EXPECT_NE(printed.find("#" + std::to_string(c.guy) + " died!!\n"), std::string::npos);
        EXPECT_EQ(zOn[c.guy], 0);
        EXPECT_EQ(zCamIgnore[c.guy], 1);
        EXPECT_EQ(leaveLevel, c.restart);
        EXPECT_EQ(restartLevel, c.restart);
        EXPECT_EQ(zOn[1], c.guy == 1 ? 0 : 1);
    }
}

TEST_F(CharacterDeathTest, RestartLeavesTheLivesToLevelSetup) {
    die(1);
    EXPECT_EQ(restartLevel, 1);
    // The one life is taken even though endlessLives is set, and charDied does not hand it back
    // when it asks for the restart.
    EXPECT_EQ(zLives[1], 0);
}

TEST_F(CharacterDeathTest, FallWithoutHitterCreditsSlotZero) {
    const std::string printed = die(5);
    EXPECT_EQ(printed, "+1 kill to #0\n#5 died!!\n");
    EXPECT_EQ(zKills[0], 1);
    EXPECT_EQ(points[0], 50);
    EXPECT_EQ(zDeaths[5], 1);
    EXPECT_EQ(zLives[5], 0);
}

TEST_F(CharacterDeathTest, KillCreditGoesToTheHitterAndIsClearedAfterwards) {
    zLastHitter[5] = 1;
    const std::string printed = die(5);
    EXPECT_EQ(printed, "+1 kill to #1\n#5 died!!\n");
    EXPECT_EQ(zKills[1], 1);
    EXPECT_EQ(points[1], 50);
    // Were the hitter kept, a later fall of slot 5 would be credited to slot 1 again.
    EXPECT_EQ(zLastHitter[5], 0);
}

TEST_F(CharacterDeathTest, HelperKillCountsForItsOwnerWhileTheHelperScores) {
    zIsHelper[3] = 1;
    zHelperOwner[3] = 1;
    zLastHitter[5] = 3;
    const std::string printed = die(5);
    EXPECT_EQ(printed, "+1 kill to #1. #P5 killed by #1's helper!\n#5 died!!\n");
    EXPECT_EQ(zKills[1], 1);
    EXPECT_EQ(zKills[3], 0);
    EXPECT_EQ(points[3], 50);
    EXPECT_EQ(points[1], 0);
}

TEST_F(CharacterDeathTest, DyingHelperCreditsNobodyButCountsItsDeath) {
    zIsHelper[6] = 1;
    // Slot 5 is set as the hitter, so the missing credit comes from the victim being a helper.
    zLastHitter[6] = 5;
    EXPECT_EQ(die(6), "#6 died!!\n");
    EXPECT_EQ(zKills[5], 0);
    EXPECT_EQ(zDeaths[6], 1);
}

TEST_F(CharacterDeathTest, OverRoundCountsNothingButStillTakesTheLife) {
    roundOver = 1;
    zLastHitter[5] = 1;
    EXPECT_EQ(die(5), "#5 died!!\n");
    EXPECT_EQ(zKills[1], 0);
    EXPECT_EQ(points[1], 0);
    EXPECT_EQ(zDeaths[5], 0);
    EXPECT_EQ(zLives[5], 0);
    EXPECT_EQ(zOn[5], 0);
}

TEST_F(CharacterDeathTest, DeathEventTogglesForEnemiesHelpersAndPlayersGoneForGood) {
    struct Case {
        const char* what;
        int guy;
        int lives;
        int endless;
        int helper;
        int toggled;
    };
    const Case cases[] = {
        {"enemy with lives left", 5, 3, 1, 0, 1},     {"enemy on its last life", 5, 1, 0, 0, 1},
        {"player with endless lives", 1, 1, 1, 0, 0}, {"player with lives left", 1, 3, 0, 0, 0},
        {"player out of lives", 1, 1, 0, 0, 1},       {"helper in a player slot", 1, 3, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        zLives[c.guy] = c.lives;
        endlessLives = c.endless;
        zIsHelper[c.guy] = c.helper;
        zDeathEvent[c.guy] = 12;
        // Starting at 1 keeps the outcomes apart: a toggled event reads 0, an untouched one still
        // 1.
        EventN[12] = 1;
        die(c.guy);
        EXPECT_EQ(EventN[12], c.toggled ? 0 : 1) << c.what;
    }
}

TEST_F(CharacterDeathTest, ADeathEventAtTheLeastIntTogglesToTheGreatest) {
    zDeathEvent[5] = 12;
    // Subtracting this value from 1 gives 2147483649, which does not fit an int, so the result has
    // to stop at 2147483647.
    EventN[12] = std::numeric_limits<int>::min();
    die(5);
    EXPECT_EQ(EventN[12], std::numeric_limits<int>::max());
}

TEST_F(CharacterDeathTest, DeathEventOutsideTheEventTableIsSkipped) {
    zDeathEvent[5] = kMaxEvents + 1;
    const std::string printed = die(5);
    EXPECT_NE(printed.find("charDied: death event 101 of #5 is not an event\n"), std::string::npos);
    EXPECT_EQ(zOn[5], 0);
}

TEST_F(CharacterDeathTest, DeathUnbindsTheCharacterFromItsSceneryPiece) {
    zSceneLayer[5] = 2;
    zScenePiece[5] = 40;
    tileChar[2][40] = 5;
    die(5);
    EXPECT_EQ(tileChar[2][40], 0);

    SetUp();
    // Layers count from 0, so kTileLayers, the 6 in the message, is one past the last and must be
    // reported instead of used as an index.
    zSceneLayer[5] = kTileLayers;
    zScenePiece[5] = 40;
    EXPECT_NE(die(5).find("charDied: scenery piece 6,40 of #5 is not in the scenery\n"),
              std::string::npos);
}

TEST_F(CharacterDeathTest, VersusBattleRespawnsWithLivesAndRetiresWithout) {
    gameMode = kVersusBattleMode;
    guyWidth[2] = 30;
    zRespawnX[5] = -200;
    zRespawnY[5] = 150;
    // Two lives cover both outcomes: the first death leaves one and respawns the slot, the second
    // leaves none and retires it. The event goes from 0 to 1 and back to 0 along the way.
    zLives[5] = 2;
    zLife[5] = 0;
    zDeathEvent[5] = 4;
    EXPECT_EQ(die(5), "+1 kill to #0\nRESPAWN! n:5\n");
    EXPECT_EQ(zOn[5], 1);
    EXPECT_EQ(zx[5], -200.0f);
    EXPECT_EQ(zy[5], 150.0f);
    EXPECT_EQ(zOldX[5], -200.0f);
    EXPECT_EQ(zLife[5], 100);
    // Half of guyWidth[2], looked up by the character type in curGuy: 30 / 2 = 15.
    EXPECT_EQ(zHalfWidth[5], 15);
    EXPECT_EQ(zAniType[5], 17);
    EXPECT_EQ(zInvulnerable[5], 1);
    EXPECT_EQ(zInvulnerableSeq[5], 120);
    EXPECT_EQ(zDeathEvent[5], 4);  // an enemy toggles it again at every death
    EXPECT_EQ(EventN[4], 1);

    EXPECT_EQ(die(5), "+1 kill to #0\nDEAD for good! #5 type=2 at zx=-200.000000, zy=150.000000\n");
    EXPECT_EQ(zOn[5], 0);
    EXPECT_EQ(zCamIgnore[5], 1);
    EXPECT_EQ(EventN[4], 0);
}

TEST_F(CharacterDeathTest, CaptureTheFlagSendsPlayersToTheirTeamBase) {
    gameMode = kCaptureTheFlagMode;
    playerAmount = 2;
    zOn[2] = 1;
    zTeam[2] = 1;
    flagBaseX[1] = 500;
    flagBaseY[1] = 300;
    EXPECT_EQ(die(2), "+1 kill to #0\n");
    // The player lands 40 right of and 50 above the base point: 500 + 40 and 300 - 50.
    EXPECT_EQ(zx[2], 540.0f);
    EXPECT_EQ(zy[2], 250.0f);
    EXPECT_EQ(zOn[2], 1);  // the match rules decide what happens to it

    // A team without a base, and an enemy, stay where they died.
    zTeam[2] = 9;
    EXPECT_EQ(die(2), "charDied: team 9 of #2 has no base\n+1 kill to #0\n");
    EXPECT_EQ(zx[2], 540.0f);
    zTeam[5] = 1;
    die(5);
    // Team 1 does have a base, and a move there would give 540, so 500 shows that the enemy stayed
    // at its starting place.
    EXPECT_EQ(zx[5], 500.0f);
}

TEST_F(CharacterDeathTest, PointsModeMovesScoresAndTheDeadPlayer) {
    quizMode = 1;
    playerAmount = 2;
    zOn[2] = 1;
    zLastHitter[2] = 1;
    for (int type : {43, 70, 71}) {  // the marker and score objects
        objTypeLoaded[type] = 1;
        objSpot[type] = 1;
    }
    const std::string printed = die(2);
    // The kill brings player 1 50 points and the score one more, hence 51 on the first board. The
    // second board follows the point taken from the dead player, whose total may drop below zero.
    EXPECT_EQ(printed,
              "+1 kill to #1\n+1 score to #1\nP1=51 P2=0 P3=0\nP1=51 P2=-1 P3=0\n#2 died!!\n");
    EXPECT_EQ(zx[2], zx[1]);
    EXPECT_EQ(zy[2], zy[1] - 30.0f);
}

}  // namespace
