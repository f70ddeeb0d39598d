// What a player meets on a real machine: damaged content and progress files, a read-only folder.
// The game starts all the same, keeps what the player had, and says which file is wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/animation_files.h"
#include "contentkit/file_output.h"
#include "contentkit/png_writer.h"
#include "contentkit/save_writer.h"
#include "contentkit/temp_folder.h"
#include "contentkit/wav_writer.h"
#include "frontend/editor_summaries.h"
#include "frontend/progress_file.h"
#include "frontend/settings_files.h"
#include "gameobjects/object_type_files.h"
#include "gameobjects/quiz_questions.h"
#include "main/level_loop.h"
#include "main/level_setup.h"
#include "main/map_cleanup.h"
#include "main/menu_loop.h"
#include "main/start_up.h"
#include "platform/audio.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "shared/game_config_file.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/draw_log.h"
#include "support/file_stand_ins.h"
#include "support/game_run.h"
#include "support/level_run.h"
#include "support/program_folder.h"
#include "support/read_only_folder.h"
#include "support/run_watch.h"
#include "world/map_file.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// A file that is missing or cannot be opened comes back as empty bytes rather than as an error, so
// a comparison with bytes that must be there fails on it, while two unreadable files would compare
// equal.
Bytes fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The default-built second iterator stands for the end of the stream; binary mode and these
    // unformatted iterators keep whitespace and line ends as they are.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Only the start of a line is compared, so a test can leave out a tail it does not care about. It
// tells that a line is there, not how often.
bool hasLineStartingWith(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines)
        if (line.starts_with(start)) return true;
    return false;
}

// Earlier damaged copies of save.dat under every name one is kept as, save.dat.bad to .bad99.
template <typename Folder>
void takeEveryNameForAKeptSave(const Folder& folder) {
    // The first name carries no number and the second carries 2: save.dat.bad, save.dat.bad2, and
    // so on to save.dat.bad99. The template lets both fixtures pass their own kind of folder; all
    // it needs is file().
    for (int copy = 1; copy <= 99; ++copy) {
        const std::string number = copy == 1 ? "" : std::to_string(copy);
        contentkit::writeFileBytes(folder.file("save.dat.bad" + number), Bytes{1});
    }
}

// The window is closed on the first menu frame: the program ends there without saving.
void closeTheWindow() {
    scriptQuit(0);
}

// Plays the game through runGame on a fresh copy of the demo, then judges it from outside: by its
// exit status, its output and error text, and the files it leaves in the folder.
class DamagedFilesRunTest : public testing::Test {
  protected:
    void SetUp() override { copyDemoContent(folder.path()); }
    contentkit::TempFolder folder;
};

TEST_F(DamagedFilesRunTest, AnOversizedPictureAndSoundAreRefusedAndTheGameGoesOn) {
    // The file itself stays tiny; only its header claims 65535 x 65535. At four bytes a pixel that
    // would be about 17 GB, so the refusal has to come from the declared size, before room is made
    // for the pixels.
    const Bytes png = contentkit::encodePng(contentkit::RgbaImage(2, 2));
    contentkit::writeFileBytes(folder.file("gfx/stuff/HUD.png"),
                               contentkit::withDeclaredSize(png, 65535, 65535));
    // A thousand samples at 1 Hz would last more than sixteen minutes; the rate is what the log
    // line below must name as the reason.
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
    // The demo brings a keys.cfg. With it gone, start-up has one of its own to write, and that is
    // the second save that must fail below.
    fs::remove(folder.file("keys.cfg"));
    const GameRun run = runGame(folder.path(), [this] {
        enterReadOnlyForGood(folder.path());
        closeTheWindow();
    });
    // Writable again, so that the folder can be removed after the test.
    fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(run.status, 0) << run.err;
    // The whole error text is compared, so a further complaint, a repeated one or another order
    // fails the test too.
    EXPECT_EQ(run.err,
              "cannot save 'game.cfg': Permission denied\n"
              "cannot save 'keys.cfg': Permission denied\n");
    // A save that failed must not leave an empty or half-written file under the real name, which
    // the next start would take for the player's settings.
    EXPECT_FALSE(fs::exists(folder.file("keys.cfg")));
    EXPECT_FALSE(fs::exists(folder.file("game.cfg")));
}

// The menus to stage 1-1, its exit walked into, and on stage 1-2 the pause menu's way out, which
// saves game.cfg.
void clearStageOneAndLeave() {
    chooseStageOne();
    // The hook outlives this function and its by-value captures are constant, so what it must
    // remember from poll to poll lives behind shared pointers.
    auto walking = std::make_shared<bool>(false);
    auto leaving = std::make_shared<bool>(false);
    setPollHook([walking, leaving] {
        if (!playing()) return;
        // The hook runs again and again while the stage is played; the flag makes the walk into
        // the exit happen once. Reaching map 2 then proves that the stage was cleared.
        if (curMap == 1 && !*walking) {
            *walking = true;
            walkInto(exitTrigger());
        }
        if (curMap == 2 && !*leaving) {
            *leaving = true;
            // The keys are timed from the frame after the present one, and the flag keeps later
            // polls from scripting them a second time.
            press(flippedFrames() + 1, {kEscapeKey, kEscapeKey, kEscapeKey});
        }
    });
}

const char* const kPlayerFiles[] = {"game.cfg", "keys.cfg", "save.dat"};

// Reads the file as 4-byte integers in the machine's own byte order. Bytes left over at the end
// are dropped: 10 bytes give two integers. A missing file gives none, so check the size before
// indexing.
std::vector<int> savedInts(const fs::path& file) {
    const Bytes bytes = fileBytes(file);
    std::vector<int> ints(bytes.size() / 4);
    std::memcpy(ints.data(), bytes.data(), ints.size() * 4);
    return ints;
}

TEST_F(DamagedFilesRunTest, PlayerFilesTooLargeToBeAnyAreKeptAsideAndTheGameStartsAfresh) {
    for (const char* file : kPlayerFiles)
        makeSparseFile(folder.file(file));
    // Read from the demo's own folder, because the copy in the test's folder has just been
    // replaced by a sparse file.
    const Bytes demoKeys = fileBytes(TARVOSS_DEMO_DIR "/keys.cfg");
    const GameRun run = runGame(folder.path(), clearStageOneAndLeave);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // 68719476736 bytes are 64 GB (64 x 1024 x 1024 x 1024), and 16384 are 16 KB.
    const std::string tooLarge = " is 68719476736 bytes, above the 16384 it may have";
    const std::vector<std::string> log = run.logLines();
    EXPECT_TRUE(hasLineStartingWith(log, "'game.cfg'" + tooLarge)) << run.out;
    EXPECT_TRUE(hasLineStartingWith(log, "'keys.cfg'" + tooLarge)) << run.out;
    EXPECT_TRUE(hasLineStartingWith(log, "'save.dat' cannot be read whole (68719476736 bytes"));
    EXPECT_TRUE(hasLineStartingWith(log, "file Adv: maps/amap2.dat")) << "stage 1-1 was cleared";
    for (const char* file : kPlayerFiles)
        EXPECT_EQ(fs::file_size(folder.file(std::string(file) + ".bad")), kSparseFileBytes) << file;
    // The damaged game.cfg was moved away, so the one read here is new, written on the way out
    // through the pause menu.
    EXPECT_EQ(savedInts(folder.file("game.cfg")), (std::vector<int>{1, 32, 1, 1, 1, 0}));
    // The controls the game falls back to are the same, byte for byte, as the demo's keys.cfg.
    EXPECT_EQ(fileBytes(folder.file("keys.cfg")), demoKeys);
    const std::vector<int> save = savedInts(folder.file("save.dat"));
    // Asserted, not just expected, because the next line indexes into the vector: 3920 bytes make
    // 980 integers.
    ASSERT_EQ(save.size(), 3920u / 4);
    EXPECT_EQ(save[1 + 7], 1) << "stage 1-2 open";
}

// The names for kept copies of save.dat all taken by earlier damaged ones: the damaged file is the
// one copy the player has, and stays as it is through a stage clear; the game says so once.
TEST_F(DamagedFilesRunTest, ADamagedSaveThatCannotBeKeptAsideIsNotSavedOverThroughAGame) {
    takeEveryNameForAKeptSave(folder);
    const Bytes damaged = {'d', 'a', 'm', 'a', 'g', 'e', 'd'};
    contentkit::writeFileBytes(folder.file("save.dat"), damaged);
    const GameRun run = runGame(folder.path(), clearStageOneAndLeave);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> log = run.logLines();
    EXPECT_TRUE(hasLineStartingWith(log, "file Adv: maps/amap2.dat")) << "stage 1-1 was cleared";
    // Counts the lines, since each complaint must come exactly once over a whole game;
    // hasLineStartingWith would also accept one that is repeated at every save.
    const auto count = [&log](const std::string& start) {
        return std::count_if(log.begin(), log.end(),
                             [&start](const std::string& line) { return line.starts_with(start); });
    };
    EXPECT_EQ(count("'save.dat' could not be kept aside: "), 1) << run.out;
    EXPECT_EQ(count("'save.dat' cannot be read whole ("), 1) << run.out;
    EXPECT_EQ(count("'save.dat' is not saved: it could not be kept aside"), 1) << run.out;
    EXPECT_EQ(fileBytes(folder.file("save.dat")), damaged);
    // The search for a free name ends at 99; it must not go on to a hundredth copy.
    EXPECT_FALSE(fs::exists(folder.file("save.dat.bad100")));
}

// Folders and files the player may not read stand where the player files should be: the game
// says why it cannot read each, plays with the defaults and a new progress, and leaves them all
// as they are, through a stage clear and the pause menu's exit.
TEST_F(DamagedFilesRunTest, PlayerFilesThatCannotBeReadAreLeftAsTheyAreThroughAWholeGame) {
    struct Case {
        const char* what;
        void (*make)(const fs::path&);
        const char* reason;
        // Root may read a file whatever its mode, so the mode 000 case means something only when
        // the game runs as another user.
        bool asOrdinaryUser;
    };
    const Case cases[] = {
        {"folders", makeFolderInPlace, "Is a directory", false},
        {"mode 000", makeUnreadableFile, "Permission denied", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* file : kPlayerFiles) {
            // remove_all also takes away a folder left by the case before, and does not mind a
            // name where nothing stands.
            fs::remove_all(folder.file(file));
            c.make(folder.file(file));
        }
        const GameRun run = runGame(folder.path(), [this, &c] {
            if (c.asOrdinaryUser) {
                // The folder was made by the user running the test; once the game has given up
                // that identity it still has to enter and write here, or its messages would be
                // about the folder instead of the files.
                fs::permissions(folder.path(), fs::perms::all);
                // Only root can and must switch user. If the switch fails the run is aborted,
                // because as root the game would read the files and the case would test nothing.
                // It happens inside the run, as a process that has given up root this way cannot
                // take it back.
                if (getuid() == 0 && setuid(65534) != 0) std::abort();
            }
            clearStageOneAndLeave();
        });
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string reason = std::string(": ") + c.reason + "; playing with ";
        // One message for each file, in the order start-up reads them: settings, controls,
        // progress. Nothing else may appear on the error stream.
        EXPECT_EQ(run.err, "cannot read 'game.cfg'" + reason +
                               "the default settings, and the file is left as it is\n"
                               "cannot read 'keys.cfg'" +
                               reason +
                               "the default controls, and the file is left as it is\n"
                               "cannot read 'save.dat'" +
                               reason + "a new progress, and the file is left as it is\n");
        const std::vector<std::string> log = run.logLines();
        EXPECT_TRUE(hasLineStartingWith(log, "file Adv: maps/amap2.dat")) << run.out;
        for (const char* file : kPlayerFiles) {
            SCOPED_TRACE(file);
            // keys.cfg is saved only by the controls screen, which this game does not visit.
            const bool saved = std::string(file) != "keys.cfg";
            // Compared with a bool, so the line must be there for game.cfg and save.dat and must
            // be absent for keys.cfg.
            EXPECT_EQ(hasLineStartingWith(log, "'" + std::string(file) +
                                                   "' is not saved: it "
                                                   "could not be read, and is left as it is"),
                      saved);
            EXPECT_EQ(fs::is_directory(folder.file(file)), c.make == makeFolderInPlace);
            if (c.make == makeUnreadableFile) {
                EXPECT_EQ(fs::status(folder.file(file)).permissions(), fs::perms::none);
                EXPECT_EQ(fileBytes(folder.file(file)), (Bytes{'k', 'e', 'p', 't'}));
            }
            // Collects every entry whose name begins with the player file's, so a kept copy such
            // as save.dat.bad or a leftover of a save would show up; only the file itself may be
            // found.
            std::vector<std::string> names;
            for (const auto& entry : fs::directory_iterator(folder.path())) {
                const std::string name = entry.path().filename().string();
                if (name.starts_with(file)) names.push_back(name);
            }
            EXPECT_EQ(names, std::vector<std::string>{file});
        }
    }
}

// Start-up inside the test process, so that the progress it starts with can be read.
class DamagedProgressTest : public testing::Test {
  protected:
    void SetUp() override { copyDemoContent(folder.path()); }
    // The loads in these tests name their files by relative path, such as gfx/stuff/HUD.png, and
    // must find them in this folder.
    ProgramFolder folder;
};

TEST_F(DamagedProgressTest, EveryUnreadableSaveStartsAFirstRunAndIsKeptBesideTheOthers) {
    contentkit::SaveData played;
    // The whole save has stages 1 and 2 open, while a first run opens only stage 1. Should a part
    // of the cut save be taken over, openMap[2] can give it away.
    played.maps[1].open = 1;
    played.maps[2].open = 1;
    const Bytes whole = contentkit::encodeSaveData(played);
    Bytes random(1000);
    // Scattered bytes that are the same on every run, so a failure can be repeated: byte 0 is 0,
    // byte 1 is 7919 cut to its low eight bits, 239, and byte 8 is 120 ^ 1 = 121.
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
    // Each start keeps its damaged file beside those of the starts before.
    std::string keptAs = "save.dat.bad";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contentkit::writeFileBytes(folder.file("save.dat"), c.bytes);
        const std::vector<std::string> log = linesOf(printed(runStartUpSteps));
        EXPECT_TRUE(hasLineStartingWith(log, "'save.dat' cannot be read whole ("));
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&keptAs](const std::string& line) {
            return line.ends_with(", the old file is kept as '" + keptAs + "'");
        })) << testing::PrintToString(log);
        EXPECT_EQ(openMap[1], 1);
        EXPECT_EQ(openMap[2], 0);
        EXPECT_EQ(openMap[3], 0);
        // The damaged file has been renamed, and start-up alone does not write a new save; that
        // leaves the name free for the next case.
        EXPECT_FALSE(fs::exists(folder.file("save.dat")));
        EXPECT_EQ(fileBytes(folder.file(keptAs)), c.bytes);
        EXPECT_TRUE(fs::exists(folder.file("keys.cfg"))) << "nothing else is touched";
        // c refers into the array, so the subtraction gives its index: after case 0 the next name
        // is save.dat.bad2, after case 1 save.dat.bad3.
        keptAs = "save.dat.bad" + std::to_string(&c - cases + 2);
    }
    // Looked at again after the last start, to show that later copies did not overwrite earlier
    // ones.
    EXPECT_EQ(fileBytes(folder.file("save.dat.bad")), cases[0].bytes);
    EXPECT_EQ(fileBytes(folder.file("save.dat.bad2")), cases[1].bytes);
}

// What a player is told when a load meets the file: what it printed, and the runtime error's
// message when it stopped there.
std::vector<std::string> toldBy(const std::function<void()>& load) {
    std::string error;
    // Makes the game's runtime error an exception for the length of this load, so the test process
    // goes on and can read the message. It is switched back below, before the lines are put
    // together.
    throwOnRuntimeError(true);
    // The exception is caught inside the captured call, so printed() returns normally and what was
    // printed before the error is kept.
    const std::string log = printed([&] {
        try {
            load();
        } catch (const RuntimeErrorThrown& thrown) {
            // The throw leaves the load halfway, before it could close the file it was reading; an
            // open stream would be carried into the next case.
            closeAllStreams();
            error = thrown.message;
        }
    });
    throwOnRuntimeError(false);
    std::vector<std::string> lines = linesOf(log);
    // The error goes last, behind the printed lines, with a prefix that tells it from them. A load
    // that stopped at nothing adds no such line.
    if (!error.empty()) lines.push_back("runtime error: " + error);
    return lines;
}

// Every kind of file the game reads, replaced by a 64 GB file that takes no room on the disk: each
// is refused from its size, before a byte of it is read, with a line naming it and its cap, as a
// damaged file of its kind is.
TEST_F(DamagedProgressTest, AFileLargerThanItsKindCanBeIsRefusedBeforeItIsRead) {
    printed(runStartUpSteps);
    const std::string size = "68719476736 bytes, above the ";
    struct Case {
        const char* file;
        std::function<void()> load;
        std::string line;
    };
    // The caps differ by kind: 16 KB for player files, 64 KB for summaries, 1 MB for object types,
    // 4 MB for animations and questions, 64 MB for maps, 288 MB for pictures and 512 MB for
    // sounds. The expected text gives paths as the game prints them, so the animation file has a
    // backslash there and a slash in the name the test creates.
    const Case cases[] = {
        {"save.dat", readSaveFile,
         "'save.dat' cannot be read whole (" + size +
             "16384 it may have): starting with a new progress, the old file is kept as "
             "'save.dat.bad'"},
        {"keys.cfg", loadKeysConfig, "'keys.cfg' is " + size + "16384 it may have"},
        {"game.cfg", [] { EXPECT_EQ(loadGameConfig(), 0); },
         "'game.cfg' is " + size + "16384 it may have"},
        {"maps/amap1.dat", [] { loadMap(1); },
         "runtime error: map file maps/amap1.dat is no map: " + size + "67108864 it may have"},
        {"objects/obj250.dat", [] { loadObjectType(250); },
         "runtime error: objects/obj250.dat is no object type: " + size + "1048576 it may have"},
        {"gfx/1/a1.dat", [] { loadCharAnim(1, 1, 1); },
         "runtime error: gfx/1\\a1.dat is no animation file: " + size + "4194304 it may have"},
        {"gfx/stuff/HUD.png", [] { EXPECT_EQ(LoadImage("gfx/stuff/HUD.png", 0), 0); },
         "image gfx/stuff/HUD.png not loaded: " + size + "301989888 it may have"},
        {"sounds/sfx65-hit.wav", [] { EXPECT_EQ(LoadSound("sounds/sfx65-hit.wav", 0), 0); },
         "sound sounds/sfx65-hit.wav not loaded: " + size + "536870912 it may have"},
        {"objects/obj1.dat.sat", [] { EXPECT_EQ(loadObjectSummary(1), 0); },
         "objects/obj1.dat.sat cannot be read: " + size + "65536 it may have"},
        {"questions.txt", loadQuestions,
         "LOAD FAILED: questions.txt (" + size + "4194304 it may have)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        makeSparseFile(folder.file(c.file));
        const std::vector<std::string> told = toldBy(c.load);
        // The line must match in full but may stand among others, as a load is free to print more.
        EXPECT_NE(std::find(told.begin(), told.end(), c.line), told.end())
            << testing::PrintToString(told);
    }
    // Files that belong to the player are moved aside whole, still at their full size, so that
    // nothing of his is lost.
    for (const char* playerFile : {"save.dat", "keys.cfg", "game.cfg"}) {
        EXPECT_EQ(fs::file_size(folder.file(std::string(playerFile) + ".bad")), kSparseFileBytes)
            << playerFile << " is kept aside";
    }
}

// Content that is there but cannot be read is named with the system's reason, and play goes on
// without it as without a missing file.
TEST_F(DamagedProgressTest, ContentThatCannotBeReadIsNamedWithTheReason) {
    printed(runStartUpSteps);
    struct StandIn {
        const char* what;
        void (*make)(const fs::path&);
        std::string reason;
        bool asOrdinaryUser;
    };
    const StandIn standIns[] = {
        {"a folder", makeFolderInPlace, "Is a directory", false},
        {"a link to itself", makeLoopingLink, "Too many levels of symbolic links", false},
        {"no permission", makeUnreadableFile, "Permission denied", true},
    };
    struct Case {
        const char* file;
        std::function<void()> load;
        std::string line;  // the reason follows
        // Closes the sentence in the messages that put the reason in the middle; for the others
        // the reason ends the line.
        const char* end = "";
    };
    const Case cases[] = {
        {"gfx/stuff/HUD.png", [] { EXPECT_EQ(LoadImage("gfx/stuff/HUD.png", 0), 0); },
         "image gfx/stuff/HUD.png not loaded: "},
        {"sounds/sfx65-hit.wav", [] { EXPECT_EQ(LoadSound("sounds/sfx65-hit.wav", 0), 0); },
         "sound sounds/sfx65-hit.wav not loaded: "},
        {"objects/obj250.dat", [] { loadObjectType(250); },
         "Tried to load: objects/obj250.dat. It cannot be read: ", "."},
        {"gfx/1/a1.dat", [] { loadCharAnim(1, 1, 1); },
         "Tried to load: gfx/1\\a1.dat. It cannot be read: ", "."},
    };
    for (const StandIn& standIn : standIns) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.file) + " " + standIn.what);
            fs::remove_all(folder.file(c.file));
            standIn.make(folder.file(c.file));
            std::vector<std::string> told;
            {
                // Lives only for the load: its block ends before the next round has to remove and
                // create files in the same folder.
                std::optional<ReadOnlyFolder> ordinaryUser;
                if (standIn.asOrdinaryUser) ordinaryUser.emplace(folder.path());
                told = toldBy(c.load);
            }
            // The line must be the only one. As toldBy would add a runtime error as a line of its
            // own, this also proves that the load did not stop the game.
            EXPECT_EQ(told, std::vector<std::string>{c.line + standIn.reason + c.end});
        }
    }
}

// Every fighter's animations name sound 0, the stage-clear sound, as they come into play: a
// file there that cannot be loaded is tried once, with one line, however long the stage runs.
TEST_F(DamagedProgressTest, ASoundThatCannotBeLoadedIsTriedOnceThroughAStage) {
    struct StandIn {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const StandIn standIns[] = {
        {"a link to itself", makeLoopingLink},
        {"64 GB", [](const fs::path& path) { makeSparseFile(path); }},
    };
    const fs::path clear = folder.file("sounds/sfx0-stageclear.wav");
    for (const StandIn& standIn : standIns) {
        SCOPED_TRACE(standIn.what);
        // Removes the link itself without following it, which matters for one that points to
        // itself.
        fs::remove(clear);
        standIn.make(clear);
        // 610 frames are about ten seconds of play, time enough for the fighters' animations to
        // ask for the sound over and over.
        const std::vector<std::string> told = toldBy([] { runLevel(1, kNormal, 610); });
        // None would mean that the sound was not asked for and the test proved nothing; two or
        // more, that the failed load was tried again.
        EXPECT_EQ(std::count_if(told.begin(), told.end(),
                                [](const std::string& line) {
                                    return line.starts_with(
                                        "sound sounds/sfx0-stageclear.wav not loaded: ");
                                }),
                  1);
    }
}

TEST_F(DamagedProgressTest, TheMainMenuShowsWhyAPlayerFileCouldNotBeReadOrKeptAside) {
    struct Case {
        const char* what;
        // A std::function, because these lambdas capture the fixture to reach its folder, and a
        // plain function pointer cannot hold a capture.
        std::function<void()> make;
        const char* shown;
    };
    const Case cases[] = {
        {"a folder in its place", [this] { makeFolderInPlace(folder.file("save.dat")); },
         "cannot read save.dat: Is a directory"},
        {"damaged, its copies' names all taken",
         [this] {
             takeEveryNameForAKeptSave(folder);
             // The braces make one byte of value 2, not two bytes; it differs from the 1 in the
             // copies already there.
             contentkit::writeFileBytes(folder.file("save.dat"), Bytes{2});
         },
         "save.dat is damaged and not saved: move save.dat.bad to save.dat.bad99 away"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder.file("save.dat"));
        c.make();
        // The folder case complains on the error stream as well; that text is caught and dropped,
        // since only the menu's own drawing is judged here.
        testing::internal::CaptureStderr();
        printed(runStartUpSteps);
        testing::internal::GetCapturedStderr();
        printed(enterMenus);
        // Switched on after the menus are entered and off after one pass, so the log holds the
        // texts of that single menu frame.
        setDrawLogEnabled(true);
        printed(menuPass);
        setDrawLogEnabled(false);
        const std::vector<DrawRecord> texts = calls("DrawText");
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [&c](const DrawRecord& text) { return text.text == c.shown; }));
        // Empties the log so that the next case is judged by its own frame alone.
        clearDrawLog();
    }
}

class LevelReloadTest : public testing::Test {
  protected:
    DemoFolder folder;
};

TEST_F(LevelReloadTest, ThirtyRestartsKeepTheImagesInUseLevel) {
    printed([] {
        // The count is taken after one restart, not after the first load, so that whatever a first
        // set-up keeps for good is already in it and every later restart is compared with its
        // like.
        runLevel(1, 2, 1);
        freeMap();
        levelSetup();
    });
    const int inUse = imagesInUse();
    // Repeated so that a small loss adds up: one image left behind at each restart would end
    // thirty above the starting count.
    for (int restart = 1; restart <= 30; ++restart) {
        printed([] {
            freeMap();
            levelSetup();
        });
    }
    EXPECT_EQ(imagesInUse(), inUse);
}

}  // namespace
