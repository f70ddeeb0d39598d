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

// The runs of row y between columns `from` and `to` that the copies left, filled, and the whole
// span then noted as covered.
void fillGaps(int y, int from, int to) {
    auto* pixels = static_cast<std::uint8_t*>(heldCanvas->pixels) +
                   static_cast<std::ptrdiff_t>(y) * heldCanvas->pitch;
    std::uint64_t* row = covered.data() + static_cast<std::ptrdiff_t>(y) * wordsPerRow;
    for (int x = nextWith(row, from, to, false); x < to; x = nextWith(row, x, to, false)) {
        const int end = nextWith(row, x, to, true);
        fillFromClear(pixels, x, y, end - x);
        x = end;
    }
    coverBits(row, from, to);
}

}  // namespace

void holdBackClear(SDL_Surface* canvas, std::uint32_t pixel) {
    heldCanvas = canvas;
    heldPixel = pixel;
    heldPicture = nullptr;
    wordsPerRow = (canvas->w + kWordBits - 1) / kWordBits;
    covered.assign(static_cast<std::size_t>(wordsPerRow) * canvas->h, 0);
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

void noteCopied(int x, int y, int width) {
    if (heldCanvas == nullptr) return;
    copiedOver = true;
    coverBits(covered.data() + static_cast<std::ptrdiff_t>(y) * wordsPerRow, x, x + width);
}

void settleClearWithin(const SDL_Rect& area) {
    if (heldCanvas == nullptr) return;
    const int left = std::max(area.x, 0);
    const int right = std::min(area.x + area.w, heldCanvas->w);
    const int bottom = std::min(area.y + area.h, heldCanvas->h);
    if (left >= right) return;
    for (int y = std::max(area.y, 0); y < bottom; ++y)
        fillGaps(y, left, right);
}

void settleClear() {
    if (heldCanvas == nullptr) return;
    for (int y = 0; y < heldCanvas->h; ++y)
        fillGaps(y, 0, heldCanvas->w);
    heldCanvas = nullptr;
    heldPicture = nullptr;
}

}  // namespace platform_internal
