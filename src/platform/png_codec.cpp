#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/files.h"
#include "platform/images.h"
#include "platform/pixel_order.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The largest picture the game has a use for. A file that declares more is refused from its
// header, before any pixel memory is taken, so a damaged size can never exhaust the memory.
constexpr png_uint_32 kMaxImageSide = 8192;
constexpr std::uint64_t kMaxImagePixels = std::uint64_t{32} * 1024 * 1024;
// A file of the largest picture stored without compression at 16 bits a channel with alpha is 8
// bytes a pixel; a ninth leaves room for the format's own bytes. No larger file is read at all.
constexpr std::int64_t kMaxPictureFileBytes = static_cast<std::int64_t>(kMaxImagePixels) * 9;

// The file's bytes as libpng reads them.
struct MemoryReader {
    const std::vector<std::uint8_t>* bytes = nullptr;
    std::size_t position = 0;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (reader->bytes->size() - reader->position < length) png_error(png, "the file ends early");
    std::memcpy(out, reader->bytes->data() + reader->position, length);
    reader->position += length;
}

// libpng reports its errors here; the reason is kept for the caller's line.
void onDecodeError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void onDecodeWarning(png_structp, png_const_charp) {}

struct Decoder {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string reason;

    Decoder() {
        png =
            png_create_read_struct(PNG_LIBPNG_VER_STRING, &reason, onDecodeError, onDecodeWarning);
        if (png != nullptr) info = png_create_info_struct(png);
    }
    ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
};

// Reads the header and sets the decoder up to give 8-bit RGBA rows: palettes and grey expanded,
// 16-bit channels scaled to 8 bits exactly (no gamma is applied: the file's numbers are the
// picture's colours), an opaque alpha added where the file has none. Nothing here makes a C++
// object, since an error leaves through longjmp.
bool readHeader(Decoder& decoder, MemoryReader& reader, bool& hadAlpha, bool blueFirst) {
    png_structp png = decoder.png;
    png_infop info = decoder.info;
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &reader, readFromMemory);
    png_read_info(png, info);
    const png_byte colour = png_get_color_type(png, info);
    const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    hadAlpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 || hasTransparency;
    png_set_expand(png);
    png_set_scale_16(png);
    if ((colour & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if (!hadAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    if (blueFirst) png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

bool readRows(Decoder& decoder, png_bytepp rows) {
    if (setjmp(png_jmpbuf(decoder.png))) return false;
    png_read_image(decoder.png, rows);
    png_read_end(decoder.png, nullptr);
    return true;
}

// Why the game cannot hold a picture of this size, or "" when it can.
std::string sizeRefusal(png_uint_32 width, png_uint_32 height) {
    const std::string declared =
        "declares " + std::to_string(width) + " x " + std::to_string(height) + " pixels, ";
    const std::string side = std::to_string(kMaxImageSide);
    if (width > kMaxImageSide) return declared + "wider than " + side;
    if (height > kMaxImageSide) return declared + "taller than " + side;
    if (std::uint64_t{width} * height > kMaxImagePixels) {
        return declared + "more than " + std::to_string(kMaxImagePixels / (1024 * 1024)) +
               " megapixels";
    }
    return {};
}

// The picture in RGBA bytes, or blue, green, red and alpha ones.
bool decodePicture(const std::vector<std::uint8_t>& bytes, Pixmap& out, bool& hadAlpha,
                   std::string* failure, bool blueFirst) {
    auto fail = [failure](const std::string& reason) {
        if (failure != nullptr) *failure = reason;
        return false;
    };
    Decoder decoder;
    if (decoder.info == nullptr) return fail("no memory for the decoder");
    MemoryReader reader{&bytes, 0};
    if (!readHeader(decoder, reader, hadAlpha, blueFirst)) return fail(decoder.reason);
    const png_uint_32 width = png_get_image_width(decoder.png, decoder.info);
    const png_uint_32 height = png_get_image_height(decoder.png, decoder.info);
    const std::string refusal = sizeRefusal(width, height);
    if (!refusal.empty()) return fail(refusal);
    if (png_get_rowbytes(decoder.png, decoder.info) != std::size_t{width} * 4) {
        return fail("a pixel layout the game cannot read");
    }
    Pixmap pixmap;
    pixmap.width = static_cast<int>(width);
    pixmap.height = static_cast<int>(height);
    pixmap.rgba.resize(std::size_t{width} * height * 4);
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = pixmap.rgba.data() + std::size_t{y} * width * 4;
    if (!readRows(decoder, rows.data())) return fail(decoder.reason);
    out = std::move(pixmap);
    return true;
}

}  // namespace

std::int64_t MaxPictureFileBytes() {
    return kMaxPictureFileBytes;
}

bool DecodePixmapPNG(const std::vector<std::uint8_t>& bytes, Pixmap& out, bool& hadAlpha,
                     std::string* failure) {
    return decodePicture(bytes, out, hadAlpha, failure, false);
}

bool platform_internal::decodePictureBlueFirst(const std::vector<std::uint8_t>& bytes, Pixmap& out,
                                               bool& hadAlpha, std::string* failure) {
    return decodePicture(bytes, out, hadAlpha, failure, true);
}

bool LoadPixmapPNG(const std::string& path, Pixmap& out, bool& hadAlpha, std::string* failure) {
    const FileContent file = ReadWholeFile(path, kMaxPictureFileBytes);
    if (file.fault != FileFault::None) {
        if (failure != nullptr) *failure = file.reason;
        return false;
    }
    return DecodePixmapPNG(file.bytes, out, hadAlpha, failure);
}

bool SavePixmapPNG(const Pixmap& pixmap, const std::string& path, int compression) {
    if (pixmap.width <= 0 || pixmap.height <= 0) return false;
    FilePtr file(std::fopen(ResolvePath(path).c_str(), "wb"));
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, compression < 0 ? 0 : (compression > 9 ? 9 : compression));
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixmap.width),
                 static_cast<png_uint_32>(pixmap.height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int row = 0; row < pixmap.height; ++row) {
        png_write_row(png, pixmap.rgba.data() + static_cast<std::size_t>(row) * pixmap.width * 4);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
