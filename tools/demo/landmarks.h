#pragma once
// The landmarks a player finds on the way, gfx/tiles/7_<number>.png: the gates that lead on to
// the next map, the banners of the check points, doors and the signs over them. Each stands on
// the ground: its picture's bottom edge lies kLandmarkRoot pixels below the surface it stands on.

#include <filesystem>

#include "demo/font_files.h"

namespace demo::landmarks {

constexpr int kLandmarkSet = 7;

constexpr int kGate = 1;  // a stone arch with the light of the way on in it
constexpr int kGateWidth = 192;
constexpr int kGateHeight = 256;
constexpr int kBanner = 2;  // a check point: a brazier on a post with a banner
constexpr int kBannerWidth = 64;
constexpr int kBannerHeight = 208;
constexpr int kDoor = 3;  // a door in a stone frame
constexpr int kDoorWidth = 160;
constexpr int kDoorHeight = 224;
constexpr int kLandmarkRoot = 6;

// Wooden signs hung over the doors: stages 1-1 to 1-5, and the crossroads.
constexpr int kStageSign = 10;  // + the stage's number
constexpr int kCrossroadsSign = 16;
constexpr int kStageSignWidth = 112;
constexpr int kCrossroadsSignWidth = 224;
constexpr int kSignHeight = 48;

}  // namespace demo::landmarks

namespace demo {

void writeLandmarks(const std::filesystem::path& gameFolder, const FontFiles& fonts);

}  // namespace demo
