/*
 * Checks the map encoder by building a MapData, encoding it and reading values back at fixed
 * offsets. A default map gives the 952-byte baseline, and the other tests add records to it and
 * compare sizes and positions with that baseline. The format has no padding or index, so one extra
 * record moves everything behind it. MapData::ignored fills the slots whose value does not matter,
 * and a nonzero number there makes them visible.
 */
#include "contentkit/map_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "support/little_endian.h"

namespace {

// Offsets in the smallest map, where the platform record starts at 36 and is 284 bytes long.
constexpr size_t kPlatformRecord = 36;
constexpr size_t kPlatformEnd = 320;
// Size of an encoded default MapData, which already holds one platform and one layer; a changed
// default list moves this and the offsets below.
constexpr size_t kSmallestMap = 952;

// Fields 1 to 56 of the platform; with no path points, field 57 stands where field 56 starts.
size_t platformField(int field) {
    // Fields count from 1 and take four bytes, so field 7 is at 36 + 4 * 6 = 60.
    return kPlatformRecord + 4 * static_cast<size_t>(field - 1);
}
// Field 57, directly after the 55 single values because field 56, the path points, takes no bytes
// when empty. Adding a point makes this offset and the two below wrong.
constexpr size_t kPolyAmountAt = kPlatformRecord + 55 * 4;
constexpr size_t kFireStateAt = kPolyAmountAt + 4 + 8;  // field 59, after one vertex
// Three more counts follow this one at 304, for pieces, subs and links, which brings the record to
// its end at 320.
constexpr size_t kDropCountAt = kFireStateAt + 9 * 4;   // field 68

TEST(ContentKitMapWriter, TheSmallestMapHasItsFieldsAtTheirOffsets) {
    contentkit::MapData map;
    map.ignored = -7;
    const Bytes bytes = contentkit::encodeMapData(map);
    ASSERT_EQ(bytes.size(), kSmallestMap);
    EXPECT_EQ(le32(bytes, 0), 0);  // mapIsHub
    // The four slots after mapIsHub carry the ignored value, -7 here.
    for (size_t at : {4, 8, 12, 16})
        EXPECT_EQ(le32(bytes, at), -7);
    EXPECT_EQ(le32(bytes, 20), 0);   // AI zones
    EXPECT_EQ(le32(bytes, 24), 0);   // jump zones
    EXPECT_EQ(le32(bytes, 28), -7);  // ignored before the platforms
    EXPECT_EQ(le32(bytes, 32), 1);   // platAmount
    EXPECT_EQ(leFloat(bytes, platformField(1)), -100.0f);
    EXPECT_EQ(leFloat(bytes, platformField(2)), 500.0f);
    EXPECT_EQ(leFloat(bytes, platformField(3)), -7.0f);
    EXPECT_EQ(le32(bytes, platformField(7)), 200);     // platW
    EXPECT_EQ(le32(bytes, platformField(8)), 40);      // platH
    EXPECT_EQ(le32(bytes, kFireStateAt + 5 * 4), -7);  // field 64 ignored
    EXPECT_EQ(le32(bytes, 320), -7);                   // ignored before layerAmount
    // The highest layer index, not the number of layers: 0 stands for the one default layer.
    EXPECT_EQ(le32(bytes, 324), 0);                    // layerAmount
    EXPECT_EQ(le32(bytes, 340), -7);                   // fourth value of layer 0's colour
    EXPECT_EQ(le32(bytes, 356), -7);                   // fourth value of the clear colour
    EXPECT_EQ(le32(bytes, 360), 0);                    // tileAmount of layer 0
    EXPECT_EQ(le32(bytes, 364), 1);                    // start points
    EXPECT_EQ(le32(bytes, 372), 500);                  // zStartY of slot 1
    EXPECT_EQ(le32(bytes, 400), 1);                    // mapCamOn
    EXPECT_EQ(le32(bytes, 804), -7);                   // ignored before the triggers
    EXPECT_EQ(le32(bytes, 808), 0);                    // triggerAmount
    EXPECT_EQ(le32(bytes, 852), -7);                   // level value 6
    EXPECT_EQ(le32(bytes, 856), 1000);                 // levelBottom
    EXPECT_EQ(le32(bytes, 860), -1000);                // levelTop
    EXPECT_EQ(le32(bytes, 868), 500);                  // gridCellWidth
    EXPECT_EQ(le32(bytes, 892), -7);                   // level value 16
    // An empty string is just its zero length, so three of them take the 12 bytes up to levelLeft
    // at 908.
    EXPECT_EQ(le32(bytes, 896), 0);                    // three empty strings
    EXPECT_EQ(le32(bytes, 908), -760);                 // levelLeft
    EXPECT_EQ(le32(bytes, 912), 1400);                 // levelRight
    EXPECT_EQ(le32(bytes, 940), 0);                    // tileAnimAmount
    EXPECT_EQ(le32(bytes, 948), 0);                    // spawnerAmount
}

TEST(ContentKitMapWriter, AnOutlineWithHighestIndexZeroStillCarriesOneVertex) {
    contentkit::MapData map;
    // polyAmount holds the highest vertex index, so one vertex is written as 0. The size stays at
    // the baseline because the default platform already has one vertex.
    map.platforms[0].outline = {{7, 8}};
    Bytes bytes = contentkit::encodeMapData(map);
    ASSERT_EQ(bytes.size(), kSmallestMap);
    EXPECT_EQ(le32(bytes, kPolyAmountAt), 0);
    EXPECT_EQ(le32(bytes, kPolyAmountAt + 4), 7);
    EXPECT_EQ(le32(bytes, kPolyAmountAt + 8), 8);

    map.platforms[0].outline = {{0, 0}, {100, 0}, {100, 30}, {0, 10}};
    bytes = contentkit::encodeMapData(map);
    // Four vertices give index 3 and add three times 8 bytes to the one vertex counted in the
    // baseline.
    ASSERT_EQ(bytes.size(), kSmallestMap + 3 * 8);
    EXPECT_EQ(le32(bytes, kPolyAmountAt), 3);
    EXPECT_EQ(le32(bytes, kPolyAmountAt + 4 + 3 * 8 + 4), 10);  // y of vertex 3
}

TEST(ContentKitMapWriter, TheDropListFollowsThePieceListThoughItsCountStandsBefore) {
    contentkit::MapData map;
    map.platforms[0].pieces = {{1, 11}, {2, 22}};
    map.platforms[0].drops = {{5, 6, 7, 8, 9}};
    map.ignored = -3;
    const Bytes bytes = contentkit::encodeMapData(map);
    // Two pieces of 8 bytes and one drop of 24, whose sixth value is the ignored one.
    ASSERT_EQ(bytes.size(), kSmallestMap + 2 * 8 + 24);
    EXPECT_EQ(le32(bytes, kDropCountAt), 1);
    EXPECT_EQ(le32(bytes, kDropCountAt + 4), 2);    // platTileAmount
    EXPECT_EQ(le32(bytes, kDropCountAt + 8), 1);    // piece 1 layer
    EXPECT_EQ(le32(bytes, kDropCountAt + 20), 22);  // piece 2 index
    // Pieces take bytes 8 to 23 after the drop count, so the first drop starts at 24.
    EXPECT_EQ(le32(bytes, kDropCountAt + 24), 5);   // drop 1 x
    EXPECT_EQ(le32(bytes, kDropCountAt + 40), 9);   // drop 1 dir
    EXPECT_EQ(le32(bytes, kDropCountAt + 44), -3);  // its ignored sixth value
    EXPECT_EQ(le32(bytes, kDropCountAt + 48), 0);   // platSubAmount
}

TEST(ContentKitMapWriter, TheActionBlockIsThereOnlyWhenFieldFifteenIsOne) {
    contentkit::MapData map;
    map.platforms[0].stageMap = 44;
    // Values other than 1 leave the block out, even though an action is in the list; the encoder
    // looks at the flag and not at the list.
    for (int32_t flag : {0, 2, -1}) {
        map.platforms[0].hasStageBlock = flag;
        map.platforms[0].actions.resize(1);
        EXPECT_EQ(contentkit::encodeMapData(map).size(), kSmallestMap) << flag;
    }
    map.platforms[0].hasStageBlock = 1;
    map.platforms[0].actions.clear();
    Bytes bytes = contentkit::encodeMapData(map);
    // The block without actions is two values, stageMap and the action count, appended after the
    // link count.
    ASSERT_EQ(bytes.size(), kSmallestMap + 8);
    EXPECT_EQ(le32(bytes, platformField(15)), 1);
    EXPECT_EQ(le32(bytes, kPlatformEnd), 44);
    EXPECT_EQ(le32(bytes, kPlatformEnd + 4), 0);

    map.platforms[0].actions = {{1, 2, 3, 4, 5, 6, 7, 8, 9}};
    bytes = contentkit::encodeMapData(map);
    // An action takes 48 bytes, twelve values; the nine set here fill the first 36.
    ASSERT_EQ(bytes.size(), kSmallestMap + 8 + 48);
    EXPECT_EQ(le32(bytes, kPlatformEnd + 4), 1);
    EXPECT_EQ(le32(bytes, kPlatformEnd + 8), 1);
    EXPECT_EQ(le32(bytes, kPlatformEnd + 8 + 32), 9);  // platActTable
}

// Each kind of record adds its own size, and a value set in it lands at its offset.
struct RecordCase {
    const char* what;
    std::function<void(contentkit::MapData&)> add;
    // Bytes the record adds to kSmallestMap.
    size_t size;
    // Absolute offset where the 77 must appear. It is written as the start of the record plus the
    // place inside it, for example 24 + 28 for the last value of the first AI zone.
    size_t markerAt;
};

TEST(ContentKitMapWriter, RecordsHaveTheirSizesAndOrder) {
    const RecordCase cases[] = {
        {"AI zone", [](auto& m) { m.aiZones.emplace_back().plat = 77; }, 32, 24 + 28},
        {"jump zone", [](auto& m) { m.jumpZones.emplace_back().height = 77; }, 32, 28 + 24},
        {"path point", [](auto& m) { m.platforms[0].points.emplace_back().fire = 77; }, 40,
         platformField(56) + 36},
        {"stored pair",
         [](auto& m) {
             // The pair comes before the link count, so its first value takes over offset 316 and
             // the 77 lands at 320.
             m.platforms[0].subs.push_back({0, 77});
         },
         8, kPlatformEnd},
        {"link", [](auto& m) { m.platforms[0].links.push_back(77); }, 4, kPlatformEnd},
        {"second platform", [](auto& m) { m.platforms.emplace_back().w = 77; }, 284, 320 + 24},
        {"second layer", [](auto& m) { m.layers.emplace_back().colorB = 77; }, 16 + 4,
         328 + 16 + 8},
        {"piece", [](auto& m) { m.layers[0].pieces.emplace_back().forceDynamic = 77; }, 148,
         364 + 144},
        {"start point", [](auto& m) { m.startPoints.emplace_back().respawnY = 77; }, 16, 368 + 28},
        {"trigger", [](auto& m) { m.triggers.emplace_back().condSpecialValue = 77; }, 152,
         812 + 148},
        {"tile animation", [](auto& m) { m.tileAnims.emplace_back().event = 77; }, 24, 944 + 20},
        {"tile animation frame",
         [](auto& m) { m.tileAnims.emplace_back().frames.emplace_back().time = 77; }, 24 + 12,
         944 + 24 + 8},
        {"spawner", [](auto& m) { m.spawners.emplace_back().margin = 77; }, 88, 952 + 72},
        {"spawner step",
         [](auto& m) { m.spawners.emplace_back().steps.emplace_back().colorB = 77; }, 88 + 104,
         952 + 88 + 100},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh map per case keeps the offsets independent of the other records.
        contentkit::MapData map;
        c.add(map);
        const Bytes bytes = contentkit::encodeMapData(map);
        ASSERT_EQ(bytes.size(), kSmallestMap + c.size);
        EXPECT_EQ(le32(bytes, c.markerAt), 77);
    }
}

TEST(ContentKitMapWriter, GivenCountsReplaceTheListSizes) {
    contentkit::MapData map;
    // A given count changes only the number written. No records are added to match it, so the file
    // keeps its baseline size and the counts behind it stay at their usual offsets.
    map.platformCount = 3000;
    map.layerAmount = 9;
    map.spawnerCount = -1;
    map.platforms[0].polyAmount = 5;
    map.platforms[0].dropCount = 201;
    const Bytes bytes = contentkit::encodeMapData(map);
    ASSERT_EQ(bytes.size(), kSmallestMap);
    EXPECT_EQ(le32(bytes, 32), 3000);
    EXPECT_EQ(le32(bytes, kPolyAmountAt), 5);
    EXPECT_EQ(le32(bytes, kDropCountAt), 201);
    EXPECT_EQ(le32(bytes, 324), 9);
    EXPECT_EQ(le32(bytes, 948), -1);
}

}  // namespace
