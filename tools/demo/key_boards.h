#pragma once
// The boards of 1-1 that teach player 1's keys where each is first needed, and the one that says
// what starts the summit, gfx/tiles/14_<n>.png: wooden boards like those of the credits road, each
// with key caps and what they do. A board stands on the ground behind everything else in the
// world layer, its panel as high over the ground as the HUD leaves it in sight.

#include <filesystem>

#include "contentkit/map_writer.h"
#include "demo/font_files.h"

namespace demo {

namespace tiles {
constexpr int kKeyBoardSet = 14;
}  // namespace tiles

// The lessons, numbered as their pictures.
enum class KeyLesson {
    Moves = 1,       // walk, attack and the pause menu, at the start
    Jump = 2,        // jump and the palm strike, behind the first fight before the hot coals
    DoubleJump = 3,  // how to cross the lift's gap, at its edge over the lift
    Block = 4,       // before the first thrower
    Start = 5,       // attack starts the summit's opening scene
};

struct KeyBoardSize {
    int width;
    int height;
};

KeyBoardSize keyBoardSize(KeyLesson lesson);

// The board's piece with its middle at x, standing on the surface `top`.
contentkit::MapPiece keyBoardPiece(KeyLesson lesson, int x, int top);

// Where the left leg of the board with its middle at x stands: the surface there is the one the
// board stands on.
int keyBoardFootAt(KeyLesson lesson, int x);

void writeKeyBoards(const std::filesystem::path& gameFolder, const FontFiles& fonts);

}  // namespace demo
