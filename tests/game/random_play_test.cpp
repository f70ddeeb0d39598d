#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "frontend/developer_overlays.h"
#include "main/frame_render.h"
#include "support/level_run.h"
#include "support/random_play.h"

namespace {

constexpr int kFramesPerMap = 1500;
constexpr std::uint32_t kSeed = 0x5eed;

class RandomPlayTest : public testing::TestWithParam<int> {
  protected:
    void TearDown() override { renderSkip = 0; }

    DemoFolder folder;
};

TEST_P(RandomPlayTest, RandomKeysAgainstBrutesBreakNothingAPlayerWouldNotice) {
    const RandomPlayResult result = playRandomly(GetParam(), kFramesPerMap, kSeed);
    EXPECT_EQ(result.fault, "") << "after " << result.restarts << " restarts";
}

INSTANTIATE_TEST_SUITE_P(DemoMaps, RandomPlayTest, testing::Range(1, 6),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Map" + std::to_string(info.param);
                         });

}  // namespace
