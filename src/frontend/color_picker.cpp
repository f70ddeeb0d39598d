/*
 * Runs and draws a colour picker panel whose working colour is hue, saturation and brightness;
 * red, green and blue are derived from those at the start of each update. A drag changes the
 * working colour after that step, so the derived channels follow one update later. Create has to
 * run before render, because the field, the hue bar and the OK button are painted from the two
 * ramp images it builds. Zones hold positions relative to the panel, so the mouse is shifted into
 * panel coordinates before they are tested, and drawing adds the panel position back.
 */
#include "frontend/editor_widgets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/input.h"

namespace {

// One pixel for each alpha value from 0 to 255; drawGradientImage uses the pixel index as the
// alpha, so a longer ramp would spill into the colour bits.
constexpr int kRampSize = 256;
constexpr float kHueStep = 360.0f / kRampSize;  // degrees per pixel of the hue ramp
// The 256 pixels have offsets 0 to 255, so dividing by 255 lets the last pixel reach exactly 1.
constexpr float kFieldSpan = 255.0f;            // mouse pixels across the field and the bar
constexpr float kHighestHue = 359.0f;
constexpr int kBackgroundGrey = 188;
constexpr float kBackgroundAlpha = 0.75f;
constexpr int kBackgroundWidth = 400;
constexpr int kBackgroundHeight = 272;
constexpr int kBackgroundMargin = 8;
constexpr int kValueRowStep = 20;
constexpr int kValueBarWidth = 33;
constexpr int kValueBarHeight = 16;
constexpr int kValueBarOffset = 12;
constexpr int kSwatchSize = 48;
constexpr int kSwatchX = 329;
constexpr int kValuesY = 73;
// The reach of a marker to either side of its centre, not its full width.
constexpr int kMarkerSize = 5;

// Truncates and does not round: 0.5 gives 127, and only a full 1.0 gives 255.
int channelOf(float unit) {
    return static_cast<int>(unit * 255.0f);
}

// The panel draws with its own colours; whatever was drawing before carries on as it was.
class DrawingStateKept {
  public:
    DrawingStateKept() : alpha_(GetAlpha()), blend_(GetBlend()), rotation_(GetRotation()) {
        GetColor(r_, g_, b_);
        GetScale(sx_, sy_);
    }
    ~DrawingStateKept() {
        SetColor(r_, g_, b_);
        SetAlpha(alpha_);
        SetBlend(blend_);
        SetRotation(rotation_);
        SetScale(sx_, sy_);
    }
    DrawingStateKept(const DrawingStateKept&) = delete;
    DrawingStateKept& operator=(const DrawingStateKept&) = delete;

  private:
    int r_ = 0, g_ = 0, b_ = 0;
    float alpha_;
    int blend_;
    float rotation_;
    float sx_ = 1.0f, sy_ = 1.0f;
};

// Fills the whole rectangle in black; the border is what stays visible once the contents are drawn
// inside it. It must therefore come before the contents, and it leaves black as the drawing
// colour, so callers set their own afterwards.
void drawFrame(int x, int y, int width, int height) {
    SetColor(0, 0, 0);
    DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
             static_cast<float>(height));
}

// A ramp image 256 x 1 turned a quarter clockwise about its corner, so that its left end is at
// the top: drawn from the right edge of the area it covers.
void drawRampDownwards(int image, int x, int y, int width, int height) {
    // The turned image runs along its width downwards, which is why height and width are swapped
    // in the call. An area at x 10 that is 33 wide is drawn from x 43 and extends back to the
    // left.
    SetRotation(90.0f);
    DrawImageRect(image, static_cast<float>(x + width), static_cast<float>(y),
                  static_cast<float>(height), static_cast<float>(width));
    SetRotation(0.0f);
}

}  // namespace

TColorPicker::~TColorPicker() {
    FreeImage(gradientImage);
    FreeImage(hueImage);
}

// Frees the pair from an earlier call before building the new one, so repeated calls do not pile
// up images.
TColorPicker& TColorPicker::Create() {
    FreeImage(gradientImage);
    FreeImage(hueImage);
    gradientImage = drawGradientImage();
    hueImage = drawHueImage();
    return *this;
}

// White with alpha rising from 0 at the left to 255 at the right. Being white, it takes on
// whatever drawing colour is set, so one image serves for the white, hue and black layers and for
// the sheen on the button.
int TColorPicker::drawGradientImage() {
    const int image = CreateImage(kRampSize, 1, kImageFiltered);
    Pixmap pixels = ImagePixels(image);
    for (int i = 0; i < kRampSize; ++i)
        pixels.setPixel(i, 0, 0xFFFFFF00u | static_cast<std::uint32_t>(i));
    WriteImagePixels(image, pixels);
    return image;
}

// Fully saturated, fully bright colours along the hue circle, all opaque. Pixel 64 stands at 90
// degrees, and the last one at about 358.6, just short of coming round to red again.
int TColorPicker::drawHueImage() {
    const int image = CreateImage(kRampSize, 1, kImageFiltered);
    Pixmap pixels = ImagePixels(image);
    for (int i = 0; i < kRampSize; ++i) {
        float r = 0.0f, g = 0.0f, b = 0.0f;
        HSBtoRGB(static_cast<float>(i) * kHueStep, 1.0f, 1.0f, r, g, b);
        pixels.setPixel(i, 0,
                        static_cast<std::uint32_t>(channelOf(r)) << 24 |
                            static_cast<std::uint32_t>(channelOf(g)) << 16 |
                            static_cast<std::uint32_t>(channelOf(b)) << 8 | 0xFFu);
    }
    WriteImagePixels(image, pixels);
    return image;
}

void TColorPicker::update(int x, int y, int click) {
    xPos = x;
    yPos = y;
    // HSBtoRGB leaves its outputs untouched when the hue is not finite, so they start from the
    // present colour and not from zero.
    float r = static_cast<float>(red) / 255.0f;
    float g = static_cast<float>(green) / 255.0f;
    float b = static_cast<float>(blue) / 255.0f;
    HSBtoRGB(hue, saturation, brightness, r, g, b);
    red = channelOf(r);
    green = channelOf(g);
    blue = channelOf(b);
    const int mx = MouseX() - xPos;
    const int my = MouseY() - yPos;
    // The over flags must be fresh before the click and drag tests below, which read them.
    for (TZone* zone : {&sbZone, &hZone, &buttonZone, &lastRGBbutton, &lastTileRGBbutton})
        zone->update(mx, my);
    // The OK signal lasts for one update; the caller has to read it before the next call clears
    // it.
    buttonClicked = 0;
    if (click == 1) {
        if (lastRGBbutton.over == 1) {
            // setFromRGB calls update again with a click of 0, so the nested call cannot come back
            // here. The channels already match the recalled colour when it returns.
            setFromRGB(lastRed, lastGreen, lastBlue);
        } else if (lastTileRGBbutton.over == 1) {
            setFromRGB(lastTileRed, lastTileGreen, lastTileBlue);
        }
        if (buttonZone.over == 1) {
            buttonClicked = 1;
            // Confirming stores the channels derived in this call, which makes the confirmed
            // colour the one the "last" button recalls.
            lastRed = red;
            lastGreen = green;
            lastBlue = blue;
        }
    }
    if (MouseDown(1) == 0) {
        dragZone = nullptr;
        return;
    }
    // A drag keeps to the zone it started in, wherever the mouse goes.
    if (dragZone == &sbZone || (dragZone == nullptr && sbZone.over == 1)) {
        // Offsets of 51 pixels right and 51 down give saturation 0.2 and brightness 0.8. During a
        // drag the mouse may be far outside the field, and the clamp then holds the value at the
        // edge. With no drag under way, a button already held when the mouse enters the zone
        // starts one too.
        saturation = clamp(static_cast<float>(mx - sbZone.x) / kFieldSpan, 0.0f, 1.0f);
        brightness = clamp(1.0f - static_cast<float>(my - sbZone.y) / kFieldSpan, 0.0f, 1.0f);
        dragZone = &sbZone;
    } else if (dragZone == &hZone || (dragZone == nullptr && hZone.over == 1)) {
        // The bottom of the bar gives 359 and not 360, which HSBtoRGB would wrap round to 0.
        hue = clamp(static_cast<float>(my - hZone.y) / kFieldSpan * kHighestHue, 0.0f, kHighestHue);
        dragZone = &hZone;
    }
}

float TColorPicker::clamp(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

void TColorPicker::render() const {
    // It needs a name: an unnamed temporary would be destroyed at the end of this line and put the
    // old state back before anything was drawn.
    const DrawingStateKept kept;
    SetBlend(kBlendAlpha);
    SetAlpha(1.0f);
    SetScale(1.0f, 1.0f);
    SetRotation(0.0f);
    // The background goes first because it covers the whole panel, and the markers go last so that
    // they lie on top of the field and the bar.
    renderBackground();
    renderColorBox(xPos, yPos);
    // The x passed here is the bar's own left edge, while y is the top of the panel; renderHueBox
    // adds the zone's y itself.
    renderHueBox(xPos + hZone.x, yPos);
    renderSelectedColor(xPos + kSwatchX, yPos, kSwatchSize, kSwatchSize);
    renderValues(xPos + kSwatchX, yPos + kValuesY);
    renderButton();
    renderSBMarker();
    renderHMarker();
}

void TColorPicker::renderBackground() const {
    const auto left = static_cast<float>(xPos - kBackgroundMargin);
    const auto top = static_cast<float>(yPos - kBackgroundMargin);
    // The lines run on the last pixel inside the rectangle: with xPos at 100, left is 92 and right
    // is 491. Light top and left edges against dark bottom and right ones make the panel look
    // raised.
    const auto right = left + kBackgroundWidth - 1;
    const auto bottom = top + kBackgroundHeight - 1;
    SetAlpha(kBackgroundAlpha);
    SetColor(kBackgroundGrey, kBackgroundGrey, kBackgroundGrey);
    DrawRect(left, top, kBackgroundWidth, kBackgroundHeight);
    SetColor(240, 240, 240);
    DrawLine(left, top, right, top);
    DrawLine(left, top, left, bottom);
    SetColor(110, 110, 110);
    DrawLine(left, bottom, right, bottom);
    DrawLine(right, top, right, bottom);
    // The parts drawn after this do not set an alpha of their own and would come out translucent.
    SetAlpha(1.0f);
}

void TColorPicker::renderColorBox(int x, int y) const {
    drawFrame(x, y, kRampSize + 2, kRampSize + 2);
    const float fieldX = static_cast<float>(x + sbZone.x);
    const float fieldY = static_cast<float>(y + sbZone.y);
    // White fading out to the right: saturation grows to the right.
    SetColor(255, 255, 255);
    // The negative scale mirrors the ramp so that it extends to the left, hence the start at the
    // field's right edge. It is reset before the hue layer, which has to grow stronger to the
    // right.
    SetScale(-1.0f, 1.0f);
    DrawImageRect(gradientImage, fieldX + kRampSize, fieldY, kRampSize, kRampSize);
    SetScale(1.0f, 1.0f);
    float r = 0.0f, g = 0.0f, b = 0.0f;
    // Uses the hue at full saturation and brightness, not the selected colour, since the field
    // shows the whole range of shades of that hue.
    HSBtoRGB(hue, 1.0f, 1.0f, r, g, b);
    SetColor(channelOf(r), channelOf(g), channelOf(b));
    DrawImageRect(gradientImage, fieldX, fieldY, kRampSize, kRampSize);
    // Black rising towards the bottom: brightness grows upwards.
    SetColor(0, 0, 0);
    // Comes last so that it darkens the white and the hue layers alike, down to black at the
    // bottom.
    drawRampDownwards(gradientImage, x + sbZone.x, y + sbZone.y, kRampSize, kRampSize);
}

void TColorPicker::renderHueBox(int x, int y) const {
    drawFrame(x - 1, y, hZone.w + 2, kRampSize + 2);
    SetColor(255, 255, 255);
    drawRampDownwards(hueImage, x, y + hZone.y, hZone.w, kRampSize);
}

void TColorPicker::renderSelectedColor(int x, int y, int width, int height) const {
    drawFrame(x - 1, y - 1, width + 2, height + 2);
    SetColor(red, green, blue);
    DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
             static_cast<float>(height));
}

// Saturation and brightness are kept as 0 to 1 and shown as percentages. The first "B" is
// brightness and the second is blue; the text colour tells them apart.
void TColorPicker::renderValues(int x, int y) const {
    struct Row {
        const char* label;
        float value;
        int r, g, b;
    };
    const Row rows[] = {
        {"H", hue, 255, 255, 255},
        {"S", saturation * 100.0f, 255, 255, 255},
        {"B", brightness * 100.0f, 255, 255, 255},
        {"R", static_cast<float>(red), 255, 0, 0},
        {"G", static_cast<float>(green), 0, 255, 0},
        {"B", static_cast<float>(blue), 0, 0, 255},
    };
    int rowY = y;
    for (const Row& row : rows) {
        SetColor(0, 0, 0);
        DrawText(row.label, static_cast<float>(x), static_cast<float>(rowY));
        renderValue(x + kValueBarOffset, rowY, kValueBarWidth, kValueBarHeight, row.value, row.r,
                    row.g, row.b);
        rowY += kValueRowStep;
    }
}

void TColorPicker::renderButton() const {
    const auto okX = static_cast<float>(xPos + buttonZone.x);
    const auto okY = static_cast<float>(yPos + buttonZone.y);
    drawFrame(xPos + buttonZone.x - 1, yPos + buttonZone.y - 1, buttonZone.w + 2, buttonZone.h + 2);
    SetColor(90, 90, 90);
    DrawRect(okX, okY, static_cast<float>(buttonZone.w), static_cast<float>(buttonZone.h));
    SetColor(255, 255, 255);
    // Laid over the grey fill, the white ramp is clear at the top and brightens the button towards
    // its bottom.
    drawRampDownwards(gradientImage, xPos + buttonZone.x, yPos + buttonZone.y, buttonZone.w,
                      buttonZone.h);
    SetColor(0, 0, 0);
    DrawText("OK", okX + (buttonZone.w - DefaultTextWidth("OK")) / 2.0f,
             okY + (buttonZone.h - DefaultTextHeight()) / 2.0f);
    struct Stored {
        const TZone& zone;
        int r, g, b;
        const char* label;
    };
    const Stored stored[] = {{lastRGBbutton, lastRed, lastGreen, lastBlue, "last"},
                             {lastTileRGBbutton, lastTileRed, lastTileGreen, lastTileBlue, "tile"}};
    for (const Stored& s : stored) {
        const auto bx = static_cast<float>(xPos + s.zone.x);
        const auto by = static_cast<float>(yPos + s.zone.y);
        drawFrame(xPos + s.zone.x - 1, yPos + s.zone.y - 1, s.zone.w + 2, s.zone.h + 2);
        SetColor(s.r, s.g, s.b);
        DrawRect(bx, by, static_cast<float>(s.zone.w), static_cast<float>(s.zone.h));
        // The label stays readable on a light colour and on a dark one.
        const bool light = s.r + s.g + s.b > 3 * 128;
        SetColor(light ? 0 : 255, light ? 0 : 255, light ? 0 : 255);
        DrawText(s.label, bx + (s.zone.w - DefaultTextWidth(s.label)) / 2.0f, by);
    }
}

void TColorPicker::renderValue(int x, int y, int width, int height, float value, int r, int g,
                               int b) const {
    drawFrame(x, y, width, height);
    SetColor(60, 60, 60);
    DrawRect(static_cast<float>(x + 1), static_cast<float>(y + 1), static_cast<float>(width - 2),
             static_cast<float>(height - 2));
    SetColor(r, g, b);
    // The fraction is cut off, so a saturation of 49.9 percent reads 49.
    DrawText(std::to_string(static_cast<int>(value)), static_cast<float>(x + 1),
             static_cast<float>(y));
}

void TColorPicker::renderHMarker() const {
    const float barLeft = static_cast<float>(xPos + hZone.x);
    const float barRight = barLeft + static_cast<float>(hZone.w);
    // Reverses the mapping used for dragging in update, so the two must change together: a hue of
    // 179.5 lands 127.5 pixels down. The triangles point at this height from both sides of the
    // bar.
    const float at = static_cast<float>(yPos + hZone.y) + hue / kHighestHue * kFieldSpan;
    const float s = kMarkerSize;
    SetColor(0, 0, 0);
    DrawPoly({barLeft - s - 1, at - s, barLeft - s - 1, at + s, barLeft - 1, at});
    DrawPoly({barRight + s + 1, at - s, barRight + s + 1, at + s, barRight + 1, at});
}

void TColorPicker::renderSBMarker() const {
    const float cx = static_cast<float>(xPos + sbZone.x) + saturation * kFieldSpan;
    const float cy = static_cast<float>(yPos + sbZone.y) + (1.0f - brightness) * kFieldSpan;
    const float s = kMarkerSize;
    // A black cross one pixel right and down lies beneath the white one, which keeps the marker
    // visible on light and dark parts of the field.
    SetColor(0, 0, 0);
    DrawLine(cx - s, cy + 1, cx + s, cy + 1);
    DrawLine(cx + 1, cy - s, cx + 1, cy + s);
    SetColor(255, 255, 255);
    DrawLine(cx - s, cy, cx + s, cy);
    DrawLine(cx, cy - s, cx, cy + s);
}

// Takes channels of 0 to 255. RGBtoHSB returns brightness on that same scale, so it is brought to
// 0 to 1 before update derives the channels from it.
void TColorPicker::setFromRGB(int r, int g, int b) {
    RGBtoHSB(r, g, b, hue, saturation, brightness);
    brightness /= 255.0f;
    update(xPos, yPos, 0);
}

// Gives the hue in degrees, saturation from 0 to 1, but v from 0 to 255.
void TColorPicker::RGBtoHSB(int r, int g, int b, float& h, float& s, float& v) {
    const int largest = std::max({r, g, b});
    const int smallest = std::min({r, g, b});
    v = static_cast<float>(largest);
    const auto spread = static_cast<float>(largest - smallest);
    // Black and the greys have no hue of their own.
    if (largest == 0 || largest == smallest) {
        s = 0.0f;
        h = 0.0f;
        return;
    }
    s = spread / static_cast<float>(largest);
    // The largest channel picks the third of the circle and the other two the offset within it.
    // Red 255, green 128, blue 0 gives about 30 degrees. In a tie red is tested first, so 255,
    // 255, 0 comes out as 60.
    if (r == largest) {
        h = 60.0f * static_cast<float>(g - b) / spread;
    } else if (g == largest) {
        h = 120.0f + 60.0f * static_cast<float>(b - r) / spread;
    } else {
        h = 240.0f + 60.0f * static_cast<float>(r - g) / spread;
    }
}

void TColorPicker::HSBtoRGB(float h, float s, float v, float& r, float& g, float& b) {
    if (s == 0.0f || h == -1.0f) {
        r = g = b = v;
        return;
    }
    // The remainder of an infinite hue is not a number, and converting that to an integer below
    // would be undefined.
    if (!std::isfinite(h)) return;
    h = std::fmod(h, 360.0f);
    // Reds that lean towards blue leave RGBtoHSB with a negative hue; -30 becomes 330 here.
    if (h < 0.0f) h += 360.0f;
    if (h >= 360.0f) h = 0.0f;  // a tiny negative hue rounds up to a whole turn
    // In each sixth of the circle one channel stays at v, one at p, and the third falls as q or
    // rises as t. A hue of 90 with s and v at 1 gives sector 1 and f 0.5, so the result is 0.5, 1,
    // 0.
    const float sectorAt = h / 60.0f;
    const int sector = static_cast<int>(sectorAt);
    const float f = sectorAt - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    const auto put = [&r, &g, &b](float toR, float toG, float toB) {
        r = toR;
        g = toG;
        b = toB;
    };
    switch (sector) {
        case 0:
            put(v, t, p);
            break;
        case 1:
            put(q, v, p);
            break;
        case 2:
            put(p, v, t);
            break;
        case 3:
            put(p, q, v);
            break;
        case 4:
            put(t, p, v);
            break;
        case 5:
            put(v, p, q);
            break;
        default:
            break;
    }
}
