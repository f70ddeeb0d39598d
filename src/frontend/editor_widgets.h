#pragma once
// The small widgets of the content editor's tools: a one-line text input, an entry of the bar of
// recently chosen objects, a rectangular mouse zone and a hue, saturation and brightness colour
// panel built from zones.
#include <string>

// How long the text cursor stays shown, then hidden, while nothing is typed.
inline constexpr int kCursorBlinkMs = 400;
// Tab types this many blanks.
inline constexpr int kTabBlanks = 5;

// A one-line text input in the default 8 x 16 text, fed by the typed-character queue.
struct GInput {
    std::string text;
    int enabled = 1;  // 1 = reads typed characters
    int width = 0;    // of text, in default-font pixels
    int cursor = 1;   // 1 = the blinking cursor is shown
    int x = 0, y = 0;
    long long time = 0;  // millisecond time of the last keystroke or blink change
    int pressedEnter = 0;

    // Takes one typed character when enabled, blinks the cursor, and draws the text.
    void Update();
    // The cursor as a line after the text, while it is shown.
    void DrawCursor() const;

    static GInput Create(int x, int y, const std::string& text);
};

inline constexpr int kRecentBoxSize = 50;

// An object of the recent-objects bar of the object chooser.
struct RecentBox {
    std::string text;  // the object's description
    int enabled = 1;
    int x = 0, y = 0;
    int width = kRecentBoxSize, height = kRecentBoxSize;
    int id = 0;  // the object type

    // Puts the box first in recentBoxes; when that makes more than maxCount, the last one goes.
    static void addToRecentList(const RecentBox& box, int maxCount);

    static RecentBox Create(int id, int x, int y, const std::string& text);
};

// A rectangular mouse zone, relative to its owner: the left and top edges are inside, the right
// and bottom ones outside.
struct TZone {
    int x = 0, y = 0, w = 0, h = 0;
    int index = -1;
    int over = 0;  // 1 while the last point tested was inside

    static TZone Create(int x, int y, int w, int h, int index);
    void update(int mouseX, int mouseY);
    int isOver(int mouseX, int mouseY);
};

// A hue, saturation and brightness colour panel: a saturation and brightness field, a hue bar,
// the colour chosen, its values, and the "OK", "last" and "tile" buttons. Hue in degrees,
// saturation and brightness 0 to 1, colours as channels 0 to 255.
struct TColorPicker {
    float hue = 0.0f;
    float saturation = 1.0f;
    float brightness = 1.0f;
    int red = 0, green = 0, blue = 0;
    int lastRed = 0, lastGreen = 0, lastBlue = 0;
    int lastTileRed = 0, lastTileGreen = 0, lastTileBlue = 0;
    int buttonClicked = 0;  // 1 on the frame "OK" was clicked
    int xPos = 0, yPos = 0;
    int gradientImage = 0;  // 256 x 1, white with alpha rising to the right
    int hueImage = 0;       // 256 x 1, the hues at full saturation and brightness
    TZone sbZone = TZone::Create(1, 1, 256, 256, 0);
    TZone hZone = TZone::Create(281, 1, 24, 256, 1);
    TZone* dragZone = nullptr;  // sbZone or hZone while the mouse drags it
    TZone buttonZone = TZone::Create(329, 209, 48, 48, -1);
    TZone lastRGBbutton = TZone::Create(329, 190, 48, 15, -1);
    TZone lastTileRGBbutton = TZone::Create(379, 190, 48, 15, -1);

    TColorPicker() = default;
    // dragZone points into the picker itself, and the picker owns its two images.
    TColorPicker(const TColorPicker&) = delete;
    TColorPicker& operator=(const TColorPicker&) = delete;
    ~TColorPicker();

    // Builds the two ramps.
    TColorPicker& Create();
    static int drawGradientImage();
    static int drawHueImage();
    // One frame of the panel at (x, y); click 1 on the frame the left button was clicked.
    void update(int x, int y, int click);
    static float clamp(float value, float low, float high);
    void render() const;
    void renderBackground() const;
    void renderHMarker() const;
    void renderSBMarker() const;
    void renderColorBox(int x, int y) const;
    void renderHueBox(int x, int y) const;
    void renderSelectedColor(int x, int y, int width, int height) const;
    void renderValues(int x, int y) const;
    void renderButton() const;
    void renderValue(int x, int y, int width, int height, float value, int red, int green,
                     int blue) const;
    void setFromRGB(int red, int green, int blue);
    // Brightness comes out as the largest channel, 0 to 255; a grey has hue 0 and saturation 0.
    static void RGBtoHSB(int red, int green, int blue, float& hue, float& saturation,
                         float& brightness);
    // Channels 0 to 1. Saturation 0 or hue -1 gives the grey of the brightness; any other hue is
    // taken round the circle into 0 to 360 first, and a hue that is not finite leaves the
    // outputs as they were.
    static void HSBtoRGB(float hue, float saturation, float brightness, float& red, float& green,
                         float& blue);
};
