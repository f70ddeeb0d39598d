#include <gtest/gtest.h>
#include <unistd.h>

#include <limits>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "contentkit/wav_writer.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_types.h"
#include "platform/audio.h"
#include "shared/resource_images.h"
#include "shared/slot_counts.h"
#include "support/game_tables.h"
#include "support/object_type_stand_in.h"
#include "support/program_folder.h"
#include "world/trigger_areas.h"

namespace {

// Spawning takes the type id, but the objType tables are indexed by spot: a test changes spark
// through index 1, not 12.
constexpr int kSpark = 12;  // type ids of the fixture, in spots 1 and 2
constexpr int kSmoke = 13;

class ObjectPoolTest : public testing::Test {
  protected:
    void SetUp() override {
        resetGameTables();
        standInObjectType(kSpark, 1);
        standInObjectType(kSmoke, 2);
    }
    void TearDown() override { resetGameTables(); }

    // Every slot live with an object that neither passes through platforms nor characters.
    static void fillPool() {
        // Slots run from 1 to kMaxObjects inclusive; 0 is the answer for no object.
        for (int obj = 1; obj <= kMaxObjects; ++obj) {
            objOn[obj] = 1;
            objType[obj] = kSmoke;
        }
        objAmount = kMaxObjects;
    }

    // A looping sound playing on a new channel.
    int loopingChannel() {
        const std::vector<float> hum(4000, 0.25f);
        contentkit::writeWav(folder.file("sounds/hum.wav"), hum, {});
        const int sound = LoadSound("sounds/hum.wav", kSoundLoop);
        const int channel = PlaySound(sound);
        // Makes sure the loop is really running, as a later check that the channel has stopped
        // would otherwise pass without proving anything.
        EXPECT_EQ(ChannelPlaying(channel), 1);
        return channel;
    }

    // The printed text is the return value, so the slot comes back through the reference.
    static std::string spawnPrinting(int typeId, int& slot) {
        testing::internal::CaptureStdout();
        // The arguments are owner, x, y, facing, type id and the object to copy owner and team
        // from, where 0 means none.
        slot = spawnObject(0, 10, 20, 2, typeId, 0);
        return testing::internal::GetCapturedStdout();
    }

    ProgramFolder folder;
};

TEST_F(ObjectPoolTest, SpawnTakesTheFirstFreeSlotAndRaisesTheSlotCount) {
    objOn[1] = objOn[3] = 1;
    // The count is set below the live slot 3 on purpose of the check: the spawn raises it just to
    // 2, the slot it took, and does not recount the pool.
    objAmount = 1;
    EXPECT_EQ(spawnObject(0, 15, -40, 4, kSpark, 0), 2);
    EXPECT_EQ(objOn[2], 1);
    EXPECT_EQ(objType[2], kSpark);
    EXPECT_EQ(xobj[2], 15.0f);
    EXPECT_EQ(yobj[2], -40.0f);
    EXPECT_EQ(objDir[2], 4);
    EXPECT_EQ(objAmount, 2);

    // Slots 1 to 3 are taken by now, so the next spawn gets 4, well under the count of 30.
    objAmount = 30;  // never lowered by a spawn
    EXPECT_EQ(spawnObject(0, 0, 0, 2, kSpark, 0), 4);
    EXPECT_EQ(objAmount, 30);
}

TEST_F(ObjectPoolTest, AFullPoolTakesOverAGhostSlotSilentlyOrSpawnsNothing) {
    const struct {
        const char* what;
        int ghostToPlat;    // slot passing through platforms, 0 none
        int ghostToPlayer;  // slot passing through characters, 0 none
        int expected;
    } cases[] = {
        {"platform ghost first, even after a character ghost", 7, 3, 7},
        {"then a character ghost", 0, 9, 9},
        {"else nothing", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetGameTables();
        standInObjectType(kSpark, 1);
        fillPool();
        // With no ghost wanted the index is 0, and the write puts a harmless 0 in the unused slot
        // 0.
        objGhostToPlat[c.ghostToPlat] = c.ghostToPlat > 0 ? 1 : 0;
        objGhostToPlayer[c.ghostToPlayer] = c.ghostToPlayer > 0 ? 1 : 0;
        for (int obj : {3, 7, 9}) {
            objLinkedEvent[obj] = 4;  // a death would toggle it
        }
        int slot = -1;
        const std::string printed = spawnPrinting(kSpark, slot);
        EXPECT_EQ(slot, c.expected);
        EXPECT_EQ(printed, c.expected == 0 ? "ERROR:2000 objects taken\n" : "");
        // When nothing is spawned this looks at slot 0, whose type must still be 0.
        EXPECT_EQ(objType[c.expected], c.expected > 0 ? kSpark : 0);
        EXPECT_EQ(EventN[4], 0);
        EXPECT_EQ(objDeadCount, 0);
    }
}

TEST_F(ObjectPoolTest, ATakenOverObjectStopsItsLoopAndLeavesTheDeadQueue) {
    fillPool();
    objGhostToPlat[5] = 1;
    objHearRange[5] = 300;
    // The hearing range marks the object as a sound source, the kind whose loop has to be stopped.
    objSoundChannel[5] = loopingChannel();
    killObject(8);
    // Both killed slots still count as taken, so the pool is full and the spawn has to fall back
    // on the ghost in slot 5. That slot must then leave the queue without dragging slot 8 out with
    // it.
    killObject(5);  // killed this frame, taken over before the drain
    EXPECT_EQ(spawnObject(0, 0, 0, 2, kSpark, 0), 5);
    EXPECT_EQ(ChannelPlaying(objSoundChannel[5]), 0);
    drainDeadQueue(false);
    EXPECT_EQ(objOn[5], 1) << "the new object lives on";
    EXPECT_EQ(objOn[8], 0);
}

TEST_F(ObjectPoolTest, AnUnloadedTypeSpawnsNothingAndIsLoggedOncePerType) {
    int slot = -1;
    EXPECT_EQ(spawnPrinting(40, slot), "spawnObject: obj type=40 is not loaded, nothing spawned\n");
    EXPECT_EQ(slot, 0);
    // The message is remembered per type: 40 stays quiet the second time, while 41 still gets its
    // own line.
    EXPECT_EQ(spawnPrinting(40, slot), "");
    EXPECT_EQ(spawnPrinting(41, slot), "spawnObject: obj type=41 is not loaded, nothing spawned\n");
    // Ids on both sides of the valid range must be turned away before they are used as an index.
    for (int outside : {-1, kMaxObjTypeIds + 1}) {
        spawnPrinting(outside, slot);
        EXPECT_EQ(slot, 0) << outside;
    }
    EXPECT_EQ(objOn[1], 0);
    EXPECT_EQ(objAmount, 0);
}

TEST_F(ObjectPoolTest, TypeZeroEndsTheProgram) {
    // The death test matches its pattern against stderr, but the message goes to stdout, so the
    // child process points stdout at stderr first. The redirection ends with the child.
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            spawnObject(3, 0, 0, 2, 0, 5);
        },
        testing::ExitedWithCode(1), "ERROR_! obj type=zero, z owner=3, obj owner id=5");
}

TEST_F(ObjectPoolTest, OwnerAndTeamComeFromTheCharacterOrFromTheObjectCopied) {
    zTeam[0] = 6;
    zTeam[2] = 1;
    zx[2] = 100.0f;
    zy[2] = 300.0f;
    const int alone = spawnObject(0, 5, 5, 2, kSpark, 0);
    EXPECT_EQ(objOwner[alone], 0);
    EXPECT_EQ(objTeam[alone], 6) << "the team of character slot 0";

    const int shot = spawnObject(2, 130, 280, 2, kSpark, 0);
    EXPECT_EQ(objOwner[shot], 2);
    EXPECT_EQ(objTeam[shot], 1);
    // The offset is taken from the owner's position at spawn: 130 - 100 = 30 across and 280 - 300
    // = -20 down.
    EXPECT_EQ(objAttachX[shot], 30);
    EXPECT_EQ(objAttachY[shot], -20);

    // The shot now differs from character 2, so the copy shows its source: owner 3 and team 2 come
    // from the object, although the spawn names character 2, whose team is 1.
    objOwner[shot] = 3;
    objTeam[shot] = 2;
    const int copy = spawnObject(2, 0, 0, 2, kSpark, shot);
    EXPECT_EQ(objOwner[copy], 3);
    EXPECT_EQ(objTeam[copy], 2);
}

TEST_F(ObjectPoolTest, InitialisingCopiesTheTypeAndStartsTheObjectsLife) {
    objTypeWidth[1] = 21;
    objTypeHeight[1] = 30;
    objTypeDamage[1] = 8;
    objTypeDuration[1] = 1;
    objTypeDurationSeq[1] = 90;
    objTypeAlpha[1] = 0.75f;
    objTypeCarryFactor[1] = 3;
    objTypeOsc2Speed[1] = 4.5f;
    objTypeFrameAmount[1] = 2;
    objTypePic[1][1] = 31;
    objTypePic[1][2] = 32;
    objTypeHandleX[1][2] = 6;
    // The amount is the index of the last point, not the number of points: with 1, points 0 and 1
    // are both copied.
    objTypePolyAmount[1] = 1;
    objTypePolyX[1][0] = 25;
    objTypePolyX[1][1] = 40;
    objTypeCircleAmount[1] = 1;
    objTypeCircleSize[1][1] = 14;
    const int obj = 9;
    // initObject expects the slot to be marked live and its type to be set already; spawnObject
    // does this for an ordinary spawn.
    objOn[obj] = 1;
    objType[obj] = kSpark;
    objXspeed[obj] = 5.0f;  // left by the slot's previous object
    objPreDead[obj] = 1;
    objAge[obj] = 400;
    objHeld[obj] = 1;
    initObject(obj, 0, 0);
    EXPECT_EQ(objHitWidth[obj], 21);
    // Whole-number halving: 21 gives 10.
    EXPECT_EQ(objHalfWidth[obj], 10);
    EXPECT_EQ(objBaseHitWidth[obj], 21);
    EXPECT_EQ(objBaseHeight[obj], 30);
    EXPECT_EQ(objDamage[obj], 8);
    EXPECT_EQ(objDurationSeq[obj], 90);
    EXPECT_EQ(objAlpha[obj], 0.75f);
    EXPECT_EQ(objCarryFactor[obj], 3.0f);
    EXPECT_EQ(objOsc2Speed[obj], 4.5f);
    EXPECT_EQ(objPic[obj][2], 32);
    EXPECT_EQ(objHandleX[obj][2], 6);
    // The picture of the last frame in use, here frame 2 of 2.
    EXPECT_EQ(objLastPic[obj], 32);
    EXPECT_EQ(objPolyX[obj][1], 40);
    EXPECT_EQ(objRadius[obj], 12);
    EXPECT_EQ(objCircleBaseSize[obj][1], 14);
    EXPECT_EQ(objXspeed[obj], 0.0f);
    EXPECT_EQ(objPreDead[obj], 0);
    EXPECT_EQ(objAge[obj], 0);
    EXPECT_EQ(objHeld[obj], 1) << "not reset";
}

TEST_F(ObjectPoolTest, ColourLayerAndFacingAtSpawn) {
    const struct {
        const char* what;
        int red, layer, facing;
        int r, g, b;
        int bound1, bound2;
        float rotation, phase;
        int startDir;
    } cases[] = {
        {"no red is white, layer 99 has no bound", 0, 99, 2, 255, 255, 255, 0, 0, 30, 10, 2},
        {"a red tints, layer 2 raises its bound", 1, 2, 4, 1, 20, 30, 0, 4, -30, 190, 4},
        {"another facing starts as right", 200, 1, 3, 200, 20, 30, 4, 0, 30, 10, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetGameTables();
        standInObjectType(kSpark, 1);
        objTypeColorR[1] = c.red;
        objTypeColorG[1] = 20;
        objTypeColorB[1] = 30;
        objTypeLayer[1] = c.layer;
        objTypeRotation[1] = 30;
        objTypeAiParam4[1] = 10.0f;
        // Three taken slots push the spawn to 4, so a raised layer bound shows the slot number and
        // cannot be mistaken for a plain flag of 1.
        objOn[1] = objOn[2] = objOn[3] = 1;
        const int obj = spawnObject(0, 0, 0, c.facing, kSpark, 0);
        ASSERT_EQ(obj, 4);
        EXPECT_EQ(objColorR[obj], c.r);
        EXPECT_EQ(objColorG[obj], c.g);
        EXPECT_EQ(objColorB[obj], c.b);
        EXPECT_EQ(objLayer[obj], c.layer);
        EXPECT_EQ(objLayerMax1, c.bound1);
        EXPECT_EQ(objLayerMax2, c.bound2);
        EXPECT_EQ(objLayerMax3, 0);
        EXPECT_EQ(objRotation[obj], c.rotation);
        EXPECT_EQ(objStartRotation[obj], static_cast<int>(c.rotation));
        EXPECT_EQ(objAiPhase[obj], c.phase);
        EXPECT_EQ(objStartDir[obj], c.startDir);
    }
}

TEST_F(ObjectPoolTest, ASoundSourceShowsThePlaceholderInItsFirstFrame) {
    // A value unlike the pictures 31 and 32 shows which frame was replaced. It is put back by hand
    // at the end of the test.
    noImage = 77;
    objTypeHearRange[1] = 400;
    objTypeFrameAmount[1] = 2;
    objTypePic[1][1] = 31;
    objTypePic[1][2] = 32;
    const int obj = spawnObject(0, 0, 0, 2, kSpark, 0);
    EXPECT_EQ(objPic[obj][1], 77);
    EXPECT_EQ(objPic[obj][2], 32);
    noImage = 0;
}

TEST_F(ObjectPoolTest, CountsBeyondTheTablesCopyWhatFits) {
    objTypeFrameAmount[1] = 500;
    objTypeCircleAmount[1] = -3;
    objTypePolyAmount[1] = 1000;
    const int obj = spawnObject(0, 0, 0, 2, kSpark, 0);
    EXPECT_EQ(objFrameAmount[obj], kMaxObjFrames);
    EXPECT_EQ(objCircleAmount[obj], 0);
    // Points are stored from index 0 up to and including the amount, so the largest amount that
    // fits is one less than the table size.
    EXPECT_EQ(objPolyAmount[obj], kObjPolyPoints - 1);
}

TEST_F(ObjectPoolTest, ABurstOnSpawnEmitsAtOnceAndARingOfTypesStopsEightDeep) {
    const struct {
        const char* what;
        int burstType;   // of spark
        int smokeBurst;  // of smoke: 0 none
        // The ring rows end at 9: the spawned object plus eight bursts, one inside the other.
        // Without that limit the types would go on spawning each other until the pool ran out.
        int expected;    // objects live afterwards
    } cases[] = {
        {"spark bursts into smoke", kSmoke, 0, 2},
        {"spark bursts into itself", kSpark, 0, 9},
        {"spark and smoke burst into each other", kSmoke, kSpark, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetGameTables();
        standInObjectType(kSpark, 1);
        standInObjectType(kSmoke, 2);
        objTypeBurstOnSpawn[1] = 1;
        objTypeBurstType[1] = c.burstType;
        objTypeBurstOnSpawn[2] = c.smokeBurst > 0 ? 1 : 0;
        objTypeBurstType[2] = c.smokeBurst;
        objTypeHeight[1] = 20;
        zTeam[3] = 2;
        const int obj = spawnObject(3, 100, 200, 2, kSpark, 0);
        int live = 0;
        for (int slot = 1; slot <= kMaxObjects; ++slot)
            live += objOn[slot];
        EXPECT_EQ(live, c.expected);
        // The pool starts empty, so the spawned object has slot 1 and its first burst slot 2,
        // which the next checks read.
        EXPECT_EQ(objBurstDone[obj], 1);
        EXPECT_EQ(objOwner[2], 3) << "the burst takes the owner of the spawned object";
        EXPECT_EQ(objTeam[2], 2);
        EXPECT_EQ(xobj[2], 100.0f);
    }
}

TEST_F(ObjectPoolTest, KillingQueuesTheSlotOnceAndTheDrainFreesIt) {
    objAmount = 6;
    objOn[4] = objOn[6] = 1;
    objDurationSeq[4] = 50;
    killObject(4);
    // A second kill must not queue the slot again, or the count below would be 3 instead of 2.
    killObject(4);
    killObject(5);  // free: nothing to kill
    killObject(6);
    EXPECT_EQ(objPreDead[4], 1);
    EXPECT_EQ(objDurationSeq[4], 0);
    EXPECT_EQ(objDeadCount, 2);
    EXPECT_EQ(objDeadSpare, 2);
    EXPECT_EQ(objOn[4], 1) << "live until the drain";

    testing::internal::CaptureStdout();
    drainDeadQueue(true);
    // The slots are reported in the order they were killed, and only because the argument asks for
    // it; the later drain with false prints nothing.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "dead id--> 4\ndead id--> 6\n");
    EXPECT_EQ(objOn[4] + objOn[6], 0);
    EXPECT_EQ(objDeadCount + objDeadSpare, 0);

    objOn[4] = 1;  // a killed slot spawned again can die again
    objType[4] = kSpark;
    // Clears objPreDead, which the first death left at 1. While it is set, killObject takes the
    // slot for one already queued.
    initObject(4, 0, 0);
    killObject(4);
    testing::internal::CaptureStdout();
    drainDeadQueue(false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(objOn[4], 0);
}

TEST_F(ObjectPoolTest, EveryObjectOfAFullFrameCanBeKilled) {
    fillPool();
    // The first round needs room for the whole pool in the queue; the second must add nothing,
    // since every slot is already waiting.
    for (int round = 0; round < 2; ++round) {
        for (int obj = 1; obj <= kMaxObjects; ++obj)
            killObject(obj);
    }
    EXPECT_EQ(objDeadCount, kMaxObjects);
    drainDeadQueue(false);
    int live = 0;
    for (int obj = 1; obj <= kMaxObjects; ++obj)
        live += objOn[obj];
    EXPECT_EQ(live, 0);
}

TEST_F(ObjectPoolTest, ADeathTogglesTheLinkedEvent) {
    objType[3] = kSmoke;
    objLinkedEvent[3] = 4;
    EventN[4] = 0;
    testing::internal::CaptureStdout();
    onObjectDead(3, 0);
    onObjectDead(3, 0);
    onObjectDead(3, 0);
    const std::string line = ">>objtype:13 onDead Event:4\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), line + line + line);
    // An event flips to 1 minus its value, so three deaths take it from 0 to 1, back to 0 and to 1
    // again.
    EXPECT_EQ(EventN[4], 1);

    // 1 minus the least int does not fit in an int. The result is held at the greatest int, where
    // plain wrapping would give -2147483647.
    EventN[4] = std::numeric_limits<int>::min();
    testing::internal::CaptureStdout();
    onObjectDead(3, 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(EventN[4], std::numeric_limits<int>::max()) << "1 - the least Int, kept an Int";

    objLinkedEvent[3] = kMaxEvents + 1;  // beyond the map's events: nothing to toggle
    testing::internal::CaptureStdout();
    onObjectDead(3, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(ObjectPoolTest, EndOfAHitRestoresHurtingLetsGoAndSilencesASoundSource) {
    const struct {
        int hurtWhileMoving, hearRange;
        int hurt, playing;
    } cases[] = {{1, 0, 1, 1}, {0, 0, 0, 1}, {0, 250, 0, 0}};
    for (const auto& c : cases) {
        // Starts from the opposite of the wanted value, so the check passes only if the call
        // really sets it.
        objHurt[2] = 1 - c.hurt;
        objHeld[2] = 1;
        objHurtWhileMoving[2] = c.hurtWhileMoving;
        objHearRange[2] = c.hearRange;
        objSoundChannel[2] = loopingChannel();
        objectEndHit(2);
        EXPECT_EQ(objHurt[2], c.hurt);
        EXPECT_EQ(objHeld[2], 0);
        EXPECT_EQ(ChannelPlaying(objSoundChannel[2]), c.playing) << "hear range " << c.hearRange;
        // In the first two rows the loop is still playing, because an object without a hearing
        // range is not silenced. It is stopped here so that it does not run on into the next row.
        StopChannel(objSoundChannel[2]);
    }
}

TEST_F(ObjectPoolTest, LayerBoundsOnlyRise) {
    setObjLayer(40, 1);
    // A lower slot in the same layer leaves the bound at 40. Layer 99 below stores its number but
    // raises no bound.
    setObjLayer(20, 1);
    setObjLayer(30, 3);
    setObjLayer(50, 99);
    EXPECT_EQ(objLayer[20], 1);
    EXPECT_EQ(objLayer[50], 99);
    EXPECT_EQ(objLayerMax1, 40);
    EXPECT_EQ(objLayerMax2, 0);
    EXPECT_EQ(objLayerMax3, 30);
}

TEST_F(ObjectPoolTest, EmptyingThePoolForTheMenuSilencesEveryObject) {
    objAmount = 3;
    objOn[1] = objOn[2] = objOn[3] = 1;
    objHearRange[1] = objHearRange[3] = 300;
    objSoundChannel[1] = loopingChannel();
    objOn[3] = 0;  // killed without its end, still looping
    objSoundChannel[3] = loopingChannel();
    emptyObjectPool();
    EXPECT_EQ(objOn[1] + objOn[2], 0);
    EXPECT_EQ(objAmount, 0);
    EXPECT_EQ(ChannelPlaying(objSoundChannel[1]), 0);
    EXPECT_EQ(ChannelPlaying(objSoundChannel[3]), 0);
    // The pool is ready for use again at once, and filling starts over at slot 1.
    EXPECT_EQ(spawnObject(0, 0, 0, 2, kSpark, 0), 1);
}

}  // namespace
