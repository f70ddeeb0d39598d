#pragma once
// Fighters set up field by field for the blow, block, grab and knock-back tests: each stands on
// the ground line facing right, with one body circle around its middle, in a world with the
// knock rule of play.
#include <gtest/gtest.h>

#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "support/game_tables.h"

class BlowTest : public testing::Test {
  protected:
    static constexpr int kA = 1;  // the striker, when a test has one
    static constexpr int kV = 2;  // its victim
    static constexpr int kSet = 1;
    static constexpr float kGround = 500.0f;
    static constexpr int kReactAni = 20;

    void SetUp() override {
        resetGameTables();
        knockRule = 2;
        teamAttack = 0;
        zzamount = 4;
    }
    void TearDown() override { resetGameTables(); }

    // A fighter of its own team at x, body circle of diameter 60 centred 50 px above its feet.
    static void placeFighter(int slot, float x) {
        zOn[slot] = 1;
        zTeam[slot] = slot;
        zAniSet[slot] = kSet;
        zx[slot] = x;
        zy[slot] = kGround;
        zface[slot] = kFaceRight;
        zAniFace[slot] = kFaceRight;
        zAniState[slot] = kStateWalk;
        zLife[slot] = 100;
        zKnockFactor[slot] = 1.0f;
        zGuardMax[slot] = 100;
        zGuard[slot] = 100.0f;
        zMaxFallSpeed[slot] = 20.0f;
        zBoxHeight[slot] = 100;
        zBodyCircleAmount[slot] = 1;
        zBodyCircleX[slot][1] = 0;
        zBodyCircleY[slot][1] = 50;
        zBodyCircleD[slot][1] = 60;
    }

    // Striker kA at x 100 with a live 10-damage blow to the right; victim kV at x 160 in reach.
    static void placeStrikerAndVictim() {
        placeFighter(kA, 100.0f);
        placeFighter(kV, 160.0f);
        armBlow(kA, 10);
    }

    // Group 1 of animation ani of the fighters' set: one image, held, nothing else.
    static void defineStillGroup(int ani) {
        groupamount[kSet][ani] = 1;
        aniGroupLength[kSet][ani][1] = 9999;
        aniState[kSet][ani][1] = 2;
        EDani[kSet][ani][1] = 1;
        EDframe[kSet][ani][1] = 1;
    }

    // A live blow to the facing side: one attack circle of diameter 100 centred 20 px ahead, so
    // it reaches from 60 px behind the striker to 100 px ahead of it.
    static void armBlow(int slot, int damage, int facing = kFaceRight) {
        zface[slot] = facing;
        zAniFace[slot] = facing;
        zBlowFace[slot] = facing;
        zBlowActive[slot] = 1;
        zAtkCircleAmount[slot] = 1;
        zAtkCircleX[slot][1] = 20;
        zAtkCircleY[slot][1] = 50;
        zAtkCircleD[slot][1] = 100;
        zBlowDamage[slot] = damage;
        zBlowPower[slot] = 1.0f;
        zBlowAngle[slot] = 45.0f;
        zBlowReactAni[slot] = kReactAni;
        zBlowReactGroup[slot] = 1;
        zBlowRehitTime[slot] = 10;
        zBlowBlockStill[slot] = 6;
        zBlowHitStop[slot] = 8;
    }
};
