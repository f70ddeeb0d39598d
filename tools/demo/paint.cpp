/*
 * Draws antialiased shapes into an image in stages. An Sdf gives the signed distance at a point,
 * maskOf samples it into a Mask of per-pixel coverage, and paint asks a Shader for the colour of
 * each covered pixel and passes both to blendPixel, which composites over what is there. Between
 * the stages a mask can be grown, blurred or moved. Shapes and shaders are closures that own their
 * inputs, so they nest freely and outlive the arguments they were built from. Boxes use picture
 * coordinates, while shapes and gradients are sampled at pixel centres, hence the 0.5f offsets.
 */
#include "demo/paint.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace demo {

namespace {

float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

uint8_t toByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

// Expects the stops in ascending order of `at`. Outside their range the end colours hold, so
// callers needn't clamp t. With stops at 0 and 0.5, t = 0.25 mixes them half and half; two stops
// at the same position make a hard step.
Rgba colourAlong(const std::vector<ColourStop>& stops, float t) {
    if (stops.empty()) return {};
    if (t <= stops.front().at) return stops.front().colour;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            const float local = span > 0 ? (t - stops[i - 1].at) / span : 1;
            return mix(stops[i - 1].colour, stops[i].colour, local);
        }
    }
    return stops.back().colour;
}

Box enlarged(Box box, int by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

// One pass of a box blur along rows (`alongRows`) or columns, window 2 * radius + 1.
Mask boxBlurPass(const Mask& source, int radius, bool alongRows) {
    Mask result(source.box);
    const int lines = alongRows ? source.box.height : source.box.width;
    const int length = alongRows ? source.box.width : source.box.height;
    const float window = static_cast<float>(2 * radius + 1);
    // Cells beyond the ends count as 0 but the divisor stays the full window, so coverage fades
    // out at the box's border.
    auto value = [&](int line, int i) {
        if (i < 0 || i >= length) return 0.0f;
        return alongRows ? source.cover[static_cast<size_t>(line) * length + i]
                         : source.cover[static_cast<size_t>(i) * lines + line];
    };
    for (int line = 0; line < lines; ++line) {
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += value(line, i);
        for (int i = 0; i < length; ++i) {
            const float average = sum / window;
            if (alongRows) {
                result.cell(i, line) = average;
            } else {
                result.cell(line, i) = average;
            }
            // Slides the window one cell instead of summing it anew, so the cost doesn't grow with
            // the radius. With radius 1, moving from cell 0 to cell 1 adds cell 2 and drops cell
            // -1.
            sum += value(line, i + radius + 1) - value(line, i - radius);
        }
    }
    return result;
}

}  // namespace

// Floor and ceil round outwards, also for negative coordinates. For x = 10.3, width 5 and margin 2
// the box runs from 8 to 18, so its width is 10.
Box boxAround(float x, float y, float width, float height, int margin) {
    const int left = static_cast<int>(std::floor(x)) - margin;
    const int top = static_cast<int>(std::floor(y)) - margin;
    const int right = static_cast<int>(std::ceil(x + width)) + margin;
    const int bottom = static_cast<int>(std::ceil(y + height)) + margin;
    return {left, top, right - left, bottom - top};
}

// Coverage is stored row by row and starts at 0. The box's width and height must not be negative.
Mask::Mask(Box box) : box(box), cover(static_cast<size_t>(box.width) * box.height, 0.0f) {}

float Mask::at(int x, int y) const {
    const int column = x - box.x;
    const int row = y - box.y;
    if (column < 0 || row < 0 || column >= box.width || row >= box.height) return 0;
    return cover[static_cast<size_t>(row) * box.width + column];
}

// Takes the new top left corner, not an offset; the coverage itself is unchanged.
Mask Mask::movedTo(int x, int y) const {
    Mask moved = *this;
    moved.box.x = x;
    moved.box.y = y;
    return moved;
}

Sdf circle(float cx, float cy, float radius) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

Sdf roundedBox(float x, float y, float width, float height, float radius) {
    const float cx = x + width / 2;
    const float cy = y + height / 2;
    // Half the size of the inner box that is left when the radius is taken off each side. The
    // radius should not exceed half the shorter side, or these turn negative.
    const float hx = width / 2 - radius;
    const float hy = height / 2 - radius;
    return [=](float px, float py) {
        const float qx = std::abs(px - cx) - hx;
        const float qy = std::abs(py - cy) - hy;
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        // The first term counts outside the inner box, the second inside it. For a 20 by 10 box
        // with radius 3, the centre gives 0 - 2 - 3 = -5, the distance to the nearest edge.
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Sdf polygon(std::vector<Point> points) {
    return [points = std::move(points)](float px, float py) {
        float nearest = 1e30f;
        bool inside = false;
        // j trails i and starts at the last point, which closes the outline without repeating the
        // first point. With no points the loop never runs and the distance stays huge, so nothing
        // is covered.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point a = points[j];
            const Point b = points[i];
            const float ex = b.x - a.x;
            const float ey = b.y - a.y;
            const float wx = px - a.x;
            const float wy = py - a.y;
            // Projects the point onto the edge and clamps to its ends, so corners are measured
            // correctly.
            const float t = clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey));
            nearest = std::min(nearest, std::hypot(wx - ex * t, wy - ey * t));
            // Counts edges crossed to the right of the point; an odd count means inside. The first
            // test also rules out horizontal edges, so ey is not 0 in the division.
            if ((a.y > py) != (b.y > py) && px < a.x + (py - a.y) * ex / ey) inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

Sdf unite(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) {
        return std::min(a(x, y), b(x, y));
    };
}

Sdf subtract(Sdf shape, Sdf cut) {
    return [shape = std::move(shape), cut = std::move(cut)](float x, float y) {
        // Negating the cut's distance swaps its inside and outside, and the max keeps only what
        // lies in both.
        return std::max(shape(x, y), -cut(x, y));
    };
}

Sdf grow(Sdf shape, float by) {
    return [shape = std::move(shape), by](float x, float y) { return shape(x, y) - by; };
}

Sdf outline(Sdf shape, float width) {
    return [shape = std::move(shape), width](float x, float y) {
        return std::abs(shape(x, y)) - width / 2;
    };
}

Mask maskOf(Box box, const Sdf& shape) {
    Mask mask(box);
    for (int row = 0; row < box.height; ++row) {
        for (int column = 0; column < box.width; ++column) {
            const float d = shape(box.x + column + 0.5f, box.y + row + 0.5f);
            // Turns distance into a ramp one pixel wide: d = -0.5 gives 1, the edge itself 0.5 and
            // d = 0.5 gives 0.
            mask.cell(column, row) = clamp01(0.5f - d);
        }
    }
    return mask;
}

Mask grown(const Mask& mask, int radius) {
    Mask result(enlarged(mask.box, radius));
    for (int row = 0; row < result.box.height; ++row) {
        for (int column = 0; column < result.box.width; ++column) {
            const int x = result.box.x + column;
            const int y = result.box.y + row;
            float most = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    // Keeps the neighbourhood round: with radius 2, offset (2, 0) counts but (2,
                    // 1) does not, as 5 > 4.
                    if (dx * dx + dy * dy > radius * radius) continue;
                    most = std::max(most, mask.at(x + dx, y + dy));
                }
            }
            result.cell(column, row) = most;
        }
    }
    return result;
}

Mask blurred(const Mask& mask, int radius) {
    // Two box passes each way come close to a Gaussian.
    Mask wide(enlarged(mask.box, 2 * radius));
    // Each of the two rounds spreads coverage by `radius`, so the copy needs a border of twice
    // that or the soft edge would be cut off.
    for (int row = 0; row < wide.box.height; ++row) {
        for (int column = 0; column < wide.box.width; ++column) {
            wide.cell(column, row) = mask.at(wide.box.x + column, wide.box.y + row);
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        wide = boxBlurPass(boxBlurPass(wide, radius, true), radius, false);
    }
    return wide;
}

Rgba mix(Rgba a, Rgba b, float t) {
    t = clamp01(t);
    auto channel = [t](uint8_t from, uint8_t to) {
        return toByte(static_cast<float>(from) + (static_cast<float>(to) - from) * t);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

Rgba lighter(Rgba colour, float t) {
    return mix(colour, {255, 255, 255, colour.a}, t);
}

Rgba darker(Rgba colour, float t) {
    return mix(colour, {0, 0, 0, colour.a}, t);
}

Rgba withAlpha(Rgba colour, float alpha) {
    colour.a = toByte(alpha * 255);
    return colour;
}

Shader solid(Rgba colour) {
    return [colour](int, int) { return colour; };
}

Shader linearGradient(Point from, Point to, std::vector<ColourStop> stops) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // The floor avoids dividing by zero when both points coincide; t is then 0 everywhere.
    const float lengthSquared = std::max(dx * dx + dy * dy, 1e-6f);
    return [=, stops = std::move(stops)](int x, int y) {
        const float t = ((x + 0.5f - from.x) * dx + (y + 0.5f - from.y) * dy) / lengthSquared;
        return colourAlong(stops, t);
    };
}

Shader verticalGradient(float top, float bottom, std::vector<ColourStop> stops) {
    return linearGradient({0, top}, {0, bottom}, std::move(stops));
}

// Pixels beyond the radius take the last stop's colour. The radius must not be 0.
Shader radialGradient(Point centre, float radius, std::vector<ColourStop> stops) {
    return [=, stops = std::move(stops)](int x, int y) {
        return colourAlong(stops, std::hypot(x + 0.5f - centre.x, y + 0.5f - centre.y) / radius);
    };
}

Shader bevelled(Sdf shape, Shader base, float width, float strength) {
    return [=, shape = std::move(shape), base = std::move(base)](int x, int y) {
        const Rgba colour = base(x, y);
        const float px = x + 0.5f;
        const float py = y + 0.5f;
        const float depth = -shape(px, py);
        // Pixels deeper than the rim keep the base colour, which also saves the four extra shape
        // evaluations below.
        if (depth >= width) return colour;
        // Differences across the pixel give the direction in which distance grows, which is
        // outwards. Where they cancel out, as at a circle's centre, there is no direction to
        // light.
        const float gx = shape(px + 1, py) - shape(px - 1, py);
        const float gy = shape(px, py + 1) - shape(px, py - 1);
        const float length = std::hypot(gx, gy);
        if (length < 1e-6f) return colour;
        // The outward normal against light falling from the top left.
        const float facing = (-0.6f * gx - 0.8f * gy) / length;
        // Strongest at the edge, fading to nothing at `width`. A top edge faces the light at 0.8,
        // so strength 0.5, depth 1 and width 4 give 0.5 * 0.8 * 0.75 = 0.3 towards white; a bottom
        // edge gets the same towards black. The max holds antialiased pixels just outside the edge
        // at full strength.
        const float amount = strength * facing * (1 - std::max(depth, 0.0f) / width);
        return amount > 0 ? lighter(colour, amount) : darker(colour, -amount);
    };
}

void blendPixel(RgbaImage& image, int x, int y, Rgba colour, float coverage) {
    if (!image.contains(x, y)) return;
    const float source = colour.a / 255.0f * clamp01(coverage);
    // Besides saving work, this keeps alpha above 0 for the division below.
    if (source <= 0) return;
    const Rgba below = image.pixel(x, y);
    const float under = below.a / 255.0f * (1 - source);
    const float alpha = source + under;
    auto channel = [&](uint8_t top, uint8_t bottom) {
        // Weights each colour by its share of the result, then divides by alpha to get back to
        // straight alpha. Over a fully transparent pixel `under` is 0, so its hidden colour
        // doesn't bleed in.
        return toByte((top * source + bottom * under) / alpha);
    };
    image.setPixel(x, y,
                   {channel(colour.r, below.r), channel(colour.g, below.g),
                    channel(colour.b, below.b), toByte(alpha * 255)});
}

void paint(RgbaImage& image, const Mask& mask, const Shader& shader, float opacity) {
    for (int row = 0; row < mask.box.height; ++row) {
        const int y = mask.box.y + row;
        if (y < 0 || y >= image.height) continue;
        for (int column = 0; column < mask.box.width; ++column) {
            const int x = mask.box.x + column;
            const float cover = mask.cover[static_cast<size_t>(row) * mask.box.width + column];
            // Skips uncovered and off-picture pixels before the shader runs, since shaders can be
            // costly.
            if (cover <= 0 || x < 0 || x >= image.width) continue;
            blendPixel(image, x, y, shader(x, y), cover * opacity);
        }
    }
}

void fillShape(RgbaImage& image, Box box, const Sdf& shape, const Shader& shader, float opacity) {
    paint(image, maskOf(box, shape), shader, opacity);
}

void paintShadow(RgbaImage& image, const Mask& mask, int dx, int dy, int softness, float opacity) {
    const Mask soft = blurred(mask, softness);
    // The blurred box is larger than the mask's, so the offset is added to its own corner. Call
    // this before painting the shape itself, or the shadow lands on top of it.
    paint(image, soft.movedTo(soft.box.x + dx, soft.box.y + dy), solid({0, 0, 0, 255}), opacity);
}

}  // namespace demo
