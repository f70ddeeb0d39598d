/*
 * Checks the frame timers on a manual clock, which a wait moves on to the next tick, so each
 * expected time is exact. The tick period is in whole milliseconds: 1000 / 60 gives 16, 1000 / 20
 * gives 50.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/test_seams.h"
#include "support/program_folder.h"

namespace {

TEST(ClockTest, SixtyHertzTicksEverySixteenMilliseconds) {
    ProgramFolder folder;
    const int timer = CreateTimer(60);
    for (int tick = 1; tick <= 5; ++tick) {
        EXPECT_EQ(WaitTimer(timer), 1);
        EXPECT_EQ(MilliSecs(), 16 * tick);
    }
}

TEST(ClockTest, AWaitAfterASlowFrameConsumesTheMissedTicks) {
    ProgramFolder folder;
    const int timer = CreateTimer(60);
    EXPECT_EQ(WaitTimer(timer), 1);  // 16 ms
    advanceManualClock(50);          // a slow frame: 66 ms
    EXPECT_EQ(WaitTimer(timer), 3);  // ticks at 32, 48 and 64, at once
    EXPECT_EQ(MilliSecs(), 66);
    EXPECT_EQ(WaitTimer(timer), 1);  // the next tick, at 80 ms
    EXPECT_EQ(MilliSecs(), 80);
}

TEST(ClockTest, TwentyHertzAndDelay) {
    ProgramFolder folder;
    const int slow = CreateTimer(20);
    EXPECT_EQ(WaitTimer(slow), 1);
    EXPECT_EQ(MilliSecs(), 50);
    Delay(100);
    EXPECT_EQ(MilliSecs(), 150);
    // The ticks at 100 and 150 fell due during the delay, the second just at its end, so the wait
    // returns both.
    EXPECT_EQ(WaitTimer(slow), 2);
    EXPECT_EQ(WaitTimer(0), 0);
    EXPECT_EQ(CreateTimer(0), 0);
}

}  // namespace
