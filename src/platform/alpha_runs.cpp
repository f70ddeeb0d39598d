#include "platform/alpha_runs.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace platform_internal {
namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

// Clear and opaque runs shorter than this many columns are blended with their neighbours: finding
// where a run lands on a stepped row costs about what blending this many pixels does.
constexpr int kShortestOwnRun = 16;

RunKind kindOf(std::uint8_t alpha) {
    if (alpha == 0) return RunKind::Clear;
    return alpha == 255 ? RunKind::Opaque : RunKind::Blended;
}

// The run of the row from `start` to `end`, joined to the row's last run when that is of the
// same kind.
void addRun(std::vector<AlphaRun>& runs, std::size_t rowStart, int start, int end, RunKind kind) {
    if (kind != RunKind::Blended && end - start < kShortestOwnRun) kind = RunKind::Blended;
    if (runs.size() > rowStart && runs.back().kind == kind) return;
    runs.push_back({start, kind});
}

void addRowRuns(const std::uint8_t* row, int width, std::vector<AlphaRun>& runs) {
    const std::size_t rowStart = runs.size();
    int start = 0;
    RunKind kind = kindOf(row[kAlpha]);
    for (int x = 1; x < width; ++x) {
        const RunKind next = kindOf(row[static_cast<std::ptrdiff_t>(x) * kChannels + kAlpha]);
        if (next == kind) continue;
        addRun(runs, rowStart, start, x, kind);
        start = x;
        kind = next;
    }
    addRun(runs, rowStart, start, width, kind);
}

void drawRun(RunKind kind, const SteppedRow& stepped, int first, int count, RowTint tint,
             SteppedRule rule) {
    const int* columns = stepped.columns + first;
    std::uint8_t* screen = stepped.screen + static_cast<std::ptrdiff_t>(first) * kChannels;
    switch (kind) {
        case RunKind::Clear:
            break;
        case RunKind::Opaque:
            copySteppedRow(stepped.inTint, columns, screen, count);
            break;
        case RunKind::Blended:
            switch (rule) {
                case SteppedRule::Modulated:
                    blendTintedSteppedRow(stepped.source, columns, screen, count, tint);
                    break;
                case SteppedRule::Unmodulated:
                    blendUntintedSteppedRow(stepped.source, columns, screen, count);
                    break;
                case SteppedRule::AcrossLayouts:
                    blendAcrossLayoutsSteppedRow(stepped.source, columns, screen, count);
                    break;
            }
            break;
    }
}

// The first of the screen's pixels after `from` whose column lies outside the run [start, end)
// holding the column of `from`. The columns rise or fall all the way, so those in the run follow
// one another from `from` on; the columns' slope tells about where they end, and the table
// itself where exactly.
int pastRun(const SteppedRow& stepped, bool rising, int from, int start, int end) {
    const auto inRun = [&](int n) {
        const int at = stepped.firstColumn + stepped.columns[n];
        return at >= start && at < end;
    };
    const int column = stepped.firstColumn + stepped.columns[from];
    const int left = rising ? end - column : column - start + 1;
    const float guess =
        static_cast<float>(from) + static_cast<float>(left) * stepped.pixelsPerColumn;
    int past = static_cast<int>(
        std::clamp(guess, static_cast<float>(from + 1), static_cast<float>(stepped.pixels)));
    while (past < stepped.pixels && inRun(past))
        ++past;
    while (past > from + 1 && !inRun(past - 1))
        --past;
    return past;
}

}  // namespace

AlphaRuns alphaRunsOf(const Pixmap& pixels) {
    AlphaRuns runs;
    if (pixels.width <= 0 || pixels.height <= 0) return runs;
    runs.width = pixels.width;
    runs.rowStarts.reserve(static_cast<std::size_t>(pixels.height) + 1);
    const std::size_t rowBytes = static_cast<std::size_t>(pixels.width) * kChannels;
    for (int y = 0; y < pixels.height; ++y) {
        runs.rowStarts.push_back(static_cast<std::uint32_t>(runs.runs.size()));
        addRowRuns(pixels.rgba.data() + static_cast<std::size_t>(y) * rowBytes, pixels.width,
                   runs.runs);
    }
    runs.rowStarts.push_back(static_cast<std::uint32_t>(runs.runs.size()));
    return runs;
}

float pixelsPerColumn(const int* columns, int pixels) {
    if (pixels <= 1) return 1.0f;
    const int spanned = std::abs(columns[pixels - 1] - columns[0]);
    return spanned == 0 ? static_cast<float>(pixels)
                        : static_cast<float>(pixels - 1) / static_cast<float>(spanned);
}

void blendSteppedRowByRuns(const AlphaRuns& runs, const SteppedRow& stepped, RowTint tint,
                           SteppedRule rule) {
    if (stepped.pixels <= 0) return;
    const auto row = static_cast<std::size_t>(stepped.row);
    const AlphaRun* first = runs.runs.data() + runs.rowStarts[row];
    const AlphaRun* last = runs.runs.data() + runs.rowStarts[row + 1];
    // A row of one run (a wholly opaque tile, a clear band of sky) needs no search.
    if (last - first == 1) {
        drawRun(first->kind, stepped, 0, stepped.pixels, tint, rule);
        return;
    }
    const auto endOf = [&](const AlphaRun* run) {
        return run + 1 < last ? run[1].start : runs.width;
    };
    const bool rising = stepped.columns[stepped.pixels - 1] >= stepped.columns[0];
    // The run holding the first column is the last one starting at or before it; each next
    // column lies past the run before, in the way the columns go.
    int column = stepped.firstColumn + stepped.columns[0];
    const AlphaRun* run =
        std::upper_bound(first, last, column,
                         [](int at, const AlphaRun& next) { return at < next.start; }) -
        1;
    int n = 0;
    for (;;) {
        const int past = pastRun(stepped, rising, n, run->start, endOf(run));
        drawRun(run->kind, stepped, n, past - n, tint, rule);
        if (past == stepped.pixels) return;
        n = past;
        column = stepped.firstColumn + stepped.columns[n];
        if (rising) {
            ++run;
            while (endOf(run) <= column)
                ++run;
        } else {
            --run;
            while (run->start > column)
                --run;
        }
    }
}

}  // namespace platform_internal
