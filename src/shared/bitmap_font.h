#pragma once
// Bitmap fonts: one glyph image per character and font, the text drawing with line breaks, word
// wrap and the typewriter effect, and the measure of a text's width.
#include <list>
#include <string>

inline constexpr int kMaxFonts = 4;         // fonts 0 to 4; 1 and 2 are loaded
inline constexpr int kMaxGlyphCodes = 300;  // character codes 0 to 300
inline constexpr int kFirstGlyphCode = 32;
inline constexpr int kLastLoadedGlyphCode = 253;
inline constexpr int kLastDrawableCode = 252;  // 253 is loaded but never drawn
inline constexpr int kLoadedFonts = 2;

inline constexpr int kTextFont = 1;  // the font of menus and the HUD
inline int fontSize =
    kTextFont;  // font used by every operation here; callers set it before drawing
inline int fontGlyph[kMaxFonts + 1][kMaxGlyphCodes + 1] = {};       // image, 0 when missing
inline int fontGlyphWidth[kMaxFonts + 1][kMaxGlyphCodes + 1] = {};  // pixels, 0 when missing
inline int fontSpacing[kMaxFonts + 1] = {};     // extra pixels after every glyph
inline int fontLineHeight[kMaxFonts + 1] = {};  // height of the space glyph plus 10
inline int textCharLimit = 0;  // characters the typewriter effect shows of a wrapped text

// One glyph laid out and waiting to be drawn, its top left corner on the screen.
struct FontImage {
    int fontImg = 0;
    int x = 0;
    int y = 0;
    int charNumber = 0;  // 0 for a space laid out while wrapping

    static FontImage Create(int fontImg, int x, int y, int charNumber);
};

inline std::list<FontImage> glyphList;  // glyphs laid out but not yet drawn

// Loads the glyphs gfx\fonts\l<font>_<code>.png of fonts 1 and 2.
void loadBitmapFonts();

// Draws text with its first glyph's top left corner at (x, y) through the current drawing state.
// A backslash followed by n breaks the line. With wrapWidth above 0 words wrap at
// x + wrapWidth and only the first textCharLimit characters are shown. A character outside the
// font ends the program.
void drawBitmapText(int x, int y, const std::string& text, int wrapWidth, int lineHeight);
int textWidth(const std::string& text);

void resetBitmapFonts();
