#pragma once
// The painted wooden boards that stand by the way for lettering: those of the credits road and
// those of 1-1 that teach the keys.

#include "demo/paint.h"

namespace demo {

// The margin of the dark inlay inside the board's panel, framed in gold, that holds the lettering.
inline constexpr int kBoardInlayInset = 12;

// A board `width` wide, its panel `panelHeight` high on two legs that reach down to the bottom
// of the picture, `height` high in all.
RgbaImage woodenBoard(int width, int panelHeight, int height);

}  // namespace demo
