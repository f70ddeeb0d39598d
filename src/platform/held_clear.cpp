#include "platform/held_clear.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "platform/canvas_rows.h"

namespace platform_internal {
namespace {

constexpr int kWordBits = 64;

SDL_Surface* heldCanvas = nullptr;
std::uint32_t heldPixel = 0;
const std::uint32_t* heldPicture = nullptr;  // a picture held back in place of one pixel
std::int64_t pictureFills = 0;
int wordsPerRow = 0;
bool copiedOver = false;
std::vector<std::uint64_t> covered;  // a bit per pixel of the canvas, row after row
// Each hold has a number, and each row a mark of where it stands in the hold, so that a new hold
// costs nothing however large the canvas: a mark below twice the hold's number is a row nothing
// has touched yet (its bits are left from an earlier hold), twice the number a row whose bits
// say what the copies covered, and one more a row whose clear is done. A row is settled whole
// the first time a blend needs a part of it, since rows are few and the parts blended many, and
// then costs nothing to copy or blend over.
std::uint64_t hold = 0;
std::vector<std::uint64_t> rowMarks;

std::uint64_t noted() {
    return 2 * hold;
}
std::uint64_t settled() {
    return 2 * hold + 1;
}

std::uint64_t* rowBits(int y) {
    return covered.data() + static_cast<std::ptrdiff_t>(y) * wordsPerRow;
}

// The bits of the columns from `first` up to `last` (0 to 64) within one word.
std::uint64_t bitsBetween(int first, int last) {
    const std::uint64_t below =
        last == kWordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << last) - 1;
    return below & ~((std::uint64_t{1} << first) - 1);
}

// The bits of the columns in [from, to) within the word starting at column `base`.
std::uint64_t spanInWord(int base, int from, int to) {
    return bitsBetween(std::max(from, base) - base, std::min(to, base + kWordBits) - base);
}

// The bits of columns [from, to) in any row, worked out once for all the rows of a rectangle.
struct ColumnBits {
    int firstWord = 0;
    int lastWord = 0;
    std::uint64_t first = 0;
    std::uint64_t last = 0;

    ColumnBits(int from, int to)
        : firstWord(from / kWordBits),
          lastWord((to - 1) / kWordBits),
          first(spanInWord(firstWord * kWordBits, from, to)),
          last(spanInWord(lastWord * kWordBits, from, to)) {}

    void setIn(std::uint64_t* row) const {
        row[firstWord] |= first;
        if (lastWord == firstWord) return;
        std::fill(row + firstWord + 1, row + lastWord, ~std::uint64_t{0});
        row[lastWord] |= last;
    }
};

// Calls `gap(start, end)` for each run of columns in [from, to) whose bit is not set, then sets
// them all: one pass over the row's words, a run that goes on into the next word taken whole.
template <typename Gap>
void coverRow(std::uint64_t* row, int from, int to, Gap gap) {
    int runStart = -1;
    int runEnd = -1;
    for (int word = from / kWordBits; word * kWordBits < to; ++word) {
        const int base = word * kWordBits;
        const std::uint64_t span = spanInWord(base, from, to);
        std::uint64_t open = ~row[word] & span;
        row[word] |= span;
        while (open != 0) {
            const int first = std::countr_zero(open);
            const int length = std::countr_one(open >> first);
            if (base + first != runEnd) {
                if (runStart >= 0) gap(runStart, runEnd);
                runStart = base + first;
            }
            runEnd = base + first + length;
            open = length + first >= kWordBits ? 0 : open & ~bitsBetween(first, first + length);
        }
    }
    if (runStart >= 0) gap(runStart, runEnd);
}

// What the held-back clear puts on row y from column x on, `width` pixels.
void fillFromClear(std::uint8_t* pixels, int x, int y, int width) {
    if (heldPicture != nullptr) {
        pictureFills += width;
        copyRow(reinterpret_cast<const std::uint8_t*>(
                    heldPicture + static_cast<std::ptrdiff_t>(y) * heldCanvas->w + x),
                pixels + static_cast<std::ptrdiff_t>(x) * 4, width, false);
    } else {
        fillRow(pixels + static_cast<std::ptrdiff_t>(x) * 4, width, heldPixel);
    }
}

// Row y's clear done where the copies left it, once.
void settleRow(int y) {
    std::uint64_t& mark = rowMarks[static_cast<std::size_t>(y)];
    if (mark == settled()) return;
    auto* pixels = static_cast<std::uint8_t*>(heldCanvas->pixels) +
                   static_cast<std::ptrdiff_t>(y) * heldCanvas->pitch;
    if (mark == noted()) {
        coverRow(rowBits(y), 0, heldCanvas->w,
                 [&](int start, int end) { fillFromClear(pixels, start, y, end - start); });
    } else {
        fillFromClear(pixels, 0, y, heldCanvas->w);
    }
    mark = settled();
}

}  // namespace

void holdBackClear(SDL_Surface* canvas, std::uint32_t pixel) {
    heldCanvas = canvas;
    heldPixel = pixel;
    heldPicture = nullptr;
    const int words = (canvas->w + kWordBits - 1) / kWordBits;
    if (words != wordsPerRow || rowMarks.size() != static_cast<std::size_t>(canvas->h)) {
        wordsPerRow = words;
        covered.assign(static_cast<std::size_t>(wordsPerRow) * canvas->h, 0);
        rowMarks.assign(static_cast<std::size_t>(canvas->h), 0);
    }
    ++hold;
    copiedOver = false;
}

void holdBackPicture(SDL_Surface* canvas, const std::uint32_t* pixels) {
    holdBackClear(canvas, 0);
    heldPicture = pixels;
}

void dropHeldClear() {
    heldCanvas = nullptr;
    heldPicture = nullptr;
}

bool clearHeldBack() {
    return heldCanvas != nullptr;
}

bool pictureHeldBack(const std::uint32_t* pixels) {
    return heldCanvas != nullptr && heldPicture == pixels;
}

std::int64_t pixelsFilledFromPictures() {
    return pictureFills;
}

bool clearUntouched() {
    return heldCanvas != nullptr && !copiedOver;
}

std::uint32_t heldClearPixel() {
    return heldPixel;
}

void noteCopied(const SDL_Rect& area) {
    if (heldCanvas == nullptr || area.w <= 0) return;
    copiedOver = true;
    const ColumnBits columns(area.x, area.x + area.w);
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::uint64_t& mark = rowMarks[static_cast<std::size_t>(y)];
        if (mark == settled()) continue;
        if (mark != noted()) {
            std::fill_n(rowBits(y), wordsPerRow, 0);
            mark = noted();
        }
        columns.setIn(rowBits(y));
    }
}

void settleClearWithin(const SDL_Rect& area) {
    if (heldCanvas == nullptr || area.w <= 0) return;
    // Most rows a blend crosses are settled already: they are passed over without the call.
    const std::uint64_t done = settled();
    const int bottom = std::min(area.y + area.h, heldCanvas->h);
    for (int y = std::max(area.y, 0); y < bottom; ++y) {
        if (rowMarks[static_cast<std::size_t>(y)] != done) settleRow(y);
    }
}

void settleClear() {
    if (heldCanvas == nullptr) return;
    for (int y = 0; y < heldCanvas->h; ++y)
        settleRow(y);
    heldCanvas = nullptr;
    heldPicture = nullptr;
}

}  // namespace platform_internal
