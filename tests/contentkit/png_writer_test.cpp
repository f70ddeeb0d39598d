/*
 * Checks the PNG encoder from two sides: header bytes are read directly from the encoded data, and
 * the pixels are decoded with libpng, so the encoder is not measured against itself. Most tests
 * share the small picture from sample(). File writers are compared with encodePng, and the image
 * class is tested for clipping, bounds and refusal of unusable buffers.
 */
#include "contentkit/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "contentkit/temp_folder.h"

namespace {

using contentkit::PngColour;
using contentkit::Rgba;
using contentkit::RgbaImage;
using Bytes = std::vector<uint8_t>;

uint32_t be32(const Bytes& b, size_t at) {
    // PNG stores numbers with the high byte first. The cast keeps a first byte of 0x80 or more
    // from being shifted into the sign bit of an int, and at() throws when the data is too short.
    return static_cast<uint32_t>(b.at(at)) << 24 | b.at(at + 1) << 16 | b.at(at + 2) << 8 |
           b.at(at + 3);
}

// Decodes with libpng itself into 8-bit RGBA, whatever the stored colour type.
RgbaImage decode(const Bytes& png) {
    png_image info{};
    // libpng refuses the structure unless the version is set before the first call.
    info.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&info, png.data(), png.size())) {
        throw std::runtime_error(info.message);
    }
    // Must be set between the two calls: the first fills in the stored format, and the second
    // converts to the one found here.
    info.format = PNG_FORMAT_RGBA;
    RgbaImage decoded(static_cast<int>(info.width), static_cast<int>(info.height));
    // A row stride of 0 means tightly packed rows, which matches the layout of the rgba buffer.
    if (!png_image_finish_read(&info, nullptr, decoded.rgba.data(), 0, nullptr)) {
        throw std::runtime_error(info.message);
    }
    return decoded;
}

RgbaImage sample() {
    // Width and height differ so that swapping them is noticed.
    RgbaImage image(3, 2, {0, 0, 0, 0});
    image.setPixel(2, 1, {200, 100, 50, 128});
    image.setPixel(0, 0, {255, 255, 255, 255});
    return image;
}

struct ColourCase {
    PngColour colour;
    uint8_t colourType;  // IHDR colour type
    Rgba corner;         // sample() pixel (2, 1) after a round trip
    Rgba transparent;    // sample() pixel (1, 0) after a round trip
};

TEST(ContentKitPngWriter, StoresTheChosenColourTypeAndPixels) {
    // The weighted sum is 59800 + 58700 + 5700 = 124200; adding 500 rounds to the nearest, and the
    // result is 124.
    const uint8_t grey = (299 * 200 + 587 * 100 + 114 * 50 + 500) / 1000;
    const std::vector<ColourCase> cases = {
        {PngColour::Rgba, 6, {200, 100, 50, 128}, {0, 0, 0, 0}},
        {PngColour::Rgb, 2, {200, 100, 50, 255}, {0, 0, 0, 255}},
        {PngColour::Grey, 0, {grey, grey, grey, 255}, {0, 0, 0, 255}},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.colourType));
        const Bytes png = contentkit::encodePng(sample(), c.colour);
        // The signature and the IHDR chunk take 8 + 25 = 33 bytes, so the fixed offsets read below
        // exist.
        ASSERT_GT(png.size(), 33u);
        EXPECT_EQ(Bytes(png.begin(), png.begin() + 8),
                  (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
        EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
        EXPECT_EQ(be32(png, 16), 3u);
        EXPECT_EQ(be32(png, 20), 2u);
        EXPECT_EQ(png[24], 8) << "bit depth";
        EXPECT_EQ(png[25], c.colourType);

        const RgbaImage decoded = decode(png);
        EXPECT_EQ(decoded.width, 3);
        EXPECT_EQ(decoded.height, 2);
        EXPECT_EQ(decoded.pixel(2, 1), c.corner);
        EXPECT_EQ(decoded.pixel(1, 0), c.transparent);
        EXPECT_EQ(decoded.pixel(0, 0), (Rgba{255, 255, 255, 255}));
    }
}

// The chunk types of a PNG in file order.
std::vector<std::string> chunkTypes(const Bytes& png) {
    std::vector<std::string> types;
    // A chunk is length, type, data and checksum, 12 bytes besides its data. IHDR holds 13, so the
    // walk goes from 8 to 33.
    for (size_t at = 8; at + 8 <= png.size(); at += 12 + be32(png, at))
        types.emplace_back(png.begin() + static_cast<long>(at) + 4,
                           png.begin() + static_cast<long>(at) + 8);
    return types;
}

TEST(ContentKitPngWriter, SixteenBitPicturesCarryNoColourSpaceChunk) {
    const Bytes png = contentkit::encodePng16(sample());
    EXPECT_EQ(be32(png, 16), 3u);
    EXPECT_EQ(be32(png, 20), 2u);
    EXPECT_EQ(png[24], 16) << "bit depth";
    EXPECT_EQ(png[25], 6) << "RGBA";
    // Comparing the full list also rejects any other extra chunk.
    EXPECT_EQ(chunkTypes(png), (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
}

TEST(ContentKitPngWriter, ADeclaredSizeReplacesTheHeadersAndKeepsItsChecksumRight) {
    // 70000 does not fit in 16 bits, so a shortened height would show.
    const Bytes png = contentkit::withDeclaredSize(contentkit::encodePng(sample()), 65535, 70000);
    EXPECT_EQ(be32(png, 16), 65535u);
    EXPECT_EQ(be32(png, 20), 70000u);
    png_image info{};
    info.version = PNG_IMAGE_VERSION;
    // This call reads the header and verifies its checksum but does not decode pixels, so the
    // false size goes unnoticed.
    ASSERT_TRUE(png_image_begin_read_from_memory(&info, png.data(), png.size())) << info.message;
    EXPECT_EQ(info.width, 65535u);
    EXPECT_EQ(info.height, 70000u);
    // Needed because png_image_finish_read, which would release the reader, is not called.
    png_image_free(&info);
}

TEST(ContentKitPngWriter, FileWritersMatchTheEncoder) {
    contentkit::TempFolder folder;
    const RgbaImage image = sample();
    contentkit::writePng(folder.file("gfx/a.png"), image);
    contentkit::writePngRgb(folder.file("gfx/b.png"), image);
    contentkit::writePngGrey(folder.file("gfx/c.png"), image);
    const auto read = [&](const char* name) {
        std::ifstream in(folder.file(name), std::ios::binary);
        return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    EXPECT_EQ(read("gfx/a.png"), contentkit::encodePng(image, PngColour::Rgba));
    EXPECT_EQ(read("gfx/b.png"), contentkit::encodePng(image, PngColour::Rgb));
    EXPECT_EQ(read("gfx/c.png"), contentkit::encodePng(image, PngColour::Grey));
}

TEST(ContentKitPngWriter, DrawingClipsAndReadingOutsideThrows) {
    RgbaImage image(4, 4, {1, 2, 3, 4});
    // Covers rows -5 to 1 and columns from 2 on, so inside the picture just rows 0 and 1 of
    // columns 2 and 3 change.
    image.fillRect(2, -5, 100, 7, {9, 9, 9, 255});
    image.setPixel(-1, 0, {7, 7, 7, 7});
    image.setPixel(4, 4, {7, 7, 7, 7});
    EXPECT_EQ(image.pixel(1, 1), (Rgba{1, 2, 3, 4}));
    EXPECT_EQ(image.pixel(2, 1), (Rgba{9, 9, 9, 255}));
    EXPECT_EQ(image.pixel(3, 1), (Rgba{9, 9, 9, 255}));
    EXPECT_EQ(image.pixel(3, 2), (Rgba{1, 2, 3, 4}));
    EXPECT_THROW(image.pixel(4, 0), std::out_of_range);
    EXPECT_THROW(image.pixel(0, -1), std::out_of_range);
}

TEST(ContentKitPngWriter, RefusesImagesWithoutPixels) {
    EXPECT_THROW(contentkit::encodePng(RgbaImage(0, 3)), std::invalid_argument);
    RgbaImage wrongBuffer(2, 2);
    // Leaves 15 bytes where 2 * 2 * 4 = 16 are required.
    wrongBuffer.rgba.pop_back();
    EXPECT_THROW(contentkit::encodePng(wrongBuffer), std::invalid_argument);
}

}  // namespace
