#include "frontend/credit_lines.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "frontend/bitmap_font.h"
#include "frontend/credit_text.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/table_reset.h"

namespace {

constexpr const char* kCreditsFile = "credits.txt";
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

bool drawable(char c) {
    const int code = static_cast<unsigned char>(c);
    return code >= kFirstGlyphCode && code <= kLastDrawableCode;
}

// The text with every character the font cannot draw left out, which would end the program
// when drawn.
std::string drawableText(std::string text, int line) {
    const auto kept = std::remove_if(text.begin(), text.end(), [](char c) { return !drawable(c); });
    if (kept == text.end()) return text;
    Print(std::string(kCreditsFile) + ": characters the font cannot draw left out of line " +
          intText(line));
    text.erase(kept, text.end());
    return text;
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
    while (Eof(file) == 0) {
        const std::string text = ReadLine(file);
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
