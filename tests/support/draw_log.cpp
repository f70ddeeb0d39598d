/*
 * Filters the platform's draw log by call name and rebuilds bitmap-font text from single glyph
 * images.
 */
#include "support/draw_log.h"

#include "shared/bitmap_font.h"

std::vector<DrawRecord> calls(const std::string& name) {
    std::vector<DrawRecord> found;
    for (const DrawRecord& record : drawLog()) {
        if (record.call == name) found.push_back(record);
    }
    return found;
}

namespace {

struct Glyph {
    // Fonts count from 1, so 0 stands for an image that is not a glyph.
    int font = 0;
    int code = 0;
};

Glyph glyphOf(int image) {
    // Image 0 would otherwise match any table entry that holds 0.
    if (image == 0) return {};
    for (int font = 1; font <= kLoadedFonts; ++font) {
        for (int code = kFirstGlyphCode; code <= kLastLoadedGlyphCode; ++code) {
            if (fontGlyph[font][code] == image) return {font, code};
        }
    }
    return {};
}

}  // namespace

std::vector<DrawnText> bitmapTexts() {
    std::vector<DrawnText> texts;
    bool continues = false;
    for (const DrawRecord& record : drawLog()) {
        const Glyph glyph = record.call == "DrawImage" ? glyphOf(record.image) : Glyph{};
        if (glyph.font == 0) {
            // Any other draw ends the current text, even if the next glyph would have fitted on.
            continues = false;
            continue;
        }
        const float right = record.x + static_cast<float>(fontGlyphWidth[glyph.font][glyph.code]);
        // After a glyph ending at 30, one at x 30 or further right joins the text, and one at 29
        // starts a new one. Testing continues first also keeps back() off an empty list.
        if (!continues || texts.back().font != glyph.font || texts.back().y != record.y ||
            record.x < texts.back().right) {
            texts.push_back({"", glyph.font, record.x, record.y, right});
        }
        texts.back().text += static_cast<char>(glyph.code);
        texts.back().right = right;
        continues = true;
    }
    return texts;
}
