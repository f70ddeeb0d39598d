#pragma once
// What the versus screens show and play besides their layout maps: the result screen's backdrop
// gfx/stuff/resultScreen.png, the ready screen's picture of the simple controls
// gfx/stuff/simpleControls.png, the result music sounds/music3.wav, the result screen's tune
// (sound effect 15) and the refusal of a start (sound effect 51).

#include <filesystem>

#include "demo/font_files.h"

namespace demo {

// After writeSounds, which empties the sounds folder first.
void writeVersusScreens(const std::filesystem::path& gameFolder, const FontFiles& fonts);

}  // namespace demo
