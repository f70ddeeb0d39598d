#include "shared/bitmap_font.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "platform/images.h"
#include "platform/numbers.h"
#include "platform/runtime.h"

namespace {

// Object labels set the font from their type file, so a font number outside the tables measures
// and draws as the empty font 0.
int currentFont() {
    return fontSize >= 0 && fontSize <= kMaxFonts ? fontSize : 0;
}

// Codes are bytes 0 to 255, never negative, so every code indexes the glyph tables.
int charCode(const std::string& text, int i) {
    return static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
}

int advanceOf(int font, int code) {
    return fontGlyphWidth[font][code] + fontSpacing[font];
}

void checkDrawable(int code, const std::string& text) {
    if (code >= kFirstGlyphCode && code <= kLastDrawableCode) return;
    Print("Char error!! " + intText(code) + " text:" + text);
    exitProgram(1);
}

bool isLineBreak(const std::string& text, int i) {
    const auto at = static_cast<std::size_t>(i);
    return text[at] == '\\' && at + 1 < text.size() && text[at + 1] == 'n';
}

void drawGlyphList() {
    for (const FontImage& glyph : glyphList) {
        DrawImage(glyph.fontImg, static_cast<float>(glyph.x), static_cast<float>(glyph.y), 0);
    }
}

// The number of characters a call lays out: the whole text, or with wrapping the typewriter's
// count, lowered for good to the text's length.
int charsToShow(const std::string& text, int wrapWidth) {
    const int length = static_cast<int>(text.size());
    if (wrapWidth <= 0) return length;
    textCharLimit = std::min(textCharLimit, length);
    return textCharLimit;
}

}  // namespace

FontImage FontImage::Create(int fontImg, int x, int y, int charNumber) {
    return FontImage{fontImg, x, y, charNumber};
}

void loadBitmapFonts() {
    for (int f = 1; f <= kLoadedFonts; ++f) {
        fontSpacing[f] = 2;
        for (int c = kFirstGlyphCode; c <= kLastLoadedGlyphCode; ++c) {
            const std::string path = "gfx\\fonts\\l" + intText(f) + "_" + intText(c) + ".png";
            fontGlyph[f][c] = LoadImage(path, kImageMasked | kImageFiltered);
            fontGlyphWidth[f][c] = ImageWidth(fontGlyph[f][c]);
        }
        // Without a space glyph the line height is the 10 pixels of leading alone.
        fontLineHeight[f] = ImageHeight(fontGlyph[f][kFirstGlyphCode]) + 10;
    }
}

void drawBitmapText(int x, int y, const std::string& text, int wrapWidth, int lineHeight) {
    const int font = currentFont();
    const int startX = x;
    int cx = x;
    glyphList.clear();
    // The pending word is what glyphList holds: where it starts in the text, and whether it
    // starts a line, in which case moving it to the next line would gain nothing.
    int wordStart = 0;
    bool wordStartsLine = true;
    const int n = charsToShow(text, wrapWidth);
    int i = 0;
    while (i < n) {
        const int c = charCode(text, i);
        checkDrawable(c, text);
        if (isLineBreak(text, i)) {
            y += lineHeight;
            cx = startX;
            i += 2;
            // When wrapping, a line break ends the pending word as a space does, so that a word
            // moved to the next line never takes text from before the break with it.
            if (wrapWidth > 0) {
                drawGlyphList();
                glyphList.clear();
            }
            wordStart = i;
            wordStartsLine = true;
        } else if (c == ' ' && wrapWidth > 0 && cx > startX + wrapWidth && !wordStartsLine) {
            cx = startX;
            y += lineHeight;
            i = wordStart;
            wordStartsLine = true;
            glyphList.clear();
        } else if (c == ' ' && wrapWidth > 0) {
            glyphList.push_back(FontImage::Create(fontGlyph[font][c], cx, y, 0));
            cx += advanceOf(font, c);
            drawGlyphList();
            glyphList.clear();
            i += 1;
            wordStart = i;
            wordStartsLine = false;
        } else {
            glyphList.push_back(FontImage::Create(fontGlyph[font][c], cx, y, c));
            cx += advanceOf(font, c);
            i += 1;
        }
    }
    drawGlyphList();
}

int textWidth(const std::string& text) {
    const int font = currentFont();
    int width = 0;
    for (const char ch : text) {
        width += advanceOf(font, static_cast<unsigned char>(ch));
    }
    return width;
}

void resetBitmapFonts() {
    fontSize = kTextFont;
    for (int f = 0; f <= kMaxFonts; ++f) {
        std::fill(std::begin(fontGlyph[f]), std::end(fontGlyph[f]), 0);
        std::fill(std::begin(fontGlyphWidth[f]), std::end(fontGlyphWidth[f]), 0);
    }
    std::fill(std::begin(fontSpacing), std::end(fontSpacing), 0);
    std::fill(std::begin(fontLineHeight), std::end(fontLineHeight), 0);
    glyphList.clear();
    textCharLimit = 0;
}
