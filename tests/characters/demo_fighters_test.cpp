#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/character_type_files.h"
#include "characters/character_type_fixture.h"
#include "characters/character_types.h"
#include "characters/frame_image_files.h"
#include "platform/images.h"
#include "support/captured_output.h"
#include "support/game_run.h"

namespace {

// The fighters of the build's demo content: the types every level setup loads, and the first
// enemy (6).
constexpr int kDemoTypes[] = {1, 2, 5, 6, 10, 11};
constexpr int kEndOnLanding = 1;
// The take-offs of the jump: its own, and that of the jump that follows a move.
constexpr int kTakeOffs[] = {1, 14};

struct Role {
    int ani;
    int group;
};

// The animations and groups that the game's rules start by number.
constexpr Role kRoles[] = {{17, 1},  {24, 30}, {24, 1}, {13, 1},  {21, 1},
                           {22, 10}, {9, 20},  {16, 1}, {16, 10}, {18, 1},
                           {18, 15}, {19, 1},  {10, 1}, {15, 1},  {15, 15}};

// Loaded by the game's loader from a copy of the build's game folder.
class DemoFightersTest : public CharacterTypeTest {
  protected:
    void SetUp() override {
        CharacterTypeTest::SetUp();
        copyDemoContent(folder.path());
        printed([] {
            for (int type : kDemoTypes)
                loadCharType(type);
        });
    }

    static std::string where(int type, int ani, int group) {
        return "type " + std::to_string(type) + " animation " + std::to_string(ani) + " group " +
               std::to_string(group);
    }

    // True when `ani` (0: the same animation `from`) has a group `group` in the set.
    static bool exists(int set, int from, int ani, int group) {
        const int target = ani > 0 ? ani : from;
        return target <= kMaxAnimations && group >= 1 && group <= groupamount[set][target];
    }

    // The move-table animations of the type, and player 1's close attack.
    static std::vector<int> moves(int type) {
        return {guyAniAttackStill[type],  guyAniAttackForward[type],
                guyAniAttackUp[type],     guyAniAttackDown[type],
                guyAniAirStill[type],     guyAniAirForward[type],
                guyAniAirUp[type],        guyAniAirDown[type],
                guyAniSpecialStill[type], guyAniSpecialForward[type],
                guyAniSpecialUp[type],    guyAniSpecialDown[type],
                guyAniSpecialSuper[type], 10};
    }
};

TEST_F(DemoFightersTest, EveryTypeHasTheRoleAnimationsAndEveryGroupAPictureAndABody) {
    for (int type : kDemoTypes) {
        SCOPED_TRACE("type " + std::to_string(type));
        ASSERT_EQ(typeLoaded[type], 1);
        const int set = typeAniSet[type];
        EXPECT_NE(typeAvatar[type], 0);
        EXPECT_GT(guyBaseHeight[type], 0);
        for (const Role& role : kRoles)
            EXPECT_GE(groupamount[set][role.ani], role.group) << "animation " << role.ani;
        for (int ani = 1; ani <= kMaxAnimations; ++ani) {
            EXPECT_GE(groupamount[set][ani], 1) << "animation " << ani;
            for (int group = 1; group <= groupamount[set][ani]; ++group) {
                EXPECT_NE(frameImageAt(aniImgDir[set][ani][group], EDani[set][ani][group],
                                       EDframe[set][ani][group]),
                          0)
                    << where(type, ani, group);
                EXPECT_GT(aniBodyCircleAmount[set][ani][group], 0) << where(type, ani, group);
            }
        }
    }
}

TEST_F(DemoFightersTest, GotosLoopsEndRulesAndReactionsLeadToGroupsThatExist) {
    for (int type : kDemoTypes) {
        const int set = typeAniSet[type];
        EXPECT_TRUE(exists(set, 0, kAniTumble, guyBounceLandGroup[type])) << "type " << type;
        EXPECT_TRUE(exists(set, 0, kAniTumble, guySoftLandGroup[type])) << "type " << type;
        for (int ani = 1; ani <= kMaxAnimations; ++ani) {
            for (int group = 1; group <= groupamount[set][ani]; ++group) {
                SCOPED_TRACE(where(type, ani, group));
                for (int k = 1; k <= aniGotoAmount[set][ani][group]; ++k) {
                    EXPECT_TRUE(exists(set, ani, aniGotoAni[set][ani][group][k],
                                       aniGotoGroup[set][ani][group][k]))
                        << "goto " << k;
                }
                if (aniEndRule[set][ani][group] > 0) {
                    EXPECT_TRUE(exists(set, ani, aniEndGotoAni[set][ani][group],
                                       aniEndGotoGroup[set][ani][group]));
                }
                if (aniLoopFrame[set][ani][group] > 0) {
                    EXPECT_TRUE(exists(set, ani, ani, aniLoopGroup[set][ani][group]));
                }
                if (aniAttack[set][ani][group] == 1) {
                    EXPECT_TRUE(exists(set, ani, aniReactAni[set][ani][group],
                                       aniReactGroup[set][ani][group]));
                }
            }
        }
    }
}

// Every move strikes but the guard, which the players' fighters raise with the special when no
// direction is held.
TEST_F(DemoFightersTest, EveryMoveStrikesWithCirclesAndTheLedgeHangHoldsOnWithAHand) {
    for (int type : kDemoTypes) {
        const int set = typeAniSet[type];
        for (int ani : moves(type)) {
            SCOPED_TRACE("type " + std::to_string(type) + " move " + std::to_string(ani));
            ASSERT_GE(ani, 1);
            if (aniState[set][ani][1] == kStateBlockHigh) continue;
            bool strikes = false;
            for (int group = 1; group <= groupamount[set][ani]; ++group) {
                if (aniAttack[set][ani][group] != 1) continue;
                strikes = true;
                EXPECT_GT(aniAtkCircleAmount[set][ani][group], 0) << "group " << group;
                EXPECT_GT(aniDamage[set][ani][group], 0) << "group " << group;
            }
            EXPECT_TRUE(strikes);
        }
        EXPECT_EQ(aniAttack[set][19][1], 0) << "type " << type;
        EXPECT_GE(aniAtkCircleAmount[set][19][1], 1) << "type " << type;
    }
}

// Facing right, a circle's centre (x forward, y up from the feet) falls on the pixel
// (width / 2 + x, height - y) of the frame the game draws with its feet at the bottom middle.
TEST_F(DemoFightersTest, EveryLiveAttackCircleSitsOnTheDrawnFighter) {
    for (int type : kDemoTypes) {
        const int set = typeAniSet[type];
        for (int ani = 1; ani <= kMaxAnimations; ++ani) {
            for (int group = 1; group <= groupamount[set][ani]; ++group) {
                if (aniAttack[set][ani][group] != 1) continue;
                SCOPED_TRACE(where(type, ani, group));
                const Pixmap frame = ImagePixels(frameImageAt(
                    aniImgDir[set][ani][group], EDani[set][ani][group], EDframe[set][ani][group]));
                for (int k = 1; k <= aniAtkCircleAmount[set][ani][group]; ++k) {
                    const int x = frame.width / 2 + aniAtkCircleX[set][ani][group][k];
                    const int y = frame.height - aniAtkCircleY[set][ani][group][k];
                    EXPECT_NE(frame.pixel(x, y) & 0xffu, 0u) << "circle " << k;
                }
            }
        }
    }
}

// Every group of the jump and the fall that shows the fighter in the air ends on landing, in a
// group where it stands free to act; the take-offs, which start on the ground, do not.
TEST_F(DemoFightersTest, TheJumpAndTheFallLandOnTheFeet) {
    const auto takeOff = [](int ani, int group) {
        return ani == kAniJump &&
               std::find(std::begin(kTakeOffs), std::end(kTakeOffs), group) != std::end(kTakeOffs);
    };
    for (int type : kDemoTypes) {
        const int set = typeAniSet[type];
        for (int group : kTakeOffs) {
            EXPECT_NE(aniEndRule[set][kAniJump][group], kEndOnLanding)
                << where(type, kAniJump, group);
            EXPECT_NE(aniLandCancel[set][kAniJump][group], 1) << where(type, kAniJump, group);
        }
        for (int ani : {kAniAirborne, kAniJump}) {
            for (int group = 1; group <= groupamount[set][ani]; ++group) {
                const int state = aniState[set][ani][group];
                if ((state != kStateMidair && state != kStateJumping) ||
                    aniGroupLength[set][ani][group] == 0 || takeOff(ani, group))
                    continue;
                SCOPED_TRACE(where(type, ani, group));
                ASSERT_EQ(aniEndRule[set][ani][group], kEndOnLanding);
                const int toAni = aniEndGotoAni[set][ani][group];
                const int toGroup = aniEndGotoGroup[set][ani][group];
                ASSERT_TRUE(exists(set, ani, toAni, toGroup));
                const int landing = aniState[set][toAni][toGroup];
                EXPECT_TRUE(landing == kStateNothing || landing == kStateWalk) << landing;
                EXPECT_EQ(aniDoingState[set][toAni][toGroup], 0);
            }
        }
    }
}

// Every throw of the thrower ends with his hand back at his belt for the next knife, a stretch in
// which he throws nothing and cannot turn: time for a player who has guarded a knife to close in.
TEST_F(DemoFightersTest, TheThrowerReachesForTheNextKnifeAfterEveryThrow) {
    constexpr int kThrower = 8;
    constexpr int kLeastPause = 28;
    printed([] { loadCharType(kThrower); });
    const int set = typeAniSet[kThrower];
    for (int ani :
         {guyAniAttackStill[kThrower], guyAniAttackForward[kThrower], guyAniAttackUp[kThrower],
          guyAniAttackDown[kThrower], guyAniSpecialStill[kThrower], guyAniSpecialForward[kThrower],
          guyAniSpecialUp[kThrower], guyAniSpecialDown[kThrower]}) {
        const int last = groupamount[set][ani];
        SCOPED_TRACE(where(kThrower, ani, last));
        EXPECT_GE(aniGroupLength[set][ani][last], kLeastPause);
        EXPECT_NE(aniState[set][ani][last], kStateNothing) << "still the throw, as it shows";
        EXPECT_EQ(aniDoingState[set][ani][last], 1) << "busy";
        EXPECT_EQ(aniNoTurn[set][ani][last], 1);
    }
}

}  // namespace
