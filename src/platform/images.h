#pragma once
// Images and pixmaps. An image is an Int handle (0 = none); a handle of 0 draws nothing and
// measures 0, so a missing file never needs a special case in the game.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kImageMasked = 1;    // black is transparent in a picture without alpha
inline constexpr int kImageFiltered = 2;  // smooth sampling when scaled or rotated

// A picture in memory: RGBA bytes, row after row, four per pixel.
struct Pixmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    std::uint32_t pixel(int x, int y) const;  // 0xRRGGBBAA; 0 outside the picture
    void setPixel(int x, int y, std::uint32_t rgbaValue);
};

// A missing file gives no image. A file that cannot be used (damaged, larger than the game can
// hold, or unreadable: a folder in its place, no permission) gives no image and a line on
// standard output naming the file and why.
int LoadImage(const std::string& path, int options);
int CreateImage(int width, int height, int options);
void FreeImage(int image);
int ImageWidth(int image);
int ImageHeight(int image);
void SetImageHandle(int image, float x, float y);
void MidHandleImage(int image);
float ImageHandleX(int image);
float ImageHandleY(int image);

// frame is kept for the game's calls; every image here has the single frame 0.
void DrawImage(int image, float x, float y, int frame = 0);
void DrawImageRect(int image, float x, float y, float width, float height, int frame = 0);
void DrawSubImageRect(int image, float x, float y, float width, float height, float sx, float sy,
                      float sw, float sh, int frame = 0);

// One picture of the frame's backdrop, drawn in its own colour.
struct BackdropImage {
    int image = 0;
    float x = 0.0f;
    float y = 0.0f;
    int r = 255;
    int g = 255;
    int b = 255;
    bool operator==(const BackdropImage&) const = default;
};
// Draws the pictures in turn, each in its colour and otherwise in the drawing state, which keeps
// the last one's colour. Drawn on the frame's fresh clear, a backdrop the same as the last
// frame's (the same pictures, places and colours in the same drawing state on the same clear) is
// put back as the last frame drew it instead of drawn again.
void DrawBackdropImages(const std::vector<BackdropImage>& images);
// Replaces the image's pixels; the pixmap must have the image's size.
void WriteImagePixels(int image, const Pixmap& pixels);
Pixmap ImagePixels(int image);
// 1 when an opaque pixel of the image drawn at (x, y) lies inside the rectangle.
int ImageRectCollide(int image, float x, float y, float rx, float ry, float rw, float rh);

// Pixmaps: decoding and saving PNG files, grabbing the virtual screen, bilinear resizing.
// Decoding refuses pictures wider or taller than 8,192 pixels or above 32 megapixels from their
// header alone; 16-bit channels are scaled to 8 bits. False with the reason in `failure`.
bool DecodePixmapPNG(const std::vector<std::uint8_t>& bytes, Pixmap& out, bool& hadAlpha,
                     std::string* failure = nullptr);
// The same for a file, which is not read at all when it is larger than MaxPictureFileBytes: no
// picture the decoder takes can need a larger one.
bool LoadPixmapPNG(const std::string& path, Pixmap& out, bool& hadAlpha,
                   std::string* failure = nullptr);
std::int64_t MaxPictureFileBytes();
bool SavePixmapPNG(const Pixmap& pixmap, const std::string& path, int compression);
Pixmap GrabPixmap(int x, int y, int width, int height);
Pixmap ResizePixmap(const Pixmap& pixmap, int width, int height);
void DrawPixmap(const Pixmap& pixmap, float x, float y);
