/*
 * Writes map files with contentkit, reads them back through loadMap() and compares the global game
 * tables with what went in. Most of the weight is on one map whose values differ from field to
 * field, so that a value read out of order lands in the wrong table and shows. The other tests
 * cover file names, moving scenery, secret counts, the sounds and object types a map brings along,
 * and input that must stop the load. A test fills a MapData, calls write() and then load() or
 * loadError(); the tables are shared by the whole test program, which is why the fixture resets
 * them on both sides of each test.
 */
#include "world/map_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "characters/characters_reset.h"
#include "contentkit/file_output.h"
#include "contentkit/map_writer.h"
#include "contentkit/object_type_writer.h"
#include "contentkit/wav_writer.h"
#include "gameobjects/object_types.h"
#include "platform/runtime.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/music_tables.h"
#include "shared/progress_tables.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "shared/sound_tables.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "support/program_folder.h"
#include "world/flags.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/spawners.h"
#include "world/trigger_areas.h"
#include "world/world_reset.h"
#include "world/zones.h"

namespace {

using contentkit::MapData;

// Holds the program folder the maps are written to and the helpers that load from it. loadMap()
// reports a fatal problem as a runtime error that ends the program, so tests that expect one go
// through loadError(), while load() is for maps that should get through.
class MapFileTest : public testing::Test {
  protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }

    static void resetAll() {
        resetWorldTables();
        resetCharacterTables();
        resetSoundTables();
        // Map 7 in arcade mode is the pair that the default arguments of write(), load() and
        // loadError() are built on: together they select maps/amap7.dat.
        curMap = 7;
        gameMode = kArcadeMode;
        // Maps 7 and 150 are the ones whose totals the tests look at. The total of map 150 grows
        // with each load, so a leftover would shift the expected sums.
        for (int map : {7, 150})
            setSecretTotal(map, 0);
    }

    // The default name fits only map 7 in arcade mode; a test that loads another number or mode
    // has to pass the name that loadMap() will look for.
    void write(const MapData& map, const std::string& name = "maps/amap7.dat") const {
        contentkit::writeMapData(folder.file(name), map);
    }

    // Loads map n and gives what it printed.
    static std::string load(int n = 7) {
        // The returned text includes the log line with the file name, so a load without complaints
        // does not give an empty string in arcade mode.
        return printed([n] { loadMap(n); });
    }

    // Loads map n and gives the runtime error's message, or nothing when it loaded.
    static std::optional<std::string> loadError(int n = 7) {
        // An empty optional means the load ran to its end. Messages that are only printed, such as
        // those about missing object files, do not count as an error here.
        return runtimeError([n] { loadMap(n); });
    }

    // GoogleTest builds a new fixture object for each test, so each test has its own
    // ProgramFolder. The missing-file test relies on that: it writes no map and expects none to be
    // found.
    ProgramFolder folder;
};

// Platform 1: each value it may carry freely is 100 + its field number; the ones that name a
// path point, an event or a platform are small.
contentkit::MapPlatform markedPlatform() {
    // Field 5 is 105, field 6 is 106 and so on. Float fields carry the same number divided by 100,
    // so field 23 is 1.23. A small value keeps the last digits where it can: field 13 is 13, not
    // 113.
    contentkit::MapPlatform p;
    p.x = -150.5f;
    p.y = 300.25f;
    p.noDrop = 105;
    p.ledge = 106;
    p.w = 107;
    p.h = 108;
    p.curPoint = 2;
    p.reqClass = 111;
    p.needEvent = 112;
    p.moveEvent = 13;
    p.stopPoint = 14;
    // Turns on the block that holds stageMap and the actions. Platform 2 of the marked map leaves
    // it at 0 and must end up with neither.
    p.hasStageBlock = 1;
    p.spare = 116;
    p.sound = 117;
    p.switchOn = 118;
    p.event = 19;
    p.liquid = 120;
    p.hazard = 121;
    p.hazardAngle = 122;
    p.hazardForce = 1.23f;
    p.hazardDiv = 124;
    p.hazardAni = 125;
    p.hazardGroup = 126;
    p.hazardDamage = 127;
    p.hazardSound = 128;
    p.hazardFallTime = 129;
    p.hazardSpawn = 130;
    p.conveyX = 1.31f;
    p.conveyY = -1.32f;
    p.jumpFrom = 133;
    p.jumpTo = 34;
    p.switchKind = 135;
    p.switchEvent = 36;
    p.pressedValue = 137;
    p.releasedValue = 138;
    p.presser = 139;
    p.byChar = 140;
    p.byObj = 141;
    p.minImpact = 142;
    p.reqAniType = 143;
    p.reqGroup = 144;
    p.bump = 145;
    p.reqAniState = 146;
    p.reqType = 147;
    p.minWeight = 148;
    p.coreOnly = 149;
    p.difficulty = 150;
    // The marked map has two platforms, so 2 names a real one here, in fireLink and in links.
    p.parent = 2;
    p.fireLink = 2;
    p.fireLinkDelay = 153;
    p.brakeDist = 154;
    p.speedStep = 1.55f;
    // The values of the first point are 1560 plus their position and those of the second 1570 plus
    // theirs. The exceptions in the first point are 4, 2, 8 and 9, which name an event, a trigger,
    // a needed event and a sound.
    p.points = {{1561, 1562, 1.563f, 4, 2, 1566, 1567, 8, 9, 1570},
                {1571, 1572, 1.573f, 0, 0, 0, 0, 0, 0, 1580}};
    // A single vertex is stored as an amount of 0, because platPolyAmount holds the index of the
    // last vertex and not their number.
    p.outline = {{1581, 1582}};
    p.fireState = 159;
    p.sound2 = 60;
    p.material = 161;
    p.splashType = 162;
    p.crush = 163;
    p.ignore = 165;
    p.dropLayer = 166;
    p.fireDelay = 167;
    // Drops, pieces, subs and actions are lists, so their values get one more digit: the first
    // drop of field 71 holds 1711 to 1715.
    p.drops = {{1711, 1712, 1713, 1714, 1715}};
    p.pieces = {{2, 7}};
    p.subs = {{1731, 1732}};
    p.links = {1, 2};
    p.stageMap = 176;
    p.actions = {{1761, 1762, 1763, 1764, 1765, 1766, 1767, 1768, 1769}};
    return p;
}

// A piece whose every value is 300 + its field number (floats add a half).
contentkit::MapPiece markedPiece() {
    // The list is positional, so a field added to or moved within MapPiece shifts each value after
    // it. Kind is 321, neither 2 nor 3, which keeps the pairing of moving scenery from rewriting
    // the speeds and the kind.
    return {301.5f, 302.5f, 303, 304, 305, 306, 307, 308, 309.5f, 310,    311,    312, 313,
            314.5f, 315,    316, 317, 318, 319, 320, 321, 322.5f, 323.5f, 324.5f, 325, 326,
            327.5f, 328,    329, 330, 331, 332, 333, 334, 335,    336,    337};
}

// Trigger 1: 700 + its value number, but for the ones that name an event, a platform or a
// special value.
contentkit::MapTrigger markedTrigger() {
    // The first 28 values are positional and the rest are set by name. The small ones are the kind
    // (7), the event (10), the sound (16) and the platform (2); p8 to p10 are floats, so value 29
    // becomes 7.29.
    contentkit::MapTrigger t{
        701, 702, 703, 704, 7,  706, 707, 708, 709, 10,  711,
        712, 713, 714, 715, 16, 2,   718, 719, 720, 721, {722, 723, 724, 725, 726, 727, 728}};
    t.p8 = 7.29f;
    t.p9 = 7.30f;
    t.p10 = 7.31f;
    t.difficulty = 732;
    t.setSpecial = 33;
    t.setSpecialValue = 734;
    t.condEvent = 35;
    t.condEventValue = 736;
    t.condSpecial = 37;
    t.condSpecialValue = 738;
    return t;
}

contentkit::MapSpawner markedSpawner() {
    // The numbers skip 1304 because the fourth value in the file is the number of steps, which
    // comes from the list below. In the first step 1406 is skipped too: the sixth value of a step
    // is one the loader ignores. The second step fills only a few fields, enough to show that
    // reading went on at the right place after the first.
    return {1301,
            1302,
            3,
            1305,
            1306,
            2,
            1308,
            1309,
            1310,
            1311,
            1312,
            1313,
            1314,
            1315,
            1316,
            13.17f,
            13.18f,
            1319,
            {{1401, 1402, 1403, 14.04f, 1405, 1407, 1408, 1409, 2, 1411, 1412, 14.13f, 14,
              1415, 16,   1417, 1418,   19,   1420, 1421, 2,    1, 1424, 1425, 1426},
             {1501, 1502, 0, 0.0f, 0, 0, 0, 1509, 1, 1511}},
            {}};
}

// A map with every section filled and every value set apart from the others. The ignored
// values are all 99999: read as a count, any of them would stop the load.
MapData markedMap() {
    MapData map;
    map.isHub = 1;
    // The last value of each zone is its platform: zone 1 names platform 2, while zone 2 has 0.
    map.aiZones = {{11, 12, 13, 14, 2, 1, 17, 2}, {21, 22, 23, 24, 4, 0, 27, 0}};
    map.jumpZones = {{31, 32, 33, 34, 4, 36, 37, 1}};
    map.platforms = {markedPlatform(), {}};
    // Four vertices at uneven corners, so that a swapped x and y or a vertex read off by one
    // shows.
    map.platforms[1].outline = {{0, 0}, {100, 0}, {100, 30}, {0, 5}};
    // Three layers with two, no and one piece. The empty one in the middle shows that a layer
    // without pieces does not upset the layer after it.
    map.layers = {{201, 202, 203, {markedPiece(), {}}, {}},
                  {211, 212, 213, {}, {}},
                  {221, 222, 223, {{}}, {}}};
    map.clsColor = {231, 232, 233};
    map.startPoints = {{401, 402, 403, 404}, {411, 412, 413, 414}, {421, 422, 423, 424}};
    map.flags = {{{501, 502}, {511, 512}}};
    map.camOn = 0;
    // The list counts from 0 and the event table from 1, so events[0] = 601 must arrive in
    // EventN[1] and events[99] = 700 in EventN[100].
    for (int e = 1; e <= 100; ++e)
        map.events[e - 1] = 600 + e;
    map.triggers = {markedTrigger(), {}};
    // Kind 14 is the trigger kind that counts as a secret; this one makes the secret total of the
    // map 1.
    map.triggers[1].kind = 14;
    map.extra = {801, 802, 803, 804, 805};
    // The strings have different lengths, and the left and right edges come after them. Those two
    // only match if each string was consumed to its exact length. The cell sizes are real sizes
    // rather than marks, because they have to give a grid within the limits.
    map.level = {
        901,   902, 903, 904, 905, 907, -908, 909, 300, 310, {912, 913, 914, 915}, {"a", "bc", ""},
        -1020, 1021};
    map.music = {1001, 1002, 1003, 1004, 1005};
    // The first animation has two frames, taken from layers 0 and 2; the second has none, so the
    // reader has to go straight on to the next section.
    map.tileAnims = {{1101, 2, 1, 1, 5, {{0, 1, 1131}, {2, 1, 1141}}, {}},
                     {1201, 0, 0, 0, 0, {}, {}}};
    map.spawners = {markedSpawner(), {}};
    map.ignored = 99999;
    return map;
}

TEST_F(MapFileTest, EverySectionFillsItsTables) {
    platStageMap[2] = 9;  // an earlier map's actions on platform 2
    platActAmount[2] = 5;
    // The marked map has layers 0 to 2 only. Layers 3 and 19 start with leftover pieces to show
    // that a load also empties the layers its file does not mention.
    tileAmount[3] = 9;
    tileAmount[19] = 4;
    write(markedMap());
    // The marked object types have no files, and some no row in the type tables.
    EXPECT_EQ(load(),
              "file Adv: maps/amap7.dat\n"
              "Tried to load: objects/obj130.dat. File not found.\n"
              "Tried to load: objects/obj162.dat. File not found.\n"
              "object type 1713 is outside 1 to 300\n"
              "object type 726 is outside 1 to 300\n"
              "object type 1411 is outside 1 to 300\n"
              "object type 1415 is outside 1 to 300\n");

    EXPECT_EQ(mapIsHub, 1);
    // The amounts are asserted rather than expected where entries follow, since comparing entries
    // of a list that was not read would only bury the real failure. Entries count from 1 in these
    // tables.
    ASSERT_EQ(aiZoneAmount, 2);
    EXPECT_EQ(aiZoneX[1], 11);
    EXPECT_EQ(aiZoneY[1], 12);
    EXPECT_EQ(aiZoneW[1], 13);
    EXPECT_EQ(aiZoneH[1], 14);
    EXPECT_EQ(aiZoneJumpDir[1], 2);
    EXPECT_EQ(aiZoneOn[1], 1);
    EXPECT_EQ(aiZoneSpare[1], 17);
    EXPECT_EQ(aiZonePlat[1], 2);
    EXPECT_EQ(aiZoneJumpDir[2], 4);
    ASSERT_EQ(jumpZoneAmount, 1);
    EXPECT_EQ(jumpZoneX[1], 31);
    EXPECT_EQ(jumpZoneH[1], 34);
    EXPECT_EQ(jumpZoneDir[1], 4);
    EXPECT_EQ(jumpZoneKind[1], 36);
    EXPECT_EQ(jumpZoneHeight[1], 37);
    EXPECT_EQ(jumpZonePlat[1], 1);

    ASSERT_EQ(platAmount, 2);
    EXPECT_EQ(platX[1], -150.5f);
    EXPECT_EQ(platY[1], 300.25f);
    EXPECT_EQ(platNoDrop[1], 105);
    EXPECT_EQ(platLedge[1], 106);
    EXPECT_EQ(platW[1], 107);
    EXPECT_EQ(platH[1], 108);
    EXPECT_EQ(platCurPoint[1], 2);
    EXPECT_EQ(platPointAmount[1], 2);
    EXPECT_EQ(platReqClass[1], 111);
    EXPECT_EQ(platNeedEvent[1], 112);
    EXPECT_EQ(platMoveEvent[1], 13);
    EXPECT_EQ(platStopPoint[1], 14);
    EXPECT_EQ(platHasStageBlock[1], 1);
    EXPECT_EQ(platSpare[1], 116);
    EXPECT_EQ(platSound[1], 117);
    EXPECT_EQ(platSwitchOn[1], 118);
    EXPECT_EQ(platEvent[1], 19);
    EXPECT_EQ(platLiquid[1], 120);
    EXPECT_EQ(platHazard[1], 121);
    EXPECT_EQ(platHazardAngle[1], 122);
    EXPECT_EQ(platHazardForce[1], 1.23f);
    EXPECT_EQ(platHazardDiv[1], 124);
    EXPECT_EQ(platHazardAni[1], 125);
    EXPECT_EQ(platHazardGroup[1], 126);
    EXPECT_EQ(platHazardDamage[1], 127);
    EXPECT_EQ(platHazardSound[1], 128);
    EXPECT_EQ(platHazardFallTime[1], 129);
    EXPECT_EQ(platHazardSpawn[1], 130);
    EXPECT_EQ(platConveyX[1], 1.31f);
    EXPECT_EQ(platConveyY[1], -1.32f);
    EXPECT_EQ(platJumpFrom[1], 133);
    EXPECT_EQ(platJumpTo[1], 34);
    EXPECT_EQ(platSwitchKind[1], 135);
    EXPECT_EQ(platSwitchEvent[1], 36);
    EXPECT_EQ(platPressedValue[1], 137);
    EXPECT_EQ(platReleasedValue[1], 138);
    EXPECT_EQ(platPresser[1], 139);
    EXPECT_EQ(platByChar[1], 140);
    EXPECT_EQ(platByObj[1], 141);
    EXPECT_EQ(platMinImpact[1], 142);
    EXPECT_EQ(platReqAniType[1], 143);
    EXPECT_EQ(platReqGroup[1], 144);
    EXPECT_EQ(platBump[1], 145);
    EXPECT_EQ(platReqAniState[1], 146);
    EXPECT_EQ(platReqType[1], 147);
    EXPECT_EQ(platMinWeight[1], 148);
    EXPECT_EQ(platCoreOnly[1], 149);
    EXPECT_EQ(platDifficulty[1], 150);
    EXPECT_EQ(platParent[1], 2);
    EXPECT_EQ(platFireLink[1], 2);
    EXPECT_EQ(platFireLinkDelay[1], 153);
    EXPECT_EQ(platBrakeDist[1], 154);
    EXPECT_EQ(platSpeedStep[1], 1.55f);
    EXPECT_EQ(platPointX[1][1], 1561);
    EXPECT_EQ(platPointY[1][1], 1562);
    EXPECT_EQ(platPointSpeed[1][1], 1.563f);
    EXPECT_EQ(platPointEvent[1][1], 4);
    EXPECT_EQ(platPointTrigger[1][1], 2);
    EXPECT_EQ(platPointWait[1][1], 1566);
    EXPECT_EQ(platPointWaitMax[1][1], 1567);
    EXPECT_EQ(platPointNeedEvent[1][1], 8);
    EXPECT_EQ(platPointSound[1][1], 9);
    EXPECT_EQ(platPointFire[1][1], 1570);
    EXPECT_EQ(platPointX[1][2], 1571);
    EXPECT_EQ(platPointFire[1][2], 1580);
    // The amount is the index of the last vertex, so a single vertex gives 0, and its coordinates
    // sit at index 0.
    EXPECT_EQ(platPolyAmount[1], 0);
    EXPECT_EQ(platPolyAX[1][0], 1581.0f);
    EXPECT_EQ(platPolyAY[1][0], 1582.0f);
    EXPECT_EQ(platFireState[1], 159);
    EXPECT_EQ(platSound2[1], 60);
    EXPECT_EQ(platMaterial[1], 161);
    EXPECT_EQ(platSplashType[1], 162);
    EXPECT_EQ(platCrush[1], 163);
    EXPECT_EQ(platIgnore[1], 165);
    EXPECT_EQ(platDropLayer[1], 166);
    EXPECT_EQ(platFireDelay[1], 167);
    ASSERT_EQ(platDropAmount[1], 1);
    EXPECT_EQ(platDropX[1][1], 1711);
    EXPECT_EQ(platDropY[1][1], 1712);
    EXPECT_EQ(platDropType[1][1], 1713);
    EXPECT_EQ(platDropRotation[1][1], 1714);
    EXPECT_EQ(platDropDir[1][1], 1715);
    ASSERT_EQ(platTileAmount[1], 1);
    // The pair {2, 7} is the layer and then the index of the piece within that layer.
    EXPECT_EQ(platTileLayer[1][1], 2);
    EXPECT_EQ(platTileIndex[1][1], 7);
    ASSERT_EQ(platSubAmount[1], 1);
    EXPECT_EQ(platSubA[1][1], 1731);
    EXPECT_EQ(platSubB[1][1], 1732);
    ASSERT_EQ(platLinkAmount[1], 2);
    EXPECT_EQ(platLink[1][1], 1);
    EXPECT_EQ(platLink[1][2], 2);
    EXPECT_EQ(platStageMap[1], 176);
    ASSERT_EQ(platActAmount[1], 1);
    EXPECT_EQ(platActIndex[1][1], 1761);
    EXPECT_EQ(platActOp[1][1], 1762);
    EXPECT_EQ(platActValue[1][1], 1763);
    EXPECT_EQ(platActKind[1][1], 1764);
    EXPECT_EQ(platActX[1][1], 1765);
    EXPECT_EQ(platActY[1][1], 1766);
    EXPECT_EQ(platActTarget[1][1], 1767);
    EXPECT_EQ(platActArg[1][1], 1768);
    EXPECT_EQ(platActTable[1][1], 1769);
    // Platform 2: an outline of four vertices and no action block.
    EXPECT_EQ(platX[2], -100.0f);
    // Four vertices at indexes 0 to 3, so the amount is 3 and index 3 is still a real vertex.
    EXPECT_EQ(platPolyAmount[2], 3);
    EXPECT_EQ(platPolyAX[2][1], 100.0f);
    EXPECT_EQ(platPolyAY[2][3], 5.0f);
    EXPECT_EQ(platHasStageBlock[2], 0);
    EXPECT_EQ(platStageMap[2], 0);
    EXPECT_EQ(platActAmount[2], 0);

    // Like the outline amount this is the highest index: three layers, 0 to 2, give 2. Layers
    // count from 0, but the pieces within a layer count from 1.
    ASSERT_EQ(layerAmount, 2);
    EXPECT_EQ(layerColorR[0], 201);
    EXPECT_EQ(layerColorG[0], 202);
    EXPECT_EQ(layerColorB[0], 203);
    EXPECT_EQ(layerColorB[2], 223);
    EXPECT_EQ(clsColorR, 231);
    EXPECT_EQ(clsColorG, 232);
    EXPECT_EQ(clsColorB, 233);
    EXPECT_EQ(tileAmount[0], 2);
    EXPECT_EQ(tileAmount[1], 0);
    EXPECT_EQ(tileAmount[2], 1);
    // Set to 9 before the load, and not part of this map.
    EXPECT_EQ(tileAmount[3], 0);
    EXPECT_EQ(tileAmount[19], 0);
    EXPECT_EQ(tileX[0][1], 301.5f);
    EXPECT_EQ(tileY[0][1], 302.5f);
    EXPECT_EQ(tileNumber[0][1], 303);
    EXPECT_EQ(tileImgSet[0][1], 304);
    EXPECT_EQ(tileMinX[0][1], 305);
    EXPECT_EQ(tileMaxX[0][1], 306);
    EXPECT_EQ(tileRandXFrom[0][1], 307);
    EXPECT_EQ(tileRandXTo[0][1], 308);
    EXPECT_EQ(tileXspeed[0][1], 309.5f);
    EXPECT_EQ(tileMinY[0][1], 310);
    EXPECT_EQ(tileMaxY[0][1], 311);
    EXPECT_EQ(tileRandYFrom[0][1], 312);
    EXPECT_EQ(tileRandYTo[0][1], 313);
    EXPECT_EQ(tileYspeed[0][1], 314.5f);
    EXPECT_EQ(tileResetX[0][1], 315);
    EXPECT_EQ(tileResetY[0][1], 316);
    EXPECT_EQ(tileChain[0][1], 317);
    EXPECT_EQ(tilePlat[0][1], 318);
    EXPECT_EQ(tilePlatX[0][1], 319);
    EXPECT_EQ(tilePlatY[0][1], 320);
    EXPECT_EQ(tileKind[0][1], 321);
    EXPECT_EQ(tileParallaxX[0][1], 322.5f);
    EXPECT_EQ(tileParallaxY[0][1], 323.5f);
    EXPECT_EQ(tileRotation[0][1], 324.5f);
    EXPECT_EQ(tileHandleX[0][1], 325);
    EXPECT_EQ(tileHandleY[0][1], 326);
    EXPECT_EQ(tileSpin[0][1], 327.5f);
    EXPECT_EQ(tileSpareA[0][1], 328);
    EXPECT_EQ(tileSpareB[0][1], 329);
    EXPECT_EQ(tileWobble[0][1], 330);
    EXPECT_EQ(tileFlipX[0][1], 331);
    EXPECT_EQ(tileFlipY[0][1], 332);
    EXPECT_EQ(tileSpareC[0][1], 333);
    EXPECT_EQ(tileColorR[0][1], 334);
    EXPECT_EQ(tileColorG[0][1], 335);
    EXPECT_EQ(tileColorB[0][1], 336);
    EXPECT_EQ(tileForceDynamic[0][1], 337);

    EXPECT_EQ(zStartX[1], 401);
    EXPECT_EQ(zStartY[1], 402);
    EXPECT_EQ(zRespawnX[1], 403);
    EXPECT_EQ(zRespawnY[1], 404);
    EXPECT_EQ(zRespawnY[3], 424);
    // The map has three start points; the fourth slot keeps the 0 from the reset.
    EXPECT_EQ(zStartX[4], 0);
    EXPECT_EQ(flagX[1], 501);
    EXPECT_EQ(flagY[1], 502);
    EXPECT_EQ(flagX[2], 511);
    EXPECT_EQ(flagY[2], 512);
    EXPECT_EQ(mapCamOn, 0);
    // Event numbers start at 1, and the file's first event must not land in slot 0.
    EXPECT_EQ(EventN[0], 0);
    EXPECT_EQ(EventN[1], 601);
    EXPECT_EQ(EventN[100], 700);

    ASSERT_EQ(triggerAmount, 2);
    EXPECT_EQ(triggerX[1], 701);
    EXPECT_EQ(triggerY[1], 702);
    EXPECT_EQ(triggerW[1], 703);
    EXPECT_EQ(triggerH[1], 704);
    EXPECT_EQ(triggerKind[1], 7);
    EXPECT_EQ(triggerKeptValue[1], 706);
    EXPECT_EQ(triggerOnUp[1], 707);
    EXPECT_EQ(triggerOnEnter[1], 708);
    EXPECT_EQ(triggerOnObject[1], 709);
    EXPECT_EQ(triggerEvent[1], 10);
    EXPECT_EQ(triggerTypeFilter[1], 711);
    EXPECT_EQ(triggerRepeat[1], 712);
    EXPECT_EQ(triggerExtraX[1], 713);
    EXPECT_EQ(triggerExtraY[1], 714);
    EXPECT_EQ(triggerWho[1], 715);
    EXPECT_EQ(triggerSound[1], 16);
    EXPECT_EQ(triggerPlat[1], 2);
    EXPECT_EQ(triggerPlatX[1], 718);
    EXPECT_EQ(triggerPlatY[1], 719);
    EXPECT_EQ(triggerValue[1], 720);
    EXPECT_EQ(triggerLinkValue[1], 721);
    EXPECT_EQ(triggerP1[1], 722);
    EXPECT_EQ(triggerP2[1], 723);
    EXPECT_EQ(triggerP3[1], 724);
    EXPECT_EQ(triggerP4[1], 725);
    EXPECT_EQ(triggerP5[1], 726);
    EXPECT_EQ(triggerP6[1], 727);
    EXPECT_EQ(triggerP7[1], 728);
    EXPECT_EQ(triggerP8[1], 7.29f);
    EXPECT_EQ(triggerP9[1], 7.30f);
    EXPECT_EQ(triggerP10[1], 7.31f);
    EXPECT_EQ(triggerDifficulty[1], 732);
    EXPECT_EQ(triggerSetSpecial[1], 33);
    EXPECT_EQ(triggerSetSpecialValue[1], 734);
    EXPECT_EQ(triggerCondEvent[1], 35);
    EXPECT_EQ(triggerCondEventValue[1], 736);
    EXPECT_EQ(triggerCondSpecial[1], 37);
    EXPECT_EQ(triggerCondSpecialValue[1], 738);
    EXPECT_EQ(triggerKind[2], 14);
    // Of the two triggers only the second has kind 14.
    EXPECT_EQ(secretTotalOf(7), 1);

    EXPECT_EQ(mapExtra[1], 801);
    EXPECT_EQ(mapExtra[5], 805);
    EXPECT_EQ(mapCamStartX, 901);
    EXPECT_EQ(mapCamStartY, 902);
    EXPECT_EQ(knockRule, 903);
    EXPECT_EQ(mapSpareA, 904);
    EXPECT_EQ(mapSpareB, 905);
    EXPECT_EQ(levelBottom, 907);
    EXPECT_EQ(levelTop, -908);
    EXPECT_EQ(mapSpareC, 909);
    EXPECT_EQ(gridCellWidth, 300);
    EXPECT_EQ(gridCellHeight, 310);
    // The file has four layer switches, and they belong to layers 1, 2, 3 and 5. Layers 0 and 4
    // get none and stay 0.
    EXPECT_EQ(layerOn[0], 0);
    EXPECT_EQ(layerOn[1], 912);
    EXPECT_EQ(layerOn[2], 913);
    EXPECT_EQ(layerOn[3], 914);
    EXPECT_EQ(layerOn[4], 0);
    EXPECT_EQ(layerOn[5], 915);
    // These two come after the strings of the level section, so they are the check that the
    // strings were read to the right length.
    EXPECT_EQ(levelLeft, -1020);
    EXPECT_EQ(levelRight, 1021);
    EXPECT_EQ(musicId[1], 1001);
    EXPECT_EQ(musicId[5], 1005);

    ASSERT_EQ(tileAnimAmount, 2);
    EXPECT_EQ(tileAnimSeq[1], 1101);
    // The number of frames comes from the list, while layer, tile, frame and event are the four
    // values after the sequence: 2, 1, 1 and 5.
    EXPECT_EQ(tileAnimFrames[1], 2);
    EXPECT_EQ(tileAnimLayer[1], 2);
    EXPECT_EQ(tileAnimTile[1], 1);
    EXPECT_EQ(tileAnimFrame[1], 1);
    EXPECT_EQ(tileAnimEvent[1], 5);
    EXPECT_EQ(tileAnimSrcLayer[1][1], 0);
    EXPECT_EQ(tileAnimSrcTile[1][1], 1);
    EXPECT_EQ(tileAnimTime[1][1], 1131);
    EXPECT_EQ(tileAnimSrcLayer[1][2], 2);
    EXPECT_EQ(tileAnimTime[1][2], 1141);
    EXPECT_EQ(tileAnimSeq[2], 1201);
    EXPECT_EQ(tileAnimFrames[2], 0);

    ASSERT_EQ(spawnerAmount, 2);
    EXPECT_EQ(spawnerStep[1], 1301);
    EXPECT_EQ(spawnerTimer[1], 1302);
    EXPECT_EQ(spawnerEvent[1], 3);
    // Not a mark from the 1300s but the length of the step list, which the file holds as the
    // fourth value.
    EXPECT_EQ(spawnerSteps[1], 2);
    EXPECT_EQ(spawnerRepeat[1], 1305);
    EXPECT_EQ(spawnerDifficulty[1], 1306);
    EXPECT_EQ(spawnerPlat[1], 2);
    EXPECT_EQ(spawnerPlatX[1], 1308);
    EXPECT_EQ(spawnerPlatY[1], 1309);
    EXPECT_EQ(spawnerRangeLeft[1], 1310);
    EXPECT_EQ(spawnerRangeRight[1], 1311);
    EXPECT_EQ(spawnerRangeTop[1], 1312);
    EXPECT_EQ(spawnerRangeBottom[1], 1313);
    EXPECT_EQ(spawnerRandomPos[1], 1314);
    EXPECT_EQ(spawnerKeepChance[1], 1315);
    EXPECT_EQ(spawnerPlacement[1], 1316);
    EXPECT_EQ(spawnerRandSpeedX[1], 13.17f);
    EXPECT_EQ(spawnerRandSpeedY[1], 13.18f);
    EXPECT_EQ(spawnerMargin[1], 1319);
    EXPECT_EQ(spawnerStepX[1][1], 1401);
    EXPECT_EQ(spawnerStepY[1][1], 1402);
    EXPECT_EQ(spawnerStepSpare[1][1], 1403);
    EXPECT_EQ(spawnerStepLife[1][1], 14.04f);
    EXPECT_EQ(spawnerStepLives[1][1], 1405);
    EXPECT_EQ(spawnerStepDamage[1][1], 1407);
    EXPECT_EQ(spawnerStepAiLevel[1][1], 1408);
    EXPECT_EQ(spawnerStepTeam[1][1], 1409);  // the ninth value, not the ignored sixth
    EXPECT_EQ(spawnerStepKind[1][1], 2);
    EXPECT_EQ(spawnerStepType[1][1], 1411);
    EXPECT_EQ(spawnerDelay[1][1], 1412);
    EXPECT_EQ(spawnerStepDeathEvent[1][1], 14.13f);
    EXPECT_EQ(spawnerStepEvent[1][1], 14);
    EXPECT_EQ(spawnerStepEffect[1][1], 1415);
    EXPECT_EQ(spawnerStepSound[1][1], 16);
    EXPECT_EQ(spawnerStepDir[1][1], 1417);
    EXPECT_EQ(spawnerStepPerPlayer[1][1], 1418);
    EXPECT_EQ(spawnerStepLinkEvent[1][1], 19);
    EXPECT_EQ(spawnerStepAni[1][1], 1420);
    EXPECT_EQ(spawnerStepGroup[1][1], 1421);
    EXPECT_EQ(spawnerStepTileLayer[1][1], 2);
    EXPECT_EQ(spawnerStepTile[1][1], 1);
    EXPECT_EQ(spawnerStepColorR[1][1], 1424);
    EXPECT_EQ(spawnerStepColorG[1][1], 1425);
    EXPECT_EQ(spawnerStepColorB[1][1], 1426);
    // The second step starts at 1501 only if all values of the first, the ignored one included,
    // were consumed.
    EXPECT_EQ(spawnerStepX[1][2], 1501);
    EXPECT_EQ(spawnerStepTeam[1][2], 1509);
    EXPECT_EQ(spawnerStepType[1][2], 1511);
    EXPECT_EQ(spawnerSteps[2], 0);
}

TEST_F(MapFileTest, TheFileNameAndLogLineFollowTheMapNumberAndMode) {
    struct NameCase {
        int map;
        int mode;
        const char* file;
        const char* log;
    };
    // Below 900 the mode decides: mode 2 reads a CTFmap file and logs nothing, modes 1 and 3 read
    // an amap file. From 900 on the number decides and the mode does not matter, as 900 in mode 2
    // and 902 in mode 1 show. 899 is the last number on the mode's side.
    const NameCase cases[] = {
        {7, 1, "maps/amap7.dat", "file Adv: maps/amap7.dat\n"},
        {899, 3, "maps/amap899.dat", "file Adv: maps/amap899.dat\n"},
        {7, 2, "maps/CTFmap7.dat", ""},
        {900, 2, "maps/map900.dat", "file: maps/map900.dat\n"},
        {902, 1, "maps/map902.dat", "file: maps/map902.dat\n"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.file);
        // Leaves the file of this case as the only map, so a wrongly built name ends in the
        // missing-file error instead of finding the file of an earlier case.
        std::filesystem::remove_all(folder.file("maps"));
        write(MapData{}, c.file);
        gameMode = c.mode;
        // curMap stays 7 throughout, so the name has to come from the argument of loadMap().
        EXPECT_EQ(load(c.map), c.log);
        // A default MapData has one platform, which is enough to tell that the file was read.
        EXPECT_EQ(platAmount, 1);
    }
}

TEST_F(MapFileTest, AMissingFileIsTheRuntimeErrorNamingIt) {
    EXPECT_EQ(loadError(), "map file maps/amap7.dat not found");
    // The same failure without the helper: EXPECT_EXIT runs the call in a child process and checks
    // the real exit status and the text on stderr, so the test program itself survives.
    EXPECT_EXIT(loadMap(7), testing::ExitedWithCode(kRuntimeErrorStatus),
                "map file maps/amap7.dat not found");
}

// Moving scenery: a kind-2 piece with an x speed starts a pair, and each kind-3 piece after it
// widens the pair's ranges to twice its largest distance.
TEST_F(MapFileTest, EndPointsPairWithTheStartPieceBeforeThem) {
    auto piece = [](float x, float y, int kind, float xSpeed, float ySpeed) {
        contentkit::MapPiece p;
        p.x = x;
        p.y = y;
        p.kind = kind;
        p.xSpeed = xSpeed;
        p.ySpeed = ySpeed;
        return p;
    };
    MapData map;
    map.layers.resize(2);
    map.layers[0].pieces = {
        piece(300, 20, 3, 4, 4),     // 1: no start piece yet: stands still
        piece(100, 50, 2, 2, 0),     // 2: starts a pair
        piece(160, 50, 3, 1, 1),     // 3: 60 away in x
        piece(130, 90, 3, 1, 1),     // 4: nearer in x, 40 away in y
        piece(300.7f, 50, 3, 1, 1),  // 5: 200.7 away in x
        piece(500, 500, 2, 0, 5),    // 6: no x speed: starts nothing
        piece(10, 50, 3, 1, 1),      // 7: still paired with piece 2, 90 away: not the largest
    };
    map.layers[1].pieces = {piece(5, 5, 3, 2, 2)};  // the pair does not cross layers
    write(map);
    load();

    // A kind-3 piece without a partner is turned into ordinary scenery: kind and both speeds go to
    // 0.
    EXPECT_EQ(tileKind[0][1], 0);
    EXPECT_EQ(tileXspeed[0][1], 0.0f);
    EXPECT_EQ(tileYspeed[0][1], 0.0f);
    EXPECT_EQ(tileRangeX[0][1], 0);
    // Piece 5 is 300.7 - 100 = 200.7 away, and twice that is 401.4, kept as 401. Doubling comes
    // before the fraction is dropped; the other way round would give 400.
    EXPECT_EQ(tileRangeX[0][2], 401);
    // Set by piece 4: 2 * (90 - 50) = 80. The x range comes from piece 5, so the two directions
    // are widened independently.
    EXPECT_EQ(tileRangeY[0][2], 80);
    // An end piece gets the range it has just set: 2 * (160 - 100) = 120. Its y is that of piece
    // 2, so its y range is 0.
    EXPECT_EQ(tileRangeX[0][3], 120);
    EXPECT_EQ(tileRangeY[0][3], 0);
    // Piece 4 is 30 away in x, less than the 60 already reached, so it widens only y and its own x
    // range stays 0.
    EXPECT_EQ(tileRangeX[0][4], 0);
    EXPECT_EQ(tileRangeY[0][4], 80);
    EXPECT_EQ(tileRangeX[0][5], 401);
    EXPECT_EQ(tileKind[0][5], 3);
    EXPECT_EQ(tileXspeed[0][5], 1.0f);
    // Kind 2 with a y speed alone does not start a pair. Were it to start one, piece 7 would be
    // measured from (500, 500).
    EXPECT_EQ(tileRangeX[0][6], 0);
    EXPECT_EQ(tileRangeY[0][6], 0);
    // The distance counts without its sign: 10 is 90 away from 100, still short of 200.7.
    EXPECT_EQ(tileRangeX[0][7], 0);
    // Layer 1 has no start piece of its own, so its piece is stopped just like piece 1 of layer 0.
    EXPECT_EQ(tileKind[1][1], 0);
    EXPECT_EQ(tileXspeed[1][1], 0.0f);
}

TEST_F(MapFileTest, MapsUpToAHundredRecountTheirSecretsAndLaterOnesAddUp) {
    MapData map;
    // Two of the three triggers are secrets; the one between them has the default kind and must
    // not count.
    map.triggers.resize(3);
    map.triggers[0].kind = 14;
    map.triggers[2].kind = 14;
    write(map, "maps/amap7.dat");
    write(map, "maps/amap150.dat");
    for (int map : {7, 150}) {
        SCOPED_TRACE(map);
        curMap = map;
        // A total from before the load. Map 7 has to discard it and map 150 has to build on it.
        setSecretTotal(map, 5);
        load(map);
        // The second load tells a recount from an addition: map 7 stays at 2, while map 150 gains
        // 2 more.
        load(map);
    }
    EXPECT_EQ(secretTotalOf(7), 2);
    EXPECT_EQ(secretTotalOf(150), 5 + 2 + 2);
}

TEST_F(MapFileTest, BytesAfterTheLastSpawnerAreNeverRead) {
    MapData map;
    map.spawners.resize(1);
    map.spawners[0].margin = 55;
    std::vector<uint8_t> bytes = contentkit::encodeMapData(map);
    // Four 0xff bytes would read as a 32-bit -1, and three more bytes are too few for another such
    // value, so a loader that read on would meet either a bad value or the end of the file.
    bytes.insert(bytes.end(), {0xff, 0xff, 0xff, 0xff, 1, 2, 3});
    contentkit::writeFileBytes(folder.file("maps/amap7.dat"), bytes);
    load();
    EXPECT_EQ(spawnerAmount, 1);
    EXPECT_EQ(spawnerMargin[1], 55);
}

TEST_F(MapFileTest, TheSoundsItNamesAreLoadedAtOnceAndUnknownIdsMeanNone) {
    std::filesystem::create_directories(folder.file("sounds"));
    const std::vector<float> samples(64, 0.25f);
    for (int id = 1; id <= 6; ++id)
        contentkit::writeWav(folder.file("sounds/sfx" + std::to_string(id) + "-s.wav"), samples,
                             {});
    // The sound files have to be in the folder before it is scanned, and the scan has to come
    // before the load that asks for them.
    scanSoundDir();
    MapData map;
    // Ids 1 to 6 each go through a different field: platform sound, hazard sound, path point,
    // second platform sound, trigger and spawner step. A handle missing below therefore names the
    // field whose sound was not loaded.
    map.platforms[0].sound = 1;
    map.platforms[0].hazardSound = 2;
    map.platforms[0].points.resize(1);
    map.platforms[0].points[0].sound = 3;
    map.platforms[0].sound2 = 4;
    map.triggers.resize(2);
    map.triggers[0].sound = 5;
    // An id no sound table entry exists for: the load prints a message, goes on and stores 0 in
    // its place.
    map.triggers[1].sound = 500;
    map.spawners.resize(1);
    map.spawners[0].steps.resize(1);
    map.spawners[0].steps[0].sound = 6;
    write(map);
    EXPECT_EQ(load(), "file Adv: maps/amap7.dat\nsound id 500 is out of range\n");
    for (int id = 1; id <= 6; ++id)
        EXPECT_NE(sfxHandle[id], 0) << id;
    EXPECT_EQ(triggerSound[1], 5);
    EXPECT_EQ(triggerSound[2], 0);
}

// A secret wall falls apart into debris objects, so a map with one brings their type along.
TEST_F(MapFileTest, ASecretWallWithPiecesLoadsTheDebrisType) {
    constexpr int kDebrisType = 29;
    constexpr int kSecretWall = 5;
    // The type file must exist, or the secret wall case would only find a missing file.
    contentkit::writeObjectType(folder.file(contentkit::objectTypePath(kDebrisType)), {});
    struct Case {
        const char* name;
        int material;
        int pieces;
        int loaded;
    };
    // Both conditions are needed: the right material and at least one piece. The last two cases
    // each take one of them away.
    const Case cases[] = {
        {"secret wall", kSecretWall, 2, 1},
        {"secret wall without pieces", kSecretWall, 0, 0},
        {"other material", 4, 2, 0},
    };
    for (const Case& c : cases) {
        // Forgets the debris type loaded by the case before; otherwise the cases that expect 0
        // would see the old 1. resetAll() comes second so that curMap and gameMode have the
        // fixture's values whatever the first reset did to them.
        resetGameTables();
        resetAll();
        MapData map;
        map.platforms.resize(2);
        // The wall is platform 2, so the check for debris has to look beyond the first platform.
        map.platforms[1].material = c.material;
        map.platforms[1].pieces.assign(static_cast<size_t>(c.pieces), {3, 1});
        write(map);
        const std::string lines = load();
        EXPECT_EQ(objTypeLoaded[kDebrisType], c.loaded) << c.name << ": " << lines;
    }
    // TearDown() calls only resetAll(), which does not include resetGameTables(), so the game
    // tables are put back here for the tests that follow.
    resetGameTables();
}

// A value the tables cannot hold: the load stops with a message naming the file and the field.
struct BadValueCase {
    // The text that has to appear in the message. It is a part of the message, not the whole of
    // it, so two cases may share a field.
    const char* field;
    std::function<void(MapData&)> spoil;
};

TEST_F(MapFileTest, ValuesBeyondTheirTablesAreTheRuntimeError) {
    // Lets a case name only the change to a platform; the wrapper applies it to the first
    // platform, which a default MapData already has.
    auto onPlatform = [](auto change) { return [change](MapData& m) { change(m.platforms[0]); }; };
    // Count fields such as platformCount put a number into the file regardless of the length of
    // the list, so a count can be bad without a list of that size. The later cases keep the counts
    // right and spoil a single reference, such as a platform number, an event number or a piece
    // index.
    const BadValueCase cases[] = {
        {"aiZoneAmount", [](MapData& m) { m.aiZoneCount = 51; }},
        {"jumpZoneAmount", [](MapData& m) { m.jumpZoneCount = -1; }},
        {"platAmount", [](MapData& m) { m.platformCount = 2050; }},
        {"platPointAmount", onPlatform([](auto& p) { p.pointCount = 41; })},
        {"platPolyAmount", onPlatform([](auto& p) { p.polyAmount = 10; })},
        {"platPolyAmount", onPlatform([](auto& p) { p.polyAmount = -1; })},
        {"platDropAmount", onPlatform([](auto& p) { p.dropCount = 201; })},
        {"platTileAmount", onPlatform([](auto& p) { p.pieceCount = 31; })},
        {"platSubAmount", onPlatform([](auto& p) { p.subCount = 21; })},
        {"platLinkAmount", onPlatform([](auto& p) { p.linkCount = 11; })},
        {"platActAmount", onPlatform([](auto& p) {
             // The action count is part of the optional block, so the block has to be switched on
             // for the bad count to be read.
             p.hasStageBlock = 1;
             p.actionCount = 41;
         })},
        {"layerAmount", [](MapData& m) { m.layerAmount = 6; }},
        {"tileAmount", [](MapData& m) { m.layers[0].pieceCount = 1501; }},
        {"start point count", [](MapData& m) { m.startPointCount = 55; }},
        {"triggerAmount", [](MapData& m) { m.triggerCount = 101; }},
        {"tileAnimAmount", [](MapData& m) { m.tileAnimCount = 1601; }},
        {"tileAnimFrames", [](MapData& m) { m.tileAnims.emplace_back().frameCount = 21; }},
        {"spawnerAmount", [](MapData& m) { m.spawnerCount = 51; }},
        {"spawnerSteps", [](MapData& m) { m.spawners.emplace_back().stepCount = -2; }},
        {"aiZonePlat", [](MapData& m) { m.aiZones.emplace_back().plat = 2050; }},
        {"platParent", onPlatform([](auto& p) { p.parent = -1; })},
        {"platLink", onPlatform([](auto& p) { p.links = {2050}; })},
        {"platCurPoint", onPlatform([](auto& p) { p.curPoint = 41; })},
        {"platTileLayer", onPlatform([](auto& p) {
             // Layers run from 0 to 5 and the piece index 1 is fine, so only the layer can be at
             // fault.
             p.pieces = {{6, 1}};
         })},
        {"platTileIndex", onPlatform([](auto& p) {
             // Layer 0 is valid, which leaves the index as the only bad value.
             p.pieces = {{0, 1501}};
         })},
        {"platPointTrigger", onPlatform([](auto& p) { p.points = {{.trigger = 101}}; })},
        {"platSwitchEvent", onPlatform([](auto& p) { p.switchEvent = 101; })},
        {"tilePlat", [](MapData& m) { m.layers[0].pieces.emplace_back().plat = 2050; }},
        {"tileChain", [](MapData& m) { m.layers[0].pieces.emplace_back().chain = 1501; }},
        {"triggerPlat", [](MapData& m) { m.triggers.emplace_back().plat = -3; }},
        {"triggerEvent", [](MapData& m) { m.triggers.emplace_back().event = 101; }},
        {"triggerSetSpecial", [](MapData& m) { m.triggers.emplace_back().setSpecial = 201; }},
        {"tileAnimTile", [](MapData& m) { m.tileAnims.emplace_back().tile = 1501; }},
        {"spawnerStepTileLayer",
         [](MapData& m) { m.spawners.emplace_back().steps.emplace_back().tileLayer = -1; }},
        {"gridCellWidth", [](MapData& m) { m.level.gridCellWidth = 0; }},
        {"gridCellHeight", [](MapData& m) { m.level.gridCellHeight = -5; }},
        {"gridCellWidth", [](MapData& m) { m.level.gridCellWidth = 10; }},  // 217 columns
        {"gridCellHeight",
         [](MapData& m) {  // one column, 101 rows
             // Equal edges give 0 / width + 1 = 1 column. The grid then has just 101 cells, so it
             // is the number of rows that is refused and not the total.
             m.level.left = m.level.right = 0;
             m.level.gridCellHeight = 20;
         }},
    };
    for (const BadValueCase& c : cases) {
        SCOPED_TRACE(c.field);
        MapData map;
        c.spoil(map);
        write(map);
        const std::optional<std::string> message = loadError();
        // Stops the test here, since the lines below dereference the message.
        ASSERT_TRUE(message.has_value());
        // rfind() with position 0 can match only at the very start, so this asks that the message
        // begin with the file name.
        EXPECT_EQ(message->rfind("maps/amap7.dat: ", 0), 0u) << *message;
        EXPECT_NE(message->find(c.field), std::string::npos) << *message;
    }
}

TEST_F(MapFileTest, AGridOfThirtyColumnsMayNeedMoreThanNineHundredCells) {
    MapData map;
    // The span is 2900, and 2900 / 100 + 1 = 30 columns.
    map.level.left = -1450;
    map.level.right = 1450;  // 30 columns of 100
    map.level.top = -2000;
    // The span is 3999, and 3999 / 100 + 1 = 40 rows in whole numbers. Together that makes 30 * 40
    // = 1200 cells, more than 900, and the load must still accept it.
    map.level.bottom = 1999;  // 40 rows, cut at 900 cells
    map.level.gridCellWidth = 100;
    map.level.gridCellHeight = 100;
    write(map);
    EXPECT_EQ(loadError(), std::nullopt);
}

TEST_F(MapFileTest, EveryTruncationOfAValidMapIsTheStreamError) {
    // The marked map fills every section, so the cuts fall inside each kind of record and not only
    // inside counts.
    const std::vector<uint8_t> bytes = contentkit::encodeMapData(markedMap());
    contentkit::writeFileBytes(folder.file("maps/amap7.dat"), bytes);
    // The whole file has to load first; otherwise the errors below could come from the map itself
    // rather than from the cut.
    ASSERT_EQ(loadError(), std::nullopt);
    // Goes from the empty file up to one byte short of the whole. The tables are not reset in
    // between, so each load starts on what the failed one before it left half filled.
    for (size_t size = 0; size < bytes.size(); ++size) {
        contentkit::writeFileBytes(folder.file("maps/amap7.dat"),
                                   std::vector<uint8_t>(bytes.begin(), bytes.begin() + size));
        // The position is the size of the cut file, even when the cut falls in the middle of a
        // value: the message gives the first missing byte, not the start of the value being read.
        EXPECT_EQ(loadError(), "maps/amap7.dat: unexpected end at byte " + std::to_string(size));
    }
}

}  // namespace
