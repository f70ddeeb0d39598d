#include "frontend/credit_lines.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "frontend/credit_text.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/bitmap_font.h"
#include "shared/table_reset.h"

namespace {

constexpr const char* kCreditsFile = "credits.txt";
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";  // U+FEFF in UTF-8
// Thirty lines of the roll, however long, and the gaps between them, fit in far less.
constexpr std::int64_t kMaxCreditsFileBytes = std::int64_t{64} << 10;

// The first line comes in at the screen's bottom edge; the lines of a group follow each other
// a text line apart, and groups stand further apart. The last line is followed by one more step,
// so that the roll, which ends by where its last line stands, ends once that line is gone.
constexpr int kScreenBottom = 768;
constexpr int kLineStep = 40;
constexpr int kGroupStep = 110;

bool blankLine(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

constexpr char32_t kNotACharacter = 0x110000;

bool continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// One character of UTF-8 from `at` on, moving `at` past it; kNotACharacter for bytes that are
// not UTF-8 (an overlong form, a surrogate, a sequence cut short), of which one byte is taken.
char32_t nextCharacter(const std::string& text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (more == 0 || lead > 0xF4 || text.size() - at < static_cast<std::size_t>(more))
        return kNotACharacter;
    char32_t code = lead & (0x3F >> more);
    for (int i = 0; i < more; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if (!continuation(byte)) return kNotACharacter;
        code = (code << 6) | (byte & 0x3F);
    }
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < kLeast[more] || code > 0x10FFFF || surrogate) return kNotACharacter;
    at += static_cast<std::size_t>(more);
    return code;
}

// The font's glyphs are numbered by the characters of Latin-1 they draw, from the blank to 252.
bool drawable(char32_t code) {
    return code >= kFirstGlyphCode && code <= kLastDrawableCode;
}

// The line's UTF-8 read into the font's characters, with every character the font cannot draw
// left out: drawing one would end the program.
std::string drawableText(const std::string& text, int line) {
    std::string kept;
    bool leftOut = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const char32_t code = nextCharacter(text, at);
        if (drawable(code)) {
            kept.push_back(static_cast<char>(static_cast<unsigned char>(code)));
        } else {
            leftOut = true;
        }
    }
    if (leftOut)
        Print(std::string(kCreditsFile) + ": characters the font cannot draw left out of line " +
              intText(line));
    return kept;
}

int gapBefore(int line, bool newGroup) {
    if (line == 1) return kScreenBottom - kCreditStartY;
    return newGroup ? kGroupStep : kLineStep;
}

}  // namespace

void loadCreditLines() {
    clearTable(creditText);
    clearTable(creditGap);
    const OpenedFile opened = OpenFile(kCreditsFile, kMaxCreditsFileBytes);
    if (opened.fault != FileFault::None) {
        const bool missing = opened.fault == FileFault::Missing;
        Print(std::string("LOAD FAILED: ") + kCreditsFile +
              (missing ? "" : " (" + opened.reason + ")"));
        return;
    }
    const int file = opened.stream;
    int lines = 0;
    bool newGroup = false;
    bool firstLine = true;
    while (Eof(file) == 0) {
        std::string text = ReadLine(file);
        // The mark some editors put at the start of a UTF-8 file is no part of its text.
        if (std::exchange(firstLine, false) && text.starts_with(kByteOrderMark))
            text.erase(0, std::string_view(kByteOrderMark).size());
        if (blankLine(text)) {
            newGroup = lines > 0;
            continue;
        }
        if (lines == kCreditLines) {
            Print(std::string(kCreditsFile) + ": only the first " + intText(kCreditLines) +
                  " lines are rolled");
            break;
        }
        ++lines;
        creditGap[lines - 1] = gapBefore(lines, newGroup);
        creditText[lines] = drawableText(text, lines);
        newGroup = false;
    }
    CloseFile(file);
    if (lines > 0 && lines < kCreditLines) creditGap[lines] = kLineStep;
}
