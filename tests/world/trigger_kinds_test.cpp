/*
 * Checks what the individual trigger kinds do once they run: which shared tables they write, when
 * they count as spent, and what they do with numbers that do not fit. A test builds triggers with
 * the content kit, loads them as a map, places characters, and then steps the scan frame by frame.
 * Kinds in mode none, such as the camera zoom and the skip button, run without anyone in an area.
 * Triggers run in number order within a scan, so an earlier one can set an event that a later one
 * needs in the same frame. State that would normally come from input, movement or platforms is
 * written straight into the global tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "contentkit/trigger_builder.h"
#include "shared/camera_shake.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/music_tables.h"
#include "shared/progress_tables.h"
#include "support/captured_output.h"
#include "world/dialogue.h"
#include "world/map_file.h"
#include "world/platforms.h"
#include "world/trigger_areas.h"
#include "world/trigger_fixture.h"
#include "world/trigger_kinds.h"

namespace {

using namespace contentkit;

constexpr TriggerArea kArea{100, 200, 50, 40};
// Inside kArea, which covers x 100 to 150 and y 200 to 240, and clear of its edges.
constexpr float kInsideX = 120.0f;
constexpr float kInsideY = 220.0f;

using TriggerKindsTest = TriggerTest;

TEST_F(TriggerKindsTest, KillAllEnemiesRunsItsOwnTailWhateverIsInPlay) {
    // With no enemies in play the event and the special value must still change, so the tail does
    // not depend on finding someone to finish.
    for (int enemies : {0, 3}) {
        fresh();
        load({trigger(kArea, TriggerMode::presence, KillAllEnemies{}).event(5).setSpecial(7, 2)});
        place(1, kInsideX, kInsideY);
        zLife[1] = 100;
        for (int k = 0; k < enemies; ++k) {
            place(5 + k, 900.0f, 0.0f);
            zLife[5 + k] = 100;
        }
        // Has to come after the placing loop, since place() puts slot 6 in play. With no enemies
        // it changes nothing of interest.
        zOn[6] = 0;  // out of play, finished all the same
        frame();
        EXPECT_EQ(EventN[5], 1) << enemies;
        EXPECT_EQ(specialEventValue[7], 2) << enemies;
        EXPECT_EQ(killAllEnemies, 1);
        EXPECT_EQ(zLife[1], 100);
        for (int k = 0; k < enemies; ++k) {
            EXPECT_EQ(zLife[5 + k], 0);
            EXPECT_EQ(zDamage[5 + k], 999.0f);
        }
    }
}

TEST_F(TriggerKindsTest, ASkipButtonFiresItsTargetOnTheSecondPress) {
    struct Case {
        const char* name;
        int startCount;                        // the count the map gives
        std::vector<std::vector<int>> frames;  // players pressing attack, frame by frame
        int firesOnFrame;                      // 0 = never
    };
    // Presses add up across players and frames, and the target fires when the count becomes
    // exactly 2. A count that starts at 2 goes to 3, 4 and 5, never meets 2 again, and so never
    // fires.
    const Case cases[] = {
        {"one player twice", 0, {{1}, {}, {1}, {1}}, 3},
        {"two players at once", 0, {{1, 2}}, 1},
        {"started past one", 2, {{1}, {1}, {1}}, 0},
    };
    for (const Case& c : cases) {
        fresh();
        MapTrigger skip = trigger(kArea, TriggerMode::none, SkipButton{.target = 2});
        // The running count lives in the trigger's own parameter, so a map can start it at
        // something other than 0.
        skip.p[1] = c.startCount;
        load({skip, trigger({}, TriggerMode::none, Once{}).event(9)});
        place(1, 0.0f, 0.0f);
        place(2, 0.0f, 0.0f);
        // The prompt is already shown after loading, before a frame has run; it goes away when the
        // target fires.
        EXPECT_EQ(skipShown, 1);
        int fired = 0;
        for (size_t f = 0; f < c.frames.size(); ++f) {
            // The scan is all that frame() runs, so the test clears last frame's presses itself;
            // otherwise one press would count again in the next frame.
            for (int p : {1, 2})
                zAttackHit[p] = 0;
            for (int p : c.frames[f])
                zAttackHit[p] = 1;
            frame();
            // Keeps the first frame in which the target's event is on, numbered from 1 so that 0
            // can mean never.
            if (fired == 0 && EventN[9] == 1) fired = static_cast<int>(f) + 1;
        }
        EXPECT_EQ(fired, c.firesOnFrame) << c.name;
        EXPECT_EQ(skipShown, c.firesOnFrame == 0 ? 1 : 0) << c.name;
    }
}

TEST_F(TriggerKindsTest, AStepZeroZoomStaysOnItsPointAndEndsOnceTheZoomIsReached) {
    // Start and target are the same point and step is left at its default, so the camera has no
    // way to travel and only the zoom can end the script.
    load({trigger({}, TriggerMode::none,
                  CameraZoom{.startX = 300,
                             .startY = 200,
                             .targetX = 300,
                             .targetY = 200,
                             .zoomStep = 0.25f,
                             .startZoom = 1.0f,
                             .zoom = 1.5f})
              .event(4)});
    camZoom = 1.0f;
    std::string log;
    for (int f = 1; f <= 3; ++f) {
        log += frame();
        EXPECT_EQ((std::vector<int>{scriptCamX, scriptCamY}), (std::vector<int>{300, 200}));
        EXPECT_EQ(triggerDone[1], f == 3 ? 1 : 0) << "frame " << f;
    }
    // The output of all three frames is joined, so this also shows that the start line is printed
    // once and not repeated in each frame.
    EXPECT_EQ(log, "start scripted cam. in trigger area\nZOOM DONE!!\n");
    EXPECT_EQ(scriptCamState, kScriptCamReturning);
    EXPECT_EQ(scriptCamTrigger, 0);
    // Three steps of 0.25 from 1.0 give 1.75. The zoom ends one step beyond its target of 1.5 and
    // is not pulled back to it.
    EXPECT_FLOAT_EQ(camMaxZoom, 1.75f);
    EXPECT_EQ(EventN[4], 1);
}

TEST_F(TriggerKindsTest, AZoomThatWouldPassTwoFallsBackToOne) {
    // The first step gives 1.9 + 0.2 = 2.1, which is over 2, so camMaxZoom drops to 1.0 instead of
    // staying at the limit.
    load({trigger({}, TriggerMode::none,
                  CameraZoom{.step = 5, .zoomStep = 0.2f, .startZoom = 1.9f, .zoom = 2.5f})});
    camZoom = 1.0f;
    frame();
    EXPECT_FLOAT_EQ(camMaxZoom, 1.0f);
}

TEST_F(TriggerKindsTest, ASecondTimedZoomLastsItsFullTime) {
    // The first zoom's tail turns on event 1, which the second one waits for. Being later in the
    // scan, the second can start in the very frame in which the first ends.
    load({trigger({}, TriggerMode::none, CameraZoom{.step = 1, .startZoom = 1.0f, .frames = 5})
              .event(1),
          trigger({}, TriggerMode::none,
                  CameraZoom{.needEvent = 1, .step = 1, .startZoom = 1.0f, .frames = 5})});
    for (int f = 1; f <= 6; ++f)
        frame();
    EXPECT_EQ(triggerDone[1], 1);
    EXPECT_EQ(scriptCamTrigger, 2);  // started in the frame the first one ended
    // The second zoom starts in frame 6 and has 5 frames, so it is still running after frame 10
    // and ends in frame 11. Time left over from the first zoom would end it sooner.
    for (int f = 7; f <= 10; ++f)
        frame();
    EXPECT_EQ(triggerDone[2], 0);
    frame();
    EXPECT_EQ(triggerDone[2], 1);
    EXPECT_EQ(scriptCamState, kScriptCamOff);
}

TEST_F(TriggerKindsTest, GoToLevelLeavesForItsMapAndUnlocksIt) {
    load({trigger(kArea, TriggerMode::presence, GoToLevel{.map = 12}).event(3)});
    place(1, kInsideX, kInsideY);
    // The check point and the special event get values here so that the clearing on leaving can be
    // seen.
    checkPointX = 500;
    checkPointY = 400;
    lastCheckPointTriggerId = 2;
    specialEvents.push_back(SpecialEvent::Create(0, 4));
    frame();
    EXPECT_EQ((std::vector<int>{stageCleared, leaveLevel, prevMap, curMap, openMapOf(12)}),
              (std::vector<int>{1, 1, kMap, 12, 1}));
    EXPECT_EQ((std::vector<int>{checkPointX, checkPointY, lastCheckPointTriggerId}),
              (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(specialEvents.empty());
    EXPECT_EQ(zStageDoor[1], 12);
    EXPECT_EQ(EventN[3], 1);
    EXPECT_EQ(triggerDone[1], 1);
}

TEST_F(TriggerKindsTest, GoToLevelWaitsWhileTheCharacterIsHitOrBeatenOrItsEventIsOff) {
    // Each step below lifts one obstacle and puts up the next: event off, then hit, then no life.
    // The trigger must stay unspent through all of them, or the last frame could not leave.
    load({trigger(kArea, TriggerMode::presence, GoToLevel{.map = 12, .needEvent = 6})});
    place(1, kInsideX, kInsideY);
    frame();
    EXPECT_EQ(leaveLevel, 0);
    EventN[6] = 1;
    zAniState[1] = kStateHit;
    frame();
    EXPECT_EQ(leaveLevel, 0);
    zAniState[1] = kStateNothing;
    zLife[1] = 0;
    frame();
    EXPECT_EQ(leaveLevel, 0) << "a beaten fighter, up or not";
    zLife[1] = 1;
    frame();
    EXPECT_EQ(leaveLevel, 1);
}

TEST_F(TriggerKindsTest, MapsWithoutProgressAreReachedButNotRecorded) {
    // 700 and -3 stand for map numbers with no progress entry. The hub differs from them in one
    // way: going there keeps the pending special events, while the other two empty the list.
    for (int target : {700, kHubMap, -3}) {
        fresh();
        load({trigger(kArea, TriggerMode::presence, GoToLevel{.map = target})});
        specialEvents.push_back(SpecialEvent::Create(0, 4));
        place(1, kInsideX, kInsideY);
        frame();
        EXPECT_EQ(curMap, target);
        EXPECT_EQ(openMapOf(target), 0) << target;
        EXPECT_EQ(specialEvents.empty(), target != kHubMap) << target;
    }
}

TEST_F(TriggerKindsTest, AHubDoorOpensOnlyWithAttackPressedWhetherItsStageIsOpenOrNot) {
    struct Case {
        int stageOpen, attack, leaves;
    };
    const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {1, 1, 1}};
    for (const Case& c : cases) {
        fresh();
        load({trigger(kArea, TriggerMode::presence, GoToLevel{.map = 3})});
        // Set after loading, together with the platform's stage, so that the map counts as a hub
        // when the scan runs.
        mapIsHub = 1;
        platStageMap[1] = 3;  // the door's platform, which nothing notes for the character
        setOpenMap(3, c.stageOpen);
        // The fractions show how the return point is made: 120.7 and 220.2 are cut to 120 and 220,
        // where rounding would give 121.
        place(1, kInsideX + 0.7f, kInsideY + 0.2f);
        zAttackHit[1] = c.attack;
        frame();
        EXPECT_EQ(leaveLevel, c.leaves) << c.stageOpen << " " << c.attack;
        // The door is noted for the character even when attack is not pressed and nobody leaves.
        EXPECT_EQ(zStageDoor[1], 3);
        const std::vector<int> returnPoint = {hubReturnX, hubReturnY};
        const std::vector<int> expectedPoint =
            c.leaves == 1 ? std::vector<int>{120, 220} : std::vector<int>{0, 0};
        EXPECT_EQ(returnPoint, expectedPoint);
    }
}

TEST_F(TriggerKindsTest, ThreeWormCharactersChainBehindTheRightmost) {
    load({trigger({100, 200, 100, 40}, TriggerMode::presence,
                  BuildWorm{.types = {9, 0, 0}, .delay = 4})
              .event(2)});
    place(1, kInsideX, kInsideY);  // sets it off; player 1 is no worm type
    curGuy[1] = 1;
    for (int k : {5, 6, 7})
        curGuy[k] = 9;
    // The chain goes by x and not by slot: 5 at 185 is the head, 7 at 150 follows 5, and 6 at 110
    // follows 7. All three are inside this wider area, which reaches to x 200.
    place(6, 110.0f, 230.0f);
    place(5, 185.0f, 210.0f);
    place(7, 150.0f, 235.0f);
    frame();
    EXPECT_EQ((std::vector<int>{zWormLeader[6], zWormLeader[7], zWormLeader[5]}),
              (std::vector<int>{7, 5, 0}));
    EXPECT_EQ(zWormHead[5], 1);
    for (int k : {5, 6, 7})
        EXPECT_EQ(zWormMember[k], 1);
    // The followers are moved onto the head's position, and their trails are filled with it from
    // end to end, so no point of an older path is left for them to follow.
    for (int k : {6, 7}) {
        EXPECT_EQ((std::vector<float>{zx[k], zy[k], zOldX[k]}),
                  (std::vector<float>{185.0f, 210.0f, 185.0f}));
        EXPECT_EQ(zWormDelay[k], 4);
        EXPECT_EQ((std::vector<int>{zTrailX[k][0], zTrailX[k][20], zTrailY[k][20]}),
                  (std::vector<int>{185, 185, 210}));
    }
    EXPECT_EQ(zWormMember[1], 0);
    EXPECT_EQ(EventN[2], 1);  // toggled once
    EXPECT_EQ(triggerDone[1], 1);
}

TEST_F(TriggerKindsTest, APlatformSwitchWhoseFirstPointIsTakenSkipsItsSecond) {
    struct Case {
        int current;  // the point the platform moves to
        int expected;
    };
    // With the platform already heading for point 2, the first condition settles the matter and
    // nothing is changed. Heading for point 1, both conditions apply and the second has the last
    // word, so it ends at 4.
    const Case cases[] = {{2, 2}, {1, 4}};
    for (const Case& c : cases) {
        fresh();
        load({trigger(kArea, TriggerMode::presence,
                      PlatformSwitch{.platform = 1,
                                     .condition = 2,
                                     .point = 2,
                                     .otherCondition = 8,
                                     .otherPoint = 4,
                                     .speed = 3.5f})});
        place(1, kInsideX, kInsideY);
        zAttackHitBuf[1] = 12;  // both conditions hold
        zJumpHoldBuf[1] = 12;
        platCurPoint[1] = c.current;
        // A wait in progress; switching to another point must cancel it so that the platform can
        // set off at once.
        platWaitCount[1] = 7;
        frame();
        EXPECT_EQ(platCurPoint[1], c.expected) << c.current;
        EXPECT_EQ(platStopPoint[1], c.current == 2 ? 0 : 4);
        if (c.current != 2) {
            EXPECT_FLOAT_EQ(platPointSpeed[1][4], 3.5f);
            EXPECT_EQ(platWaitCount[1], 0);
        }
    }
}

TEST_F(TriggerKindsTest, NextMusicStopsTheSlotPlayingAndNeverPassesTheLastSlot) {
    load({trigger(kArea, TriggerMode::presence, NextMusic{}),
          trigger(kArea, TriggerMode::presence, NextMusic{})});
    place(1, kInsideX, kInsideY);
    // The last slot is 5, so this starts at 4. Trigger 1 moves on to 5, and trigger 2 in the same
    // scan asks for 6, which is logged and refused while the trigger is still spent.
    curStageMusic = kMaxMusicSlots - 1;
    EXPECT_EQ(frame(), "trigger 2: music slot 6 is outside 1 to 5\n");
    EXPECT_EQ(curStageMusic, kMaxMusicSlots);
    EXPECT_EQ(triggerDone[2], 1);
}

TEST_F(TriggerKindsTest, APatrolKeepsAsManyPathPointsAsItsTableHolds) {
    load({trigger(kArea, TriggerMode::presence, Behavior{.pathPlatform = 1, .wait = 30})
              .who(TriggerWho::everyone)});
    // Twelve points against room for nine. Point k lies at x 100 * k, so a last kept point of 900
    // shows that the first nine were copied in order and the rest dropped.
    platPointAmount[1] = 12;
    for (int k = 1; k <= 12; ++k)
        platPointX[1][k] = 100 * k;
    // Slot 5 is not a player, which is why the trigger is set to fire for everyone.
    place(5, kInsideX, kInsideY);
    zai[5] = 1;
    zUseSpecialAI[5] = 1;
    EXPECT_EQ(frame(), "trigger 1: patrol keeps 9 of the 12 points of platform 1\n");
    EXPECT_EQ(zPatrolPointAmount[5], 9);
    EXPECT_EQ(zPatrolX[5][9], 900);
    EXPECT_EQ(
        (std::vector<int>{zUseSpecialAI[5], zSavedAI[5], zPatrolPoint[5], zPatrolWaitTime[5]}),
        (std::vector<int>{2, 1, 1, 30}));
}

TEST_F(TriggerKindsTest, AnIndexOutsideItsTableIsLoggedOnceAndThatStepDoesNothing) {
    struct Case {
        const char* name;
        MapTrigger t;
        const char* line;
        int spent;
    };
    // The last column tells whether the trigger is spent although its step was refused: the worm
    // and the secret area are, the others stay live and are tried again in the next frame.
    const Case cases[] = {
        {"platform switch", trigger(kArea, TriggerMode::presence, PlatformSwitch{.platform = 5000}),
         "trigger 1: platform 5000 is outside 1 to 2049", 0},
        {"event conditions", trigger(kArea, TriggerMode::presence, EventConditions{.platform = -1}),
         "trigger 1: platform -1 is outside 1 to 2049", 0},
        {"quake", trigger(kArea, TriggerMode::presence, Quake{.frames = 9, .needEvent = 101}),
         "trigger 1: event 101 is outside 1 to 100", 0},
        {"force animation", trigger(kArea, TriggerMode::presence, ForceAnimation{.animation = 26}),
         "trigger 1: animation 26 group 0 is outside the animation tables", 0},
        {"worm", trigger(kArea, TriggerMode::presence, BuildWorm{.spawner = 51}),
         "trigger 1: spawner 51 is outside 1 to 50", 1},
        {"secret", trigger(kArea, TriggerMode::presence, SecretArea{.secret = 6}),
         "trigger 1: secret 6 is outside 0 to 5", 1},
        {"check point", trigger(kArea, TriggerMode::presence, CheckPoint{.event = -2}),
         "trigger 1: event -2 is outside 1 to 100", 0},
        {"events on", trigger(kArea, TriggerMode::none, EventsOn{.toggle = 300}),
         "trigger 1: event 300 is outside 0 to 100", 0},
    };
    for (const Case& c : cases) {
        fresh();
        load({c.t});
        place(1, kInsideX, kInsideY);
        framePhase9 = 1;  // the frame that runs platform actions
        const std::vector<std::string> lines = linesOf(frame());
        // Compares whole lines and counts them, so other output in the same frame does not disturb
        // the test.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), c.line), 1) << c.name;
        EXPECT_EQ(triggerDone[1], c.spent) << c.name;
        EXPECT_EQ(shakeOn, 0) << c.name;
        // The triggers that stay live meet the same bad number again here, yet they must not fill
        // the log with it.
        const std::vector<std::string> again = linesOf(frame());
        EXPECT_EQ(std::count(again.begin(), again.end(), c.line), 0) << c.name << ": logged once";
    }
}

TEST_F(TriggerKindsTest, ASkipButtonWithATargetOutsideTheMapIsSpentAndLogs) {
    load({trigger({}, TriggerMode::none, SkipButton{.target = 40})});
    place(1, 0.0f, 0.0f);
    // The press stays set for both frames, so the count reaches 2 in the second one. Only then is
    // the target looked up and found outside a map that has a single trigger.
    zAttackHit[1] = 1;
    EXPECT_EQ(frame(), "");
    EXPECT_EQ(frame(), "trigger 1: trigger 40 is outside 1 to 1\n");
    EXPECT_EQ(triggerDone[1], 1);
}

TEST_F(TriggerKindsTest, ACheckPointHoldsItsEventValueAndSetsTheRestartPoint) {
    load({trigger(kArea, TriggerMode::presence, CheckPoint{.x = 640, .y = 300, .event = 3})});
    place(1, kInsideX, kInsideY);
    // The wanted event value is left at its default of 0, so a 1 holds the check point back
    // without spending it.
    EventN[3] = 1;
    EXPECT_EQ(frame(), "");  // event 3 must hold 0
    EventN[3] = 0;
    EXPECT_EQ(frame(), "check point set to # 1\n");
    EXPECT_EQ((std::vector<int>{checkPointX, checkPointY, lastCheckPointTriggerId}),
              (std::vector<int>{640, 300, 1}));
}

TEST_F(TriggerKindsTest, ASecretAreaIsRecordedForTheMapOnce) {
    load({trigger(kArea, TriggerMode::presence, SecretArea{.secret = 2}).event(1)});
    place(1, kInsideX, kInsideY);
    frame();
    // A second firing would toggle event 1 back to 0, so the 1 below shows that the trigger was
    // spent the first time.
    frame();
    EXPECT_EQ(secretFoundOf(kMap, 2), 1);
    EXPECT_EQ(EventN[1], 1);
}

TEST_F(TriggerKindsTest, AForcedAnimationRunsItsTailByItsParameters) {
    struct Case {
        float onlyUnforced;
        bool repeat;
        int toggles;  // of its event over two frames
    };
    // One frame runs per case. Event 1 is left at 0 only by the repeating trigger with
    // onlyUnforced 0; the other three leave it at 1, and all four end up spent.
    const Case cases[] = {{0.0f, false, 1}, {0.0f, true, 0}, {1.0f, false, 1}, {1.0f, true, 1}};
    for (const Case& c : cases) {
        fresh();
        TriggerBuilder force = trigger(kArea, TriggerMode::presence,
                                       ForceAnimation{.animation = 5,
                                                      .group = 2,
                                                      .facing = kFaceLeft,
                                                      .moveX = 30,
                                                      .onlyUnforced = c.onlyUnforced});
        // The builder changes in place, so the result can be dropped and repeat() added for some
        // cases only.
        force.event(1);
        if (c.repeat) force.repeat();
        load({force});
        place(1, kInsideX, kInsideY);
        frame();
        EXPECT_EQ((std::vector<int>{zForcedAni[1], zface[1], zAniType[1], triggerDone[1]}),
                  (std::vector<int>{1, kFaceLeft, 5, 1}));
        // The move is added to the position once: 120 + 30 = 150, which is still on the area's
        // edge and so inside.
        EXPECT_EQ(zx[1], kInsideX + 30.0f);
        EXPECT_EQ(EventN[1], c.toggles);
    }
}

TEST_F(TriggerKindsTest, KeyPressesAreSpentAtOnceAfterTheirFramesOrNever) {
    struct Case {
        int once, frames, spentAfter;  // 0 = never in five frames
    };
    // With once set, the first firing spends the trigger. Otherwise a frames value of 2 lets it
    // through twice and spends it on the third firing, and 0 sets no limit.
    const Case cases[] = {{1, 0, 1}, {0, 2, 3}, {0, 0, 0}};
    for (const Case& c : cases) {
        fresh();
        load({trigger(kArea, TriggerMode::presence,
                      KeyPresses{.once = c.once, .key1 = 39, .frames = c.frames, .key3 = 65})});
        place(1, kInsideX, kInsideY);
        int spentAfter = 0;
        for (int f = 1; f <= 5 && spentAfter == 0; ++f) {
            frame();
            if (triggerDone[1] == 1) spentAfter = f;
        }
        EXPECT_EQ(spentAfter, c.spentAfter) << c.once << " " << c.frames;
        EXPECT_EQ((std::vector<int>{zScriptKey1[1], zScriptKey2[1], zScriptKey3[1]}),
                  (std::vector<int>{39, 0, 65}));
    }
}

TEST_F(TriggerKindsTest, ADialogueNeedsAListenerUnlessItMayPlayAlone) {
    // Only player 1 is in play, so there is no listener. Trigger 1 has to wait unspent, and it
    // must not keep trigger 2 from starting its own script in the same scan.
    load({trigger(kArea, TriggerMode::presence, DialogScript{.script = 3}),
          trigger(kArea, TriggerMode::presence,
                  DialogScript{.script = 4, .withoutListener = 1, .usedUp = 1, .endEvent = 9})});
    place(1, kInsideX, kInsideY);
    frame();
    EXPECT_EQ(triggerDone[1], 0);
    EXPECT_EQ(triggerDone[2], 1);
    EXPECT_EQ((std::vector<int>{dialogScript, dialogTrigger, dialogEndEvent}),
              (std::vector<int>{4, 2, 9}));
}

// A dialogue that is not used up leaves no earlier dialogue's trigger to be spent when it ends.
TEST_F(TriggerKindsTest, ADialogueNotUsedUpClearsTheTriggerToSpend) {
    load({trigger(kArea, TriggerMode::presence,
                  DialogScript{.script = 3, .withoutListener = 1, .lockInput = 1})});
    // A leftover from an earlier dialogue. If it stayed, the end of this dialogue would spend
    // trigger 7, which has nothing to do with it.
    dialogTrigger = 7;
    place(1, kInsideX, kInsideY);
    frame();
    EXPECT_EQ(dialogScript, 3);
    EXPECT_EQ(dialogTrigger, 0);
    EXPECT_EQ(dialogSkip, 1);
    EXPECT_EQ(inputLocked, 1);
    EXPECT_EQ(dialogList.size(), 2u);
}

TEST_F(TriggerKindsTest, AStuckCharacterTakesTheNearestOfTheTypeButNeverItself) {
    load({trigger(kArea, TriggerMode::presence,
                  Stick{.parentType = 3, .offsetX = 10, .offsetY = -20})
              .who(TriggerWho::everyone)});
    place(5, kInsideX, kInsideY);
    // The character has the wanted type itself and is at distance zero from itself, so a search
    // without an exception for its own slot would pick it.
    curGuy[5] = 3;
    zLife[5] = 100;
    frame();
    EXPECT_EQ(zStickParent[5], 0);
    // Stands outside the area, which shows that the parent may be anywhere. It also means that
    // slot 8 does not set off the trigger for itself.
    place(8, 400.0f, 220.0f);
    curGuy[8] = 3;
    zLife[8] = 100;
    frame();
    EXPECT_EQ((std::vector<int>{zStickParent[5], zStickOffsetX[5], zStickOffsetY[5]}),
              (std::vector<int>{8, 10, -20}));
}

TEST_F(TriggerKindsTest, TheSimpleSpentKindsSetTheirTablesOnce) {
    load({trigger(kArea, TriggerMode::presence,
                  MoveScreen{.right = 900, .bottom = 700, .left = 50, .top = 10, .direction = 2})
              .event(6),
          trigger(kArea, TriggerMode::presence, Quake{.strength = 1, .frames = 30}),
          trigger(kArea, TriggerMode::presence, ToggleInput{}),
          trigger(kArea, TriggerMode::presence, EventsOn{.events = {6, 0, 0, 0}, .toggle = 11})},
         {});
    // Trigger 1 turns on event 6 and trigger 4 waits for it, so the order of the list matters for
    // event 11.
    place(1, kInsideX, kInsideY);
    frame();
    // If the triggers were not spent, this second frame would toggle inputLocked and event 11 back
    // to 0.
    frame();
    EXPECT_EQ((std::vector<int>{moveScreen, moveScreenRight, moveScreenBottom, moveScreenLeft,
                                moveScreenTop, moveScreenDir, movingScreenEvent}),
              (std::vector<int>{1, 900, 700, 50, 10, 2, 6}));
    EXPECT_EQ(shakeOn, 1);
    EXPECT_EQ(inputLocked, 1);
    EXPECT_EQ(EventN[11], 1);  // event 6 came on in the first frame
}

// Any number a map may hold, in every parameter of every kind and of the area itself.
TEST_F(TriggerKindsTest, EveryKindTakesAnyNumbersAMapMayHold) {
    const int32_t wild[] = {std::numeric_limits<int32_t>::min(), -1, 0, 2, 99999,
                            std::numeric_limits<int32_t>::max()};
    for (int32_t v : wild) {
        fresh();
        std::vector<MapTrigger> triggers;
        // Runs from one below the lowest kind number to beyond the highest, so unknown kinds are
        // covered too.
        for (int kind = -1; kind <= kTriggerKindCount + 1; ++kind) {
            MapTrigger t = trigger({-500, -500, 2000, 2000}, TriggerMode::presence, Once{});
            t.kind = kind;
            t.onUp = t.onObject = 1;
            t.who = 1;
            t.p = {v, v, v, v, v, v, v};
            // An unknown dialogue script ends the program; that has a test of its own.
            if (kind == kTriggerDialogScript) t.p[2] = 1;
            // The largest int32_t becomes 2147483648 as a float, one more than an int32_t can
            // hold, so turning it back into an int needs a range check.
            t.p8 = t.p9 = t.p10 = static_cast<float>(v);
            t.extraX = t.extraY = t.value = t.linkValue = t.platX = v;
            MapTrigger far = t;
            far.x = far.y = v;
            // With a positive v, x + w and y + h go past the int32_t range, which would be
            // undefined behaviour if the edges were added up as plain ints.
            far.w = far.h = std::numeric_limits<int32_t>::max();
            triggers.push_back(t);
            triggers.push_back(far);
        }
        load(triggers);
        for (int slot : {1, 5, 6})
            place(slot, static_cast<float>(slot), 0.0f);
        // Meets the up, standing and attack conditions at once, so that triggers are not skipped
        // before they reach their parameters. The object below does the same for onObject.
        zUpHold[1] = zUpHit[1] = zonPlat[1] = zAttackHit[1] = 1;
        zai[5] = 1;
        placeObject(1, 40, 0.0f, 0.0f);
        for (int f = 0; f < 3; ++f)
            frame();
        // Besides getting through three frames for each value, the music slot is checked because
        // NextMusic runs here with all these numbers and must stay within its table.
        EXPECT_GE(curStageMusic, 0) << v;
        EXPECT_LE(curStageMusic, kMaxMusicSlots) << v;
    }
}

}  // namespace
