#include "frontend/settings_files.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "characters/skills.h"
#include "frontend/progress_file.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/runtime.h"

namespace {

const std::string kGameConfigPath = "game.cfg";
const std::string kKeysConfigPath = "keys.cfg";
constexpr int kGameConfigValues = 6;
constexpr int kControlValues = 20;  // one player's record in keys.cfg

// In the order of game.cfg.
int* const kGameConfigFields[kGameConfigValues] = {&cfgWindowed, &cfgColorDepth, &cfgSfx,
                                                   &cfgMusic,    &cfgLanguage,   &cfgVsync};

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

void writeZeroKeysConfig() {
    writeFileSafely(kKeysConfigPath, [](int out) {
        for (int i = 0; i < kControlPlayers * kControlValues; ++i)
            WriteInt(out, 0);
    });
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

bool writeFileSafely(const std::string& path, const std::function<void(int stream)>& writeValues) {
    const std::string temporary = path + ".tmp";
    const int out = WriteFile(temporary);
    if (out == 0) {
        Print("cannot save '" + path + "'");
        return false;
    }
    writeValues(out);
    const int size = StreamPos(out);
    CloseFile(out);
    if (FileSize(temporary) != size || !RenameFile(temporary, path)) {
        DeleteFile(temporary);
        Print("cannot save '" + path + "'");
        return false;
    }
    return true;
}

int loadGameConfig() {
    if (FileType(kGameConfigPath) != kFileRegular) return 0;
    const int in = ReadFile(kGameConfigPath);
    if (StreamSize(in) < kGameConfigValues * 4) {
        Print("'game.cfg' corrupted? Resetting game config...");
        CloseFile(in);
        return 0;
    }
    for (int* field : kGameConfigFields)
        *field = ReadInt(in);
    CloseFile(in);
    if (cfgLanguage == 0) {
        Print("'game.cfg' corrupted? Resetting game config...");
        return 0;
    }
    return 1;
}

void saveGameConfig() {
    writeFileSafely(kGameConfigPath, [](int out) {
        for (const int* field : kGameConfigFields)
            WriteInt(out, *field);
    });
}

void writeDefaultGameConfig() {
    cfgWindowed = 1;
    cfgColorDepth = 32;
    cfgSfx = 1;
    cfgMusic = 1;
    cfgLanguage = 1;
    cfgVsync = 0;
    saveGameConfig();
}

void loadKeysConfig() {
    if (FileType(kKeysConfigPath) != kFileRegular) writeZeroKeysConfig();
    int in = ReadFile(kKeysConfigPath);
    if (in != 0 && StreamSize(in) < kControlPlayers * kControlValues * 4) {
        Print("'keys.cfg' corrupted? Resetting controls...");
        CloseFile(in);
        writeZeroKeysConfig();
        in = ReadFile(kKeysConfigPath);
    }
    for (int player = 1; player <= kControlPlayers; ++player)
        readControls(in, player);
    CloseFile(in);
}

void saveKeysConfig() {
    writeFileSafely(kKeysConfigPath, [](int out) {
        for (int player = 1; player <= kControlPlayers; ++player) {
            for (const ControlField& field : kControlFields)
                WriteInt(out, field.table[player]);
        }
    });
}

void resetSettingsAndProgress() {
    for (int* field : kGameConfigFields)
        *field = 0;
    for (const ControlField& field : kControlFields)
        std::fill_n(field.table, kCharacterSlots, 0);
    saveCharList = {"1", "2"};
    saveName.clear();
    saveSpecialAmount = kDefaultSpecialAmount;
    for (int* table : {openMap, secretTotal, saveTableA, saveTableB})
        std::fill_n(table, kMaxProgressMap + 1, 0);
    std::fill_n(&secretFound[0][0], std::size(secretFound) * std::size(secretFound[0]), 0);
    std::fill_n(specialEventValue, kMaxSpecialValues + 1, 0);
    hubReturnX = 0;
    hubReturnY = 0;
}
