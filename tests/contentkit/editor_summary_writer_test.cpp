/*
 * Checks three small encoders against byte offsets worked out by hand. Their output is a run of
 * little-endian 32-bit values, with a string stored as its length followed by its characters, so
 * whatever follows a string shifts with its length. Sizes are asserted before the fields are read,
 * which ends a test early when the layout is off.
 */
#include "contentkit/editor_summary_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "support/little_endian.h"

namespace {

std::string textAt(const Bytes& bytes, size_t at, size_t length) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(at),
            bytes.begin() + static_cast<std::ptrdiff_t>(at + length)};
}

TEST(ContentKitEditorSummaryWriter, ObjectSummaryFieldsSitAtTheirOffsets) {
    const Bytes bytes = contentkit::encodeObjectSummary(
        {101, 102, 103, 104, 105, "spiked log", 107, 108, 109, 110});
    // Nine values and the length take 40 bytes, and the ten characters make it 50.
    ASSERT_EQ(bytes.size(), 50u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(le32(bytes, 4 * i), static_cast<int32_t>(101 + i)) << "value " << i;
    EXPECT_EQ(le32(bytes, 20), 10);
    EXPECT_EQ(textAt(bytes, 24, 10), "spiked log");
    EXPECT_EQ(le32(bytes, 34), 107);
    EXPECT_EQ(le32(bytes, 38), 108);  // folder
    EXPECT_EQ(le32(bytes, 42), 109);  // set
    EXPECT_EQ(le32(bytes, 46), 110);  // frame
    EXPECT_EQ(contentkit::encodeObjectSummary({}).size(), 40u);
}

TEST(ContentKitEditorSummaryWriter, AnimationSummaryIsNameThenSevenValues) {
    const Bytes bytes = contentkit::encodeAnimationSummary({"walk", 3, 4, 5, {6, 7, 8, 9}});
    ASSERT_EQ(bytes.size(), 36u);
    EXPECT_EQ(le32(bytes, 0), 4);
    EXPECT_EQ(textAt(bytes, 4, 4), "walk");
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(le32(bytes, 8 + 4 * i), static_cast<int32_t>(3 + i)) << "value " << i;
}

TEST(ContentKitEditorSummaryWriter, EditorCommonIsCountThenTypes) {
    const Bytes bytes = contentkit::encodeEditorCommon({{7, 300, -1}, {}});
    ASSERT_EQ(bytes.size(), 16u);
    EXPECT_EQ(le32(bytes, 0), 3);
    EXPECT_EQ(le32(bytes, 4), 7);
    EXPECT_EQ(le32(bytes, 8), 300);
    EXPECT_EQ(le32(bytes, 12), -1);
    // The second member overrides the count: 1000 is written although one type follows, giving 4 +
    // 4 bytes.
    const Bytes lying = contentkit::encodeEditorCommon({{5}, 1000});
    ASSERT_EQ(lying.size(), 8u);
    EXPECT_EQ(le32(lying, 0), 1000);
    EXPECT_EQ(contentkit::encodeEditorCommon({}).size(), 4u);
}

}  // namespace
