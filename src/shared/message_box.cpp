#include "shared/message_box.h"

#include <algorithm>
#include <cctype>

#include "platform/graphics.h"
#include "platform/numbers.h"
#include "shared/draw_helpers.h"

namespace {

std::string lowerCase(std::string text) {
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

}  // namespace

int showMessage(const std::string& text, const std::string& colorName, int frames, int x, int y) {
    const std::string shown = lowerCase(msgColor);
    const bool urgentShowing = msgShowing == 1 && (shown == "yellow" || shown == "red");
    if (urgentShowing && lowerCase(colorName) != "red") return 0;
    msgShowing = 1;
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

void drawMessage() {
    if (msgTime <= 0) {
        msgShowing = 0;
        msgTime = 0;
        return;
    }
    setFlickerColor(lowerCase(msgColor));
    const int width = 10 * static_cast<int>(msgText.size());
    if (msgX == 0) {
        msgX = 1004 - width;
        msgY = 718;
    }
    drawBox(msgX, msgY, width, 25, 1);
    SetColor(0, 0, 0);
    drawBox(msgX + 3, msgY + 3, width - 6, 19, 1);
    SetColor(255, 255, 255);
    DrawText(msgText, static_cast<float>(msgX + 8), static_cast<float>(msgY + 6));
    --msgTime;
}

void setColorByIndex(int number) {
    struct Rgb {
        int r, g, b;
    };
    static constexpr Rgb kColors[] = {{255, 255, 255}, {0, 0, 255},   {255, 0, 0},
                                      {0, 255, 0},     {255, 255, 0}, {255, 138, 0},
                                      {150, 150, 150}, {255, 0, 255}, {0, 0, 0}};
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
    indexColorR = 0;
    indexColorG = 0;
    indexColorB = 0;
}
