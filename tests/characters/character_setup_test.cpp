/*
 * Runs initGuy and setAllMoves on one character slot and compares the global slot tables with what
 * the type tables and the former state call for. A test fills the type tables, may put the slot
 * into a used state, and then calls setUp, which stores the type in curGuy before initGuy reads
 * it. The tables are globals that outlive a test, so the fixture clears them before and after each
 * one. Inside a test, state left by one setUp call is still there for the next, and some cases
 * rely on that.
 */
#include "characters/character_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "characters/character_types.h"
#include "characters/characters_reset.h"
#include "shared/facing.h"
#include "support/captured_output.h"
#include "world/flags.h"
#include "world/world_reset.h"

namespace {

// Differs from type 6, which the tests define, so a value looked up by slot instead of by type
// finds a cleared row and fails.
constexpr int kGuy = 7;

class CharacterSetupTest : public testing::Test {
  protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }

    static void resetAll() {
        // The character tables alone are not enough: the carrier test also writes the flag tables
        // of the world.
        resetCharacterTables();
        resetWorldTables();
    }

    // A type of the given body size with a few attributes to recognise it by.
    static void defineType(int type, int width, int height) {
        // The attributes are nonzero, so one that was copied can be told from one that the reset
        // left at zero.
        guyWidth[type] = width;
        guyBaseHeight[type] = height;
        guyWeight[type] = 3;
        guyGuardMax[type] = 40;
        guyWalkBaseSpeed[type] = 4.5f;
        guyGravityFactor[type] = 0.75f;
        guyIsHelper[type] = 1;
        guyLifeTime[type] = 600;
        guyIntangible[type] = 1;
        guyAniSpecialSuper[type] = 12;
    }

    // Gives slot kGuy type `type` and sets it up from scratch.
    static void setUp(int type, int keepState = 0) {
        // initGuy is given only the slot and takes the type from curGuy, so this has to come
        // first.
        curGuy[kGuy] = type;
        initGuy(kGuy, keepState);
    }

    // Leaves the slot in the middle of a fight, far from its start state.
    static void dirty() {
        // Position, lives, kills and team have to survive a setup. The other values differ from
        // the start state, so a field that initGuy forgets shows up.
        zx[kGuy] = 320.0f;
        zy[kGuy] = -48.5f;
        zAniType[kGuy] = 21;
        zCurGroup[kGuy] = 4;
        zGroupSeq[kGuy] = 9;
        zface[kGuy] = kFaceLeft;
        zAniFace[kGuy] = kFaceLeft;
        zLife[kGuy] = 12;
        zDamage[kGuy] = 87.0f;
        zHit[kGuy] = 1;
        zLastHitter[kGuy] = 3;
        zDeathEvent[kGuy] = 9;
        zLives[kGuy] = 2;
        zKills[kGuy] = 4;
        zTeam[kGuy] = 101;
    }
};

TEST_F(CharacterSetupTest, FreshCharacterStandsInTheStartAnimationAtItsPosition) {
    defineType(6, 40, 90);
    dirty();
    setUp(6);

    EXPECT_EQ(zAniType[kGuy], 17);
    EXPECT_EQ(zCurGroup[kGuy], 1);
    EXPECT_EQ(zGroupSeq[kGuy], 0);
    EXPECT_EQ(zface[kGuy], 2);
    EXPECT_EQ(zAniFace[kGuy], 2);
    EXPECT_EQ(zLife[kGuy], 100);
    EXPECT_EQ(zDamage[kGuy], 0.0f);
    EXPECT_EQ(zHit[kGuy], 0);
    EXPECT_EQ(zLastHitter[kGuy], 0);
    EXPECT_EQ(zDeathEvent[kGuy], 0);
    EXPECT_EQ(powerLevel[kGuy], 1);
    EXPECT_EQ(zHoldHurtTime[kGuy], 7);
    // The position and what belongs to the callers stay.
    EXPECT_EQ(zx[kGuy], 320.0f);
    EXPECT_EQ(zy[kGuy], -48.5f);
    // dirty never writes the old position, so 320 and -48.5 can only have been taken over from the
    // current one.
    EXPECT_EQ(zOldX[kGuy], 320.0f);
    EXPECT_EQ(zOldY[kGuy], -48.5f);
    EXPECT_EQ(zLives[kGuy], 2);
    EXPECT_EQ(zKills[kGuy], 4);
    EXPECT_EQ(zTeam[kGuy], 101);
}

TEST_F(CharacterSetupTest, CopiesTheTypeAndStartsTheRunValuesFromIt) {
    defineType(6, 40, 90);
    setUp(6);

    EXPECT_EQ(zWeight[kGuy], 3);
    EXPECT_EQ(zWalkBaseSpeed[kGuy], 4.5f);
    // Maximum speed and guard have no starting value of their own: they begin at the type's base
    // speed, 4.5, and guard maximum, 40.
    EXPECT_EQ(zWalkMaxSpeed[kGuy], 4.5f);
    EXPECT_EQ(zGravityFactor[kGuy], 0.75f);
    EXPECT_EQ(zGuard[kGuy], 40.0f);
    EXPECT_EQ(zIsHelper[kGuy], 1);
    EXPECT_EQ(zLifeTime[kGuy], 600);
    EXPECT_EQ(zIntangible[kGuy], 1);
    EXPECT_EQ(zAniSpecialSuper[kGuy], 12);
    EXPECT_EQ(zBoxHeight[kGuy], 90);
    // Half of the type's width: 40 / 2 = 20.
    EXPECT_EQ(zHalfWidth[kGuy], 20);
}

TEST_F(CharacterSetupTest, BodyAndFeetOutlinesFollowTheBodySize) {
    struct Case {
        int width;
        int height;
        float hw;  // an odd width loses its last pixel
    };
    // The half width is a whole-number division: 40 gives 20, 31 gives 15. The second case reuses
    // the slot, so the outlines of the first must be overwritten.
    for (const Case& c : {Case{40, 90, 20.0f}, Case{31, 60, 15.0f}}) {
        SCOPED_TRACE(c.width);
        defineType(6, c.width, c.height);
        setUp(6);
        const float h = static_cast<float>(c.height);
        // Offsets from the character's position, corner by corner. Width 40 and height 90 give
        // (-20, 90), (20, 90), (20, 0), (-20, 0). The feet outline has the same corners but is 5
        // high whatever the body height.
        const std::vector<float> xs = {-c.hw, c.hw, c.hw, -c.hw};
        const std::vector<float> bodyYs = {h, h, 0.0f, 0.0f};
        const std::vector<float> feetYs = {5.0f, 5.0f, 0.0f, 0.0f};
        // This is the last corner's index, not the number of corners, so 3 means four corners and
        // the loop below includes it.
        ASSERT_EQ(zBodyPolyLast[kGuy], 3);
        for (int v = 0; v <= 3; ++v) {
            EXPECT_EQ(zBodyPolyX[kGuy][v], xs[v]) << v;
            EXPECT_EQ(zBodyPolyY[kGuy][v], bodyYs[v]) << v;
            EXPECT_EQ(zFeetPolyX[kGuy][v], xs[v]) << v;
            EXPECT_EQ(zFeetPolyY[kGuy][v], feetYs[v]) << v;
        }
    }
}

TEST_F(CharacterSetupTest, DialogueIsWhiteForTypeOneAndYellowForOthers) {
    struct Case {
        int type;
        int blue;
    };
    // The cases run in the same slot without a reset, so type 2 also has to bring blue back from
    // the 255 that type 1 left.
    for (const Case& c : {Case{1, 255}, Case{2, 0}, Case{6, 0}, Case{59, 0}}) {
        setUp(c.type);
        EXPECT_EQ(zTalkColorR[kGuy], 255) << c.type;
        EXPECT_EQ(zTalkColorG[kGuy], 255) << c.type;
        EXPECT_EQ(zTalkColorB[kGuy], c.blue) << c.type;
    }
}

TEST_F(CharacterSetupTest, HurtVoiceAndDriftComeWithSomeTypes) {
    struct Case {
        int formerType;  // 0 = a slot never used
        int type;
        int voice;
        int drift;
    };
    // Voice and drift differ when a slot is reused. Type 6 does not write the voice, so the 28 of
    // type 3 stays, while the drift of type 5 is back at 0 once type 6 moves in.
    const Case cases[] = {
        {0, 1, 28, 0}, {0, 4, 28, 0},
        {0, 6, 0, 0},  {3, 6, 28, 0},  // the slot keeps the voice of its former occupant
        {0, 5, 0, 1},  {5, 6, 0, 0},
    };
    for (const Case& c : cases) {
        // Without this, the voice left by one case would leak into the next, since some types keep
        // it.
        resetAll();
        if (c.formerType > 0) setUp(c.formerType);
        setUp(c.type);
        EXPECT_EQ(zHurtVoice[kGuy], c.voice) << c.formerType << " then " << c.type;
        EXPECT_EQ(zDrift[kGuy], c.drift) << c.formerType << " then " << c.type;
    }
}

TEST_F(CharacterSetupTest, KeepingTheStateChangesOnlyTheTypeAttributes) {
    defineType(6, 40, 90);
    dirty();
    // With the state kept, the width becomes 40 but the half width stays at 11 instead of turning
    // into 20: derived sizes count as state, not as type attributes.
    zHalfWidth[kGuy] = 11;
    setUp(6, 1);

    EXPECT_EQ(zWidth[kGuy], 40);
    EXPECT_EQ(zWalkBaseSpeed[kGuy], 4.5f);
    EXPECT_EQ(zAniType[kGuy], 21);
    EXPECT_EQ(zCurGroup[kGuy], 4);
    EXPECT_EQ(zLife[kGuy], 12);
    EXPECT_EQ(zDamage[kGuy], 87.0f);
    EXPECT_EQ(zDeathEvent[kGuy], 9);
    EXPECT_EQ(zHalfWidth[kGuy], 11);
    // No outline was built, so the last index is still the 0 of the reset.
    EXPECT_EQ(zBodyPolyLast[kGuy], 0);
    EXPECT_EQ(zx[kGuy], 320.0f);
}

TEST_F(CharacterSetupTest, SettingUpTheCarrierDropsItsFlagOnly) {
    // Flag 1 is carried by another slot and must stay carried; flag 2 is carried by the slot being
    // set up. Dropping clears flagCarried, which is what the test looks at.
    flagCarrier[1] = 3;
    flagCarried[1] = 1;
    flagCarrier[2] = kGuy;
    flagCarried[2] = 1;
    setUp(6);
    EXPECT_EQ(flagCarried[1], 1);
    EXPECT_EQ(flagCarried[2], 0);
}

TEST_F(CharacterSetupTest, TypeOutsideTheTypeTablesCopiesNothingButStillResets) {
    dirty();
    zWidth[kGuy] = 30;
    // One number below the tables, the first one above them and one far above.
    for (int type : {-1, kMaxCharTypes + 1, 100000}) {
        EXPECT_EQ(printed([type] { setUp(type); }),
                  "initGuy: type " + std::to_string(type) + " of #7 is not a character type\n");
        // There is no type row to copy from, so the earlier width stays, while life is still reset
        // and dialogue gets the yellow of the ordinary types.
        EXPECT_EQ(zWidth[kGuy], 30);
        EXPECT_EQ(zLife[kGuy], 100);
        EXPECT_EQ(zTalkColorB[kGuy], 0);
    }
}

TEST_F(CharacterSetupTest, SetAllMovesFillsTheWholeMoveTable) {
    setAllMoves(kGuy, 14);
    for (const int* move :
         {zAniAttackStill, zAniAttackForward, zAniAttackUp, zAniAttackDown, zAniAirStill,
          zAniAirForward, zAniAirUp, zAniAirDown, zAniAirBack, zAniSpecialStill, zAniSpecialForward,
          zAniSpecialUp, zAniSpecialDown, zAniSpecialSuper})
        EXPECT_EQ(move[kGuy], 14);
    // The neighbouring slot shows that only the given slot's entries were written.
    EXPECT_EQ(zAniAttackStill[kGuy + 1], 0);
}

}  // namespace
