#include "world/match_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "contentkit/object_type_writer.h"
#include "contentkit/wav_writer.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_types.h"
#include "platform/numbers.h"
#include "shared/camera_state.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "shared/sound_tables.h"
#include "shared/table_reset.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "support/object_type_stand_in.h"
#include "support/program_folder.h"
#include "world/flags.h"
#include "world/platforms.h"

namespace {

// Resets before and after each test, because the tables are global and would carry one test's
// values into the next.
class MatchRulesTest : public testing::Test {
  protected:
    void SetUp() override { resetGameTables(); }
    void TearDown() override { resetGameTables(); }

    // The objects of a type in play, by slot.
    static std::vector<int> objectsOfType(int type) {
        // Slots count from 1 and objAmount is the highest one looked at, so the result holds slot
        // numbers in ascending order and is empty for an empty pool.
        std::vector<int> found;
        for (int obj = 1; obj <= objAmount; ++obj) {
            if (objOn[obj] == 1 && objType[obj] == type) found.push_back(obj);
        }
        return found;
    }

    // Takes the amount back to 0 along with the on flags, so the next object spawned lands in slot
    // 1 again. Tests that read slot 1 directly depend on this.
    static void emptyPool() {
        clearTable(objOn);
        objAmount = 0;
    }
};

TEST_F(MatchRulesTest, SetUpByGameMode) {
    struct Case {
        int mode;
        int teamBattle;
        int endless;
        int flags;
        int roundStart;
        int locked;
        int teamOfPlayer3;
    };
    // In the last column 7 means the team set beforehand survived and 103 that vsSetup replaced
    // it: versus battle and death match do so only without team battle.
    const Case cases[] = {
        {kArcadeMode, 0, 0, 0, 0, 0, 7},       {kVersusBattleMode, 0, 0, 0, 1, 1, 103},
        {kVersusBattleMode, 1, 0, 0, 1, 1, 7}, {kDeathMatchMode, 0, 1, 0, 0, 0, 103},
        {kDeathMatchMode, 1, 1, 0, 0, 0, 7},   {kSingleFlagMode, 0, 1, 1, 0, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", team battle " +
                     std::to_string(c.teamBattle));
        resetGameTables();
        gameMode = c.mode;
        vsTeamBattle = c.teamBattle;
        // The values set here differ from what at least one mode must end with, so a field that
        // vsSetup forgets shows up. Input starts locked, for example, yet death match has to end
        // with it unlocked.
        inputLocked = 1;
        endlessLives = 1;
        roundStartOn = 1;
        roundStartSeq = 40;
        flagAmount = 2;
        itemDropChance = 900;
        zTeam[3] = 7;
        printed(vsSetup);

        EXPECT_EQ(itemDropChance, 15);
        EXPECT_EQ(endlessLives, c.endless);
        EXPECT_EQ(roundStartOn, c.roundStart);
        EXPECT_EQ(inputLocked, c.locked);
        EXPECT_EQ(zTeam[3], c.teamOfPlayer3);
        // The flag amount is not compared in arcade mode, so the 0 in that row of the table is
        // only a filler.
        if (c.mode != kArcadeMode) {
            EXPECT_EQ(flagAmount, c.flags);
        }
    }
}

TEST_F(MatchRulesTest, VersusBattleStartsTheBannerAndTheSingleFlagItsBase) {
    gameMode = kVersusBattleMode;
    // Both start values are away from the expected 0 and 1, so the checks prove that the setup
    // wrote them.
    roundStartSeq = 40;
    curGuy[2] = 5;
    printed(vsSetup);
    EXPECT_EQ(roundStartSeq, 0);
    EXPECT_EQ(curGuy[2], 1);

    gameMode = kSingleFlagMode;
    printed(vsSetup);
    EXPECT_EQ(flagBaseX[1], 320);
    EXPECT_EQ(flagBaseY[1], 50);
}

// Each team starts at its base, the character of slot n 5 x (n - 1) px to the right of it,
// whatever the other slots' teams.
TEST_F(MatchRulesTest, CaptureTheFlagStartsEachTeamAtItsBase) {
    gameMode = kCaptureTheFlagMode;
    zzamount = 5;
    // Entry 0 is unused, as slots start at 1. Slot 4 has team 0, which has no base.
    const int teams[] = {0, 2, 2, 1, 0, 1};
    for (int guy = 1; guy <= 5; ++guy) {
        zTeam[guy] = teams[guy];
        // With -1 as the start, a slot that vsSetup leaves alone can be told from one that it
        // placed.
        zStartX[guy] = -1;
        zStartY[guy] = -1;
    }
    flagBaseX[1] = 100;
    flagBaseY[1] = 400;
    flagBaseX[2] = 900;
    flagBaseY[2] = 300;
    printed(vsSetup);

    EXPECT_EQ(flagAmount, 2);
    EXPECT_EQ(endlessLives, 1);
    EXPECT_EQ(flagHomeX[1], 100);
    EXPECT_EQ(flagHomeY[2], 300);
    struct Start {
        int guy;
        int x;
        int y;
    };
    // The offset follows the slot number and not the order within the team: slot 3 is the first of
    // team 1 but starts at 100 + 5 x 2 = 110, and slot 5 at 100 + 5 x 4 = 120. Slot 4 keeps its
    // -1.
    for (const Start s : {Start{1, 900, 300}, Start{2, 905, 300}, Start{3, 110, 400},
                          Start{4, -1, -1}, Start{5, 120, 400}}) {
        EXPECT_EQ(zStartX[s.guy], s.x) << "slot " << s.guy;
        EXPECT_EQ(zStartY[s.guy], s.y) << "slot " << s.guy;
    }
}

class ItemDropTest : public MatchRulesTest {
  protected:
    // The order matters: lastItemDrop holds the position in this list plus 1, so 130 is kind 1 and
    // 73 is kind 3.
    static constexpr int kItemTypes[] = {130, 96, 73};
    static constexpr int kEffectType = 115;

    void SetUp() override {
        MatchRulesTest::SetUp();
        int spot = 1;
        for (int type : kItemTypes)
            standInObjectType(type, spot++);
        standInObjectType(kEffectType, spot);
        // The view lies away from the level's origin, so a drop placed without adding the view's
        // position would miss the expected band.
        viewLeft = 1000;
        viewRight = 2024;
        viewTop = -200;
        viewBottom = 568;
        // A fixed seed makes the random drops repeat from run to run, which the tests that count
        // drops within limits rely on.
        SeedRnd(7);
    }

    static int itemsInPlay() {
        int items = 0;
        for (int type : kItemTypes)
            items += static_cast<int>(objectsOfType(type).size());
        return items;
    }

    // A platform covering the whole band where items appear.
    static void coverDropBand(int oneWay, int on) {
        // Items appear from 200 px inside the left edge to 200 px inside the right, within the top
        // 100 px of the view. The platform spans the full 1024 px and runs from 50 px above the
        // view to 250 px below its top, so no spot in the band is clear of it.
        platAmount = 1;
        platOn[1] = on;
        platOneWay[1] = oneWay;
        platX[1] = viewLeft;
        platY[1] = viewTop - 50;
        platW[1] = 1024;
        platH[1] = 300;
    }
};

TEST_F(ItemDropTest, DropChanceIsTheChanceLessOneInAThousand) {
    struct Case {
        int chance;
        int calls;
        int least;
        int most;
    };
    // 14 in 1000 with the start chance; 1 never drops and 1001 always does.
    for (const Case c :
         {Case{15, 20000, 230, 330}, Case{1, 5000, 0, 0}, Case{1001, 300, 300, 300}}) {
        SCOPED_TRACE("chance " + std::to_string(c.chance));
        resetGameTables();
        SetUp();
        itemDropChance = c.chance;
        int drops = 0;
        for (int call = 0; call < c.calls; ++call) {
            vsItemDrop();
            drops += itemsInPlay();
            // Without emptying the pool, an item would be counted again on later calls.
            emptyPool();
        }
        // For chance 15 the expected count is 20000 x 14 / 1000 = 280, and the limits leave 50 on
        // either side for randomness. The other two cases are exact.
        EXPECT_GE(drops, c.least);
        EXPECT_LE(drops, c.most);
    }
}

TEST_F(ItemDropTest, ItemsChangeKindEveryDropAndLieStillInTheBandAtTheTop) {
    itemDropChance = 1001;
    // No item type is 0, so the first drop passes the check against the previous kind.
    int lastType = 0;
    std::vector<int> seen(3);
    for (int drop = 0; drop < 60; ++drop) {
        emptyPool();
        vsItemDrop();
        ASSERT_EQ(itemsInPlay(), 1);
        // The pool was just emptied and the item is spawned before its effect, so it holds slot 1.
        const int item = 1;
        ASSERT_NE(objType[item], lastType) << "drop " << drop;
        lastType = objType[item];
        for (int k = 0; k < 3; ++k) {
            if (kItemTypes[k] == lastType) {
                ++seen[k];
                EXPECT_EQ(lastItemDrop, k + 1);
            }
        }
        EXPECT_EQ(objXspeed[item], 0);
        EXPECT_EQ(objYspeed[item], 0);
        EXPECT_EQ(objHurt[item], 0);
        // With this view the band is x 1200 to 1824 and y -200 to -100.
        EXPECT_GE(xobj[item], viewLeft + 200);
        EXPECT_LE(xobj[item], viewRight - 200);
        EXPECT_GE(yobj[item], viewTop);
        EXPECT_LE(yobj[item], viewTop + 100);
        const std::vector<int> effects = objectsOfType(kEffectType);
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(xobj[effects[0]], xobj[item]);
        EXPECT_EQ(yobj[effects[0]], yobj[item]);
    }
    // Never repeating a kind could also be met by two kinds taking turns, so each of the three
    // must have come up.
    for (int k = 0; k < 3; ++k)
        EXPECT_GT(seen[k], 0) << "kind " << k + 1;
}

// A spot overlapping a solid platform costs a try; one-way platforms and platforms out of play
// do not stand in the way.
TEST_F(ItemDropTest, SpotsOnSolidPlatformsAreTriedThreeTimesThenGivenUp) {
    struct Case {
        int oneWay;
        int on;
        int items;
    };
    for (const Case c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{0, 0, 1}}) {
        SCOPED_TRACE("one-way " + std::to_string(c.oneWay) + ", on " + std::to_string(c.on));
        resetGameTables();
        SetUp();
        // At 1001 the chance cannot prevent a drop, so a missing item can only come from the spots
        // being rejected.
        itemDropChance = 1001;
        coverDropBand(c.oneWay, c.on);
        vsItemDrop();
        EXPECT_EQ(itemsInPlay(), c.items);
    }
}

TEST_F(ItemDropTest, ASpotFreeOnlyOnALaterTryIsTaken) {
    itemDropChance = 1001;
    // Solid over the left half of the band: about half the spots are rejected, and with three
    // tries most calls still drop, every item in the right half.
    platAmount = 1;
    platOn[1] = 1;
    platX[1] = viewLeft;
    platY[1] = viewTop - 50;
    platW[1] = 512;
    platH[1] = 300;
    // Spots range over x 1200 to 1824 and the platform ends at 1512, so a try fails about half the
    // time and all three about one time in eight. Of 200 calls about 175 should drop. Fewer than
    // 200 shows that giving up happens, and more than 140 that later tries are used.
    int drops = 0;
    for (int call = 0; call < 200; ++call) {
        emptyPool();
        vsItemDrop();
        if (itemsInPlay() == 0) continue;
        ++drops;
        EXPECT_GT(xobj[1], viewLeft + 512);
    }
    EXPECT_GT(drops, 140);
    EXPECT_LT(drops, 200);
}

// Content whose round start brings no item types along still gets its drops.
TEST(ItemDropLoadingTest, TheDropLoadsTheTypesItSpawns) {
    ProgramFolder folder;
    resetGameTables();
    for (const int type : {130, 96, 73, 115})
        contentkit::writeObjectType(folder.file(contentkit::objectTypePath(type)), {});
    viewLeft = 0;
    viewRight = 1024;
    itemDropChance = 1001;
    printed(vsItemDrop);
    std::vector<int> types;
    for (int obj = 1; obj <= objAmount; ++obj) {
        if (objOn[obj] == 1) types.push_back(objType[obj]);
    }
    // The item comes first and its effect, type 115, second. Which item it is depends on chance,
    // so only the effect's type is fixed.
    ASSERT_EQ(types.size(), 2u);
    EXPECT_NE(types[0], 115);
    EXPECT_EQ(types[1], 115);
    resetGameTables();
}

// The flag modes play the flag's sounds and throw its bursts: each loads them as it sets up.
TEST(FlagLoadingTest, TheFlagModesLoadTheSoundsAndBurstsTheyUse) {
    constexpr int kSounds[] = {10, 40, 45};  // taken, returned, captured
    constexpr int kBursts[] = {15, 39};      // sparks, confetti
    ProgramFolder folder;
    const std::vector<float> samples(64, 0.25f);
    for (int sound : kSounds) {
        contentkit::writeWav(folder.file("sounds/sfx" + std::to_string(sound) + "-flag.wav"),
                             samples, {});
    }
    for (int type : kBursts)
        contentkit::writeObjectType(folder.file(contentkit::objectTypePath(type)), {});
    for (int mode : {kCaptureTheFlagMode, kSingleFlagMode}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        // Resetting for each mode keeps the second one from passing on what the first had loaded.
        // The sound folder is scanned after that and before vsSetup, which needs to find the
        // files.
        resetGameTables();
        scanSoundDir();
        gameMode = mode;
        printed(vsSetup);
        for (int sound : kSounds)
            EXPECT_NE(sfxHandle[sound], 0) << "sound " << sound;
        for (int type : kBursts)
            EXPECT_EQ(objTypeLoaded[type], 1) << "type " << type;
    }
    resetGameTables();
}

class FlagRulesTest : public MatchRulesTest {
  protected:
    void SetUp() override {
        MatchRulesTest::SetUp();
        flagAmount = 2;
        for (int flag = 1; flag <= 2; ++flag) {
            // Flag 1 stands at (1000, 500) and flag 2 at (2000, 500), each at home on its own
            // base, far enough apart that a player at one cannot touch the other.
            flagBaseX[flag] = flagHomeX[flag] = 1000 * flag;
            flagBaseY[flag] = flagHomeY[flag] = 500;
            flagX[flag] = flagHomeX[flag];
            flagY[flag] = flagHomeY[flag];
        }
        levelBottom = 2000;
        standInObjectType(15, 1);  // the bursts of the flags
        standInObjectType(39, 2);
    }

    // Puts a character in play with (x, y) at the bottom middle of its body, which reaches 20 px
    // to either side and 100 px up.
    static void player(int guy, int team, float x, float y) {
        zOn[guy] = 1;
        zTeam[guy] = team;
        zx[guy] = x;
        zy[guy] = y;
        zHalfWidth[guy] = 20;
        zBoxHeight[guy] = 100;
    }
};

// Flag 1 brought to team 2's base: strictly within 20 px across, and between 100 px above and
// 10 px below the base, exclusive.
TEST_F(FlagRulesTest, AFlagIsCapturedCloseToTheOtherBase) {
    struct Case {
        int dx;
        int dy;
        bool captured;
    };
    const Case cases[] = {{0, 0, true},     {19, 0, true},   {-19, 0, true},
                          {20, 0, false},   {-20, 0, false}, {0, -99, true},
                          {0, -100, false}, {0, 9, true},    {0, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("at " + std::to_string(c.dx) + ", " + std::to_string(c.dy));
        resetGameTables();
        SetUp();
        // Nobody carries the flag here, so its position alone decides the capture. Flag 1 belongs
        // to team 1, and the point goes to team 2, whose base it reached.
        flagX[1] = flagBaseX[2] + c.dx;
        flagY[1] = flagBaseY[2] + c.dy;
        printed(flagRules);
        EXPECT_EQ(teamScore[2], c.captured ? 1 : 0);
        EXPECT_EQ(teamScore[1], 0);
        if (c.captured) {
            // Home, then falling like every flag.
            EXPECT_EQ(flagX[1], flagHomeX[1]);
            EXPECT_EQ(flagY[1], flagHomeY[1] + 2);
            EXPECT_EQ(objectsOfType(15).size(), 6u);
        }
    }
}

TEST_F(FlagRulesTest, NoCapturesWithoutBothFlagsOrOnceTheRoundIsOver) {
    flagX[1] = flagBaseX[2];
    flagY[1] = flagBaseY[2];
    // Captures need exactly two flags, so one too few and one too many are both tried.
    for (const int flags : {1, 3}) {
        flagAmount = flags;
        flagRules();
    }
    flagAmount = 2;
    // The flag can have sunk 2 px in each of the two calls before, which still leaves it less than
    // 10 px below the base. Only the finished round can stop the capture now.
    roundOver = 1;
    flagRules();
    EXPECT_EQ(teamScore[2], 0);
    EXPECT_EQ(flagX[1], flagBaseX[2]);
}

TEST_F(FlagRulesTest, AnEnemyFlagIsCarriedAndDroppedWhenTheCarrierIsHit) {
    player(1, 1, 2005, 540);  // on flag 2 of team 2
    flagRules();
    EXPECT_EQ(flagCarried[2], 1);
    EXPECT_EQ(flagCarrier[2], 1);
    EXPECT_EQ(flagX[2], 2005);
    // A carried flag hangs at half the body height, 540 - 50 = 490, and then falls 2 px like a
    // loose one. Its height is set anew each frame, so these falls do not add up while it is
    // carried.
    EXPECT_EQ(flagY[2], 540 - 50 + 2);

    zx[1] = 1500.7f;
    flagRules();
    // The flag's position is whole pixels, so the carrier's 1500.7 is cut to 1500 and not rounded
    // up.
    EXPECT_EQ(flagX[2], 1500);

    zHit[1] = 1;
    flagRules();
    EXPECT_EQ(flagCarried[2], 0);
    // The flag stays where it was last carried, at 492, and falls one step from there to 494.
    EXPECT_EQ(flagY[2], 540 - 50 + 2 + 2);
}

TEST_F(FlagRulesTest, TouchingNeedsTheFlagInsideTheBodyAndNoHit) {
    struct Case {
        float x;
        float y;
        int hit;
        int helper;
        bool taken;
    };
    // Flag 2 stands at (2000, 500), touched at y 490.
    const Case cases[] = {
        {2000, 540, 0, 0, true},  {2019, 540, 0, 0, true},  {2020, 540, 0, 0, false},
        {1980, 540, 0, 0, false}, {2000, 491, 0, 0, true},  {2000, 490, 0, 0, false},
        {2000, 589, 0, 0, true},  {2000, 590, 0, 0, false}, {2000, 540, 1, 0, false},
        {2000, 540, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("at " + std::to_string(c.x) + ", " + std::to_string(c.y));
        resetGameTables();
        SetUp();
        // Slot 2 plays for team 1, so taking flag 2 shows that the team decides and not the slot
        // number. At y 491 the body spans 391 to 491 and holds the touch height 490. At 490 or 590
        // that height lies right on its edge, which does not count.
        player(2, 1, c.x, c.y);
        zHit[2] = c.hit;
        zIsHelper[2] = c.helper;
        flagRules();
        EXPECT_EQ(flagCarried[2], c.taken ? 1 : 0);
    }
}

TEST_F(FlagRulesTest, OwnFlagAwayFromHomeIsReturnedAndEndsTheTouchingOfTheFrame) {
    flagX[1] = 1500;
    flagY[1] = 700;
    // The order of slots matters: player 1 is handled first and sends the flag home, right into
    // the body of player 2. It stays uncarried only because a return ends the touching for that
    // frame.
    player(1, 1, 1500, 740);  // on his own flag, away from home
    player(2, 2, 1000, 540);  // where it comes home: he would take it later in the frame
    flagRules();
    EXPECT_EQ(flagX[1], flagHomeX[1]);
    EXPECT_EQ(flagY[1], flagHomeY[1] + 2);
    EXPECT_EQ(flagCarried[1], 0);
    EXPECT_EQ(objectsOfType(39).size(), 6u);

    // At home it stays where it is when its own team touches it.
    resetGameTables();
    SetUp();
    player(1, 1, 1000, 540);
    flagRules();
    EXPECT_EQ(flagCarried[1], 0);
    // The 2 px are the usual fall from the home height of 500, so the flag was neither lifted nor
    // taken.
    EXPECT_EQ(flagY[1], 502);
}

TEST_F(FlagRulesTest, LooseFlagsFallAndComeHomeFromBelowTheLevel) {
    // Five falls of 2 px bring it to exactly 2000, the level's bottom, which does not yet count as
    // below.
    flagY[1] = 1990;
    for (int frame = 0; frame < 5; ++frame)
        flagRules();
    EXPECT_EQ(flagY[1], 2000);
    flagRules();
    // The bottom is checked before the fall, so the flag spends one frame at 2002 and is sent home
    // only in the next.
    EXPECT_EQ(flagY[1], 2002);
    flagRules();  // below the level: home, then falling on
    EXPECT_EQ(flagX[1], flagHomeX[1]);
    EXPECT_EQ(flagY[1], flagHomeY[1] + 2);
}

}  // namespace
