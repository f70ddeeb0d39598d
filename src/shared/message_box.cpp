/*
 * Keeps one timed message in shared variables and draws it as a flickering frame around a black
 * box with white text. showMessage stores text, colour and time; drawMessage, called once per
 * frame, places the box, draws it and counts the time down. Messages started by showMessageInPlay
 * are held back in the menus, because drawMenuMessage skips them without using up their time.
 * There is no queue: an accepted message replaces the one showing.
 */
#include "shared/message_box.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/graphics.h"
#include "platform/numbers.h"
#include "shared/draw_helpers.h"

namespace {

// The box stands 20 pixels from the screen's right edge and its bottom 25 from the bottom; a
// text too long for that line keeps the same margin on the left and goes on to more lines, so
// that it shows whole. Its letters are those of the 8 x 16 built-in font.
constexpr int kBoxRight = 1004;
// Top edge of a one-line box: 718 + 25 = 743, which is 25 above the bottom of the 768-pixel
// screen.
constexpr int kBoxBottomY = 718;
constexpr int kWidestBox = kBoxRight - 20;
// Wider than the 8-pixel letters, which leaves room for the margins: 20 characters give a box of
// 200 for 160 pixels of text.
constexpr int kBoxWidthPerChar = 10;
constexpr int kBoxHeight = 25;
constexpr int kBorder = 3;
constexpr int kTextLeft = 8;
constexpr int kTextTop = 6;
constexpr int kGlyphWidth = 8;
constexpr int kTextLineHeight = 16;
// (984 - 16) / 8 = 121 characters.
constexpr std::size_t kLineChars = (kWidestBox - 2 * kTextLeft) / kGlyphWidth;

std::string lowerCase(std::string text) {
    // The unsigned char matters: std::tolower is undefined for negative values, which letters
    // beyond ASCII have where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A new random shade every frame, so the frame flickers.
void setFlickerColor(const std::string& name) {
    if (name == "green") {
        SetColor(0, Rand(100, 255), 0);
    } else if (name == "red") {
        SetColor(Rand(100, 255), 0, 0);
    } else if (name == "yellow") {
        // Drawn into variables first, because C++ does not fix the order in which arguments are
        // evaluated.
        const int r = Rand(200, 255);
        const int g = Rand(200, 255);
        SetColor(r, g, 0);
    } else if (name == "blue") {
        SetColor(0, 0, Rand(200, 255));
    } else {
        const int r = Rand(100, 255);
        const int g = Rand(100, 255);
        const int b = Rand(100, 255);
        SetColor(r, g, b);
    }
}

// The text in lines of at most kLineChars, broken at blanks where a line has one.
std::vector<std::string> boxLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // start never passes text.size(), so the unsigned subtraction cannot wrap.
    while (text.size() - start > kLineChars) {
        // The search includes the character just after a full line, so a word ending exactly at
        // the limit stays whole.
        const std::size_t blank = text.rfind(' ', start + kLineChars);
        // A blank at start would give an empty line, and one before it belongs to an earlier line;
        // in both cases the word is cut at the limit.
        const bool breaksAtBlank = blank != std::string::npos && blank > start;
        const std::size_t end = breaksAtBlank ? blank : start + kLineChars;
        lines.push_back(text.substr(start, end - start));
        // The blank at a break is dropped; a cut inside a word loses nothing.
        start = breaksAtBlank ? end + 1 : end;
    }
    // Runs for an empty text too, so there is at least one line.
    lines.push_back(text.substr(start));
    return lines;
}

std::size_t longest(const std::vector<std::string>& lines) {
    std::size_t most = 0;
    for (const std::string& line : lines)
        most = std::max(most, line.size());
    return most;
}

}  // namespace

int showMessage(const std::string& text, const std::string& colorName, int frames, int x, int y) {
    const std::string shown = lowerCase(msgColor);
    // Stays true until drawMessage has seen the time at 0, so a yellow or red box still refuses
    // others in the frame after its last drawing.
    const bool urgentShowing = msgShowing == 1 && (shown == "yellow" || shown == "red");
    if (urgentShowing && lowerCase(colorName) != "red") return 0;
    msgShowing = 1;
    msgWaitsForPlay = 0;
    msgTime = frames;
    msgColor = colorName;
    msgText = text;
    // Without an x the box goes to the bottom right, whatever y says.
    msgX = 0;
    msgY = 0;
    if (x != 0) {
        msgX = x;
        msgY = y;
    }
    return 1;
}

int showMessageInPlay(const std::string& text, const std::string& colorName, int frames) {
    if (showMessage(text, colorName, frames, 0, 0) == 0) return 0;
    // Has to come after showMessage, which clears the flag.
    msgWaitsForPlay = 1;
    return 1;
}

void drawMessage() {
    if (msgTime <= 0) {
        msgShowing = 0;
        msgWaitsForPlay = 0;
        msgTime = 0;
        return;
    }
    setFlickerColor(lowerCase(msgColor));
    const std::vector<std::string> lines = boxLines(msgText);
    const int more = static_cast<int>(lines.size()) - 1;
    const int width = std::min(kBoxWidthPerChar * static_cast<int>(longest(lines)), kWidestBox);
    const int height = kBoxHeight + more * kTextLineHeight;
    // Placed at the first drawing and kept, since msgX is then no longer 0. Two extra lines raise
    // the top from 718 to 686 and the height from 25 to 57, so the bottom stays at 743.
    if (msgX == 0) {
        msgX = kBoxRight - width;
        msgY = kBoxBottomY - more * kTextLineHeight;
    }
    // The whole box in the flicker colour, then a black one 3 pixels smaller on each side, leaves
    // the frame.
    drawBox(msgX, msgY, width, height, 1);
    SetColor(0, 0, 0);
    drawBox(msgX + kBorder, msgY + kBorder, width - 2 * kBorder, height - 2 * kBorder, 1);
    SetColor(255, 255, 255);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int y = msgY + kTextTop + static_cast<int>(i) * kTextLineHeight;
        DrawText(lines[i], static_cast<float>(msgX + kTextLeft), static_cast<float>(y));
    }
    --msgTime;
}

void drawMenuMessage() {
    if (msgWaitsForPlay == 0) drawMessage();
}

void setColorByIndex(int number) {
    struct Rgb {
        int r, g, b;
    };
    static constexpr Rgb kColors[] = {{255, 255, 255}, {0, 0, 255},   {255, 0, 0},
                                      {0, 255, 0},     {255, 255, 0}, {255, 138, 0},
                                      {150, 150, 150}, {255, 0, 255}, {0, 0, 0}};
    // The range check also keeps the index inside kColors; 0 and numbers out of range give white.
    const Rgb color = number >= 1 && number <= 8 ? kColors[number] : kColors[0];
    indexColorR = color.r;
    indexColorG = color.g;
    indexColorB = color.b;
    SetColor(color.r, color.g, color.b);
}

void resetMessageBox() {
    msgText.clear();
    msgColor.clear();
    msgTime = 0;
    msgX = 0;
    msgY = 0;
    msgShowing = 0;
    msgWaitsForPlay = 0;
    indexColorR = 0;
    indexColorG = 0;
    indexColorB = 0;
}
