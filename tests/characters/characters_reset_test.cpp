/*
 * Writes values into the slot, animation and path agent tables, calls resetCharacterTables once
 * and checks that the numbers are back at zero and the agent lists empty. The other character
 * tests rely on this reset to start from a blank state.
 */
#include "characters/characters_reset.h"

#include <gtest/gtest.h>

#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "characters/path_agent.h"

namespace {

TEST(CharactersReset, ClearsSlotAnimationAndAgentTables) {
    // Several entries sit at the highest index, such as kMaxCharacters. The tables count from 1
    // and have an extra element, so a loop that stops one short would leave exactly these behind.
    zx[kMaxCharacters] = 300.0f;
    zOn[1] = 1;
    curGuy[1] = 5;
    zLife[4] = 100;
    zDamage[2] = 12.5f;
    zBodyCircleAmount[3] = 20;
    zBodyCircleD[3][kMaxCharBodyCircles] = 40;
    zUpHold[1] = 1;
    zDeathEvent[5] = 12;
    zGuard[6] = 40.0f;
    zHitBy[kMaxCharacters][kMaxCharacters] = 1;
    zTrailY[2][kMaxCharTrailImages] = -80;
    zPatrolX[3][kMaxPatrolPoints] = 640;
    zAniSpecialSuper[4] = 12;
    aniSetUsed[19] = 1;
    groupamount[30][30] = 4;
    aniGroupLength[kMaxAniSets][kMaxAnimations][kMaxAniGroups] = 9999;
    // The agent lists grow as needed, so a reset has to empty them, not zero their entries.
    agentTargets.emplace_back();
    agentCandidates.push_back("12");

    resetCharacterTables();

    EXPECT_EQ(zx[kMaxCharacters], 0.0f);
    EXPECT_EQ(zOn[1], 0);
    EXPECT_EQ(curGuy[1], 0);
    EXPECT_EQ(zLife[4], 0);
    EXPECT_EQ(zDamage[2], 0.0f);
    EXPECT_EQ(zBodyCircleAmount[3], 0);
    EXPECT_EQ(zBodyCircleD[3][kMaxCharBodyCircles], 0);
    EXPECT_EQ(zUpHold[1], 0);
    EXPECT_EQ(zDeathEvent[5], 0);
    EXPECT_EQ(zGuard[6], 0.0f);
    EXPECT_EQ(zHitBy[kMaxCharacters][kMaxCharacters], 0);
    EXPECT_EQ(zTrailY[2][kMaxCharTrailImages], 0);
    EXPECT_EQ(zPatrolX[3][kMaxPatrolPoints], 0);
    EXPECT_EQ(zAniSpecialSuper[4], 0);
    EXPECT_EQ(aniSetUsed[19], 0);
    EXPECT_EQ(groupamount[30][30], 0);
    EXPECT_EQ(aniGroupLength[kMaxAniSets][kMaxAnimations][kMaxAniGroups], 0);
    EXPECT_TRUE(agentTargets.empty());
    EXPECT_TRUE(agentCandidates.empty());
}

}  // namespace
