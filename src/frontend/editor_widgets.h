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
