/*
 * Draws into an in-memory RGBA picture and turns it into PNG bytes along two routes. The 8-bit
 * route packs the pixels for the chosen colour type and calls libpng's simplified API twice, first
 * for the size and then to write. The 16-bit route doubles each byte and feeds rows to libpng's
 * classic API, whose errors come back through setjmp. Both check the buffer's shape first, since
 * libpng gets only a bare pointer. The file writers encode before calling writeFileBytes, so a
 * failed encoding throws without reaching the path.
 */
#include "contentkit/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "contentkit/file_output.h"

namespace contentkit {

namespace {

// Needs a position inside the picture, which pixel and setPixel check first. In a picture 3 wide,
// pixel (1, 2) starts at byte (2 x 3 + 1) x 4 = 28.
size_t pixelOffset(const RgbaImage& image, int x, int y) {
    return (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
}

void checkShape(const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0) {
        throw std::invalid_argument("contentkit: a PNG needs a positive width and height");
    }
    // A 2 x 3 picture needs exactly 24 bytes.
    if (image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        throw std::invalid_argument("contentkit: pixel buffer does not match width and height");
    }
}

// The weights add up to 1000 and the 500 rounds to the nearest whole value, so white stays 255 and
// pure red gives 76745 / 1000 = 76.
uint8_t luma(Rgba c) {
    return static_cast<uint8_t>((299 * c.r + 587 * c.g + 114 * c.b + 500) / 1000);
}

// The pixels in the layout of the chosen colour type.
std::vector<uint8_t> packPixels(const RgbaImage& image, PngColour colour) {
    if (colour == PngColour::Rgba) return image.rgba;
    std::vector<uint8_t> packed;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Rgba c = image.pixel(x, y);
            if (colour == PngColour::Grey) {
                packed.push_back(luma(c));
            } else {
                packed.insert(packed.end(), {c.r, c.g, c.b});
            }
        }
    }
    return packed;
}

png_uint_32 libpngFormat(PngColour colour) {
    switch (colour) {
        case PngColour::Rgba:
            return PNG_FORMAT_RGBA;
        case PngColour::Rgb:
            return PNG_FORMAT_RGB;
        case PngColour::Grey:
            return PNG_FORMAT_GRAY;
    }
    throw std::invalid_argument("contentkit: unknown PNG colour type");
}

// Starts from zeros because libpng wants the opaque pointer null before a write, and it refuses a
// version other than PNG_IMAGE_VERSION.
png_image describe(const RgbaImage& image, PngColour colour) {
    png_image info{};
    info.version = PNG_IMAGE_VERSION;
    info.width = static_cast<png_uint_32>(image.width);
    info.height = static_cast<png_uint_32>(image.height);
    info.format = libpngFormat(colour);
    return info;
}

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Overwrites four bytes in place, highest first: 640 becomes 0, 0, 2, 128. The bytes must already
// exist.
void putBigEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// The rows of the picture as 16-bit RGBA, big-endian: v x 257 is v in both bytes.
std::vector<uint8_t> deepRows(const RgbaImage& image) {
    std::vector<uint8_t> rows;
    rows.reserve(image.rgba.size() * 2);
    for (uint8_t v : image.rgba)
        rows.insert(rows.end(), {v, v});
    return rows;
}

// The IHDR chunk follows the 8-byte signature: length, type, width at 16, height at 20, and
// the checksum of type and data at 29.
constexpr size_t kWidthAt = 16;
constexpr size_t kHeightAt = 20;
constexpr size_t kHeaderTypeAt = 12;
constexpr size_t kHeaderChecksumAt = 29;
// Four type bytes and 13 data bytes, positions 12 to 28, which end right before the checksum.
constexpr unsigned kHeaderTypeAndDataBytes = 17;

}  // namespace

RgbaImage::RgbaImage(int width, int height, Rgba colour) : width(width), height(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("contentkit: negative image size");
    // Sized before the fill, because setPixel writes straight into the buffer. A zero side gives
    // an empty picture, which the encoders refuse.
    rgba.resize(static_cast<size_t>(width) * height * 4);
    fill(colour);
}

Rgba RgbaImage::pixel(int x, int y) const {
    if (!contains(x, y)) {
        throw std::out_of_range("contentkit: pixel " + std::to_string(x) + "," + std::to_string(y) +
                                " outside the image");
    }
    size_t at = pixelOffset(*this, x, y);
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

void RgbaImage::setPixel(int x, int y, Rgba colour) {
    if (!contains(x, y)) return;
    size_t at = pixelOffset(*this, x, y);
    rgba[at] = colour.r;
    rgba[at + 1] = colour.g;
    rgba[at + 2] = colour.b;
    rgba[at + 3] = colour.a;
}

void RgbaImage::fill(Rgba colour) {
    fillRect(0, 0, width, height, colour);
}

// The far edges come from the unclipped x and y: x = -2 with w = 5 fills columns 0 to 2 at most. A
// rectangle wholly outside, or one without a positive size, leaves the loops empty.
void RgbaImage::fillRect(int x, int y, int w, int h, Rgba colour) {
    int left = std::max(x, 0);
    int top = std::max(y, 0);
    // Widened so a rectangle reaching past INT_MAX clips instead of overflowing.
    int right = static_cast<int>(std::min<int64_t>(int64_t{x} + w, width));
    int bottom = static_cast<int>(std::min<int64_t>(int64_t{y} + h, height));
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column)
            setPixel(column, row, colour);
    }
}

std::vector<uint8_t> encodePng(const RgbaImage& image, PngColour colour) {
    checkShape(image);
    std::vector<uint8_t> pixels = packPixels(image, colour);
    png_image info = describe(image, colour);
    png_alloc_size_t size = 0;
    // With no output buffer libpng only stores the needed size. A row stride of 0 means rows
    // packed without gaps, as packPixels leaves them.
    if (!png_image_write_get_memory_size(info, size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("contentkit: PNG encoding failed: ") + info.message);
    }
    std::vector<uint8_t> encoded(size);
    info = describe(image, colour);
    if (!png_image_write_to_memory(&info, encoded.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("contentkit: PNG encoding failed: ") + info.message);
    }
    encoded.resize(size);
    return encoded;
}

std::vector<uint8_t> encodePng16(const RgbaImage& image) {
    checkShape(image);
    // Both vectors exist before setjmp, so a jump back from libpng skips no constructor, and the
    // throw below still frees them.
    std::vector<uint8_t> encoded;
    const std::vector<uint8_t> rows = deepRows(image);
    const size_t rowBytes = static_cast<size_t>(image.width) * 8;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports later errors by jumping back here with a nonzero result; the structs are then
    // destroyed before the throw.
    if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("contentkit: 16-bit PNG encoding failed");
    }
    png_set_write_fn(png, &encoded, appendBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 16, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, rows.data() + static_cast<size_t>(y) * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return encoded;
}

std::vector<uint8_t> withDeclaredSize(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
    if (png.size() < kHeaderChecksumAt + 4) {
        throw std::invalid_argument("contentkit: too short for a PNG header");
    }
    putBigEndian(png, kWidthAt, width);
    putBigEndian(png, kHeightAt, height);
    // Computed after both sizes are in place, since they are part of the checksummed data.
    const auto checksum =
        static_cast<uint32_t>(crc32(0, png.data() + kHeaderTypeAt, kHeaderTypeAndDataBytes));
    putBigEndian(png, kHeaderChecksumAt, checksum);
    return png;
}

void writePng(const std::filesystem::path& path, const RgbaImage& image) {
    writeFileBytes(path, encodePng(image, PngColour::Rgba));
}

void writePngRgb(const std::filesystem::path& path, const RgbaImage& image) {
    writeFileBytes(path, encodePng(image, PngColour::Rgb));
}

void writePngGrey(const std::filesystem::path& path, const RgbaImage& image) {
    writeFileBytes(path, encodePng(image, PngColour::Grey));
}

}  // namespace contentkit
