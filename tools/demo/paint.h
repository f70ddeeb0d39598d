#pragma once
// Drawing on pictures in memory: shapes described by signed distances, coverage masks, shaders
// for gradients and bevels, and over-compositing with straight alpha.

#include <functional>
#include <vector>

#include "contentkit/png_writer.h"

namespace demo {

using contentkit::Rgba;
using contentkit::RgbaImage;

struct Point {
    float x = 0;
    float y = 0;
};

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The whole-pixel box that holds the area (x, y, width, height) with `margin` pixels to spare:
// where a shape needs to be evaluated at all.
Box boxAround(float x, float y, float width, float height, int margin = 2);

// How much of each pixel a shape or a text covers, 0 to 1, over a box of the picture.
struct Mask {
    Box box;
    std::vector<float> cover;

    Mask() = default;
    explicit Mask(Box box);
    // 0 outside the box; x and y are picture coordinates.
    float at(int x, int y) const;
    float& cell(int column, int row) {
        return cover[static_cast<size_t>(row) * box.width + column];
    }
    Mask movedTo(int x, int y) const;
};

// The signed distance in pixels from a point to the edge of a shape, negative inside.
using Sdf = std::function<float(float x, float y)>;
// The colour of a painted area at a pixel of the picture.
using Shader = std::function<Rgba(int x, int y)>;

// A shape that covers the whole of whatever box it is painted in.
inline const Sdf kEverywhere = [](float, float) { return -1.0f; };
Sdf circle(float cx, float cy, float radius);
Sdf roundedBox(float x, float y, float width, float height, float radius);
Sdf polygon(std::vector<Point> points);
Sdf unite(Sdf a, Sdf b);
Sdf subtract(Sdf shape, Sdf cut);
Sdf grow(Sdf shape, float by);
// A band `width` wide centred on the shape's edge.
Sdf outline(Sdf shape, float width);

Mask maskOf(Box box, const Sdf& shape);
// Every pixel within `radius` of a covered pixel is covered as much as its neighbour.
Mask grown(const Mask& mask, int radius);
Mask blurred(const Mask& mask, int radius);

struct ColourStop {
    float at = 0;  // 0 to 1 along the gradient
    Rgba colour;
};

Rgba mix(Rgba a, Rgba b, float t);
Rgba lighter(Rgba colour, float t);
Rgba darker(Rgba colour, float t);
Rgba withAlpha(Rgba colour, float alpha);

Shader solid(Rgba colour);
Shader linearGradient(Point from, Point to, std::vector<ColourStop> stops);
Shader verticalGradient(float top, float bottom, std::vector<ColourStop> stops);
Shader radialGradient(Point centre, float radius, std::vector<ColourStop> stops);
// Lights the rim of `shape`, `width` pixels deep, as if lit from the top left: a raised edge
// with a positive `strength`, a recessed one with a negative strength.
Shader bevelled(Sdf shape, Shader base, float width, float strength);

void blendPixel(RgbaImage& image, int x, int y, Rgba colour, float coverage);
void paint(RgbaImage& image, const Mask& mask, const Shader& shader, float opacity = 1);
void fillShape(RgbaImage& image, Box box, const Sdf& shape, const Shader& shader,
               float opacity = 1);
// A soft shadow of the mask, offset by (dx, dy).
void paintShadow(RgbaImage& image, const Mask& mask, int dx, int dy, int softness, float opacity);

}  // namespace demo
