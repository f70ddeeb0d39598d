#pragma once
// Player 1 on a level of the demo content, played by the real level loop with scripted keys.
#include <gtest/gtest.h>

#include "platform/test_seams.h"
#include "shared/game_state.h"
#include "support/level_run.h"

class DemoLevelTest : public testing::Test {
  protected:
    static constexpr int kRightArrow = 39;  // player 1's keys in the demo's keys.cfg
    static constexpr int kLeftArrow = 37;
    static constexpr int kAttackKey = 65;

    // The key goes down or up on the frame about to be played.
    static void key(int code, bool down) { scriptKey(flippedFrames(), code, down); }

    // Plays frame by frame until `done` holds, at most `frames` frames; whether it came to hold.
    template <typename Done>
    static bool playUntil(int frames, Done done) {
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            playFrames(1);
        }
        return done();
    }

    DemoFolder folder;
};
