/*
 * Loads a font face through FreeType at one fixed pixel size and turns Unicode text into a
 * coverage mask. Measuring and drawing both go through render(), so the advances that size the
 * mask are the ones that move the pen. FreeType errors passed to check() become exceptions.
 */
#include "demo/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>
#include <string>

namespace demo {

namespace {

void check(FT_Error error, const std::string& what) {
    if (error != 0) throw std::runtime_error("tarvoss_demo: FreeType could not " + what);
}

}  // namespace

Typeface::Typeface(const std::filesystem::path& file, int pixelSize) {
    check(FT_Init_FreeType(&library_), "start");
    check(FT_New_Face(library_, file.c_str(), 0, &face_), "open " + file.string());
    // A width of 0 tells FreeType to use the same size as the height.
    check(FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)), "set the size");
}

Typeface::~Typeface() {
    // The face goes first, because closing the library also frees its faces.
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

bool Typeface::hasGlyph(char32_t code) const {
    // Index 0 is the font's missing-glyph picture, which render() would draw without an error.
    return FT_Get_Char_Index(face_, code) != 0;
}

GlyphCoverage Typeface::render(char32_t code) const {
    check(FT_Load_Char(face_, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT),
          "render character " + std::to_string(static_cast<uint32_t>(code)));
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphCoverage glyph;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    // Advances are in 64ths of a pixel; adding 32 rounds to nearest, so 672 (10.5 px) gives 11.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.cover.resize(static_cast<size_t>(glyph.width) * glyph.height);
    for (int row = 0; row < glyph.height; ++row) {
        // Rows lie pitch bytes apart, which can exceed the width, so each is copied separately.
        const unsigned char* line = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::copy(line, line + glyph.width, glyph.cover.begin() + row * glyph.width);
    }
    return glyph;
}

int Typeface::ascender() const {
    return static_cast<int>(face_->size->metrics.ascender >> 6);
}

int textWidth(const Typeface& face, std::u32string_view text, int tracking) {
    int width = 0;
    for (char32_t code : text)
        width += face.render(code).advance + tracking;
    // Tracking belongs only between characters: advances 10 and 12 with tracking 2 give 26 - 2 =
    // 24.
    return text.empty() ? 0 : width - tracking;
}

Mask textMask(const Typeface& face, std::u32string_view text, int tracking) {
    // Room below the baseline is estimated from the ascender: 24 gives 8, a mask 32 high.
    const int descent = face.ascender() / 3;
    Mask mask({0, 0, textWidth(face, text, tracking) + 2, face.ascender() + descent});
    const int baseline = face.ascender();
    int pen = 0;
    for (char32_t code : text) {
        const GlyphCoverage glyph = face.render(code);
        for (int row = 0; row < glyph.height; ++row) {
            for (int column = 0; column < glyph.width; ++column) {
                const int x = pen + glyph.left + column;
                const int y = baseline - glyph.top + row;
                // Pixels outside the box are dropped, such as a first glyph's negative left
                // bearing.
                if (x < 0 || y < 0 || x >= mask.box.width || y >= mask.box.height) continue;
                const float cover = glyph.cover[static_cast<size_t>(row) * glyph.width + column];
                // Where neighbouring glyphs overlap, the stronger coverage stays.
                mask.cell(x, y) = std::max(mask.cell(x, y), cover / 255.0f);
            }
        }
        pen += glyph.advance + tracking;
    }
    return mask;
}

}  // namespace demo
