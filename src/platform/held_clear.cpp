#include "platform/held_clear.h"

#include <algorithm>
#include <bit>
#include <cstring>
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
// Rows whose clear is done: a row is settled whole the first time a blend needs a part of it,
// since rows are few and the parts blended many, and then costs nothing to copy or blend over.
std::vector<std::uint8_t> rowSettled;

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

void setBits(std::uint64_t* row, int from, int to) {
    for (int word = from / kWordBits; word * kWordBits < to; ++word)
        row[word] |= spanInWord(word * kWordBits, from, to);
}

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
        std::memcpy(pixels + static_cast<std::ptrdiff_t>(x) * 4,
                    heldPicture + static_cast<std::ptrdiff_t>(y) * heldCanvas->w + x,
                    static_cast<std::size_t>(width) * 4);
    } else {
        fillRow(pixels + static_cast<std::ptrdiff_t>(x) * 4, width, heldPixel);
    }
}

// Row y's clear done where the copies left it, once: the whole row is then covered.
void settleRow(int y) {
    std::uint8_t& settled = rowSettled[static_cast<std::size_t>(y)];
    if (settled != 0) return;
    auto* pixels = static_cast<std::uint8_t*>(heldCanvas->pixels) +
                   static_cast<std::ptrdiff_t>(y) * heldCanvas->pitch;
    coverRow(covered.data() + static_cast<std::ptrdiff_t>(y) * wordsPerRow, 0, heldCanvas->w,
             [&](int start, int end) { fillFromClear(pixels, start, y, end - start); });
    settled = 1;
}

}  // namespace

void holdBackClear(SDL_Surface* canvas, std::uint32_t pixel) {
    heldCanvas = canvas;
    heldPixel = pixel;
    heldPicture = nullptr;
    wordsPerRow = (canvas->w + kWordBits - 1) / kWordBits;
    covered.assign(static_cast<std::size_t>(wordsPerRow) * canvas->h, 0);
    rowSettled.assign(static_cast<std::size_t>(canvas->h), 0);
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
    for (int y = area.y; y < area.y + area.h; ++y) {
        if (rowSettled[static_cast<std::size_t>(y)] == 0) {
            setBits(covered.data() + static_cast<std::ptrdiff_t>(y) * wordsPerRow, area.x,
                    area.x + area.w);
        }
    }
}

void settleClearWithin(const SDL_Rect& area) {
    if (heldCanvas == nullptr || area.w <= 0) return;
    const int bottom = std::min(area.y + area.h, heldCanvas->h);
    for (int y = std::max(area.y, 0); y < bottom; ++y)
        settleRow(y);
}

void settleClear() {
    if (heldCanvas == nullptr) return;
    for (int y = 0; y < heldCanvas->h; ++y)
        settleRow(y);
    heldCanvas = nullptr;
    heldPicture = nullptr;
}

}  // namespace platform_internal
