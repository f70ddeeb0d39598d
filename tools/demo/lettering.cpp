/*
 * Places lines of text by their baseline as masks and paints them; the key boards and the door
 * signs get their lettering through it.
 */
#include "demo/lettering.h"

#include <cmath>

#include "demo/palette.h"

namespace demo {

Mask textAt(const Typeface& face, std::u32string_view text, int x, int baseline, int tracking) {
    return textMask(face, text, tracking).movedTo(x, baseline - face.ascender());
}

Mask centredText(const Typeface& face, std::u32string_view text, float centreX, int baseline,
                 int tracking) {
    const int width = textWidth(face, text, tracking);
    return textAt(face, text, static_cast<int>(std::lround(centreX - width / 2.0f)), baseline,
                  tracking);
}

int capsBaseline(const Typeface& face, float centreY) {
    // How far the top of an H stands over the baseline. A capital 20 px high centred on 28 gets
    // its baseline at 38.
    const int capHeight = face.render(U'H').top;
    return static_cast<int>(std::lround(centreY + capHeight / 2.0f));
}

void paintLabel(RgbaImage& image, const Mask& text, const Shader& fill, int rim) {
    const Mask outlined = grown(text, rim);
    paintShadow(image, outlined, 0, 2, 2, 0.5f);
    paint(image, outlined, solid(palette::kNight), 0.85f);
    paint(image, text, fill);
}

}  // namespace demo
