#pragma once
// The platform's draw log read back by call.
#include <string>
#include <vector>

#include "platform/test_seams.h"

// The logged draws of the platform call `name` ("DrawRect", "DrawImage", ...), in drawing order.
std::vector<DrawRecord> calls(const std::string& name);

// A line of text drawn with a bitmap font, read back from its glyph images: where its first
// glyph was drawn, and where its last one ended.
struct DrawnText {
    std::string text;
    int font = 0;
    float x = 0.0f;
    float y = 0.0f;
    float right = 0.0f;
};

// Every line of bitmap-font text in the draw log, in drawing order: glyphs of one font drawn
// one after another on one height, left to right.
std::vector<DrawnText> bitmapTexts();
