#pragma once
// Rows of a picture laid on the game's own virtual screen at a strength below full or added to
// it as light, by the rules SDL's software renderer has for them: it draws both on its generic
// per-pixel path, which works every pixel out channel by channel, every step rounded down. Rows
// are RGBA bytes, four per pixel; the screen's pixel n takes the source pixel at columns[n].
#include <cstdint>

#include "platform/canvas_rows.h"

namespace platform_internal {

// Blended by alpha at the strength `alpha` (the draw's alpha, 0 to 255): each pixel's alpha
// weighted by it (alpha * strength / 255), its channels tinted (channel * tint / 255) and, where
// the weighted alpha is below 255, weighted by it, then laid over the screen's channel weighted by
// what the alpha leaves; the screen's alpha becomes alpha + (255 - alpha) * its alpha / 255.
void blendFadedSteppedRow(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                          int pixels, RowTint tint, std::uint8_t alpha);

// Added as light: the channels tinted and weighted by the weighted alpha as above, then added to
// the screen's, at most 255; the screen's alpha stays as it is.
void addLightSteppedRow(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                        int pixels, RowTint tint, std::uint8_t alpha);

}  // namespace platform_internal
