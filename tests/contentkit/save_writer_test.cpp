/*
 * Checks the save encoder by writing recognisable numbers into a SaveData and looking for them at
 * computed offsets. The name and the lists vary in length, so the expected offsets are formulas in
 * the name length L and the number of special values S. A second test shows that explicit counts
 * replace those taken from the lists.
 */
#include "contentkit/save_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/little_endian.h"

namespace {

// A save whose fields all differ, so a field written in the wrong place shows.
contentkit::SaveData markedSave(const std::string& name, size_t specials) {
    contentkit::SaveData save;
    save.name = name;
    save.maps[0] = {1, {11, 12, 13, 14, 15}, 5};
    save.maps[99] = {1, {991, 992, 993, 994, 995}, 3};
    save.hubReturnX = 640;
    save.hubReturnY = -120;
    save.specialValues.assign(specials, 0);
    // Numbered from 501, so the value tells its place in the list.
    for (size_t i = 0; i < specials; ++i)
        save.specialValues[i] = static_cast<int32_t>(500 + i + 1);
    for (size_t skill = 0; skill < 20; ++skill) {
        // Writes into rows the default SaveData must already have; nothing here adds them.
        save.skillRows[0][skill] = static_cast<int32_t>(1000 + skill + 1);
        save.skillRows[1][skill] = static_cast<int32_t>(2000 + skill + 1);
    }
    save.tableA[0] = 71;
    save.tableB[15] = 86;
    return save;
}

struct LayoutCase {
    const char* what;
    std::string name;
    size_t specials;
    // Equal to 3120 + L + 8 * S, so five special values give 3160.
    size_t size;
};

TEST(ContentKitSaveWriter, FieldsSitAtTheirOffsets) {
    const LayoutCase cases[] = {
        {"first run", "", 100, 3920},
        {"five special values", "", 5, 3160},
        {"a name of three", "abc", 100, 3923},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes bytes = contentkit::encodeSaveData(markedSave(c.name, c.specials));
        ASSERT_EQ(bytes.size(), c.size);
        const size_t L = c.name.size();
        const size_t S = c.specials;
        EXPECT_EQ(le32(bytes, 0), static_cast<int32_t>(L));
        EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 4 + L), c.name);
        EXPECT_EQ(le32(bytes, 4 + L), 1);                   // map 1 open
        EXPECT_EQ(le32(bytes, 4 + L + 4), 11);              // map 1 secret 1
        EXPECT_EQ(le32(bytes, 4 + L + 24), 5);              // map 1 secret total
        // A map takes 28 bytes: the open flag, five secrets and the total. The fifth secret is 20
        // bytes in.
        EXPECT_EQ(le32(bytes, 4 + L + 99 * 28 + 20), 995);  // map 100 secret 5
        // The name length and 100 maps come first: 4 + 100 * 28 = 2804.
        EXPECT_EQ(le32(bytes, 2804 + L), 640);
        EXPECT_EQ(le32(bytes, 2808 + L), -120);
        EXPECT_EQ(le32(bytes, 2812 + L), 0);
        EXPECT_EQ(le32(bytes, 2816 + L), 0);
        EXPECT_EQ(le32(bytes, 2820 + L), static_cast<int32_t>(S));
        EXPECT_EQ(le32(bytes, 2824 + L), 501);
        // A special value takes 8 bytes, and its second half is 0.
        EXPECT_EQ(le32(bytes, 2824 + L + 4), 0);
        EXPECT_EQ(le32(bytes, 2824 + L + (S - 1) * 8), static_cast<int32_t>(500 + S));
        const size_t skills = 2824 + L + 8 * S;
        EXPECT_EQ(le32(bytes, skills), 2);
        EXPECT_EQ(le32(bytes, skills + 4), 1001);
        // A row is 20 values, 80 bytes.
        EXPECT_EQ(le32(bytes, skills + 4 + 80), 2001);
        EXPECT_EQ(le32(bytes, skills + 4 + 156), 2020);
        EXPECT_EQ(le32(bytes, skills + 164), 0);  // the further list is empty
        EXPECT_EQ(le32(bytes, skills + 168), 71);
        // The last entry of tableB ends the file.
        EXPECT_EQ(le32(bytes, c.size - 4), 86);
    }
}

TEST(ContentKitSaveWriter, GivenCountsReplaceTheListSizes) {
    contentkit::SaveData save;
    save.specialValues = {7};
    save.skillRows.clear();
    save.extraValues = {1, 2, 3};
    save.specialCount = -1;
    save.skillRowCount = 9;
    save.extraCount = -5;
    const Bytes bytes = contentkit::encodeSaveData(save);
    // One special value, two counts, three extra values and the two tables; the counts -1, 9 and
    // -5 add nothing.
    ASSERT_EQ(bytes.size(), 2824u + 8 + 4 + 4 + 12 + 128);
    EXPECT_EQ(le32(bytes, 2820), -1);
    EXPECT_EQ(le32(bytes, 2824), 7);
    EXPECT_EQ(le32(bytes, 2832), 9);
    EXPECT_EQ(le32(bytes, 2836), -5);
    EXPECT_EQ(le32(bytes, 2840), 1);
}

}  // namespace
