#pragma once
// Text centred on the screen, for the menus and the end screens, in the current bitmap font.
#include <string>

inline constexpr int kScreenTextWidth = 1024;

// The x that centres text on the 1024-pixel screen; negative for a wider text.
int textCenterX(const std::string& text);
// Draws text centred on the screen at y and returns its x.
int drawTextCentered(int y, const std::string& text);
int screenCentreX();
int screenCentreY();
