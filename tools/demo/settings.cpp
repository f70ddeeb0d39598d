#include "demo/settings.h"

#include "contentkit/settings_writer.h"

namespace demo {

namespace {

using contentkit::ControlBindings;

// Windows virtual-key codes: the arrows to move, the letters under the left hand to fight.
constexpr ControlBindings kKeyboard{.up = 38,
                                    .left = 37,
                                    .right = 39,
                                    .down = 40,
                                    .shoot = 'A',
                                    .special = 'D',
                                    .jump = 'S',
                                    .block = 'F',
                                    .change = 'W'};
// Controller buttons: A jumps, X attacks, Y is the special, B blocks, the right shoulder picks
// up and throws. The stick steers, whatever the directions hold.
constexpr ControlBindings kController{.shoot = 2, .special = 3, .jump = 0, .block = 1, .change = 5};

}  // namespace

void writeSettings(const std::filesystem::path& gameFolder) {
    contentkit::KeysConfig players;
    players[0] = {.inputDevice = 0, .joyPort = 0, .keys = kKeyboard, .buttons = kController};
    for (int p = 1; p < 4; ++p) {
        players[p] = {.inputDevice = 1, .joyPort = p - 1, .keys = {}, .buttons = kController};
    }
    contentkit::writeKeysConfig(gameFolder / "keys.cfg", players);
}

}  // namespace demo
