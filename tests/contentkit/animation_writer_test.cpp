/*
 * Encodes animation files in memory and reads numbers back at computed byte offsets, which pins
 * down the binary layout. The tests start from a default file holding one group with empty lists,
 * then change a few members and check both the total size and the places that should move. Offsets
 * build on one another: header, fixed record per group, that group's lists, then one flag and an
 * optional stats block after the last group. Most inputs are distinct numbers, so a value in the
 * wrong place shows up as a mismatch.
 */
#include "contentkit/animation_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "support/little_endian.h"

namespace {

using contentkit::AniGroup;
using contentkit::AnimationFile;

// The smallest file: an 84-byte header with empty strings, one 488-byte record, three empty
// list counts and the has-stats flag.
constexpr size_t kHeaderSize = 84;
// The record is 122 fields of 4 bytes, 122 * 4 = 488.
constexpr size_t kRecordSize = 488;
// 84 + 488 + 3 * 4 + 4 = 588.
constexpr size_t kSmallestFile = 588;
// The goto count directly follows the record, at 84 + 488 = 572. With no gotos, the spawn count
// takes the place where the first goto would start.
constexpr size_t kGotoCountAt = kHeaderSize + kRecordSize;
constexpr size_t kFirstGotoAt = kGotoCountAt + 4;
constexpr size_t kStatsBlockSize = 59 * 8;

// Fields are numbered from 1, so field 1 is at 84 and field 122 at 84 + 4 * 121 = 568, the last 4
// bytes of the record.
size_t groupField(int field) {
    return kHeaderSize + 4 * static_cast<size_t>(field - 1);
}

TEST(ContentKitAnimationWriter, TheSmallestFileHasItsFieldsAtTheirOffsets) {
    AnimationFile file;
    // A value that is neither 0 nor a default count makes the filler fields recognisable in the
    // output.
    file.ignored = -7;
    const Bytes bytes = contentkit::encodeAnimationFile(file);
    // A fatal check, since the reads below use fixed offsets that are only valid if the size is
    // right.
    ASSERT_EQ(bytes.size(), kSmallestFile);
    EXPECT_EQ(le32(bytes, 0), 1);  // groups
    for (size_t at = 4; at < kHeaderSize; at += 4)
        EXPECT_EQ(le32(bytes, at), 0) << at;  // ten values, ten empty strings
    // Fields 101 to 122 have no member in the group; the writer fills them with the file's ignored
    // value.
    for (int field = 101; field <= 122; ++field)
        EXPECT_EQ(le32(bytes, groupField(field)), -7) << field;
    EXPECT_EQ(le32(bytes, kGotoCountAt), 0);
    EXPECT_EQ(le32(bytes, kGotoCountAt + 4), 0);   // spawns
    EXPECT_EQ(le32(bytes, kGotoCountAt + 8), 0);   // extra images
    EXPECT_EQ(le32(bytes, kSmallestFile - 4), 0);  // no stats
}

TEST(ContentKitAnimationWriter, HeaderValuesAndTextsComeAfterTheGroupCount) {
    AnimationFile file;
    file.headerValues[0] = 11;
    file.headerValues[9] = 20;
    file.headerTexts[0] = "ab";
    file.headerTexts[9] = "xyz";
    // The given count is written in place of the real one. The file still holds a single group, so
    // the size grows only by the 5 text characters.
    file.groupCount = 3;
    const Bytes bytes = contentkit::encodeAnimationFile(file);
    ASSERT_EQ(bytes.size(), kSmallestFile + 5);
    EXPECT_EQ(le32(bytes, 0), 3);
    EXPECT_EQ(le32(bytes, 4), 11);
    EXPECT_EQ(le32(bytes, 40), 20);
    // The texts start at 4 + 10 * 4 = 44, each a 4-byte length followed by its characters without
    // a terminator.
    EXPECT_EQ(le32(bytes, 44), 2);
    EXPECT_EQ(bytes[48], 'a');
    // The first text ends at 48 + 2 = 50. Eight empty texts take 4 bytes each, so the length of
    // the tenth is at 82 and its first character at 86.
    EXPECT_EQ(le32(bytes, 50 + 8 * 4), 3);
    EXPECT_EQ(bytes[86], 'x');
}

// Pairs a field number with a pointer to the member that supplies it, so one loop can set members
// and another can check their offsets.
struct IntField {
    int field;
    int32_t AniGroup::*member;
};

// Kept apart from the integer fields because a pointer to member has one fixed type, and because
// these values are stored as 4-byte floats.
struct FloatField {
    int field;
    float AniGroup::*member;
};

// The numbers missing here are the float fields of the next table, plus 31 and 89, which hold the
// attack and body circle counts and are checked by name.
constexpr IntField kIntFields[] = {
    {1, &AniGroup::loopCount},      {2, &AniGroup::loopGroup},
    {3, &AniGroup::length},         {4, &AniGroup::spare4},
    {5, &AniGroup::noGravity},      {6, &AniGroup::imageA},
    {7, &AniGroup::imageB},         {8, &AniGroup::noTurn},
    {9, &AniGroup::spare9},         {10, &AniGroup::invincible},
    {11, &AniGroup::boxHeight},     {12, &AniGroup::landCancel},
    {15, &AniGroup::attack},        {16, &AniGroup::blowKind},
    {18, &AniGroup::hitSound},      {19, &AniGroup::sound},
    {20, &AniGroup::soundFrame},    {21, &AniGroup::blowBothSides},
    {24, &AniGroup::blowFallTime},  {25, &AniGroup::blowHitStop},
    {26, &AniGroup::blowRehitTime}, {27, &AniGroup::stillTime},
    {28, &AniGroup::blockStill},    {29, &AniGroup::imgOffX},
    {30, &AniGroup::imgOffY},       {32, &AniGroup::loopFrame},
    {33, &AniGroup::endGotoAni},    {34, &AniGroup::blowMinPower},
    {35, &AniGroup::walkSpeed},     {38, &AniGroup::customP2},
    {39, &AniGroup::customP3},      {40, &AniGroup::endAfterGroup},
    {41, &AniGroup::state},         {42, &AniGroup::hitObjWeight},
    {43, &AniGroup::hitObjImpact},  {44, &AniGroup::hitGotoAni},
    {45, &AniGroup::spare45},       {46, &AniGroup::reach},
    {47, &AniGroup::holdX},         {48, &AniGroup::holdY},
    {49, &AniGroup::grab},          {50, &AniGroup::spare50},
    {51, &AniGroup::throwAni},      {52, &AniGroup::throwGroup},
    {53, &AniGroup::endRule},       {54, &AniGroup::holdHurtTime},
    {55, &AniGroup::spare55},       {56, &AniGroup::spare56},
    {57, &AniGroup::holdFace},      {58, &AniGroup::grabHit},
    {61, &AniGroup::grabFallTime},  {63, &AniGroup::spare63},
    {64, &AniGroup::grabDir},       {65, &AniGroup::faceRule},
    {66, &AniGroup::endGotoGroup},  {67, &AniGroup::blowQuake},
    {68, &AniGroup::hitGotoGroup},  {69, &AniGroup::imgDir},
    {70, &AniGroup::spare70},       {71, &AniGroup::doingState},
    {72, &AniGroup::dieAtEnd},      {73, &AniGroup::blowClash},
    {74, &AniGroup::rotation},      {75, &AniGroup::spare75},
    {76, &AniGroup::spare76},       {77, &AniGroup::holdRotation},
    {78, &AniGroup::reactAni},      {79, &AniGroup::reactGroup},
    {80, &AniGroup::holdVictimAni}, {81, &AniGroup::holdVictimGroup},
    {84, &AniGroup::blowObjType},   {85, &AniGroup::blowFixedPower},
    {86, &AniGroup::soundAlt},      {87, &AniGroup::blowBreakArmor},
    {88, &AniGroup::spare88},       {90, &AniGroup::blowMetal},
    {91, &AniGroup::customP4},      {92, &AniGroup::customP5},
    {93, &AniGroup::customP6},      {94, &AniGroup::clashAni},
    {95, &AniGroup::clashGroup},    {99, &AniGroup::blowSuper},
    {100, &AniGroup::hitObjClass},
};

constexpr FloatField kFloatFields[] = {
    {13, &AniGroup::moveX},      {14, &AniGroup::moveY},       {17, &AniGroup::damage},
    {22, &AniGroup::blowAngle},  {23, &AniGroup::blowPower},   {36, &AniGroup::customCode},
    {37, &AniGroup::customP1},   {59, &AniGroup::holdHurtAni}, {60, &AniGroup::holdHurtGroup},
    {62, &AniGroup::grabDamage}, {82, &AniGroup::leapAngle},   {83, &AniGroup::leapPower},
    {96, &AniGroup::scale},      {97, &AniGroup::scaleStep},   {98, &AniGroup::spare98},
};

// Gives each member its own field number as its value, then looks for that number at the field's
// offset. Field 13, for example, must read 13.5 at 84 + 4 * 12 = 132.
TEST(ContentKitAnimationWriter, EveryGroupFieldStandsAtFourTimesItsNumberLessOne) {
    AnimationFile file;
    AniGroup& group = file.groups[0];
    for (const IntField& f : kIntFields)
        group.*f.member = f.field;
    // The added half is exact in a float and would be lost if the writer converted the value to an
    // integer.
    for (const FloatField& f : kFloatFields)
        group.*f.member = static_cast<float>(f.field) + 0.5f;
    // The circle lists stay empty, so these given counts change two fields but add no circle
    // entries.
    group.atkCircleAmount = 31;
    group.bodyCircleAmount = 89;
    const Bytes bytes = contentkit::encodeAnimationFile(file);
    ASSERT_EQ(bytes.size(), kSmallestFile);
    // The tables must cover the 100 numbered fields less the two circle counts; a member added to
    // the layout needs a row here.
    EXPECT_EQ(std::size(kIntFields) + std::size(kFloatFields), 98u);
    for (const IntField& f : kIntFields)
        EXPECT_EQ(le32(bytes, groupField(f.field)), f.field);
    for (const FloatField& f : kFloatFields)
        EXPECT_EQ(leFloat(bytes, groupField(f.field)), static_cast<float>(f.field) + 0.5f);
    EXPECT_EQ(le32(bytes, groupField(31)), 31);
    EXPECT_EQ(le32(bytes, groupField(89)), 89);
}

TEST(ContentKitAnimationWriter, TheFiveListsFollowTheRecordInTheirOrder) {
    AnimationFile file;
    file.ignored = -7;
    AniGroup& group = file.groups[0];
    group.gotos = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}};
    group.spawns = {{21, 22, 23, 24.5f, 25.5f, 26, 27, 28, 29, 30, 31, 32}};
    group.attackCircles = {{41, 42, 43, 44}, {45, 46, 47, 48}};
    group.bodyCircles = {{51, 52, 53, 54}};
    group.extraImages = {{61, 62, 63, 64, 65, 66, 67}};
    const Bytes bytes = contentkit::encodeAnimationFile(file);
    // Entry sizes include the dropped values: a goto is 6 + 2 values or 32 bytes, a spawn 12 + 1
    // or 52, a circle 4 or 16, and an extra image 7 + 4 or 44.
    ASSERT_EQ(bytes.size(), kSmallestFile + 2 * 32 + 52 + 2 * 16 + 16 + 44);
    // Circle counts live inside the record, not in front of the circles, so a reader needs them
    // before it reaches the lists.
    EXPECT_EQ(le32(bytes, groupField(31)), 2);
    EXPECT_EQ(le32(bytes, groupField(89)), 1);
    EXPECT_EQ(le32(bytes, kGotoCountAt), 2);
    EXPECT_EQ(le32(bytes, kFirstGotoAt), 1);
    EXPECT_EQ(le32(bytes, kFirstGotoAt + 20), 6);   // skill
    EXPECT_EQ(le32(bytes, kFirstGotoAt + 24), -7);  // two dropped values
    EXPECT_EQ(le32(bytes, kFirstGotoAt + 28), -7);
    EXPECT_EQ(le32(bytes, kFirstGotoAt + 32), 7);
    // Two gotos of 32 bytes push the spawn count to 576 + 64 = 640.
    const size_t spawnCountAt = kFirstGotoAt + 64;
    EXPECT_EQ(le32(bytes, spawnCountAt), 1);
    EXPECT_EQ(le32(bytes, spawnCountAt + 4), 21);
    EXPECT_EQ(leFloat(bytes, spawnCountAt + 16), 24.5f);
    EXPECT_EQ(leFloat(bytes, spawnCountAt + 20), 25.5f);
    EXPECT_EQ(le32(bytes, spawnCountAt + 48), 32);  // duration
    EXPECT_EQ(le32(bytes, spawnCountAt + 52), -7);
    // Skips the 4-byte spawn count and one 52-byte spawn, giving 696.
    const size_t attackAt = spawnCountAt + 56;  // no count of their own
    EXPECT_EQ(le32(bytes, attackAt), 41);
    EXPECT_EQ(le32(bytes, attackAt + 28), 48);
    EXPECT_EQ(le32(bytes, attackAt + 32), 51);  // body circle
    // Three circles of 16 bytes, two attack and one body, lie in between: 696 + 48 = 744.
    const size_t extraCountAt = attackAt + 48;
    EXPECT_EQ(le32(bytes, extraCountAt), 1);
    EXPECT_EQ(le32(bytes, extraCountAt + 4), 61);
    EXPECT_EQ(le32(bytes, extraCountAt + 28), 67);  // behind
    EXPECT_EQ(le32(bytes, extraCountAt + 32), -7);
    // The last three dropped values of an extra image are floats, so the ignored integer is
    // converted and not copied bit for bit.
    for (size_t at : {extraCountAt + 36, extraCountAt + 40, extraCountAt + 44})
        EXPECT_EQ(leFloat(bytes, at), -7.0f);
    EXPECT_EQ(le32(bytes, extraCountAt + 48), 0);  // has-stats flag
}

// A count set on the group is written as given, even when it disagrees with the list, while the
// entries written still come from the list. Here the goto count says 6 but one goto of 32 bytes
// follows.
TEST(ContentKitAnimationWriter, GivenCountsReplaceTheListSizes) {
    AnimationFile file;
    AniGroup& group = file.groups[0];
    group.gotos.resize(1);
    group.gotoCount = 6;
    // A negative count is written unchanged, so -1 does not mean that no count was given.
    group.spawnCount = -1;
    group.atkCircleAmount = 31;
    group.bodyCircleAmount = 21;
    group.extraImageCount = 99;
    const Bytes bytes = contentkit::encodeAnimationFile(file);
    ASSERT_EQ(bytes.size(), kSmallestFile + 32);
    EXPECT_EQ(le32(bytes, kGotoCountAt), 6);
    EXPECT_EQ(le32(bytes, kFirstGotoAt + 32), -1);
    EXPECT_EQ(le32(bytes, kFirstGotoAt + 36), 99);
    EXPECT_EQ(le32(bytes, groupField(31)), 31);
    EXPECT_EQ(le32(bytes, groupField(89)), 21);
}

TEST(ContentKitAnimationWriter, GroupsFollowOneAnother) {
    AnimationFile file;
    file.groups.resize(3);
    file.groups[2].length = 42;
    const Bytes bytes = contentkit::encodeAnimationFile(file);
    // With empty lists, a group is its record plus three 4-byte counts, 500 bytes.
    const size_t groupSize = kRecordSize + 12;
    // The closing 4 bytes are the stats flag, which appears once per file and not once per group:
    // 84 + 1500 + 4 = 1588.
    ASSERT_EQ(bytes.size(), kHeaderSize + 3 * groupSize + 4);
    EXPECT_EQ(le32(bytes, 0), 3);
    // The length is field 3, 8 bytes into its record, so the third group has it at 84 + 1000 + 8 =
    // 1092.
    EXPECT_EQ(le32(bytes, kHeaderSize + 2 * groupSize + 8), 42);
}

TEST(ContentKitAnimationWriter, TheStatsBlockIsFiftyNineDoublesAfterTheFlag) {
    AnimationFile file;
    contentkit::CharacterStats stats;
    stats.weight = 1.25;
    stats.gravityFactor = 34.5;
    stats.notTarget = 35;
    // These eight values fill places 36 to 43, each equal to its place number so that one loop can
    // check the run from 35 to 44.
    stats.reserved = {36, 37, 38, 39, 40, 41, 42, 43};
    stats.bounceLandGroup = 44;
    stats.aniAirBack = 54;
    stats.aniSpecialSuper = 59;
    file.stats = stats;
    const Bytes bytes = contentkit::encodeAnimationFile(file);
    ASSERT_EQ(bytes.size(), kSmallestFile + kStatsBlockSize);
    EXPECT_EQ(le32(bytes, kSmallestFile - 4), 1);
    // Places count from 1 and take 8 bytes each, starting right after the flag. Place 59 is at 588
    // + 464 = 1052 and ends the file at 1060.
    auto value = [&bytes](int n) { return leDouble(bytes, kSmallestFile + 8 * (n - 1)); };
    EXPECT_EQ(value(1), 1.25);
    EXPECT_EQ(value(2), 40.0);  // the default width
    EXPECT_EQ(value(34), 34.5);
    for (int n = 35; n <= 44; ++n)
        EXPECT_EQ(value(n), n);
    EXPECT_EQ(value(54), 54);
    EXPECT_EQ(value(59), 59);
}

// The flag and the block are independent: a given flag changes the number written, while the block
// is present exactly when stats are set. Both mismatches are tried, a flag of 2 without a block
// and a flag of 0 with one.
TEST(ContentKitAnimationWriter, AGivenStatsFlagReplacesOneOrZero) {
    AnimationFile without;
    without.statsFlag = 2;
    Bytes bytes = contentkit::encodeAnimationFile(without);
    ASSERT_EQ(bytes.size(), kSmallestFile);
    EXPECT_EQ(le32(bytes, kSmallestFile - 4), 2);

    AnimationFile with;
    with.stats = contentkit::CharacterStats{};
    with.statsFlag = 0;
    bytes = contentkit::encodeAnimationFile(with);
    ASSERT_EQ(bytes.size(), kSmallestFile + kStatsBlockSize);
    EXPECT_EQ(le32(bytes, kSmallestFile - 4), 0);
}

}  // namespace
