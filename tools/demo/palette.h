#pragma once
// One palette for every picture: night blues and steel, gold and ember for what matters.

#include <array>

#include "contentkit/png_writer.h"

namespace demo::palette {

using contentkit::Rgba;

constexpr Rgba kWhite{255, 255, 255};
constexpr Rgba kNight{12, 16, 38};
constexpr Rgba kDeepBlue{26, 36, 82};
constexpr Rgba kSteel{168, 184, 214};
constexpr Rgba kIce{228, 238, 255};
constexpr Rgba kGold{240, 178, 50};
constexpr Rgba kGoldLight{255, 226, 132};
constexpr Rgba kGoldDark{140, 88, 18};
constexpr Rgba kEmber{222, 66, 40};
constexpr Rgba kEmberLight{255, 140, 80};
constexpr Rgba kEmberDark{120, 24, 20};

// The players' own colours: 1 blue, 2 red, 3 green, 4 yellow.
constexpr std::array<Rgba, 4> kPlayerColours = {
    {{60, 120, 255}, {235, 60, 50}, {60, 200, 80}, {250, 210, 40}}};

}  // namespace demo::palette
