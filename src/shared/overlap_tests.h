#pragma once
// Overlap and distance tests of rectangles, circles and segments. Results are 1 (true) or 0.
// The rectangle and circle tests are inline: the contact loops call them for every pair.
#include <cstdint>

// Results of the segment test.
inline float isectX = 0.0f;  // closest segment point of the last segmentCircleOverlap
inline float isectY = 0.0f;  // its y

// Edges that touch count as overlapping.
inline int rectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
    const std::int64_t left1 = x1, top1 = y1, left2 = x2, top2 = y2;
    if (left1 > left2 + w2 || left1 + w1 < left2) return 0;
    if (top1 > top2 + h2 || top1 + h1 < top2) return 0;
    return 1;
}

// Circles that only touch do not overlap. Squares and sums in double: coordinates from content
// files may be large enough that their squares overflow an Int.
inline int circlesOverlap(int x1, int y1, int r1, int x2, int y2, int r2) {
    const double reach = static_cast<double>(r1) + r2;
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    return dx * dx + dy * dy < reach * reach ? 1 : 0;
}
int rectCircleOverlap(int x, int y, int w, int h, int cx, int cy, int r);
// Also leaves the point of the segment closest to the centre in isectX, isectY.
int segmentCircleOverlap(float x1, float y1, float x2, float y2, float cx, float cy, float r);
float calcDistance(float x1, float y1, float x2, float y2);
float getDistance(float x1, float y1, float x2, float y2);
// 1 when an opaque pixel of the image drawn at (x, y) lies inside the rectangle.
int imageRectsCollide(int image, float x, float y, int frame, float rx, float ry, float rw,
                      float rh);
