/*
 * Edits and draws a line of typed text with a blinking cursor, limits the list of recent objects
 * and tests points against rectangles. GInput::Update keeps the width and blink state that
 * DrawCursor relies on, and the owner calls DrawCursor itself. The list holds its own copies of
 * the boxes.
 */
#include "frontend/editor_widgets.h"

#include "frontend/editor_tables.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"

namespace {

constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEscape = 27;

void typeCharacter(GInput& input, int code) {
    // A 1 from Enter lasts until the next character arrives, so the owner can read it after
    // Update.
    input.pressedEnter = 0;
    switch (code) {
        case kBackspace:
            if (!input.text.empty()) input.text.pop_back();
            break;
        case kEnter:
            input.pressedEnter = 1;
            break;
        case kTab:
            input.text.append(kTabBlanks, ' ');
            break;
        case kEscape:
            break;
        default:
            input.text += static_cast<char>(code);
            break;
    }
    // DrawCursor places its line by this width, so it is measured after the text has changed.
    input.width = DefaultTextWidth(input.text);
    input.cursor = 1;
    input.time = MilliSecs();
}

}  // namespace

void GInput::Update() {
    // A disabled input takes nothing from the character queue but still blinks and draws.
    if (enabled == 1) {
        if (const int code = GetChar(); code != 0) typeCharacter(*this, code);
    }
    if (MilliSecs() - time > kCursorBlinkMs) {
        cursor = 1 - cursor;
        time = MilliSecs();
    }
    DrawText(text, static_cast<float>(x), static_cast<float>(y));
}

void GInput::DrawCursor() const {
    if (cursor != 1) return;
    const auto lineX = static_cast<float>(x + width);
    DrawLine(lineX, static_cast<float>(y + 1), lineX,
             static_cast<float>(y + DefaultTextHeight() - 1));
}

GInput GInput::Create(int x, int y, const std::string& text) {
    GInput input;
    input.x = x;
    input.y = y;
    input.text = text;
    input.width = DefaultTextWidth(text);
    input.time = MilliSecs();
    return input;
}

// One removal is enough as long as the list grows by one box at a time. An object added twice has
// two boxes.
void RecentBox::addToRecentList(const RecentBox& box, int maxCount) {
    recentBoxes.push_front(box);
    if (static_cast<int>(recentBoxes.size()) > maxCount) recentBoxes.pop_back();
}

RecentBox RecentBox::Create(int id, int x, int y, const std::string& text) {
    RecentBox box;
    box.id = id;
    box.x = x;
    box.y = y;
    box.text = text;
    return box;
}

TZone TZone::Create(int x, int y, int w, int h, int index) {
    TZone zone;
    zone.x = x;
    zone.y = y;
    zone.w = w;
    zone.h = h;
    zone.index = index;
    return zone;
}

void TZone::update(int mouseX, int mouseY) {
    isOver(mouseX, mouseY);
}

int TZone::isOver(int mouseX, int mouseY) {
    // With x 1 and w 256 the zone takes 1 to 256 and not 257, so adjoining zones never share a
    // point.
    over = (x <= mouseX && mouseX < x + w && y <= mouseY && mouseY < y + h) ? 1 : 0;
    return over;
}
