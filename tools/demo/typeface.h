#pragma once
// Glyphs of a TrueType font rendered with FreeType, for the bitmap fonts and for the lettering
// of the pictures.

#include <filesystem>
#include <string_view>
#include <vector>

#include "demo/paint.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace demo {

// One rendered glyph: 8-bit coverage rows, placed relative to the pen on the baseline.
struct GlyphCoverage {
    int width = 0;
    int height = 0;
    int left = 0;     // from the pen to the bitmap's left edge
    int top = 0;      // from the baseline up to the bitmap's top edge
    int advance = 0;  // whole pixels the pen moves on
    std::vector<uint8_t> cover;
};

// A font file opened at one pixel size (the em square), with its own FreeType library.
class Typeface {
  public:
    Typeface(const std::filesystem::path& file, int pixelSize);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool hasGlyph(char32_t code) const;
    GlyphCoverage render(char32_t code) const;
    int ascender() const;  // pixels from the baseline up to the top of the tallest letters

  private:
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
};

// A line of text as a coverage mask with its top left at (0, 0) and its baseline at the face's
// ascender; `tracking` adds pixels between letters.
Mask textMask(const Typeface& face, std::u32string_view text, int tracking = 0);
int textWidth(const Typeface& face, std::u32string_view text, int tracking = 0);

}  // namespace demo
