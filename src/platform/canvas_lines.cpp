#include "platform/canvas_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform_internal {
namespace {

// A walk longer than this is cut to the output first: its points off the output would cost
// time and memory for nothing, and from so far off the walk's start hardly matters.
constexpr int kLongestWalk = 1 << 16;

// The points on the output of the walk from (x1, y1) to (x2, y2), both ends included: along the
// longer side one pixel a step, along the shorter one a pixel whenever the error term has not
// gone below zero. The walk starts at the line's own end, not where it enters the output, as the
// window's renderer walks it.
std::vector<SDL_FPoint> walkedPoints(SDL_Renderer* renderer, int x1, int y1, int x2, int y2) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const SDL_Rect output{0, 0, width, height};
    if (std::max(std::abs(x2 - x1), std::abs(y2 - y1)) > kLongestWalk &&
        SDL_IntersectRectAndLine(&output, &x1, &y1, &x2, &y2) == SDL_FALSE) {
        return {};
    }
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const bool alongX = dx >= dy;
    const int longer = alongX ? dx : dy;
    const int shorter = alongX ? dy : dx;
    const int stepX = x1 > x2 ? -1 : 1;
    const int stepY = y1 > y2 ? -1 : 1;
    std::vector<SDL_FPoint> points;
    int error = 2 * shorter - longer;
    int x = x1;
    int y = y1;
    for (int n = 0; n <= longer; ++n) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            points.push_back({static_cast<float>(x), static_cast<float>(y)});
        if (error < 0) {
            error += 2 * shorter;
            (alongX ? x : y) += alongX ? stepX : stepY;
        } else {
            error += 2 * (shorter - longer);
            x += stepX;
            y += stepY;
        }
    }
    return points;
}

// The nearest pixel, for ends of any size: ends beyond 2^29 pixels (or not numbers) are taken
// there, which keeps every span of the walk inside an int.
int pixelOf(float position) {
    constexpr float kFar = static_cast<float>(1 << 29);
    if (!(position > -kFar)) return -(1 << 29);
    if (!(position < kFar)) return 1 << 29;
    return static_cast<int>(std::round(position));
}

}  // namespace

void drawLineAsWindowDoes(SDL_Renderer* renderer, SDL_FPoint a, SDL_FPoint b) {
    if (a.x == b.x) {
        const float top = std::min(a.y, b.y);
        const SDL_FRect column{a.x, top, 1.0f, std::max(a.y, b.y) - top + 1.0f};
        SDL_RenderFillRectF(renderer, &column);
        return;
    }
    if (a.y == b.y) {
        const float left = std::min(a.x, b.x);
        const SDL_FRect row{left, a.y, std::max(a.x, b.x) - left + 1.0f, 1.0f};
        SDL_RenderFillRectF(renderer, &row);
        return;
    }
    const std::vector<SDL_FPoint> points =
        walkedPoints(renderer, pixelOf(a.x), pixelOf(a.y), pixelOf(b.x), pixelOf(b.y));
    if (!points.empty())
        SDL_RenderDrawPointsF(renderer, points.data(), static_cast<int>(points.size()));
}

}  // namespace platform_internal
