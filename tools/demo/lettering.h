#pragma once
// Placing lettering on the pictures.

#include <string_view>

#include "demo/paint.h"
#include "demo/typeface.h"

namespace demo {

// A line of text whose pen starts at x on the baseline.
Mask textAt(const Typeface& face, std::u32string_view text, int x, int baseline, int tracking = 0);
Mask centredText(const Typeface& face, std::u32string_view text, float centreX, int baseline,
                 int tracking = 0);
// The baseline that centres capitals of `face` on the height `centreY`.
int capsBaseline(const Typeface& face, float centreY);
// Lettering with a dark rim `rim` pixels wide and a soft shadow, readable on any background.
void paintLabel(RgbaImage& image, const Mask& text, const Shader& fill, int rim);

}  // namespace demo
