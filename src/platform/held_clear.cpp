#include "platform/held_clear.h"

#include <algorithm>
#include <vector>

#include "platform/canvas_rows.h"

namespace platform_internal {
namespace {

constexpr int kWordBits = 64;

SDL_Surface* heldCanvas = nullptr;
std::uint32_t heldPixel = 0;
int wordsPerRow = 0;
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

bool coveredAt(const std::uint64_t* row, int x) {
    return (row[x / kWordBits] >> (x % kWordBits)) & 1u;
}

// The runs of the row the copies left, filled.
void fillGaps(std::uint8_t* pixels, const std::uint64_t* row, int width) {
    int x = 0;
    while (x < width) {
        if (row[x / kWordBits] == ~std::uint64_t{0} && x % kWordBits == 0) {
            x += kWordBits;
            continue;
        }
        if (coveredAt(row, x)) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < width && !coveredAt(row, x))
            ++x;
        fillRow(pixels + static_cast<std::ptrdiff_t>(start) * 4, x - start, heldPixel);
    }
}

}  // namespace

void holdBackClear(SDL_Surface* canvas, std::uint32_t pixel) {
    heldCanvas = canvas;
    heldPixel = pixel;
    wordsPerRow = (canvas->w + kWordBits - 1) / kWordBits;
    covered.assign(static_cast<std::size_t>(wordsPerRow) * canvas->h, 0);
}

void dropHeldClear() {
    heldCanvas = nullptr;
}

bool clearHeldBack() {
    return heldCanvas != nullptr;
}

void noteCopied(int x, int y, int width) {
    if (heldCanvas == nullptr) return;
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
