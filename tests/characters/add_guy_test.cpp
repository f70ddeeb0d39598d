/*
 * Checks how addGuy picks and fills a character slot and how setGuyType changes the type of a
 * character already there. The fixture writes one bare type, number 7 with width 30, and the tests
 * read the global slot tables and the printed lines after each call. Type 7 is not loaded at the
 * start, so the first successful call also goes through loading.
 */
#include "characters/add_guy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "characters/character_type_fixture.h"
#include "characters/character_types.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"

namespace {

class AddGuyTest : public CharacterTypeTest {
  protected:
    void SetUp() override {
        CharacterTypeTest::SetUp();
        // Four slots count as used from the start, so the tests can see whether addGuy raises the
        // number.
        zzamount = 4;
        contentkit::CharacterTypeFiles type = bareType(7);
        contentkit::CharacterStats stats;
        stats.width = 30;
        type.stats = stats;
        write(type);
    }
    void TearDown() override {
        zzamount = 0;
        CharacterTypeTest::TearDown();
    }

    // The slot tables addGuy may write, for slots 0 to 30.
    static std::vector<float> slotSnapshot() {
        std::vector<float> values;
        for (int slot = 0; slot <= 30; ++slot) {
            // The int fields are turned into float so that one vector holds every field and ==
            // compares the whole state at once. zzamount is not part of it and is checked
            // separately.
            for (float v : {float(zOn[slot]), float(curGuy[slot]), float(zAniSet[slot]),
                            float(zTeam[slot]), float(zDeathEvent[slot]), float(zWidth[slot]),
                            zx[slot], zy[slot], zOldX[slot], zOldY[slot]}) {
                values.push_back(v);
            }
        }
        return values;
    }
};

TEST_F(AddGuyTest, ANewCharacterTakesTheFirstFreeComputerSlotAtItsPosition) {
    // Slot 5 is taken, so the search, which passes over the free slots 1 to 4, must end at 6. The
    // old death event and position in slot 6 show that addGuy overwrites leftovers, and team 3 of
    // slot 2 must reach the newcomer because 2 is passed as the fourth argument.
    zOn[5] = 1;
    zTeam[2] = 3;
    zDeathEvent[6] = 9;
    zx[6] = -500.0f;
    int slot = 0;
    // The bare type's animation 17 names no image, which its first animation step reports after
    // the loading lines.
    EXPECT_THAT(withoutMissingAnimations(printed([&slot] { slot = addGuy(7, 120, -40, 2, 0); })),
                testing::StartsWith("Guy type 7 is not loaded. Loading it now...\nspot:1 for type "
                                    "7\n     GENERIC BLOW#=6"));
    ASSERT_EQ(slot, 6);
    EXPECT_EQ(zzamount, 6);
    EXPECT_EQ(zOn[6], 1);
    EXPECT_EQ(curGuy[6], 7);
    EXPECT_EQ(zAniSet[6], 1);
    EXPECT_EQ(zTeam[6], 3);
    EXPECT_EQ(zDeathEvent[6], 0);
    EXPECT_EQ(zWidth[6], 30);  // initGuy copied the type's attributes
    EXPECT_EQ(zx[6], 120.0f);
    EXPECT_EQ(zy[6], -40.0f);
    EXPECT_EQ(zOldX[6], 120.0f);
    EXPECT_EQ(zOldY[6], -40.0f);

    // With 1 as the last argument the search covers the low slots and finds 1. Type 7 is loaded by
    // now, so no loading lines appear, and zzamount stays 6 because slot 1 lies below it.
    EXPECT_THAT(withoutMissingAnimations(printed([&slot] { slot = addGuy(7, 0, 0, 0, 1); })),
                testing::StartsWith("     GENERIC BLOW#=1"));
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(zzamount, 6);
    EXPECT_EQ(zTeam[1], 0);
}

TEST_F(AddGuyTest, WithoutAFreeSlotOrALoadableTypeNothingChanges) {
    for (int slot = 1; slot <= 4; ++slot)
        zOn[slot] = 1;
    std::vector<float> before = slotSnapshot();
    EXPECT_EQ(addGuy(7, 10, 10, 1, 1), 0);
    EXPECT_EQ(slotSnapshot(), before);
    // The slot is looked for before the type is loaded, so a full table costs no loading.
    EXPECT_EQ(typeLoaded[7], 0);

    for (int slot = 5; slot <= 30; ++slot)
        zOn[slot] = 1;
    before = slotSnapshot();
    EXPECT_EQ(addGuy(7, 10, 10, 1, 0), 0);
    EXPECT_EQ(slotSnapshot(), before);
    EXPECT_EQ(zzamount, 4);

    // One free slot lets addGuy get as far as loading, which then fails because every animation
    // set is taken.
    zOn[30] = 0;
    for (int set = 1; set <= kMaxAniSets; ++set)
        aniSetUsed[set] = 1;
    before = slotSnapshot();
    EXPECT_EQ(withoutMissingAnimations(printed([] { EXPECT_EQ(addGuy(7, 10, 10, 1, 0), 0); })),
              "Guy type 7 is not loaded. Loading it now...\n"
              "No free animation set for guy type 7: not loaded\n");
    EXPECT_EQ(withoutMissingAnimations(printed([] { EXPECT_EQ(addGuy(99, 10, 10, 1, 0), 0); })),
              "Guy type 99 is not a character type\n");
    EXPECT_EQ(slotSnapshot(), before);
    EXPECT_EQ(zzamount, 4);
}

TEST_F(AddGuyTest, SetGuyTypeLoadsTheTypeAndKeepsTheOldAttributes) {
    curGuy[2] = 3;
    zAniSet[2] = 4;
    zWidth[2] = 11;
    EXPECT_EQ(withoutMissingAnimations(printed([] { setGuyType(2, 7); })), "spot:1 for type 7\n");
    EXPECT_EQ(curGuy[2], 7);
    EXPECT_EQ(zAniSet[2], 1);
    // The width stays 11 although type 7 has 30: setGuyType switches type and animation set but
    // does not copy the attributes, as addGuy does.
    EXPECT_EQ(zWidth[2], 11);

    for (int set = 1; set <= kMaxAniSets; ++set)
        aniSetUsed[set] = 1;
    EXPECT_EQ(withoutMissingAnimations(printed([] { setGuyType(2, 8); })),
              "No free animation set for guy type 8: not loaded\n"
              "Guy type 8 cannot be loaded: character 2 keeps its type\n");
    EXPECT_EQ(curGuy[2], 7);
    EXPECT_EQ(zAniSet[2], 1);
}

}  // namespace
