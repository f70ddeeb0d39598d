// Random bytes as credits.txt: the reader must take every file as lines of the roll, never a
// crash or a read past its end, and leave only lines the font can draw (drawing any other
// character ends the program) within the lines the roll shows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frontend/bitmap_font.h"
#include "frontend/credit_lines.h"
#include "frontend/credit_text.h"
#include "fuzz/fuzz_support.h"

namespace {

bool drawable(const std::string& text) {
    for (char c : text) {
        const int code = static_cast<unsigned char>(c);
        if (code < kFirstGlyphCode || code > kLastDrawableCode) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runOnFile(data, size, "credits.txt", loadCreditLines);
    for (int line = 0; line <= kMaxCreditTexts; ++line) {
        if (!drawable(creditText[line])) std::abort();
        if (line > kCreditLines && (!creditText[line].empty() || creditGap[line] != 0))
            std::abort();
    }
    return 0;
}
