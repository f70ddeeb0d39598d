// The controls start a new attack link with every attack or special they start, so the new move
// may strike a character the last one already struck.
#include <gtest/gtest.h>

#include "characters/blows.h"
#include "characters/character_input.h"
#include "characters/character_slots.h"
#include "characters/characters_reset.h"
#include "main/frame_update.h"
#include "platform/graphics.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "support/program_folder.h"

namespace {

constexpr int kAttackPressed = 1;
constexpr int kSpecialPressed = 14;

// Player 1 free on a platform, having struck character 2 with its last move.
class AttackLinksTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Graphics(1024, 768, 0));
        resetCharacterTables();
        zzamount = 2;
        inputLocked = 0;
        zOn[1] = 1;
        zLife[1] = 100;
        zface[1] = kFaceRight;
        zAniAttackStill[1] = 3;
        zAniAirStill[1] = 4;
        zAniSpecialStill[1] = 5;
        zHitBy[2][1] = 1;
        zLinkHitBy[2][1] = 1;
        zComboHits[1] = 2;
    }
    void TearDown() override { resetCharacterTables(); }

    ProgramFolder folder;
};

TEST_F(AttackLinksTest, StartingAMoveStartsANewLink) {
    struct Case {
        const char* name;
        int key;
        int onPlat;
        int aniState;
        bool newLink;
    };
    const Case cases[] = {
        {"ground attack", kAttackPressed, 1, 1, true},
        {"air attack", kAttackPressed, 0, 4, true},
        {"special", kSpecialPressed, 1, 1, true},
        {"attack while being hit", kAttackPressed, 1, 2, false},
    };
    for (const Case& c : cases) {
        SetUp();
        zonPlat[1] = c.onPlat;
        zAniState[1] = c.aniState;
        zScriptKey1[1] = c.key;
        updateControls();
        EXPECT_EQ(zLinkHitBy[2][1] == 0, c.newLink) << c.name;
        EXPECT_EQ(zComboHits[1] == 0, c.newLink) << c.name;
    }
}

}  // namespace
