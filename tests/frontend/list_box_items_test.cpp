/*
 * Fills the shared list box tables for a kind and checks texts, values, cell sizes, search hits
 * and positions. The calls build on each other: fillListBoxItems sets the last item and the cell
 * size, markSearchHits flags the matches, and layoutListBox places the items from those results.
 * Sounds come from the name table and objects from files the fixture writes, so both must exist
 * before the fill.
 */
#include "frontend/list_box_items.h"

#include <gtest/gtest.h>

#include <string>

#include "contentkit/editor_summary_writer.h"
#include "frontend/editor_fixture.h"
#include "frontend/editor_tables.h"
#include "shared/sound_tables.h"
#include "support/captured_output.h"

namespace {

class ListBoxItemsTest : public EditorToolsTest {
  protected:
    // Object types 1 to n with these descriptions, each with a thumbnail of the size given.
    void writeObjects(std::initializer_list<const char*> descriptions, int width, int height) {
        int type = 1;
        for (const char* description : descriptions) {
            // The type number ties the two files together: it is in both names and is the
            // summary's last field.
            writePicture("gfx/1/1_" + std::to_string(type) + ".png", width, height);
            contentkit::writeObjectSummary(
                folder.file("objects/obj" + std::to_string(type) + ".dat.sat"),
                {0, 0, 0, 0, 0, description, 0, 1, 1, type});
            ++type;
        }
    }

    static void nameSounds(int amount) {
        for (int id = 1; id <= amount; ++id)
            sfxName[id] = "snd" + std::to_string(id) + ".wav";
        sfxNameAmount = amount;
    }
};

TEST_F(ListBoxItemsTest, OptionKindsNumberTheirItemsFromTheirFirstItem) {
    struct Case {
        int kind;
        int last;
        const char* item0;
        const char* item1;
        int valueOfLast;
    } const cases[] = {
        {2, 6, "none", "glass", 6},
        {4, 8, "", "from/to angle, same rotation to all", 7},
        {5, 6, "", "every 3 frames at center of parent object", 6},
        {6, 15, "", "any key", 15},
        {7, 29, "N/A", "Once", 29},
        {8, 12, "", "Forward attack", 12},
        {9, 6, "any mode", "easy only", 6},
        {10, 17, "none", "process picked up item", 17},
        {11, 19, "none", "Die if char. is hit", 19},
        {12, 5, "", "=", 5},
        {13, 2, "", "Special event", 2},
        {14, 5, "", "spawn object", 5},
        {15, 7, "none", "release random helper", 7},
        {16, 15, "", "any key", 15},
    };
    // Kind 4 is the one whose last value differs from its last index: items 0 and 1 both hold 0,
    // so item 8 holds 7. Kinds 1 and 3 are left out because their items come from sounds and
    // objects.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        fillListBoxItems(c.kind);
        EXPECT_EQ(listBoxLast, c.last);
        EXPECT_EQ(listBoxItemText[0], c.item0);
        EXPECT_EQ(listBoxItemText[1], c.item1);
        EXPECT_EQ(listBoxItemValue[0], 0);
        EXPECT_EQ(listBoxItemValue[c.last], c.valueOfLast);
        EXPECT_EQ(listBoxRowHeight, 18);
    }
    fillListBoxItems(4);
    EXPECT_EQ(listBoxItemValue[1], 0);
    EXPECT_EQ(listBoxItemValue[2], 1);
}

TEST_F(ListBoxItemsTest, UnknownKindIsTheRuntimeError) {
    for (int kind : {0, 17, -1}) {
        EXPECT_EQ(runtimeError([kind] { fillListBoxItems(kind); }),
                  "Error: ListBox = " + std::to_string(kind) + " not valid");
    }
}

TEST_F(ListBoxItemsTest, SoundItemsAreIdAndNameUpToTheAmountLessOne) {
    nameSounds(5);
    sfxName[3] = "punch.wav";
    fillListBoxItems(1);
    EXPECT_EQ(listBoxLast, 4);
    EXPECT_EQ(listBoxItemText[3], "3-punch.wav");
    EXPECT_EQ(listBoxItemValue[3], 3);
    EXPECT_EQ(listBoxColumnWidth, 8 * 11 + 4);  // "1-snd1.wav" .. "3-punch.wav"
    // The amount counts every file listed and may pass the table; the list stops at its end.
    sfxNameAmount = 500;
    fillListBoxItems(1);
    EXPECT_EQ(listBoxLast, kMaxSoundNames);
}

TEST_F(ListBoxItemsTest, SoundSearchLeavesOutTheExtension) {
    nameSounds(4);
    sfxName[1] = "Punch.wav";
    sfxName[2] = "kick.wav";
    fillListBoxItems(1);
    markSearchHits("PUN");
    EXPECT_EQ(listBoxSearchHit[1], 1);
    EXPECT_EQ(listBoxSearchHit[2], 0);
    // Both names contain "wav" only as their extension, and the new search must also clear the hit
    // "PUN" left on item 1.
    markSearchHits("wav");
    EXPECT_EQ(listBoxSearchHit[1], 0);
    // Every sound stays laid out while searching; only objects are filtered.
    EXPECT_TRUE(listBoxItemShown(2, "wav"));
}

TEST_F(ListBoxItemsTest, ColumnsBreakAtTheScreenBottomAndMoveBackFromTheRightEdge) {
    nameSounds(101);
    fillListBoxItems(1);
    const int step = listBoxColumnWidth + 25;
    layoutListBox(10, 50, "");
    EXPECT_EQ(listBoxItemX[1], 10);
    EXPECT_EQ(listBoxItemY[1], 50);
    EXPECT_EQ(listBoxItemY[39], 50 + 38 * 18);  // the last row whose next row still fits
    // Item 40 would start at 752 and end at 770, past the screen's 768 lines, so it opens a new
    // column.
    EXPECT_EQ(listBoxItemX[40], 10 + step);
    EXPECT_EQ(listBoxItemY[40], 50);
    EXPECT_EQ(listBoxItemX[0], 10);
    EXPECT_EQ(listBoxItemY[0], 32);
    // The longest label, "100-snd100.wav", has 14 characters, so a column is 8 * 14 + 4 = 116 wide
    // and the step 141. From x 900 the second column would start at 1041, past the right edge, so
    // the list moves to 100, 100.
    layoutListBox(900, 50, "");
    EXPECT_EQ(listBoxItemX[1], 100);
    EXPECT_EQ(listBoxItemY[1], 100);
}

TEST_F(ListBoxItemsTest, ObjectCellsFollowTheThumbnails) {
    writeObjects({"Rock", "Knife"}, 120, 40);
    fillListBoxItems(3);
    EXPECT_EQ(listBoxLast, 2);
    EXPECT_EQ(listBoxItemText[2], "Knife");
    // The 120-pixel thumbnail counts as 100, plus 4.
    EXPECT_EQ(listBoxColumnWidth, 104);
    EXPECT_EQ(listBoxRowHeight, 40);
    // Objects do not follow the position passed: 500 here and 0 in the search test both give a top
    // of y 50.
    layoutListBox(500, 500, "");
    EXPECT_EQ(listBoxItemX[1], 108);
    EXPECT_EQ(listBoxItemY[1], 50);
    EXPECT_EQ(listBoxItemY[2], 90);
}

TEST_F(ListBoxItemsTest, TallThumbnailsGetTheTallRow) {
    writeObjects({"Tower"}, 20, 51);
    fillListBoxItems(3);
    EXPECT_EQ(listBoxColumnWidth, 24);
    EXPECT_EQ(listBoxRowHeight, 70);
}

TEST_F(ListBoxItemsTest, ObjectSearchLaysOutOnlyTheMatchesPacked) {
    writeObjects({"Rock", "Knife", "Big rock"}, 20, 20);
    fillListBoxItems(3);
    markSearchHits("ROCK");
    layoutListBox(0, 0, "ROCK");
    EXPECT_TRUE(listBoxItemShown(1, "ROCK"));
    EXPECT_FALSE(listBoxItemShown(2, "ROCK"));
    EXPECT_FALSE(listBoxItemShown(0, "ROCK"));
    // Item 2 takes no space, so item 3 is the second row at 70, not the third at 90.
    EXPECT_EQ(listBoxItemY[3], 50 + 20);
    markSearchHits("zzz");
    for (int item = 0; item <= listBoxLast; ++item)
        EXPECT_FALSE(listBoxItemShown(item, "zzz")) << item;
    // An empty search shows the item again although the flags from "zzz" have not been marked
    // anew.
    EXPECT_TRUE(listBoxItemShown(0, ""));
}

}  // namespace
