/*
 * Writes small summary files with the content kit, calls the loaders of the editor's tables and
 * compares the shared tables with what was written. Object summaries fill the rows of the object
 * chooser, animation summaries the header cells, and editorCommon.dat the bar of recent objects.
 * The tests keep three kinds of bad input apart: a missing file is an ordinary result, a number
 * out of range is logged and skipped or replaced, and a file that ends too early is a runtime
 * error.
 */
#include "frontend/editor_summaries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "contentkit/editor_summary_writer.h"
#include "frontend/editor_fixture.h"
#include "frontend/editor_tables.h"
#include "platform/images.h"
#include "shared/draw_helpers.h"
#include "support/captured_output.h"
#include "support/little_endian.h"

namespace {

class EditorSummariesTest : public EditorToolsTest {
  protected:
    void writeObjectSummary(int type, const contentkit::ObjectSummary& summary) const {
        // The helper has the same name as the kit's function and hides it, so the namespace has to
        // be written out.
        contentkit::writeObjectSummary(
            folder.file("objects/obj" + std::to_string(type) + ".dat.sat"), summary);
    }
};

// The ten fields are written in file order, and those checked have different values wherever a
// mix-up could hide, apart from the 1 in the third. The picture's 30 by 20 also differs from the
// 12 by 12 placeholder.
TEST_F(EditorSummariesTest, ObjectSummaryFillsTheTablesOfItsType) {
    writePicture("gfx/tiles/2_3.png", 30, 20);
    writeObjectSummary(7, {1, 5, 1, 4, 4, "Spiked Log", 9, 80, 2, 3});
    ASSERT_EQ(loadObjectSummary(7), 1);
    EXPECT_EQ(listBoxNumberS[7], 5);
    EXPECT_EQ(listBoxNumberC[7], 1);
    EXPECT_EQ(listBoxDescription[7], "Spiked Log");
    EXPECT_EQ(listBoxDir[7], 80);
    EXPECT_EQ(listBoxSet[7], 2);
    EXPECT_EQ(listBoxFrame[7], 3);
    EXPECT_EQ(ImageWidth(listBoxThumb[7]), 30);
    EXPECT_EQ(ImageHeight(listBoxThumb[7]), 20);
    // No file was written for type 8, so the loader gives 0 and the type gets no thumbnail, not
    // even the placeholder.
    EXPECT_EQ(loadObjectSummary(8), 0);
    EXPECT_EQ(listBoxThumb[8], 0);
}

// Folder 12 is a valid id that merely has no picture, so nothing is logged. The ids 101 and -3
// have no folder name and are reported. All three summaries still load.
TEST_F(EditorSummariesTest, ThumbnailWithoutItsImageIsThePlaceholder) {
    struct Case {
        const char* what;
        int folder;
        bool logged;
    } const cases[] = {
        {"image missing", 12, false},
        {"folder id above the names", 101, true},
        {"negative folder id", -3, true},
    };
    int type = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeObjectSummary(type, {0, 0, 0, 0, 0, "thing", 0, c.folder, 1, 1});
        const std::string log = printed([&] { EXPECT_EQ(loadObjectSummary(type), 1); });
        EXPECT_EQ(listBoxThumb[type], missingImage());
        EXPECT_EQ(log.find("image folder") != std::string::npos, c.logged) << log;
        ++type;
    }
    EXPECT_EQ(ImageWidth(missingImage()), kPlaceholderSize);
}

// Type 4 lies behind the gap at 3 and is not read. Filling the gap later changes nothing, since
// the second call does not read the files again.
TEST_F(EditorSummariesTest, SummariesAreReadUpToTheFirstMissingTypeOncePerRun) {
    for (int type : {1, 2, 4})
        writeObjectSummary(type, {0, 0, 0, 0, 0, "type " + std::to_string(type), 0, 1, 1, 1});
    loadObjectSummaries();
    EXPECT_EQ(listBoxTypeAmount, 2);
    EXPECT_EQ(listBoxDescription[2], "type 2");
    EXPECT_TRUE(listBoxDescription[4].empty());
    writeObjectSummary(3, {0, 0, 0, 0, 0, "late", 0, 1, 1, 1});
    loadObjectSummaries();
    EXPECT_EQ(listBoxTypeAmount, 2);
}

TEST_F(EditorSummariesTest, ShortSummaryIsTheRuntimeError) {
    std::vector<uint8_t> bytes =
        contentkit::encodeObjectSummary({0, 0, 0, 0, 0, "cut", 0, 1, 1, 1});
    // The file now ends in the middle of its last value.
    bytes.resize(bytes.size() - 2);
    contentkit::writeFileBytes(folder.file("objects/obj1.dat.sat"), bytes);
    EXPECT_TRUE(runtimeError([] { loadObjectSummary(1); }).has_value());
}

// Only a1.sad exists. Asking for column 0 reads it into column 1 and gives both columns the same
// thumbnail.
TEST_F(EditorSummariesTest, AnimationSummaryOfColumnOneServesColumnZeroToo) {
    writePicture("gfx/7/4_5.png", 16, 24);
    contentkit::writeAnimationSummary(folder.file("gfx/7/a1.sad"), {"idle", 7, 4, 5, {}});
    loadAnimHeader(7, 0);
    EXPECT_EQ(animHeaderName[7][1], "idle");
    EXPECT_EQ(ImageHeight(animHeaderThumb[7][1]), 24);
    EXPECT_EQ(animHeaderThumb[7][0], animHeaderThumb[7][1]);
    EXPECT_EQ(animHeaderMiss[7][1], 0);
}

// Each failed load adds to the cell's count, so two calls give 2. The pairs in the loop lie
// outside the tables, two by folder and two by column, and have to be refused before they are used
// as an index.
TEST_F(EditorSummariesTest, MissingAnimationSummaryCountsAMissAndBadCellsAreRefused) {
    loadAnimHeader(7, 2);
    loadAnimHeader(7, 2);
    EXPECT_EQ(animHeaderMiss[7][2], 2);
    EXPECT_EQ(animHeaderThumb[7][2], 0);
    for (const auto& [folderId, column] : {std::pair{101, 1}, {-1, 1}, {7, 26}, {7, -2}}) {
        const std::string log = printed([&] { loadAnimHeader(folderId, column); });
        EXPECT_NE(log.find("refused"), std::string::npos) << folderId << "/" << column;
    }
}

}  // namespace

namespace {

// Sets by hand the layout values and descriptions that a new box takes its place and text from, so
// the bar can be tested without opening a chooser.
class EditorCommonTest : public EditorSummariesTest {
  protected:
    void SetUp() override {
        EditorSummariesTest::SetUp();
        listBoxRowHeight = 40;
        listBoxItemY[0] = 10;  // the first cell at y 50
        for (int type = 1; type <= 12; ++type)
            listBoxDescription[type] = "object " + std::to_string(type);
    }

    static std::vector<int> recentIds() {
        std::vector<int> ids;
        for (const RecentBox& box : recentBoxes)
            ids.push_back(box.id);
        return ids;
    }
};

// The bar holds ten: after the types 1 to 11, type 1 is gone and the ids run from 11 down to 2.
TEST_F(EditorCommonTest, NewestObjectGoesFirstAndTheEleventhDropsTheOldest) {
    for (int type = 1; type <= 11; ++type)
        addRecentObject(type);
    ASSERT_EQ(recentBoxes.size(), 10u);
    EXPECT_EQ(recentBoxes.front().id, 11);
    EXPECT_EQ(recentBoxes.back().id, 2);
    EXPECT_EQ(recentBoxes.front().text, "object 11");
    // Each new box starts 80 above the first cell and every box then moves down a row.
    EXPECT_EQ(recentBoxes.front().x, 3);
    EXPECT_EQ(recentBoxes.front().y, 50 - 80 + 40);
    // The box before the newest has moved down twice, from -30 to 50, while the newest has moved
    // once, to 10.
    EXPECT_EQ(std::next(recentBoxes.begin())->y, 50 - 80 + 80);
}

TEST_F(EditorCommonTest, SavedBarReadsBackInItsOrder) {
    for (int type : {4, 9, 2})
        addRecentObject(type);
    saveEditorCommon();
    EXPECT_EQ(recentIds(), (std::vector<int>{2, 9, 4}));
    // The file holds the count and then the ids with the oldest first. Reading adds each one at
    // the front, which brings back the order 2, 9, 4.
    EXPECT_EQ(fileInts(folder.file("editorCommon.dat")), (std::vector<int>{3, 4, 9, 2}));
    // Emptied so that the order checked next can only come from the file.
    recentBoxes.clear();
    loadEditorCommon();
    EXPECT_EQ(recentIds(), (std::vector<int>{2, 9, 4}));
}

// The limit is 300 types, so 301 is the first number refused. A bad count leaves the bar empty,
// whereas a bad type is skipped by itself: of 0, 5, 301 and -7 only 5 remains.
TEST_F(EditorCommonTest, CountsAndTypesOutOfRangeAreRefused) {
    struct Case {
        const char* what;
        contentkit::EditorCommon file;
        std::vector<int> bar;
        const char* logged;
    } const cases[] = {
        {"negative count", {{1}, -1}, {}, "count -1"},
        {"count above the types", {{1}, 301}, {}, "count 301"},
        {"types outside 1 to 300", {{0, 5, 301, -7}, {}}, {5}, "object type 301"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recentBoxes.clear();
        contentkit::writeEditorCommon(folder.file("editorCommon.dat"), c.file);
        const std::string log = printed(loadEditorCommon);
        EXPECT_EQ(recentIds(), c.bar);
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    }
    // A missing file is no error and prints nothing.
    std::filesystem::remove(folder.file("editorCommon.dat"));
    EXPECT_EQ(printed(loadEditorCommon), "");
}

TEST_F(EditorCommonTest, CountBeyondTheFileIsTheRuntimeError) {
    // The count of 3 is in range but only two ids follow, so reading the third runs past the end
    // of the file.
    contentkit::writeEditorCommon(folder.file("editorCommon.dat"), {{1, 2}, 3});
    EXPECT_TRUE(runtimeError(loadEditorCommon).has_value());
}

}  // namespace
