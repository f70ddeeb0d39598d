#include <gtest/gtest.h>

#include "characters/character_slots.h"
#include "contentkit/map_writer.h"
#include "contentkit/spawner_builder.h"
#include "contentkit/zone_builder.h"
#include "demo/fighters.h"
#include "shared/camera_state.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"

namespace {

constexpr int kGround = 600;
constexpr int kFeet = kGround - 1;
constexpr int kBruteX = 900;  // beyond the right edge of the view at the start
constexpr int kWaveSlot = 5;  // the first slot a spawner gives

// Player 1 on the demo content with a map of the kit's: a long floor, an arena zone over it and
// one spawner whose brute waits to the right of the start until its point comes into view.
class WaveTest : public DemoLevelTest {
  protected:
    void SetUp() override {
        contentkit::MapData map;
        map.platforms[0].x = -2000.0f;
        map.platforms[0].y = static_cast<float>(kGround);
        map.platforms[0].w = 6000;
        map.platforms[0].h = 200;
        map.startPoints = {{0, kFeet, 0, kFeet}};
        map.level.left = -2000;
        map.level.right = 4000;
        map.aiZones = {contentkit::arenaZone(-2000, 0, 6000, kGround + 50)};
        map.spawners = {contentkit::spawnerOnScreen({contentkit::fighterStep(
            {.type = demo::kBruteType, .x = kBruteX, .y = kFeet, .aiLevel = 5})})};
        contentkit::writeMapData(folder.file("maps/amap1.dat"), map);
        printed([] { runLevel(1, kNormal, 10); });
    }
};

TEST_F(WaveTest, TheBruteComesOnceItsPointIsInViewWalksUpToPlayerOneAndStrikesItInReach) {
    ASSERT_EQ(onScreen(kBruteX, kFeet, 0), 0);
    key(kRightArrow, true);
    // The spawners run before the camera follows player 1: the brute comes in the frame after
    // the one whose view first held its point.
    bool pointWasInView = false;
    for (int frame = 0; frame < 300 && zOn[kWaveSlot] == 0; ++frame) {
        EXPECT_FALSE(pointWasInView) << "the brute is late";
        pointWasInView = onScreen(kBruteX, kFeet, 0) == 1;
        playFrames(1);
    }
    ASSERT_EQ(zOn[kWaveSlot], 1);
    EXPECT_TRUE(pointWasInView);
    EXPECT_EQ(curGuy[kWaveSlot], demo::kBruteType);
    key(kRightArrow, false);
    // It walks up to player 1 and strikes it: its blows step in from where it stops chasing, and
    // its rock flies farther still.
    const float cameAt = zx[kWaveSlot];
    ASSERT_TRUE(playUntil(600, [] { return zLife[1] < 100; })) << "player 1 is struck";
    EXPECT_LT(zx[kWaveSlot], cameAt - 100.0f);
}

}  // namespace
