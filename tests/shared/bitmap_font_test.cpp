/*
 * Follows bitmap text from glyph files on disk to the images drawn on screen. The fixture writes
 * small PNG files and loads them into the font tables; the tests then measure, centre and lay out
 * text. Results are read from the draw log, condensed into glyph names with positions, and from
 * shared globals such as the current font, the typewriter limit and the glyph list. Those globals
 * outlive a test, so text and fonts are reset before and after each one. The files must be written
 * before the fonts are loaded.
 */
#include "shared/bitmap_font.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "contentkit/png_writer.h"
#include "frontend/centred_text.h"
#include "frontend/text_table.h"
#include "platform/graphics.h"
#include "platform/numbers.h"
#include "platform/test_seams.h"
#include "support/program_folder.h"

namespace {

// Font 1: space 6, capitals 10, small letters 8, backslash 4, full stop 3, code 200 7 and
// code 253 10 pixels wide, all 24 high; "!" is missing. Font 2: "A" 20 and "B" 22 wide, 30 high,
// without a space. With the spacing of 2 a capital of font 1 advances the pen by 12.
class BitmapFontTest : public testing::Test {
  protected:
    void SetUp() override {
        // The expected centres are worked out from this width of 1024. If the assertion fails,
        // SetUp ends here and GoogleTest skips the test body.
        ASSERT_TRUE(Graphics(1024, 768, 0));
        resetTextAndFonts();
        std::filesystem::create_directories(folder.file("gfx/fonts"));
        glyph(1, ' ', 6, 24);
        for (int c = 'A'; c <= 'Z'; ++c)
            glyph(1, c, 10, 24);
        for (int c = 'a'; c <= 'z'; ++c)
            glyph(1, c, 8, 24);
        glyph(1, '\\', 4, 24);
        glyph(1, '.', 3, 24);
        glyph(1, 200, 7, 24);
        glyph(1, 253, 10, 24);
        glyph(1, 254, 10, 24);  // above the loaded range
        glyph(1, 31, 10, 24);   // below it
        glyph(2, 'A', 20, 30);
        glyph(2, 'B', 22, 30);
        loadBitmapFonts();
        // Logging starts once the fonts are loaded, and the log is emptied, so a test reads back
        // just its own draw calls.
        setDrawLogEnabled(true);
        clearDrawLog();
    }

    void TearDown() override {
        setDrawLogEnabled(false);
        resetTextAndFonts();
    }

    // The file name carries the font and the code: glyph(1, 200, 7, 24) writes l1_200.png. The
    // size of the image is what the width and line height checks later find in the tables.
    void glyph(int font, int code, int width, int height) {
        contentkit::writePng(
            folder.file("gfx/fonts/l" + intText(font) + "_" + intText(code) + ".png"),
            contentkit::RgbaImage(width, height, {255, 255, 255, 255}));
    }

    // The glyphs drawn so far in the current font, as "A(0,0) sp(24,0) #200(12,0) ...".
    static std::string drawn() {
        std::string out;
        for (const DrawRecord& record : drawLog()) {
            if (record.call != "DrawImage") continue;
            if (!out.empty()) out += ' ';
            out += glyphName(record.image) + "(" + intText(static_cast<int>(record.x)) + "," +
                   intText(static_cast<int>(record.y)) + ")";
        }
        return out;
    }

    // Looks the image up in the row of the current font, so fontSize must be a valid font when the
    // log is read. Codes 33 to 126 come back as the character itself, other codes except the blank
    // as "#" and the number.
    static std::string glyphName(int image) {
        for (int c = 0; c <= kMaxGlyphCodes; ++c) {
            if (fontGlyph[fontSize][c] != image) continue;
            if (c == ' ') return "sp";
            if (c > ' ' && c < 127) return std::string(1, static_cast<char>(c));
            return "#" + intText(c);
        }
        return "?";
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the glyph files last
    // for the whole test.
    ProgramFolder folder;
};

TEST_F(BitmapFontTest, GlyphsLoadWithTheirWidthsAndTheSpaceSetsTheLineHeight) {
    EXPECT_EQ(fontSpacing[1], 2);
    EXPECT_EQ(fontSpacing[2], 2);
    // No glyph file was written for font 3, so it gets no spacing either.
    EXPECT_EQ(fontSpacing[3], 0);
    // The height of the blank plus a leading of 10: 24 + 10 = 34.
    EXPECT_EQ(fontLineHeight[1], 34);
    EXPECT_EQ(fontLineHeight[2], 10);  // no space glyph: the leading alone
    struct Glyph {
        int font, code, width;
        bool loaded;
    };
    const Glyph glyphs[] = {
        {1, ' ', 6, true},  {1, 'A', 10, true}, {1, 'z', 8, true},  {1, 200, 7, true},
        {1, 253, 10, true}, {1, 254, 0, false}, {1, 31, 0, false},  {1, '!', 0, false},
        {2, 'A', 20, true}, {2, 'B', 22, true}, {2, 'C', 0, false},
    };
    for (const Glyph& g : glyphs) {
        EXPECT_EQ(fontGlyphWidth[g.font][g.code], g.width) << g.font << " " << g.code;
        // An image of 0 marks a code that has no glyph.
        EXPECT_EQ(fontGlyph[g.font][g.code] != 0, g.loaded) << g.font << " " << g.code;
    }
}

// A glyph adds its width and the spacing, the last one included: "AB" in font 2 is 20 + 2 + 22 + 2
// = 46, so it starts at (1024 - 46) / 2 = 489. Integer division drops the half: a width of 21
// leaves 1003 and gives 501.
TEST_F(BitmapFontTest, WidthAndCentreSumGlyphsAndSpacing) {
    struct Case {
        int font;
        std::string text;
        int width, centreX;
    };
    const Case cases[] = {
        {2, "AB", 46, 489},
        {1, "", 0, 512},
        {1, "A!A", 26, 499},                              // a missing glyph still takes its spacing
        {1, "A\xC8", 21, 501},                            // code 200, read as a byte above 127
        {1, "\x01\xFF", 4, 510},                          // measuring does not check the range
        {1, "." + std::string(85, 'A') + "!", 1027, -1},  // truncated toward zero
        {7, "AB", 0, 512},                                // a font outside the tables is empty
        {-1, "AB", 0, 512},
    };
    for (const Case& c : cases) {
        fontSize = c.font;
        EXPECT_EQ(textWidth(c.text), c.width) << c.text;
        EXPECT_EQ(textCenterX(c.text), c.centreX) << c.text;
    }
}

TEST_F(BitmapFontTest, CentredTextIsDrawnAtTheCentreItReturns) {
    fontSize = 2;
    EXPECT_EQ(drawTextCentered(100, "AB"), 489);
    // B follows A by its width and the spacing: 489 + 20 + 2 = 511.
    EXPECT_EQ(drawn(), "A(489,100) B(511,100)");
}

// The wrap width counts from the starting x. In "AA AA AA" at width 40 the second word would start
// at 32 and pass the limit, so it moves to the next line, 34 pixels down. The third word would
// also start at 32 and pass it, but stays because it is the last.
TEST_F(BitmapFontTest, TextIsLaidOutWithBreaksWrapAndTheTypewriterLimit) {
    struct Case {
        const char* what;
        int x, y;
        std::string text;
        int wrapWidth, charLimit;
        std::string glyphs;
        // With wrapping, a limit above the text length is cut to that length, counting both
        // characters of a break mark: 100 becomes 8 for the "ONE", "TWO" case although six glyphs
        // are drawn. A smaller limit, such as 5 of 8, is kept. Without wrapping the value is left
        // as it was.
        int limitAfter;
    };
    const Case cases[] = {
        {"line break", 100, 50, "ONE\\nTWO", 0, 0,
         "O(100,50) N(112,50) E(124,50) T(100,84) W(112,84) O(124,84)", 0},
        {"line break, wrapping", 100, 50, "ONE\\nTWO", 850, 100,
         "O(100,50) N(112,50) E(124,50) T(100,84) W(112,84) O(124,84)", 8},
        {"a backslash alone is a glyph", 0, 0, "A\\", 0, 0, "A(0,0) \\(12,0)", 0},
        {"spaces without wrapping", 0, 0, "A A", 0, 0, "A(0,0) sp(12,0) A(20,0)", 0},
        {"missing glyph", 0, 0, "A!A", 0, 0, "A(0,0) A(14,0)", 0},
        {"byte above 127", 0, 0,
         "A\xC8"
         "A",
         0, 0, "A(0,0) #200(12,0) A(21,0)", 0},
        {"wrap", 0, 0, "AA AA AA", 40, 99,
         "A(0,0) A(12,0) sp(24,0) A(0,34) A(12,34) sp(24,34) A(32,34) A(44,34)", 8},
        {"wrap from x 100", 100, 10, "AA AA AA", 40, 99,
         "A(100,10) A(112,10) sp(124,10) A(100,44) A(112,44) sp(124,44) A(132,44) A(144,44)", 8},
        {"the last word never wraps", 0, 0, "AA AAAAA", 30, 99,
         "A(0,0) A(12,0) sp(24,0) A(32,0) A(44,0) A(56,0) A(68,0) A(80,0)", 8},
        {"an over-wide word gets a line of its own", 0, 0, "AA AAAAA AA AA", 30, 99,
         "A(0,0) A(12,0) sp(24,0) A(0,34) A(12,34) A(24,34) A(36,34) A(48,34) sp(60,34) "
         "A(0,68) A(12,68) sp(24,68) A(32,68) A(44,68)",
         14},
        {"an over-wide first word stays", 0, 0, "AAAAA AA A", 30, 99,
         "A(0,0) A(12,0) A(24,0) A(36,0) A(48,0) sp(60,0) A(0,34) A(12,34) sp(24,34) A(32,34)", 10},
        {"a word after a break is not moved back across it", 0, 0, "AA A\\nAAAA AA", 40, 99,
         "A(0,0) A(12,0) sp(24,0) A(32,0) A(0,34) A(12,34) A(24,34) A(36,34) sp(48,34) "
         "A(56,34) A(68,34)",
         13},
        {"typewriter", 0, 0, "ABCDEFGH", 850, 5, "A(0,0) B(12,0) C(24,0) D(36,0) E(48,0)", 5},
        {"typewriter ignored without wrap", 0, 0, "ABC", 0, 2, "A(0,0) B(12,0) C(24,0)", 2},
    };
    for (const Case& c : cases) {
        clearDrawLog();
        // Set afresh for each case, because a wrapped draw can lower it.
        textCharLimit = c.charLimit;
        drawBitmapText(c.x, c.y, c.text, c.wrapWidth, 34);
        EXPECT_EQ(drawn(), c.glyphs) << c.what;
        EXPECT_EQ(textCharLimit, c.limitAfter) << c.what;
    }
}

// Each draw replaces the list. "A B" leaves three entries, the blank among them, with B at 12 + 8
// = 20; an empty text then leaves no entries from the earlier one.
TEST_F(BitmapFontTest, UnwrappedGlyphsStayListedAfterDrawing) {
    drawBitmapText(0, 0, "A B", 0, 34);
    ASSERT_EQ(glyphList.size(), 3u);
    EXPECT_EQ(glyphList.front().charNumber, 'A');
    EXPECT_EQ(std::next(glyphList.begin())->charNumber, ' ');
    EXPECT_EQ(glyphList.back().x, 20);
    drawBitmapText(0, 0, "", 0, 34);
    EXPECT_TRUE(glyphList.empty());
}

TEST_F(BitmapFontTest, DrawingInAFontOutsideTheTablesShowsNothing) {
    for (const int font : {5, 300, -1}) {
        fontSize = font;
        drawBitmapText(0, 0, "AB AB", 40, 34);
        drawTextCentered(0, "AB");
    }
    // drawn() uses fontSize as an index into the glyph table, so a valid font has to be set again
    // before it is called.
    fontSize = 1;
    EXPECT_EQ(drawn(), "");
}

// Drawing checks the range that measuring ignores. A loaded glyph is not enough: code 253 is in
// the table and still ends the program.
TEST_F(BitmapFontTest, ACharacterOutsideTheFontEndsTheProgram) {
    struct Case {
        std::string text;
        int wrapWidth;
        // Searched for as a pattern within the output, so text after the matched part is not
        // compared.
        const char* message;
    };
    const Case cases[] = {
        {"A\x1F", 0, "Char error!! 31 text:A"},
        {"AB \xFD", 850, "Char error!! 253 text:AB "},
        {"\xFF", 0, "Char error!! 255 text:"},
        {"A\tB", 0, "Char error!! 9 text:A"},
    };
    for (const Case& c : cases) {
        // High enough that the typewriter limit does not stop the wrapped text before its bad
        // fourth character.
        textCharLimit = 99;
        // The statement runs in a child process, so its exit does not end the test run. The
        // pattern is matched against standard error, which is why standard output is redirected
        // there first; a message printed to standard output would otherwise be missed.
        EXPECT_EXIT(
            {
                dup2(STDERR_FILENO, STDOUT_FILENO);
                drawBitmapText(0, 0, c.text, c.wrapWidth, 34);
            },
            testing::ExitedWithCode(1), c.message);
    }
}

}  // namespace
