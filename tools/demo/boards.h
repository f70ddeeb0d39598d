#pragma once
// The painted wooden boards that stand by the way for lettering: those of the credits road and
// those of 1-1 that teach the keys.

#include "demo/paint.h"

namespace demo {

// The margin of the dark inlay inside the board's panel, framed in gold, that holds the lettering.
inline constexpr int kBoardInlayInset = 12;

// Where the two legs stand under the panel, as shares of the board's width: the left leg's left
// side and the right leg's right side, by default a fifth in from either end.
struct BoardLegs {
    float first = 0.22f;
    float second = 0.78f;
};

// A board `width` wide, its panel `panelHeight` high on two legs that reach down to the bottom
// of the picture, `height` high in all.
RgbaImage woodenBoard(int width, int panelHeight, int height, BoardLegs legs = {});

}  // namespace demo
