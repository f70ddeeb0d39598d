#pragma once
// The two pictures that fill the whole 1024 x 768 screen.

#include "contentkit/png_writer.h"
#include "demo/font_files.h"

namespace demo {

// back1.png: the backdrop of the versus setup screen.
contentkit::RgbaImage versusBackdrop();
// stats.png: the statistics screen at the end of the arcade run, with room for the game's text.
contentkit::RgbaImage statsScreen();
// controls.png: the title card shown while a map loads.
contentkit::RgbaImage loadingScreen(const FontFiles& fonts);

}  // namespace demo
