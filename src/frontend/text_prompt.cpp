/*
 * Runs a loop of its own that draws the box, lets the input take the keys and shows the frame, so
 * the caller waits until Enter ends it.
 */
#include "frontend/text_prompt.h"

#include "frontend/editor_widgets.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "shared/draw_helpers.h"

namespace {

constexpr int kInactiveSleep = 100;
constexpr int kLabelGap = 5;
constexpr int kBoxMargin = 5;
constexpr int kBoxHeight = 25;
constexpr int kCharWidth = 12;  // the box's width per character asked for

void drawPromptBox(const std::string& label, int x, int y, int widthChars) {
    // The label's width is added because label and text share the box: 10 characters beside a
    // label 50 wide give 170.
    const int width = widthChars * kCharWidth + DefaultTextWidth(label);
    SetColor(70, 70, 70);
    drawBox(x - kBoxMargin, y - kBoxMargin, width, kBoxHeight, 1);
    SetColor(255, 255, 255);
    drawBoxOutline(x - kBoxMargin, y - kBoxMargin, width, kBoxHeight);
    drawTextAt(static_cast<float>(x), static_cast<float>(y), label);
}

}  // namespace

std::string promptText(const std::string& label, int x, int y, int widthChars,
                       const std::string& defaultText) {
    // Keys pressed earlier must not reach the text or end the prompt at once; the flush after the
    // loop keeps the closing Enter from the caller.
    FlushKeys();
    GInput input = GInput::Create(x + DefaultTextWidth(label) + kLabelGap, y, defaultText);
    while (input.pressedEnter == 0) {
        if (AppSuspended() == 1) {
            Delay(kInactiveSleep);
            continue;
        }
        // The filled box covers the last frame's text and cursor, so it has to come before the
        // input.
        drawPromptBox(label, x, y, widthChars);
        input.Update();
        input.DrawCursor();
        Flip(-1);
    }
    FlushKeys();
    return input.text;
}

std::string promptTextNoLabel(int x, int y, int widthChars, const std::string& defaultText) {
    return promptText("", x, y, widthChars, defaultText);
}
