/*
 * Tests shapes for overlap and measures distances, answering the circle tests with 1 or 0. Both
 * circle tests find the point of the shape nearest the circle's centre and compare its distance
 * with the radius; merely touching does not count.
 */
#include "shared/overlap_tests.h"

#include <cmath>
#include <cstdint>

#include "platform/images.h"
#include "shared/game_state.h"

namespace {

// Squares and sums in double: coordinates from content files may be large enough that their
// squares overflow an Int.
double squared(double value) {
    return value * value;
}

double distanceSquared(double x1, double y1, double x2, double y2) {
    return squared(x2 - x1) + squared(y2 - y1);
}

}  // namespace

int rectCircleOverlap(int x, int y, int w, int h, int cx, int cy, int r) {
    // Clamping the centre to the rectangle gives the nearest point: for a 10 x 10 box at 0, 0 and
    // a centre at 13, 14 it is 10, 10, at distance 5, so r must exceed 5.
    double nx = cx;
    if (cx < x) {
        nx = x;
    } else if (cx > static_cast<double>(x) + w) {
        nx = static_cast<double>(x) + w;
    }
    double ny = cy;
    if (cy < y) {
        ny = y;
    } else if (cy > static_cast<double>(y) + h) {
        ny = static_cast<double>(y) + h;
    }
    return distanceSquared(cx, cy, nx, ny) < squared(r) ? 1 : 0;
}

int segmentCircleOverlap(float x1, float y1, float x2, float y2, float cx, float cy, float r) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double lengthSquared = dx * dx + dy * dy;
    // A segment of length 0 has no direction: its only point is its start.
    double t = 0.0;
    // t is the centre's projection along the segment, 0 at its start and 1 at its end.
    if (lengthSquared > 0.0) t = (dx * (cx - x1) + dy * (cy - y1)) / lengthSquared;
    // Written as a negation so that a NaN also becomes 0.
    if (!(t >= 0.0)) t = 0.0;
    if (t > 1.0) t = 1.0;
    const double px = x1 * (1.0 - t) + x2 * t;
    const double py = y1 * (1.0 - t) + y2 * t;
    // Stored whether or not the circle is hit.
    isectX = static_cast<float>(px);
    isectY = static_cast<float>(py);
    return std::sqrt(distanceSquared(cx, cy, px, py)) < r ? 1 : 0;
}

float calcDistance(float x1, float y1, float x2, float y2) {
    return static_cast<float>(std::sqrt(distanceSquared(x1, y1, x2, y2)));
}

float getDistance(float x1, float y1, float x2, float y2) {
    return calcDistance(x1, y1, x2, y2);
}

int imageRectsCollide(int image, float x, float y, int /*frame*/, float rx, float ry, float rw,
                      float rh) {
    return ImageRectCollide(image, x, y, rx, ry, rw, rh);
}
