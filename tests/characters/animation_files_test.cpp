/*
 * Writes character type folders with the contentkit writers, loads them through loadCharType, and
 * compares the runtime tables with what was written. A loaded value is found by animation set,
 * animation and group: the set comes from typeAniSet, and groups and list entries that sit at
 * index 0 in the writer's vectors sit at 1 in the tables. The field lists near the top drive both
 * the filling of a group and its check, so a field and its table must stay paired there. Later
 * tests cover stats blocks, sounds and images, refused values, list limits and cut-off files. The
 * tables are global, so tests that load one type repeatedly call freeAllTypes between loads.
 */
#include "characters/animation_files.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "characters/animation_tables.h"
#include "characters/character_type_files.h"
#include "characters/character_type_fixture.h"
#include "characters/character_types.h"
#include "contentkit/animation_writer.h"
#include "contentkit/file_output.h"
#include "contentkit/wav_writer.h"
#include "shared/frame_image_cache.h"
#include "shared/sound_tables.h"
#include "support/captured_output.h"

namespace {

using contentkit::AniGroup;
using contentkit::AnimationFile;
using contentkit::CharacterStats;

// Pairs a member of the written record with the table it should land in, so that one loop can fill
// a group and another can check it. A wrong pair would compare two different fields and fail,
// because fullGroup gives each field its own number.
struct IntField {
    int32_t AniGroup::*member;
    AniGroupInts* table;
};

struct FloatField {
    float AniGroup::*member;
    AniGroupFloats* table;
};

// Every plain Int field of the group record, with its table.
const IntField kIntFields[] = {
    {&AniGroup::loopCount, &aniLoopCount},
    {&AniGroup::loopGroup, &aniLoopGroup},
    {&AniGroup::length, &aniGroupLength},
    {&AniGroup::spare4, &aniSpare4},
    {&AniGroup::noGravity, &aniNoGravity},
    {&AniGroup::imageA, &EDani},
    {&AniGroup::imageB, &EDframe},
    {&AniGroup::noTurn, &aniNoTurn},
    {&AniGroup::spare9, &aniSpare9},
    {&AniGroup::invincible, &aniInvincible},
    {&AniGroup::boxHeight, &aniBoxHeight},
    {&AniGroup::landCancel, &aniLandCancel},
    {&AniGroup::attack, &aniAttack},
    {&AniGroup::blowKind, &aniBlowKind},
    {&AniGroup::hitSound, &aniHitSound},
    {&AniGroup::sound, &aniSound},
    {&AniGroup::soundFrame, &aniSoundFrame},
    {&AniGroup::blowBothSides, &aniBlowBothSides},
    {&AniGroup::blowFallTime, &aniBlowFallTime},
    {&AniGroup::blowHitStop, &aniBlowHitStop},
    {&AniGroup::blowRehitTime, &aniBlowRehitTime},
    {&AniGroup::stillTime, &aniStillTime},
    {&AniGroup::blockStill, &aniBlockStill},
    {&AniGroup::imgOffX, &aniImgOffX},
    {&AniGroup::imgOffY, &aniImgOffY},
    {&AniGroup::loopFrame, &aniLoopFrame},
    {&AniGroup::endGotoAni, &aniEndGotoAni},
    {&AniGroup::blowMinPower, &aniBlowMinPower},
    {&AniGroup::walkSpeed, &aniWalkSpeed},
    {&AniGroup::customP2, &customP2},
    {&AniGroup::customP3, &customP3},
    {&AniGroup::endAfterGroup, &aniEndAfterGroup},
    {&AniGroup::state, &aniState},
    {&AniGroup::hitObjWeight, &aniHitObjWeight},
    {&AniGroup::hitObjImpact, &aniHitObjImpact},
    {&AniGroup::hitGotoAni, &aniHitGotoAni},
    {&AniGroup::spare45, &aniSpare45},
    {&AniGroup::reach, &aniReach},
    {&AniGroup::holdX, &aniHoldX},
    {&AniGroup::holdY, &aniHoldY},
    {&AniGroup::grab, &aniGrab},
    {&AniGroup::spare50, &aniSpare50},
    {&AniGroup::throwAni, &aniThrowAni},
    {&AniGroup::throwGroup, &aniThrowGroup},
    {&AniGroup::endRule, &aniEndRule},
    {&AniGroup::holdHurtTime, &aniHoldHurtTime},
    {&AniGroup::spare55, &aniSpare55},
    {&AniGroup::spare56, &aniSpare56},
    {&AniGroup::holdFace, &aniHoldFace},
    {&AniGroup::grabHit, &aniGrabHit},
    {&AniGroup::grabFallTime, &aniGrabFallTime},
    {&AniGroup::spare63, &aniSpare63},
    {&AniGroup::grabDir, &aniGrabDir},
    {&AniGroup::faceRule, &aniFaceRule},
    {&AniGroup::endGotoGroup, &aniEndGotoGroup},
    {&AniGroup::blowQuake, &aniBlowQuake},
    {&AniGroup::hitGotoGroup, &aniHitGotoGroup},
    {&AniGroup::imgDir, &aniImgDir},
    {&AniGroup::spare70, &aniSpare70},
    {&AniGroup::doingState, &aniDoingState},
    {&AniGroup::dieAtEnd, &aniDieAtEnd},
    {&AniGroup::blowClash, &aniBlowClash},
    {&AniGroup::rotation, &aniRotation},
    {&AniGroup::spare75, &aniSpare75},
    {&AniGroup::spare76, &aniSpare76},
    {&AniGroup::holdRotation, &aniHoldRotation},
    {&AniGroup::reactAni, &aniReactAni},
    {&AniGroup::reactGroup, &aniReactGroup},
    {&AniGroup::holdVictimAni, &aniHoldVictimAni},
    {&AniGroup::holdVictimGroup, &aniHoldVictimGroup},
    {&AniGroup::blowObjType, &aniBlowObjType},
    {&AniGroup::blowFixedPower, &aniBlowFixedPower},
    {&AniGroup::soundAlt, &aniSoundAlt},
    {&AniGroup::blowBreakArmor, &aniBlowBreakArmor},
    {&AniGroup::spare88, &aniSpare88},
    {&AniGroup::blowMetal, &aniBlowMetal},
    {&AniGroup::customP4, &customP4},
    {&AniGroup::customP5, &customP5},
    {&AniGroup::customP6, &customP6},
    {&AniGroup::clashAni, &aniClashAni},
    {&AniGroup::clashGroup, &aniClashGroup},
    {&AniGroup::blowSuper, &aniBlowSuper},
    {&AniGroup::hitObjClass, &aniHitObjClass},
};

// These fields keep their fraction on loading. fullGroup gives them numbers ending in .25, which a
// float holds exactly, so the test can compare with plain equality and still notice a table that
// drops the fraction.
const FloatField kFloatFields[] = {
    {&AniGroup::moveX, &aniMoveX},
    {&AniGroup::moveY, &aniMoveY},
    {&AniGroup::damage, &aniDamage},
    {&AniGroup::blowAngle, &aniBlowAngle},
    {&AniGroup::blowPower, &aniBlowPower},
    {&AniGroup::holdHurtAni, &aniHoldHurtAni},
    {&AniGroup::holdHurtGroup, &aniHoldHurtGroup},
    {&AniGroup::grabDamage, &aniGrabDamage},
    {&AniGroup::scale, &aniScale},
    {&AniGroup::scaleStep, &aniScaleStep},
};

// Floats stored as Ints, truncated toward zero.
struct WholeField {
    float AniGroup::*member;
    AniGroupInts* table;
    // The value put in the file and the value expected in the table are both spelled out, so the
    // check doesn't repeat the conversion it is testing.
    float written;
    int stored;
};

// The samples tell truncation from its neighbours: 3.9 would round to 4, and -2.5 and -0.75 would
// floor to -3 and -1, but the tables must hold 3, -2 and 0. customCode stays off 7, the code that
// makes customP1 subject to the range check seen in kBadValues.
const WholeField kWholeFields[] = {
    {&AniGroup::customCode, &customCode, 3.9f, 3},
    {&AniGroup::customP1, &customP1, -2.5f, -2},
    {&AniGroup::leapAngle, &aniLeapAngle, 45.99f, 45},
    {&AniGroup::leapPower, &aniLeapPower, -0.75f, 0},
    {&AniGroup::spare98, &aniSpare98, 98.5f, 98},
};

// A group with a distinct value in every field and every list filled.
AniGroup fullGroup() {
    AniGroup group;
    // One counter runs through both loops: the 83 Int fields take 1 to 83 and the 10 float fields
    // take 84.25 to 93.25. Adding a field shifts the numbers after it, and the sound ids must stay
    // below 150 and the object id below 301, which the loader refuses.
    int value = 1;
    for (const IntField& f : kIntFields)
        group.*f.member = value++;  // sound and object ids stay within their tables
    for (const FloatField& f : kFloatFields)
        group.*f.member = static_cast<float>(value++) + 0.25f;
    for (const WholeField& f : kWholeFields)
        group.*f.member = f.written;
    // The second entry is the first plus 10 in each place, which the load test relies on when it
    // expects field + 10.
    group.gotos = {{1, 2, 3, 4, 5, 6}, {11, 12, 13, 14, 15, 16}};
    // The first value of each spawn is its type, kept at 0 because a negative type is refused. The
    // other values differ in size within an entry and in sign between the two entries, so a
    // swapped column or a swapped entry shows up.
    group.spawns = {{0, 22, 23, 24.5f, 25.5f, 26, 27, 28, 29, 30, 31, 32},
                    {0, -2, -3, -4.5f, -5.5f, -6, -7, -8, -9, -10, -11, -12}};
    group.attackCircles = {{41, 42, 43, 44}, {45, 46, 47, 48}, {-1, -2, -3, -4}};
    group.bodyCircles = {{51, 52, 53, 54}, {55, 56, 57, 58}};
    group.extraImages = {{1, 2, 3, 64, 65, 66, 1}, {4, 5, 6, 74, 75, 76, 0}};
    return group;
}

class AnimationFileTest : public CharacterTypeTest {};

// Puts the full group second, behind a default one, so the loader has to step over a whole record
// before it reaches the values under test. Each table is then read at group 2, and group 1 is
// checked for values that landed one record too early.
TEST_F(AnimationFileTest, KitWrittenGroupsLoadIntoTheTablesAsWritten) {
    contentkit::CharacterTypeFiles type = bareType(3);
    AnimationFile& file = type.animations[5];
    // The header numbers and texts are not read back. They are filled with nonzero numbers and
    // with texts of different lengths, some empty, so the groups come out right if the reader gets
    // past the header by its actual size.
    file.headerValues = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    file.headerTexts = {"idle", "", "x", "", "", "", "", "", "", "last"};
    file.groups = {AniGroup{}, fullGroup()};
    file.ignored = -7;
    // Three groups with a mark in the last one: index 2 in the vector must appear as group 3 in
    // the table.
    type.animations[25].groups.resize(3);
    type.animations[25].groups[2].length = 77;
    write(type);
    printed([] { loadCharType(3); });

    const int s = typeAniSet[3];
    // Sets are numbered apart from types: type 3, the first to load here, gets set 1. Indexing the
    // animation tables by the type number would read the wrong row.
    ASSERT_EQ(s, 1);
    EXPECT_EQ(groupamount[s][5], 2);
    EXPECT_EQ(groupamount[s][25], 3);
    EXPECT_EQ(groupamount[s][4], 0);
    EXPECT_EQ(aniGroupLength[s][25][3], 77);
    const AniGroup written = fullGroup();
    for (const IntField& f : kIntFields)
        EXPECT_EQ((*f.table)[s][5][2], written.*f.member);
    for (const FloatField& f : kFloatFields)
        EXPECT_EQ((*f.table)[s][5][2], written.*f.member);
    for (const WholeField& f : kWholeFields)
        EXPECT_EQ((*f.table)[s][5][2], f.stored);
    EXPECT_EQ(aniGroupLength[s][5][1], 0);

    EXPECT_EQ(aniGotoAmount[s][5][2], 2);
    // The tables are listed in the order of the values in a goto entry, so the position gives the
    // expected number. aniGotoGroup comes third and must hold 3 in the first entry and 13 in the
    // second.
    int field = 1;
    for (auto* table :
         {&aniGotoKey, &aniGotoAni, &aniGotoGroup, &aniGotoOnHit, &aniGotoBuffer, &aniGotoSkill}) {
        EXPECT_EQ((*table)[s][5][2][1], field);
        EXPECT_EQ((*table)[s][5][2][2], field + 10);
        ++field;
    }
    EXPECT_EQ(aniSpawnAmount[s][5][2], 2);
    // The Int columns of the two spawns from fullGroup, with the fourth and fifth values left out
    // because those are the float speeds checked after the loop. A change to the spawns there has
    // to be repeated here.
    const int spawnInts[][10] = {{0, 22, 23, 26, 27, 28, 29, 30, 31, 32},
                                 {0, -2, -3, -6, -7, -8, -9, -10, -11, -12}};
    for (int k = 1; k <= 2; ++k) {
        const int* v = spawnInts[k - 1];
        int i = 0;
        for (auto* table : {&aniSpawnType, &aniSpawnX, &aniSpawnY, &aniSpawnRotation,
                            &aniSpawnPower, &aniSpawnPowerCmp, &aniSpawnFace, &aniSpawnSkill,
                            &aniSpawnLayer, &aniSpawnDuration}) {
            EXPECT_EQ((*table)[s][5][2][k], v[i++]) << k << " " << i;
        }
    }
    EXPECT_EQ(aniSpawnXspeed[s][5][2][1], 24.5f);
    EXPECT_EQ(aniSpawnYspeed[s][5][2][2], -5.5f);
    EXPECT_EQ(aniAtkCircleAmount[s][5][2], 3);
    EXPECT_EQ(aniAtkCircleX[s][5][2][1], 41);
    EXPECT_EQ(aniAtkCircleY[s][5][2][2], 46);
    EXPECT_EQ(aniAtkCircleD[s][5][2][3], -3);
    EXPECT_EQ(aniAtkCircleExtra[s][5][2][3], -4);
    EXPECT_EQ(aniBodyCircleAmount[s][5][2], 2);
    EXPECT_EQ(aniBodyCircleX[s][5][2][1], 51);
    EXPECT_EQ(aniBodyCircleY[s][5][2][2], 56);
    EXPECT_EQ(aniBodyCircleD[s][5][2][2], 57);
    EXPECT_EQ(aniBodyCircleExtra[s][5][2][2], 58);
    EXPECT_EQ(extraImgAmount[s][5][2], 2);
    const int extras[][7] = {{1, 2, 3, 64, 65, 66, 1}, {4, 5, 6, 74, 75, 76, 0}};
    for (int k = 1; k <= 2; ++k) {
        int i = 0;
        for (auto* table :
             {&aniExAni, &aniExFrame, &aniExDir, &aniExX, &aniExY, &aniExRotation, &aniExBehind}) {
            EXPECT_EQ((*table)[s][5][2][k], extras[k - 1][i++]) << k << " " << i;
        }
    }
}

// Three animation files carry stats and a fourth has an unknown flag. Animation 9 comes after
// animation 2 and overwrites its block, while flags 0 and 2 both end the file without stats and
// without an error.
TEST_F(AnimationFileTest, TheLastStatsBlockReadWinsAndOtherFlagsEndTheFile) {
    contentkit::CharacterTypeFiles type = bareType(4);
    CharacterStats early;
    early.weight = 1.0;
    CharacterStats late;
    // Stats are written as doubles and narrowed on loading. Int tables truncate toward zero, so
    // -3.7 becomes -3 and 12.9 becomes 12.
    late.weight = -3.7;
    late.width = 12.9;
    late.gravity = 0.3;
    // Both values are far beyond their tables' types. The Int table must stop at INT_MAX, while
    // the float table must go to negative infinity.
    late.guardMax = 1e300;
    late.gravityFactor = -1e300;
    late.notTarget = 35;
    // The reserved values are numbered on from notTarget's 35 up to bounceLandGroup's 44. They are
    // not read back themselves, but the fields numbered on either side of them are.
    late.reserved = {36, 37, 38, 39, 40, 41, 42, 43};
    late.bounceLandGroup = 44;
    late.aniAttackStill = 46;
    late.aniAirBack = 54;
    late.aniSpecialSuper = 59;
    CharacterStats ignored;
    ignored.weight = 99.0;
    type.animations[2].stats = early;
    type.animations[9].stats = late;
    type.animations[20].stats = ignored;  // written after a flag of 0: never read
    type.animations[20].statsFlag = 0;
    type.animations[21].statsFlag = 2;
    write(type);
    printed([] { loadCharType(4); });

    EXPECT_EQ(guyWeight[4], -3);
    EXPECT_EQ(guyWidth[4], 12);
    EXPECT_EQ(guyBaseHeight[4], 90);
    EXPECT_EQ(guyGravity[4], 0.3f);
    EXPECT_EQ(guyGuardMax[4], INT_MAX);
    EXPECT_EQ(guyGravityFactor[4], -std::numeric_limits<float>::infinity());
    EXPECT_EQ(guyNotTarget[4], 35);
    EXPECT_EQ(guyBounceLandGroup[4], 44);
    EXPECT_EQ(guySoftLandGroup[4], 0);
    EXPECT_EQ(guyAniAttackStill[4], 46);
    EXPECT_EQ(guyAniAirBack[4], 54);
    EXPECT_EQ(guyAniSpecialSuper[4], 59);
    // Animation 21 ended at an unknown flag, yet the group read before that flag is kept.
    EXPECT_EQ(groupamount[typeAniSet[4]][21], 1);
}

// Loads one group that names three sounds and four frames, then a second type with the same group
// to see which images are fetched again.
TEST_F(AnimationFileTest, SoundsAndFrameImagesAreLoadedAsTheyAreNamed) {
    const std::vector<float> samples(64, 0.25f);
    for (const char* name : {"sfx12-punch.wav", "sfx13-kick.wav", "sfx14-alt.wav"})
        contentkit::writeWav(folder.file(std::string("sounds/") + name), samples, {});
    // The scan has to follow the writing of the sound files, because it picks up what is in the
    // folder at that moment; the number after sfx in a file name is the id the group uses.
    scanSoundDir();
    contentkit::CharacterTypeFiles type = bareType(2);
    AniGroup group;
    group.hitSound = 12;
    group.sound = 13;
    group.soundAlt = 14;
    group.imgDir = 2;
    group.imageA = 1;
    group.imageB = 3;
    // Each extra image starts with animation, frame and folder number, while frameImage is indexed
    // folder first: {4, 5, 80} must fill frameImage[80][4][5].
    group.extraImages = {{4, 5, 80, 0, 0, 0, 0}, {1, 3, 2, 0, 0, 0, 0}, {7, 7, 7, 0, 0, 0, 0}};
    type.animations[1].groups = {group};
    type.placeholderFrame = contentkit::RgbaImage(2, 2);
    write(type);
    // The picture is taken away after the write and before the load, so the group names a frame
    // with no file. The load must still go through and leave that handle at 0.
    std::filesystem::remove(folder.file("gfx/7/7_7.png"));
    printed([] { loadCharType(2); });

    EXPECT_NE(sfxHandle[12], 0);
    EXPECT_NE(sfxHandle[13], 0);
    EXPECT_EQ(sfxHandle[14], 0);  // the alternative sound is not loaded by the reader
    EXPECT_NE(frameImage[2][1][3], 0);
    EXPECT_NE(frameImage[80][4][5], 0);  // gfx/tiles/4_5.png
    EXPECT_EQ(frameImage[7][7][7], 0);
    // The handle is kept to compare after the second load; an equal handle then shows that the
    // image was not replaced by a new one.
    const int body = frameImage[2][1][3];

    // A missing frame is tried again at its next request; a loaded one is kept.
    contentkit::writePng(folder.file("gfx/7/7_7.png"), contentkit::RgbaImage(1, 1));
    contentkit::CharacterTypeFiles other = bareType(6);
    other.animations[1].groups = {group};
    write(other);
    printed([] { loadCharType(6); });
    EXPECT_NE(frameImage[7][7][7], 0);
    EXPECT_EQ(frameImage[2][1][3], body);
}

// An image index outside the cache counts as a missing picture, not as a bad file: the type loads
// and the tables keep the numbers as written, even a folder of -1.
TEST_F(AnimationFileTest, FramesOutsideTheCacheAreMissingImages) {
    contentkit::CharacterTypeFiles type = bareType(2);
    AniGroup group;
    group.imgDir = 85;  // a folder with a name but no room in the cache
    group.imageA = 1;
    group.imageB = 1;
    // Each entry but the second has one index out of place, in turn an animation of -1, an
    // animation of 55 and a folder of -1; the second has a frame of 81.
    group.extraImages = {{-1, 0, 1, 0, 0, 0, 0},
                         {0, 81, 1, 0, 0, 0, 0},
                         {55, 0, 1, 0, 0, 0, 0},
                         {1, 1, -1, 0, 0, 0, 0}};
    type.animations[1].groups = {group};
    type.frames = {{85, 1, 1, contentkit::RgbaImage(1, 1)}};
    write(type);
    EXPECT_EQ(runtimeError([] { loadCharType(2); }), std::nullopt);
    EXPECT_EQ(typeLoaded[2], 1);
    EXPECT_EQ(aniImgDir[typeAniSet[2]][1][1], 85);
    EXPECT_EQ(aniExDir[typeAniSet[2]][1][1][4], -1);
}

// A file whose value has no place in its table: the runtime error names the file and field.
struct BadValue {
    // The table's name as the error message prints it, which can differ from the writer's member:
    // spoiling atkCircleAmount must be reported as aniAtkCircleAmount.
    const char* field;
    // Gets an animation file that already has one group, so an entry may change groups[0] without
    // adding it first. The lambdas capture nothing, which lets them convert to this plain function
    // pointer.
    void (*spoil)(AnimationFile&);
};

// Several entries go one past a limit that ZeroGroupsAndTheLimitsOfEveryListLoad accepts: 40
// groups against 39, 31 attack circles against 30, 21 body circles against 20, 6 gotos against 5.
// The counts are set apart from the lists, so the file holds fewer records than it claims and the
// count itself has to be refused before the missing records are read.
const BadValue kBadValues[] = {
    {"groupamount", [](AnimationFile& f) { f.groupCount = 40; }},
    {"groupamount", [](AnimationFile& f) { f.groupCount = -1; }},
    {"aniAtkCircleAmount", [](AnimationFile& f) { f.groups[0].atkCircleAmount = 31; }},
    {"aniBodyCircleAmount", [](AnimationFile& f) { f.groups[0].bodyCircleAmount = 21; }},
    {"aniGotoAmount", [](AnimationFile& f) { f.groups[0].gotoCount = 6; }},
    {"aniSpawnAmount", [](AnimationFile& f) { f.groups[0].spawnCount = 21; }},
    {"extraImgAmount", [](AnimationFile& f) { f.groups[0].extraImageCount = -1; }},
    {"aniHitSound", [](AnimationFile& f) { f.groups[0].hitSound = 150; }},
    {"aniSound", [](AnimationFile& f) { f.groups[0].sound = -1; }},
    {"aniSoundAlt", [](AnimationFile& f) { f.groups[0].soundAlt = 150; }},
    {"aniBlowObjType", [](AnimationFile& f) { f.groups[0].blowObjType = 301; }},
    {"aniSpawnType", [](AnimationFile& f) { f.groups[0].spawns = {{-1}}; }},
    {"customP1",
     [](AnimationFile& f) {
         // With code 7, customP1 is the number of another character type to load: 54 is accepted
         // in the limits test and 55 is refused here. The entry after this one uses 7.5, which is
         // stored as 7 and must meet the same check.
         f.groups[0].customCode = 7;
         f.groups[0].customP1 = 55;
     }},
    {"customP1", [](AnimationFile& f) { f.groups[0].customCode = 7.5f; }},
};

TEST_F(AnimationFileTest, ValuesOutsideTheirTablesAreTheRuntimeError) {
    for (const BadValue& bad : kBadValues) {
        contentkit::CharacterTypeFiles type = bareType(8);
        AnimationFile& file = type.animations[2];
        bad.spoil(file);
        write(type);
        const auto message = runtimeError([] { loadCharType(8); });
        ASSERT_TRUE(message.has_value()) << bad.field;
        EXPECT_NE(message->find("gfx/8\\a2.dat"), std::string::npos) << *message;
        // The " is " after the name makes the match exact at its end; without it, a message about
        // aniSoundAlt would also satisfy the entry for aniSound.
        EXPECT_NE(message->find(std::string(bad.field) + " is "), std::string::npos) << *message;
        // Each round writes and loads type 8 again, so the state left by the refused load is
        // cleared before the next entry.
        freeAllTypes();
    }
}

// The accepting side of the limits: an animation with no groups at all, and one with 39 groups
// whose last group has its lists filled to the top. The last entries carry a mark, so the check
// reaches the final slot of a table and not just the count.
TEST_F(AnimationFileTest, ZeroGroupsAndTheLimitsOfEveryListLoad) {
    contentkit::CharacterTypeFiles type = bareType(9);
    type.animations[1].groups.clear();
    AnimationFile& full = type.animations[2];
    full.groups.resize(39);
    AniGroup& last = full.groups[38];
    last.gotos.resize(5);
    last.spawns.resize(20);
    last.attackCircles.resize(30);
    // Index 29 is the thirtieth circle, expected in slot 30 of group 39.
    last.attackCircles[29].d = 30;
    last.bodyCircles.resize(20);
    last.bodyCircles[19].d = 20;
    last.extraImages.resize(20);
    last.extraImages[19].behind = 1;
    last.customCode = 7;
    last.customP1 = 54;
    write(type);
    EXPECT_EQ(runtimeError([] { loadCharType(9); }), std::nullopt);
    const int s = typeAniSet[9];
    EXPECT_EQ(groupamount[s][1], 0);
    EXPECT_EQ(groupamount[s][2], 39);
    EXPECT_EQ(aniAtkCircleD[s][2][39][30], 30);
    EXPECT_EQ(aniBodyCircleD[s][2][39][20], 20);
    EXPECT_EQ(aniExBehind[s][2][39][20], 1);
    EXPECT_EQ(typeLoaded[54], 1);
}

// Every proper prefix of a valid file, from the empty file on, is the runtime error.
TEST_F(AnimationFileTest, EveryTruncationOfAValidFileIsTheRuntimeError) {
    // The file has header texts, a group with its lists filled, a default group and a stats block,
    // so the cuts fall inside each of these parts.
    AnimationFile file;
    file.headerTexts[0] = "ab";
    file.headerTexts[9] = "c";
    file.groups = {fullGroup(), AniGroup{}};
    file.stats = CharacterStats{};
    const std::vector<uint8_t> bytes = contentkit::encodeAnimationFile(file);
    const std::filesystem::path path = folder.file("gfx/5/a1.dat");
    contentkit::writeFileBytes(path, bytes);
    // The whole file has to load first; otherwise the failures below could come from something
    // other than the missing bytes.
    ASSERT_EQ(runtimeError([] { loadCharType(5); }), std::nullopt);
    for (size_t size = 0; size < bytes.size(); ++size) {
        // Clears the previous load, starting with the successful one above, so that type 5 is read
        // from disk again and not taken as already loaded.
        freeAllTypes();
        contentkit::writeFileBytes(path, std::span(bytes.data(), size));
        const auto message = runtimeError([] { loadCharType(5); });
        // The reported position is where the data ends, not where the unfinished field began: a
        // prefix of 10 bytes must give "unexpected end at byte 10".
        ASSERT_EQ(message, "gfx/5/a1.dat: unexpected end at byte " + std::to_string(size));
    }
}

}  // namespace
