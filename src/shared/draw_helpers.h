#pragma once
// Outline, text and image drawing helpers on the 1024 x 768 virtual screen, in the current
// colour and blend.
#include <string>

inline int missingImageHandle = 0;  // the editor's placeholder image, loaded on first use
inline float fadeAlpha = 0.0f;      // alpha of the whole-screen fade, 0 clear to 1 covered

// filled 0 draws the outline of four one-pixel lines.
void drawBox(int x, int y, int w, int h, int filled);
void drawBoxOutline(int x, int y, int w, int h);
void drawTextAt(float x, float y, const std::string& text);
// In the colour of colorIndex when low <= value <= high (except value 0 with low -999, the
// "unset" mark); otherwise in the current colour.
void drawTextInRange(float x, float y, const std::string& text, int value, int low, int high,
                     int colorIndex);
void drawTextInRangeAt(const std::string& text, float x, float y, int value, int low, int high,
                       int colorIndex);
// The outline of the ellipse inscribed in the box.
void drawEllipse(float x, float y, float w, float h);
// The text on a black plate, in colour (r, g, b).
void drawLabel(const std::string& text, float x, float y, int r, int g, int b);
int missingImage();
// Unscaled when it fits in w x h, otherwise drawImageFit.
void drawImageInBox(int image, float x, float y, float w, float h);
// Stretched to fit, keeping its proportions; h <= 0 fits the width alone.
void drawImageFit(int image, float x, float y, float w, float h);
// One frame of a whole-screen fade: direction 1 covers the screen, any other value clears it,
// by 1 / speed of full cover per call.
void fadeScreen(int direction, float speed);
void resetDrawHelpers();
