#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace contentkit {

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    bool operator==(const Rgba&) const = default;
};

// A picture in memory, 4 bytes per pixel (r, g, b, a), rows top to bottom. Drawing clips to the
// picture; reading a pixel outside it throws.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    RgbaImage() = default;
    RgbaImage(int width, int height, Rgba colour = {0, 0, 0, 0});

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgba pixel(int x, int y) const;
    void setPixel(int x, int y, Rgba colour);
    void fill(Rgba colour);
    void fillRect(int x, int y, int w, int h, Rgba colour);
};

// The PNG colour type a picture is stored with. Only pictures without an alpha channel get
// black as their transparent colour when the game loads them masked, so tests need both.
enum class PngColour {
    Rgba,  // 8-bit RGBA
    Rgb,   // 8-bit RGB; the alpha channel is dropped
    Grey,  // 8-bit greyscale from the picture's luma; the alpha channel is dropped
};

std::vector<uint8_t> encodePng(const RgbaImage& image, PngColour colour = PngColour::Rgba);
// A 16-bit RGBA PNG of the picture, each channel v stored as v x 257, with no gamma or colour
// space chunk: a loader that scales 16 bits to 8 gets the picture's own bytes back.
std::vector<uint8_t> encodePng16(const RgbaImage& image);
// The PNG with another width and height in its header (and the header's checksum mended), as a
// damaged file would declare them; the pixel data stays as it was.
std::vector<uint8_t> withDeclaredSize(std::vector<uint8_t> png, uint32_t width, uint32_t height);

void writePng(const std::filesystem::path& path, const RgbaImage& image);
void writePngRgb(const std::filesystem::path& path, const RgbaImage& image);
void writePngGrey(const std::filesystem::path& path, const RgbaImage& image);

}  // namespace contentkit
