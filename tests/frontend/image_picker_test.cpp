/*
 * Runs the image picker on four small pictures, driven by clicks, keys and wheel turns scripted
 * before it starts. A test queues its input, calls run, which returns what the picker printed once
 * it has ended, and then reads the globals that hold the choice and the layout.
 */
#include "frontend/image_picker.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/editor_fixture.h"
#include "frontend/editor_tables.h"
#include "support/captured_output.h"

namespace {

constexpr int kEscape = 27;
constexpr int kPageUp = 33;
constexpr int kUp = 38;
constexpr int kDown = 40;

class ImagePickerTest : public EditorToolsTest {
  protected:
    void SetUp() override {
        EditorToolsTest::SetUp();
        writePicture("gfx/1/1_1.png", 40, 30);
        writePicture("gfx/1/1_2.png", 250, 60);
        writePicture("gfx/1/2_1.png", 20, 20);
        writePicture("gfx/tiles/1_3.png", 16, 16);
    }

    static std::string run() { return printed(runImagePicker); }
};

TEST_F(ImagePickerTest, ClickChoosesTheImageUnderTheMouse) {
    stopAfter(30);
    // The first image spans y 4 to 34 and the second 34 to 94, so y 50 lands in the second.
    click(3, 20, 50);  // the second image, under the first
    const std::string log = run();
    EXPECT_EQ(pickedImageFolder, 1);
    EXPECT_EQ(pickedImageSet, 1);
    EXPECT_EQ(pickedImageIndex, 2);
    EXPECT_NE(log.find("tileSet=1, imageDir=gfx/1/\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Image selected: 1,1,2\n"), std::string::npos) << log;
}

TEST_F(ImagePickerTest, SetsLayOutInColumnsOfTheirWidestImage) {
    stopAfter(30);
    pressKey(2, kEscape);
    run();
    EXPECT_EQ(pickerImageX[1], 4);
    EXPECT_EQ(pickerImageY[1], 4);
    EXPECT_EQ(pickerImageY[2], 34);
    EXPECT_EQ(pickerImageY[3], 94);  // placeholders follow the missing images
    // The first column is as wide as its widest image, at most 200.
    int firstOfSecondColumn = 0;
    // Counting down, the last assignment wins, which leaves the lowest number outside the first
    // column.
    for (int n = 150; n >= 1; --n)
        if (pickerImageX[n] != 4) firstOfSecondColumn = n;
    ASSERT_GT(firstOfSecondColumn, 0);
    // The 250-pixel image counts as 200, and 4 + 200 gives 204.
    EXPECT_EQ(pickerImageX[firstOfSecondColumn], 204);
    EXPECT_EQ(pickerImageY[firstOfSecondColumn], 4);
    EXPECT_LE(pickerImageY[firstOfSecondColumn - 1] + kPlaceholderSize, 768);
    EXPECT_EQ(pickedImageIndex, 0);  // Escape chose nothing
}

TEST_F(ImagePickerTest, ArrowsAndWheelStepThroughTheSetsWithinTheirRange) {
    stopAfter(40);
    // From set 1, Up stays at 1, Down gives 2, the wheel 3 and then 2 again, where the click picks
    // 2_1.png.
    pressKey(2, kUp);  // already the first set
    pressKey(4, kDown);
    InputEvent wheel;
    wheel.kind = InputEventKind::MouseWheel;
    wheel.code = -1;  // towards the player: the next set
    scriptInput(flippedFrames() + 6, wheel);
    wheel.code = 1;
    scriptInput(flippedFrames() + 8, wheel);
    click(10, 10, 10);
    run();
    EXPECT_EQ(pickedImageSet, 2);
    EXPECT_EQ(pickedImageIndex, 1);
}

TEST_F(ImagePickerTest, PageUpChangesTheFolderAndRefusesIdsOutsideTheNames) {
    stopAfter(80);
    pressKey(2, kPageUp);
    // A refused folder number leaves the picker running, so Page Up can ask again.
    typeLine(5, "500");
    pressKey(10, kPageUp);
    typeLine(13, "80");
    click(20, 10, 40);  // the third tile, under two placeholders
    const std::string log = run();
    EXPECT_NE(log.find("Dir id# 500 refused"), std::string::npos) << log;
    EXPECT_NE(log.find("imageDir=gfx/tiles/"), std::string::npos) << log;
    EXPECT_EQ(pickedImageFolder, 80);
    EXPECT_EQ(pickedImageIndex, 3);
}

}  // namespace
