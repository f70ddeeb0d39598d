// The scripted moments of the demo stages, each met by player 1 walking into it on the real level
// loop: what the player sees happen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "frontend/developer_overlays.h"
#include "shared/camera_shake.h"
#include "shared/camera_state.h"
#include "shared/level_box.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/run_watch.h"
#include "world/platforms.h"
#include "world/trigger_areas.h"

namespace {

struct Moment {
    const char* what;
    int map;
    int kind;  // the trigger player 1 walks into: the first of that kind that fits, if given
    int held;  // a key held on the way, 0 = none
    std::function<bool()> noticed;
    std::function<bool(int)> fits = {};
};

bool walksOnItsOwn() {
    return zSpeedX[1] > 0.0f;
}

// The area that starts the scripted camera: the one whose event the camera waits for.
bool startsTheCamera(int t) {
    return triggerEvent[t] == triggerP1[findTrigger(kTriggerCameraZoom)];
}

int steeredLift() {
    return triggerPlat[findTrigger(kTriggerPlatformSwitch)];
}

// Frames are drawn one in three, by the game's own render skip: the moments are in the update
// pass, and drawing is most of a frame's time.
class StageMomentsTest : public DemoLevelTest {
  protected:
    void TearDown() override { renderSkip = 0; }
};

TEST_F(StageMomentsTest, EachMomentShowsWhenPlayerOneWalksIntoIt) {
    const Moment moments[] = {
        {"1-1 the camera draws back over the lift gap", 1, kTriggerOnce, 0,
         [] { return camMaxZoom < 0.9f && scriptCamState != kScriptCamOff; }, startsTheCamera},
        {"1-2 the camera looks ahead", 2, kTriggerCameraDirection, 0,
         [] { return zCamOffsetX[1] > 100; }},
        {"1-2 up sends the lift to the top", 2, kTriggerPlatformSwitch, kUpArrowKey,
         [] { return platCurPoint[steeredLift()] == 2 && platStopPoint[steeredLift()] == 2; }},
        {"1-3 the roof shakes", 3, kTriggerQuake, 0, [] { return shakeOn == 1; }},
        {"1-3 the player kneels at the brazier", 3, kTriggerForceAnimation, 0,
         [] { return zAniType[1] == kAniCrouch; }},
        {"1-4 the way back closes", 4, kTriggerMoveScreen, 0, [] { return levelLeft > 0; }},
        {"1-5 the gale carries the player", 5, kTriggerKeyPresses, 0, walksOnItsOwn},
    };
    for (const Moment& m : moments) {
        printed([&] { runLevel(m.map, kNormal, 2); });
        renderSkip = 1;
        const int t = findTrigger(m.kind, m.fits);
        ASSERT_NE(t, 0) << m.what;
        if (triggerPlat[t] > 0) {
            // Onto the plate the area rides.
            putPlayer(static_cast<int>(platX[triggerPlat[t]]) + platW[triggerPlat[t]] / 2,
                      static_cast<int>(platY[triggerPlat[t]]));
        } else {
            putPlayer(triggerX[t] + triggerW[t] / 2, surfaceUnder(t));
        }
        if (m.held != 0) key(m.held, true);
        const bool seen = playUntil(300, [&] { return m.noticed(); });
        if (m.held != 0) key(m.held, false);
        EXPECT_TRUE(seen) << m.what;
    }
}

}  // namespace
