/*
 * Checks the two settings encoders, which write plain little-endian 32-bit values without a header
 * or count. The game configuration is six values, and the key configuration is four player records
 * of 80 bytes. Numbers are set by member and read back by offset, so reordered members are caught.
 */
#include "contentkit/settings_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/little_endian.h"

namespace {

TEST(ContentKitSettingsWriter, GameConfigIsSixValuesInFileOrder) {
    const Bytes bytes = contentkit::encodeGameConfig({0, 16, 2, 3, -4, 5});
    ASSERT_EQ(bytes.size(), 24u);
    const int32_t expected[] = {0, 16, 2, 3, -4, 5};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(le32(bytes, 4 * i), expected[i]) << "value " << i;
}

TEST(ContentKitSettingsWriter, GameConfigDefaultsAreTheFirstRunSettings) {
    const Bytes bytes = contentkit::encodeGameConfig({});
    // An empty initialiser takes the member defaults, so changing one of them fails here.
    const int32_t expected[] = {1, 32, 1, 1, 1, 0};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(le32(bytes, 4 * i), expected[i]) << "value " << i;
}

TEST(ContentKitSettingsWriter, KeysConfigHoldsFourRecordsOfTwentyValues) {
    contentkit::KeysConfig players{};
    for (int p = 0; p < 4; ++p) {
        // Players start at 100, 200, 300 and 400 and use 20 numbers, so no two fields share a
        // value.
        const int32_t base = 100 * (p + 1);
        players[p].inputDevice = base + 0;
        players[p].joyPort = base + 1;
        // Nine keys fill indexes 2 to 10 and nine buttons 11 to 19, after the device and port.
        players[p].keys = {base + 2, base + 3, base + 4, base + 5, base + 6,
                           base + 7, base + 8, base + 9, base + 10};
        players[p].buttons = {base + 11, base + 12, base + 13, base + 14, base + 15,
                              base + 16, base + 17, base + 18, base + 19};
    }
    const Bytes bytes = contentkit::encodeKeysConfig(players);
    ASSERT_EQ(bytes.size(), 320u);
    for (size_t p = 0; p < 4; ++p) {
        for (size_t field = 0; field < 20; ++field) {
            EXPECT_EQ(le32(bytes, p * 80 + field * 4), static_cast<int32_t>(100 * (p + 1) + field))
                << "player " << p + 1 << " field " << field;
        }
    }
}

TEST(ContentKitSettingsWriter, KeysConfigNamedFieldsSitAtTheirOffsets) {
    contentkit::KeysConfig players{};
    players[1].keys.down = 40;      // player 2, index 5
    players[1].keys.shoot = 17;     // index 6
    players[2].buttons.shoot = 16;  // player 3, index 15
    players[3].buttons.change = 9;  // player 4, index 19: the last value of the file
    const Bytes bytes = contentkit::encodeKeysConfig(players);
    EXPECT_EQ(le32(bytes, 80 + 20), 40);
    EXPECT_EQ(le32(bytes, 80 + 24), 17);
    // Two records of 80 bytes, then index 15 * 4 = 60.
    EXPECT_EQ(le32(bytes, 160 + 60), 16);
    EXPECT_EQ(le32(bytes, 316), 9);
}

}  // namespace
