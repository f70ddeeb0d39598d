/*
 * Runs updateSpawners frame by frame on hand-filled tables and checks when a spawner's steps fire,
 * where the spawned entities land and what they carry. A step goes into the step tables of spawner
 * 1; the update counts its timer, checks events and view, then takes a free character slot from 5
 * up or an object slot from 1 up. Characters and objects read several of the same step fields
 * differently. Tests with several cases call SetUp again in the loop, so that each case begins
 * with reset tables and an armed spawner.
 */
#include "world/spawners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "characters/character_types.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_sounds.h"
#include "gameobjects/object_types.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/game_settings.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "support/object_type_stand_in.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kFighterType = 3;
constexpr int kRockType = 30;
constexpr int kCharacters = 1;  // spawnerStepKind
constexpr int kObjects = 2;

class SpawnerTest : public testing::Test {
  protected:
    void SetUp() override {
        resetGameTables();
        // The expected positions below follow from this view: its edges are 0 and 1024 across, 0
        // and 768 down.
        viewLeft = 0.0f;
        viewRight = 1024.0f;
        viewTop = 0.0f;
        viewBottom = 768.0f;
        DIFFICULTY = kNormal;
        zOn[1] = 1;  // player 1
        // Slots 1 to 4 are set aside for players, so the first spawned character is expected in
        // slot 5.
        zzamount = 4;
        for (int slot = 5; slot <= 30; ++slot)
            zai[slot] = 1;  // as start-up leaves them
        typeLoaded[kFighterType] = 1;
        typeAniSet[kFighterType] = 1;
        // The rock's type data sits at index 1, where tests change objTypeWidth[1] and the like
        // after SetUp.
        standInObjectType(kRockType, 1);
        spawnerAmount = 1;
        armed(1);
    }
    void TearDown() override { resetGameTables(); }

    // As level set-up leaves a spawner: on, at its first step, its timer at 1.
    static void armed(int s) {
        spawnerOn[s] = 1;
        spawnerStep[s] = 1;
        spawnerTimer[s] = 1;
        spawnerRepeatCount[s] = 0;
    }

    // Step k of spawner 1 brings one character of the fighter type to (x, y) after delay frames.
    static void fighterStep(int k, int x, int y, int delay = 1) {
        // The step count grows to the highest step written, so lowering it afterwards hides steps
        // that stay in the tables.
        spawnerSteps[1] = std::max(spawnerSteps[1], k);
        spawnerStepKind[1][k] = kCharacters;
        spawnerStepType[1][k] = kFighterType;
        spawnerStepX[1][k] = x;
        spawnerStepY[1][k] = y;
        spawnerDelay[1][k] = delay;
        spawnerStepLife[1][k] = 80.0f;
        spawnerStepAiLevel[1][k] = 3;
        spawnerStepTeam[1][k] = 2;
        spawnerStepDir[1][k] = kFaceLeft;
    }

    // Leaves the fields it doesn't name as SetUp reset them, so a rock has no speed or rotation
    // unless the test adds them.
    static void rockStep(int k, int x, int y, int delay = 1) {
        spawnerSteps[1] = std::max(spawnerSteps[1], k);
        spawnerStepKind[1][k] = kObjects;
        spawnerStepType[1][k] = kRockType;
        spawnerStepX[1][k] = x;
        spawnerStepY[1][k] = y;
        spawnerDelay[1][k] = delay;
    }

    // Sums the 0 or 1 flags from slot 5, which leaves players out of the count.
    static int charactersSpawned() {
        int count = 0;
        for (int slot = 5; slot <= kMaxCharacters; ++slot)
            count += zOn[slot];
        return count;
    }

    static int objectsSpawned() {
        int count = 0;
        for (int obj = 1; obj <= kMaxObjects; ++obj)
            count += objOn[obj];
        return count;
    }

    // Runs frames of updateSpawners and gives the frames (from 1) at which the count grew.
    template <typename Count>
    static std::vector<int> framesOfGrowth(int frames, Count count) {
        // Compares the count around each update, so two entities in one frame give one entry.
        // Frame numbers begin at 1 in every call, though the spawner carries on from the call
        // before.
        std::vector<int> grew;
        for (int frame = 1; frame <= frames; ++frame) {
            const int before = count();
            updateSpawners();
            if (count() > before) grew.push_back(frame);
        }
        return grew;
    }
};

TEST_F(SpawnerTest, StepsFireOnceTheirDelaysHaveRun) {
    struct Case {
        int first;
        int second;
        std::vector<int> frames;
    };
    // The timer starts at 1 and is counted before the test, so a first delay of d fires in
    // frame d - 1, at the earliest in frame 1; a later step fires d frames after the one before.
    const Case cases[] = {
        {0, 0, {1, 2}},
        {1, 5, {1, 6}},
        {3, 1, {2, 3}},
        {10, 4, {9, 13}},
    };
    // Delays 10 and 4: the timer goes from 1 to 10 in frame 9 and the second step follows in frame
    // 13. Two delays of 0 still take two frames, as one update fires no more than one step here.
    for (const Case& c : cases) {
        SetUp();
        fighterStep(1, 500, 400, c.first);
        fighterStep(2, 600, 400, c.second);
        EXPECT_EQ(framesOfGrowth(20, charactersSpawned), c.frames)
            << "delays " << c.first << ", " << c.second;
        EXPECT_EQ(spawnerOn[1], 0);
    }
}

TEST_F(SpawnerTest, AStepEventHoldsTheStepWhileItsTimerRunsOn) {
    fighterStep(1, 500, 400, 5);
    spawnerStepEvent[1][1] = 7;
    // The delay of 5 is over by frame 4, yet nothing comes in 10 frames. Because the timer ran on,
    // the step fires in the first frame with the event on.
    EXPECT_TRUE(framesOfGrowth(10, charactersSpawned).empty());
    EventN[7] = 1;
    EXPECT_EQ(framesOfGrowth(1, charactersSpawned), std::vector<int>{1});
}

TEST_F(SpawnerTest, WithoutAnActivationEventAStepWaitsForItsPointToComeIntoView) {
    struct Case {
        int x;
        int y;
        int margin;
        int activationEvent;  // 0 none; above 0 it is on
        bool fires;
    };
    // The point is tested 100 px higher than it is: 868 becomes 768, which lies on the bottom edge
    // and counts as outside, and 867 becomes 767, inside. A margin of 100 moves the right edge
    // from 1024 to 1124 and lets 1100 in.
    const Case cases[] = {
        {500, 400, 0, 0, true},   {500, 868, 0, 0, false},    // below the view, and 100 px above
        {500, 867, 0, 0, true},                               // the raised point is inside
        {1100, 400, 0, 0, false}, {1100, 400, 100, 0, true},  // the margin grows the view
        {1024, 400, 0, 0, false},                             // the edge is outside
        {5000, 5000, 0, 5, true},                             // an event needs no view
    };
    for (const Case& c : cases) {
        SetUp();
        fighterStep(1, c.x, c.y);
        spawnerMargin[1] = c.margin;
        spawnerEvent[1] = c.activationEvent;
        if (c.activationEvent > 0) EventN[c.activationEvent] = 1;
        updateSpawners();
        EXPECT_EQ(charactersSpawned(), c.fires ? 1 : 0) << c.x << ", " << c.y;
    }
}

TEST_F(SpawnerTest, AnActivationEventOffHoldsTheWholeSpawner) {
    fighterStep(1, 500, 400);
    spawnerEvent[1] = 5;
    EXPECT_TRUE(framesOfGrowth(5, charactersSpawned).empty());
    // Unlike a step event, the spawner's own event stops the timer as well, so the delay is still
    // ahead when it comes on.
    EXPECT_EQ(spawnerTimer[1], 1);
    EventN[5] = 1;
    EXPECT_EQ(framesOfGrowth(1, charactersSpawned), std::vector<int>{1});
}

TEST_F(SpawnerTest, PlacementsPutCharactersOnTheEdgesOfTheView) {
    struct Case {
        int placement;
        int randomPos;
        float x;  // -1: anywhere in the range
        float y;
    };
    constexpr float kAnywhere = -1.0f;
    // Placements 2, 3, 4 and 5 stand for the top, bottom, left and right edge; the step's point
    // supplies the other coordinate, or the range does when randomPos is 1. With 0, 1 and 6 a
    // character keeps its point even then.
    const Case cases[] = {
        {0, 1, 500.0f, 400.0f},  {1, 1, 500.0f, 400.0f},  // characters stay at the point
        {2, 0, 500.0f, 0.0f},    {3, 0, 500.0f, 768.0f},  {4, 0, 0.0f, 400.0f},
        {5, 0, 1024.0f, 400.0f}, {2, 1, kAnywhere, 0.0f}, {5, 1, 1024.0f, kAnywhere},
        {6, 1, 500.0f, 400.0f},
    };
    for (const Case& c : cases) {
        SetUp();
        fighterStep(1, 500, 400);
        spawnerPlacement[1] = c.placement;
        spawnerRandomPos[1] = c.randomPos;
        // The ranges are offsets to the view's own edges, so a negative right or bottom lies
        // inside: 1024 - 24 is 1000 and 768 - 18 is 750.
        spawnerRangeLeft[1] = 100;    // x from 100
        spawnerRangeRight[1] = -24;   // to 1000
        spawnerRangeTop[1] = 50;      // y from 50
        spawnerRangeBottom[1] = -18;  // to 750
        updateSpawners();
        ASSERT_EQ(zOn[5], 1);
        if (c.x == kAnywhere) {
            EXPECT_GE(zx[5], 100.0f);
            EXPECT_LE(zx[5], 1000.0f);
        } else {
            EXPECT_EQ(zx[5], c.x) << "placement " << c.placement;
        }
        if (c.y == kAnywhere) {
            EXPECT_GE(zy[5], 50.0f);
            EXPECT_LE(zy[5], 750.0f);
        } else {
            EXPECT_EQ(zy[5], c.y) << "placement " << c.placement;
        }
        // Equal old and new positions mean that the spawn itself doesn't count as a movement.
        EXPECT_EQ(zOldX[5], zx[5]);
        EXPECT_EQ(zOldY[5], zy[5]);
    }
}

TEST_F(SpawnerTest, PerPlayerStepsSpawnForEveryPlayerOneBehindTheOther) {
    struct Case {
        int players;
        int perPlayer;
        int facing;
        std::vector<float> xs;
    };
    // The number of characters is players times perPlayer, with 0 giving one: 3 players at 1 make
    // three. Each stands 20 px behind the one before, so to the left when facing right (500, 480)
    // and to the right when facing left (500, 520, 540).
    const Case cases[] = {
        {1, 2, kFaceRight, {500.0f, 480.0f}},
        {1, 0, kFaceRight, {500.0f}},
        {3, 1, kFaceLeft, {500.0f, 520.0f, 540.0f}},
        {1, 3, 0, {500.0f, 480.0f, 460.0f}},  // facing 0 is written back as right
    };
    for (const Case& c : cases) {
        SetUp();
        for (int p = 1; p <= c.players; ++p)
            zOn[p] = 1;
        fighterStep(1, 500, 400);
        spawnerStepPerPlayer[1][1] = c.perPlayer;
        spawnerStepDir[1][1] = c.facing;
        spawnerStepDeathEvent[1][1] = 12.0f;
        updateSpawners();
        ASSERT_EQ(charactersSpawned(), static_cast<int>(c.xs.size()));
        for (size_t i = 0; i < c.xs.size(); ++i) {
            const int slot = 5 + static_cast<int>(i);
            EXPECT_EQ(zx[slot], c.xs[i]) << "entity " << i;
            EXPECT_EQ(zface[slot], c.facing == 0 ? kFaceRight : c.facing);
            EXPECT_EQ(zDeathEvent[slot], i == 0 ? 12 : 0) << "only the first carries it";
        }
        EXPECT_EQ(zzamount, 4 + static_cast<int>(c.xs.size()));
    }
    // The last case ran with facing 0, and the step's table itself now holds right.
    EXPECT_EQ(spawnerStepDir[1][1], kFaceRight);
}

TEST_F(SpawnerTest, ACharacterTakesTheStepsValuesWithItsLifeHalvedOnEasy) {
    for (int difficulty : {kEasy, kNormal}) {
        SetUp();
        DIFFICULTY = difficulty;
        fighterStep(1, 500, 400);
        // Half of 75 is 37.5; the easy case expects 37, so the fraction is dropped.
        spawnerStepLife[1][1] = 75.0f;
        spawnerStepLives[1][1] = 2;
        spawnerStepDamage[1][1] = 30;
        spawnerStepColorR[1][1] = 200;
        spawnerStepColorG[1][1] = 10;
        spawnerStepColorB[1][1] = 20;
        // Ties the character to piece 7 of layer 2: the piece then names slot 5 in tileChar and
        // gives up its own image.
        spawnerStepTileLayer[1][1] = 2;
        spawnerStepTile[1][1] = 7;
        tilePic[2][7] = 99;
        zInvulnerable[5] = 1;  // left by an earlier character of the slot
        updateSpawners();
        EXPECT_EQ(zLife[5], difficulty == kEasy ? 37 : 75);
        EXPECT_EQ(curGuy[5], kFighterType);
        EXPECT_EQ(zAniSet[5], 1);
        EXPECT_EQ(zLives[5], 2);
        EXPECT_EQ(zDamage[5], 30.0f);
        EXPECT_EQ(aiLevel[5], 3);
        EXPECT_EQ(zTeam[5], 2);
        EXPECT_EQ(zInvulnerable[5], 0);
        EXPECT_EQ(zTintR[5], 200);
        EXPECT_EQ(zTintB[5], 20);
        EXPECT_EQ(zSceneLayer[5], 2);
        EXPECT_EQ(tileChar[2][7], 5);
        EXPECT_NE(tilePic[2][7], 99) << "the character is drawn in the piece's place";
    }
}

TEST_F(SpawnerTest, RepeatsRunTheSequenceAgainAsOftenAsTheyAsk) {
    struct Case {
        int repeat;
        int sequences;  // -1: still running after ten
        int spawnerOnAfter;
    };
    // Two steps of delay 1 make a run of two frames. Repeat 0 runs once, 2 and 3 run that many
    // times, and 1 has no end: 20 frames give 10 runs and the spawner is still on.
    const Case cases[] = {{0, 1, 0}, {3, 3, 0}, {1, 10, 1}, {2, 2, 0}};
    for (const Case& c : cases) {
        SetUp();
        rockStep(1, 500, 400);
        rockStep(2, 600, 400);
        spawnerRepeat[1] = c.repeat;
        for (int frame = 0; frame < 20; ++frame)
            updateSpawners();
        EXPECT_EQ(objectsSpawned(), 2 * c.sequences) << "repeat " << c.repeat;
        EXPECT_EQ(spawnerOn[1], c.spawnerOnAfter) << "repeat " << c.repeat;
    }
}

TEST_F(SpawnerTest, ASpawnerWithoutStepsStaysOffWhateverItsTablesHold) {
    fighterStep(1, 500, 400);  // an earlier map's step
    spawnerSteps[1] = 0;
    updateSpawners();
    EXPECT_EQ(charactersSpawned(), 0);
    EXPECT_EQ(spawnerOn[1], 0);
}

TEST_F(SpawnerTest, WithEverySlotInPlayTheEntityStaysOutAndSlotZeroIsLeftAlone) {
    for (int slot = 5; slot <= 50; ++slot) {
        zOn[slot] = 1;
        // Type 1 differs from the fighter's 3, so a full slot that was set up again would show.
        curGuy[slot] = 1;
    }
    fighterStep(1, 500, 400);
    // Two entities find no slot, but one line with the number reports both; slots 0 and 51 are the
    // neighbours a failed search could write to.
    spawnerStepPerPlayer[1][1] = 2;
    const std::vector<std::string> lines = linesOf(printed([] { updateSpawners(); }));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "spawner 1 step 1: every character slot is in use, 2 not spawned");
    EXPECT_EQ(zOn[0], 0);
    EXPECT_EQ(curGuy[0], 0);
    EXPECT_EQ(zx[0], 0.0f);
    EXPECT_EQ(curGuy[50], 1) << "no character is set up again";
    EXPECT_EQ(zOn[51], 0);
    EXPECT_EQ(spawnerOn[1], 0) << "the step counts as fired";

    SetUp();
    for (int obj = 1; obj <= kMaxObjects; ++obj)
        objOn[obj] = 1;
    rockStep(1, 500, 400);
    EXPECT_EQ(
        linesOf(printed([] { updateSpawners(); })),
        std::vector<std::string>{"spawner 1 step 1: every object slot is in use, 1 not spawned"});
    EXPECT_EQ(objOn[0], 0);
    EXPECT_EQ(objType[0], 0);
}

TEST_F(SpawnerTest, CharactersAboveSlotThirtyAreNoComputerPlayers) {
    // Filling 5 to 30 makes 31 the first free slot. SetUp sets zai up to 30, and spawning doesn't
    // set it for this higher one.
    for (int slot = 5; slot <= 30; ++slot)
        zOn[slot] = 1;
    fighterStep(1, 500, 400);
    updateSpawners();
    EXPECT_EQ(zOn[31], 1);
    EXPECT_EQ(zai[31], 0);
}

TEST_F(SpawnerTest, AStepWithAValueOutsideTheTablesIsSkippedWithOneLine) {
    struct Case {
        int kind;
        // Points straight into a global table, so the address stays good through SetUp and the
        // value can be written after the step helper has filled the rest.
        int* field;
        int value;
        const char* line;
    };
    const Case cases[] = {
        {kCharacters, &spawnerStepType[1][1], 9, "spawnerStepType 9 is not a loaded type"},
        {kCharacters, &spawnerStepType[1][1], 60, "spawnerStepType 60 is not a loaded type"},
        {kObjects, &spawnerStepType[1][1], 0, "spawnerStepType 0 is not a loaded type"},
        {kCharacters, &spawnerStepEffect[1][1], 301, "spawnerStepEffect 301 is out of range"},
        {kObjects, &spawnerStepSound[1][1], 150, "spawnerStepSound 150 is out of range"},
        {kCharacters, &spawnerStepPerPlayer[1][1], 2001,
         "spawnerStepPerPlayer 2001 is out of range"},
        {kCharacters, &spawnerStepTileLayer[1][1], 6, "spawnerStepTileLayer 6 is out of range"},
        {kCharacters, &spawnerStepTile[1][1], -1, "spawnerStepTile -1 is out of range"},
        {kCharacters, &spawnerStepAni[1][1], 26,
         "spawnerStepAni 26 group 0 is not in the animation tables"},
        {kCharacters, &spawnerStepGroup[1][1], 40,
         "spawnerStepAni 3 group 40 is not in the animation tables"},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.kind == kCharacters)
            fighterStep(1, 500, 400);
        else
            rockStep(1, 500, 400);
        // The group is looked up under an animation, and the expected line names animation 3.
        if (c.field == &spawnerStepGroup[1][1]) spawnerStepAni[1][1] = 3;
        *c.field = c.value;
        const std::vector<std::string> lines = linesOf(printed([] { updateSpawners(); }));
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_EQ(lines[0], "spawner 1 step 1: " + std::string(c.line) + ", step skipped");
        EXPECT_EQ(charactersSpawned() + objectsSpawned(), 0) << c.line;
        EXPECT_EQ(spawnerOn[1], 0) << "the step counts as fired";
    }
}

TEST_F(SpawnerTest, AnObjectTakesItsSpeedsFacingAndLooksFromTheStep) {
    rockStep(1, 500, 400);
    spawnerStepDeathEvent[1][1] = 2.5f;  // x speed
    spawnerStepLife[1][1] = -4.0f;       // y speed
    spawnerStepAiLevel[1][1] = kFaceLeft;
    spawnerStepTeam[1][1] = 3;
    spawnerStepDamage[1][1] = 15;
    spawnerStepDir[1][1] = 30;  // rotation, mirrored for a left facing
    spawnerStepPerPlayer[1][1] = 1;
    spawnerStepLinkEvent[1][1] = 8;
    spawnerStepAni[1][1] = 90;   // duration
    spawnerStepGroup[1][1] = 2;  // draw layer
    spawnerStepColorR[1][1] = 40;
    updateSpawners();
    ASSERT_EQ(objOn[1], 1);
    EXPECT_EQ(objAmount, 1);
    EXPECT_EQ(objType[1], kRockType);
    EXPECT_EQ(xobj[1], 500.0f);
    EXPECT_EQ(yobj[1], 400.0f);
    EXPECT_EQ(objXspeed[1], 2.5f);
    EXPECT_EQ(objYspeed[1], -4.0f);
    EXPECT_EQ(objDir[1], kFaceLeft);
    EXPECT_EQ(objTeam[1], 3);
    EXPECT_EQ(objDamage[1], 15);
    // 30 turns to -30 because the object faces left; a duration of 90 sets the flag objDuration
    // and the count objDurationSeq.
    EXPECT_EQ(objRotation[1], -30.0f);
    EXPECT_EQ(objStartRotation[1], -30);
    EXPECT_EQ(objFloating[1], 1);
    EXPECT_EQ(objLinkedEvent[1], 8);
    EXPECT_EQ(objDuration[1], 1);
    EXPECT_EQ(objDurationSeq[1], 90);
    EXPECT_EQ(objLayer[1], 2);
    EXPECT_EQ(objColorR[1], 40);
    EXPECT_EQ(objAttach[1], 0);
}

TEST_F(SpawnerTest, PlacedObjectsComeInAtTheEdgesOrInsideTheirPlatform) {
    constexpr int kPlat = 4;
    struct Case {
        int placement;
        int liquid;
        float xLow, xHigh, yLow, yHigh;
    };
    // The left and right edges move out by half the width, 40 x 1.0 / 2 = 20, giving -20 and 1044;
    // the top has no such shift. On solid ground y stays in the last 10 px of the platform, 340 to
    // 350, in a liquid anywhere from 300 to 350.
    const Case cases[] = {
        {4, 0, -20.0f, -20.0f, 400.0f, 400.0f},
        {5, 0, 1044.0f, 1044.0f, 400.0f, 400.0f},
        {2, 0, 500.0f, 500.0f, 0.0f, 0.0f},
        {6, 0, 200.0f, 300.0f, 340.0f, 350.0f},  // the lowest band of solid ground
        {6, 1, 200.0f, 300.0f, 300.0f, 350.0f},  // anywhere in a liquid
    };
    for (const Case& c : cases) {
        SetUp();
        platX[kPlat] = 200.0f;
        platY[kPlat] = 300.0f;
        platW[kPlat] = 100;
        platH[kPlat] = 50;
        objTypeWidth[1] = 40;  // half of it outside the view
        objTypeScaleX[1] = 1.0f;
        rockStep(1, 500, 400);
        spawnerPlat[1] = kPlat;
        spawnerStepX[1][1] = 300;  // from the platform's corner: (500, 400) again
        spawnerStepY[1][1] = 100;
        spawnerPlacement[1] = c.placement;
        platLiquid[kPlat] = c.liquid;
        // Placement 6 draws at random, so ten spawns are checked against the bounds. Freeing slot
        // 1 and putting the spawner back to step 1 makes each spawn land in the same slot.
        for (int draw = 0; draw < 10; ++draw) {
            objOn[1] = 0;
            spawnerOn[1] = 1;
            spawnerStep[1] = 1;
            updateSpawners();
            ASSERT_EQ(objOn[1], 1) << "placement " << c.placement;
            EXPECT_GE(xobj[1], c.xLow) << "placement " << c.placement;
            EXPECT_LE(xobj[1], c.xHigh) << "placement " << c.placement;
            EXPECT_GE(yobj[1], c.yLow) << "placement " << c.placement;
            EXPECT_LE(yobj[1], c.yHigh) << "placement " << c.placement;
        }
    }
}

TEST_F(SpawnerTest, AKeepChanceOfAHundredMakesPlacedObjectsSolid) {
    objTypeGhostToPlayer[1] = 1;
    objTypeGhostToPlat[1] = 1;
    rockStep(1, 500, 400);
    spawnerPlacement[1] = 1;
    // A chance of 100 leaves nothing to the draw, so both ghost flags of the type must be dropped.
    spawnerKeepChance[1] = 100;
    updateSpawners();
    EXPECT_EQ(objGhostToPlayer[1], 0);
    EXPECT_EQ(objGhostToPlat[1], 0);
}

TEST_F(SpawnerTest, WithSoundEffectsOffALoopingObjectStaysSilentAndPausingSkipsIt) {
    cfgSfx = 0;
    objTypeHearRange[1] = 300;
    rockStep(1, 500, 400);
    updateSpawners();
    ASSERT_EQ(objOn[1], 1);
    EXPECT_EQ(objSoundChannel[1], 0);
    // Channel 0 means no sound was started, and pausing and resuming must not give the object one.
    pauseObjectSounds();
    resumeObjectSounds();
    EXPECT_EQ(objSoundChannel[1], 0);
}

}  // namespace
