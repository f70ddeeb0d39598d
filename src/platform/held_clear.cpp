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
int wordsPerRow = 0;
bool copiedOver = false;
std::vector<std::uint64_t> covered;  // a bit per pixel of the canvas, row after row

void coverBits(std::uint64_t* row, int from, int to) {
    while (from < to) {
        const int word = from / kWordBits;
        const int first = from % kWordBits;
        const int last = std::min(kWordBits, first + (to - from));
        const std::uint64_t high =
            last == kWordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << last) - 1;
        row[word] |= high & ~((std::uint64_t{1} << first) - 1);
        from += last - first;
    }
}

// The first pixel at or after x whose bit is `covered`, or `width` when there is none.
int nextWith(const std::uint64_t* row, int x, int width, bool covered) {
    while (x < width) {
        const std::uint64_t word = covered ? row[x / kWordBits] : ~row[x / kWordBits];
        const std::uint64_t ahead = word & (~std::uint64_t{0} << (x % kWordBits));
        if (ahead != 0) return std::min(width, x / kWordBits * kWordBits + std::countr_zero(ahead));
        x = (x / kWordBits + 1) * kWordBits;
    }
    return width;
}

// The runs of the row the copies left, filled.
void fillGaps(std::uint8_t* pixels, const std::uint64_t* row, int width) {
    for (int x = nextWith(row, 0, width, false); x < width; x = nextWith(row, x, width, false)) {
        const int end = nextWith(row, x, width, true);
        fillRow(pixels + static_cast<std::ptrdiff_t>(x) * 4, end - x, heldPixel);
        x = end;
    }
}

}  // namespace

void holdBackClear(SDL_Surface* canvas, std::uint32_t pixel) {
    heldCanvas = canvas;
    heldPixel = pixel;
    wordsPerRow = (canvas->w + kWordBits - 1) / kWordBits;
    covered.assign(static_cast<std::size_t>(wordsPerRow) * canvas->h, 0);
    copiedOver = false;
}

void dropHeldClear() {
    heldCanvas = nullptr;
}

bool clearHeldBack() {
    return heldCanvas != nullptr;
}

bool clearUntouched() {
    return heldCanvas != nullptr && !copiedOver;
}

std::uint32_t heldClearPixel() {
    return heldPixel;
}

void noteCopied(int x, int y, int width) {
    if (heldCanvas == nullptr) return;
    copiedOver = true;
    coverBits(covered.data() + static_cast<std::ptrdiff_t>(y) * wordsPerRow, x, x + width);
}

void settleClear() {
    if (heldCanvas == nullptr) return;
    auto* pixels = static_cast<std::uint8_t*>(heldCanvas->pixels);
    for (int y = 0; y < heldCanvas->h; ++y) {
        fillGaps(pixels + static_cast<std::ptrdiff_t>(y) * heldCanvas->pitch,
                 covered.data() + static_cast<std::ptrdiff_t>(y) * wordsPerRow, heldCanvas->w);
    }
    heldCanvas = nullptr;
}

}  // namespace platform_internal
