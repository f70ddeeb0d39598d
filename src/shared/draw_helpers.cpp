/*
 * Draws boxes, texts, ellipses, labels, fitted images and the screen fade, mostly in whatever
 * colour and blend the caller has set. Two values last between calls: the placeholder image's
 * handle and the alpha the fade has reached. drawTextInRange puts the caller's colour back and
 * fadeScreen the caller's alpha, whereas drawLabel leaves its text colour set.
 */
#include "shared/draw_helpers.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/message_box.h"
#include "shared/resource_images.h"

namespace {

// More segments than this add nothing on a 1024 x 768 screen.
constexpr int kMaxEllipseSegments = 4096;
constexpr int kFadeTileSpacing = 40;

int ellipseSegments(float rx, float ry) {
    // The count grows with the size: radii of 100 and 50 give 150, cut to 148. A multiple of 4
    // puts points at 90, 180 and 270 degrees, so the outline reaches all four sides of its box.
    const int n = std::clamp(toInt(std::fabs(rx) + std::fabs(ry)), 12, kMaxEllipseSegments);
    return n - n % 4;
}

}  // namespace

void drawBox(int x, int y, int w, int h, int filled) {
    if (filled != 0) {
        DrawRect(x, y, w, h);
        return;
    }
    DrawImageRect(lineHImage, x, y, w, 1);
    DrawImageRect(lineHImage, x, y + h, w, 1);
    DrawImageRect(lineVImage, x, y, 1, h);
    DrawImageRect(lineVImage, x + w, y, 1, h);
}

void drawBoxOutline(int x, int y, int w, int h) {
    drawBox(x, y, w, h, 0);
}

void drawTextAt(float x, float y, const std::string& text) {
    DrawText(text, x, y);
}

void drawTextInRange(float x, float y, const std::string& text, int value, int low, int high,
                     int colorIndex) {
    const bool unset = value == 0 && low == -999;
    if (value < low || value > high || unset) {
        DrawText(text, x, y);
        return;
    }
    int r = 0, g = 0, b = 0;
    GetColor(r, g, b);
    setColorByIndex(colorIndex);
    DrawText(text, x, y);
    SetColor(r, g, b);
}

void drawTextInRangeAt(const std::string& text, float x, float y, int value, int low, int high,
                       int colorIndex) {
    drawTextInRange(x, y, text, value, low, high, colorIndex);
}

void drawEllipse(float x, float y, float w, float h) {
    const double rx = w * 0.5, ry = h * 0.5;
    const double cx = x + rx, cy = y + ry;
    const int n = ellipseSegments(static_cast<float>(rx), static_cast<float>(ry));
    double lastX = cx + rx, lastY = cy;
    for (int i = 1; i <= n; ++i) {
        // Worked out from i instead of summed, so rounding errors do not pile up and the last
        // point, at 360 degrees, closes the outline.
        const double angle = i * 360.0 / n;
        const double nextX = cx + rx * Cos(angle);
        // Screen y grows downwards, hence the minus: the outline runs anticlockwise from the
        // rightmost point.
        const double nextY = cy - ry * Sin(angle);
        DrawLine(static_cast<float>(lastX), static_cast<float>(lastY), static_cast<float>(nextX),
                 static_cast<float>(nextY));
        lastX = nextX;
        lastY = nextY;
    }
}

void drawLabel(const std::string& text, float x, float y, int r, int g, int b) {
    SetColor(0, 0, 0);
    // The plate starts 3 pixels left of the text and is 7 wider, which leaves 4 on the right.
    DrawRect(x - 3, y - 4, static_cast<float>(DefaultTextWidth(text) + 7), 32);
    SetColor(r, g, b);
    DrawText(text, x, y);
}

int missingImage() {
    if (missingImageHandle == 0) {
        missingImageHandle = LoadImage("gfx/stuff/missing.png", kImageMasked | kImageFiltered);
    }
    return missingImageHandle;
}

void drawImageInBox(int image, float x, float y, float w, float h) {
    // An image that fits is drawn at the box's top-left corner, not centred.
    if (ImageWidth(image) <= w && ImageHeight(image) <= h) {
        DrawImage(image, x, y);
        return;
    }
    drawImageFit(image, x, y, w, h);
}

void drawImageFit(int image, float x, float y, float w, float h) {
    const float iw = static_cast<float>(ImageWidth(image));
    const float ih = static_cast<float>(ImageHeight(image));
    // Guards the divisions below against an image without a size.
    if (iw <= 0 || ih <= 0) return;
    float width = w;
    float height = ih * w / iw;
    if (h > 0) {
        // The height is fitted first, then the width if that came out too wide: a 200 x 100 image
        // in a 100 x 100 box becomes 200 x 100, then 100 x 50.
        height = h;
        width = iw * h / ih;
        if (width > w) {
            width = w;
            height = ih * w / iw;
        }
    }
    DrawImageRect(image, x, y, width, height);
}

void fadeScreen(int direction, float speed) {
    Print("speed=" + floatText(speed));
    // A speed of 0 or less fades in a single step rather than dividing by it.
    const float alphaAdd = speed > 0 ? 1.0f / speed : 1.0f;
    Print("alpha add: " + floatText(alphaAdd));
    if (fadeAlpha <= 0) Print("start transparent");
    // A speed of 30 moves the alpha by 1/30, so a full fade takes about 30 calls; the clamp lets
    // further calls hold the end state.
    fadeAlpha = std::clamp(fadeAlpha + (direction == 1 ? alphaAdd : -alphaAdd), 0.0f, 1.0f);
    const float previousAlpha = GetAlpha();
    SetAlpha(fadeAlpha);
    // Gives 26 columns and 20 rows, the last ones starting at 1000 and 760. The spacing has to
    // suit the size of boxImage: gaps would stay clear, and overlaps would be blended twice.
    for (int y = 0; y < 768; y += kFadeTileSpacing) {
        for (int x = 0; x < 1024; x += kFadeTileSpacing)
            DrawImage(boxImage, x, y);
    }
    SetAlpha(previousAlpha);
}

void resetDrawHelpers() {
    missingImageHandle = 0;
    fadeAlpha = 0.0f;
}
