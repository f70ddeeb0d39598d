#include "frontend/settings_files.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include "characters/skills.h"
#include "frontend/key_names.h"
#include "frontend/progress_file.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/game_config_file.h"
#include "shared/player_files.h"

namespace {

constexpr int kControlValues = 20;  // one player's record in keys.cfg

// A field of a player's record: its table and the highest value it can hold (0 always can).
struct ControlField {
    const char* name;
    int* table;
    int highest;
};

constexpr int kHighestKeyCode = 255;

// In the order of the record in keys.cfg.
const ControlField kControlFields[kControlValues] = {
    {"inputDevice", inputDevice, 1},
    {"joyPort", joyPort, 3},
    {"keyBindUp", keyBindUp, kHighestKeyCode},
    {"keyBindLeft", keyBindLeft, kHighestKeyCode},
    {"keyBindRight", keyBindRight, kHighestKeyCode},
    {"keyBindDown", keyBindDown, kHighestKeyCode},
    {"keyBindShoot", keyBindShoot, kHighestKeyCode},
    {"keyBindSpecial", keyBindSpecial, kHighestKeyCode},
    {"keyBindJump", keyBindJump, kHighestKeyCode},
    {"keyBindBlock", keyBindBlock, kHighestKeyCode},
    {"keyBindChange", keyBindChange, kHighestKeyCode},
    {"joyBindUp", joyBindUp, INT_MAX},
    {"joyBindLeft", joyBindLeft, INT_MAX},
    {"joyBindRight", joyBindRight, INT_MAX},
    {"joyBindDown", joyBindDown, INT_MAX},
    {"joyBindShoot", joyBindShoot, INT_MAX},
    {"joyBindSpecial", joyBindSpecial, INT_MAX},
    {"joyBindJump", joyBindJump, INT_MAX},
    {"joyBindBlock", joyBindBlock, INT_MAX},
    {"joyBindChange", joyBindChange, INT_MAX},
};

constexpr int kFirstKeyField = 2;  // keyBindUp
constexpr int kKeyFields = 9;

// The controls a player gets when keys.cfg gives none, in the order of its record: player 1 on
// the keyboard, with the arrows to move and the keys under the left hand to fight (special, block
// and throw go to Caps Lock in the menus), players 2 to 4 on the first three controllers: A
// jumps, X attacks, Y is the special, B blocks, the right shoulder picks up and throws.
constexpr int kDefaultControls[kControlPlayers][kControlValues] = {
    {0, 0, 38, 37, 39, 40, 'A', 'D', 'S', 'F', 'W', 0, 0, 0, 0, 2, 3, 0, 1, 5},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 0, 1, 5},
    {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 0, 1, 5},
    {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 0, 1, 5},
};

void useDefaultControls(int player) {
    for (int f = 0; f < kControlValues; ++f)
        kControlFields[f].table[player] = kDefaultControls[player - 1][f];
}

void useDefaultControls() {
    for (int player = 1; player <= kControlPlayers; ++player)
        useDefaultControls(player);
}

// A keyboard player without a single key bound cannot even walk.
bool keyboardWithoutKeys(int player) {
    if (inputDevice[player] != 0) return false;
    for (int f = kFirstKeyField; f < kFirstKeyField + kKeyFields; ++f) {
        if (kControlFields[f].table[player] != 0) return false;
    }
    return true;
}

// The four moves, in the order of the controls screen, with their fields in a keys.cfg record.
struct Move {
    const char* name;
    int field;
};
constexpr int kUpField = 2;
constexpr int kLeftField = 3;
constexpr int kRightField = 4;
constexpr int kDownField = 5;
constexpr Move kMoves[] = {
    {"up", kUpField}, {"down", kDownField}, {"left", kLeftField}, {"right", kRightField}};
// The default keyboard keys are player 1's; the other players' defaults are controllers.
constexpr const int* kDefaultKeyboard = kDefaultControls[0];

int& keyOf(int player, int field) {
    return kControlFields[field].table[player];
}

// A keyboard player with keys, but none to walk one way or the other, stands still or walks off
// one way for good.
bool keyboardThatCannotWalk(int player) {
    return inputDevice[player] == 0 &&
           (keyOf(player, kLeftField) == 0 || keyOf(player, kRightField) == 0);
}

// The way or ways such a player has no key to walk.
std::string waysWithoutKey(int player) {
    const bool left = keyOf(player, kLeftField) == 0;
    const bool right = keyOf(player, kRightField) == 0;
    if (left && right) return "left or right";
    return left ? "left" : "right";
}

// What the defaults gave a keyboard player of the file who could not walk.
struct Mending {
    int player;
    std::string line;         // what he lacked and what he takes
    std::vector<int> fields;  // the key fields of his record the defaults filled
};

// Each move the player has no key for takes its default key.
Mending useDefaultMoveKeys(int player) {
    Mending mending{player,
                    "player " + intText(player) + " has no key to walk " + waysWithoutKey(player) +
                        " and takes the default keys of ",
                    {}};
    for (const Move& move : kMoves) {
        if (keyOf(player, move.field) != 0) continue;
        keyOf(player, move.field) = kDefaultKeyboard[move.field];
        mending.line += (mending.fields.empty() ? "" : ", ") + std::string(move.name);
        mending.fields.push_back(move.field);
    }
    return mending;
}

// The keys a player without any takes with his default controls: none for a controller.
std::vector<int> defaultKeyFields(int player) {
    std::vector<int> fields;
    if (inputDevice[player] != 0) return fields;
    for (int f = kFirstKeyField; f < kFirstKeyField + kKeyFields; ++f) {
        if (keyOf(player, f) != 0) fields.push_back(f);
    }
    return fields;
}

bool hasKey(int player, int code) {
    for (int f = kFirstKeyField; f < kFirstKeyField + kKeyFields; ++f) {
        if (keyOf(player, f) == code) return true;
    }
    return false;
}

// The keys the defaults gave a player that another keyboard player has as well: in a versus
// game one press would move them both.
std::string sharedKeys(const Mending& mending) {
    std::string told;
    for (int other = 1; other <= kControlPlayers; ++other) {
        if (other == mending.player || inputDevice[other] != 0) continue;
        std::string names;
        int shared = 0;
        for (int field : mending.fields) {
            const int code = keyOf(mending.player, field);
            if (!hasKey(other, code)) continue;
            names += (shared++ == 0 ? "" : ", ") + keyDisplayName(mending.player, code);
        }
        if (shared == 0) continue;
        told += "; " + names + (shared == 1 ? " is player " : " are player ") + intText(other) +
                (shared == 1 ? "'s key too" : "'s keys too");
    }
    return told;
}

void writeControls(int out) {
    for (int player = 1; player <= kControlPlayers; ++player) {
        for (const ControlField& field : kControlFields)
            WriteInt(out, field.table[player]);
    }
}

// Writes the controls that replaced missing ones, where the folder lets the game; where they are
// kept, for the line that says so.
std::string saveMendedControls() {
    return writeFileSafely(kKeysConfigPath, writeControls) ? ", written to 'keys.cfg'"
                                                           : ", for this run";
}

// `who` names the players that took the defaults.
void saveDefaultControls(const std::string& who) {
    const std::string kept = saveMendedControls();
    Print(who + " the default controls" + kept);
}

// The keyboard players of the file who cannot walk take defaults: one without any key his
// default controls, one with keys but none for left or right the default keys of the moves he
// has no key for. The file is written once, and each change is told, with the keys it gave that
// another keyboard player has too.
void mendKeyboardsThatCannotWalk() {
    std::string players;
    std::vector<Mending> withoutKeys;
    std::vector<Mending> moveKeys;
    for (int player = 1; player <= kControlPlayers; ++player) {
        if (keyboardWithoutKeys(player)) {
            useDefaultControls(player);
            players += (withoutKeys.empty() ? "" : ", ") + intText(player);
            withoutKeys.push_back({player, {}, defaultKeyFields(player)});
        } else if (keyboardThatCannotWalk(player)) {
            moveKeys.push_back(useDefaultMoveKeys(player));
        }
    }
    if (withoutKeys.empty() && moveKeys.empty()) return;
    const std::string kept = saveMendedControls();
    if (!withoutKeys.empty()) {
        std::string shared;
        for (const Mending& mending : withoutKeys)
            shared += sharedKeys(mending);
        Print((withoutKeys.size() == 1 ? "player " + players + " has no key bound and takes"
                                       : "players " + players + " have no key bound and take") +
              " the default controls" + kept + shared);
    }
    for (const Mending& mending : moveKeys)
        Print(mending.line + kept + sharedKeys(mending));
}

void readControls(int in, int player) {
    for (const ControlField& field : kControlFields) {
        int value = ReadInt(in);
        if (value < 0 || value > field.highest) {
            Print(std::string("resetting ") + field.name + " of player " + intText(player) +
                  ", value out of range.");
            value = 0;
        }
        field.table[player] = value;
    }
    if (joyBindShoot[player] > kHighestJoyButton) {
        joyBindShoot[player] = 0;
        Print("resetting attack button for controller, value too high.");
    }
    if (joyBindJump[player] > kHighestJoyButton) {
        joyBindJump[player] = 0;
        Print("resetting jump button for controller, value too high.");
    }
}

}  // namespace

// The controls take effect in memory first, so that a keys.cfg that cannot be written (a
// read-only folder) still lets the game start. A damaged file (of any size but that of four
// players' records) is kept aside before the defaults replace it; when it cannot be moved it is
// left alone for the run.
void loadKeysConfig() {
    const OpenedFile opened = OpenFile(kKeysConfigPath, kMaxPlayerFileBytes);
    switch (opened.fault) {
        case FileFault::None:
            break;
        case FileFault::Missing:
            useDefaultControls();
            saveDefaultControls("no 'keys.cfg': every player takes");
            return;
        case FileFault::Unreadable:
            useDefaultControls();
            keepUnread(kKeysConfigPath, opened.reason, "the default controls");
            return;
        case FileFault::Oversized:
            Print("'keys.cfg' is " + opened.reason);
            break;
    }
    const int in = opened.stream;
    if (in == 0 || StreamSize(in) != kControlPlayers * kControlValues * 4) {
        Print("'keys.cfg' corrupted? Resetting controls...");
        CloseFile(in);
        useDefaultControls();
        const std::string keptAs = keepAside(kKeysConfigPath);
        Print("every player takes the default controls" +
              (keptAs.empty()
                   ? ", for this run"
                   : saveMendedControls() + ", the old file is kept as '" + keptAs + "'"));
        return;
    }
    readAfterAll(kKeysConfigPath);
    for (int player = 1; player <= kControlPlayers; ++player)
        readControls(in, player);
    CloseFile(in);
    mendKeyboardsThatCannotWalk();
}

void saveKeysConfig() {
    saveWhilePlaying(kKeysConfigPath, writeControls);
}

void resetSettingsAndProgress() {
    resetGameSettings();
    for (const ControlField& field : kControlFields)
        std::fill_n(field.table, kCharacterSlots, 0);
    saveCharList = {"1", "2"};
    resetProgress();
    forgetUnreadFiles();
}
