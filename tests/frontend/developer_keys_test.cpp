/*
 * Drives the developer keys as a player would: key and mouse events are scripted for the current
 * frame, PollSystem delivers them, and updateControls then acts on them. The results are read from
 * the globals that the controls, pacing, camera and overlays share, and from shapeList for the
 * text on screen. Because those globals outlive a test, each one starts from freshState and
 * TearDown puts them back. A press has to be polled before updateControls runs and its release
 * polled after it, or the controls would not see the key down.
 */
#include "frontend/developer_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "characters/character_input.h"
#include "characters/character_slots.h"
#include "characters/character_type_fixture.h"
#include "characters/path_agent.h"
#include "frontend/developer_overlays.h"
#include "frontend/settings_files.h"
#include "gameobjects/object_pool.h"
#include "main/frame_render.h"
#include "main/frame_update.h"
#include "main/main_reset.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/test_seams.h"
#include "shared/camera_state.h"
#include "shared/frame_timing.h"
#include "shared/overlay_shapes.h"
#include "shared/slot_counts.h"
#include "shared/slow_motion.h"
#include "support/captured_output.h"
#include "world/platforms.h"

namespace {

// The function keys have consecutive codes, so the tests write kF1 + 8 for F9 (120) and kF1 + 11
// for F12 (123). Digits and letters go by their upper-case character codes.
constexpr int kTab = 9;
constexpr int kF1 = 112;
constexpr int kF3 = 114;
constexpr int kLeftControl = 162;
constexpr int kPlus = 187;
constexpr int kMinus = 189;

// Players 1 and 2 in play with the developer keys on; the overlays, the pacing and the zoom at
// their start values.
class DeveloperKeysTest : public CharacterTypeTest {
  protected:
    void SetUp() override {
        CharacterTypeTest::SetUp();
        ASSERT_TRUE(Graphics(1024, 768, 0));
        // Read before freshState, which forces the setting to 1.
        savedSfx = cfgSfx;
        freshState();
    }

    void TearDown() override {
        developerKeysOn = 0;
        overlayRectsOn = 1;
        overlayShapesOn = 1;
        debugPlatId = 0;
        cfgSfx = savedSfx;
        resetMainTables();
        resetFrameRender();
        CharacterTypeTest::TearDown();
    }

    // Also called between the cases of a test, so it has to undo whatever a key may have changed.
    // The normal and the slow timer get different values, 1 and 2, so that a check on
    // curFrameTimer can tell which one is in force.
    static void freshState() {
        resetAll();
        resetMainTables();
        resetFrameRender();
        overlayRectsOn = 1;
        overlayShapesOn = 1;
        cfgSfx = 1;
        frameTimer = 1;
        slowMotionTimer = 2;
        curFrameTimer = frameTimer;
        zzamount = 2;
        for (int p : {1, 2}) {
            zOn[p] = 1;
            zLife[p] = 100;
            zai[p] = 0;
        }
        developerKeysOn = 1;
    }

    // The events are dated with the current frame, so the poll that follows picks them up at once
    // and no frame has to be drawn in between.
    static void setKeys(std::initializer_list<int> codes, bool down) {
        for (int code : codes)
            scriptKey(flippedFrames(), code, down);
        PollSystem();
    }

    // One frame of the controls with the keys hit in it.
    static void hit(std::initializer_list<int> codes) {
        setKeys(codes, true);
        updateControls();
        // Releasing the key here makes a second hit of it a new press instead of a key still held,
        // which the toggle checks rely on.
        setKeys(codes, false);
    }

    // The move is scripted ahead of the button so that the press happens at the new place. The
    // controls run while the button is down, and only then is it released. Keys held by setKeys
    // stay held, which is how a modified click is made.
    static void clickAt(float x, float y) {
        scriptMouseMove(flippedFrames(), x, y);
        scriptMouseButton(flippedFrames(), 1, true);
        PollSystem();
        updateControls();
        scriptMouseButton(flippedFrames(), 1, false);
        PollSystem();
    }

    // Only text with absolute set to 1 counts; the same words in a shape with another value are
    // not a match.
    static bool labelShown(const std::string& text) {
        return std::any_of(shapeList.begin(), shapeList.end(), [&](const Shape& s) {
            return s.kind == kShapeText && s.text == text && s.absolute == 1;
        });
    }

    int savedSfx = 0;
};

// Several conditions also look at a neighbour that has to stay as it was: key 4 fills the bars 1
// to 4 and leaves bar 5 at 0, key 7 fills bar 1 and leaves bar 2 at 0.
TEST_F(DeveloperKeysTest, EachKeyHasItsEffect) {
    struct Case {
        int key;
        const char* what;
        std::function<bool()> done;
        bool toggles;  // a second hit undoes it
    };
    const Case cases[] = {
        {kTab, "events panel", [] { return eventsPanelOn == 1; }, true},
        {'1', "debug overlay", [] { return debugOverlay == 1; }, true},
        {'3', "computer players 2 to 4",
         [] { return zai[1] == 0 && zai[2] == 1 && zai[4] == 1 && aiLevel[3] == 5; }, true},
        {'4', "super bars 1 to 4",
         [] { return zSuperBar[1] == 100 && zSuperBar[4] == 100 && zSuperBar[5] == 0; }, false},
        {'7', "player 1's super bar", [] { return zSuperBar[1] == 100 && zSuperBar[2] == 0; },
         false},
        {kF1, "slow motion", [] { return slowMotionOn == 1 && curFrameTimer == slowMotionTimer; },
         true},
        {kF1 + 1, "hit boxes", [] { return hitBoxOverlay == 1; }, true},
        {kF1 + 3, "sound effects", [] { return cfgSfx == 0; }, true},
        {kF1 + 10, "render skip and overlay rectangles",
         [] { return renderSkip == 1 && overlayRectsOn == 0; }, true},
        {kF1 + 11, "overlay shapes", [] { return overlayShapesOn == 0; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a new start the cases would run into each other: key 4 fills bar 2, and the case
        // of key 7 expects that bar at 0.
        freshState();
        hit({c.key});
        EXPECT_TRUE(c.done());
        if (c.toggles) {
            hit({c.key});
            EXPECT_FALSE(c.done());
        }
    }
    EXPECT_EQ(curFrameTimer, frameTimer);
}

TEST_F(DeveloperKeysTest, RenderFrequencyCyclesOneToThree) {
    // The fourth hit has to give 1 again, which tells a wrap to 1 from a wrap to 0.
    for (int expected : {1, 2, 3, 1}) {
        hit({kF1 + 8});
        EXPECT_EQ(renderFreq, expected);
    }
}

// All the keys go down in a single frame, and each global is then compared with its start value,
// which is 1 for cfgSfx and 0 for the others.
TEST_F(DeveloperKeysTest, OffTheKeysDoNothingAndNoListIsShown) {
    developerKeysOn = 0;
    hit({kTab, '1', '3', '4', '7', kF1, kF1 + 1, kF1 + 3, kF1 + 10});
    EXPECT_EQ(eventsPanelOn, 0);
    EXPECT_EQ(debugOverlay, 0);
    EXPECT_EQ(zai[2], 0);
    EXPECT_EQ(zSuperBar[1], 0);
    EXPECT_EQ(slowMotionOn, 0);
    EXPECT_EQ(hitBoxOverlay, 0);
    EXPECT_EQ(cfgSfx, 1);
    EXPECT_EQ(renderSkip, 0);
    EXPECT_TRUE(shapeList.empty());
}

TEST_F(DeveloperKeysTest, TheListOfKeysShowsUntilTheOverlayShapesAreSwitchedOff) {
    updateControls();
    EXPECT_TRUE(labelShown("Tilde=pause game"));
    EXPECT_TRUE(labelShown("F8=Change SPECIAL event value"));
    EXPECT_TRUE(labelShown("Ctrl+click= set target"));
    // The shapes stay in the list until cleared, so it is emptied by hand before the hit and again
    // after it, as the frame of the hit may add labels of its own.
    shapeList.clear();
    hit({kF1 + 11});
    shapeList.clear();
    updateControls();
    EXPECT_TRUE(shapeList.empty());
}

// The keys stay down over two updates, so each effect has to come twice. A player drops by its own
// top fall speed per frame: 100 + 2 * 13 = 126 for player 1 and 200 + 2 * 9 = 218 for player 2.
TEST_F(DeveloperKeysTest, HeldKeysLowerPlayersAndChangeTheTopZoomPerFrame) {
    zy[1] = 100.0f;
    zy[2] = 200.0f;
    zMaxFallSpeed[1] = 13.0f;
    zMaxFallSpeed[2] = 9.0f;
    setKeys({'E', 'U', kPlus}, true);
    updateControls();
    updateControls();
    setKeys({'E', 'U', kPlus}, false);
    EXPECT_FLOAT_EQ(zy[1], 126.0f);
    EXPECT_FLOAT_EQ(zy[2], 218.0f);
    EXPECT_FLOAT_EQ(camMaxZoom, 1.02f);
    // Close enough to the lower limit that two frames would pass it; the zoom has to stop at 0.1.
    camMaxZoom = 0.105f;
    setKeys({kMinus}, true);
    updateControls();
    updateControls();
    setKeys({kMinus}, false);
    EXPECT_FLOAT_EQ(camMaxZoom, 0.1f);
}

// The mouse at screen (300, 200) points at world (200, 150) with the zoom at 2 and the scroll at
// (100, 100).
TEST_F(DeveloperKeysTest, F3AndAClickPickAnObjectBeforeACharacterBeforeAPlatform) {
    // The world point is the mouse plus the scroll, divided by the zoom: (300 + 100) / 2 = 200 and
    // (200 + 100) / 2 = 150.
    camZoom = 2.0f;
    xScr = 100.0f;
    yScr = 100.0f;
    // Platform, character and object all lie at the clicked point, so the order of the search
    // alone decides which is picked. The platform covers x 150 to 250 and y 140 to 170.
    platAmount = 1;
    platOn[1] = 1;
    platX[1] = 150.0f;
    platY[1] = 140.0f;
    platW[1] = 100;
    platH[1] = 30;
    zx[2] = 205.0f;
    zy[2] = 160.0f;
    zHalfWidth[2] = 16;
    zBaseHeight[2] = zBoxHeight[2] = 96;  // the controls put the base height back
    objAmount = 3;
    objOn[3] = 1;
    xobj[3] = 195.0f;
    yobj[3] = 155.0f;
    setKeys({kF3}, true);
    struct Case {
        bool object, character;
        const char* printed;
        int overlay, id, plat;
    };
    const Case cases[] = {{true, true, "picked object\n", 2, 3, 0},
                          {false, true, "picked player\n", 1, 2, 0},
                          {false, false, "picked platform\n", 0, 0, 1}};
    for (const Case& c : cases) {
        objOn[3] = c.object ? 1 : 0;
        zOn[2] = c.character ? 1 : 0;
        // A pick stays in these globals, so they are cleared for each case; the zeros expected for
        // the other kinds would otherwise be left-overs.
        debugOverlay = debugCharId = debugPlatId = 0;
        EXPECT_EQ(printed([] { clickAt(300.0f, 200.0f); }), c.printed);
        EXPECT_EQ(debugOverlay, c.overlay) << c.printed;
        EXPECT_EQ(debugCharId, c.id) << c.printed;
        EXPECT_EQ(debugPlatId, c.plat) << c.printed;
    }
    setKeys({kF3}, false);
    // With F3 up, the same click at the same place picks nothing.
    EXPECT_EQ(printed([] { clickAt(300.0f, 200.0f); }), "");
}

TEST_F(DeveloperKeysTest, ControlAndAClickSetTheOnePathTargetAtTheMouse) {
    camZoom = 2.0f;
    xScr = 100.0f;
    yScr = 100.0f;
    // The old target differs from the expected one in every field compared, so each has to be
    // written. The size of 1 afterwards shows that the click replaces the target and does not add
    // a second.
    agentTargets.push_back(PathTarget::CreateTarget(1, 1, 1, 1, 0));
    setKeys({kLeftControl}, true);
    clickAt(300.0f, 200.0f);
    setKeys({kLeftControl}, false);
    ASSERT_EQ(agentTargets.size(), 1u);
    const PathTarget& t = agentTargets.front();
    EXPECT_EQ((std::vector<int>{t.x, t.y, t.w, t.h, t.mainOne}),
              (std::vector<int>{200, 150, 40, 40, 1}));
}

// Player 1 turns through the types 1 to 3, from any other type to 1, keeping its place.
TEST_F(DeveloperKeysTest, FiveTurnsPlayerOneThroughTheFirstThreeTypes) {
    for (int type : {1, 2, 3})
        write(bareType(type));
    // A type outside the cycle, from which the first hit has to lead to 1.
    curGuy[1] = 7;
    zx[1] = 321.0f;
    zLife[1] = 55;
    // Capturing the output only keeps it out of the test's own; the text is not compared.
    printed([] {
        for (int expected : {1, 2, 3, 1}) {
            hit({'5'});
            EXPECT_EQ(curGuy[1], expected);
        }
    });
    EXPECT_EQ(zx[1], 321.0f);
    EXPECT_EQ(zLife[1], 55);
}

}  // namespace
