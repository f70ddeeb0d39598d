/*
 * Checks how save.dat is read into the progress globals and written back, comparing bytes with
 * files made by contentkit's encoder. A test prepares or damages save.dat, calls readSaveFile,
 * looks at the globals, the printed line and the names in the folder, and often calls
 * writeSaveFile to compare the result. A file that reads whole replaces the progress; a damaged
 * one is moved aside under a free name and the progress starts over; with no free name it stays
 * and saving is refused. The last tests cover the bounds of the map tables and the reset.
 */
#include "frontend/progress_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "characters/skills.h"
#include "contentkit/file_output.h"
#include "contentkit/save_writer.h"
#include "frontend/settings_files.h"
#include "main/main_reset.h"
#include "shared/message_box.h"
#include "support/program_folder.h"

namespace {

using Bytes = std::vector<uint8_t>;

class ProgressFileTest : public testing::Test {
  protected:
    // The progress lives in globals, so it is reset before each test and again after it, to leave
    // nothing for the tests that follow.
    void SetUp() override { resetSettingsAndProgress(); }
    void TearDown() override { resetSettingsAndProgress(); }

    Bytes fileBytes(const std::string& name) const {
        std::ifstream in(folder.file(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Reads save.dat and gives what was printed.
    static std::string readLogged() {
        testing::internal::CaptureStdout();
        readSaveFile();
        return testing::internal::GetCapturedStdout();
    }

    ProgramFolder folder;
};

// Every field of the save differs from the others, so a value read into the wrong place shows.
contentkit::SaveData markedSave() {
    contentkit::SaveData save;
    save.name = "abc";
    for (int m = 1; m <= 100; ++m) {
        // Array index m - 1 holds map m: map 57 is open (57 % 2 = 1), has the secrets 571 to 575
        // and a total of 57 % 6 = 3. The globals it is read into count from 1.
        save.maps[m - 1] = {
            m % 2, {m * 10 + 1, m * 10 + 2, m * 10 + 3, m * 10 + 4, m * 10 + 5}, m % 6};
    }
    save.hubReturnX = 1234;
    save.hubReturnY = -56;
    // Entry n of the special values is 300 + n, which lets a test name the expected value at any
    // index.
    std::iota(save.specialValues.begin(), save.specialValues.end(), 301);
    std::iota(save.skillRows[0].begin(), save.skillRows[0].end(), 1001);
    std::iota(save.skillRows[1].begin(), save.skillRows[1].end(), 2001);
    std::iota(save.tableA.begin(), save.tableA.end(), 401);
    std::iota(save.tableB.begin(), save.tableB.end(), 501);
    return save;
}

TEST_F(ProgressFileTest, ReadsEveryFieldAndWritesTheSameBytesBack) {
    const contentkit::SaveData save = markedSave();
    contentkit::writeSaveData(folder.file("save.dat"), save);
    EXPECT_EQ(readLogged(), "LOAD SAVE FILE OK!\n");

    EXPECT_EQ(saveName, "abc");
    for (int m : {1, 2, 57, 100}) {
        SCOPED_TRACE(m);
        EXPECT_EQ(openMap[m], m % 2);
        EXPECT_EQ(secretFound[m][1], m * 10 + 1);
        EXPECT_EQ(secretFound[m][5], m * 10 + 5);
        EXPECT_EQ(secretTotal[m], m % 6);
    }
    // The file holds 100 maps, so the entry after them keeps the 0 of the reset, as does entry 17
    // of a table of 16 below.
    EXPECT_EQ(openMap[101], 0);
    EXPECT_EQ(hubReturnX, 1234);
    EXPECT_EQ(hubReturnY, -56);
    EXPECT_EQ(saveSpecialAmount, 100);
    EXPECT_EQ(specialEventValue[1], 301);
    EXPECT_EQ(specialEventValue[100], 400);
    EXPECT_EQ(zSkill[1][1], 1001);
    EXPECT_EQ(zSkill[1][20], 1020);
    EXPECT_EQ(zSkill[2][20], 2020);
    EXPECT_EQ(saveTableA[1], 401);
    EXPECT_EQ(saveTableA[16], 416);
    EXPECT_EQ(saveTableB[16], 516);
    EXPECT_EQ(saveTableA[17], 0);

    testing::internal::CaptureStdout();
    writeSaveFile();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SAVE FILE OK!\n");
    EXPECT_EQ(fileBytes("save.dat"), contentkit::encodeSaveData(save));
    EXPECT_FALSE(std::filesystem::exists(folder.file("save.dat.tmp")));
}

TEST_F(ProgressFileTest, AFirstRunWritesTheEmptySave) {
    EXPECT_EQ(readLogged(), "No player save file to load\n");
    EXPECT_EQ(openMap[1], 0);
    setOpenMap(2, 1);
    writeSaveFile();
    contentkit::SaveData expected;
    expected.maps[1].open = 1;
    EXPECT_EQ(fileBytes("save.dat"), contentkit::encodeSaveData(expected));
    // An empty save is 3920 bytes; the three letters of markedSave's name make that one 3923, the
    // size the tests below start from.
    EXPECT_EQ(fileBytes("save.dat").size(), 3920u);
}

TEST_F(ProgressFileTest, TheSpecialCountOfTheFileIsKeptForTheNextSave) {
    contentkit::SaveData save = markedSave();
    save.specialValues = {11, 12, 13, 14, 15};
    contentkit::writeSaveData(folder.file("save.dat"), save);
    // The file brings five values, so entry 6 is not touched by the read, and the save after it
    // leaves the 77 out.
    specialEventValue[6] = 77;
    readSaveFile();
    EXPECT_EQ(saveSpecialAmount, 5);
    EXPECT_EQ(specialEventValue[5], 15);
    EXPECT_EQ(specialEventValue[6], 77);
    EXPECT_EQ(saveTableB[16], 516);

    writeSaveFile();
    // Each special value takes 8 bytes: 95 fewer than markedSave's 100 give 3923 - 760 = 3163.
    EXPECT_EQ(fileBytes("save.dat").size(), 3163u);
    EXPECT_EQ(fileBytes("save.dat"), contentkit::encodeSaveData(save));
}

TEST_F(ProgressFileTest, ValuesBeyondATablesCapacityAreReadAndDropped) {
    struct Case {
        const char* what;
        std::function<void(contentkit::SaveData&)> change;
        int specialAmount;
    };
    // Of 250 special values the first 200 are stored, the last of them 300 + 200 = 500. Extra
    // skill rows and the further list must not shift tableA or tableB, and they are not written
    // again.
    const Case cases[] = {
        {"250 special values",
         [](contentkit::SaveData& s) {
             s.specialValues.resize(250);
             std::iota(s.specialValues.begin(), s.specialValues.end(), 301);
         },
         200},
        {"four skill rows",
         [](contentkit::SaveData& s) {
             s.skillRows.resize(4);
             s.skillRows[2].fill(3);
             s.skillRows[3].fill(4);
         },
         100},
        {"a further list of three",
         [](contentkit::SaveData& s) {
             s.extraValues = {7, 8, 9};
         },
         100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetSettingsAndProgress();
        contentkit::SaveData save = markedSave();
        c.change(save);
        contentkit::writeSaveData(folder.file("save.dat"), save);
        EXPECT_EQ(readLogged(), "LOAD SAVE FILE OK!\n");
        EXPECT_EQ(saveSpecialAmount, c.specialAmount);
        EXPECT_EQ(specialEventValue[c.specialAmount], 300 + c.specialAmount);
        EXPECT_EQ(zSkill[2][20], 2020);
        EXPECT_EQ(zSkill[3][1], 0);
        EXPECT_EQ(saveTableA[1], 401);
        EXPECT_EQ(saveTableB[16], 516);

        writeSaveFile();
        // Only a kept special value lengthens the file: 200 of them give 3923 + 8 * 100 = 4723
        // bytes, while the dropped rows and list leave it at 3923.
        EXPECT_EQ(fileBytes("save.dat").size(), 3923u + 8 * (c.specialAmount - 100));
    }
}

// Each damaged file is kept beside the ones before it: the first as save.dat.bad (here an older
// one), the next ones numbered on.
TEST_F(ProgressFileTest, EveryFileThatCannotBeReadWholeIsKeptAsideAndTheProgressStartsOver) {
    using contentkit::SaveData;
    const Bytes valid = contentkit::encodeSaveData(markedSave());
    // Writes a count that disagrees with its list, by setting the optional count and leaving the
    // list as it is.
    auto withCount = [](std::optional<int32_t> SaveData::*count, int32_t value) {
        SaveData save;
        save.*count = value;
        return contentkit::encodeSaveData(save);
    };
    Bytes cut = valid;
    cut.pop_back();
    Bytes longer = valid;
    longer.push_back(0);
    Bytes random(3920);
    // A fixed formula, so the bytes look random but are the same in every run.
    for (size_t i = 0; i < random.size(); ++i)
        random[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
    struct Case {
        const char* what;
        Bytes bytes;
        const char* fault;
    };
    const Case cases[] = {
        {"empty", {}, "unexpected end at byte 0"},
        {"cut short by a byte", cut, "unexpected end at byte 3922"},
        {"a byte too long", longer, "1 bytes after its end"},
        {"special count -1", withCount(&SaveData::specialCount, -1), "a count of -1 at byte 2820"},
        {"skill-row count -1", withCount(&SaveData::skillRowCount, -1), "a count of -1 at byte"},
        {"further count past the end", withCount(&SaveData::extraCount, 1000),
         "unexpected end at byte"},
        {"random bytes", random, "("},
    };
    const Bytes older = {'o', 'l', 'd'};
    contentkit::writeFileBytes(folder.file("save.dat.bad"), older);
    // The name without a number is taken by the older file, so the first case is kept under 2.
    int copy = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string keptAs = "save.dat.bad" + std::to_string(++copy);
        contentkit::writeFileBytes(folder.file("save.dat"), c.bytes);
        // Progress set before the read shows that a damaged file clears it instead of leaving the
        // run's values.
        setOpenMap(3, 1);
        specialEventValue[4] = 9;
        zSkill[1][2] = 5;
        hubReturnX = 40;
        const std::string log = readLogged();
        // Found at 0 means the line starts with these words, and a first line break at the last
        // character means it is the only line.
        EXPECT_EQ(log.find("'save.dat' cannot be read whole ("), 0u) << log;
        EXPECT_EQ(log.find('\n'), log.size() - 1) << "one line: " << log;
        EXPECT_NE(log.find(c.fault), std::string::npos) << log;
        EXPECT_NE(log.find("the old file is kept as '" + keptAs + "'"), std::string::npos) << log;
        EXPECT_FALSE(std::filesystem::exists(folder.file("save.dat")));
        EXPECT_EQ(fileBytes(keptAs), c.bytes);
        EXPECT_EQ(openMap[3], 0);
        EXPECT_EQ(specialEventValue[4], 0);
        EXPECT_EQ(zSkill[1][2], 0);
        EXPECT_EQ(hubReturnX, 0);
    }
    // Looked at again once all are kept, since a later copy could have replaced an earlier one.
    // The case's index plus 2 gives its number back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fileBytes("save.dat.bad" + std::to_string(&c - cases + 2)), c.bytes);
    }
    EXPECT_EQ(fileBytes("save.dat.bad"), older);
    contentkit::writeFileBytes(folder.file("save.dat"), valid);
    EXPECT_EQ(readLogged(), "LOAD SAVE FILE OK!\n");
}

// From save.dat.bad100 on, a name would be one a killed save leaves, which the next start
// removes: with the 99 names taken, the file stays where it is, the one copy the player has.
// Nothing is saved over it, and the menus' read at each game start keeps the progress of the run
// and says nothing again.
TEST_F(ProgressFileTest, ADamagedFileWithNoNameLeftToKeepItUnderStaysWhereItIsThroughTheRun) {
    contentkit::writeFileBytes(folder.file("save.dat.bad"), Bytes{1});
    for (int copy = 2; copy <= 99; ++copy)
        contentkit::writeFileBytes(folder.file("save.dat.bad" + std::to_string(copy)), Bytes{1});
    contentkit::writeFileBytes(folder.file("save.dat"), Bytes{2});
    setOpenMap(3, 1);
    EXPECT_EQ(readLogged(),
              "'save.dat' could not be kept aside: 'save.dat.bad' to 'save.dat.bad99' are all "
              "taken; it stays as it is and nothing is saved over it\n"
              "'save.dat' cannot be read whole (unexpected end at byte 1): starting with a new "
              "progress, for this run\n");
    EXPECT_EQ(msgText,
              "save.dat is damaged and not saved: move save.dat.bad to save.dat.bad99 away");
    EXPECT_EQ(openMap[3], 0);

    // Set after the first read has cleared the progress, so the second read is seen to leave it
    // alone. The message box is emptied below for the same reason.
    setOpenMap(2, 1);
    testing::internal::CaptureStdout();
    writeSaveFile();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "'save.dat' is not saved: it could not be kept aside, and is left as it is\n");
    resetMessageBox();
    EXPECT_EQ(readLogged(), "");
    EXPECT_EQ(msgText, "");
    EXPECT_EQ(openMap[2], 1) << "the progress of the run stands";
    EXPECT_EQ(fileBytes("save.dat"), Bytes{2});
    EXPECT_FALSE(std::filesystem::exists(folder.file("save.dat.bad100")));
    resetMessageBox();
}

TEST_F(ProgressFileTest, MapsWithoutProgressReadZeroAndIgnoreWrites) {
    // -1 and 201 lie just outside the tables, which hold maps 0 to 200; the other numbers are far
    // past them.
    for (int map : {-1, 201, 700, 800, 900, 950, 1 << 30}) {
        SCOPED_TRACE(map);
        setOpenMap(map, 1);
        setSecretFound(map, 1, 1);
        setSecretTotal(map, 4);
        EXPECT_EQ(openMapOf(map), 0);
        EXPECT_EQ(secretFoundOf(map, 1), 0);
        EXPECT_EQ(secretTotalOf(map), 0);
    }
    // A map's secrets are the columns 0 to 5, so these two lie one step outside on either side.
    for (int secret : {-1, 6}) {
        setSecretFound(3, secret, 1);
        EXPECT_EQ(secretFoundOf(3, secret), 0);
    }
    // Sums over the whole tables, map 0 included, find a refused write that landed on another
    // entry.
    EXPECT_EQ(std::accumulate(std::begin(openMap), std::end(openMap), 0), 0);
    EXPECT_EQ(std::accumulate(std::begin(secretTotal), std::end(secretTotal), 0), 0);
    EXPECT_EQ(std::accumulate(&secretFound[0][0], &secretFound[0][0] + 201 * 6, 0), 0);
    EXPECT_EQ(saveTableA[0], 0);  // the table after openMap

    for (int map : {0, 200}) {
        setOpenMap(map, 1);
        setSecretFound(map, 5, 1);
        setSecretTotal(map, 4);
        EXPECT_EQ(openMap[map], 1);
        EXPECT_EQ(secretFound[map][5], 1);
        EXPECT_EQ(secretTotal[map], 4);
    }
}

TEST_F(ProgressFileTest, ResetRestoresTheStartValues) {
    contentkit::writeSaveData(folder.file("save.dat"), markedSave());
    readSaveFile();
    // A third character beyond the start list of "1" and "2", so the reset has to drop it.
    saveCharList.push_back("3");
    cfgLanguage = 1;
    keyBindChange[4] = 9;
    resetAllTables();
    EXPECT_EQ(saveName, "");
    EXPECT_EQ(openMap[1] + secretFound[2][1] + secretTotal[5] + specialEventValue[1], 0);
    EXPECT_EQ(zSkill[1][1] + saveTableA[1] + saveTableB[1] + hubReturnX + hubReturnY, 0);
    EXPECT_EQ(saveSpecialAmount, 100);
    EXPECT_EQ(saveCharList, (std::list<std::string>{"1", "2"}));
    EXPECT_EQ(cfgLanguage + keyBindChange[4], 0);
}

}  // namespace
