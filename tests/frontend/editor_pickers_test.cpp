/*
 * Runs the editor's chooser, a modal loop that returns the item picked, on input scripted before
 * it is called. A test arms stopAfter, works out a cell's place with cellOf, schedules clicks and
 * typing some frames ahead and then calls runListBox. Frames count from the moment of scripting,
 * so no frames should pass between scripting and the call. Results are read from the return value,
 * the shared list box tables, the recent bar, the message box, the draw log and the files on disk.
 */
#include "frontend/editor_pickers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "contentkit/editor_summary_writer.h"
#include "contentkit/wav_writer.h"
#include "frontend/editor_fixture.h"
#include "frontend/editor_summaries.h"
#include "frontend/editor_tables.h"
#include "frontend/list_box_items.h"
#include "shared/message_box.h"
#include "shared/sound_tables.h"
#include "support/draw_log.h"

namespace {

// Cell places are read from the layout tables the chooser itself uses, so the tests depend on no
// fixed pixel positions.
class ListChooserTest : public EditorToolsTest {
  protected:
    // The middle of an item's cell when the chooser of the kind opens at (x, y), before any search.
    static std::pair<float, float> cellOf(int kind, int x, int y, int item) {
        // The items are filled in before they are laid out. The point is returned by value and
        // stays as it is when a later call lays the list out again.
        fillListBoxItems(kind);
        layoutListBox(x, y, "");
        return {static_cast<float>(listBoxItemX[item] + listBoxColumnWidth / 2),
                static_cast<float>(listBoxItemY[item] + listBoxRowHeight / 2)};
    }

    static void clickCell(int inFrames, std::pair<float, float> at, int button = 1) {
        click(inFrames, at.first, at.second, button);
    }

    // Types count from 1, so the description at index 0 belongs to type 1. The last three numbers
    // of a summary are the folder, set and frame of its thumbnail: type 2 gets 1, 1, 2 and so
    // finds gfx/1/1_2.png.
    void writeObjects(const std::vector<std::string>& descriptions) const {
        for (std::size_t n = 0; n < descriptions.size(); ++n) {
            const int type = static_cast<int>(n) + 1;
            writePicture("gfx/1/1_" + std::to_string(type) + ".png", 40, 40);
            contentkit::writeObjectSummary(
                folder.file("objects/obj" + std::to_string(type) + ".dat.sat"),
                {0, 0, 0, 0, 0, descriptions[n], 0, 1, 1, type});
        }
    }

    // Gives the ids from the front of the bar, where the newest object stands.
    std::vector<int> recentIds() const {
        std::vector<int> ids;
        for (const RecentBox& box : recentBoxes)
            ids.push_back(box.id);
        return ids;
    }
};

// The value returned and the row clicked are checked apart, since they can differ. For kind 4, row
// 3 gives 2, while the rows 1 and 0 both give 0 and only listBoxPicked tells them apart.
TEST_F(ListChooserTest, GivesTheItemClickedAsItsKindCountsIt) {
    struct Case {
        int kind;
        int item;
        int given;
    } const cases[] = {
        {4, 3, 2},                 // spawn patterns give the row less one
        {4, 1, 0},    {4, 0, 0},   // and 0 for item 0
        {7, 5, 5},                 // trigger kinds from item 0
        {7, 0, 0},    {12, 2, 2},  // operators from item 1
        {16, 15, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " item " + std::to_string(c.item));
        // The limit counts from the current frame, so each case needs its own.
        stopAfter(40);
        clickCell(3, cellOf(c.kind, 20, 60, c.item));
        EXPECT_EQ(runListBox(20, 60, c.kind), c.given);
        EXPECT_EQ(listBoxPicked, c.item);
    }
}

TEST_F(ListChooserTest, ClickOutsideEveryCellPicksNothing) {
    stopAfter(40);
    const auto cell = cellOf(7, 20, 60, 4);
    const int start = flippedFrames();
    click(3, 600, 700);
    // The cell's edge itself is outside: cells take only points strictly inside.
    click(6, static_cast<float>(listBoxItemX[4]), cell.second);
    clickCell(9, cell);
    EXPECT_EQ(runListBox(20, 60, 7), 4);
    // The first two clicks come at frames 3 and 6. Reaching frame 9 shows that neither of them
    // ended the loop.
    EXPECT_GE(flippedFrames() - start, 9);
}

// One notch moves the cells by 300 to the left, so item 2 is hit 300 left of where it was laid
// out. The chooser opens at x 400 to leave room for that, and the wheel turns two frames before
// the click.
TEST_F(ListChooserTest, WheelScrollsTheCells) {
    stopAfter(40);
    const auto cell = cellOf(7, 400, 60, 2);
    InputEvent wheel;
    wheel.kind = InputEventKind::MouseWheel;
    wheel.code = 1;  // one notch away from the player
    scriptInput(flippedFrames() + 2, wheel);
    click(4, cell.first - 300, cell.second);
    EXPECT_EQ(runListBox(400, 60, 7), 2);
    EXPECT_EQ(listBoxScroll, -300);
}

// Without any object summary there is no thumbnail to size the cells by: they are text cells,
// so item 0 can still be clicked and the chooser left.
TEST_F(ListChooserTest, ObjectChooserWithoutSummariesCanStillBeLeft) {
    stopAfter(40);
    // The cell is looked up for a chooser at (0, 0) while the chooser opens at (50, 50), and the
    // click still has to hit. The other object chooser tests do the same.
    clickCell(3, cellOf(3, 0, 0, 0));
    EXPECT_EQ(runListBox(50, 50, 3), 0);
    EXPECT_EQ(listBoxRowHeight, 18);
}

class SoundListTest : public ListChooserTest {
  protected:
    void SetUp() override {
        // The base set-up resets the game tables, so the sound names are filled in after it.
        ListChooserTest::SetUp();
        // Sound ids start at 1; the entry at index 0 is only a filler.
        const char* names[] = {"", "swing.wav", "punch.wav", "kick.wav", "zap.wav"};
        for (int id = 1; id <= 4; ++id) {
            sfxName[id] = names[id];
            const float samples[] = {0.0f, 0.5f, -0.5f, 0.0f};
            contentkit::writeWav(folder.file("sounds/sfx" + std::to_string(id) + "-" + names[id]),
                                 samples, {});
        }
        // The list ends one short of this amount: with 4 names its last item is 3. The fourth
        // sound is what keeps kick.wav in the list.
        sfxNameAmount = 4;
    }

    bool exists(const std::string& relative) const {
        return std::filesystem::exists(folder.file(relative));
    }

    // A right click on the sound's cell, the name typed and Enter, then a click on the cell:
    // what the chooser gives.
    static int renameSound(int item, const std::string& name) {
        // The steps are spread over frames so that each is finished before the next: right click
        // at 3, text at 6, Enter at 7, and the picking click at 14.
        stopAfter(80);
        const auto cell = cellOf(1, 20, 60, item);
        clickCell(3, cell, 2);
        typeLine(6, name);
        clickCell(14, cell);
        return runListBox(20, 60, 1);
    }
};

// A refused name has to leave the table, the file and the cell's text alike, and the item can
// still be picked afterwards.
TEST_F(SoundListTest, RenameWithAPathIsRefusedAndTheFileStays) {
    EXPECT_EQ(renameSound(2, "../punch"), 2);
    EXPECT_EQ(msgText, "Invalid file name.");
    EXPECT_EQ(msgColor, "red");
    EXPECT_EQ(sfxName[2], "punch.wav");
    EXPECT_TRUE(exists("sounds/sfx2-punch.wav"));
    // The path sounds/../punch.wav would end up here, directly in the program folder.
    EXPECT_FALSE(exists("punch.wav"));
    EXPECT_EQ(listBoxItemText[2], "2-punch.wav");
}

// The typed name is lower-cased, keeps its space and gets the extension. The sfx3- prefix is in
// the file name only; the table holds the bare name and the cell shows the id before it.
TEST_F(SoundListTest, RenameTakesThePlainNameLowerCased) {
    EXPECT_EQ(renameSound(3, "Low Kick"), 3);
    EXPECT_EQ(msgText, "File renamed!");
    EXPECT_EQ(sfxName[3], "low kick.wav");
    EXPECT_TRUE(exists("sounds/sfx3-low kick.wav"));
    EXPECT_EQ(listBoxItemText[3], "3-low kick.wav");
}

TEST_F(SoundListTest, EmptyRenameChangesNothingAndShowsRedFor120Frames) {
    // Enter goes down at frame 7 and up at 8, and the chooser is left around frame 14, so roughly
    // 6 of the 120 frames are used up. The tolerance of 3 covers the exact frame at which the
    // message starts.
    const int renamedAt = flippedFrames() + 8;
    renameSound(3, "");
    EXPECT_EQ(msgText, "Invalid file name.");
    // The message box counts its frames down once per drawn frame.
    EXPECT_NEAR(msgTime, 120 - (flippedFrames() - renamedAt), 3);
    EXPECT_EQ(sfxName[3], "kick.wav");
}

TEST_F(SoundListTest, PlayButtonPicksNothingAndTheLastSoundIsLeftOut) {
    stopAfter(40);
    const auto swing = cellOf(1, 20, 60, 1);
    EXPECT_EQ(listBoxLast, 3);
    // The play button is to the right of the cell, so the click goes 10 pixels past the column's
    // width, at the height of the same row.
    click(3, static_cast<float>(listBoxItemX[1] + listBoxColumnWidth + 10), swing.second);
    clickCell(6, swing);
    EXPECT_EQ(runListBox(20, 60, 1), 1);
    EXPECT_NE(listBoxSound[1], 0);  // the preview was loaded by the play button
}

// The search ignores case: KI finds kick.wav. Sounds keep their cells during a search, so the
// click still goes to the place worked out before it.
TEST_F(SoundListTest, SearchPaintsTheMatchesBlue) {
    stopAfter(40);
    const auto kick = cellOf(1, 20, 60, 3);
    setDrawLogEnabled(true);
    typeLine(2, "KI");
    clickCell(8, kick);
    runListBox(20, 60, 1);
    setDrawLogEnabled(false);
    // The log covers every frame of the run, and the results are gathered over all of them: one
    // blue rectangle in kick's row is enough, while a single one in punch's row fails the test.
    // Rows are told apart by their y.
    bool blueAtKick = false;
    bool blueAtPunch = false;
    for (const DrawRecord& rect : calls("DrawRect")) {
        const bool blue = rect.r == 0 && rect.g == 0 && rect.b == 255;
        blueAtKick |= blue && rect.y == listBoxItemY[3];
        blueAtPunch |= blue && rect.y == listBoxItemY[2];
    }
    EXPECT_TRUE(blueAtKick);
    EXPECT_FALSE(blueAtPunch);
}

class ObjectChooserTest : public ListChooserTest {
  protected:
    void SetUp() override {
        ListChooserTest::SetUp();
        writeObjects({"Rock", "Knife", "Big rock"});
    }
};

// Unlike in the sound list, matches move up here: Big rock is the only one for "big", so a click
// on the first cell gives type 3.
TEST_F(ObjectChooserTest, SearchPacksTheMatchesIntoTheFirstCells) {
    stopAfter(60);
    const auto first = cellOf(3, 0, 0, 1);
    typeLine(2, "big");
    clickCell(10, first);
    EXPECT_EQ(runListBox(50, 50, 3), 3);
    EXPECT_EQ(recentIds(), std::vector<int>{3});
}

// The click at frame 10 finds no cell. The two backspaces go down at frames 13 and 15, and the
// same click at frame 20 then gives type 1 again.
TEST_F(ObjectChooserTest, SearchMatchingNothingLeavesNoCellToClick) {
    stopAfter(60);
    const auto first = cellOf(3, 0, 0, 1);
    typeLine(2, "zz");
    clickCell(10, first);
    // Backspace twice empties the search and the cells come back.
    for (int n = 0; n < 2; ++n) {
        scriptKey(flippedFrames() + 13 + 2 * n, 8, true);
        scriptKey(flippedFrames() + 14 + 2 * n, 8, false);
    }
    const int clearedAt = flippedFrames() + 20;
    clickCell(20, first);
    EXPECT_EQ(runListBox(50, 50, 3), 1);
    // Not ending before frame 20 shows that the click during the empty search picked nothing.
    EXPECT_GE(flippedFrames(), clearedAt);
}

// The bar lasts from one opening to the next. Picking 2, 2 and 1 leaves 1 before 2, with no second
// entry for 2, and picking 2 from the bar itself does not move it to the front.
TEST_F(ObjectChooserTest, RecentBarTakesAnObjectOnceAndPicksItAgain) {
    for (int type : {2, 2, 1}) {
        stopAfter(40);
        clickCell(3, cellOf(3, 0, 0, type));
        EXPECT_EQ(runListBox(50, 50, 3), type);
    }
    EXPECT_EQ(recentIds(), (std::vector<int>{1, 2}));
    const RecentBox knife = recentBoxes.back();
    EXPECT_EQ(knife.text, "Knife");
    EXPECT_EQ(knife.x, 3);
    stopAfter(40);
    click(3, static_cast<float>(knife.x + 5), static_cast<float>(knife.y + 5));
    EXPECT_EQ(runListBox(50, 50, 3), 2);
    EXPECT_EQ(recentIds(), (std::vector<int>{1, 2}));
}

TEST_F(ObjectChooserTest, RecentBarOfTheFileIsReadAtTheFirstOpening) {
    // The file lists the oldest first, so 3, 1 is read as a bar of 1, 3; the object picked then
    // goes in front of both.
    contentkit::writeEditorCommon(folder.file("editorCommon.dat"), {{3, 1}, {}});
    stopAfter(40);
    clickCell(3, cellOf(3, 0, 0, 2));
    runListBox(50, 50, 3);
    EXPECT_EQ(recentIds(), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(recentBoxes.front().text, "Knife");
}

// The second number of a summary names the type drawn as the badge. Rock names type 2 and gets its
// thumbnail, while Big rock names 999, which is no type, and gets none.
TEST_F(ObjectChooserTest, CellsShowTheirBadgeOnlyForATypeThatExists) {
    // These replace the summaries of the set-up before anything is laid out, because once read
    // they are not read again.
    contentkit::writeObjectSummary(folder.file("objects/obj1.dat.sat"),
                                   {0, 2, 1, 0, 0, "Rock with knife", 0, 1, 1, 1});
    contentkit::writeObjectSummary(folder.file("objects/obj3.dat.sat"),
                                   {0, 999, 1, 0, 0, "Big rock", 0, 1, 1, 3});
    stopAfter(40);
    const auto rock = cellOf(3, 0, 0, 1);
    const int rockX = listBoxItemX[1];
    const int rockY = listBoxItemY[1];
    const int frame = flippedFrames() + 2;
    scriptMouseMove(frame, rock.first, rock.second);
    scriptMouseButton(frame, 2, true);  // held: the tooltip
    clickCell(6, cellOf(3, 0, 0, 2));
    setDrawLogEnabled(true);
    runListBox(50, 50, 3);
    setDrawLogEnabled(false);
    int badges = 0;
    for (const DrawRecord& image : calls("DrawImageRect")) {
        // Thumbnails in this test are made from pictures of 40 by 40, so the size of 20 by 20
        // picks out the badges.
        if (image.width != 20 || image.height != 20) continue;
        ++badges;
        EXPECT_EQ(image.image, listBoxThumb[2]);
        EXPECT_EQ(image.x, rockX + 80);
        EXPECT_EQ(image.y, rockY + 15);
    }
    // Without this the checks in the loop would also pass if no badge were drawn at all.
    EXPECT_GT(badges, 0);
    bool tooltip = false;
    bool badgeNumber = false;
    bool cutDescription = false;
    for (const DrawRecord& text : calls("DrawText")) {
        tooltip |= text.text == "Rock with knife";
        badgeNumber |= text.text == "S: 2";
        // The cell has room for the first 13 characters of the description; the tooltip shows all
        // 15.
        cutDescription |= text.text == "Rock with kni";
    }
    EXPECT_TRUE(tooltip);
    EXPECT_TRUE(badgeNumber);
    EXPECT_TRUE(cutDescription);
}

}  // namespace
