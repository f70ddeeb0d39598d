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

// Frames of the stage with player 1 walking right, captured as they were shown, the camera
// zoomed no closer than maxZoom; tints drawn by colour modulation alone or by tinted copies where
// those fit.
std::vector<Pixmap> stageFrames(int map, bool tintedCopies, float maxZoom) {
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

// A stage and the zoom its camera is held at: at its own size, or zoomed out so that every
// picture is drawn scaled.
struct StageAtZoom {
    int map;
    float zoom;
};

class TintedFramesTest : public testing::TestWithParam<StageAtZoom> {};

TEST_P(TintedFramesTest, TintedCopiesShowTheStagePixelForPixelAsColourModulation) {
    const StageAtZoom stage = GetParam();
    const std::vector<Pixmap> modulated = stageFrames(stage.map, false, stage.zoom);
    const std::vector<Pixmap> copied = stageFrames(stage.map, true, stage.zoom);
    ASSERT_EQ(copied.size(), modulated.size());
    for (std::size_t i = 0; i < copied.size(); ++i) {
        ASSERT_GT(copied[i].width, 0);
        EXPECT_TRUE(copied[i].rgba == modulated[i].rgba) << "frame " << (i + 1) * kCaptureEvery;
    }
}

std::vector<StageAtZoom> demoStagesAtEveryZoom() {
    std::vector<StageAtZoom> stages;
    for (int map = 1; map <= 5; ++map) {
        for (const float zoom : {kOwnSize, 0.8f, 0.7f})
            stages.push_back({map, zoom});
    }
    return stages;
}

INSTANTIATE_TEST_SUITE_P(DemoMaps, TintedFramesTest, testing::ValuesIn(demoStagesAtEveryZoom()),
                         [](const testing::TestParamInfo<StageAtZoom>& info) {
                             return "Map" + std::to_string(info.param.map) + "Zoom" +
                                    std::to_string(
                                        static_cast<int>(info.param.zoom * 100.0f + 0.5f));
                         });

}  // namespace
