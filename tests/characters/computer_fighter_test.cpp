/*
 * Checks what a computer fighter decides in one frame, and the target searches behind it. A scene
 * is built directly in the global tables, think clears the control flags and runs fighterAI once,
 * and pressed turns the resulting flags into a short text to compare. A case is thus one change to
 * a standard scene plus the keys it should lead to. Loops call SetUp again for each case so that
 * nothing carries over. Frame phases are set by hand to switch the periodic decisions on or off,
 * and the random generator is seeded where a draw could change the result.
 */
#include "characters/computer_fighter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "platform/numbers.h"
#include "shared/camera_state.h"
#include "shared/constant_tables.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/slot_counts.h"
#include "shared/versus_settings.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "world/platform_grid.h"
#include "world/platforms.h"
#include "world/zones.h"

namespace {

class NearestEnemyTest : public testing::Test {
  protected:
    void SetUp() override { resetGameTables(); }
    void TearDown() override { resetGameTables(); }

    // A living character of the team and type, 100 px tall, its middle 50 px above (x, y).
    static void placeGuy(int guy, int team, float x, float y, int type = 1) {
        // Raised to the highest slot placed and never lowered, so characters can be placed in any
        // order.
        zzamount = std::max(zzamount, guy);
        zOn[guy] = 1;
        zLife[guy] = 100;
        zTeam[guy] = team;
        curGuy[guy] = type;
        zx[guy] = x;
        zy[guy] = y;
        zBoxHeight[guy] = 100;
    }
};

TEST_F(NearestEnemyTest, TheNearestLivingTargetOfAnotherTeamWinsAndTiesGoToTheLowerSlot) {
    placeGuy(1, 1, 0.0f, 50.0f);     // the searcher, at its own middle
    placeGuy(2, 2, 100.0f, 50.0f);   // 100 away
    placeGuy(3, 2, -100.0f, 50.0f);  // as far: the lower slot keeps it
    placeGuy(4, 1, 10.0f, 50.0f);    // own team
    placeGuy(5, 2, 0.0f, 60.0f);     // feet 60 away, middle 10 away: it counts
    // After the searcher come the point to measure from, the wanted type with 0 for any, and a 1
    // if the searcher is an object instead of a character.
    EXPECT_EQ(nearestEnemy(1, 0, 0, 0, 0), 5);

    struct Case {
        const char* what;
        int* field;
        int value;
    };
    // Each case takes slot 5 out of the search. Slots 2 and 3 then tie at 100 px and the lower
    // number wins.
    const Case excluded[] = {
        {"dead", &zLife[5], 0},
        {"never a target", &zNotTarget[5], 1},
        {"out of play", &zOn[5], 0},
    };
    for (const Case& c : excluded) {
        const int kept = *c.field;
        *c.field = c.value;
        // The field is put back afterwards, so the next case again differs from the scene in one
        // value.
        EXPECT_EQ(nearestEnemy(1, 0, 0, 0, 0), 2) << c.what;
        *c.field = kept;
    }
    EXPECT_EQ(nearestEnemy(1, 0, 0, 7, 0), 0) << "no character of type 7";
    // The type filter goes before distance: slot 3 now wins although slot 5 is nearer and slot 2
    // is as near with a lower number.
    curGuy[3] = 7;
    EXPECT_EQ(nearestEnemy(1, 0, 0, 7, 0), 3);
}

TEST_F(NearestEnemyTest, AnObjectSearchesByItsTeamAndSkipsItsOwner) {
    constexpr int kObj = 2;  // the same number as a character slot
    objTeam[kObj] = 1;
    objOwner[kObj] = 4;
    placeGuy(2, 2, 500.0f, 50.0f);  // not the object itself: a candidate
    placeGuy(3, 1, 10.0f, 50.0f);   // the object's team
    placeGuy(4, 2, 20.0f, 50.0f);   // its owner, whatever its team
    // Slot 3 is 10 px and slot 4 only 20 px to the side, but team and ownership rule them out,
    // which leaves slot 2 at 500.
    EXPECT_EQ(nearestEnemy(kObj, 0, 0, 0, 1), 2);
    // With the last candidate on the object's own team nobody is left, and the result is 0.
    zTeam[2] = 1;
    EXPECT_EQ(nearestEnemy(kObj, 0, 0, 0, 1), 0);
}

// A fighter in slot 5 and player 1 in front of it, 70 px to its left, both standing in an arena
// zone inside the view. The fighter plays at level 5 and means to strike with animation 3,
// whose first group reaches 60 px, 80 px with the target's half width.
class FighterTest : public testing::Test {
  protected:
    static constexpr int kFighter = 5;
    static constexpr int kTarget = 1;
    static constexpr int kMoveAni = 3;

    void SetUp() override {
        resetGameTables();
        viewLeft = 0.0f;
        viewRight = 1024.0f;
        viewTop = 0.0f;
        viewBottom = 768.0f;
        // Tests that want the fighter to plan a new move set this to 1. Otherwise the move planned
        // below stays, and a strike depends on the scene alone.
        framePhase3 = 2;  // no new move
        framePhase9 = 1;  // no target search
        zzamount = kFighter;
        stand(kFighter, 2, 500.0f);
        stand(kTarget, 100, 430.0f);
        zai[kFighter] = 1;
        // Two separate levels: aiLevel is what the fighter is set to, while aiCurLevel goes with
        // the planned move and changes when a new one is picked.
        aiLevel[kFighter] = 5;
        aiCurLevel[kFighter] = 5;
        aiTarget[kFighter] = kTarget;
        zface[kFighter] = kFaceLeft;
        zAniSet[kFighter] = 1;
        nextBlow[kFighter] = ATTACK_STILL;
        nextBlowAni[kFighter] = kMoveAni;
        aniReach[1][kMoveAni][1] = 60;
        aiZoneAmount = 1;
        // Spans x from -1000 to 3000 and y from 0 to 1000, so both characters are well inside.
        // With 0 for on, it allows fighting but sends nobody out.
        zone(1, -1000, 0, 4000, 1000, 0, 0);
    }
    void TearDown() override { resetGameTables(); }

    static void stand(int guy, int team, float x) {
        zOn[guy] = 1;
        zLife[guy] = 100;
        zTeam[guy] = team;
        zx[guy] = x;
        // Feet at 500 and a height of 100 put the middle at 450, the height at which
        // throwAtFighter places its objects.
        zy[guy] = 500.0f;
        zonPlat[guy] = 1;
        zBoxHeight[guy] = zBaseHeight[guy] = 100;
        zWidth[guy] = 40;
        zHalfWidth[guy] = 20;
        zAniType[guy] = kAniAirborne;
        zCurGroup[guy] = 1;
    }

    static void zone(int z, int x, int y, int w, int h, int on, int jumpDir) {
        // The tables hold the left edge twice and the right edge ready computed. They have to be
        // written together, or the zone would have a different extent depending on which table is
        // read.
        aiZoneX[z] = aiZoneLeft[z] = x;
        aiZoneRight[z] = x + w;
        aiZoneW[z] = w;
        aiZoneY[z] = y;
        aiZoneH[z] = h;
        aiZoneOn[z] = on;
        aiZoneJumpDir[z] = jumpDir;
    }

    // One frame of the fighter, on flags the controls have just cleared.
    // With the threats listed, as the computer players of a frame decide, or scanned slot by slot.
    static void think(bool threatsListed = false) {
        // Only the flags of this frame are cleared. Buffers such as zAttackHitBuf keep their
        // values from one call to the next unless SetUp runs in between.
        for (int* flag : {zUpHold, zDownHold, zLeftHold, zRightHold, zJumpHold, zBlockHold,
                          zAttackHit, zSpecialHit, zJumpHit, zLeftHit, zRightHit, zAnyKey})
            flag[kFighter] = 0;
        // Opened only now, when the scene is complete, and closed after the decision, so a list
        // from one frame is never used for a scene changed since.
        if (threatsListed) openThreatList();
        // The target is read before the call; fighterAI may replace aiTarget itself, which then
        // counts from the next frame.
        fighterAI(kFighter, aiTarget[kFighter]);
        closeThreatList();
    }

    // Object `obj`, thrown by the target, `distance` px right of the fighter at its middle.
    static void throwAtFighter(int obj, float distance) {
        // The object gets what it needs to be a threat: it is on, hurts, does damage and belongs
        // to an enemy. Tests take one of these away to make it harmless.
        objAmount = std::max(objAmount, obj);
        objOn[obj] = 1;
        objDamage[obj] = 10;
        objHurt[obj] = 1;
        objOwner[obj] = kTarget;
        xobj[obj] = zx[kFighter] + distance;
        yobj[obj] = 450.0f;
    }

    // The fighter's flags as a short text: held U D L R J B, pressed a s j l r.
    static std::string pressed() {
        const int g = kFighter;
        std::string keys;
        // The order of this table fixes the order of the letters, so holding left and attacking
        // always reads "La". zAnyKey is not part of the text.
        const std::pair<const int*, char> flags[] = {
            {zUpHold, 'U'},   {zDownHold, 'D'},  {zLeftHold, 'L'},  {zRightHold, 'R'},
            {zJumpHold, 'J'}, {zBlockHold, 'B'}, {zAttackHit, 'a'}, {zSpecialHit, 's'},
            {zJumpHit, 'j'},  {zLeftHit, 'l'},   {zRightHit, 'r'}};
        for (const auto& [flag, name] : flags)
            if (flag[g] == 1) keys += name;
        return keys;
    }
};

TEST_F(FighterTest, ItStrikesATargetInReachOnlyWhenLevelZoneAndTargetAllow) {
    struct Case {
        const char* what;
        void (*change)();
        std::string keys;
    };
    // The fighter stands at 500, so a target at 420 is exactly 80 px away and still hit, while 419
    // makes 81. Height is not treated evenly: feet 100 px higher are within reach, feet 21 px
    // lower are not. Facing away costs the frame, as the fighter only turns.
    const Case cases[] = {
        {"in reach", [] {}, "a"},
        {"level 5 reaches the full 80 px", [] { zx[kTarget] = 420.0f; }, "a"},
        {"beyond the reach", [] { zx[kTarget] = 419.0f; }, ""},
        {"below level 5 it closes in 10 px further",
         [] {
             // 75 px away: inside the full 80 px, but outside the 70 px that are left below level
             // 5.
             aiLevel[kFighter] = 4;
             zx[kTarget] = 425.0f;
         },
         ""},
        {"a current level of 3", [] { aiCurLevel[kFighter] = 3; }, ""},
        {"outside every AI zone", [] { aiZoneAmount = 0; }, ""},
        {"the zone's edge is outside it", [] { zone(1, 500, 0, 100, 1000, 0, 0); }, ""},
        {"an invulnerable target", [] { zInvulnerable[kTarget] = 1; }, ""},
        {"facing away", [] { zface[kFighter] = kFaceRight; }, "L"},
        {"feet a body height higher", [] { zy[kTarget] = 400.0f; }, "a"},
        {"feet 21 px lower", [] { zy[kTarget] = 521.0f; }, ""},
        {"a type without the move", [] { nextBlowAni[kFighter] = 0; }, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        c.change();
        think();
        EXPECT_EQ(pressed(), c.keys) << c.what;
    }
}

TEST_F(FighterTest, AtLevelZeroItDoesNothingAtAll) {
    aiLevel[kFighter] = 0;
    // A target out of play is normally replaced at the end of the frame. That it stays here shows
    // that level 0 ends the decision before that point.
    zOn[kTarget] = 0;
    think();
    EXPECT_EQ(pressed(), "");
    EXPECT_EQ(zAnyKey[kFighter], 0);
    EXPECT_EQ(aiTarget[kFighter], kTarget) << "not even a new target";
}

TEST_F(FighterTest, EachMovePressesItsInputs) {
    struct Case {
        int blow;
        std::string keys;
    };
    // The target stands to the left: a dash or a step toward it goes left.
    const Case cases[] = {
        {ATTACK_STILL, "a"}, {AIR_STILL, "a"},     {ATTACK_FORWARD, "La"}, {ATTACK_UP, "Ua"},
        {ATTACK_DOWN, "Da"}, {SPECIAL_STILL, "s"}, {SPECIAL_SUPER, "s"},   {SPECIAL_FORWARD, "Ls"},
        {SPECIAL_UP, "Us"},  {SPECIAL_DOWN, "Ds"},
    };
    for (const Case& c : cases) {
        SetUp();
        nextBlow[kFighter] = c.blow;
        think();
        EXPECT_EQ(pressed(), c.keys) << "move " << c.blow;
        // Both button buffers are filled whichever button the move uses. The left buffer is filled
        // for the forward attack alone: its dash goes through the buffer, not through the pressed
        // flag, so no "l" appears in the text.
        EXPECT_EQ(zAttackHitBuf[kFighter], 12);
        EXPECT_EQ(zSpecialHitBuf[kFighter], 12);
        EXPECT_EQ(zLeftHitBuf[kFighter], c.blow == ATTACK_FORWARD ? 12 : 0);
    }
}

TEST_F(FighterTest, NewMovesComeAtTheLevelsTheFighterMayPlay) {
    zAniAttackStill[kFighter] = 1;
    zAniAttackForward[kFighter] = 2;
    zAniSpecialForward[kFighter] = 11;
    for (int level : {1, 3, 5}) {
        SetUp();
        aiLevel[kFighter] = level;
        zAniSpecialForward[kFighter] = 11;
        framePhase3 = 1;
        // Both start outside the range of levels, so the first move picked replaces them.
        int lowest = 9;
        int highest = 0;
        // A fixed seed for each level makes the 600 frames run the same way every time.
        SeedRnd(level);
        for (int frame = 0; frame < 600; ++frame) {
            // Cleared before each frame, so a nonzero move afterwards is one picked in this frame;
            // frames without a pick are skipped below.
            aiCurLevel[kFighter] = 0;
            nextBlow[kFighter] = 0;
            think();
            if (nextBlow[kFighter] == 0) continue;
            lowest = std::min(lowest, aiCurLevel[kFighter]);
            highest = std::max(highest, aiCurLevel[kFighter]);
            EXPECT_NE(nextBlow[kFighter], AIR_STILL);
            if (nextBlow[kFighter] == SPECIAL_FORWARD) {
                EXPECT_EQ(nextBlowAni[kFighter], 11);
            }
        }
        EXPECT_EQ(lowest, level);
        // Moves come from the fighter's own level upwards. Level 3 yields 3 to 5, while level 1
        // yields 1 to 4 and never reaches 5.
        EXPECT_EQ(highest, level == 1 ? 4 : 5);
    }
}

TEST_F(FighterTest, ALungeTowardAnEnabledZoneBecomesAForwardAttack) {
    zAniAttackForward[kFighter] = 2;
    zAniSpecialForward[kFighter] = 11;
    framePhase3 = 1;
    aiZoneAmount = 2;
    zone(2, 250, 0, 60, 1000, 1, kFaceRight);  // an edge 200 px ahead of the fighter
    // No seed is needed, because the check has to hold for any draw. The many frames give the
    // picker plenty of chances to choose the forward special.
    for (int frame = 0; frame < 2000; ++frame) {
        think();
        EXPECT_NE(nextBlow[kFighter], SPECIAL_FORWARD);
        if (nextBlow[kFighter] == ATTACK_FORWARD) {
            // The animation has to change along with the move: 2 belongs to the forward attack, 11
            // to the special it replaces.
            EXPECT_EQ(nextBlowAni[kFighter], 2);
        }
    }
}

TEST_F(FighterTest, AnEnabledZoneSendsItOutTheWayTheZonePoints) {
    struct Case {
        int on;
        int jumpDir;
        bool airborneFalling;
        std::string keys;
    };
    // With 1 the zone acts on the ground and in the air, with 2 only on a falling fighter. A zone
    // that acts settles the frame even when it gives no direction, so the target in reach is not
    // struck.
    const Case cases[] = {
        {1, kFaceRight, false, "Rj"},
        {1, kFaceLeft, true, "Lj"},
        {1, 0, false, ""},  // no direction: it presses nothing and does nothing else
        {2, kFaceRight, true, "Rj"},
        {2, kFaceRight, false, "a"},  // only while falling; otherwise it fights on
    };
    for (const Case& c : cases) {
        SetUp();
        aiZoneAmount = 2;
        // Covers the fighter together with zone 1, which is off and must not hold it back.
        zone(2, 0, 0, 1024, 768, c.on, c.jumpDir);
        if (c.airborneFalling) {
            zonPlat[kFighter] = 0;
            // A negative speed means coming down.
            zFallYspeed[kFighter] = -3.0f;
        }
        think();
        EXPECT_EQ(pressed(), c.keys) << "on " << c.on << " direction " << c.jumpDir;
    }
}

TEST_F(FighterTest, ItChasesATargetFartherThanAHundredPixels) {
    zx[kTarget] = 300.0f;
    think();
    EXPECT_EQ(pressed(), "L");
    // 101 px away, just past the limit. The fighter is turned to the right first, so the expected
    // key is for walking, not for turning round.
    zx[kTarget] = 601.0f;
    zface[kFighter] = kFaceRight;
    think();
    EXPECT_EQ(pressed(), "R");
}

TEST_F(FighterTest, ProjectilesOfEnemiesAreDodgedWithinTheirRange) {
    struct Case {
        const char* what;
        int aiLevel;
        int aiCurLevel;
        float distance;
        int unblockable;
        std::string keys;
    };
    // A dodge settles the frame: the target in reach is not struck.
    const Case cases[] = {
        {"within 160 px", 5, 5, 150.0f, 0, ""},
        {"beyond 160 px", 5, 5, 170.0f, 0, "a"},
        {"unblockable at 200 px, level 3", 3, 4, 200.0f, 1, "Ll"},
        {"unblockable at 200 px, level 2", 2, 4, 200.0f, 1, "a"},
        {"unblockable, current level 3", 3, 3, 200.0f, 1, ""},
    };
    // Listing the threats is another way to the same answer, so both ways must give the same keys
    // in every case.
    for (const bool listed : {false, true}) {
        for (const Case& c : cases) {
            SetUp();
            aiLevel[kFighter] = c.aiLevel;
            aiCurLevel[kFighter] = c.aiCurLevel;
            throwAtFighter(1, c.distance);
            objUnblockable[1] = c.unblockable;
            SeedRnd(2);  // no 1 in 40 dash for the blockable ones
            think(listed);
            EXPECT_EQ(pressed(), c.keys) << c.what << (listed ? ", listed" : "");
        }
    }
}

// An unblockable object, harmless or not, widens the lookout for the slots after its own.
TEST_F(FighterTest, AnUnblockableObjectWidensTheLookoutForTheSlotsAfterIt) {
    for (const bool listed : {false, true}) {
        // The blockable object in slot 2 is 200 px away, beyond its usual 160. An unblockable one
        // in slot 1 is met first and widens the range, so slot 2 is dodged and no blow falls. In
        // slot 3 it comes too late to matter. A threat list therefore has to keep the slot order
        // and the effect of objects that do no harm themselves.
        for (const int unblockable : {1, 3}) {
            SetUp();
            aiLevel[kFighter] = 3;
            aiCurLevel[kFighter] = 4;
            throwAtFighter(2, 200.0f);
            objUnblockable[unblockable] = 1;
            objOn[unblockable] = 1;
            // The same in both cases, so the only difference between them is the slot of the
            // unblockable object.
            objAmount = 3;
            SeedRnd(2);
            think(listed);
            EXPECT_EQ(pressed(), unblockable == 1 ? "" : "a")
                << "unblockable in slot " << unblockable << (listed ? ", listed" : "");
        }
    }
}

TEST_F(FighterTest, HarmlessOrFriendlyObjectsAreNotDodged) {
    struct Case {
        const char* what;
        void (*change)();
    };
    // At 50 px the object would be dodged, so an "a" shows that the change made the fighter ignore
    // it. The last case puts the object 161 px below the feet at 500.
    const Case cases[] = {
        {"own team", [] { objOwner[1] = 6; }},
        {"passes through characters", [] { objGhostToPlayer[1] = 1; }},
        {"not hurting", [] { objHurt[1] = 0; }},
        {"no damage", [] { objDamage[1] = 0; }},
        {"its class cannot hurt the fighter", [] { zImmuneClass[kFighter] = objClass[1] = 3; }},
        {"the fighter is invincible", [] { zInvincible[kFighter] = 1; }},
        {"too low", [] { yobj[1] = 661.0f; }},
    };
    for (const bool listed : {false, true}) {
        for (const Case& c : cases) {
            SetUp();
            // A teammate in slot 6, needed as the owner in the first case. The team of an object
            // is judged through its owner here.
            zOn[6] = 1;
            zTeam[6] = 2;
            throwAtFighter(1, 50.0f);
            c.change();
            think(listed);
            EXPECT_EQ(pressed(), "a") << c.what << (listed ? ", listed" : "");
        }
    }
}

TEST_F(FighterTest, TheTargetOnScreenIsTheNearestEnemyThatMayBeTargeted) {
    stand(2, 100, 700.0f);   // 200 px away
    stand(3, 100, 300.0f);   // as far: the lower slot keeps it
    stand(4, 100, 1150.0f);  // outside the view and the 100 px margin
    stand(6, 100, 520.0f);   // a helper
    stand(7, 100, 480.0f);   // never a target
    stand(8, 2, 510.0f);     // its own team
    zIsHelper[6] = 1;
    zNotTarget[7] = 1;
    zzamount = 8;
    zOn[kTarget] = 0;
    // The return value only says whether someone was found; the slot itself goes into aiTarget.
    EXPECT_EQ(nearestEnemyOnScreen(kFighter, 100), 1);
    EXPECT_EQ(aiTarget[kFighter], 2);
    zx[4] = 1123.0f;          // inside the margin, and nearer
    // The view with its margin runs from -100 to 1124. These two are now 1 px outside it and slot
    // 4 is 1 px inside, so slot 4 is the one left.
    zx[2] = zx[3] = -101.0f;  // now outside
    nearestEnemyOnScreen(kFighter, 100);
    EXPECT_EQ(aiTarget[kFighter], 4);
    // An intangible fighter finds nobody, and the search also clears the target it had.
    zIntangible[kFighter] = 1;
    EXPECT_EQ(nearestEnemyOnScreen(kFighter, 100), 0);
    EXPECT_EQ(aiTarget[kFighter], 0);
}

TEST_F(FighterTest, ALostTargetIsReplacedAtTheEndOfTheFrame) {
    stand(2, 100, 800.0f);
    zzamount = 5;
    // The periodic search is off in this scene, so a new target can only come from the old one
    // being lost. It is chosen after the frame's decisions, which is why no key is pressed yet.
    zOn[kTarget] = 0;
    think();
    EXPECT_EQ(aiTarget[kFighter], 2);
    EXPECT_EQ(pressed(), "");
}

TEST_F(FighterTest, PlayerAndTypeSearchesChooseAmongTheirOwn) {
    stand(2, 100, 450.0f);
    stand(3, 2, 490.0f);
    // Marks slot 2 as played by the computer. The general search still takes it as the nearest
    // enemy, but the search for players passes over it to slot 1.
    zai[2] = 1;
    curGuy[3] = 9;
    EXPECT_EQ(nearestEnemy(kFighter, 500, 450, 0, 0), 2);
    EXPECT_EQ(nearestPlayerEnemy(kFighter, 500, 450, 0, 0), 1);
    // This search has no searcher to leave out and looks at no team, so the fighter itself wins,
    // with its middle right at the point.
    EXPECT_EQ(nearestCharOfType(500, 450, 0, 0), kFighter);
    EXPECT_EQ(nearestCharOfType(500, 450, 9, 0), 3);
}

TEST_F(FighterTest, HangingFromALedgeItClimbsWithAnAttack) {
    // Any platform number other than 0 means the fighter is hanging there.
    zLedgePlat[kFighter] = 3;
    think();
    EXPECT_EQ(pressed(), "a");
    EXPECT_EQ(zAttackHitBuf[kFighter], 12);
}

TEST_F(FighterTest, AJumpZoneLeadsItUpToALedgeOrAfterATargetAbove) {
    // The ledge is 500 - 350 = 150 px above the feet, between the minimum of 120 and the reach of
    // 250, so the jump is worth trying.
    zJumpReachX[kFighter] = 200;
    zJumpMinHeight[kFighter] = 120;
    zJumpReachY[kFighter] = 250;
    jumpZoneAmount = 1;
    jumpZoneLeft[1] = 450;
    jumpZoneRight[1] = 600;
    jumpZoneY[1] = 350;  // 150 above the feet
    jumpZoneH[1] = 200;
    jumpZoneKind[1] = 1;
    jumpZoneDir[1] = kFaceRight;
    think();
    EXPECT_EQ(pressed(), "URs") << "up + special toward the zone's direction";

    // Clears the zone kind and the jump reach as well. The zone is now an ordinary one, which
    // matters only if the target is high enough above the fighter.
    SetUp();
    jumpZoneAmount = 1;
    jumpZoneLeft[1] = 450;
    jumpZoneRight[1] = 600;
    jumpZoneY[1] = 350;
    jumpZoneH[1] = 200;
    jumpZoneHeight[1] = 80;
    zx[kTarget] = 300.0f;
    // 81 px higher than the fighter, just over the zone's 80. At 420 the difference is exactly 80,
    // and the fighter goes on walking without a jump.
    zy[kTarget] = 419.0f;
    think();
    EXPECT_EQ(pressed(), "Lj") << "the target stands more than 80 px higher";
    zy[kTarget] = 420.0f;
    think();
    EXPECT_EQ(pressed(), "L");
}

TEST_F(FighterTest, AHelperWhoseTimeIsUpDies) {
    zIsHelper[kFighter] = 1;
    zLifeTime[kFighter] = 2;
    // The count goes up to 3 in this frame and so passes the lifetime of 2, which puts the helper
    // into the death group of the tumble animation.
    zLifeSeq[kFighter] = 2;
    think();
    EXPECT_EQ(zLifeSeq[kFighter], 3);
    EXPECT_EQ(zAniType[kFighter], kAniTumble);
    EXPECT_EQ(zCurGroup[kFighter], kDeathGroup);
}

TEST_F(FighterTest, AMoveTableEntryOutsideTheAnimationsIsNoMove) {
    // Such an entry would index past the animation tables. It is reported in one line and replaced
    // by 0, which means that the type lacks the move, instead of keeping the animation planned
    // before.
    zAniAttackUp[kFighter] = 40;
    const std::vector<std::string> lines =
        linesOf(printed([] { pickBlowAni(kFighter, ATTACK_UP); }));
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(nextBlowAni[kFighter], 0);
}

TEST_F(FighterTest, ItDropsThroughOrStepsOffToATargetBelow) {
    constexpr int kFloor = 2;
    struct Case {
        const char* what;
        int oneWay;
        int noDrop;
        float targetX;
        std::string keys;
    };
    // The target stands 150 px lower, out of reach.
    const Case cases[] = {
        {"through a one-way floor, still walking to it", 1, 0, 300.0f, "DLj"},
        {"not through a floor that forbids it", 1, 1, 300.0f, "L"},
        {"not to a target too far aside", 1, 0, 239.0f, "L"},
        {"off solid ground when right above it", 0, 0, 460.0f, "Ll"},
        {"not off solid ground to a target aside", 0, 0, 300.0f, "L"},
    };
    for (const Case& c : cases) {
        SetUp();
        zPlatUnder[kFighter] = kFloor;
        platOneWay[kFloor] = c.oneWay;
        platNoDrop[kFloor] = c.noDrop;
        // A floor is either one-way or solid, so this follows from the case instead of being
        // listed in it.
        zOnSolidPlat[kFighter] = c.oneWay == 1 ? 0 : 1;
        zx[kTarget] = c.targetX;
        zy[kTarget] = 650.0f;
        zStepHeight[kTarget] = 20;
        think();
        EXPECT_EQ(pressed(), c.keys) << c.what;
    }
}

TEST_F(FighterTest, MovingHazardsAreJumpedOrWalkedOutFrom) {
    constexpr int kHazard = 3;
    struct Case {
        const char* what;
        float x;
        float y;
        float xSpeed;
        float ySpeed;
        int aiCurLevel;
        std::string keys;
    };
    // The fighter stands at x 500 and fills y 400 to 500. The sweeping hazard covers 530 to 630 at
    // leg height, so only its direction decides between a jump and a normal strike. The falling
    // one starts above the head: spanning 450 to 550 it has the fighter right below it, who blocks
    // and dashes out; starting at 500 it only touches him, and walking is enough.
    const Case cases[] = {
        {"sweeping toward it", 530.0f, 460.0f, -2.0f, 0.0f, 5, "j"},
        {"sweeping away from it", 530.0f, 460.0f, 2.0f, 0.0f, 5, "a"},
        {"coming down on it", 450.0f, 330.0f, 0.0f, 2.0f, 5, "LBl"},
        {"coming down beside it", 500.0f, 330.0f, 0.0f, 2.0f, 5, "L"},
        {"unseen at level 1", 530.0f, 460.0f, -2.0f, 0.0f, 1, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        gridCellWidth = gridCellHeight = 500;
        // The hazard is entered in a grid cell besides its platform tables. With cells of 500 px,
        // this one cell is enough for the scene.
        platGrid[2][2].push_back(TPlat::Create(kHazard));
        platOn[kHazard] = 1;
        platHazard[kHazard] = 1;
        platX[kHazard] = c.x;
        platY[kHazard] = c.y;
        platW[kHazard] = 100;
        platH[kHazard] = 40;
        platXspeed[kHazard] = c.xSpeed;
        platYspeed[kHazard] = c.ySpeed;
        // At a current level of 1 the hazard goes unnoticed, and the fighter does not strike
        // either, so nothing is pressed.
        aiCurLevel[kFighter] = c.aiCurLevel;
        think();
        EXPECT_EQ(pressed(), c.keys) << c.what;
    }
}

TEST_F(FighterTest, InSimpleVersusThePlayersButtonsOpenItsDecisions) {
    gameMode = kVersusBattleMode;
    vsSimple = 1;
    // The target is in reach and the standard scene would bring a blow, so the missing button is
    // what holds the fighter back.
    think();
    EXPECT_EQ(pressed(), "") << "no button: no blow";
    zVsButtonA[kFighter] = 1;
    think();
    EXPECT_EQ(pressed(), "a");
    zVsButtonB[kFighter] = 1;
    // Nine frames with both buttons held. The earlier frame with button A alone did not count, so
    // the counter stands at 9 and the next frame is the tenth.
    for (int frame = 1; frame < 10; ++frame)
        think();
    EXPECT_EQ(aiVsHoldSeq[kFighter], 9);
    think();
    EXPECT_EQ(pressed(), "Ds") << "both held for ten frames";
    // The counter starts over once the move is made, so holding on does not repeat it in the very
    // next frame.
    EXPECT_EQ(aiVsHoldSeq[kFighter], 0);
}

}  // namespace
