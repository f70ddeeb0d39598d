#include "gameobjects/object_contact_grid.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_update.h"
#include "platform/numbers.h"
#include "shared/facing.h"
#include "shared/level_box.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "support/object_type_stand_in.h"

namespace {

constexpr int kSparkType = 1;
constexpr int kColumns = 50;
constexpr int kSpacing = 12;  // closer than the squares are wide, so neighbours touch
constexpr int kDiameter = 16;
constexpr int kFrames = 8;
constexpr int kSeed = 21;

// Every object slot in a heap, every tenth one free for what the contacts spawn: pushers,
// platforms to stand on, objects that burst on contact, indestructible ones, some that hit their
// own team, a few ghosts to objects, moving every which way.
void pileObjects() {
    standInObjectType(kSparkType, 1);
    levelLeft = levelTop = -100000;
    levelRight = levelBottom = 100000;
    objAmount = kMaxObjects;
    for (int obj = 1; obj <= kMaxObjects; ++obj) {
        if (obj % 10 == 0) continue;
        objOn[obj] = 1;
        objType[obj] = kSparkType;
        xobj[obj] = objOldX[obj] = static_cast<float>(100 + (obj % kColumns) * kSpacing);
        yobj[obj] = objOldY[obj] = static_cast<float>(300 + (obj / kColumns) * kSpacing);
        objXspeed[obj] = static_cast<float>(obj % 7 - 3);
        objYspeed[obj] = static_cast<float>(obj % 5 - 2) * 0.5f;
        objDir[obj] = obj % 2 == 0 ? kFaceRight : kFaceLeft;
        objAlpha[obj] = objScaleX[obj] = objScaleY[obj] = 1.0f;
        objCircleAmount[obj] = 1;
        objCircleSize[obj][1] = objCircleBaseSize[obj][1] = kDiameter;
        objBoxHalf[obj] = kDiameter;
        objBoxSize[obj] = 2 * kDiameter;
        objTeam[obj] = obj % 3 + 1;
        objOwner[obj] = obj % 4;
        objLife[obj] = 3;
        objsameteamCollide[obj] = obj % 2;
        objSolid[obj] = obj % 11 == 0 ? 1 : obj % 13 == 0 ? 2 : 0;
        objHitSpawnType[obj] = objSolid[obj] > 0 ? kSparkType : 0;
        objBurstOnContact[obj] = obj % 17 == 0 ? 1 : 0;
        objIndestructible[obj] = obj % 19 == 0 ? 1 : 0;
        objOnGround[obj] = obj % 23 == 0 ? 1 : 0;
        objGhostToObj[obj] = obj % 29 == 0 ? 1 : 0;
    }
}

// The object loop of a frame, with the grid and the kept search for free slots, or with every
// slot meeting every slot and every spawn searching from the first slot.
void playObjectLoop(bool grid) {
    if (grid) openContactGrid();
    if (grid) keepFreeSlotSearch();
    for (int obj = 1; obj <= objAmount; ++obj) {
        if (objOn[obj] == 0) continue;
        updateObject(obj);
        advanceObjectFrame(obj);
    }
    if (grid) endFreeSlotSearch();
    if (grid) closeContactGrid();
    drainDeadQueue(false);
}

void addBits(std::vector<std::uint32_t>& out, const float* table) {
    for (int obj = 0; obj <= kMaxObjects; ++obj)
        out.push_back(std::bit_cast<std::uint32_t>(table[obj]));
}

void addInts(std::vector<std::uint32_t>& out, const int* table) {
    for (int obj = 0; obj <= kMaxObjects; ++obj)
        out.push_back(static_cast<std::uint32_t>(table[obj]));
}

// What the contacts change: places, speeds, turns, owners, life, deaths and new objects.
std::vector<std::uint32_t> objectState() {
    std::vector<std::uint32_t> state{static_cast<std::uint32_t>(objAmount)};
    for (const float* table : {xobj, yobj, objXspeed, objYspeed, objRotation})
        addBits(state, table);
    for (const int* table : {objOn, objType, objTeam, objOwner, objLife, objDir, objTouching,
                             objContactCooldown, objPreDead})
        addInts(state, table);
    return state;
}

struct PileRun {
    std::vector<std::uint32_t> state;
    int touches = 0;  // objects in contact, summed over the frames
    int free = 0;     // free slots at the end
};

PileRun playPile(bool grid) {
    resetGameTables();
    SeedRnd(kSeed);
    pileObjects();
    PileRun run;
    // The full pool refuses most sparks with a line each.
    printed([&] {
        for (int frame = 1; frame <= kFrames; ++frame) {
            playObjectLoop(grid);
            for (int obj = 1; obj <= kMaxObjects; ++obj)
                run.touches += objTouching[obj];
        }
    });
    for (int obj = 1; obj <= kMaxObjects; ++obj)
        run.free += objOn[obj] == 0 ? 1 : 0;
    run.state = objectState();
    resetGameTables();
    return run;
}

class ObjectContactGridTest : public testing::Test {
  protected:
    void TearDown() override {
        contactGridChecked = false;
        contactGridMisses = 0;
        resetGameTables();
    }
};

TEST_F(ObjectContactGridTest, APileOverEveryObjectSlotEndsAsWhenEverySlotMeetsEverySlot) {
    const PileRun allPairs = playPile(false);
    contactGridChecked = true;
    const PileRun grid = playPile(true);
    EXPECT_EQ(contactGridMisses, 0);
    EXPECT_EQ(grid.state, allPairs.state);
    // The pile shows the contacts at work: many touch, and bursts and sparks change the free slots.
    EXPECT_GT(allPairs.touches, 1000);
    EXPECT_NE(allPairs.free, kMaxObjects / 10);
}

TEST_F(ObjectContactGridTest, SquaresOverManyCellsAndFarPlacesAreStillMet) {
    resetGameTables();
    levelLeft = levelTop = -100000;
    levelRight = levelBottom = 100000;
    objAmount = 3;
    const float places[][2] = {{50000.0f, -40000.0f}, {50000.0f, -40000.0f}, {50100.0f, -40000.0f}};
    for (int obj = 1; obj <= 3; ++obj) {
        objOn[obj] = 1;
        xobj[obj] = objOldX[obj] = places[obj - 1][0];
        yobj[obj] = objOldY[obj] = places[obj - 1][1];
        objTeam[obj] = obj;
        objAlpha[obj] = objScaleX[obj] = objScaleY[obj] = 1.0f;
        objCircleAmount[obj] = 1;
        objCircleSize[obj][1] = objCircleBaseSize[obj][1] = obj == 3 ? 400 : kDiameter;
        objBoxHalf[obj] = obj == 3 ? 400 : kDiameter;
        objBoxSize[obj] = 2 * objBoxHalf[obj];
    }
    contactGridChecked = true;
    playObjectLoop(true);
    EXPECT_EQ(contactGridMisses, 0);
    for (int obj = 1; obj <= 3; ++obj)
        EXPECT_EQ(objTouching[obj], 1) << "object " << obj;
}

// An object spawned in a slot the loop has passed is met where it stands once its spawner's
// update is done, not by every object to the end of the frame.
TEST_F(ObjectContactGridTest, WhatAnUpdateSpawnsIsFiledWhereItStandsOnceTheUpdateIsDone) {
    resetGameTables();
    objAmount = 3;
    const float places[] = {100.0f, 5000.0f, 100.0f};
    for (int obj = 1; obj <= 3; ++obj) {
        objOn[obj] = 1;
        xobj[obj] = places[obj - 1];
        yobj[obj] = 300.0f;
        objBoxHalf[obj] = kDiameter;
        objBoxSize[obj] = 2 * kDiameter;
    }
    objOn[1] = 0;
    openContactGrid();
    startObjectMoving(3);
    objOn[1] = 1;
    noteObjectSpawned(1);
    std::vector<int> candidates;
    listContactCandidates(2, 0, 3, candidates);
    EXPECT_EQ(candidates, (std::vector<int>{1, 2, 3})) << "spawner and spawned still under way";
    stopObjectMoving(3);
    listContactCandidates(2, 0, 3, candidates);
    EXPECT_EQ(candidates, std::vector<int>{2}) << "far from the spawned object";
    listContactCandidates(3, 0, 3, candidates);
    EXPECT_EQ(candidates, (std::vector<int>{1, 3})) << "beside the spawned object";
    closeContactGrid();
}

}  // namespace
