/*
 * Turns the game settings and the players' controls into bare runs of Int32 and writes them out.
 * No field carries a tag, so its position alone identifies it and the order of the calls must
 * stay.
 */
#include "contentkit/settings_writer.h"

#include "contentkit/binary_writer.h"
#include "contentkit/file_output.h"

namespace contentkit {

namespace {

// Puts out 9 Int32. Called twice per player after the two device fields, it makes the record 2 + 9
// + 9 = 20 Int32.
void putBindings(BinaryWriter& out, const ControlBindings& b) {
    out.int32(b.up).int32(b.left).int32(b.right).int32(b.down);
    out.int32(b.shoot).int32(b.special).int32(b.jump).int32(b.block).int32(b.change);
}

}  // namespace

std::vector<uint8_t> encodeGameConfig(const GameConfig& config) {
    BinaryWriter out;
    out.int32(config.windowed).int32(config.colorDepth).int32(config.sfx);
    out.int32(config.music).int32(config.language).int32(config.vsync);
    return out.bytes();
}

void writeGameConfig(const std::filesystem::path& path, const GameConfig& config) {
    writeFileBytes(path, encodeGameConfig(config));
}

std::vector<uint8_t> encodeKeysConfig(const KeysConfig& players) {
    BinaryWriter out;
    for (const PlayerControls& player : players) {
        out.int32(player.inputDevice).int32(player.joyPort);
        putBindings(out, player.keys);
        putBindings(out, player.buttons);
    }
    return out.bytes();
}

void writeKeysConfig(const std::filesystem::path& path, const KeysConfig& players) {
    writeFileBytes(path, encodeKeysConfig(players));
}

}  // namespace contentkit
