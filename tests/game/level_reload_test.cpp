#include <gtest/gtest.h>

#include "main/level_setup.h"
#include "main/map_cleanup.h"
#include "platform/images.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/level_run.h"

namespace {

constexpr int kReloads = 20;

// The handle the next new image gets: freed handles are taken again first, so it stays the same
// as long as no image is left behind.
int nextImageHandle() {
    const int probe = CreateImage(1, 1, 0);
    FreeImage(probe);
    return probe;
}

TEST(StageReloadTest, TwentyReloadsOfAStageLeaveNoPictureBehind) {
    const DemoFolder folder;
    printed([] { runLevel(1, kNormal, 1); });
    printed([] {
        freeMap();
        levelSetup();
    });
    const int handle = nextImageHandle();
    for (int reload = 1; reload <= kReloads; ++reload) {
        printed([] {
            freeMap();
            levelSetup();
        });
    }
    EXPECT_EQ(nextImageHandle(), handle);
}

// A stage set up again while a scene held the player (as a restart from the pause menu does)
// gives the player back his controls, and arcade play keeps its characters when out of lives.
TEST(StageReloadTest, AReloadGivesThePlayerBackHisControls) {
    const DemoFolder folder;
    printed([] { runLevel(1, kNormal, 1); });
    inputLocked = 1;
    endlessLives = 0;
    printed([] {
        freeMap();
        levelSetup();
    });
    EXPECT_EQ(inputLocked, 0);
    EXPECT_EQ(endlessLives, 1);
}

}  // namespace
