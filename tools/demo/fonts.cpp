#include "demo/fonts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "contentkit/png_writer.h"
#include "demo/typeface.h"

namespace demo {

namespace {

// The game loads a glyph picture for every code from 32 to 253; codes 128 and up are read as
// Latin-1, whose characters have the same numbers in Unicode.
constexpr int kFirstCode = 32;
constexpr int kLastCode = 253;

struct BitmapFont {
    int number;
    int pixelSize;  // the em square; the pictures come out a few pixels taller
};

// Font 1 is the large lettering of the HUD and the banners, font 2 the smaller menu text.
constexpr BitmapFont kBitmapFonts[] = {{1, 25}, {2, 16}};

// A character the font does not draw keeps the place of a question mark, blank.
GlyphCoverage glyphFor(const Typeface& face, char32_t code) {
    if (face.hasGlyph(code)) return face.render(code);
    GlyphCoverage blank;
    blank.advance = face.render(U'?').advance;
    return blank;
}

// Every glyph picture of a font has one height, so a line of text sits on one baseline: from
// the highest glyph top above the baseline to the lowest glyph bottom below it.
struct LineBox {
    int above = 0;
    int below = 0;
};

LineBox lineBoxOf(const std::vector<GlyphCoverage>& glyphs) {
    LineBox box;
    for (const GlyphCoverage& glyph : glyphs) {
        if (glyph.height == 0) continue;
        box.above = std::max(box.above, glyph.top);
        box.below = std::max(box.below, glyph.height - glyph.top);
    }
    return box;
}

// White on transparent, so that the game's drawing colour tints the text. The picture is as
// wide as the glyph's advance; the game adds its own spacing after it.
RgbaImage glyphPicture(const GlyphCoverage& glyph, LineBox box) {
    RgbaImage picture(std::max(glyph.advance, 1), box.above + box.below, {255, 255, 255, 0});
    for (int row = 0; row < glyph.height; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
            const int x = glyph.left + column;
            const int y = box.above - glyph.top + row;
            if (!picture.contains(x, y)) continue;
            const uint8_t cover = glyph.cover[static_cast<size_t>(row) * glyph.width + column];
            picture.setPixel(x, y, {255, 255, 255, cover});
        }
    }
    return picture;
}

void writeFont(const std::filesystem::path& folder, BitmapFont font,
               const std::filesystem::path& file) {
    const Typeface face(file, font.pixelSize);
    std::vector<GlyphCoverage> glyphs;
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        glyphs.push_back(glyphFor(face, static_cast<char32_t>(code)));
    }
    const LineBox box = lineBoxOf(glyphs);
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        const std::string name =
            "l" + std::to_string(font.number) + "_" + std::to_string(code) + ".png";
        contentkit::writePng(folder / name, glyphPicture(glyphs[code - kFirstCode], box));
    }
}

}  // namespace

void writeFonts(const std::filesystem::path& gameFolder, const FontFiles& fonts) {
    for (const BitmapFont& font : kBitmapFonts) {
        writeFont(gameFolder / "gfx" / "fonts", font, fonts.bold);
    }
}

}  // namespace demo
