#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/images.h"
#include "platform/test_seams.h"
#include "shared/camera_state.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/level_run.h"

namespace {

constexpr int kFrames = 24;
constexpr int kCaptureEvery = 8;
constexpr int kRightArrow = 39;

constexpr float kOwnSize = 1.0f;
constexpr float kZoomedOut = 0.8f;

// Frames of the stage with player 1 walking right, captured as they were shown, the camera
// zoomed no closer than maxZoom; tints drawn by colour modulation alone or by tinted copies where
// those fit.
std::vector<Pixmap> stageFrames(int map, bool tintedCopies, float maxZoom = kOwnSize) {
    const DemoFolder folder;
    useFastDrawing(tintedCopies);
    setCaptureOnFlip(true);
    std::vector<Pixmap> frames;
    printed([&] {
        runLevel(map, kNormal, 0, [] { scriptKey(2, kRightArrow, true); });
        camMaxZoom = maxZoom;
        for (int frame = 1; frame <= kFrames; ++frame) {
            playFrames(1);
            if (frame % kCaptureEvery == 0) frames.push_back(lastFlippedFrame());
        }
        EXPECT_LE(camZoom, maxZoom);
    });
    setCaptureOnFlip(false);
    useFastDrawing(true);
    return frames;
}

class TintedFramesTest : public testing::TestWithParam<int> {};

TEST_P(TintedFramesTest, TintedCopiesShowTheStagePixelForPixelAsColourModulation) {
    const std::vector<Pixmap> modulated = stageFrames(GetParam(), false);
    const std::vector<Pixmap> copied = stageFrames(GetParam(), true);
    ASSERT_EQ(copied.size(), modulated.size());
    for (std::size_t i = 0; i < copied.size(); ++i) {
        ASSERT_GT(copied[i].width, 0);
        EXPECT_TRUE(copied[i].rgba == modulated[i].rgba) << "frame " << (i + 1) * kCaptureEvery;
    }
}

// A zoomed camera draws every picture scaled.
TEST_P(TintedFramesTest, TintedCopiesShowTheZoomedOutStagePixelForPixelAsColourModulation) {
    const std::vector<Pixmap> modulated = stageFrames(GetParam(), false, kZoomedOut);
    const std::vector<Pixmap> copied = stageFrames(GetParam(), true, kZoomedOut);
    ASSERT_EQ(copied.size(), modulated.size());
    for (std::size_t i = 0; i < copied.size(); ++i) {
        ASSERT_GT(copied[i].width, 0);
        EXPECT_TRUE(copied[i].rgba == modulated[i].rgba) << "frame " << (i + 1) * kCaptureEvery;
    }
}

INSTANTIATE_TEST_SUITE_P(DemoMaps, TintedFramesTest, testing::Range(1, 6),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Map" + std::to_string(info.param);
                         });

}  // namespace
