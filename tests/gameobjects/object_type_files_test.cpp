/*
 * Writes small object type files into a temporary game folder, has the game's loader read them,
 * and compares the global tables it fills with what was written. A type's number is first turned
 * into a spot through objSpot, and the other objType tables are indexed by that spot, so a check
 * reads the spot before anything else. The tables outlive a test, so the fixture clears them
 * before and after each one, and loops that reuse a type number clear them in between. Log lines
 * are checked by capturing standard output, and the fatal runtime error is turned into an
 * exception. The later tests load the demo's own files the same way, and the last one runs the
 * whole game.
 */
#include "gameobjects/object_type_files.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "contentkit/file_output.h"
#include "contentkit/object_type_writer.h"
#include "contentkit/png_writer.h"
#include "contentkit/temp_folder.h"
#include "contentkit/wav_writer.h"
#include "gameobjects/gameobjects_reset.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_types.h"
#include "platform/audio.h"
#include "platform/runtime.h"
#include "platform/test_seams.h"
#include "shared/constant_tables.h"
#include "shared/frame_image_cache.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "shared/sound_tables.h"
#include "shared/table_reset.h"
#include "support/game_run.h"
#include "support/program_folder.h"

namespace {

using contentkit::ObjectTypeFile;
using contentkit::ObjectTypeValues;

// Files written through `folder` are the ones the loader finds under relative names such as
// objects/obj5.dat. A test writes its files first and loads afterwards, because a type that is
// already loaded is not read again.
class ObjectTypeFileTest : public testing::Test {
  protected:
    // The tables are globals, so they are cleared on both sides of a test: before, to start from a
    // known state, and after, so that nothing stays behind for tests of other fixtures in the same
    // program.
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }

    // Puts back the lists that start-up would have filled as well as clearing the tables: the
    // image folder names serve the frame pictures, and the preload lists serve reloadObjectTypes.
    // The picture cache is emptied so that a picture found by a test comes from that test's own
    // loads.
    static void resetAll() {
        resetObjectTables();
        resetSoundTables();
        clearTable(frameImage);
        fillImageFolderNames();
        fillPreloadLists();
        objAmount = 0;
    }

    void write(int type, const ObjectTypeFile& file) const {
        contentkit::writeObjectType(folder.file(contentkit::objectTypePath(type)), file);
    }

    // Runs `action` and gives what it printed.
    static std::string printed(const std::function<void()>& action) {
        // Google Test allows one capture of standard output at a time, so `action` must not start
        // its own. It must not throw either, because the capture would then stay open and the next
        // one would fail; runtimeError handles the throwing case.
        testing::internal::CaptureStdout();
        action();
        return testing::internal::GetCapturedStdout();
    }

    // Runs `action` and gives the runtime error's message, or nothing when it ran through.
    static std::optional<std::string> runtimeError(const std::function<void()>& action) {
        // From here until it is switched off again, a runtime error arrives as RuntimeErrorThrown
        // instead of ending the process, so the test can go on after it.
        throwOnRuntimeError(true);
        testing::internal::CaptureStdout();
        std::optional<std::string> message;
        try {
            action();
        } catch (const RuntimeErrorThrown& error) {
            // The exception leaves the loader in the middle of a file, so its stream is closed
            // here. Otherwise it would stay open while later steps write the same file again.
            closeAllStreams();
            message = error.message;
        }
        // Ends the capture whether or not the action threw, and drops the text, since the message
        // in the exception is what callers compare.
        testing::internal::GetCapturedStdout();
        throwOnRuntimeError(false);
        return message;
    }

    // Google Test builds a new fixture object for each test, so each test starts with its own
    // folder and finds none of the files another one wrote.
    ProgramFolder folder;
};

using IntTable = int[kObjTypeRows];
using FloatTable = float[kObjTypeRows];

// A value of the block kept as an Int, truncated toward zero.
struct IntValue {
    // The value's number in the block, used in failure messages to tell which row went wrong.
    int k;
    // Pointers to the member and to the whole table let one loop write and check the rows:
    // `values.*member` sets the file's value, and `(*table)[spot]` reads what the loader kept.
    double ObjectTypeValues::*member;
    IntTable* table;
    double written;
    int stored;
};

// A value of the block kept as a 32-bit Float.
struct FloatValue {
    // There is no separate expected value here: the table must hold `written` converted to float,
    // so a number such as 0.35 is compared after the same rounding.
    int k;
    double ObjectTypeValues::*member;
    FloatTable* table;
    double written;
};

// Far beyond the range of an int, to show that the conversion stops at the limits: kHuge is kept
// as INT_MAX and -kHuge as INT_MIN.
constexpr double kHuge = 1e300;
// Not a number has no integer part to truncate to; the loader keeps it as 0, which the dropTest
// row checks.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The fractions tell truncation from rounding and from rounding down: 2.9 must give 2, not 3, and
// -6.9 must give -6, not -7. Most values carry their own number, so two swapped fields show up at
// once. Values that name an entry of another table stay within its limits: 19.9 for the current
// frame, 4.99 for the font and 199.5 for the text are accepted because the limit applies after
// truncation, to 19, 4 and 199.
const IntValue kIntValues[] = {
    {1, &ObjectTypeValues::hitSpawnType, &objTypeHitSpawnType, 2.9, 2},
    {2, &ObjectTypeValues::floating, &objTypeFloating, 1.99, 1},
    {3, &ObjectTypeValues::statusEffect, &objTypeStatusEffect, -0.9, 0},
    {4, &ObjectTypeValues::indestructible, &objTypeIndestructible, 4.5, 4},
    {5, &ObjectTypeValues::charAni, &objTypeCharAni, 5.75, 5},
    {6, &ObjectTypeValues::knockAngle, &objTypeKnockAngle, -6.9, -6},
    {7, &ObjectTypeValues::knockPower, &objTypeKnockPower, 7.75, 7},
    {8, &ObjectTypeValues::knockTime, &objTypeKnockTime, -kHuge, INT_MIN},
    {9, &ObjectTypeValues::blockStun, &objTypeBlockStun, 9.75, 9},
    {10, &ObjectTypeValues::damage, &objTypeDamage, 10.75, 10},
    {11, &ObjectTypeValues::height, &objTypeHeight, 11.75, 11},
    {12, &ObjectTypeValues::width, &objTypeWidth, 12.75, 12},
    {13, &ObjectTypeValues::hitSound, &objTypeHitSound, 13.75, 13},
    {14, &ObjectTypeValues::pickUp, &objTypePickUp, 14.75, 14},
    {15, &ObjectTypeValues::item, &objTypeItem, 15.75, 15},
    {16, &ObjectTypeValues::life, &objTypeLife, -16.75, -16},
    {17, &ObjectTypeValues::soundId, &objTypeSoundId, 17.75, 17},
    {18, &ObjectTypeValues::impactBurst, &objTypeImpactBurst, 18.75, 18},
    {19, &ObjectTypeValues::pointX, &objTypePointX, -19.75, -19},
    {20, &ObjectTypeValues::pointY, &objTypePointY, 20.75, 20},
    {23, &ObjectTypeValues::curFrame, &objTypeCurFrame, 19.9, 19},
    {24, &ObjectTypeValues::weight, &objTypeWeight, kHuge, INT_MAX},
    {25, &ObjectTypeValues::noTrigger, &objTypeNoTrigger, 25.75, 25},
    {26, &ObjectTypeValues::bounce, &objTypeBounce, 26.75, 26},
    {28, &ObjectTypeValues::keepRotation, &objTypeKeepRotation, 28.75, 28},
    {30, &ObjectTypeValues::duration, &objTypeDuration, 30.75, 30},
    {31, &ObjectTypeValues::durationSeq, &objTypeDurationSeq, 31.75, 31},
    {34, &ObjectTypeValues::hurt, &objTypeHurt, 34.75, 34},
    {35, &ObjectTypeValues::ghostToPlat, &objTypeGhostToPlat, 35.75, 35},
    {36, &ObjectTypeValues::ghostToPlayer, &objTypeGhostToPlayer, 36.75, 36},
    {37, &ObjectTypeValues::hurtWhileMoving, &objTypeHurtWhileMoving, 37.75, 37},
    {38, &ObjectTypeValues::oneShot, &objTypeOneShot, 38.75, 38},
    {40, &ObjectTypeValues::burstPattern, &objTypeBurstPattern, 40.75, 40},
    {41, &ObjectTypeValues::burstDist, &objTypeBurstDist, 41.75, 41},
    {42, &ObjectTypeValues::burstCount, &objTypeBurstCount, 42.75, 42},
    {44, &ObjectTypeValues::burstType, &objTypeBurstType, 44.99, 44},
    {45, &ObjectTypeValues::ghostToObj, &objTypeGhostToObj, 45.75, 45},
    {46, &ObjectTypeValues::ghostHazard, &objTypeGhostHazard, 46.75, 46},
    {47, &ObjectTypeValues::burstOnSpawn, &objTypeBurstOnSpawn, 47.75, 47},
    {48, &ObjectTypeValues::sameteamCollide, &objTypeSameteamCollide, 48.75, 48},
    {49, &ObjectTypeValues::burstAngleFrom, &objTypeBurstAngleFrom, -49.75, -49},
    {50, &ObjectTypeValues::burstAngleTo, &objTypeBurstAngleTo, 50.75, 50},
    {51, &ObjectTypeValues::childType, &objTypeChildType, 51.5, 51},
    {52, &ObjectTypeValues::childMode, &objTypeChildMode, 52.75, 52},
    {53, &ObjectTypeValues::knockFixed, &objTypeKnockFixed, 53.75, 53},
    {54, &ObjectTypeValues::charAniGroup, &objTypeCharAniGroup, 54.75, 54},
    {55, &ObjectTypeValues::childAttach, &objTypeChildAttach, 55.75, 55},
    {58, &ObjectTypeValues::layer, &objTypeLayer, 99.5, 99},
    {61, &ObjectTypeValues::rotation, &objTypeRotation, -61.75, -61},
    {62, &ObjectTypeValues::emitPeriod, &objTypeEmitPeriod, 62.75, 62},
    {63, &ObjectTypeValues::attach, &objTypeAttach, 63.75, 63},
    {64, &ObjectTypeValues::dropTest, &objTypeDropTest, kNaN, 0},
    {65, &ObjectTypeValues::labelFont, &objTypeLabelFont, 4.99, 4},
    {66, &ObjectTypeValues::labelText, &objTypeLabelText, 199.5, 199},
    {67, &ObjectTypeValues::endType, &objTypeEndType, 67.2, 67},
    {68, &ObjectTypeValues::solid, &objTypeSolid, 68.75, 68},
    {69, &ObjectTypeValues::knockProtected, &objTypeKnockProtected, 69.75, 69},
    {70, &ObjectTypeValues::aiKind, &objTypeAiKind, 70.75, 70},
    {71, &ObjectTypeValues::burstOnContact, &objTypeBurstOnContact, 71.75, 71},
    {72, &ObjectTypeValues::unblockable, &objTypeUnblockable, 72.75, 72},
    {73, &ObjectTypeValues::carryFactor, &objTypeCarryFactor, 73.75, 73},
    {74, &ObjectTypeValues::offScreenDie, &objTypeOffScreenDie, 74.75, 74},
    {75, &ObjectTypeValues::beamMaxLen, &objTypeBeamMaxLen, 75.75, 75},
    {76, &ObjectTypeValues::beamPassOneWay, &objTypeBeamPassOneWay, 76.75, 76},
    {78, &ObjectTypeValues::hearRange, &objTypeHearRange, 78.75, 78},
    {80, &ObjectTypeValues::aiParam1, &objTypeAiParam1, 80.75, 80},
    {82, &ObjectTypeValues::aiParam3, &objTypeAiParam3, -82.75, -82},
    {84, &ObjectTypeValues::wallHitFall, &objTypeWallHitFall, 84.75, 84},
    {85, &ObjectTypeValues::goNeutral, &objTypeGoNeutral, 85.75, 85},
    {86, &ObjectTypeValues::objClass, &objTypeClass, 86.75, 86},
    {87, &ObjectTypeValues::colorR, &objTypeColorR, 87.75, 87},
    {88, &ObjectTypeValues::colorG, &objTypeColorG, 88.75, 88},
    {89, &ObjectTypeValues::colorB, &objTypeColorB, 89.75, 89},
    {90, &ObjectTypeValues::endOffsetX, &objTypeEndOffsetX, -90.75, -90},
    {91, &ObjectTypeValues::endOffsetY, &objTypeEndOffsetY, 91.75, 91},
    {92, &ObjectTypeValues::rotateToMotion, &objTypeRotateToMotion, 92.75, 92},
};

// Values 81 and 83 are the second and fourth behaviour parameters, kept as floats, while the first
// and third are ints in the list above. A fraction therefore survives in two of the four.
const FloatValue kFloatValues[] = {
    {27, &ObjectTypeValues::gravity, &objTypeGravity, 0.35},
    {29, &ObjectTypeValues::friction, &objTypeFriction, 0.05},
    {32, &ObjectTypeValues::alpha, &objTypeAlpha, 0.8},
    {33, &ObjectTypeValues::fadeSpeed, &objTypeFadeSpeed, 0.1},
    {39, &ObjectTypeValues::rollFactor, &objTypeRollFactor, -2.5},
    {43, &ObjectTypeValues::burstSpeed, &objTypeBurstSpeed, 8.25},
    {56, &ObjectTypeValues::scaleX, &objTypeScaleX, 1.5},
    {57, &ObjectTypeValues::scaleXSpeed, &objTypeScaleXSpeed, -0.01},
    {59, &ObjectTypeValues::scaleY, &objTypeScaleY, 2.25},
    {60, &ObjectTypeValues::scaleYSpeed, &objTypeScaleYSpeed, 0.001},
    {77, &ObjectTypeValues::spin, &objTypeSpin, -12.5},
    {79, &ObjectTypeValues::bounciness, &objTypeBounciness, 0.6},
    {81, &ObjectTypeValues::aiParam2, &objTypeAiParam2, 81.9},
    {83, &ObjectTypeValues::aiParam4, &objTypeAiParam4, -83.3},
    {93, &ObjectTypeValues::maxFallSpeed, &objTypeMaxFallSpeed, kHuge},
    {94, &ObjectTypeValues::osc1Base, &objTypeOsc1Base, 1.0},
    {95, &ObjectTypeValues::osc1Amp, &objTypeOsc1Amp, 0.2},
    {96, &ObjectTypeValues::osc1Speed, &objTypeOsc1Speed, 7.5},
    {97, &ObjectTypeValues::osc2Base, &objTypeOsc2Base, -1.0},
    {98, &ObjectTypeValues::osc2Amp, &objTypeOsc2Amp, 0.3},
    {99, &ObjectTypeValues::osc2Speed, &objTypeOsc2Speed, -kHuge},
};

// All values go into one file, so a value read from the wrong place would disturb a neighbour's
// check as well as its own.
TEST_F(ObjectTypeFileTest, EveryValueLandsInItsTableTruncatedOrAsAFloat) {
    ObjectTypeFile file;
    for (const IntValue& v : kIntValues)
        file.values.*v.member = v.written;
    for (const FloatValue& v : kFloatValues)
        file.values.*v.member = v.written;
    // Value 22 is not in the lists above because it goes into a row of frame times, at frame 1,
    // rather than into a table with one number per spot.
    file.values.firstFrameTime = 22.9;
    // No table is checked for this value. It is filled with a large number so that it would stand
    // out if it leaked into another one.
    file.values.unused100 = 1e9;
    write(250, file);
    // The references to types 2, 44, 51 and 67 have no files here, so the loader reports them as
    // not found. The capture keeps those lines out of the test output.
    printed([] { loadObjectType(250); });

    // Checked before the spot is used: had the load failed, the loops below would compare another
    // row and bury the cause under dozens of failures.
    ASSERT_EQ(objTypeLoaded[250], 1);
    const int s = objSpot[250];
    // The first free spot. The missing referenced types take none, so the result does not depend
    // on them.
    ASSERT_EQ(s, 1);
    for (const IntValue& v : kIntValues)
        EXPECT_EQ((*v.table)[s], v.stored) << "value " << v.k;
    for (const FloatValue& v : kFloatValues)
        EXPECT_EQ((*v.table)[s], static_cast<float>(v.written)) << "value " << v.k;
    EXPECT_EQ(objTypeFrameAmount[s], 0);
    EXPECT_EQ(objTypeFrameTime[s][1], 22);  // no frame list replaces it
    EXPECT_EQ(objTypePic[s][1], 0);
}

// The two kinds of list count differently. Vertices start at index 0 and the amount is the highest
// index, so three vertices give 2, while frames and circles start at index 1 and the amount is
// their number.
TEST_F(ObjectTypeFileTest, PolygonFramesAndCirclesFillTheirLists) {
    // Of the five frames below, these pictures serve just the first two. The other three must end
    // with picture 0 and without a log line.
    contentkit::writePng(folder.file("gfx/82/1_1.png"), contentkit::RgbaImage(4, 4));
    contentkit::writePng(folder.file("gfx/tiles/2_3.png"), contentkit::RgbaImage(4, 4));
    ObjectTypeFile file;
    // The frame list must replace this time: the first frame's own time is 4, so finding 99 in the
    // table would mean the list was ignored.
    file.values.firstFrameTime = 99;
    file.polygon = {{10, 20}, {-3, 4}, {5, -6}};
    // A frame holds its time, folder, two picture numbers and handle position. The times run from
    // 4 to 8, so frame f has time f + 3, which the loop below relies on.
    file.frames = {{4, 82, 1, 1, 7, -8},
                   {5, 80, 2, 3, 0, 0},
                   {6, 82, 9, 9, 0, 0},     // no such file
                   {7, 90, 1, 1, 0, 0},     // a folder the frame-image cache does not hold
                   {8, 82, -1, 99, 0, 0}};  // numbers outside the cache
    file.text = "a comment the game drops";
    // A circle holds angle, distance and size in that order. The second one has distance 0 and a
    // negative angle, neither of which may make the loader drop it.
    file.circles = {{90, 12, 30}, {-45, 0, 10}};
    write(3, file);
    EXPECT_EQ(printed([] { loadObjectType(3); }), "");

    const int s = objSpot[3];
    EXPECT_EQ(objTypePolyAmount[s], 2);
    EXPECT_EQ(objTypePolyX[s][0], 10);
    EXPECT_EQ(objTypePolyY[s][0], 20);
    EXPECT_EQ(objTypePolyX[s][2], 5);
    EXPECT_EQ(objTypePolyY[s][2], -6);
    ASSERT_EQ(objTypeFrameAmount[s], 5);
    for (int f = 1; f <= 5; ++f)
        EXPECT_EQ(objTypeFrameTime[s][f], f + 3) << f;
    EXPECT_EQ(objTypeFrameFolder[s][2], 80);
    EXPECT_EQ(objTypeFrameA[s][2], 2);
    EXPECT_EQ(objTypeFrameB[s][2], 3);
    EXPECT_EQ(objTypeHandleX[s][1], 7);
    EXPECT_EQ(objTypeHandleY[s][1], -8);
    EXPECT_NE(objTypePic[s][1], 0);
    // Object frames go through the same picture cache as characters, at folder, first number,
    // second number. The handle is compared with the cache entry rather than with a fixed value,
    // since handles are given out at run time.
    EXPECT_EQ(objTypePic[s][1], frameImage[82][1][1]);  // shared with the character frames
    EXPECT_EQ(objTypePic[s][2], frameImage[80][2][3]);
    EXPECT_NE(objTypePic[s][2], 0);
    EXPECT_EQ(objTypePic[s][3], 0);
    EXPECT_EQ(objTypePic[s][4], 0);
    EXPECT_EQ(objTypePic[s][5], 0);
    EXPECT_EQ(objTypeCircleAmount[s], 2);
    EXPECT_EQ(objTypeCircleAngle[s][1], 90);
    EXPECT_EQ(objTypeCircleDist[s][1], 12);
    EXPECT_EQ(objTypeCircleSize[s][1], 30);
    EXPECT_EQ(objTypeCircleAngle[s][2], -45);
    EXPECT_EQ(objTypeCircleSize[s][2], 10);
}

// Because the amount is the highest index, 0 means one vertex and not an empty polygon. A reader
// that treated 0 as "none" would leave the point (8, -9) out. A polygon with no vertex at all is
// an error, as a later test shows.
TEST_F(ObjectTypeFileTest, AHighestVertexIndexOf0StillReadsVertex0) {
    ObjectTypeFile file;
    file.polygon = {{8, -9}};
    file.circles = {{30, 4, 6}};
    write(2, file);
    loadObjectType(2);
    EXPECT_EQ(objTypePolyAmount[1], 0);
    EXPECT_EQ(objTypePolyX[1][0], 8);
    EXPECT_EQ(objTypePolyY[1][0], -9);
    EXPECT_EQ(objTypeCircleAmount[1], 1);
    EXPECT_EQ(objTypeCircleAngle[1][1], 30);
}

struct BoxCase {
    int width;
    std::vector<contentkit::ObjCircle> circles;
    // The expected half side. The full side must be twice this, and both are checked.
    int half;
};

TEST_F(ObjectTypeFileTest, TheBoxHoldsTheFarthestCircleAndTheLargestSize) {
    // The half side is the farthest distance, counted from 0, plus the larger of the width and the
    // largest circle size. In the second case that is 30 + max(10, 50) = 80, with the distance and
    // the size coming from different circles. In the fifth the distance -20 counts as 0, which
    // leaves 0 + 8. In the last the sum would overflow, so it is held at INT_MAX / 2, whose double
    // still fits.
    const BoxCase cases[] = {
        {16, {}, 16},                               // no circles: the width alone
        {10, {{0, 30, 20}, {0, 5, 50}}, 80},        // farthest distance + largest diameter
        {60, {{0, 30, 20}}, 90},                    // the width outweighs the diameters
        {-4, {}, -4},                               // a negative width stays as it is
        {0, {{0, -20, 8}}, 8},                      // the distance counts from 0
        {INT_MAX, {{0, INT_MAX, 1}}, INT_MAX / 2},  // held so that the side is an Int
    };
    for (const BoxCase& c : cases) {
        // Type 4 is loaded in every round. Without the reset it would count as loaded after the
        // first, and the later files would never be read; the reset also makes spot 1 the one to
        // look at.
        resetObjectTables();
        ObjectTypeFile file;
        file.values.width = c.width;
        file.circles = c.circles;
        write(4, file);
        loadObjectType(4);
        EXPECT_EQ(objTypeBoxHalf[1], c.half) << c.width;
        EXPECT_EQ(objTypeBoxSize[1], 2 * c.half) << c.width;
    }
}

// Type 10 takes spot 1, then its reference to 11 is followed to the end, including 13, before 12
// gets its turn. Loading level by level would give 12 spot 3 and 13 spot 4. A type counts as
// loaded from the moment it takes its spot, which is what stops the circle from 10 to 11 and back
// to 10.
TEST_F(ObjectTypeFileTest, ReferencedTypesLoadDepthFirstAndEachIsReadOnce) {
    ObjectTypeFile first;
    first.values.hitSpawnType = 10;  // itself
    first.values.burstType = 11;
    first.values.endType = 12;
    write(10, first);
    ObjectTypeFile second;
    second.values.statusEffect = 10;  // back to the first, whose load has begun
    second.values.childType = 13;
    write(11, second);
    write(12, ObjectTypeFile{});
    write(13, ObjectTypeFile{});
    EXPECT_EQ(printed([] { loadObjectType(10); }), "");

    EXPECT_EQ(objSpot[10], 1);
    EXPECT_EQ(objSpot[11], 2);
    EXPECT_EQ(objSpot[13], 3);
    EXPECT_EQ(objSpot[12], 4);
    EXPECT_EQ(objSpotUsed[5], 0);  // a second read would have taken another spot
    // The tables keep the type number, not the spot, so whoever follows a reference has to go
    // through objSpot again.
    EXPECT_EQ(objTypeHitSpawnType[1], 10);
    EXPECT_EQ(objTypeStatusEffect[2], 10);

    loadObjectType(12);  // loaded already: nothing happens
    EXPECT_EQ(objSpotUsed[5], 0);
}

// Whether a behaviour parameter is a type number depends on aiKind. For such behaviours the loader
// follows the parameters like any other reference, depth first, which explains the alternating
// spots: 20, 7, 21, 8, 22.
TEST_F(ObjectTypeFileTest, BehavioursThatSpawnTypesLoadTheirParameters) {
    for (int type : {7, 8, 9})
        write(type, ObjectTypeFile{});
    ObjectTypeFile otherSpawns;
    otherSpawns.values.aiKind = 15;
    // A parameter of 0 stands for no type: it is neither loaded nor reported, so the expected log
    // stays empty.
    otherSpawns.values.aiParam1 = 0;
    otherSpawns.values.aiParam2 = 0.0;
    otherSpawns.values.aiParam3 = 7;
    // This parameter is kept as a float, so it has to be truncated to become a type number: 7.9
    // names type 7, the same as the third parameter.
    otherSpawns.values.aiParam4 = 7.9;
    write(20, otherSpawns);
    ObjectTypeFile randomItems;
    randomItems.values.aiKind = 16;
    randomItems.values.aiParam2 = 8.9;
    write(21, randomItems);
    // The counterexample: with aiKind 2 the first parameter is some other number, so type 9 must
    // stay unloaded although its file exists.
    ObjectTypeFile homing;
    homing.values.aiKind = 2;
    homing.values.aiParam1 = 9;
    write(22, homing);
    EXPECT_EQ(printed([] {
                  for (int type : {20, 21, 22})
                      loadObjectType(type);
              }),
              "");

    EXPECT_EQ(objSpot[20], 1);
    EXPECT_EQ(objSpot[7], 2);  // loaded once for both parameters
    EXPECT_EQ(objSpot[21], 3);
    EXPECT_EQ(objSpot[8], 4);
    EXPECT_EQ(objSpot[22], 5);
    EXPECT_EQ(objTypeLoaded[9], 0);
    EXPECT_EQ(objSpotUsed[6], 0);
}

// A failed load must leave neither a loaded mark nor a taken spot. If the mark stayed, the type
// could not be loaded once its file is there; if the spot stayed, each failed try would use up one
// more.
TEST_F(ObjectTypeFileTest, AMissingFileIsReportedAndTriedAgainLater) {
    EXPECT_EQ(printed([] { loadObjectType(5); }),
              "Tried to load: objects/obj5.dat. File not found.\n");
    EXPECT_EQ(objTypeLoaded[5], 0);
    EXPECT_EQ(objSpotUsed[1], 0);
    EXPECT_EQ(printed([] {
                  // Type 0 is the "no type" of every reference, so asking for it is silent, unlike
                  // 301 or -1, which are reported as outside the range.
                  loadObjectType(0);
                  loadObjectType(5);
              }),
              "Tried to load: objects/obj5.dat. File not found.\n");

    // The same type number now succeeds and gets spot 1, which shows that the two failed tries
    // left nothing behind.
    write(5, ObjectTypeFile{});
    EXPECT_EQ(printed([] { loadObjectType(5); }), "");
    EXPECT_EQ(objSpot[5], 1);

    // Ids without a row are not looked for.
    EXPECT_EQ(printed([] {
                  loadObjectType(301);
                  loadObjectType(-1);
              }),
              "object type 301 is outside 1 to 300\nobject type -1 is outside 1 to 300\n");
    EXPECT_EQ(objSpotUsed[2], 0);
}

// Type 40 has a hearing range and both kinds of sound, so one load shows that the range makes its
// own sound loop but not its hit sound. Type 41 has an own sound without a range, which plays
// once.
TEST_F(ObjectTypeFileTest, HitSoundsNeverLoopAndTheOwnSoundLoopsWithAHearingRange) {
    const std::vector<float> samples(64, 0.25f);
    for (const char* name : {"sfx12-hit.wav", "sfx13-hum.wav", "sfx14-tick.wav"})
        contentkit::writeWav(folder.file(std::string("sounds/") + name), samples, {});
    // The sound numbers come from the file names, 12 from sfx12-hit.wav, so the folder is scanned
    // after the files are written and before any type asks for a sound.
    scanSoundDir();
    objTypeHearRange[1] = 500;  // left in spot 1 by a type that used it before
    ObjectTypeFile source;
    source.values.hitSound = 12;
    source.values.soundId = 13;
    source.values.hearRange = 300;
    write(40, source);
    ObjectTypeFile plain;
    plain.values.soundId = 14;
    write(41, plain);
    printed([] {
        loadObjectType(40);
        loadObjectType(41);
    });

    // These are required first because SoundLoops has nothing to say about a sound that did not
    // load.
    ASSERT_NE(sfxHandle[12], 0);
    ASSERT_NE(sfxHandle[13], 0);
    ASSERT_NE(sfxHandle[14], 0);
    EXPECT_EQ(SoundLoops(sfxHandle[12]), 0);
    EXPECT_EQ(SoundLoops(sfxHandle[13]), 1);
    EXPECT_EQ(SoundLoops(sfxHandle[14]), 0);
}

// A value that names an entry its table does not have: a line, and it stands for none.
struct BadReference {
    // The middle part of the expected log line; the test adds the file name before it and "; read
    // as 0" after it.
    const char* line;
    void (*spoil)(ObjectTypeValues&);
    // Null where the stored value is not checked and the log line alone has to show the result.
    IntTable* table;
};

// The bad values sit just past an edge of the table they point into: types end at 300, sounds at
// 149, frames at 19, fonts at 4 and texts at 199. The limit applies to the truncated value, so
// -1.5 is reported as -1.
const BadReference kBadReferences[] = {
    {"objTypeHitSpawnType is 301, outside 0 to 300",
     [](ObjectTypeValues& v) { v.hitSpawnType = 301; }, &objTypeHitSpawnType},
    {"objTypeEndType is -1, outside 0 to 300", [](ObjectTypeValues& v) { v.endType = -1.5; },
     &objTypeEndType},
    {"objTypeHitSound is 150, outside 0 to 149", [](ObjectTypeValues& v) { v.hitSound = 150; },
     &objTypeHitSound},
    {"objTypeSoundId is -2, outside 0 to 149", [](ObjectTypeValues& v) { v.soundId = -2; },
     &objTypeSoundId},
    {"objTypeCurFrame is 20, outside 0 to 19", [](ObjectTypeValues& v) { v.curFrame = 20; },
     &objTypeCurFrame},
    {"objTypeLabelFont is 5, outside 0 to 4", [](ObjectTypeValues& v) { v.labelFont = 5; },
     &objTypeLabelFont},
    {"objTypeLabelText is 200, outside 0 to 199", [](ObjectTypeValues& v) { v.labelText = 200; },
     &objTypeLabelText},
    {"objTypeAiParam3 is 301, outside 0 to 300",
     [](ObjectTypeValues& v) {
         // The parameter is checked as a type number only under a behaviour that spawns types, so
         // the behaviour has to be set along with it. The first test stores -82 in the same field
         // without trouble because its aiKind is 70.
         v.aiKind = 15;
         v.aiParam3 = 301;
     },
     nullptr},
};

// A bad reference is not fatal: the type itself still loads and the value becomes 0. Comparing the
// whole log also proves that the loader did not go on to look for the type it named, which would
// have added a second line.
TEST_F(ObjectTypeFileTest, ReferencesOutsideTheirTablesAreReadAsNone) {
    for (const BadReference& bad : kBadReferences) {
        resetObjectTables();
        ObjectTypeFile file;
        bad.spoil(file.values);
        write(6, file);
        const std::string log = printed([] { loadObjectType(6); });
        EXPECT_EQ(log, std::string("objects/obj6.dat: ") + bad.line + "; read as 0\n");
        EXPECT_EQ(objTypeLoaded[6], 1);
        if (bad.table != nullptr) {
            EXPECT_EQ((*bad.table)[1], 0) << bad.line;
        }
        EXPECT_EQ(objSpotUsed[2], 0) << bad.line;
    }
}

// A file whose lists its tables cannot hold, or that ends early: the runtime error.
struct BadFile {
    const char* field;
    // Works on the whole file and not just its values, because the vertex and circle counts are
    // stored outside them.
    void (*spoil)(ObjectTypeFile&);
};

// Most rows set a count without filling the list behind it, so the count itself has to be refused.
// The first values past the limits are 20 frames, a highest vertex index of 30 and 21 circles; the
// rest lie below the smallest count allowed.
const BadFile kBadFiles[] = {
    {"objTypeFrameAmount", [](ObjectTypeFile& f) { f.values.frameAmount = 20; }},
    {"objTypeFrameAmount", [](ObjectTypeFile& f) { f.values.frameAmount = -1; }},
    {"objTypePolyAmount", [](ObjectTypeFile& f) { f.polyAmount = 30; }},
    {"objTypePolyAmount", [](ObjectTypeFile& f) { f.polygon.clear(); }},
    {"objTypeCircleAmount", [](ObjectTypeFile& f) { f.circleCount = 21; }},
    {"objTypeCircleAmount", [](ObjectTypeFile& f) { f.circleCount = -1; }},
};

// Unlike a bad reference, a bad count cannot be read as 0: the rest of the file would then be read
// from the wrong position. The loader therefore stops with the runtime error, naming the file and
// the count.
TEST_F(ObjectTypeFileTest, ListsBeyondTheTablesAndShortFilesAreTheRuntimeError) {
    for (const BadFile& bad : kBadFiles) {
        ObjectTypeFile file;
        bad.spoil(file);
        write(8, file);
        const auto message = runtimeError([] { loadObjectType(8); });
        ASSERT_TRUE(message.has_value()) << bad.field;
        EXPECT_NE(message->find("objects/obj8.dat: " + std::string(bad.field) + " is "),
                  std::string::npos)
            << *message;
        // The interrupted load may have left type 8 marked or half filled. Since the same number
        // is loaded again in the next round and after the loop, everything is cleared first.
        resetObjectTables();
    }

    // The lists at their limits load.
    ObjectTypeFile full;
    // Thirty vertices have the highest index 29, one below the refused 30. Together with 19 frames
    // and 20 circles they fill the lists to their last entry.
    full.polygon.resize(30);
    full.frames.resize(19);
    full.circles.resize(20);
    // Marks the last circle. Index 19 in the file's list becomes index 20 in the table, which
    // counts circles from 1.
    full.circles[19].size = 44;
    write(8, full);
    EXPECT_EQ(runtimeError([] { loadObjectType(8); }), std::nullopt);
    EXPECT_EQ(objTypeCircleSize[1][20], 44);

    // Every cut of the smallest file but none ends early.
    const std::vector<uint8_t> bytes = contentkit::encodeObjectType(ObjectTypeFile{});
    // The cuts run from one missing byte to a file of a single byte. The smallest file must stay
    // longer than 28 bytes, since the lengths are unsigned and the subtraction below would
    // otherwise wrap round.
    for (size_t cut : {size_t{1}, size_t{4}, size_t{20}, size_t{28}, bytes.size() - 1}) {
        resetObjectTables();
        // Written as raw bytes because the type writer would produce a complete file.
        contentkit::writeFileBytes(folder.file("objects/obj9.dat"),
                                   std::span(bytes.data(), bytes.size() - cut));
        EXPECT_TRUE(runtimeError([] { loadObjectType(9); }).has_value()) << cut;
    }
}

TEST_F(ObjectTypeFileTest, TheTwoHundredAndFirstResidentTypeEndsTheProgram) {
    // One more file than there are spots, so the last load fails for want of a spot and not for
    // want of a file.
    for (int type = 1; type <= kMaxObjTypeSpots + 1; ++type)
        write(type, ObjectTypeFile{});
    for (int type = 1; type <= kMaxObjTypeSpots; ++type)
        loadObjectType(type);
    EXPECT_EQ(objSpot[kMaxObjTypeSpots], kMaxObjTypeSpots);
    // The exit happens in a child process, so the tables here stay full for the second half of the
    // test. The text is a regular expression matched against standard error, hence the escaped
    // parentheses.
    EXPECT_EXIT(loadObjectType(kMaxObjTypeSpots + 1), testing::ExitedWithCode(kRuntimeErrorStatus),
                "getAvailableObjSpot\\(t\\) TOO SMALL!!! change code!!");

    // The same failure again inside this process, to check the line on standard output, which the
    // exit test does not look at.
    throwOnRuntimeError(true);
    testing::internal::CaptureStdout();
    EXPECT_THROW(loadObjectType(kMaxObjTypeSpots + 1), RuntimeErrorThrown);
    closeAllStreams();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "getAvailableObjSpot(t) TOO SMALL!!! change code!!\n");
    throwOnRuntimeError(false);
}

TEST_F(ObjectTypeFileTest, AReloadForgetsEveryTypeAndLoadsThePreloadListAgain) {
    ObjectTypeFile withTrail;
    withTrail.values.childType = 7;
    write(5, withTrail);
    for (int type : {6, 7, 9})
        write(type, ObjectTypeFile{});
    // Type 5 is listed twice and brings 7 along. After the reload 5 has spot 1, 7 spot 2 and 6
    // spot 3, and the second 5 takes nothing, so spot 4 stays free.
    preloadObjTypes = {"5", "6", "5"};
    // Loading 9 first pushes the others back by one spot. A reload that kept old spots would
    // therefore give visibly different numbers.
    loadObjectType(9);
    loadObjectType(5);
    ASSERT_EQ(objSpot[9], 1);
    ASSERT_EQ(objSpot[7], 3);

    const std::vector<float> samples(4000, 0.25f);
    contentkit::writeWav(folder.file("loop.wav"), samples, {});
    const int hum = LoadSound("loop.wav", kSoundLoop);
    // Both objects play the same looping sound, and the hearing range given to object 3 is the one
    // difference between them. That range must decide which loop the reload stops.
    for (int obj : {2, 3}) {
        objOn[obj] = 1;
        objSoundChannel[obj] = PlaySound(hum);
    }
    objHearRange[3] = 200;  // a sound source: its loop stops
    objAmount = 3;
    printed(reloadObjectTypes);

    EXPECT_EQ(ChannelPlaying(objSoundChannel[3]), 0);
    EXPECT_EQ(ChannelPlaying(objSoundChannel[2]), 1);
    EXPECT_EQ(objSpot[9], 0);  // no type keeps a spot another may take
    EXPECT_EQ(objTypeLoaded[9], 0);
    EXPECT_EQ(objSpot[5], 1);
    EXPECT_EQ(objSpot[7], 2);
    EXPECT_EQ(objSpot[6], 3);
    EXPECT_EQ(objSpotUsed[4], 0);
    loadObjectType(9);  // a map's type takes the next spot
    EXPECT_EQ(objSpot[9], 4);
    // The reload left this loop playing on purpose, so the test ends it itself; otherwise it would
    // run on into the next one.
    StopChannel(objSoundChannel[2]);
}

// Spots 100 and 101 lie on either side of the limit up to which spots are freed, while the loaded
// marks are cleared for all types, up to the last one, 300.
TEST_F(ObjectTypeFileTest, ClearingSpotsFreesTheFirstHundredAndForgetsEveryType) {
    objSpotUsed[100] = 1;
    objSpotUsed[101] = 1;
    objTypeLoaded[300] = 1;
    objSpot[300] = 101;
    clearObjSpots();
    EXPECT_EQ(objSpotUsed[100], 0);
    EXPECT_EQ(objSpotUsed[101], 1);
    EXPECT_EQ(objTypeLoaded[300], 0);
    // The old spot number stays behind, so objSpot alone does not tell whether a type is loaded;
    // objTypeLoaded has to be asked first. The full reload differs here and sets the spot to 0.
    EXPECT_EQ(objSpot[300], 101);
    // Taking a spot also marks the type as loaded, before any of its values are read.
    EXPECT_EQ(getAvailableObjSpot(300), 1);
    EXPECT_EQ(objTypeLoaded[300], 1);
}

// The demo's object types, loaded by the game's loader from a copy of the build's game folder.
class DemoObjectTypesTest : public ObjectTypeFileTest {
  protected:
    // The base class clears the tables first. The sound scan comes last because it has to find the
    // copied files.
    void SetUp() override {
        ObjectTypeFileTest::SetUp();
        copyDemoContent(folder.path());
        scanSoundDir();
    }
};

// The types start-up preloads, the menu's three, the brute's rock, the bounce dust and the
// versus battle's banner, items and sparks.
constexpr int kDemoTypes[] = {1,   2,   4,   7,   16,  39,  44,  62,  64,  75,
                              76,  127, 131, 164, 165, 174, 175, 176, 178, 179,
                              180, 30,  21,  195, 130, 96,  73,  115, 15};

// The empty log is the stronger half of this test: it means that no reference of these types leads
// to a missing file or outside its table.
TEST_F(DemoObjectTypesTest, EveryTypeLoadsQuietlyWithAPictureForEveryFrame) {
    EXPECT_EQ(printed([] {
                  for (int type : kDemoTypes)
                      loadObjectType(type);
              }),
              "");
    // A second loop, after all the loads, so it also notices when loading a later type overwrites
    // the row of an earlier one.
    for (int type : kDemoTypes) {
        const int s = objSpot[type];
        ASSERT_GT(s, 0) << type;
        ASSERT_GE(objTypeFrameAmount[s], 1) << type;
        for (int f = 1; f <= objTypeFrameAmount[s]; ++f)
            EXPECT_NE(objTypePic[s][f], 0) << type << " frame " << f;
        EXPECT_GT(objTypeLayer[s], 0) << type;
        EXPECT_GT(objTypeScaleX[s], 0) << type;
        EXPECT_GT(objTypeScaleY[s], 0) << type;
    }
}

TEST_F(DemoObjectTypesTest, EachTypeIsBuiltForItsPart) {
    printed([] {
        for (int type : kDemoTypes)
            loadObjectType(type);
    });
    // A limited life with a short wait and a fade speed above 0 makes a spark vanish by itself.
    // With a fade speed of 0 it would stay for good.
    for (int spark : {1, 2, 127}) {
        const int s = objSpot[spark];
        EXPECT_EQ(objTypeDuration[s], 1) << spark;
        EXPECT_LE(objTypeDurationSeq[s], 10) << spark;
        EXPECT_GT(objTypeFadeSpeed[s], 0) << spark;
        EXPECT_EQ(objTypeHurt[s], 0) << spark;
        EXPECT_EQ(objTypeLayer[s], 99) << spark;
    }
    for (int menu : {178, 179, 180}) {
        const int s = objSpot[menu];
        EXPECT_EQ(objTypeLayer[s], 99) << menu;
        EXPECT_EQ(objTypeGhostToPlat[s], 1) << menu;
        // Duration 0 means no limit on its life, so a menu object stays until something removes
        // it.
        EXPECT_EQ(objTypeDuration[s], 0) << menu;
    }
    const int rock = objSpot[30];
    EXPECT_EQ(objTypeHurt[rock], 1);
    EXPECT_EQ(objTypeDamage[rock], 6);
    // Damage alone is not enough: without a circle the rock would have nothing to hit with.
    EXPECT_GE(objTypeCircleAmount[rock], 1);
    EXPECT_GT(objTypeCharAniGroup[rock], 0);  // it can be blocked
    const int heart = objSpot[64];
    EXPECT_EQ(objTypePickUp[heart], 1);
    EXPECT_EQ(objTypeItem[heart], 2);
}

// The round-start banner of a versus battle brings along what drops into it: items to pick up
// that heal, make invincible and fill the super bar, and their flash.
TEST_F(DemoObjectTypesTest, TheVersusBannerBringsTheDroppingItemsAlong) {
    // Only the banner is asked for. The items and the flash must arrive through its references,
    // since nothing else in this test loads them.
    EXPECT_EQ(printed([] { loadObjectType(195); }), "");
    struct Item {
        int type;
        int effect;
    };
    for (const Item item : {Item{130, 2}, Item{96, 3}, Item{73, 4}}) {
        ASSERT_EQ(objTypeLoaded[item.type], 1) << item.type;
        const int s = objSpot[item.type];
        EXPECT_EQ(objTypePickUp[s], 1) << item.type;
        EXPECT_EQ(objTypeItem[s], item.effect) << item.type;
        EXPECT_EQ(objTypeHurt[s], 0) << item.type;
    }
    EXPECT_EQ(objTypeLoaded[115], 1);
}

// Sparks, dust, the impact ring, the blow's hit object and the hard bounce's dust: spawned by
// number on every map, where nothing but the preload list has loaded them.
TEST_F(DemoObjectTypesTest, EveryTypeTheFightingRulesSpawnByNumberComesWithThePreloadList) {
    // Uses the start-up preload list, which the fixture has put in place, and loads nothing by
    // hand. Type 21 is not in the list that the start-up test expects, so it has to come along as
    // another type's reference.
    printed(reloadObjectTypes);
    for (int type : {1, 2, 4, 7, 16, 21, 127}) {
        EXPECT_EQ(objTypeLoaded[type], 1) << type;
        EXPECT_GE(objTypeFrameAmount[objSpot[type]], 1) << type;
    }
}

// Runs the game itself instead of calling the loader, so it also covers the place start-up loads
// from. It needs no fixture, because its checks read the run's status and log and not the tables.
TEST(ObjectTypeStartUp, WithoutObjectFilesEveryPreloadedIdIsReportedInListOrder) {
    contentkit::TempFolder folder;
    copyDemoContent(folder.path());
    // The folder is made again empty, so that the single files are missing and not the folder.
    std::filesystem::remove_all(folder.file("objects"));
    std::filesystem::create_directories(folder.file("objects"));
    const GameRun run = runGame(folder.path(), [] { scriptQuit(0); });
    EXPECT_EQ(run.status, 0) << run.err;
    // Start-up's lines only: the menu that follows asks for its own three types.
    std::vector<std::string> reported;
    for (const std::string& line : run.logLines()) {
        // The menu asks for types of its own later, and those lines would look the same, so
        // collecting stops at the first line that belongs to the menu.
        if (line.starts_with("Loaded MENU music")) break;
        if (line.starts_with("Tried to load: ")) reported.push_back(line);
    }
    // Types 1 and 39 appear twice because a missing type is not marked as loaded and is therefore
    // tried, and reported, again. Comparing the whole list checks the order and these repeats
    // together.
    std::vector<std::string> expected;
    for (int id :
         {1, 1, 2, 39, 4, 7, 39, 44, 16, 62, 75, 64, 127, 164, 165, 174, 175, 176, 131, 76}) {
        expected.push_back("Tried to load: objects/obj" + std::to_string(id) +
                           ".dat. File not found.");
    }
    EXPECT_EQ(reported, expected);
}

}  // namespace
