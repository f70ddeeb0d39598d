/*
 * Checks the engine that plays a character's animation. A test fills the tables of animation set
 * 1, starts an animation with setAnimation, steps it one frame at a time with doAnimation and
 * reads the result from the z tables of character 1. Other tests cover the copying of attack
 * circles by loadGroupBoxes and the printed trace. All of this state is global, so the fixture
 * resets it before and after each test, and tests that loop over cases reset it again for each
 * case.
 */
#include "characters/animation_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "characters/characters_reset.h"
#include "characters/skills.h"
#include "main/main_reset.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/table_reset.h"
#include "support/captured_output.h"

namespace {

constexpr int kGuy = 1;
constexpr int kSet = 1;
constexpr int kAttackKey = 2;

// Character 1 in play with animation set 1; every group the test defines has an image.
class AnimationEngineTest : public testing::Test {
  protected:
    void SetUp() override {
        // The reset has to come first, since it would wipe the values set below.
        resetAll();
        zOn[kGuy] = 1;
        zAniSet[kGuy] = kSet;
        // Life must be above 0, or the first step would start the death groups in place of the
        // animation under test.
        zLife[kGuy] = 100;
        zface[kGuy] = kFaceRight;
    }
    void TearDown() override { resetAll(); }

    static void resetAll() {
        resetMainTables();
        resetCharacterTables();
        // The goto case that asks for skill 5 relies on the character having no skills.
        clearTable(zSkill);
    }

    // Group group of animation ani lasts length + 1 frames; the animation has at least that
    // many groups.
    static void defineGroup(int ani, int group, int length) {
        aniGroupLength[kSet][ani][group] = length;
        aniState[kSet][ani][group] = 1;
        // An image number other than 0 keeps doAnimation from printing its report about a missing
        // image.
        EDani[kSet][ani][group] = 1;
        // Taking the maximum lets groups be defined in any order and with gaps: defining group 30
        // alone makes the amount 30, and the groups before it keep length 0.
        groupamount[kSet][ani] = std::max(groupamount[kSet][ani], group);
    }

    static void start(int ani, int group = 0) { setAnimation(kGuy, ani, group); }

    static bool ended() { return zAniState[kGuy] == kStateEnded; }

    // Steps the animation until it leaves group group or ends; gives the frames it stayed.
    static int framesInGroup(int group, int limit = 100) {
        // Counts the steps after which the group is still current. The step that leaves the group
        // is taken but not counted, so the next group has already played its first frame on
        // return. With length 2, steps 1 to 3 stay, step 4 leaves and the result is 3.
        int frames = 0;
        while (frames < limit) {
            doAnimation(kGuy);
            if (ended() || zCurGroup[kGuy] != group) break;
            ++frames;
        }
        return frames;
    }

    // An ended animation goes back to group 1 with a count of 1 but keeps its animation number, so
    // the state alone tells that it is over.
    static void expectFinished(int ani) {
        EXPECT_EQ(zAniState[kGuy], kStateEnded);
        EXPECT_EQ(zDoingState[kGuy], 0);
        EXPECT_EQ(zCurGroup[kGuy], 1);
        EXPECT_EQ(zGroupSeq[kGuy], 1);
        EXPECT_EQ(zAniSeq[kGuy], 0);
        EXPECT_EQ(zAniType[kGuy], ani);
    }
};

TEST_F(AnimationEngineTest, SetAnimationStartsAtTheGroupsStart) {
    // Every field gets a value that differs from the expected one, so the test notices a field
    // that setAnimation does not write.
    zAniType[kGuy] = 5;
    zCurGroup[kGuy] = 3;
    zGroupSeq[kGuy] = 7;
    zAniSeq[kGuy] = 9;
    zBlowStill[kGuy] = 1;
    zface[kGuy] = kFaceLeft;
    start(8);
    EXPECT_EQ(zAniType[kGuy], 8);
    EXPECT_EQ(zCurGroup[kGuy], 1);  // group 0 means 1
    EXPECT_EQ(zGroupSeq[kGuy], 0);
    EXPECT_EQ(zAniSeq[kGuy], 0);
    EXPECT_EQ(zLastAniType[kGuy], 5);
    EXPECT_EQ(zLastGroup[kGuy], 3);
    EXPECT_EQ(zAniFace[kGuy], 4);
    EXPECT_EQ(zBlow[kGuy], 1);
    EXPECT_EQ(zBlowStill[kGuy], 1);  // hit-stop is left alone
}

TEST_F(AnimationEngineTest, AGroupOfLengthLLastsLPlusOneFrames) {
    for (int length : {0, 1, 3, 10}) {
        resetAll();
        SetUp();
        defineGroup(1, 1, length);
        // Group 2 is given the endless length 9999 so that it is still playing when the counts are
        // read.
        defineGroup(1, 2, 9999);
        start(1);
        EXPECT_EQ(framesInGroup(1), length + 1) << "length " << length;
        EXPECT_EQ(zCurGroup[kGuy], 2) << "length " << length;
        // The step that leaves group 1 also plays the first frame of group 2. With length 3, steps
        // 1 to 4 stay in group 1 and step 5 ends in group 2 with a count of 1.
        EXPECT_EQ(zGroupSeq[kGuy], 1) << "length " << length;
    }
}

TEST_F(AnimationEngineTest, HitStopHoldsTheGroup) {
    defineGroup(1, 1, 2);
    defineGroup(1, 2, 9999);
    start(1);
    zBlowStill[kGuy] = 1;
    zBlowStillTime[kGuy] = 4;
    // Length 2 gives three frames of its own and the hit-stop adds four. Step 5 clears the
    // hit-stop and counts the group's first frame, steps 6 and 7 play the rest, and step 8 leaves.
    EXPECT_EQ(framesInGroup(1), 3 + 4);  // four frozen frames; the fifth clears hit-stop
    EXPECT_EQ(zBlowStill[kGuy], 0);
}

TEST_F(AnimationEngineTest, AGroupOfLength9999NeverRunsOut) {
    defineGroup(1, 1, 9999);
    start(1);
    // Well over twice 9999 steps, so a count that simply kept rising would break the limit checked
    // below. Whether the count stops or starts over is left open.
    for (int f = 1; f <= 25000; ++f)
        doAnimation(kGuy);
    EXPECT_FALSE(ended());
    EXPECT_EQ(zCurGroup[kGuy], 1);
    EXPECT_LE(zGroupSeq[kGuy], 9999);
}

TEST_F(AnimationEngineTest, TheAnimationEndsAfterItsLastGroupOrAnEndAfterGroup) {
    const struct {
        const char* name;
        int endAfterGroup1;
        int frames;  // frames played before the step that ends it
        int blow;
    } cases[] = {
        {"last group runs out", 0, 2 + 3, 0},
        {"group 1 ends the animation", 1, 2, 1},
    };
    for (const auto& c : cases) {
        resetAll();
        SetUp();
        defineGroup(4, 1, 1);
        defineGroup(4, 2, 2);
        aniEndAfterGroup[kSet][4][1] = c.endAfterGroup1;
        start(4);
        for (int f = 1; f <= c.frames; ++f) {
            doAnimation(kGuy);
            ASSERT_FALSE(ended()) << c.name << ", frame " << f;
        }
        // Cleared just before the last step to see whether that step sets it: ending after a group
        // turns zBlow back on, while running out of groups leaves it at 0.
        zBlow[kGuy] = 0;
        doAnimation(kGuy);
        expectFinished(4);
        EXPECT_EQ(zBlow[kGuy], c.blow) << c.name;
    }
}

TEST_F(AnimationEngineTest, AnEndRuleGoesToItsTarget) {
    const struct {
        int rule;
        int onPlat;
        bool fires;
    } cases[] = {{1, 1, true}, {1, 0, false}, {2, 0, true}, {2, 1, false}, {3, 0, true}};
    for (const auto& c : cases) {
        resetAll();
        SetUp();
        // With length 0 the group's first frame is also its last, so a single step is enough to
        // reach the end rule.
        defineGroup(1, 1, 0);
        defineGroup(1, 2, 9999);
        defineGroup(6, 3, 9999);
        aniEndRule[kSet][1][1] = c.rule;
        aniEndGotoAni[kSet][1][1] = 6;
        aniEndGotoGroup[kSet][1][1] = 3;
        zonPlat[kGuy] = c.onPlat;
        start(1);
        doAnimation(kGuy);
        EXPECT_EQ(zAniType[kGuy], c.fires ? 6 : 1) << "rule " << c.rule << " on " << c.onPlat;
        EXPECT_EQ(zCurGroup[kGuy], c.fires ? 3 : 1) << "rule " << c.rule << " on " << c.onPlat;
    }
}

// The buffer is 12 in the frame of the input and already 11 when that frame's step runs.
TEST_F(AnimationEngineTest, AnInputGotoFiresAtTheGroupsLastFrameWhileItsBufferHolds) {
    const struct {
        const char* name;
        int gotoBuffer;
        int attackBuf;
        int groupSeq;
        int onHit;
        int connected;
        int skill;
        bool fires;
    } cases[] = {
        {"buffer 0, input this frame", 0, 11, 3, 0, 0, 0, true},
        {"buffer 0, input ten frames ago", 0, 1, 3, 0, 0, 0, true},
        {"buffer 0, input eleven frames ago", 0, 0, 3, 0, 0, 0, false},
        {"buffer 4, input two frames ago", 4, 9, 3, 0, 0, 0, true},
        {"buffer 4, input three frames ago", 4, 8, 3, 0, 0, 0, false},
        {"not the last frame", 0, 11, 2, 0, 0, 0, false},
        {"needs a hit, none", 0, 11, 3, 1, 0, 0, false},
        {"needs a hit, connected", 0, 11, 3, 1, 1, 0, true},
        {"needs a skill it lacks", 0, 11, 3, 0, 0, 5, false},
    };
    for (const auto& c : cases) {
        resetAll();
        SetUp();
        defineGroup(1, 1, 3);
        defineGroup(2, 4, 9999);
        aniGotoAmount[kSet][1][1] = 1;
        aniGotoKey[kSet][1][1][1] = kAttackKey;
        aniGotoAni[kSet][1][1][1] = 2;
        aniGotoGroup[kSet][1][1][1] = 4;
        aniGotoBuffer[kSet][1][1][1] = c.gotoBuffer;
        aniGotoOnHit[kSet][1][1][1] = c.onHit;
        aniGotoSkill[kSet][1][1][1] = c.skill;
        start(1);
        // Set after start, which would put the count back to 0. The goto looks at the count before
        // it advances: 3 equals the length and fires, whereas 2 would reach 3 only during this
        // step and does not.
        zGroupSeq[kGuy] = c.groupSeq;
        zAttackHitBuf[kGuy] = c.attackBuf;
        zBlowConnected[kGuy] = c.connected;
        doAnimation(kGuy);
        EXPECT_EQ(zAniType[kGuy], c.fires ? 2 : 1) << c.name;
        EXPECT_EQ(zCurGroup[kGuy], c.fires ? 4 : 1) << c.name;
        if (c.fires) {
            // The target group plays its first frame in the same step as the jump.
            EXPECT_EQ(zGroupSeq[kGuy], 1) << c.name;
        }
    }
}

TEST_F(AnimationEngineTest, AGotoAtTheLastFrameOfHitStopLeavesTheFrozenGroup) {
    defineGroup(1, 1, 5);
    defineGroup(1, 2, 9999);
    aniGotoAmount[kSet][1][1] = 1;
    aniGotoKey[kSet][1][1][1] = kAttackKey;
    // The goto animation stays 0, which means the current animation, so only the group changes.
    aniGotoGroup[kSet][1][1][1] = 2;
    start(1);
    zGroupSeq[kGuy] = 2;
    zAttackHitBuf[kGuy] = 11;
    zBlowStill[kGuy] = 1;
    zBlowStillTime[kGuy] = 3;
    // The first step brings the hit-stop to frame 2 of 3 and nothing happens. The second brings it
    // to 3, its last frame, and the goto fires although the group's count of 2 is far from its
    // length of 5.
    zBlowStillSeq[kGuy] = 1;
    doAnimation(kGuy);
    EXPECT_EQ(zCurGroup[kGuy], 1);  // hit-stop frame 2 of 3
    doAnimation(kGuy);
    EXPECT_EQ(zCurGroup[kGuy], 2);
    EXPECT_EQ(zGroupSeq[kGuy], 0);  // still frozen: the count does not advance
}

TEST_F(AnimationEngineTest, AGroupLoopRepeatsItsCountEnteringAtFrameOne) {
    defineGroup(1, 1, 0);
    defineGroup(1, 2, 1);
    defineGroup(1, 3, 5);
    // The loop is tied to frame 5 of group 3, which is also the group's length, so it is taken
    // when the group is about to run out. After three jumps back to group 2 the count is used up,
    // and the animation ends because group 3 is the last.
    aniLoopFrame[kSet][1][3] = 5;
    aniLoopGroup[kSet][1][3] = 2;
    aniLoopCount[kSet][1][3] = 3;
    start(1);
    int loops = 0;
    int previous = 1;
    for (int f = 1; f <= 100 && !ended(); ++f) {
        doAnimation(kGuy);
        if (previous == 3 && zCurGroup[kGuy] == 2) {
            ++loops;
            // A normal change of group would show 1 here; a loop enters at 1 and then counts the
            // frame, which gives 2.
            EXPECT_EQ(zGroupSeq[kGuy], 2);  // entered at 1, then counted
        }
        previous = zCurGroup[kGuy];
    }
    EXPECT_EQ(loops, 3);
    EXPECT_TRUE(ended());
}

// A group number beyond the animation's count ends the animation when its time is up; a number
// outside the tables ends it at once.
TEST_F(AnimationEngineTest, BadGroupNumbersEndTheAnimation) {
    const struct {
        const char* name;
        int targetAni;
        int targetGroup;
        int framesPlayed;
    } cases[] = {
        {"group beyond the count", 0, 5, 3},
        {"last group of the tables", 0, kMaxAniGroups, 3},
        {"group 0", 0, 0, 0},
        {"group past the tables", 0, kMaxAniGroups + 1, 0},
        {"animation past the tables", kMaxAnimations + 1, 1, 0},
    };
    for (const auto& c : cases) {
        resetAll();
        SetUp();
        defineGroup(1, 1, 0);
        defineGroup(1, 2, 0);
        // Written straight into the tables and not through defineGroup, which would raise the
        // group amount above 2 and make these groups valid.
        for (int g : {5, kMaxAniGroups}) {
            aniGroupLength[kSet][1][g] = 2;
            EDani[kSet][1][g] = 1;
        }
        // Rule 3 sends group 1 to the bad target on the very first step. For group 5, that step
        // already plays its first frame; length 2 gives three frames, and the fourth step ends the
        // animation.
        aniEndRule[kSet][1][1] = 3;
        aniEndGotoAni[kSet][1][1] = c.targetAni;
        aniEndGotoGroup[kSet][1][1] = c.targetGroup;
        start(1);
        int frames = 0;
        // The loop steps before it tests, so a target that ends the animation at once gives 0
        // frames. The limit of 50 stops the loop if the animation does not end.
        for (doAnimation(kGuy); !ended() && frames < 50; doAnimation(kGuy))
            ++frames;
        EXPECT_EQ(frames, c.framesPlayed) << c.name;
        expectFinished(1);
    }
}

TEST_F(AnimationEngineTest, AnAnimationOutsideTheTablesOnlyEnds) {
    groupamount[kSet][1] = 45;  // a count beyond the tables
    // The last group of the tables runs out at once. By the amount of 45 there would be a next
    // group, so the engine must also check the size of the tables before it moves on.
    aniGroupLength[kSet][1][kMaxAniGroups] = 0;
    for (const auto& [ani, group] :
         {std::pair{kMaxAnimations + 1, 1}, std::pair{-3, 1}, std::pair{1, kMaxAniGroups}}) {
        setAnimation(kGuy, ani, group);
        for (int f = 1; f <= 3 && !ended(); ++f)
            doAnimation(kGuy);
        EXPECT_TRUE(ended()) << ani << "," << group;
        // setAnimation keeps the bad number, unlike a goto to an animation past the tables, which
        // leaves the old one in place.
        EXPECT_EQ(zAniType[kGuy], ani);
    }
}

// A tumble gives way to the death groups too; once they play, they run on.
TEST_F(AnimationEngineTest, LifeRunningOutStartsTheDeathGroupsOnceWhateverPlays) {
    knockRule = 2;
    // In animation 24, group 2 stands for the tumble, and 30 and 31 are the death groups. All have
    // length 9999, so none can run out between the two steps.
    for (int group : {2, 30, 31})
        defineGroup(24, group, 9999);
    defineGroup(1, 1, 9999);
    const struct {
        int ani;
        int group;
        int expectedGroup;
    } cases[] = {{1, 1, 30}, {24, 2, 30}, {24, 30, 30}, {24, 31, 31}};
    for (const auto& c : cases) {
        start(c.ani, c.group);
        // Set after start and again for each case, so it is the step that finds the life gone.
        zLife[kGuy] = 0;
        doAnimation(kGuy);
        doAnimation(kGuy);
        EXPECT_EQ(zAniType[kGuy], 24);
        EXPECT_EQ(zCurGroup[kGuy], c.expectedGroup);
        // The first step starts or continues the death group with a count of 1 and the second
        // brings it to 2. If the second step started the group again, the count would fall short
        // of 2.
        EXPECT_EQ(zGroupSeq[kGuy], 2) << "the death group is not started again";
        EXPECT_EQ(zDying[kGuy], 1);
        EXPECT_EQ(zIntangible[kGuy], 1);
    }
}

// Flying, walking, pushed back from a block and held by a grab all at once: his life runs out
// and nothing carries him on; his holder lets go.
TEST_F(AnimationEngineTest, ACharacterOutOfLifeIsLetGoAndCarriedNoFurther) {
    constexpr int kHolder = 3;
    knockRule = 2;
    defineGroup(24, 30, 9999);
    // The grab is entered on both sides, with the holder naming his victim and the victim his
    // holder; the checks below expect both sides to be undone.
    zOn[kHolder] = 1;
    zHolding[kHolder] = 1;
    zHoldVictim[kHolder] = kGuy;
    zGrabbed[kGuy] = 1;
    zGrabbedBy[kGuy] = kHolder;
    zHit[kGuy] = 1;
    zLeapSeq[kGuy] = 5;
    zFallTime[kGuy] = 30.0f;
    zFallXspeed[kGuy] = 8.0f;
    zSpeedX[kGuy] = 4.0f;
    zBlocked[kGuy] = 1;
    // A life below 0 counts as run out, just like 0.
    zLife[kGuy] = -3;
    doAnimation(kGuy);
    EXPECT_EQ(zCurGroup[kGuy], 30);
    EXPECT_EQ(zHolding[kHolder], 0);
    EXPECT_EQ(zHoldVictim[kHolder], 0);
    EXPECT_EQ(zGrabbed[kGuy], 0);
    EXPECT_EQ(zHit[kGuy], 0) << "no flight: he drops where he is";
    EXPECT_EQ(zFallXspeed[kGuy], 0.0f);
    EXPECT_EQ(zSpeedX[kGuy], 0.0f);
    EXPECT_EQ(zBlocked[kGuy], 0);
}

TEST_F(AnimationEngineTest, ABlowIsLiveUntilTheLastFrameOfTheLastAttackGroup) {
    defineGroup(3, 1, 2);
    defineGroup(3, 2, 2);
    for (int g : {1, 2}) {
        aniAttack[kSet][3][g] = 1;
        // The fraction shows how the damage becomes an int: 7.9 is cut to 7, not rounded to 8.
        aniDamage[kSet][3][g] = 7.9f;
        aniAtkCircleAmount[kSet][3][g] = 1;
        aniAtkCircleD[kSet][3][g][1] = 20;
    }
    start(3);
    int live[6] = {};
    for (int& frame : live) {
        doAnimation(kGuy);
        frame = zBlowActive[kGuy];
    }
    // Group 1 is followed by an attack group, so its last frames are live too; the last group
    // stops being live once its count reaches its length.
    const int expected[6] = {1, 1, 1, 1, 0, 0};
    for (int f = 0; f < 6; ++f)
        EXPECT_EQ(live[f], expected[f]) << "frame " << f + 1;
    EXPECT_EQ(zBlowDamage[kGuy], 7);
    EXPECT_EQ(zAtkCircleD[kGuy][1], 20);
}

TEST_F(AnimationEngineTest, LoadGroupBoxesCopiesTheGroupsAttackCircles) {
    aniAtkCircleAmount[kSet][5][2] = 2;
    aniAtkCircleX[kSet][5][2][2] = 30;
    aniAtkCircleY[kSet][5][2][2] = 40;
    aniAtkCircleD[kSet][5][2][2] = 25;
    aniAtkCircleExtra[kSet][5][2][2] = 1;
    // A value other than the group's 2 shows that the function copies the circles but not their
    // amount.
    zAtkCircleAmount[kGuy] = 7;
    EXPECT_EQ(loadGroupBoxes(kGuy, 5, 2), 1);
    EXPECT_EQ(zAtkCircleX[kGuy][2], 30);
    EXPECT_EQ(zAtkCircleY[kGuy][2], 40);
    EXPECT_EQ(zAtkCircleD[kGuy][2], 25);
    EXPECT_EQ(zAtkCircleExtra[kGuy][2], 1);
    EXPECT_EQ(zAtkCircleAmount[kGuy], 7);  // left as it is
    // Four ways to get 0: a group without attack circles, an animation past the tables, a group
    // past the tables, and animation 0.
    for (const auto& [ani, group] : {std::pair{5, 1}, std::pair{kMaxAnimations + 1, 2},
                                     std::pair{5, kMaxAniGroups + 1}, std::pair{0, 2}}) {
        EXPECT_EQ(loadGroupBoxes(kGuy, ani, group), 0) << ani << "," << group;
    }
}

TEST_F(AnimationEngineTest, AWormFollowerWhoseLeaderIsGoneStartsToDie) {
    defineGroup(1, 1, 9999);
    start(1);
    // Slot 3 has not been switched on since the reset, so the leader counts as gone.
    zWormLeader[kGuy] = 3;
    doAnimation(kGuy);
    EXPECT_EQ(zWormLeader[kGuy], 0);
    EXPECT_EQ(zLife[kGuy], 0);
    EXPECT_EQ(zAniType[kGuy], 24);
    EXPECT_EQ(zCurGroup[kGuy], 30);
    // The death group has been started but not yet counted in this step. In the tests where the
    // life is already gone before the step, its first frame is counted at once.
    EXPECT_EQ(zGroupSeq[kGuy], 0);
}

TEST_F(AnimationEngineTest, TheTraceAndAMissingImageArePrinted) {
    // The group is set up by hand because defineGroup would give it an image, and the report
    // appears only while EDani is 0.
    aniGroupLength[kSet][2][1] = 9999;
    groupamount[kSet][2] = 1;
    aniState[kSet][2][1] = 4;
    start(2);
    EXPECT_EQ(printed([] { doAnimation(kGuy); }),
              "     GENERIC BLOW#=1 Guy=0, zcurgroup(n)=1, zgroupSeq(n)=1 zanitype=2\n"
              "groupamount=1 EDani=0, EDframe=0\nlast ani:0, last group:0\nzonPlat:0\n");
    traceAni = 1;
    // With an image in place the report stays away, so only the trace is printed. The trace comes
    // twice for one step, before and after the count advances, which is why groupSeq reads 1 and
    // then 2.
    EDani[kSet][2][1] = 3;
    EXPECT_EQ(printed([] { doAnimation(kGuy); }),
              "#1-anitype=2,curGroup=1,groupSeq=1,zblow=1\nzAniState = MIDAIR\n"
              "zDoingState = DOING_NOTHING\n"
              "#1-anitype=2,curGroup=1,groupSeq=2,zblow=1\nzAniState = MIDAIR\n"
              "zDoingState = DOING_NOTHING\n");
    // traceAni is global, so it is switched off again here to keep the trace out of the output of
    // later steps.
    traceAni = 0;
}

}  // namespace
