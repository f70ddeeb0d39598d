#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/files.h"
#include "platform/images.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool LoadPixmapPNG(const std::string& path, Pixmap& out, bool& hadAlpha) {
    FilePtr file(std::fopen(ResolvePath(path).c_str(), "rb"));
    if (!file) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&image, file.get())) return false;
    hadAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    Pixmap pixmap;
    pixmap.width = static_cast<int>(image.width);
    pixmap.height = static_cast<int>(image.height);
    pixmap.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixmap.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    out = std::move(pixmap);
    return true;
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
