// What a player meets on a real machine: damaged content and progress files, a read-only folder.
// The game starts all the same, keeps what the player had, and says which file is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "contentkit/file_output.h"
#include "contentkit/png_writer.h"
#include "contentkit/save_writer.h"
#include "contentkit/temp_folder.h"
#include "contentkit/wav_writer.h"
#include "frontend/progress_file.h"
#include "main/level_setup.h"
#include "main/map_cleanup.h"
#include "main/start_up.h"
#include "platform/test_seams.h"
#include "support/captured_output.h"
#include "support/game_run.h"
#include "support/level_run.h"
#include "support/program_folder.h"
#include "support/read_only_folder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool hasLineStartingWith(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines)
        if (line.starts_with(start)) return true;
    return false;
}

// The window is closed on the first menu frame: the program ends there without saving.
void closeTheWindow() {
    scriptQuit(0);
}

class DamagedFilesRunTest : public testing::Test {
  protected:
    void SetUp() override { copyDemoContent(folder.path()); }
    contentkit::TempFolder folder;
};

TEST_F(DamagedFilesRunTest, AnOversizedPictureAndSoundAreRefusedAndTheGameGoesOn) {
    const Bytes png = contentkit::encodePng(contentkit::RgbaImage(2, 2));
    contentkit::writeFileBytes(folder.file("gfx/stuff/HUD.png"),
                               contentkit::withDeclaredSize(png, 65535, 65535));
    contentkit::writeWav(folder.file("sounds/sfx65-hit.wav"), std::vector<float>(1000), {1, 1, 16});
    const GameRun run = runGame(folder.path(), closeTheWindow);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> log = run.logLines();
    EXPECT_TRUE(hasLineStartingWith(
        log, "image gfx/stuff/HUD.png not loaded: declares 65535 x 65535 pixels"))
        << run.out;
    EXPECT_TRUE(
        hasLineStartingWith(log, "sound sounds/sfx65-hit.wav not loaded: a sample rate of 1 Hz"))
        << run.out;
}

TEST_F(DamagedFilesRunTest,
       InAReadOnlyFolderWithoutSettingsTheGameStartsAndSaysWhatItCouldNotSave) {
    fs::remove(folder.file("keys.cfg"));
    const GameRun run = runGame(folder.path(), [this] {
        enterReadOnlyForGood(folder.path());
        closeTheWindow();
    });
    // Writable again, so that the folder can be removed after the test.
    fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "cannot save 'game.cfg': Permission denied\n"
              "cannot save 'keys.cfg': Permission denied\n");
    EXPECT_FALSE(fs::exists(folder.file("keys.cfg")));
    EXPECT_FALSE(fs::exists(folder.file("game.cfg")));
}

// Start-up inside the test process, so that the progress it starts with can be read.
class DamagedProgressTest : public testing::Test {
  protected:
    void SetUp() override { copyDemoContent(folder.path()); }
    ProgramFolder folder;
};

TEST_F(DamagedProgressTest, AnUnreadableSaveStartsAFirstRunAndIsKeptBeside) {
    contentkit::SaveData played;
    played.maps[1].open = 1;
    played.maps[2].open = 1;
    const Bytes whole = contentkit::encodeSaveData(played);
    Bytes random(1000);
    for (size_t i = 0; i < random.size(); ++i)
        random[i] = static_cast<uint8_t>((i * 7919u) ^ (i >> 3));
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"cut short", Bytes(whole.begin(), whole.begin() + 812)},
        {"random", random},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contentkit::writeFileBytes(folder.file("save.dat"), c.bytes);
        const std::vector<std::string> log = linesOf(printed(runStartUpSteps));
        EXPECT_TRUE(hasLineStartingWith(log, "'save.dat' cannot be read whole ("));
        EXPECT_EQ(openMap[1], 1);
        EXPECT_EQ(openMap[2], 0);
        EXPECT_EQ(openMap[3], 0);
        EXPECT_FALSE(fs::exists(folder.file("save.dat")));
        EXPECT_EQ(fileBytes(folder.file("save.dat.bad")), c.bytes);
        EXPECT_TRUE(fs::exists(folder.file("keys.cfg"))) << "nothing else is touched";
    }
}

class LevelReloadTest : public testing::Test {
  protected:
    DemoFolder folder;
};

TEST_F(LevelReloadTest, ThirtyRestartsKeepTheImagesInUseLevel) {
    printed([] {
        runLevel(1, 2, 1);
        freeMap();
        levelSetup();
    });
    const int inUse = imagesInUse();
    for (int restart = 1; restart <= 30; ++restart) {
        printed([] {
            freeMap();
            levelSetup();
        });
    }
    EXPECT_EQ(imagesInUse(), inUse);
}

}  // namespace
