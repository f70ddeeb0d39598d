/*
 * Keeps short-lived rectangles, texts and lines in shapeList and draws them. The addShape
 * functions build a Shape through its Create function and append it; updateShapes then ages, draws
 * and drops them once per frame. The three draw methods all go through drawPlaced and differ only
 * in the zoom, the offset and whether a text keeps its own position. Shapes are drawn in the order
 * they were added, so later ones land on top.
 */
#include "shared/overlay_shapes.h"

#include "platform/graphics.h"
#include "platform/numbers.h"
#include "shared/camera_state.h"
#include "shared/draw_helpers.h"

namespace {

// Places the shape at (position x zoom + offset); a plain text ignores both.
void drawPlaced(const Shape& shape, float zoom, float offsetX, float offsetY, bool plainText) {
    SetColor(shape.colorR, shape.colorG, shape.colorB);
    const float x = shape.x * zoom + offsetX;
    const float y = shape.y * zoom + offsetY;
    switch (shape.kind) {
        case kShapeRect:
            drawBox(toInt(x), toInt(y), toInt(shape.width * zoom), toInt(shape.height * zoom), 0);
            break;
        case kShapeText:
            if (plainText) {
                DrawText(shape.text, shape.x, shape.y);
            } else {
                DrawText(shape.text, x, y);
            }
            break;
        case kShapeLine:
            DrawLine(x, y, shape.x2 * zoom + offsetX, shape.y2 * zoom + offsetY);
            break;
        default:
            break;
    }
}

// Fills in what the three kinds share. The colour numbers are worked out here once, so changing
// color afterwards has no effect until setShapeColor runs again.
Shape createShape(int kind, float x, float y, int duration, const std::string& color,
                  int absolute) {
    Shape shape;
    shape.kind = kind;
    shape.x = x;
    shape.y = y;
    shape.duration = duration;
    shape.color = color;
    shape.absolute = absolute;
    shape.setShapeColor();
    return shape;
}

}  // namespace

void Shape::update() {
    ++seq;
}

// The scroll is subtracted after zooming, so it counts zoomed pixels: x 300 at camZoom 0.5 with
// xScr 40 lands at 110. An absolute text stays at its own x and y, while absolute rectangles and
// lines still scale by camZoom.
void Shape::draw() const {
    if (absolute == 1) {
        drawPlaced(*this, camZoom, 0, 0, true);
    } else {
        drawPlaced(*this, camZoom, -xScr, -yScr, false);
    }
}

void Shape::drawEditor() const {
    if (absolute == 1) {
        drawPlaced(*this, 1, 0, 0, true);
    } else {
        drawPlaced(*this, 1, xScr, yScr, false);
    }
}

void Shape::drawAniEditor() const {
    if (absolute == 1) {
        drawPlaced(*this, 1, 0, 0, true);
    } else {
        drawPlaced(*this, 1, xScr, yScr, true);
    }
}

void Shape::setShapeColor() {
    struct Named {
        const char* name;
        int r, g, b;
    };
    static constexpr Named kColors[] = {
        {"blue", 0, 0, 255},     {"red", 255, 0, 0},      {"green", 0, 255, 0},
        {"yellow", 255, 255, 0}, {"orange", 255, 138, 0}, {"grey", 150, 150, 150},
        {"pink", 255, 0, 255},   {"black", 0, 0, 0},
    };
    // White is set before the search, so a name without an entry leaves it standing.
    colorR = colorG = colorB = 255;
    for (const Named& named : kColors) {
        if (color == named.name) {
            colorR = named.r;
            colorG = named.g;
            colorB = named.b;
        }
    }
}

Shape Shape::CreateRect(float x, float y, int width, int height, int duration,
                        const std::string& color, int absolute) {
    Shape shape = createShape(kShapeRect, x, y, duration, color, absolute);
    shape.width = width;
    shape.height = height;
    return shape;
}

Shape Shape::CreateText(const std::string& text, float x, float y, int duration,
                        const std::string& color, int absolute) {
    Shape shape = createShape(kShapeText, x, y, duration, color, absolute);
    shape.text = text;
    return shape;
}

Shape Shape::CreateLine(float x, float y, float x2, float y2, int duration,
                        const std::string& color, int absolute) {
    Shape shape = createShape(kShapeLine, x, y, duration, color, absolute);
    shape.x2 = x2;
    shape.y2 = y2;
    return shape;
}

void addShapeRect(float x, float y, int width, int height, int duration, const std::string& color,
                  int absolute) {
    shapeList.push_back(Shape::CreateRect(x, y, width, height, duration, color, absolute));
}

void addShapeLine(float x, float y, float x2, float y2, int duration, const std::string& color,
                  int absolute) {
    shapeList.push_back(Shape::CreateLine(x, y, x2, y2, duration, color, absolute));
}

void addShapeText(const std::string& text, float x, float y, int duration, const std::string& color,
                  int absolute) {
    shapeList.push_back(Shape::CreateText(text, x, y, duration, color, absolute));
}

void updateShapes() {
    for (auto it = shapeList.begin(); it != shapeList.end();) {
        // The frame is counted and drawn before the test, so a duration of 1, 0 or less still
        // shows once; a duration of 3 is drawn with seq 1, 2 and 3, then erased.
        it->update();
        it->draw();
        if (it->seq >= it->duration) {
            // erase returns the next element, so the loop steps on by itself only when nothing was
            // removed.
            it = shapeList.erase(it);
        } else {
            ++it;
        }
    }
}

void resetShapes() {
    shapeList.clear();
}
