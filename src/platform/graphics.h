#pragma once
// The drawing vocabulary the game is written against: one graphics mode on a virtual screen,
// a drawing state that every draw call goes through, filled shapes and the built-in text font.
#include <string>
#include <vector>

inline constexpr int kBlendMask = 1;
inline constexpr int kBlendSolid = 2;
inline constexpr int kBlendAlpha = 3;
inline constexpr int kBlendLight = 4;
inline constexpr int kBlendShade = 5;

inline constexpr int kDefaultFontWidth = 8;
inline constexpr int kDefaultFontHeight = 16;

// Opens the window at width x height (depth 0 = windowed, any other depth = full screen), or
// switches the open window to that mode on the same renderer so that every loaded image
// survives. Resets the drawing state to its defaults. Returns false when no window can open.
bool Graphics(int width, int height, int depth, int hz = 60);
bool GraphicsOpen();
bool GraphicsFullScreen();
int GraphicsWidth();
int GraphicsHeight();
void AppTitle(const std::string& title);

// Shows the frame. sync 1 waits for the vertical blank, 0 shows at once, -1 default pacing.
void Flip(int sync);

void SetClsColor(int r, int g, int b);
void Cls();

void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetAlpha(float alpha);
float GetAlpha();
void SetBlend(int blend);
int GetBlend();
void SetRotation(float degrees);
float GetRotation();
void SetScale(float sx, float sy);
void GetScale(float& sx, float& sy);
void SetTransform(float degrees, float sx, float sy);
void SetOrigin(float x, float y);
void GetOrigin(float& x, float& y);
void SetViewport(int x, int y, int width, int height);
void GetViewport(int& x, int& y, int& width, int& height);
void SetVirtualResolution(int width, int height);
float VirtualResolutionWidth();
float VirtualResolutionHeight();

// Filled rectangle placed and turned through the drawing state.
void DrawRect(float x, float y, float width, float height);
void DrawLine(float x1, float y1, float x2, float y2);
// Filled polygon; xy holds x0, y0, x1, y1, ... of three or more points.
void DrawPoly(const std::vector<float>& xy);

// The built-in 8 x 16 font of the printable ASCII characters 32 to 126.
void DrawText(const std::string& text, float x, float y);
int DefaultTextWidth(const std::string& text);
int DefaultTextHeight();
