/*
 * Centres text by halving the space its width leaves on the screen, and gives the screen's middle
 * point.
 */
#include "frontend/centred_text.h"

#include "shared/bitmap_font.h"

int textCenterX(const std::string& text) {
    return (kScreenTextWidth - textWidth(text)) / 2;
}

int drawTextCentered(int y, const std::string& text) {
    const int x = textCenterX(text);
    drawBitmapText(x, y, text, 0, 34);
    return x;
}

int screenCentreX() {
    return 512;
}
int screenCentreY() {
    return 384;
}
