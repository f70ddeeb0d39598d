/*
 * Writes character types into temporary folders and checks which files appear and how large they
 * are. File sizes stand in for content: a default animation file has a known size, and an extra
 * group or a stats block adds a fixed amount. The tests also cover the path rules, and how given
 * frames and a placeholder combine.
 */
#include "contentkit/character_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "contentkit/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using contentkit::AniGroup;
using contentkit::AnimationFile;
using contentkit::CharacterTypeFiles;

// The size of a file with one group, empty lists and no stats; the checks below add to it.
constexpr uintmax_t kSmallestFile = 588;
constexpr uintmax_t kStatsBlockSize = 59 * 8;

// Folder numbers run from 1 to 100, with 80 and 81 mapped to names instead of digits. The rule
// applies only to the folder argument: 80 as the last argument of a frame path stays a plain
// number.
TEST(ContentKitCharacterWriter, PathsFollowTheGamesNamingRules) {
    EXPECT_EQ(contentkit::animationFilePath(7, 25), "gfx/7/a25.dat");
    EXPECT_EQ(contentkit::portraitPath(54), "gfx/54/avatar1.png");
    EXPECT_EQ(contentkit::frameImagePath(3, 0, 80), "gfx/3/0_80.png");
    EXPECT_EQ(contentkit::frameImagePath(80, 1, 2), "gfx/tiles/1_2.png");
    EXPECT_EQ(contentkit::frameImagePath(81, 1, 2), "gfx/stuff/1_2.png");
    EXPECT_EQ(contentkit::imageFolderName(100), "100");
    EXPECT_THROW(contentkit::imageFolderName(0), std::invalid_argument);
    EXPECT_THROW(contentkit::imageFolderName(101), std::invalid_argument);
}

TEST(ContentKitCharacterWriter, AWholeTypeIsTwentyFiveFilesWithTheStatsInOne) {
    contentkit::TempFolder folder;
    CharacterTypeFiles type;
    type.type = 7;
    type.statsFile = 25;
    // Only animation 3 is set here; the remaining files come from the default that otherAnimations
    // holds until it is reset.
    type.animations[3].groups.resize(2);
    type.portrait = contentkit::RgbaImage(4, 4);
    contentkit::writeCharacterType(folder.path(), type);
    for (int n = 1; n <= 25; ++n) {
        uintmax_t expected = kSmallestFile;
        // A second group with empty lists adds 488 + 12 = 500 bytes.
        if (n == 3) expected += 500;
        if (n == 25) expected += kStatsBlockSize;
        EXPECT_EQ(fs::file_size(folder.file("gfx/7/a" + std::to_string(n) + ".dat")), expected)
            << n;
    }
    EXPECT_FALSE(fs::exists(folder.file("gfx/7/a26.dat")));
    EXPECT_TRUE(fs::exists(folder.file("gfx/7/avatar1.png")));
}

TEST(ContentKitCharacterWriter, WithoutOtherAnimationsOnlyTheGivenFilesAndTheStatsFileExist) {
    contentkit::TempFolder folder;
    CharacterTypeFiles type;
    type.type = 2;
    // Without this default, numbers that were not given are skipped, except the stats file. That
    // is number 1 here, so a1.dat is written although no animation 1 was supplied.
    type.otherAnimations.reset();
    type.animations[17] = AnimationFile{};
    contentkit::writeCharacterType(folder.path(), type);
    EXPECT_EQ(fs::file_size(folder.file("gfx/2/a1.dat")), kSmallestFile + kStatsBlockSize);
    EXPECT_EQ(fs::file_size(folder.file("gfx/2/a17.dat")), kSmallestFile);
    EXPECT_FALSE(fs::exists(folder.file("gfx/2/a2.dat")));
    EXPECT_FALSE(fs::exists(folder.file("gfx/2/avatar1.png")));
}

TEST(ContentKitCharacterWriter, GivenFramesAreWrittenAndThePlaceholderFillsTheNamedRest) {
    contentkit::TempFolder folder;
    CharacterTypeFiles type;
    type.type = 4;
    AniGroup body;
    body.imgDir = 4;
    body.imageA = 1;
    body.imageB = 2;
    // The first entry names image 5_6 in folder 80, which is the tiles folder. The second is all
    // zero, and since imageFolderName throws for 0, the writer must not try to build a path from
    // it.
    body.extraImages = {{5, 6, 80, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}};
    type.animations[1].groups = {body};
    // The second frame is used by no group, yet it is still written, and into a folder other than
    // the type's own.
    type.frames = {{4, 1, 2, contentkit::RgbaImage(3, 3)}, {9, 9, 9, contentkit::RgbaImage(2, 2)}};
    type.placeholderFrame = contentkit::RgbaImage(1, 1);
    contentkit::writeCharacterType(folder.path(), type);
    EXPECT_TRUE(fs::exists(folder.file("gfx/4/1_2.png")));
    EXPECT_TRUE(fs::exists(folder.file("gfx/9/9_9.png")));
    EXPECT_TRUE(fs::exists(folder.file("gfx/tiles/5_6.png")));
    // The 1x1 placeholder must give a smaller file than the given 3x3 frame. Had the placeholder
    // overwritten that frame, the sizes would be equal.
    EXPECT_LT(fs::file_size(folder.file("gfx/tiles/5_6.png")),
              fs::file_size(folder.file("gfx/4/1_2.png")));
    EXPECT_FALSE(fs::exists(folder.file("gfx/0_0.png")));
}

}  // namespace
