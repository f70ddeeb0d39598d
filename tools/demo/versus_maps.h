#pragma once
// The layouts of the versus screens, maps/map900.dat to map902.dat: each button of a screen is
// a scenery piece of layer 1, numbered as the screen numbers its items, with its picture in
// gfx/tiles/13_<number>.png and the place of its label in the piece's two reset values.

#include <filesystem>

#include "demo/font_files.h"

namespace demo::versus {

constexpr int kVersusSet = 13;
constexpr int kSetupLayout = 900;   // the setup screen's 27 buttons
constexpr int kResultLayout = 901;  // the result screen's four player columns
constexpr int kSelectLayout = 902;  // the older select screen's six buttons
constexpr int kButtonLayer = 1;

}  // namespace demo::versus

namespace demo {

void writeVersusMaps(const std::filesystem::path& gameFolder, const FontFiles& fonts);

}  // namespace demo
