#pragma once
// Timed overlay shapes (rectangles, texts, lines) drawn over the world or the screen until
// their duration runs out.
#include <list>
#include <string>

inline constexpr int kShapeRect = 1;
inline constexpr int kShapeText = 2;
inline constexpr int kShapeLine = 3;

struct Shape {
    float x = 0, y = 0;    // rectangle corner, text position or line start
    float x2 = 0, y2 = 0;  // line end
    int width = 0, height = 0;
    int duration = 0;  // frames to live
    int seq = 0;       // frames lived
    int kind = 0;      // kShapeRect, kShapeText or kShapeLine
    std::string text;
    int absolute = 0;  // 1 screen coordinates, 0 world coordinates
    std::string color;
    int colorR = 0, colorG = 0, colorB = 0;

    void update();
    // Through the camera's zoom and scroll.
    void draw() const;
    // For the editors: no zoom, the scroll added.
    void drawEditor() const;
    // As drawEditor, with texts always at their own position.
    void drawAniEditor() const;
    // Takes colorR, colorG, colorB from the colour name (case matters; unknown names are white).
    void setShapeColor();

    static Shape CreateRect(float x, float y, int width, int height, int duration,
                            const std::string& color, int absolute);
    static Shape CreateText(const std::string& text, float x, float y, int duration,
                            const std::string& color, int absolute);
    static Shape CreateLine(float x, float y, float x2, float y2, int duration,
                            const std::string& color, int absolute);
};

inline std::list<Shape> shapeList;

void addShapeRect(float x, float y, int width, int height, int duration, const std::string& color,
                  int absolute);
void addShapeLine(float x, float y, float x2, float y2, int duration, const std::string& color,
                  int absolute);
void addShapeText(const std::string& text, float x, float y, int duration, const std::string& color,
                  int absolute);
// Once per frame: every shape lives a frame and is drawn; those whose time is up leave the list.
void updateShapes();
void resetShapes();
