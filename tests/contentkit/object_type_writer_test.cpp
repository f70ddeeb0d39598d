/*
 * Checks the object type encoder, whose output is a block of 100 doubles followed by 32-bit values
 * and lists of varying length. The first tests fix the offsets of the smallest file and the place
 * of each double; the later ones fill the lists and override the counts. Offsets inside the block
 * hold for any file, while those behind it depend on the lists before them.
 * ObjectTypeFile::ignored fills the slots whose value does not matter.
 */
#include "contentkit/object_type_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "support/little_endian.h"

namespace {

using contentkit::ObjectTypeFile;
using contentkit::ObjectTypeValues;

// 100 doubles, two dropped Int32, the vertex index 0 and one vertex, no frame records, an empty
// string and no circles.
constexpr size_t kSmallestFile = 828;
// The block ends here, at 100 * 8 bytes.
constexpr size_t kDroppedAt = 800;
// Holds the highest vertex index rather than the number of vertices, so a single vertex gives 0.
constexpr size_t kPolyCountAt = 808;
constexpr size_t kFirstVertexAt = 812;

size_t valueAt(int k) {
    // Positions count from 1, so value 21 is at 8 * 20 = 160.
    return 8 * static_cast<size_t>(k - 1);
}

TEST(ContentKitObjectTypeWriter, TheSmallestFileHasItsFieldsAtTheirOffsets) {
    ObjectTypeFile file;
    file.ignored = -7;
    const Bytes bytes = contentkit::encodeObjectType(file);
    ASSERT_EQ(bytes.size(), kSmallestFile);
    // This includes value 21, the frame count, which is 0 because the frame list is empty.
    for (int k = 1; k <= 100; ++k)
        EXPECT_EQ(leDouble(bytes, valueAt(k)), 0.0) << k;
    EXPECT_EQ(le32(bytes, kDroppedAt), -7);
    EXPECT_EQ(le32(bytes, kDroppedAt + 4), -7);
    EXPECT_EQ(le32(bytes, kPolyCountAt), 0);
    // The default polygon has one vertex at (0, 0), and its 8 bytes are part of the smallest size.
    EXPECT_EQ(le32(bytes, kFirstVertexAt), 0);
    EXPECT_EQ(le32(bytes, kFirstVertexAt + 4), 0);
    EXPECT_EQ(le32(bytes, 820), 0);  // string length
    EXPECT_EQ(le32(bytes, 824), 0);  // circles
    // The path is relative and carries the type number in decimal.
    EXPECT_EQ(contentkit::objectTypePath(164), "objects/obj164.dat");
}

// Ties a position in the file to the member expected there. The member pointer lets one loop set
// and check the whole table, so a new or moved value needs just its row changed.
struct ValueField {
    int k;
    double ObjectTypeValues::*member;
};

// Every value of the block but the frame count, at its position in the file.
const ValueField kValueFields[] = {
    {1, &ObjectTypeValues::hitSpawnType},
    {2, &ObjectTypeValues::floating},
    {3, &ObjectTypeValues::statusEffect},
    {4, &ObjectTypeValues::indestructible},
    {5, &ObjectTypeValues::charAni},
    {6, &ObjectTypeValues::knockAngle},
    {7, &ObjectTypeValues::knockPower},
    {8, &ObjectTypeValues::knockTime},
    {9, &ObjectTypeValues::blockStun},
    {10, &ObjectTypeValues::damage},
    {11, &ObjectTypeValues::height},
    {12, &ObjectTypeValues::width},
    {13, &ObjectTypeValues::hitSound},
    {14, &ObjectTypeValues::pickUp},
    {15, &ObjectTypeValues::item},
    {16, &ObjectTypeValues::life},
    {17, &ObjectTypeValues::soundId},
    {18, &ObjectTypeValues::impactBurst},
    {19, &ObjectTypeValues::pointX},
    {20, &ObjectTypeValues::pointY},
    {22, &ObjectTypeValues::firstFrameTime},
    {23, &ObjectTypeValues::curFrame},
    {24, &ObjectTypeValues::weight},
    {25, &ObjectTypeValues::noTrigger},
    {26, &ObjectTypeValues::bounce},
    {27, &ObjectTypeValues::gravity},
    {28, &ObjectTypeValues::keepRotation},
    {29, &ObjectTypeValues::friction},
    {30, &ObjectTypeValues::duration},
    {31, &ObjectTypeValues::durationSeq},
    {32, &ObjectTypeValues::alpha},
    {33, &ObjectTypeValues::fadeSpeed},
    {34, &ObjectTypeValues::hurt},
    {35, &ObjectTypeValues::ghostToPlat},
    {36, &ObjectTypeValues::ghostToPlayer},
    {37, &ObjectTypeValues::hurtWhileMoving},
    {38, &ObjectTypeValues::oneShot},
    {39, &ObjectTypeValues::rollFactor},
    {40, &ObjectTypeValues::burstPattern},
    {41, &ObjectTypeValues::burstDist},
    {42, &ObjectTypeValues::burstCount},
    {43, &ObjectTypeValues::burstSpeed},
    {44, &ObjectTypeValues::burstType},
    {45, &ObjectTypeValues::ghostToObj},
    {46, &ObjectTypeValues::ghostHazard},
    {47, &ObjectTypeValues::burstOnSpawn},
    {48, &ObjectTypeValues::sameteamCollide},
    {49, &ObjectTypeValues::burstAngleFrom},
    {50, &ObjectTypeValues::burstAngleTo},
    {51, &ObjectTypeValues::childType},
    {52, &ObjectTypeValues::childMode},
    {53, &ObjectTypeValues::knockFixed},
    {54, &ObjectTypeValues::charAniGroup},
    {55, &ObjectTypeValues::childAttach},
    {56, &ObjectTypeValues::scaleX},
    {57, &ObjectTypeValues::scaleXSpeed},
    {58, &ObjectTypeValues::layer},
    {59, &ObjectTypeValues::scaleY},
    {60, &ObjectTypeValues::scaleYSpeed},
    {61, &ObjectTypeValues::rotation},
    {62, &ObjectTypeValues::emitPeriod},
    {63, &ObjectTypeValues::attach},
    {64, &ObjectTypeValues::dropTest},
    {65, &ObjectTypeValues::labelFont},
    {66, &ObjectTypeValues::labelText},
    {67, &ObjectTypeValues::endType},
    {68, &ObjectTypeValues::solid},
    {69, &ObjectTypeValues::knockProtected},
    {70, &ObjectTypeValues::aiKind},
    {71, &ObjectTypeValues::burstOnContact},
    {72, &ObjectTypeValues::unblockable},
    {73, &ObjectTypeValues::carryFactor},
    {74, &ObjectTypeValues::offScreenDie},
    {75, &ObjectTypeValues::beamMaxLen},
    {76, &ObjectTypeValues::beamPassOneWay},
    {77, &ObjectTypeValues::spin},
    {78, &ObjectTypeValues::hearRange},
    {79, &ObjectTypeValues::bounciness},
    {80, &ObjectTypeValues::aiParam1},
    {81, &ObjectTypeValues::aiParam2},
    {82, &ObjectTypeValues::aiParam3},
    {83, &ObjectTypeValues::aiParam4},
    {84, &ObjectTypeValues::wallHitFall},
    {85, &ObjectTypeValues::goNeutral},
    {86, &ObjectTypeValues::objClass},
    {87, &ObjectTypeValues::colorR},
    {88, &ObjectTypeValues::colorG},
    {89, &ObjectTypeValues::colorB},
    {90, &ObjectTypeValues::endOffsetX},
    {91, &ObjectTypeValues::endOffsetY},
    {92, &ObjectTypeValues::rotateToMotion},
    {93, &ObjectTypeValues::maxFallSpeed},
    {94, &ObjectTypeValues::osc1Base},
    {95, &ObjectTypeValues::osc1Amp},
    {96, &ObjectTypeValues::osc1Speed},
    {97, &ObjectTypeValues::osc2Base},
    {98, &ObjectTypeValues::osc2Amp},
    {99, &ObjectTypeValues::osc2Speed},
    {100, &ObjectTypeValues::unused100},
};

TEST(ContentKitObjectTypeWriter, EveryValueLandsAtItsPositionInTheBlock) {
    ObjectTypeFile file;
    // Adding 0.25 makes the values differ from each other and from whole numbers, so swapped
    // members or a detour through an integer show up. Quarters are exact in binary, which allows
    // the comparison with ==.
    for (const ValueField& f : kValueFields)
        file.values.*f.member = f.k + 0.25;
    // The frame records come after the block, so three of them change value 21 and leave the other
    // offsets alone.
    file.frames.resize(3);
    const Bytes bytes = contentkit::encodeObjectType(file);
    for (const ValueField& f : kValueFields)
        EXPECT_EQ(leDouble(bytes, valueAt(f.k)), f.k + 0.25) << f.k;
    EXPECT_EQ(leDouble(bytes, valueAt(21)), 3.0);  // the frame count, from the list

    // A given frameAmount wins over the list of three and is written unchanged, fraction and sign
    // included.
    file.values.frameAmount = -1.5;
    EXPECT_EQ(leDouble(contentkit::encodeObjectType(file), valueAt(21)), -1.5);
}

TEST(ContentKitObjectTypeWriter, ListsFollowTheBlockInFileOrder) {
    ObjectTypeFile file;
    file.ignored = 9;
    file.polygon = {{1, 2}, {3, 4}, {-5, -6}};
    file.frames = {{1, 2, 3, 4, 5, 6}, {11, 12, 13, 14, 15, 16}};
    file.text = "abc";
    file.circles = {{90, 10, 20}, {-45, 30, 40}};
    const Bytes bytes = contentkit::encodeObjectType(file);
    // The smallest file already counts one vertex, so three vertices add two. A frame is 32 bytes,
    // a character one and a circle 12, giving 828 + 16 + 64 + 3 + 24 = 935.
    ASSERT_EQ(bytes.size(), kSmallestFile + 2 * 8 + 2 * 32 + 3 + 2 * 12);
    // Three vertices, so the highest index is 2.
    EXPECT_EQ(le32(bytes, kPolyCountAt), 2);
    const int32_t vertices[] = {1, 2, 3, 4, -5, -6};
    for (size_t n = 0; n < 6; ++n)
        EXPECT_EQ(le32(bytes, kFirstVertexAt + 4 * n), vertices[n]) << n;
    // Three vertices of 8 bytes put the frames at 812 + 24 = 836.
    const size_t framesAt = kFirstVertexAt + 24;
    // A frame is stored as its six values and two ignored ones, hence the 9, 9 after each six.
    const int32_t frames[] = {1, 2, 3, 4, 5, 6, 9, 9, 11, 12, 13, 14, 15, 16, 9, 9};
    for (size_t n = 0; n < 16; ++n)
        EXPECT_EQ(le32(bytes, framesAt + 4 * n), frames[n]) << n;
    const size_t textAt = framesAt + 64;
    EXPECT_EQ(le32(bytes, textAt), 3);
    EXPECT_EQ(bytes[textAt + 4], 'a');
    EXPECT_EQ(bytes[textAt + 6], 'c');
    // The length and three characters take 7 bytes without padding, so the circles start at the
    // odd offset 907.
    const size_t circlesAt = textAt + 7;
    // The leading 2 is a plain count of circles, unlike the polygon, which stores its highest
    // index.
    const int32_t circles[] = {2, 90, 10, 20, -45, 30, 40};
    for (size_t n = 0; n < 7; ++n)
        EXPECT_EQ(le32(bytes, circlesAt + 4 * n), circles[n]) << n;
}

TEST(ContentKitObjectTypeWriter, GivenCountsAreWrittenInPlaceOfTheListSizes) {
    ObjectTypeFile file;
    file.polygon.clear();
    file.polyAmount = 29;
    file.circles = {{1, 2, 3}};
    file.circleCount = 21;
    const Bytes bytes = contentkit::encodeObjectType(file);
    // Removing the default vertex takes away 8 bytes and the circle adds 12. The false counts 29
    // and 21 do not alter the size.
    ASSERT_EQ(bytes.size(), kSmallestFile - 8 + 12);
    EXPECT_EQ(le32(bytes, kPolyCountAt), 29);
    // With no vertices the text length follows the polygon count directly and the circle count
    // comes 8 bytes after it.
    EXPECT_EQ(le32(bytes, kPolyCountAt + 8), 21);

    // Without the override the index is derived again as the list size minus one, which is -1 for
    // an empty polygon.
    file.polyAmount.reset();
    EXPECT_EQ(le32(contentkit::encodeObjectType(file), kPolyCountAt), -1);  // no vertex at all
}

}  // namespace
