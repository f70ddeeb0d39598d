/*
 * Checks the loads and saves of the player's files: game.cfg and keys.cfg in detail, and save.dat
 * where the three share rules. Most tests write a file with contentkit, load it, and compare the
 * globals, the printed lines and the file left behind with an expected record. Single bad values
 * are reset, a damaged keys.cfg is kept aside and replaced by defaults, and keyboard players
 * without the keys to walk are given some. The later tests run the saves over kSavedFiles: a save
 * replaces the file whole, and leaves alone one that could not be read or kept aside.
 */
#include "frontend/settings_files.h"
#include "shared/game_config_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "contentkit/file_output.h"
#include "contentkit/save_writer.h"
#include "contentkit/settings_writer.h"
#include "frontend/progress_file.h"
#include "shared/message_box.h"
#include "support/captured_output.h"
#include "support/file_stand_ins.h"
#include "support/program_folder.h"
#include "support/read_only_folder.h"

namespace {

using Bytes = std::vector<uint8_t>;

const std::string kCorruptedGameConfig = "'game.cfg' corrupted? Resetting game config...";
const std::string kCorruptedKeysConfig = "'keys.cfg' corrupted? Resetting controls...";

// The controls in the order of a keys.cfg record.
int* const kRecordTables[20] = {inputDevice,    joyPort,      keyBindUp,     keyBindLeft,
                                keyBindRight,   keyBindDown,  keyBindShoot,  keyBindSpecial,
                                keyBindJump,    keyBindBlock, keyBindChange, joyBindUp,
                                joyBindLeft,    joyBindRight, joyBindDown,   joyBindShoot,
                                joyBindSpecial, joyBindJump,  joyBindBlock,  joyBindChange};

class SettingsFilesTest : public testing::Test {
  protected:
    // The settings are globals shared by the whole test program, so every test starts and ends at
    // the reset values.
    void SetUp() override { resetSettingsAndProgress(); }
    void TearDown() override { resetSettingsAndProgress(); }

    Bytes fileBytes(const std::string& name) const {
        std::ifstream in(folder.file(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool exists(const std::string& name) const {
        return std::filesystem::exists(folder.file(name));
    }

    ProgramFolder folder;
};

// Serves to cut an encoded file short; the count is below the size in each use, since a larger one
// would append zero bytes.
Bytes firstBytes(Bytes bytes, size_t count) {
    bytes.resize(count);
    return bytes;
}

// Player p's record holds valid values that differ from every other field's.
contentkit::KeysConfig distinctControls() {
    contentkit::KeysConfig players{};
    for (int p = 1; p <= 4; ++p) {
        const int32_t k = 10 * p;
        // Player 2, for example, gets device 0, port 1, keys 21 to 29 and buttons 2 to 10. All
        // values lie within the ranges the load accepts, and every player has keys, so the load
        // has nothing to reset or mend.
        players[p - 1] = {p % 2,
                          p - 1,
                          {k + 1, k + 2, k + 3, k + 4, k + 5, k + 6, k + 7, k + 8, k + 9},
                          {p, p + 1, p + 2, p + 3, p + 4, p + 5, p + 6, p + 7, p + 8}};
    }
    return players;
}

// The value distinctControls gives field f of player p's record.
int distinctControl(int p, int f) {
    // Field f counts as kRecordTables does: 0 the device, 1 the port, 2 to 10 the keys, 11 to 19
    // the buttons. For player 2, field 4 is 20 + 4 - 1 = 23, the third key, and field 13 is 2 + 13
    // - 11 = 4, the third button.
    if (f == 0) return p % 2;
    if (f == 1) return p - 1;
    if (f <= 10) return 10 * p + f - 1;
    return p + f - 11;
}

TEST_F(SettingsFilesTest, GameConfigReadsEveryValueAndSavesThemBack) {
    // The six values are window, colour depth, sound effects, music, language and v-sync, in the
    // order of the checks below.
    contentkit::writeGameConfig(folder.file("game.cfg"), {0, 16, 0, 0, 2, 1});
    EXPECT_EQ(loadGameConfig(), 1);
    EXPECT_EQ(cfgWindowed, 0);
    EXPECT_EQ(cfgColorDepth, 16);
    EXPECT_EQ(cfgSfx, 0);
    EXPECT_EQ(cfgMusic, 0);
    EXPECT_EQ(cfgLanguage, 2);
    EXPECT_EQ(cfgVsync, 1);

    cfgSfx = 1;
    saveGameConfig();
    EXPECT_EQ(fileBytes("game.cfg"), contentkit::encodeGameConfig({0, 16, 1, 0, 2, 1}));
    EXPECT_FALSE(exists("game.cfg.tmp"));
}

TEST_F(SettingsFilesTest, AnUnusableGameConfigIsReplacedByTheDefaults) {
    struct Case {
        const char* what;
        bool present;
        Bytes content;
        bool logged;
    };
    // A missing file is no corruption and is not logged. The cut one has 20 of its 24 bytes, one
    // value short. Language 0 alone makes a file unusable, while other values out of range are
    // reset one by one in the next test.
    const Case cases[] = {
        {"missing", false, {}, false},
        {"empty", true, {}, true},
        {"cut short", true, firstBytes(contentkit::encodeGameConfig({}), 20), true},
        {"all zeros", true, Bytes(24, 0), true},
        {"language 0", true, contentkit::encodeGameConfig({0, 16, 1, 1, 0, 1}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(folder.file("game.cfg"));
        if (c.present) contentkit::writeFileBytes(folder.file("game.cfg"), c.content);
        testing::internal::CaptureStdout();
        EXPECT_EQ(loadGameConfig(), 0);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(log, c.logged ? kCorruptedGameConfig + "\n" : "");

        // After a 0 the defaults are written by this separate call, and the next load must accept
        // them.
        writeDefaultGameConfig();
        EXPECT_EQ(fileBytes("game.cfg"), contentkit::encodeGameConfig({}));
        EXPECT_EQ(loadGameConfig(), 1);
        EXPECT_EQ(cfgColorDepth, 32);
    }
}

TEST_F(SettingsFilesTest, SettingsTheMenusCannotSwitchBackTakeTheirDefaults) {
    struct Case {
        const char* what;
        contentkit::GameConfig written;
        contentkit::GameConfig read;
        const char* log;
    };
    // Each bad value goes to its own default and its neighbours stay: a depth of 24 is kept next
    // to music -1, while a depth of 8 becomes 32.
    const Case cases[] = {
        {"sound effects 3",
         {1, 32, 3, 1, 1, 0},
         {1, 32, 1, 1, 1, 0},
         "resetting cfgSfx of game.cfg, value out of range.\n"},
        {"music -1 and v-sync 2",
         {0, 24, 0, -1, 1, 2},
         {0, 24, 0, 1, 1, 0},
         "resetting cfgMusic of game.cfg, value out of range.\n"
         "resetting cfgVsync of game.cfg, value out of range.\n"},
        {"window 7 and depth 8",
         {7, 8, 1, 1, 1, 1},
         {1, 32, 1, 1, 1, 1},
         "resetting cfgWindowed of game.cfg, value out of range.\n"
         "resetting cfgColorDepth of game.cfg, value out of range.\n"},
        {"every value in range, language 2", {0, 16, 0, 0, 2, 1}, {0, 16, 0, 0, 2, 1}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contentkit::writeGameConfig(folder.file("game.cfg"), c.written);
        testing::internal::CaptureStdout();
        // Resetting single values does not make the load fail: it still returns 1.
        EXPECT_EQ(loadGameConfig(), 1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.log);
        const contentkit::GameConfig& r = c.read;
        EXPECT_EQ(
            (std::vector<int>{cfgWindowed, cfgColorDepth, cfgSfx, cfgMusic, cfgLanguage, cfgVsync}),
            (std::vector<int>{r.windowed, r.colorDepth, r.sfx, r.music, r.language, r.vsync}));
    }
}

TEST_F(SettingsFilesTest, KeysConfigFillsEachPlayersControlsAndSavesThemBack) {
    const contentkit::KeysConfig players = distinctControls();
    contentkit::writeKeysConfig(folder.file("keys.cfg"), players);
    loadKeysConfig();
    for (int p = 1; p <= 4; ++p) {
        for (int f = 0; f < 20; ++f)
            EXPECT_EQ(kRecordTables[f][p], distinctControl(p, f))
                << "player " << p << " field " << f;
    }

    keyBindJump[3] = 200;
    saveKeysConfig();
    contentkit::KeysConfig changed = players;
    // The record array counts from 0 and the tables from 1, so index 2 is player 3, whose jump key
    // was changed.
    changed[2].keys.jump = 200;
    EXPECT_EQ(fileBytes("keys.cfg"), contentkit::encodeKeysConfig(changed));
    EXPECT_FALSE(exists("keys.cfg.tmp"));
}

// The controls the README gives: player 1 on the keyboard, players 2 to 4 on the first three
// controllers, all with the same buttons.
contentkit::KeysConfig defaultControls() {
    const contentkit::ControlBindings buttons{
        .shoot = 2, .special = 3, .jump = 0, .block = 1, .change = 5};
    contentkit::KeysConfig players;
    players[0] = {0,
                  0,
                  {.up = 38,
                   .left = 37,
                   .right = 39,
                   .down = 40,
                   .shoot = 'A',
                   .special = 'D',
                   .jump = 'S',
                   .block = 'F',
                   .change = 'W'},
                  buttons};
    // Players 2 to 4 get a controller each, ports 0 to 2, and no keys at all. This matters below,
    // where a keyboard player mended to these defaults becomes a controller player.
    for (int p = 1; p < 4; ++p)
        players[p] = {1, p - 1, {}, buttons};
    return players;
}

// The controls in memory, as keys.cfg would hold them.
Bytes controlsInMemory() {
    // Builds the 320 bytes of 4 players, 20 controls and 4 bytes each, lowest byte first, so the
    // globals can be compared with an encoded file in one step.
    Bytes bytes;
    for (int p = 1; p <= 4; ++p) {
        for (int* table : kRecordTables) {
            const auto value = static_cast<uint32_t>(table[p]);
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<uint8_t>(value >> shift));
        }
    }
    return bytes;
}

TEST_F(SettingsFilesTest,
       AMissingOrDamagedKeysConfigGivesTheDefaultControlsAndADamagedOneIsKeptAside) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        std::string log;
    };
    const Bytes whole = contentkit::encodeKeysConfig(distinctControls());
    // 316 of 320 bytes: the last control is cut off.
    const Bytes cut = firstBytes(whole, 316);
    Bytes longer = whole;
    longer.push_back(0);
    Bytes random(4000);
    for (size_t i = 0; i < random.size(); ++i)
        random[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
    // The returned function keeps its own copy of the bytes, so it may outlive the ones passed in.
    const auto writing = [](const Bytes& bytes) {
        return
            [bytes](const std::filesystem::path& file) { contentkit::writeFileBytes(file, bytes); };
    };
    const std::string defaults = "every player takes the default controls, written to 'keys.cfg'";
    const std::string damaged =
        kCorruptedKeysConfig + "\n" + defaults + ", the old file is kept as 'keys.cfg.bad'\n";
    // A file of 16384 bytes is within the size limit and is refused without the size line, while
    // the 64 GB one, 64 * 2^30 = 68719476736 bytes, gets that line first. A missing file is
    // reported in other words and leaves no copy.
    const Case cases[] = {
        {"missing", [](const std::filesystem::path&) {}, "no 'keys.cfg': " + defaults + "\n"},
        {"cut short", writing(cut), damaged},
        {"a byte too long", writing(longer), damaged},
        {"4000 random bytes", writing(random), damaged},
        {"16384 random bytes, its cap", writing(Bytes(16384, 0x5a)), damaged},
        {"64 GB", [](const auto& file) { makeSparseFile(file); },
         "'keys.cfg' is 68719476736 bytes, above the 16384 it may have\n" + damaged},
    };
    const Bytes defaultFile = contentkit::encodeKeysConfig(defaultControls());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both names are cleared, or the next damaged file would be kept as keys.cfg.bad2 and not
        // under the name expected here.
        std::filesystem::remove(folder.file("keys.cfg"));
        std::filesystem::remove(folder.file("keys.cfg.bad"));
        c.make(folder.file("keys.cfg"));
        // Measured before the load, which puts the default file in its place. 0 stands for a
        // missing file, after which no .bad copy may appear.
        const auto damagedSize = std::filesystem::exists(folder.file("keys.cfg"))
                                     ? std::filesystem::file_size(folder.file("keys.cfg"))
                                     : 0;
        // Neither value is a default (Up is 38, player 4's port 2), so the load has to overwrite
        // them.
        keyBindUp[1] = 12;
        joyPort[4] = 0;
        EXPECT_EQ(printed(loadKeysConfig), c.log);
        EXPECT_EQ(controlsInMemory(), defaultFile);
        EXPECT_EQ(fileBytes("keys.cfg"), defaultFile);
        EXPECT_EQ(exists("keys.cfg.bad"), damagedSize > 0);
        if (damagedSize > 0) {
            // Only the size is compared, because one of the kept files is 64 GB.
            EXPECT_EQ(std::filesystem::file_size(folder.file("keys.cfg.bad")), damagedSize);
        }
    }
}

TEST_F(SettingsFilesTest, AKeyboardPlayerWithoutASingleKeyTakesTheDefaultControls) {
    contentkit::KeysConfig players = distinctControls();
    // distinctControls puts players 1 and 3 on controllers, where keys do not matter, so both are
    // moved to the keyboard first.
    players[0].inputDevice = 0;
    players[0].keys = {};
    players[2].inputDevice = 0;
    players[2].keys = {};
    players[3].inputDevice = 1;
    players[3].keys = {};  // a controller player needs no keys
    contentkit::writeKeysConfig(folder.file("keys.cfg"), players);
    EXPECT_EQ(printed(loadKeysConfig),
              "players 1, 3 have no key bound and take the default controls, written to "
              "'keys.cfg'\n");
    contentkit::KeysConfig mended = players;
    // The whole record is replaced, device included: player 3 ends up on the controller at port 1
    // and needs no keys any more.
    mended[0] = defaultControls()[0];
    mended[2] = defaultControls()[2];
    EXPECT_EQ(controlsInMemory(), contentkit::encodeKeysConfig(mended));
    EXPECT_EQ(fileBytes("keys.cfg"), contentkit::encodeKeysConfig(mended));

    // Player 1 is still without keys in this record, so he is mended again, while player 3 now has
    // left and right and is left alone.
    players[2].keys = {.left = 'J', .right = 'L'};
    contentkit::writeKeysConfig(folder.file("keys.cfg"), players);
    EXPECT_EQ(printed(loadKeysConfig),
              "player 1 has no key bound and takes the default controls, written to 'keys.cfg'\n");
    EXPECT_EQ(keyBindLeft[3], 'J');
    EXPECT_EQ(keyBindUp[3], 0) << "a player who can walk keeps his keys as they are";
    EXPECT_EQ(inputDevice[3], 0);
}

// The default keys of the moves are the arrows, player 1's.
TEST_F(SettingsFilesTest, AKeyboardPlayerWithKeysButNoneToWalkTakesTheDefaultKeysOfTheMoves) {
    using Keys = contentkit::ControlBindings;
    struct Case {
        const char* what;
        Keys keys;
        Keys mended;
        const char* ways;   // the ways he has no key to walk
        const char* moves;  // "" when nothing is mended
    };
    // One missing way, left or right, is enough for mending, and then all four moves are looked
    // at: each unset one takes its arrow, each set one stays. With up, left and jump bound, only
    // right blocks walking, yet down is filled as well. With left and right both bound nothing
    // changes, though up and down are 0.
    const Case cases[] = {
        {"throw alone",
         {.change = 'W'},
         {38, 37, 39, 40, 0, 0, 0, 0, 'W'},
         "left or right",
         "up, down, left, right"},
        {"attack alone",
         {.shoot = 'A'},
         {38, 37, 39, 40, 'A'},
         "left or right",
         "up, down, left, right"},
        {"up, left and jump",
         {.up = 'I', .left = 'J', .jump = 'K'},
         {'I', 'J', 39, 40, 0, 0, 'K'},
         "right",
         "down, right"},
        {"right alone", {.right = 'L'}, {38, 37, 'L', 40}, "left", "up, down, left"},
        {"left and right alone", {.left = 'J', .right = 'L'}, {0, 'J', 'L', 0}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contentkit::KeysConfig players = distinctControls();
        players[1].inputDevice = 0;
        players[1].keys = c.keys;
        contentkit::writeKeysConfig(folder.file("keys.cfg"), players);
        // Kept to show that a load with nothing to mend leaves the file byte for byte as it was.
        const Bytes written = fileBytes("keys.cfg");
        const std::string moves = c.moves;
        EXPECT_EQ(printed(loadKeysConfig), moves.empty() ? ""
                                                         : "player 2 has no key to walk " +
                                                               std::string(c.ways) +
                                                               " and takes the default keys of " +
                                                               moves + ", written to 'keys.cfg'\n");
        contentkit::KeysConfig mended = players;
        mended[1].keys = c.mended;
        EXPECT_EQ(controlsInMemory(), contentkit::encodeKeysConfig(mended));
        EXPECT_EQ(fileBytes("keys.cfg"),
                  moves.empty() ? written : contentkit::encodeKeysConfig(mended));
    }
}

// One write for every player mended, and a line for each change; a controller player needs no
// keys. Two players mended with the same arrows are each told of the other.
TEST_F(SettingsFilesTest, PlayersWhoCannotWalkAreMendedTogether) {
    contentkit::KeysConfig players = distinctControls();
    // Each record is device, port, keys and buttons. Players 1 and 4 lack a way to walk, player 2
    // has no key at all, and player 3 is on a controller and so passes without keys.
    players[0] = {0, 0, {.shoot = 'A'}, {}};
    players[1] = {0, 0, {}, {}};
    players[2] = {1, 1, {}, {}};
    players[3] = {0, 0, {.left = 'J', .jump = 'K'}, {}};
    contentkit::writeKeysConfig(folder.file("keys.cfg"), players);
    // The keyless player is told first, though he is not the first by number. The other two lines
    // compare the keys as they stand after mending: Down is shared only because both players took
    // it, and Left is not named because player 4 keeps J.
    EXPECT_EQ(printed(loadKeysConfig),
              "player 2 has no key bound and takes the default controls, written to 'keys.cfg'\n"
              "player 1 has no key to walk left or right and takes the default keys of up, down, "
              "left, right, written to 'keys.cfg'; Up, Down, Right are player 4's keys too\n"
              "player 4 has no key to walk right and takes the default keys of up, down, right, "
              "written to 'keys.cfg'; Up, Down, Right are player 1's keys too\n");
    contentkit::KeysConfig mended = players;
    mended[0].keys = {38, 37, 39, 40, 'A'};
    mended[1] = defaultControls()[1];
    mended[3].keys = {38, 'J', 39, 40, 0, 0, 'K'};
    EXPECT_EQ(fileBytes("keys.cfg"), contentkit::encodeKeysConfig(mended));
}

// In a versus game one press of a key two keyboard players have moves them both: the line that
// tells of the arrows a player takes names those another keyboard player has too, whatever he
// does with them. A controller player's keys are not his.
TEST_F(SettingsFilesTest, DefaultArrowsThatAreAnotherKeyboardPlayersKeysAreNamed) {
    using Keys = contentkit::ControlBindings;
    const Keys arrows{.up = 38, .left = 37, .right = 39, .down = 40};
    const std::string kept = ", written to 'keys.cfg'";
    struct Case {
        const char* what;
        int player;  // the one who cannot walk
        Keys keys;
        Keys otherKeys;  // player 4's, on the keyboard
        std::string log;
    };
    // Only keys taken from the defaults are named. In the second case both players have J for
    // left, but it was in the file already and goes unmentioned, while the right arrow is named
    // though the other uses it to jump. In the last case all the default keys are compared, so A
    // shows up beside Up.
    const Case cases[] = {
        {"all four arrows",
         2,
         {.shoot = 'A'},
         arrows,
         "player 2 has no key to walk left or right and takes the default keys of up, down, left, "
         "right" +
             kept + "; Up, Down, Left, Right are player 4's keys too\n"},
        {"the right arrow as the other's jump",
         2,
         {.left = 'J', .shoot = 'A'},
         {.left = 'J', .right = 'L', .jump = 39},
         "player 2 has no key to walk right and takes the default keys of up, down, right" + kept +
             "; Right is player 4's key too\n"},
        {"no arrow of the other's",
         2,
         {.shoot = 'A'},
         {.left = 'J', .right = 'L'},
         "player 2 has no key to walk left or right and takes the default keys of up, down, left, "
         "right" +
             kept + "\n"},
        {"player 1 without a key",
         1,
         {},
         {.up = 38, .left = 'J', .right = 'L', .shoot = 'A'},
         "player 1 has no key bound and takes the default controls" + kept +
             "; Up, A are player 4's keys too\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // That range includes 37 to 39, three of the arrows, but player 3 is on a controller (3 %
        // 2 = 1), so no line may name him.
        contentkit::KeysConfig players = distinctControls();  // player 3's keys are 31 to 39
        players[c.player - 1] = {0, 0, c.keys, {}};
        players[3] = {0, 0, c.otherKeys, {}};
        contentkit::writeKeysConfig(folder.file("keys.cfg"), players);
        EXPECT_EQ(printed(loadKeysConfig), c.log);
    }
}

TEST_F(SettingsFilesTest, ValuesTheControlsCannotHoldAreReadAsZero) {
    using Set = void (*)(contentkit::PlayerControls&, int32_t);
    struct Case {
        const char* what;
        int player;
        Set set;
        int32_t written;
        int* table;
        int read;
        const char* log;  // "" when the value is taken as it is
    };
    const std::string outOfRange = ", value out of range.";
    // The rows stand on both sides of each limit: device 0 to 1, port 0 to 3, keys 0 to 255. A
    // value outside is read as 0, and the other controls of the record stay valid, so that just
    // one line is printed.
    const Case cases[] = {
        {"device 1", 2, [](auto& p, int32_t v) { p.inputDevice = v; }, 1, inputDevice, 1, ""},
        {"device 2", 2, [](auto& p, int32_t v) { p.inputDevice = v; }, 2, inputDevice, 0,
         "resetting inputDevice of player 2"},
        {"device -1", 3, [](auto& p, int32_t v) { p.inputDevice = v; }, -1, inputDevice, 0,
         "resetting inputDevice of player 3"},
        {"port 3", 4, [](auto& p, int32_t v) { p.joyPort = v; }, 3, joyPort, 3, ""},
        {"port 4", 4, [](auto& p, int32_t v) { p.joyPort = v; }, 4, joyPort, 0,
         "resetting joyPort of player 4"},
        {"port -1", 1, [](auto& p, int32_t v) { p.joyPort = v; }, -1, joyPort, 0,
         "resetting joyPort of player 1"},
        {"key 255", 1, [](auto& p, int32_t v) { p.keys.up = v; }, 255, keyBindUp, 255, ""},
        {"key 256", 1, [](auto& p, int32_t v) { p.keys.up = v; }, 256, keyBindUp, 0,
         "resetting keyBindUp of player 1"},
        {"key -5", 3, [](auto& p, int32_t v) { p.keys.change = v; }, -5, keyBindChange, 0,
         "resetting keyBindChange of player 3"},
        {"button -1", 2, [](auto& p, int32_t v) { p.buttons.special = v; }, -1, joyBindSpecial, 0,
         "resetting joyBindSpecial of player 2"},
        // Start-up resets the other buttons above 15 itself.
        {"special button 16", 2, [](auto& p, int32_t v) { p.buttons.special = v; }, 16,
         joyBindSpecial, 16, ""},
        {"attack button 15", 2, [](auto& p, int32_t v) { p.buttons.shoot = v; }, 15, joyBindShoot,
         15, ""},
        {"attack button 16", 2, [](auto& p, int32_t v) { p.buttons.shoot = v; }, 16, joyBindShoot,
         0, "resetting attack button for controller, value too high."},
        {"jump button 40", 2, [](auto& p, int32_t v) { p.buttons.jump = v; }, 40, joyBindJump, 0,
         "resetting jump button for controller, value too high."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contentkit::KeysConfig players = distinctControls();
        c.set(players[c.player - 1], c.written);
        contentkit::writeKeysConfig(folder.file("keys.cfg"), players);
        testing::internal::CaptureStdout();
        loadKeysConfig();
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(c.table[c.player], c.read);
        // A value that is accepted is taken silently; otherwise the log must start with the words
        // given and hold nothing after its first line.
        if (*c.log == '\0') {
            EXPECT_EQ(log, "");
        } else {
            EXPECT_EQ(log.find(c.log), 0u) << log;
            EXPECT_EQ(log.find('\n'), log.size() - 1) << "one line: " << log;
        }
    }
}

// The three files the game writes for the player, each by its own save.
struct SavedFile {
    const char* name;
    void (*save)();
    bool messageBox;  // saved while the game goes on, so a failure also shows in the game
};
// The order matters to the tests below, which pick entries by index: 0 for game.cfg, 1 for
// keys.cfg, 2 for save.dat.
const SavedFile kSavedFiles[] = {{"game.cfg", saveGameConfig, false},
                                 {"keys.cfg", saveKeysConfig, true},
                                 {"save.dat", writeSaveFile, true}};

// The names in the folder that start with `prefix`.
std::vector<std::string> namesStartingWith(const std::filesystem::path& folder,
                                           const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The prefix also finds the .tmp and .bad names made from the file's own, so a list with
        // the file alone proves nothing was left beside it.
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

TEST_F(SettingsFilesTest, SavingReplacesTheFileInOneStepKeepingItsModeAndFollowingNoLink) {
    namespace fs = std::filesystem;
    // Language 0 makes a game.cfg unusable, so a valid one is set before saveGameConfig runs.
    cfgLanguage = 1;
    const Bytes victim = {'k', 'e', 'e', 'p'};
    contentkit::writeFileBytes(folder.file("victim"), victim);
    for (const SavedFile& f : kSavedFiles) {
        SCOPED_TRACE(f.name);
        const std::string temporary = std::string(f.name) + ".tmp";
        contentkit::writeFileBytes(folder.file(f.name), Bytes{'o', 'l', 'd'});
        // A file put in the place of another has a mode of its own, so the old mode, 0640, must be
        // carried over by the save.
        fs::permissions(folder.file(f.name),
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        // The link under the temporary name points at another file. A save that opened that name
        // for writing would follow it and overwrite the victim.
        fs::create_symlink(folder.file("victim"), folder.file(temporary));
        testing::internal::CaptureStdout();
        f.save();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(fileBytes("victim"), victim);
        EXPECT_NE(fileBytes(f.name), (Bytes{'o', 'l', 'd'}));
        EXPECT_EQ(fs::status(folder.file(f.name)).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        std::vector<std::string> names = namesStartingWith(folder.path(), f.name);
        // A directory lists its entries in no fixed order. The second name expected is the link
        // made above, still in place after the save.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{f.name, temporary}))
            << "no temporary file stays behind";
        fs::remove(folder.file(temporary));
    }
}

TEST_F(SettingsFilesTest, ASaveInAReadOnlyFolderSaysSoAndKeepsTheOldFile) {
    cfgLanguage = 1;
    for (const SavedFile& f : kSavedFiles) {
        SCOPED_TRACE(f.name);
        contentkit::writeFileBytes(folder.file(f.name), Bytes{'o', 'l', 'd'});
        resetMessageBox();
        std::string errors;
        {
            // The folder is read-only just for the save; the writes for the next file in the loop
            // need it writable again.
            ReadOnlyFolder readOnly(folder.path());
            testing::internal::CaptureStderr();
            printed(f.save);
            errors = testing::internal::GetCapturedStderr();
        }
        EXPECT_EQ(errors, "cannot save '" + std::string(f.name) + "': Permission denied\n");
        EXPECT_EQ(fileBytes(f.name), (Bytes{'o', 'l', 'd'}));
        EXPECT_EQ(namesStartingWith(folder.path(), f.name), (std::vector<std::string>{f.name}));
        // A failed save of game.cfg shows only on stderr; the two files saved during play also
        // tell the player in the message box.
        EXPECT_EQ(msgText, f.messageBox ? "cannot save " + std::string(f.name) : "");
        EXPECT_EQ(msgColor, f.messageBox ? "red" : "");
    }
    resetMessageBox();
}

TEST_F(SettingsFilesTest, WithoutKeysConfigInAReadOnlyFolderTheControlsStillTakeEffect) {
    // Not a default, so the controls compared below must come from the load even though it could
    // not write them.
    keyBindUp[1] = 12;
    {
        ReadOnlyFolder readOnly(folder.path());
        testing::internal::CaptureStderr();
        EXPECT_EQ(printed(loadKeysConfig),
                  "no 'keys.cfg': every player takes the default controls, for this run\n");
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "cannot save 'keys.cfg': Permission denied\n");
    }
    EXPECT_EQ(controlsInMemory(), contentkit::encodeKeysConfig(defaultControls()));
    EXPECT_FALSE(exists("keys.cfg"));
}

// A player file that is there but cannot be read, and the load that meets it.
struct UnreadFile {
    // Refers to an entry of kSavedFiles, which lives as long as the program.
    const SavedFile& file;
    void (*load)();
    const char* fallback;
};

TEST_F(SettingsFilesTest, AnUnreadablePlayerFileKeepsItsPlaceAndIsNotSavedOverInThatRun) {
    namespace fs = std::filesystem;
    struct StandIn {
        const char* what;
        void (*make)(const fs::path&);
        std::string reason;
        // Permission bits do not stop root, so for such a row the load runs with a ReadOnlyFolder
        // held.
        bool asOrdinaryUser;
    };
    const StandIn standIns[] = {
        {"a folder", makeFolderInPlace, "Is a directory", false},
        {"a link to itself", makeLoopingLink, "Too many levels of symbolic links", false},
        {"no permission", makeUnreadableFile, "Permission denied", true},
    };
    // The result of loadGameConfig is checked inside the lambda, because the load member is a
    // function that returns nothing.
    const UnreadFile files[] = {
        {kSavedFiles[0], [] { EXPECT_EQ(loadGameConfig(), 0); }, "the default settings"},
        {kSavedFiles[1], loadKeysConfig, "the default controls"},
        {kSavedFiles[2], readSaveFile, "a new progress"},
    };
    for (const UnreadFile& f : files) {
        for (const StandIn& standIn : standIns) {
            const std::string name = f.file.name;
            SCOPED_TRACE(name + " " + standIn.what);
            resetSettingsAndProgress();
            resetMessageBox();
            fs::remove_all(folder.file(name));
            standIn.make(folder.file(name));
            setOpenMap(2, 1);
            std::string log;
            std::string errors;
            {
                std::optional<ReadOnlyFolder> ordinaryUser;
                if (standIn.asOrdinaryUser) ordinaryUser.emplace(folder.path());
                testing::internal::CaptureStderr();
                log = printed(f.load);
                errors = testing::internal::GetCapturedStderr();
            }
            EXPECT_EQ(log, "");
            EXPECT_EQ(errors, "cannot read '" + name + "': " + standIn.reason + "; playing with " +
                                  f.fallback + ", and the file is left as it is\n");
            EXPECT_EQ(msgText, "cannot read " + name + ": " + standIn.reason);
            EXPECT_EQ(msgColor, "red");
            // Only the load of save.dat starts the progress over; the other two must not touch it.
            EXPECT_EQ(openMap[2], name == "save.dat" ? 0 : 1);
            if (name == "keys.cfg") {
                EXPECT_EQ(controlsInMemory(), contentkit::encodeKeysConfig(defaultControls()));
            }

            cfgLanguage = 1;
            EXPECT_EQ(printed(f.file.save),
                      "'" + name + "' is not saved: it could not be read, and is left as it is\n");
            // symlink_status looks at the name itself; status would follow the link to itself and
            // fail.
            const fs::file_status status = fs::symlink_status(folder.file(name));
            EXPECT_EQ(fs::is_directory(status), standIn.make == makeFolderInPlace);
            EXPECT_EQ(fs::is_symlink(status), standIn.make == makeLoopingLink);
            if (standIn.make == makeUnreadableFile) {
                EXPECT_EQ(status.permissions(), fs::perms::none);
                EXPECT_EQ(fileBytes(name), (Bytes{'k', 'e', 'p', 't'}));
            }
            EXPECT_EQ(namesStartingWith(folder.path(), name), (std::vector<std::string>{name}));
        }
    }
    resetMessageBox();
}

// A damaged file that cannot be kept aside, with the names for its copies all taken, is the one
// copy the player has: it stays, nothing is saved over it in the run, and the message box says
// what to move away.
TEST_F(SettingsFilesTest, ADamagedPlayerFileThatCannotBeKeptAsideIsNotSavedOverInThatRun) {
    namespace fs = std::filesystem;
    struct Case {
        const SavedFile& file;
        std::function<void(const fs::path&)> damage;
        std::function<void()> load;
        std::string before;  // what the load says before the file cannot be kept aside
        std::string after;   // and after
    };
    // game.cfg is damaged by a size above the limit, the others by being 7 bytes long. The load of
    // game.cfg speaks before the failed move, that of save.dat after it, and that of keys.cfg on
    // both sides.
    const Case cases[] = {
        {kSavedFiles[0], [](const fs::path& file) { makeSparseFile(file); },
         [] { EXPECT_EQ(loadGameConfig(), 0); },
         "'game.cfg' is 68719476736 bytes, above the 16384 it may have\n" + kCorruptedGameConfig +
             "\n",
         ""},
        {kSavedFiles[1], [](const fs::path& file) { contentkit::writeFileBytes(file, Bytes(7)); },
         loadKeysConfig, kCorruptedKeysConfig + "\n",
         "every player takes the default controls, for this run\n"},
        {kSavedFiles[2], [](const fs::path& file) { contentkit::writeFileBytes(file, Bytes(7)); },
         readSaveFile, "",
         "'save.dat' cannot be read whole (unexpected end at byte 7): starting with a new "
         "progress, for this run\n"},
    };
    for (const Case& c : cases) {
        const std::string name = c.file.name;
        SCOPED_TRACE(name);
        resetSettingsAndProgress();
        resetMessageBox();
        // Takes all 99 names: copy 1 is the plain .bad, the rest are .bad2 to .bad99.
        for (int copy = 1; copy <= 99; ++copy) {
            contentkit::writeFileBytes(
                folder.file(name + ".bad" + (copy == 1 ? "" : std::to_string(copy))), Bytes{1});
        }
        c.damage(folder.file(name));
        const auto size = fs::file_size(folder.file(name));
        // The 64 GB file is checked by size alone; only small ones are read into memory for the
        // comparison.
        const Bytes damaged = size < 1000 ? fileBytes(name) : Bytes{};
        EXPECT_EQ(printed(c.load), c.before + "'" + name + "' could not be kept aside: '" + name +
                                       ".bad' to '" + name +
                                       ".bad99' are all taken; it stays as it is and nothing is "
                                       "saved over it\n" +
                                       c.after);
        EXPECT_EQ(msgText, name + " is damaged and not saved: move " + name + ".bad to " + name +
                               ".bad99 away");
        EXPECT_EQ(msgColor, "red");

        cfgLanguage = 1;
        EXPECT_EQ(
            printed(c.file.save),
            "'" + name + "' is not saved: it could not be kept aside, and is left as it is\n");
        EXPECT_EQ(fs::file_size(folder.file(name)), size);
        if (size < 1000) {
            EXPECT_EQ(fileBytes(name), damaged);
        }
        EXPECT_FALSE(exists(name + ".bad100"));
        // The file itself and its 99 copies make 100 names; one more would be a temporary file or
        // an extra copy.
        EXPECT_EQ(namesStartingWith(folder.path(), name).size(), 100u) << "no temporary file";
    }
    resetMessageBox();
}

TEST_F(SettingsFilesTest, ASaveFileThatTurnsReadableIsReadAndSavedAgain) {
    namespace fs = std::filesystem;
    makeFolderInPlace(folder.file("save.dat"));
    testing::internal::CaptureStderr();
    printed(readSaveFile);
    // Set between the two reads: the first has started a new progress, the second must leave it.
    setOpenMap(2, 1);
    // While it still cannot be read, the progress of the run stands.
    printed(readSaveFile);
    const std::string errors = testing::internal::GetCapturedStderr();
    // One line for two reads: the second failure is not reported again.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_EQ(openMap[2], 1);
    fs::remove(folder.file("save.dat"));
    contentkit::SaveData played;
    // Index 2 is map 3, so the file differs from the run, where map 2 is open, and the read is
    // seen to replace it.
    played.maps[2].open = 1;
    contentkit::writeFileBytes(folder.file("save.dat"), contentkit::encodeSaveData(played));
    EXPECT_EQ(printed(readSaveFile), "LOAD SAVE FILE OK!\n");
    EXPECT_EQ(openMap[2], 0);
    EXPECT_EQ(openMap[3], 1);
    // The successful read lifts the ban on saving that the unreadable file had brought.
    EXPECT_EQ(printed(writeSaveFile), "SAVE FILE OK!\n");
    resetMessageBox();
}

}  // namespace
