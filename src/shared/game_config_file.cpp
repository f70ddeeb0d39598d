#include "shared/game_config_file.h"

#include <string>

#include "platform/files.h"
#include "platform/runtime.h"
#include "shared/game_settings.h"
#include "shared/player_files.h"

namespace {

constexpr int kGameConfigValues = 6;

// The values the menus can give a setting: a switch is 0 or 1, a colour depth one of the three
// the full screen mode takes; the language is checked apart (0 marks a corrupted file).
bool isSwitch(int value) {
    return value == 0 || value == 1;
}
bool isColourDepth(int value) {
    return value == 16 || value == 24 || value == 32;
}
bool anyValue(int) {
    return true;
}

// A setting of game.cfg: where it lives, its default, and the values it may hold.
struct GameSetting {
    const char* name;
    int* value;
    int fallback;
    bool (*allowed)(int value);
};

// In the order of game.cfg.
const GameSetting kGameSettings[kGameConfigValues] = {
    {"cfgWindowed", &cfgWindowed, 1, isSwitch},
    {"cfgColorDepth", &cfgColorDepth, 32, isColourDepth},
    {"cfgSfx", &cfgSfx, 1, isSwitch},
    {"cfgMusic", &cfgMusic, 1, isSwitch},
    {"cfgLanguage", &cfgLanguage, 1, anyValue},
    {"cfgVsync", &cfgVsync, 0, isSwitch},
};

// A setting the menus could never switch back (a sound setting of 3 toggles to -2 and back)
// is mended at once, as the controls are.
void mendGameSetting(const GameSetting& setting) {
    if (setting.allowed(*setting.value)) return;
    Print(std::string("resetting ") + setting.name + " of game.cfg, value out of range.");
    *setting.value = setting.fallback;
}

}  // namespace

int loadGameConfig() {
    const OpenedFile opened = OpenFile(kGameConfigPath, kMaxPlayerFileBytes);
    switch (opened.fault) {
        case FileFault::None:
            break;
        case FileFault::Missing:
            return 0;
        case FileFault::Unreadable:
            keepUnread(kGameConfigPath, opened.reason, "the default settings");
            return 0;
        case FileFault::Oversized:
            Print("'game.cfg' is " + opened.reason);
            Print("'game.cfg' corrupted? Resetting game config...");
            keepAside(kGameConfigPath);
            return 0;
    }
    const int in = opened.stream;
    if (StreamSize(in) < kGameConfigValues * 4) {
        Print("'game.cfg' corrupted? Resetting game config...");
        CloseFile(in);
        return 0;
    }
    readAfterAll(kGameConfigPath);
    for (const GameSetting& setting : kGameSettings)
        *setting.value = ReadInt(in);
    CloseFile(in);
    if (cfgLanguage == 0) {
        Print("'game.cfg' corrupted? Resetting game config...");
        return 0;
    }
    for (const GameSetting& setting : kGameSettings)
        mendGameSetting(setting);
    return 1;
}

void saveGameConfig() {
    writeFileSafely(kGameConfigPath, [](int out) {
        for (const GameSetting& setting : kGameSettings)
            WriteInt(out, *setting.value);
    });
}

void writeDefaultGameConfig() {
    for (const GameSetting& setting : kGameSettings)
        *setting.value = setting.fallback;
    saveGameConfig();
}

void resetGameSettings() {
    for (const GameSetting& setting : kGameSettings)
        *setting.value = 0;
}
