#pragma once
// A picture's rows in runs by their alpha, for the draws that step through its pixels (scaled or
// mirrored): a run of clear pixels leaves the screen as it is, a run of opaque ones puts the
// pixels on it (in the tint), and only the rest is blended pixel by pixel. Runs too short to be
// worth their own step are blended with their neighbours: the blend rules give the screen for a
// clear pixel and the tinted source for an opaque one, so the pixels are the same either way.
#include <cstdint>
#include <vector>

#include "platform/canvas_rows.h"
#include "platform/images.h"

namespace platform_internal {

enum class RunKind : std::uint8_t { Clear, Opaque, Blended };

struct AlphaRun {
    int start = 0;  // the run's first column; it ends where the next run of its row starts
    RunKind kind = RunKind::Blended;
};

struct AlphaRuns {
    int width = 0;
    // The runs of row y are runs[rowStarts[y]] up to runs[rowStarts[y + 1]]; every row has at
    // least one, and together they cover the row.
    std::vector<AlphaRun> runs;
    std::vector<std::uint32_t> rowStarts;

    bool known() const { return !rowStarts.empty(); }
};

AlphaRuns alphaRunsOf(const Pixmap& pixels);

// A picture the game steps through itself: its pixels, their runs, and the pixels in the tint it
// is drawn in (its tinted copy, or the pixels themselves where the tint is white), from which
// opaque runs are copied as they are.
struct SteppedPicture {
    const Pixmap& pixels;
    const AlphaRuns& runs;
    const Pixmap& inTint;
    int image = 0;  // the image of the pixels, whose parts may be kept scaled; 0 for none
};

// One row of a picture stepped onto a row of the screen: the screen's pixel n takes the picture's
// pixel at column `firstColumn` + columns[n] of row `row`, the columns rising or falling all the
// way, about `pixelsPerColumn` of the screen's pixels to a column (see pixelsPerColumn). Blended
// pixels go by one of SDL's rules (see SteppedRule); every rule puts an opaque pixel as it is in
// the tint, which is how `inTint` holds it.
struct SteppedRow {
    const std::uint8_t* source = nullptr;  // the picture's pixel at (firstColumn, row)
    const std::uint8_t* inTint = nullptr;  // the same pixel in the tint
    int row = 0;
    int firstColumn = 0;
    const int* columns = nullptr;
    std::uint8_t* screen = nullptr;
    int pixels = 0;
    float pixelsPerColumn = 1.0f;
};
// The screen's pixels to a column over the whole table: a guide only, the table decides.
float pixelsPerColumn(const int* columns, int pixels);
// SDL's rule for modulated pixels in the tint, its rule for unmodulated ones, or its rule for
// unmodulated ones from a picture of another layout than the screen's (see canvas_rows.h).
enum class SteppedRule : std::uint8_t { Modulated, Unmodulated, AcrossLayouts };
void blendSteppedRowByRuns(const AlphaRuns& runs, const SteppedRow& stepped, RowTint tint,
                           SteppedRule rule);

}  // namespace platform_internal
