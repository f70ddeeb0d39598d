#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "frontend/editor_widgets.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/input.h"
#include "platform/test_seams.h"
#include "support/program_folder.h"

namespace {

constexpr int kPanelX = 100;
constexpr int kPanelY = 100;

struct Rgb {
    int r, g, b;
};

Rgb colourAt(const Pixmap& frame, int x, int y) {
    const std::uint32_t p = frame.pixel(x, y);
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF),
            static_cast<int>((p >> 8) & 0xFF)};
}

class ColorPickerTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Graphics(1024, 768, 0));
        picker.Create();
    }
    // The mouse at a point of the panel, with the left button held or not, then one frame of
    // the panel.
    void mouseAt(int x, int y, bool held, int click = 0) {
        scriptMouseMove(flippedFrames(), static_cast<float>(kPanelX + x),
                        static_cast<float>(kPanelY + y));
        scriptMouseButton(flippedFrames(), 1, held);
        PollSystem();
        picker.update(kPanelX, kPanelY, click);
    }
    ProgramFolder folder;
    TColorPicker picker;
};

TEST(ColorConversionTest, RgbToHsbGivesHueDegreesSaturationAndTheLargestChannel) {
    const struct {
        int r, g, b;
        float hue, saturation, brightness;
    } cases[] = {
        {255, 0, 0, 0.0f, 1.0f, 255.0f},
        {0, 255, 0, 120.0f, 1.0f, 255.0f},
        {0, 0, 255, 240.0f, 1.0f, 255.0f},
        {255, 255, 0, 60.0f, 1.0f, 255.0f},
        {0, 128, 255, 240.0f - 60.0f * 128 / 255, 1.0f, 255.0f},
        {255, 0, 51, -12.0f, 1.0f, 255.0f},  // red with some blue comes out below 0
        {200, 100, 100, 0.0f, 0.5f, 200.0f},
        {128, 128, 128, 0.0f, 0.0f, 128.0f},  // greys have hue 0 and saturation 0
        {255, 255, 255, 0.0f, 0.0f, 255.0f},
        {0, 0, 0, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        float h = -5.0f, s = -5.0f, v = -5.0f;
        TColorPicker::RGBtoHSB(c.r, c.g, c.b, h, s, v);
        EXPECT_NEAR(h, c.hue, 1e-3) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(s, c.saturation, 1e-5) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(v, c.brightness) << c.r << "," << c.g << "," << c.b;
    }
}

TEST(ColorConversionTest, HsbToRgbGoesRoundTheHueCircle) {
    const struct {
        float hue, saturation, brightness;
        float r, g, b;
    } cases[] = {
        {0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f},       {60.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f},
        {120.0f, 1.0f, 1.0f, 0.0f, 1.0f, 0.0f},     {180.0f, 1.0f, 0.5f, 0.0f, 0.5f, 0.5f},
        {240.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f},     {300.0f, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f},
        {30.0f, 0.5f, 1.0f, 1.0f, 0.75f, 0.5f},     {359.0f, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f / 60},
        {360.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f},     {-60.0f, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f},
        {840.0f, 1.0f, 1.0f, 0.0f, 1.0f, 0.0f},     {-1e-9f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f},
        {200.0f, 0.0f, 0.25f, 0.25f, 0.25f, 0.25f},  // no saturation: the grey
        {-1.0f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f},       // hue -1: the grey
    };
    for (const auto& c : cases) {
        float r = -1.0f, g = -1.0f, b = -1.0f;
        TColorPicker::HSBtoRGB(c.hue, c.saturation, c.brightness, r, g, b);
        EXPECT_NEAR(r, c.r, 1e-5) << "hue " << c.hue;
        EXPECT_NEAR(g, c.g, 1e-5) << "hue " << c.hue;
        EXPECT_NEAR(b, c.b, 1e-5) << "hue " << c.hue;
    }
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        float r = 0.1f, g = 0.2f, b = 0.3f;
        TColorPicker::HSBtoRGB(bad, 1.0f, 1.0f, r, g, b);
        EXPECT_EQ(r, 0.1f);  // left as they were
        EXPECT_EQ(g, 0.2f);
        EXPECT_EQ(b, 0.3f);
    }
}

TEST_F(ColorPickerTest, TheRampsHoldWhiteByAlphaAndTheHues) {
    const Pixmap gradient = ImagePixels(picker.gradientImage);
    const Pixmap hues = ImagePixels(picker.hueImage);
    ASSERT_EQ(gradient.width, 256);
    ASSERT_EQ(gradient.height, 1);
    ASSERT_EQ(hues.width, 256);
    for (int i : {0, 1, 128, 255})
        EXPECT_EQ(gradient.pixel(i, 0), 0xFFFFFF00u | static_cast<std::uint32_t>(i)) << i;
    EXPECT_EQ(hues.pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(hues.pixel(128, 0), 0x00FFFFFFu);  // 180 degrees
    EXPECT_EQ(hues.pixel(64, 0) & 0xFFu, 0xFFu);
}

TEST_F(ColorPickerTest, AStartingPickerIsPureRedAndFollowsItsHsb) {
    mouseAt(-50, -50, false);
    EXPECT_EQ(picker.red, 255);
    EXPECT_EQ(picker.green, 0);
    EXPECT_EQ(picker.blue, 0);
    picker.hue = 120.0f;
    picker.brightness = 0.5f;
    mouseAt(-50, -50, false);
    EXPECT_EQ(picker.red, 0);
    EXPECT_EQ(picker.green, 127);
    EXPECT_EQ(picker.blue, 0);
}

// The field runs from its corner (1, 1): saturation grows to the right, brightness upwards; the
// hue bar from (281, 1) downwards. A drag keeps to the zone it started in and is clamped there.
TEST_F(ColorPickerTest, DraggingTheFieldAndTheBarSetsTheColourClamped) {
    mouseAt(1 + 51, 1 + 204, true);
    EXPECT_FLOAT_EQ(picker.saturation, 0.2f);
    EXPECT_FLOAT_EQ(picker.brightness, 0.2f);
    EXPECT_EQ(picker.dragZone, &picker.sbZone);
    mouseAt(600, -40, true);  // far outside, still dragging the field
    EXPECT_FLOAT_EQ(picker.saturation, 1.0f);
    EXPECT_FLOAT_EQ(picker.brightness, 1.0f);
    mouseAt(290, 100, true);  // over the hue bar, but the field is being dragged
    EXPECT_EQ(picker.hue, 0.0f);
    mouseAt(290, 100, false);
    EXPECT_EQ(picker.dragZone, nullptr);

    mouseAt(290, 1 + 255, true);
    EXPECT_FLOAT_EQ(picker.hue, 359.0f);
    EXPECT_EQ(picker.dragZone, &picker.hZone);
    mouseAt(290, -300, true);
    EXPECT_FLOAT_EQ(picker.hue, 0.0f);
    mouseAt(290, 1 + 51, true);
    EXPECT_FLOAT_EQ(picker.hue, 51.0f / 255.0f * 359.0f);
    EXPECT_FLOAT_EQ(picker.saturation, 1.0f);  // the field kept its colour
}

TEST_F(ColorPickerTest, OkStoresTheColourForOneFrameAndLastRestoresIt) {
    picker.hue = 240.0f;
    mouseAt(340, 220, false, 1);  // "OK"
    EXPECT_EQ(picker.buttonClicked, 1);
    EXPECT_EQ(picker.lastBlue, 255);
    EXPECT_EQ(picker.lastRed, 0);
    mouseAt(340, 220, false);
    EXPECT_EQ(picker.buttonClicked, 0);

    picker.hue = 60.0f;
    mouseAt(340, 195, false, 0);  // over "last" without a click: nothing
    EXPECT_EQ(picker.green, 255);
    mouseAt(340, 195, false, 1);
    EXPECT_EQ(picker.red, 0);
    EXPECT_EQ(picker.green, 0);
    EXPECT_EQ(picker.blue, 255);
    EXPECT_FLOAT_EQ(picker.hue, 240.0f);
    EXPECT_EQ(picker.buttonClicked, 0);

    mouseAt(390, 195, false, 1);  // "tile": nothing stored there yet, so black
    EXPECT_EQ(picker.red + picker.green + picker.blue, 0);
    EXPECT_EQ(picker.saturation, 0.0f);
}

TEST_F(ColorPickerTest, SettingFromRgbComesBackToTheSameColour) {
    const Rgb colours[] = {{255, 0, 0}, {12, 200, 90}, {255, 0, 51},   {90, 90, 90},
                           {0, 0, 0},   {1, 2, 3},     {250, 250, 249}};
    for (const Rgb& c : colours) {
        picker.setFromRGB(c.r, c.g, c.b);
        EXPECT_NEAR(picker.red, c.r, 1) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(picker.green, c.g, 1) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(picker.blue, c.b, 1) << c.r << "," << c.g << "," << c.b;
    }
}

// What the panel shows: white at the field's top left, the pure hue near its top right (clear of
// the marker of saturation 1 and brightness 1 in the corner), black along its bottom; the hue bar
// red at its top, cyan half way down.
TEST_F(ColorPickerTest, ThePanelShowsTheFieldAndTheHueBarTheRightWayRound) {
    SetClsColor(0, 0, 0);
    Cls();
    picker.hue = 120.0f;
    mouseAt(-50, -50, false);
    SetColor(10, 20, 30);
    picker.render();
    const Pixmap frame = captureFrame();
    const auto near = [](Rgb got, Rgb want) {
        return std::abs(got.r - want.r) <= 12 && std::abs(got.g - want.g) <= 12 &&
               std::abs(got.b - want.b) <= 12;
    };
    const struct {
        int x, y;
        Rgb colour;
    } points[] = {
        {1 + 1, 1 + 1, {255, 255, 255}},    {1 + 240, 1 + 8, {0, 240, 0}},
        {1 + 128, 1 + 255, {0, 0, 0}},      {281 + 12, 1 + 1, {255, 0, 0}},
        {281 + 12, 1 + 128, {0, 255, 255}}, {329 + 24, 24, {0, 255, 0}},  // the colour chosen
    };
    for (const auto& p : points) {
        const Rgb got = colourAt(frame, kPanelX + p.x, kPanelY + p.y);
        EXPECT_TRUE(near(got, p.colour))
            << p.x << "," << p.y << ": " << got.r << "," << got.g << "," << got.b;
    }
    int r = 0, g = 0, b = 0;
    GetColor(r, g, b);
    EXPECT_EQ(r + g + b, 60);  // the drawing colour is kept
}

}  // namespace
