/*
 * Scripts the typed answers to the tool's three prompts, a value and the first and last map, and
 * checks the openMap entries, the save file and the message box it leaves. A valid range is set
 * and saved; a range with a bad end changes nothing.
 */
#include "frontend/open_map_tool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/editor_fixture.h"
#include "frontend/progress_file.h"
#include "shared/message_box.h"

namespace {

class OpenMapToolTest : public EditorToolsTest {
  protected:
    // The three answers, one prompt after the other; the second prompt starts at "2", which
    // Backspace erases first.
    static void answer(const std::string& value, const std::string& from, const std::string& to) {
        typeLine(2, value);
        pressKey(8, 8);
        typeLine(11, from);
        typeLine(18, to);
    }
};

TEST_F(OpenMapToolTest, SetsTheRangeOfMapsAndSavesTheProgress) {
    stopAfter(60);
    typeLine(2, "1");
    typeLine(8, "");  // the second prompt's "2" stands
    typeLine(14, "5");
    editOpenMapTool();
    // Both ends of the range are included: maps 2 and 5 are set, 1 and 6 are not.
    for (int map = 1; map <= 7; ++map)
        EXPECT_EQ(openMap[map], map >= 2 && map <= 5 ? 1 : 0) << map;
    EXPECT_TRUE(std::filesystem::exists(folder.file("save.dat")));
    EXPECT_EQ(msgText, "openMap values changed from 2 to 5");
    EXPECT_EQ(msgColor, "green");
    EXPECT_EQ(msgTime, 100);
}

TEST_F(OpenMapToolTest, MapNumbersOutsideTheProgressFileAreRefused) {
    // One end is bad in each row: below 1, above 100, negative, or no number at all.
    const char* const ranges[][2] = {{"0", "5"}, {"3", "101"}, {"-2", "4"}, {"x", "4"}};
    for (const auto& range : ranges) {
        SCOPED_TRACE(std::string(range[0]) + " to " + range[1]);
        resetMessageBox();
        stopAfter(60);
        answer("1", range[0], range[1]);
        editOpenMapTool();
        EXPECT_EQ(msgText, "Map numbers are 1 to 100.");
        EXPECT_EQ(msgColor, "red");
        for (int map = 1; map <= 100; ++map)
            ASSERT_EQ(openMap[map], 0) << map;
        EXPECT_FALSE(std::filesystem::exists(folder.file("save.dat")));
    }
}

}  // namespace
