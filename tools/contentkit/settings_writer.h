#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace contentkit {

// game.cfg: six Int32 in this order, 24 bytes. The defaults are the game's first-run settings.
struct GameConfig {
    int32_t windowed = 1;
    int32_t colorDepth = 32;
    int32_t sfx = 1;
    int32_t music = 1;
    int32_t language = 1;
    int32_t vsync = 0;
};

// One control set: keyboard virtual-key codes or controller buttons.
struct ControlBindings {
    int32_t up = 0;
    int32_t left = 0;
    int32_t right = 0;
    int32_t down = 0;
    int32_t shoot = 0;
    int32_t special = 0;
    int32_t jump = 0;
    int32_t block = 0;
    int32_t change = 0;
};

// A player's record of keys.cfg: 20 Int32, 80 bytes.
struct PlayerControls {
    int32_t inputDevice = 0;  // 0 keyboard, 1 controller
    int32_t joyPort = 0;
    ControlBindings keys;
    ControlBindings buttons;
};

// keys.cfg: the records of players 1 to 4 in turn, 320 bytes.
using KeysConfig = std::array<PlayerControls, 4>;

std::vector<uint8_t> encodeGameConfig(const GameConfig& config);
void writeGameConfig(const std::filesystem::path& path, const GameConfig& config);
std::vector<uint8_t> encodeKeysConfig(const KeysConfig& players);
void writeKeysConfig(const std::filesystem::path& path, const KeysConfig& players);

}  // namespace contentkit
