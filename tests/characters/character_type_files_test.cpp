/*
 * Writes character types into a program folder with the content kit, loads them with loadCharType
 * and checks which animation set each one gets. Sets are numbered from 1, a load takes the lowest
 * free one, and typeAniSet records it for the type, with 0 for none. The files have to be written
 * before the load. The printed lines are captured because their order also shows the order in
 * which nested loads took their sets. Vectors of groups count from 0, but the loaded tables count
 * from 1, so groups[2] ends up at index 3.
 */
#include "characters/character_type_files.h"

#include <gtest/gtest.h>

#include "characters/animation_tables.h"
#include "characters/character_type_fixture.h"
#include "characters/character_types.h"
#include "shared/portraits.h"
#include "support/captured_output.h"

namespace {

using contentkit::AniGroup;

class CharacterTypeFilesTest : public CharacterTypeTest {
  protected:
    // A type whose animation 1 group 1 loads `other` through custom code 7.
    void writeLoader(int id, int other) const {
        // Starts from a type without stats, so the custom code is the one thing that sets this
        // type apart from a bare one.
        contentkit::CharacterTypeFiles type = bareType(id);
        AniGroup group;
        group.customCode = 7;
        // Custom parameters are floats, so the type id is converted here.
        group.customP1 = static_cast<float>(other);
        type.animations[1].groups = {group};
        write(type);
    }
};

TEST_F(CharacterTypeFilesTest, EachTypeTakesTheNextSetOnceAndSaysSo) {
    // Only this type gets a portrait, so the avatar checks below cover both outcomes.
    contentkit::CharacterTypeFiles first = bareType(1);
    first.portrait = contentkit::RgbaImage(8, 8);
    write(first);
    write(bareType(3));

    // A bare type lacks most animation files, and a missing file gets a line of its own. Those
    // lines are filtered out here to leave the ones about sets.
    EXPECT_EQ(withoutMissingAnimations(printed([] { loadCharType(1); })), "spot:1 for type 1\n");
    EXPECT_EQ(withoutMissingAnimations(printed([] { loadCharType(3); })), "spot:2 for type 3\n");
    // The second request for type 1 prints nothing and takes no set, which is why set 3 is still
    // free below.
    EXPECT_EQ(withoutMissingAnimations(printed([] { loadCharType(1); })), "");
    EXPECT_EQ(typeAniSet[1], 1);
    EXPECT_EQ(typeAniSet[3], 2);
    EXPECT_EQ(typeLoaded[1], 1);
    EXPECT_EQ(typeUsed[3], 1);
    EXPECT_EQ(aniSetUsed[2], 1);
    EXPECT_EQ(aniSetUsed[3], 0);
    EXPECT_NE(typeAvatar[1], 0);
    EXPECT_EQ(typeAvatar[3], 0);  // no portrait
}

TEST_F(CharacterTypeFilesTest, ATypeWithoutFilesStillTakesASet) {
    // 54 is the highest id that loads; 55 is refused in a later test. Having no files is no reason
    // to refuse a type: it counts as loaded, with empty animations.
    EXPECT_EQ(withoutMissingAnimations(printed([] { loadCharType(54); })), "spot:1 for type 54\n");
    EXPECT_EQ(typeLoaded[54], 1);
    EXPECT_EQ(groupamount[1][1], 0);
}

TEST_F(CharacterTypeFilesTest, AMissingAnimationFileGetsALineAndAMissingFolderOneForTheType) {
    contentkit::CharacterTypeFiles type = bareType(4);
    for (int n = 1; n <= 24; ++n)
        type.animations[n] = contentkit::AnimationFile{};  // a25 is missing
    write(type);
    // The output is not filtered here: 24 of the 25 files exist, so exactly one line about a
    // missing file may appear.
    EXPECT_EQ(printed([] { loadCharType(4); }),
              "spot:1 for type 4\nTried to load: gfx/4\\a25.dat. File not found.\n");
    // Without a folder, one line stands in for the 25 that the missing files would otherwise
    // cause.
    EXPECT_EQ(printed([] { loadCharType(9); }),
              "spot:2 for type 9\nGuy type 9: folder gfx/9 not found, no animations\n");
}

TEST_F(CharacterTypeFilesTest, NumbersThatAreNotTypeIdsLoadNothing) {
    // Both sides of the valid range 1 to 54. Such a number is ignored without a message and marks
    // neither a set nor a type as used.
    for (int type : {0, -1, 55, 100})
        EXPECT_EQ(withoutMissingAnimations(printed([type] { loadCharType(type); })), "");
    EXPECT_EQ(aniSetUsed[1], 0);
    EXPECT_EQ(typeUsed[55], 0);
}

TEST_F(CharacterTypeFilesTest, CustomCodeSevenLoadsItsTypeIntoTheNextSetWhileReading) {
    writeLoader(1, 2);
    write(bareType(2));
    // Type 1 holds set 1 before its animations are read, so the load started from inside that
    // reading gets set 2.
    EXPECT_EQ(withoutMissingAnimations(printed([] { loadCharType(1); })),
              "spot:1 for type 1\nspot:2 for type 2\n");
    EXPECT_EQ(typeAniSet[1], 1);
    EXPECT_EQ(typeAniSet[2], 2);
    EXPECT_EQ(typeLoaded[2], 1);
}

TEST_F(CharacterTypeFilesTest, TypesNamingThemselvesOrEachOtherAreLoadedOnce) {
    writeLoader(1, 1);
    // The type asks for itself while it is being read. That request must neither recurse nor take
    // a second set.
    EXPECT_EQ(withoutMissingAnimations(printed([] { loadCharType(1); })), "spot:1 for type 1\n");
    EXPECT_EQ(typeLoaded[1], 1);
    EXPECT_EQ(typeLoading[1], 0);

    writeLoader(4, 5);
    writeLoader(5, 4);
    // Type 4 takes set 2, and reading it starts type 5 in set 3. Type 5 asks for type 4 again,
    // which ends the chain, so set 4 stays free.
    EXPECT_EQ(withoutMissingAnimations(printed([] { loadCharType(4); })),
              "spot:2 for type 4\nspot:3 for type 5\n");
    EXPECT_EQ(typeAniSet[4], 2);
    EXPECT_EQ(typeAniSet[5], 3);
    EXPECT_EQ(aniSetUsed[4], 0);
}

TEST_F(CharacterTypeFilesTest, WithEverySetTakenATypeIsNotLoadedAndSharesNoSet) {
    // Starts at 1 because 0 is no set but the mark for a type that has none.
    for (int set = 1; set <= kMaxAniSets; ++set)
        aniSetUsed[set] = 1;
    contentkit::CharacterTypeFiles type = bareType(7);
    // A length that would show up in row 0 if the type were read in spite of having no set.
    type.animations[1].groups[0].length = 5;
    write(type);
    EXPECT_EQ(withoutMissingAnimations(printed([] { loadCharType(7); })),
              "No free animation set for guy type 7: not loaded\n");
    EXPECT_EQ(typeLoaded[7], 0);
    EXPECT_EQ(typeAniSet[7], 0);
    // The request is still noted, although nothing was loaded.
    EXPECT_EQ(typeUsed[7], 1);
    EXPECT_EQ(groupamount[0][1], 0);
    EXPECT_EQ(aniGroupLength[0][1][1], 0);

    aniSetUsed[12] = 0;  // a set comes free: the next request loads the type
    EXPECT_EQ(withoutMissingAnimations(printed([] { loadCharType(7); })), "spot:12 for type 7\n");
}

TEST_F(CharacterTypeFilesTest, ANewLevelReloadsTypesAndAReusedSetKeepsNothingOfItsFormerType) {
    // The former type has more than the later one in two ways: an animation the later type lacks,
    // and an animation with five groups where the later type has two.
    contentkit::CharacterTypeFiles former = bareType(1);
    former.animations[4].groups.resize(3);
    former.animations[4].groups[0].length = 40;
    former.animations[4].groups[2].attack = 1;
    former.animations[6].groups.resize(5);
    former.animations[6].groups[4].length = 50;
    write(former);
    contentkit::CharacterTypeFiles later = bareType(2);
    later.animations[6].groups.resize(2);  // animation 4 is missing
    write(later);
    printed([] { loadCharType(1); });
    ASSERT_EQ(groupamount[1][4], 3);

    // This clears only the bookkeeping of sets and types; the animation data of set 1 stays.
    // Emptying the set is therefore up to the next load.
    freeAllTypes();
    EXPECT_EQ(withoutMissingAnimations(printed([] {
                  // Loaded first, so that type 2 gets set 1, which type 1 held before.
                  loadCharType(2);
                  loadCharType(1);
              })),
              "spot:1 for type 2\nspot:2 for type 1\n");
    EXPECT_EQ(groupamount[1][4], 0);
    EXPECT_EQ(aniGroupLength[1][4][1], 0);
    EXPECT_EQ(aniAttack[1][4][3], 0);
    EXPECT_EQ(groupamount[1][6], 2);
    // Group 5 lies beyond the two groups of the new type. Its old length of 50 has to go even
    // though the group count already hides it.
    EXPECT_EQ(aniGroupLength[1][6][5], 0);
    // Type 1 was read again from its files, this time into set 2.
    EXPECT_EQ(groupamount[2][4], 3);
    EXPECT_EQ(aniGroupLength[2][6][5], 50);

    freeAllTypes();  // a type without a folder in the set of type 2
    EXPECT_EQ(printed([] { loadCharType(3); }),
              "spot:1 for type 3\nGuy type 3: folder gfx/3 not found, no animations\n");
    // The set is emptied even when there is no folder to read; otherwise type 3 would show the two
    // groups of type 2.
    EXPECT_EQ(groupamount[1][6], 0);
    EXPECT_EQ(aniGroupLength[1][6][1], 0);
    EXPECT_EQ(typeLoaded[3], 1);
}

TEST_F(CharacterTypeFilesTest, TheResetFreesEverySetAndForgetsEveryType) {
    contentkit::CharacterTypeFiles type = bareType(2);
    type.animations[3].groups.resize(2);
    type.animations[3].groups[1].spawns = {{5}};
    // bareType drops the stats, so they are put back to have the type attributes loaded and then
    // cleared too.
    type.stats = contentkit::CharacterStats{};
    write(type);
    printed([] { loadCharType(2); });
    resetCharacterTables();
    EXPECT_EQ(aniSetUsed[1], 0);
    EXPECT_EQ(typeLoaded[2], 0);
    EXPECT_EQ(typeAniSet[2], 0);
    EXPECT_EQ(typeUsed[2], 0);
    EXPECT_EQ(groupamount[1][3], 0);
    EXPECT_EQ(aniSpawnAmount[1][3][2], 0);
    // Set 1, animation 3, second group, first spawn: the 5 written above.
    EXPECT_EQ(aniSpawnType[1][3][2][1], 0);
    EXPECT_EQ(guyWidth[2], 0);
}

}  // namespace
