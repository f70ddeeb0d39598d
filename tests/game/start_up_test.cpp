#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "contentkit/file_output.h"
#include "contentkit/save_writer.h"
#include "contentkit/settings_writer.h"
#include "contentkit/temp_folder.h"
#include "frontend/progress_file.h"
#include "frontend/settings_files.h"
#include "frontend/text_table.h"
#include "main/start_up.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/runtime.h"
#include "platform/test_seams.h"
#include "shared/content_folders.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/resource_images.h"
#include "shared/slot_counts.h"
#include "support/game_run.h"
#include "support/little_endian.h"
#include "support/program_folder.h"

namespace {

namespace fs = std::filesystem;

// The game started as a player starts it, in a fresh copy of the demo content.
class StartUpRunTest : public testing::Test {
  protected:
    void SetUp() override { copyDemoContent(folder.path()); }
    contentkit::TempFolder folder;
};

// The window is closed on the first menu frame: the program ends there without saving.
void closeTheWindow() {
    scriptQuit(0);
}

// A game started by hand in the build's game folder leaves its settings, progress and logs there;
// none of them reaches the copy a test starts from, whatever was played before the suite ran.
TEST_F(StartUpRunTest, TheDemoCopyHoldsNothingAGameWrites) {
    for (const char* name : {"game.cfg", "save.dat", "save.dat.bad", "keys.cfg.bad", "agentLog.txt",
                             "editorCommon.dat", "tarvoss"})
        EXPECT_FALSE(fs::exists(folder.file(name))) << name;
    EXPECT_TRUE(fs::exists(folder.file("keys.cfg")));
    EXPECT_TRUE(fs::exists(folder.file("maps/amap1.dat")));
}

// The controls a first run writes are the demo's, which the README's table lists.
TEST_F(StartUpRunTest, AFirstRunLogsItsStepsAndWritesTheDefaultSettings) {
    const std::vector<unsigned char> demoKeys = fileBytes(folder.file("keys.cfg"));
    fs::remove(folder.file("keys.cfg"));
    const GameRun run = runGame(folder.path(), closeTheWindow);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.logLines(),
              (std::vector<std::string>{
                  "Renderer: software", "*** CUSTOM RESOLUTION w=1024 h=768",
                  "no 'keys.cfg': every player takes the default controls, written to 'keys.cfg'",
                  "No player save file to load", "Loaded MENU music id# 0"}));
    EXPECT_EQ(fileInts(folder.file("game.cfg")), (std::vector<int>{1, 32, 1, 1, 1, 0}));
    EXPECT_EQ(fileBytes(folder.file("keys.cfg")), demoKeys);
}

// A save killed before it was done leaves its temporary file beside the player file; start-up
// clears those of the player files away, and nothing else.
TEST_F(StartUpRunTest, StartUpRemovesWhatKilledSavesLeftBehind) {
    const std::vector<std::string> leftovers = {"save.dat.Ab12Cd", "save.dat.x0x0x0",
                                                "keys.cfg.Zz9999", "game.cfg.qwerty"};
    const std::vector<std::string> kept = {"save.dat.bad",     "save.dat.bad2",  "save.dat.bad99",
                                           "notes.txt.Ab12Cd", "save.dat.Ab12C", "gfx.cfg.qwerty"};
    for (const std::string& name : leftovers)
        contentkit::writeFileBytes(folder.file(name), std::vector<std::uint8_t>{1});
    for (const std::string& name : kept)
        contentkit::writeFileBytes(folder.file(name), std::vector<std::uint8_t>{1});
    const GameRun run = runGame(folder.path(), closeTheWindow);
    EXPECT_EQ(run.status, 0) << run.err;
    for (const std::string& name : leftovers)
        EXPECT_FALSE(fs::exists(folder.file(name))) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(folder.file(name))) << name;
    const std::vector<std::string> log = run.logLines();
    for (const char* line :
         {"removed 1 unfinished save of 'game.cfg'", "removed 1 unfinished save of 'keys.cfg'",
          "removed 2 unfinished saves of 'save.dat'"}) {
        EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
    }
}

TEST_F(StartUpRunTest, NoSoundsFolderEndsTheProgramWithTheRuntimeError) {
    fs::remove_all(folder.file("sounds"));
    const GameRun run = runGame(folder.path());
    EXPECT_EQ(run.status, 255);
    EXPECT_NE(run.err.find("failed to read sounds directory"), std::string::npos) << run.err;
}

// Started over ssh or on a console, with no display to show the window on, SDL would run the game
// unseen on a driver that shows nothing; only a driver asked for does that.
TEST_F(StartUpRunTest, WithoutADisplayTheGameSaysSoInOneLineAndEnds) {
    const contentkit::TempFolder noSession;  // a session folder without a display's socket
    struct Case {
        const char* videoDriver;  // SDL_VIDEODRIVER, or none
        int status;
        std::string err;
    };
    const Case cases[] = {
        {nullptr, 255,
         "cannot open a window: no display was found (SDL_VIDEODRIVER=offscreen runs the game "
         "without one)\n"},
        {"offscreen", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.videoDriver != nullptr ? c.videoDriver : "no driver asked for");
        const GameRun run = runGameOnSystemDrivers(folder.path(), [&] {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            setenv("XDG_RUNTIME_DIR", noSession.path().c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (c.videoDriver != nullptr) {
                setenv("SDL_VIDEODRIVER", c.videoDriver, 1);
            } else {
                unsetenv("SDL_VIDEODRIVER");
            }
            closeTheWindow();
        });
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        const std::vector<std::string> log = run.logLines();
        EXPECT_EQ(std::count(log.begin(), log.end(), "*** CUSTOM RESOLUTION w=1024 h=768"),
                  c.status == 0 ? 1 : 0);
    }
}

// On a display the window waits for the renderer probe's answer and opens after loading steps
// that a headless start runs behind it; opening it resets the drawing state, and the menus must
// still draw as they do headless, alpha blended.
TEST_F(StartUpRunTest, AWindowOpenedOnTheProbesAnswerDrawsAlphaBlended) {
    const GameRun run = runGameOnSystemDrivers(folder.path(), [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setPollHook([told = false]() mutable {
            if (!told) Print("blend at the first menu frame: " + std::to_string(GetBlend()));
            told = true;
        });
        closeTheWindow();
    });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.logLines(),
                testing::Contains("blend at the first menu frame: " + std::to_string(kBlendAlpha)));
}

TEST_F(StartUpRunTest, ACorruptedGameConfigIsReplacedByTheDefaults) {
    contentkit::GameConfig config;
    config.language = 0;
    contentkit::writeGameConfig(folder.file("game.cfg"), config);
    const GameRun run = runGame(folder.path(), closeTheWindow);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.logLines().front(), "'game.cfg' corrupted? Resetting game config...");
    EXPECT_EQ(fileInts(folder.file("game.cfg")), (std::vector<int>{1, 32, 1, 1, 1, 0}));
}

// Start-up run inside the test process, so that its tables can be read afterwards.
class StartUpStateTest : public testing::Test {
  protected:
    void SetUp() override { copyDemoContent(folder.path()); }
    ProgramFolder folder;
};

TEST_F(StartUpStateTest, TheResourcesAndTimersAreReady) {
    runStartUpSteps();
    EXPECT_TRUE(GraphicsOpen());
    EXPECT_FALSE(GraphicsFullScreen());
    EXPECT_GE(ImageWidth(lifeBarImage), 213);
    EXPECT_EQ(ImageWidth(controlsImage), 1024);
    EXPECT_EQ(stuffDir, "gfx\\stuff\\");
    EXPECT_NE(frameTimer, 0);
    EXPECT_EQ(curFrameTimer, frameTimer);
    EXPECT_EQ(DIFFICULTY, 2);
    EXPECT_EQ(zzamount, 4);
    EXPECT_EQ(gameMode, 1);
}

TEST_F(StartUpStateTest, AFullScreenConfigOpensFullScreenAndLanguageTwoRunsAsOne) {
    contentkit::GameConfig config;
    config.windowed = 0;
    config.colorDepth = 16;
    config.language = 2;
    contentkit::writeGameConfig(folder.file("game.cfg"), config);
    runStartUpSteps();
    EXPECT_TRUE(GraphicsFullScreen());
    EXPECT_EQ(cfgLanguage, 1);
    EXPECT_EQ(cfgColorDepth, 16);
    EXPECT_FALSE(uiText[1].empty());
    EXPECT_EQ(fileInts(folder.file("game.cfg"))[4], 2);  // the file keeps its value
}

TEST_F(StartUpStateTest, StageOneIsOpenWhateverSaveDatSays) {
    contentkit::SaveData save;
    save.maps[1].open = 1;  // map 2 open, map 1 locked
    contentkit::writeSaveData(folder.file("save.dat"), save);
    runStartUpSteps();
    EXPECT_EQ(openMap[1], 1);
    EXPECT_EQ(openMap[2], 1);
    EXPECT_EQ(saveTableA[30], 1);
    EXPECT_EQ(saveTableB[1], 1);
}

TEST_F(StartUpStateTest, ControllerBindingsAboveFifteenBecomeOne) {
    contentkit::KeysConfig keys;
    keys[2].inputDevice = 1;
    keys[2].buttons.special = 20;
    keys[2].buttons.block = 15;
    keys[2].buttons.shoot = 16;  // the reader's own rule makes this one 0
    contentkit::writeKeysConfig(folder.file("keys.cfg"), keys);
    runStartUpSteps();
    EXPECT_EQ(joyBindSpecial[3], 1);
    EXPECT_EQ(joyBindBlock[3], 15);
    EXPECT_EQ(joyBindShoot[3], 0);
}

}  // namespace
