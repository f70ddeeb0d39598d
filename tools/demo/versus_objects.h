#pragma once
// The objects of the versus rules and the result banners of a versus battle: objects/obj<N>.dat
// with their pictures in gfx/60/, a folder above every character type's.

#include <filesystem>

#include "demo/font_files.h"

namespace demo::versus {

// The items that drop into a versus battle: a heart that heals, a star that makes its taker
// invincible for a while and a bolt that fills the super bar.
constexpr int kHeartDropType = 130;
constexpr int kStarDropType = 96;
constexpr int kBoltDropType = 73;
constexpr int kDropFlashType = 115;  // the flash an item drops in with
constexpr int kFlagSparkType = 15;   // the sparks of a flag taken, returned or captured
// The round-start banner; it brings the dropping items and their flash along with it.
constexpr int kRoundStartType = 195;

}  // namespace demo::versus

namespace demo {

void writeVersusObjects(const std::filesystem::path& gameFolder, const FontFiles& fonts);

}  // namespace demo
