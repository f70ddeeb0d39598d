/*
 * Runs useItem against one guy holding one item and checks what the taker, the item and the object
 * pool look like afterwards. The first argument of useItem picks the effect, and the item's
 * parameters feed it, so a test fills those in, makes the call and reads the global tables. Items
 * end in one of two ways, freed at once or marked for a later death, and the two predicates in the
 * fixture tell them apart. All state is global, so the fixture resets it on both sides of a test,
 * and an item must be placed again before it is reused. The last test covers liquidSplash, which
 * drops objects along a liquid platform.
 */
#include "gameobjects/pickup_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "characters/character_type_fixture.h"
#include "characters/object_pick_up.h"
#include "characters/skills.h"
#include "gameobjects/helper_records.h"
#include "gameobjects/object_pool.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "support/object_type_stand_in.h"
#include "world/platforms.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kGuy = 1;
constexpr int kItem = 1;
constexpr int kSpawnType = 40;  // an object type known to the pool

class PickupEffectsTest : public CharacterTypeTest {
  protected:
    void SetUp() override {
        resetGameTables();
        CharacterTypeTest::SetUp();
        standInObjectType(kSpawnType, 1);
        // Slots up to 4 count as taken, so a character added by a summon or a release is expected
        // in slot 5.
        zzamount = 4;
        zOn[kGuy] = 1;
        // A team other than the default, so the helper tests can see that the new character
        // inherits it.
        zTeam[kGuy] = 3;
        zLife[kGuy] = 90;
        zx[kGuy] = 200.0f;
        zy[kGuy] = 400.0f;
        zface[kGuy] = kFaceRight;
        placeItem();
    }
    void TearDown() override {
        CharacterTypeTest::TearDown();
        resetGameTables();
    }

    // A live item held by the guy, at (210, 380).
    static void placeItem() {
        objOn[kItem] = 1;
        objHeld[kItem] = 1;
        // The maximum keeps a larger count intact when a test places the item again after other
        // objects have spawned.
        objAmount = std::max(objAmount, kItem);
        xobj[kItem] = 210.0f;
        yobj[kItem] = 380.0f;
        objDir[kItem] = kFaceRight;
        // The hold is recorded on both sides: objHeld on the item and zGotObj on the guy. An
        // effect has to clear both. objPreDead is not touched here, so a test that reuses a killed
        // item resets it itself.
        zGotObj[kGuy] = kItem;
    }

    // The slot is empty and neither side of the hold remains.
    static bool freed() { return objOn[kItem] == 0 && objHeld[kItem] == 0 && zGotObj[kGuy] == 0; }
    // The item is still on but marked to die, so its slot is not available yet. The hold is not
    // examined here; the test on picking up the next item covers that.
    static bool killed() { return objOn[kItem] == 1 && objPreDead[kItem] == 1; }

    // Writes a bare character type to the program folder, for addGuy to load.
    void writeType(int id) const { write(bareType(id)); }
};

TEST_F(PickupEffectsTest, HealthHealsWithoutLimitAndTakesOffTheSameDamage) {
    struct Case {
        int mode, life;
        float damage;
        int wantLife;
        float wantDamage;
    };
    // Mode 1 heals 50 and mode 3 heals 20. Life simply grows, 90 + 50 = 140, while the same amount
    // comes off the damage and stops at zero: 30 - 50 gives 0, 80 - 50 gives 30, and in mode 3 30
    // - 20 gives 10.
    const Case cases[] = {
        {1, 90, 30.0f, 140, 0.0f}, {1, 90, 80.0f, 140, 30.0f}, {3, 90, 30.0f, 110, 10.0f}};
    for (const Case& c : cases) {
        placeItem();
        gameMode = c.mode;
        zLife[kGuy] = c.life;
        zDamage[kGuy] = c.damage;
        useItem(2, kGuy);
        EXPECT_EQ(zLife[kGuy], c.wantLife) << c.mode;
        EXPECT_EQ(zDamage[kGuy], c.wantDamage) << c.mode;
        EXPECT_EQ(objOn[kItem], 0);
        EXPECT_EQ(objHeld[kItem], 0);
        EXPECT_EQ(zGotObj[kGuy], 0) << "the hold ends with the item";
    }
}

TEST_F(PickupEffectsTest, InvincibilityTheSuperBarAndPowerUps) {
    useItem(3, kGuy);
    EXPECT_TRUE(freed());
    EXPECT_EQ(zInvulnerable[kGuy], 1);
    EXPECT_EQ(zInvulnerableTime[kGuy], 600);
    // The sequence counter starts from 0 so that the full 600 is still ahead.
    EXPECT_EQ(zInvulnerableSeq[kGuy], 0);

    placeItem();
    useItem(4, kGuy);
    EXPECT_TRUE(freed());
    EXPECT_EQ(zSuperBar[kGuy], 100);

    placeItem();
    // For a power-up, parameter 1 is the duration, parameter 2 the factor and parameter 4 the
    // kind. The kind is a float cut down to an integer, so 2.9 selects power-up 2 and not 3.
    objAiParam1[kItem] = 300;
    objAiParam2[kItem] = 1.5f;
    objAiParam4[kItem] = 2.9f;
    // A leftover count from an earlier power-up; the effect must restart it, or the new one would
    // end 44 steps early.
    zPowerUpSeq[kGuy] = 44;
    useItem(6, kGuy);
    EXPECT_TRUE(killed());
    EXPECT_EQ(zPowerUp[kGuy], 2);
    EXPECT_EQ(zPowerUpSeq[kGuy], 0);
    EXPECT_EQ(zPowerUpTime[kGuy], 300);
    EXPECT_EQ(zPowerUpFactor[kGuy], 1.5f);
}

TEST_F(PickupEffectsTest, ASkillGoesToTheTypeAndThePlayerTypesShareIt) {
    // Parameter 3 names the skill. It is stored per character type and not per guy, and a guy of
    // type 2 unlocks it for type 1 as well.
    objAiParam3[kItem] = 4;
    curGuy[kGuy] = 2;
    useItem(5, kGuy);
    EXPECT_EQ(zSkill[1][4], 1);
    EXPECT_EQ(zSkill[2][4], 1);
    EXPECT_TRUE(killed());

    placeItem();
    objPreDead[kItem] = 0;
    // Type 9 is outside the sharing, so skill 5 must stay locked for type 1.
    curGuy[kGuy] = 9;
    objAiParam3[kItem] = 5;
    useItem(5, kGuy);
    EXPECT_EQ(zSkill[9][5], 1);
    EXPECT_EQ(zSkill[1][5], 0);

    // Zero is rejected along with the too large and the negative number, and the message names the
    // guy's current type, still 9 from above. The check has to come before the number is used as a
    // table index.
    for (int skill : {0, 21, -3}) {
        placeItem();
        objAiParam3[kItem] = skill;
        EXPECT_EQ(printed([] { useItem(5, kGuy); }),
                  "skill pick-up out of range: skill " + std::to_string(skill) + ", type 9\n");
    }
}

// Every effect uses its item up and lets go of it, so the taker's hands are free for the next
// item, which may come into the same slot.
TEST_F(PickupEffectsTest, AfterEveryEffectTheTakerCanPickUpTheNextItem) {
    writeType(28);
    // These kinds cover both endings: 2 frees the item, while 5, 6 and 7 only mark it to die. A
    // marked item that still counted as held would block the next pick-up.
    for (int kind : {2, 5, 6, 7}) {
        SCOPED_TRACE("effect " + std::to_string(kind));
        placeItem();
        // One set of parameters serves the whole loop. Kind 7 reads parameter 1 as the character
        // type to release, kind 6 reads it as a duration, and kind 5 takes its skill from
        // parameter 3.
        objAiParam1[kItem] = 28;
        objAiParam3[kItem] = 4;
        printed([kind] { useItem(kind, kGuy); });
        EXPECT_EQ(zGotObj[kGuy], 0);

        // The next item lies in the freed slot at the taker's feet.
        objOn[kItem] = 1;
        objPreDead[kItem] = 0;
        objHeld[kItem] = 0;
        objItem[kItem] = 2;
        xobj[kItem] = zx[kGuy];
        yobj[kItem] = zy[kGuy];
        zAttackHit[kGuy] = 1;
        EXPECT_TRUE(pickUpObject(kGuy));
        EXPECT_EQ(zGotObj[kGuy], kItem);
        EXPECT_EQ(objHeld[kItem], 1);
    }
}

TEST_F(PickupEffectsTest, AnItemWithoutAnEffectRunsItsDeathAndGoes) {
    // Numbers on either side of the effects 1 to 7.
    for (int kind : {0, 8}) {
        placeItem();
        objLinkedEvent[kItem] = 6;
        // Read anew on each pass because the tables are not reset in between: the second pass
        // starts from the value the first one left, and 1 - before holds in both directions.
        const int before = EventN[6];
        const std::vector<std::string> lines = linesOf(printed([kind] { useItem(kind, kGuy); }));
        // Stops the test before lines[0] would index an empty vector. Later lines are not
        // compared.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "doing nothing on item pick up") << kind;
        EXPECT_EQ(EventN[6], 1 - before) << "its linked event toggled";
        EXPECT_TRUE(freed());
        EXPECT_EQ(objPreDead[kItem], 0) << "not through the dead queue";
    }
}

TEST_F(PickupEffectsTest, TheHitSpawnComesOutAtTheItemFacingTheTaker) {
    // Effect 4 spawns nothing of its own, so whatever turns up in slot 2, right after the item,
    // comes from the hit spawn.
    objHitSpawnType[kItem] = kSpawnType;
    zface[kGuy] = kFaceLeft;
    useItem(4, kGuy);
    ASSERT_EQ(objOn[2], 1);
    EXPECT_EQ(objType[2], kSpawnType);
    EXPECT_EQ(xobj[2], 210.0f);
    EXPECT_EQ(yobj[2], 380.0f);
    EXPECT_EQ(objDir[2], 4);
    // The item starts out facing right and is turned to the taker's side too, not just the object
    // it spawns.
    EXPECT_EQ(objDir[kItem], 4);
}

TEST_F(PickupEffectsTest, AHelperIsSummonedOnTheTakersSide) {
    writeType(23);
    helperList = {Helper{23, 0}};
    lastHelperType = 23;  // the only kind: drawn again and again, then summoned anyway
    printed([] { useItem(1, kGuy); });
    const int helper = 5;
    ASSERT_EQ(zOn[helper], 1);
    EXPECT_EQ(curGuy[helper], 23);
    // The helper starts at the taker's x and 100 above him, 400 - 100 = 300.
    EXPECT_EQ(zx[helper], 200.0f);
    EXPECT_EQ(zy[helper], 300.0f);
    EXPECT_EQ(lastHelperType, 23);
    EXPECT_TRUE(freed());
    // A summoned helper is temporary, with a life time of 600 counted from 0.
    EXPECT_EQ(zLifeTime[helper], 600);
    EXPECT_EQ(zLifeSeq[helper], 0);
    EXPECT_EQ(zIsHelper[helper], 1);
    EXPECT_EQ(zai[helper], 1);
    EXPECT_EQ(aiLevel[helper], 5);
    EXPECT_EQ(zLife[helper], 20);
    EXPECT_EQ(zHelperOwner[helper], kGuy);
    EXPECT_EQ(zTeam[helper], 3);

    // An empty list summons nobody.
    helperList.clear();
    // The first summon freed the item, so the guy needs a new one to use.
    placeItem();
    printed([] { useItem(1, kGuy); });
    // Slot 6 would be next after the helper in slot 5. The item is used up even though nobody
    // came.
    EXPECT_EQ(zOn[6], 0);
    EXPECT_TRUE(freed());
}

TEST_F(PickupEffectsTest, AReleasedCharacterAppearsAtTheTakersSpawnPointWithItsEndObject) {
    writeType(28);
    zAniSet[kGuy] = 2;
    zAniType[kGuy] = 3;
    zCurGroup[kGuy] = 1;
    // The taker's animation set, type and group select this entry, so the spawn point follows the
    // pose he is in when he uses the item.
    aniSpawnX[2][3][1][1] = 30;
    aniSpawnY[2][3][1][1] = -20;
    zface[kGuy] = kFaceLeft;
    objAiParam1[kItem] = 28;
    objDir[kItem] = kFaceLeft;
    // Half of this height enters the end object's y position below.
    objHeight[kItem] = 10;
    objEndType[kItem] = kSpawnType;
    objEndOffsetX[kItem] = 5;
    objEndOffsetY[kItem] = 7;
    printed([] { useItem(7, kGuy); });
    const int released = 5;
    ASSERT_EQ(zOn[released], 1);
    EXPECT_EQ(curGuy[released], 28);
    // Facing left subtracts the x offset, 200 - 30 = 170. The y offset is added as it is, 400 - 20
    // = 380.
    EXPECT_EQ(zx[released], 170.0f) << "the offset mirrored by the facing";
    EXPECT_EQ(zy[released], 380.0f);
    EXPECT_EQ(zai[released], 1);
    EXPECT_EQ(aiLevel[released], 5);
    EXPECT_EQ(zLife[released], 50);
    EXPECT_EQ(zHelperOwner[released], kGuy);
    EXPECT_EQ(zTeam[released], 3);
    EXPECT_TRUE(killed());
    ASSERT_EQ(objOn[2], 1);
    EXPECT_EQ(objType[2], kSpawnType);
    // The end object is placed from the released character's position. Its x offset is not
    // mirrored, 170 + 5 = 175, and y takes the offset less half the item's height, 380 + 7 - 5 =
    // 382.
    EXPECT_EQ(xobj[2], 175.0f);
    EXPECT_EQ(yobj[2], 382.0f);
    EXPECT_EQ(objDir[2], 4);
}

TEST_F(PickupEffectsTest, ALiquidSplashesEvery30PixelsFromAStartInsideIt) {
    constexpr int kLiquid = 3;
    struct Case {
        int x, width, type;
        std::vector<float> wantX;
    };
    // The liquid spans 100 to 300. Splashes begin one pixel after the start and go on in steps of
    // 30 up to and including start plus width: from 150 with width 100 the last is 241, as 271
    // would pass 250. From 280 with width 61 the end is 341, which just lets the third one in.
    // Only the start is tested against the liquid, not the later splashes.
    const Case cases[] = {
        {150, 100, kSpawnType, {151.0f, 181.0f, 211.0f, 241.0f}},
        {280, 61, kSpawnType, {281.0f, 311.0f, 341.0f}},  // past the edge
        {150, 0, kSpawnType, {}},
        {100, 100, kSpawnType, {}},  // on the edge is outside
        {300, 100, kSpawnType, {}},
        {150, 100, 0, {}},
    };
    for (const Case& c : cases) {
        resetGameTables();
        standInObjectType(kSpawnType, 1);
        platX[kLiquid] = 100.0f;
        platW[kLiquid] = 200;
        liquidSplash(kLiquid, c.x, 500, c.width, 9, c.type);
        std::vector<float> xs;
        for (int obj = 1; obj <= objAmount; ++obj) {
            // Slots below objAmount may be empty, so they are skipped.
            if (objOn[obj] == 0) continue;
            xs.push_back(xobj[obj]);
            EXPECT_EQ(yobj[obj], 500.0f);
            EXPECT_EQ(objDir[obj], 2);
        }
        EXPECT_EQ(xs, c.wantX) << c.x << " " << c.width;
    }
    // The last case above reset the tables and spawned nothing, so the count of 0 speaks for this
    // call alone. The number must be refused before it indexes the platform tables.
    liquidSplash(kMaxPlatforms + 1, 150, 500, 100, 0, kSpawnType);
    EXPECT_EQ(objAmount, 0) << "no such platform";
}

}  // namespace
