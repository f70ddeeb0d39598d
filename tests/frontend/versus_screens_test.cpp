/*
 * Checks the versus menus and the ranking behind them by writing the game's global tables, calling
 * one update or screen function, and reading the same tables back. For the setup items the second
 * argument of the update call tells a plain refresh (0) from the player activating the item (1),
 * so many tests activate one item and then refresh them all before reading labels. The quick setup
 * and ready screens are driven through whole frames with scripted key presses instead. Players,
 * teams and menu items count from 1, while the arrays of expected values count from 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "characters/character_input.h"
#include "characters/character_slots.h"
#include "contentkit/wav_writer.h"
#include "frontend/menu_screens.h"
#include "frontend/menu_tables.h"
#include "frontend/text_table.h"
#include "frontend/versus_layout.h"
#include "frontend/versus_results.h"
#include "frontend/versus_screens.h"
#include "frontend/versus_setup.h"
#include "platform/input.h"
#include "platform/test_seams.h"
#include "shared/constant_tables.h"
#include "shared/game_settings.h"
#include "shared/game_state.h"
#include "shared/sound_loader.h"
#include "shared/sound_tables.h"
#include "shared/versus_settings.h"
#include "support/captured_output.h"
#include "tests/main/render_fixture.h"
#include "world/match_rules.h"
#include "world/scenery_layers.h"

namespace {

constexpr int kEnter = 13;
constexpr int kSetupItems = 27;

// The setup items as layout map 900 would give them: piece i at x 30 i, y 20 i.
class VersusSetupTest : public RenderTest {
  protected:
    // Builds the menu directly instead of loading a layout, with each item's x equal to its
    // piece's. The tests rely on these numbers, for example item 7 standing at 30 * 7 when it is
    // shown.
    void SetUp() override {
        RenderTest::SetUp();
        setLanguageTexts(1);
        setTeamColors();
        tileAmount[1] = kSetupItems;
        for (int i = 1; i <= kSetupItems; ++i) {
            tileX[1][i] = float(30 * i);
            tileY[1][i] = float(20 * i);
            menuItemX[i] = 30 * i;
            menuItemOn[i] = 1;
        }
        menuItemAmount = kSetupItems;
        menuOption = kMenuSelectPlayer;
        gameMode = kDeathMatchMode;
    }

    static void refreshAll() {
        for (int i = 1; i <= kSetupItems; ++i)
            updateVsSetupItem(i, 0);
    }

    // Takes the four players in order from index 0 and writes them to slots 1 to 4; a player is
    // human or off here, never a computer. The refresh at the end lets the items take up the new
    // slot modes before a test activates anything.
    static void inPlay(std::array<int, 4> on, std::array<int, 4> teams) {
        for (int p = 1; p <= 4; ++p) {
            vsSlotMode[p] = on[p - 1] == 1 ? kVsHuman : kVsOff;
            zTeam[p] = teams[p - 1];
        }
        refreshAll();
    }
};

TEST_F(VersusSetupTest, StartGameNeedsTwoPlayersAndInTeamBattleBothTeams) {
    struct Case {
        const char* what;
        std::array<int, 4> on;
        std::array<int, 4> teams;
        int teamBattle;
        bool starts;
    };
    // In team battle only the teams of players who are on count. In the last case player 3 holds
    // team 2 but is off, which leaves players 1 and 2 both on team 1, so the start is refused.
    const Case cases[] = {
        {"player 1 alone", {1, 0, 0, 0}, {0, 0, 0, 0}, 0, false},
        {"two players, free for all", {1, 1, 0, 0}, {0, 0, 0, 0}, 0, true},
        {"four players all on team 1", {1, 1, 1, 1}, {1, 1, 1, 1}, 1, false},
        {"players 1 and 2 on team 1, 3 on team 2", {1, 1, 1, 0}, {1, 1, 2, 0}, 1, true},
        {"team 2 only on a player who is off", {1, 1, 0, 0}, {1, 1, 2, 0}, 1, false},
    };
    // A silent sound file must exist in the folder for the scan to find, or the refusal would have
    // nothing to load and its handle would stay 0.
    contentkit::writeWav(folder.file("sounds/sfx51-refuse.wav"), std::vector<float>(100, 0.0f), {});
    cfgSfx = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The handle goes back to 0 for each case, so a nonzero value afterwards comes from this
        // case's refusal and not from an earlier one.
        sfxHandle[kRefuseStartSound] = 0;
        scanSoundDir();
        vsTeamBattle = c.teamBattle;
        inPlay(c.on, c.teams);
        // A case that starts leaves the menu on the stage select, so the option is put back before
        // the next activation.
        menuOption = kMenuSelectPlayer;
        updateVsSetupItem(kVsStartItem, 1);
        EXPECT_EQ(menuOption, c.starts ? kMenuStageSelect : kMenuSelectPlayer);
        EXPECT_EQ(sfxHandle[kRefuseStartSound] != 0, !c.starts);
        EXPECT_EQ(menuItemText[kVsStartItem], "start game");
    }
}

TEST_F(VersusSetupTest, TheModeItemSwitchesBetweenDeathMatchAndCaptureTheFlagWithFixedTeams) {
    // These teams differ from the fixed split 1, 1, 2, 2 for three of the four players, so the
    // check below shows that the switch overwrites them.
    inPlay({1, 1, 1, 1}, {2, 0, 1, 1});
    vsTeamBattle = 0;
    // In capture the flag the length item shows this variable as a score, not as minutes: 2 gives
    // "score: 2".
    ctfMinutes = 2;
    updateVsSetupItem(kVsModeItem, 1);
    refreshAll();
    EXPECT_EQ(gameMode, kCaptureTheFlagMode);
    EXPECT_EQ(lastVsMode, kCaptureTheFlagMode);
    EXPECT_EQ((std::vector<int>{zTeam[1], zTeam[2], zTeam[3], zTeam[4]}),
              (std::vector<int>{1, 1, 2, 2}));
    EXPECT_EQ(vsTeamBattle, 1);
    EXPECT_EQ(menuItemText[kVsModeItem], "ctf");
    EXPECT_EQ(menuItemOn[kVsTeamBattleItem], 0);
    EXPECT_EQ(menuItemText[kVsLengthItem], "score: 2");
    EXPECT_EQ(menuItemText[kVsFirstTeamItem], "team");

    // Moves player 4 off the fixed split, so the 2 expected below must have been written again by
    // the switch back or the refresh after it.
    zTeam[4] = 1;
    const std::string log = printed([] { updateVsSetupItem(kVsModeItem, 1); });
    refreshAll();
    EXPECT_EQ(log, "Changing to vs time\n");
    EXPECT_EQ(gameMode, kDeathMatchMode);
    EXPECT_EQ(vsTeamBattle, 0);
    EXPECT_EQ(zTeam[4], 2);
    EXPECT_EQ(menuItemText[kVsModeItem], "death match");
    EXPECT_EQ(menuItemOn[kVsTeamBattleItem], 1);
    EXPECT_EQ(menuItemText[kVsTeamBattleItem], "free for all");
    EXPECT_EQ(menuItemOn[kVsFirstTeamItem], 0);
}

TEST_F(VersusSetupTest, EachSlotItemCyclesHumanComputerOffAndShowsTheLevelOfAComputerOnly) {
    struct Step {
        int mode;
        const char* label;
        int on;
        int cpu;
        int levelItemX;
    };
    // Slot 3 starts as human, so the first activation already gives the computer. The fourth step
    // repeats the first to show that the level item, item 7, returns to its place at 210 after
    // being hidden.
    const Step steps[] = {
        {kVsComputer, "cpu", 1, 1, 30 * 7},
        {kVsOff, "", 0, 0, kHiddenItemX},
        {kVsHuman, "human", 1, 0, kHiddenItemX},
        {kVsComputer, "cpu", 1, 1, 30 * 7},
    };
    vsSlotMode[3] = kVsHuman;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        // Only the slot item is updated, with no refresh of the others, so this one call must also
        // move the level item.
        updateVsSetupItem(3, 1);
        EXPECT_EQ(vsSlotMode[3], step.mode);
        EXPECT_EQ(menuItemText[3], step.label);
        EXPECT_EQ(zOn[3], step.on);
        EXPECT_EQ(zai[3], step.cpu);
        EXPECT_EQ(menuItemX[7], step.levelItemX);
    }
    // The last step left slot 3 a computer. Its level runs up to 5, and one more activation wraps
    // it to 1.
    aiLevel[3] = 5;
    updateVsSetupItem(7, 1);
    EXPECT_EQ(menuItemText[7], "1");
}

TEST_F(VersusSetupTest, TheLengthItemKeepsMinutesAndScoreWithinOneToTen) {
    struct Case {
        int mode;
        int before;
        int activated;
        int after;
        const char* label;
    };
    // Activating adds one and wraps 10 to 1. The third case activates nothing: a refresh alone
    // turns an out of range 0 into 10.
    const Case cases[] = {
        {kDeathMatchMode, 3, 1, 4, "time: 4 min."},
        {kDeathMatchMode, 10, 1, 1, "time: 1 min."},
        {kDeathMatchMode, 0, 0, 10, "time: 10 min."},
        {kCaptureTheFlagMode, 10, 1, 1, "score: 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        gameMode = c.mode;
        // Both lengths get the same start value, so the label and the checked variable depend on
        // the mode alone.
        vsTime = ctfMinutes = c.before;
        updateVsSetupItem(kVsLengthItem, c.activated);
        EXPECT_EQ(c.mode == kDeathMatchMode ? vsTime : ctfMinutes, c.after);
        EXPECT_EQ(menuItemText[kVsLengthItem], c.label);
    }
}

TEST_F(VersusSetupTest, TeamBattleGivesTeamlessPlayersTeamOneAndColoursTheirTeamItems) {
    // Players 1 and 3 have no team and must be given team 1, while player 2 keeps team 2.
    inPlay({1, 1, 1, 0}, {0, 2, 0, 0});
    updateVsSetupItem(kVsTeamBattleItem, 1);
    refreshAll();
    EXPECT_EQ(menuItemText[kVsTeamBattleItem], "team battle");
    EXPECT_EQ(lastTeamBattle, 1);
    EXPECT_EQ((std::vector<int>{zTeam[1], zTeam[2], zTeam[3]}), (std::vector<int>{1, 2, 1}));
    // Player 4 is off: his team item stays disabled.
    EXPECT_EQ((std::vector<int>{menuItemOn[22], menuItemOn[23], menuItemOn[24], menuItemOn[25]}),
              (std::vector<int>{1, 1, 1, 0}));
    // Item 23 is player 2's team item, as 22 to 25 belong to players 1 to 4. The first activation
    // takes him from team 2 to team 1, coloured red; the second takes him back to team 2, coloured
    // green.
    updateVsSetupItem(23, 1);
    EXPECT_EQ(zTeam[2], 1);
    EXPECT_EQ((std::vector<int>{menuItemColorR[23], menuItemColorG[23]}),
              (std::vector<int>{255, 0}));
    updateVsSetupItem(23, 1);
    EXPECT_EQ((std::vector<int>{menuItemColorR[23], menuItemColorG[23]}),
              (std::vector<int>{0, 255}));
}

TEST_F(VersusSetupTest, TypeItemsGiveTheChooserTheirTypeAndPortraitItemsCycleOneToFour) {
    // The chosen value names the player who picked the item, so the type goes to player 2 and not
    // to player 1.
    menuItemChosen[11] = 2;
    updateVsSetupItem(11, 1);
    EXPECT_EQ(curGuy[2], 3);
    // Player 1's portrait item wraps from 4 to 1. Player 2's goes from 3, the type he was given
    // above, to 4.
    curGuy[1] = 4;
    updateVsSetupItem(13, 1);
    EXPECT_EQ(curGuy[1], 1);
    updateVsSetupItem(14, 1);
    EXPECT_EQ(curGuy[2], 4);
}

TEST_F(VersusSetupTest, ALayoutOfMorePiecesThanTheMenuHoldsGivesOneHundredItems) {
    // Twenty pieces too many. The last piece that fits gets its own x, which shows that the cut
    // comes after it and not before.
    tileAmount[1] = kMaxMenuItems + 20;
    tileX[1][kMaxMenuItems] = 512;
    EXPECT_EQ(itemsFromLayoutPieces(), kMaxMenuItems);
    EXPECT_EQ(menuItemAmount, kMaxMenuItems);
    EXPECT_EQ(menuItemX[kMaxMenuItems], 512);
}

TEST_F(VersusSetupTest, TheOlderSelectScreenOffersCaptureTheFlagOnlyInThatMode) {
    struct Case {
        int mode;
        std::array<int, 6> enabled;
    };
    const Case cases[] = {
        {kDeathMatchMode, {1, 1, 1, 1, 1, 0}},
        {kCaptureTheFlagMode, {0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        gameMode = c.mode;
        std::array<int, 6> enabled{};
        for (int i = 1; i <= 6; ++i) {
            updateVsSelectItem(i, 0);
            enabled[i - 1] = menuItemOn[i];
        }
        EXPECT_EQ(enabled, c.enabled);
    }
    EXPECT_EQ(menuItemText[4], "back");
    EXPECT_EQ(menuItemText[5], "stage select");
    // The loop ended in capture the flag, the mode in which item 6 is enabled. Activating it also
    // turns team battle on and sets the map to 4.
    updateVsSelectItem(6, 1);
    EXPECT_EQ((std::vector<int>{gameMode, vsTeamBattle, curMap, menuOption}),
              (std::vector<int>{kCaptureTheFlagMode, 1, 4, -1}));
    gameMode = kDeathMatchMode;
    updateVsSelectItem(4, 1);
    EXPECT_EQ(menuOption, kMenuSelectPlayer);
}

TEST_F(VersusSetupTest, TheCentredFrameIsABlackBoxInAWhiteAndAGreyFrame) {
    // The result is the top edge of the box: (768 - 200) / 2 = 284. The left edge is (1024 - 400)
    // / 2 = 312.
    EXPECT_EQ(drawCentredFrame(400, 200), 284);
    std::vector<std::vector<float>> boxes;
    for (const DrawRecord& r : drawLog()) {
        if (r.call == "DrawRect") boxes.push_back({r.x, r.y, r.width, r.height, float(r.r)});
    }
    ASSERT_FALSE(boxes.empty());
    // The black box has to be the first rectangle drawn, since a fill drawn later would cover the
    // frames.
    EXPECT_EQ(boxes.front(), (std::vector<float>{312, 284, 400, 200, 0}));
    bool white = false;
    bool grey = false;
    // Each frame is recognised by its top left corner and red value alone: white on the corner of
    // the box, grey one pixel further in.
    for (const std::vector<float>& box : boxes) {
        white = white || (box[0] == 312 && box[1] == 284 && box[4] == 255);
        grey = grey || (box[0] == 313 && box[1] == 285 && box[4] == 120);
    }
    EXPECT_TRUE(white);
    EXPECT_TRUE(grey);
}

// Ranking works on the tables alone, so no rendering is set up. The tables are cleared on both
// sides of a test because they are global and would carry over into the next one.
class VersusRankingTest : public testing::Test {
  protected:
    void SetUp() override { resetGameTables(); }
    void TearDown() override { resetGameTables(); }
};

TEST_F(VersusRankingTest, PlacesFollowKillsLessDeathsDenselyWithTiesSharingAPlace) {
    struct Case {
        const char* what;
        std::array<int, 4> tookPart;
        std::array<int, 4> kills;
        std::array<int, 4> deaths;
        std::array<int, 4> places;
    };
    // In the first case the scores are 3 - 0, 4 - 1 and 1 - 0, so two players share place 1 and
    // the next gets 2, not 3. Player 4's nine kills count for nothing because he took no part,
    // which place 0 marks.
    const Case cases[] = {
        {"3, 3 and 1", {1, 1, 1, 0}, {3, 4, 1, 9}, {0, 1, 0, 0}, {1, 1, 2, 0}},
        {"four apart", {1, 1, 1, 1}, {0, 5, 2, 1}, {0, 0, 0, 0}, {4, 1, 2, 3}},
        {"all level", {1, 1, 0, 1}, {2, 2, 0, 2}, {2, 2, 0, 2}, {1, 1, 0, 1}},
        {"below zero", {1, 1, 0, 0}, {0, 1, 0, 0}, {3, 0, 0, 0}, {2, 1, 0, 0}},
        {"one tie under the best", {1, 1, 1, 1}, {5, 1, 1, 0}, {0, 0, 0, 0}, {1, 2, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int p = 1; p <= 4; ++p) {
            zOnAtStart[p] = c.tookPart[p - 1];
            zKills[p] = c.kills[p - 1];
            zDeaths[p] = c.deaths[p - 1];
        }
        // The places of the case before are still in the table. Player 3 is second in "four apart"
        // and must fall back to 0 in "all level", so ranking has to clear those who took no part.
        rankVsPlayers();
        EXPECT_EQ((std::array<int, 4>{vsRank[1], vsRank[2], vsRank[3], vsRank[4]}), c.places);
    }
}

TEST_F(VersusRankingTest, InTeamBattleTheBetterTeamScoreWins) {
    struct Case {
        const char* what;
        int mode;
        std::array<int, 2> flagScores;
        std::array<int, 4> kills;
        int winner;
    };
    // Death match adds up the kills of each team and ignores the flag scores: 2 + 1 against 1 + 1
    // makes team 1 the winner although the flags stand 0 to 5. Capture the flag does the reverse.
    const Case cases[] = {
        {"death match, red ahead", kDeathMatchMode, {0, 5}, {2, 1, 1, 1}, 1},
        {"death match, green ahead", kDeathMatchMode, {5, 0}, {0, 1, 1, 1}, 2},
        {"death match, level", kDeathMatchMode, {0, 0}, {1, 1, 2, 0}, kDrawWinner},
        {"flags decide, not kills", kCaptureTheFlagMode, {1, 3}, {9, 9, 0, 0}, 2},
        {"flags level", kCaptureTheFlagMode, {2, 2}, {9, 9, 0, 0}, kDrawWinner},
    };
    vsTeamBattle = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameMode = c.mode;
        teamScore[1] = c.flagScores[0];
        teamScore[2] = c.flagScores[1];
        for (int p = 1; p <= 4; ++p) {
            zOnAtStart[p] = 1;
            zTeam[p] = p <= 2 ? 1 : 2;
            zKills[p] = c.kills[p - 1];
        }
        rankVsPlayers();
        EXPECT_EQ(roundWinner, c.winner);
    }
}

class QuickSetupTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        setLanguageTexts(1);
        pointerMode = 0;
        menuOption = kMenuVsQuickSetup;
    }

    // Runs one frame of a screen. The press and the release are both scripted for the current
    // frame, before the poll that reads input, so Enter does not stay down into the next frame.
    static void frame(void (*screen)(), bool enter = false) {
        if (enter) {
            scriptKey(flippedFrames(), kEnter, true);
            scriptKey(flippedFrames(), kEnter, false);
        }
        PollSystem();
        screen();
        Flip(0);
    }

    // The first frame runs the menu before the cursor is placed, the second presses Enter on the
    // item, and the third, without a key, brings the labels up to date with the change.
    static void choose(int item) {
        frame(vsQuickSetupMenu);
        menuCursor = item;
        frame(vsQuickSetupMenu, true);
        frame(vsQuickSetupMenu);
    }
};

TEST_F(QuickSetupTest, ItemsStepTheMapLivesItemsAndTheSecondPlayersComputerLevel) {
    // Map, lives and computer level start at values from which one step wraps: 92 goes to 90, 5
    // lives to 1, and level 5 to 0, which makes player 2 human.
    curMap = 92;
    vsLives = 5;
    aiLevel[2] = 5;
    zai[2] = 1;
    choose(2);
    choose(3);
    choose(4);
    EXPECT_EQ(curMap, 90);
    EXPECT_EQ(vsLives, 1);
    EXPECT_EQ(vsItemsOff, 1);
    EXPECT_EQ(menuItemText[2], ": Normal");
    EXPECT_EQ(menuItemText[3], "LIVES  : 1");
    EXPECT_EQ(menuItemText[4], "items  on: OFF");
    EXPECT_EQ(menuItemText[5], " 2: cpu LEVEL   5");
    choose(5);
    EXPECT_EQ((std::vector<int>{aiLevel[2], zai[2]}), (std::vector<int>{0, 0}));
    EXPECT_EQ(menuItemText[5], " 2: human");
    choose(5);
    EXPECT_EQ((std::vector<int>{aiLevel[2], zai[2]}), (std::vector<int>{1, 1}));
    EXPECT_EQ(menuCursor, 5);
}

TEST_F(QuickSetupTest, StartingPlaysTwoPlayersOrAsksTheSimpleControlsPlayersWhetherTheyAreReady) {
    // All four are on beforehand, so the check shows that starting switches players 3 and 4 off.
    for (int p = 1; p <= 4; ++p)
        zOn[p] = 1;
    choose(1);
    EXPECT_EQ(gamestart, 1);
    EXPECT_EQ(gameMode, kVersusBattleMode);
    EXPECT_EQ((std::vector<int>{zOn[1], zOn[2], zOn[3], zOn[4]}), (std::vector<int>{1, 1, 0, 0}));

    // With simple controls the same item leads to the ready screen, and the game must not start
    // yet.
    gamestart = 0;
    vsSimple = 1;
    choose(1);
    EXPECT_EQ(gamestart, 0);
    EXPECT_EQ(menuOption, kMenuReady);
}

TEST_F(QuickSetupTest, TheReadyScreenStartsOnEnterOnlyWithTwoReadyPlayers) {
    menuOption = kMenuReady;
    // One ready player is not enough, so this first Enter only refreshes the labels. Player 3 is
    // used so that, once player 1 joins, the check shows those who are ready being switched on,
    // with player 2 between them left off.
    playerReady[3] = 1;
    frame(readyScreen, true);
    EXPECT_EQ(gamestart, 0);
    EXPECT_EQ(menuItemText[3], "PRONTO!");
    EXPECT_EQ(menuItemText[1], " - - - ");
    playerReady[1] = 1;
    frame(readyScreen, true);
    EXPECT_EQ(gamestart, 1);
    EXPECT_EQ(gameMode, kVersusBattleMode);
    EXPECT_EQ(backspaceToggle, 1);
    EXPECT_EQ((std::vector<int>{zOn[1], zai[1], zOn[2], zOn[3], zai[3]}),
              (std::vector<int>{1, 1, 0, 1, 1}));
}

}  // namespace
