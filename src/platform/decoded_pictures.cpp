#include "platform/decoded_pictures.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/files.h"

namespace platform_internal {
namespace {

struct DecodedFile {
    std::vector<std::uint8_t> bytes;
    Pixmap pixels;
    bool hadAlpha = false;
};

// Beyond this many bytes of kept pictures the cache starts again empty, so that content larger
// than a few levels' worth cannot grow it without bound.
constexpr std::size_t kKeptBytes = std::size_t{96} << 20;

std::unordered_map<std::string, DecodedFile> decoded;
std::size_t keptBytes = 0;

void keep(const std::string& resolved, std::vector<std::uint8_t> bytes, const Pixmap& pixels,
          bool hadAlpha) {
    const std::size_t size = bytes.size() + pixels.rgba.size();
    if (size > kKeptBytes) return;
    if (keptBytes + size > kKeptBytes) forgetDecodedPictures();
    auto& kept = decoded[resolved];
    keptBytes -= kept.bytes.size() + kept.pixels.rgba.size();
    kept = {std::move(bytes), pixels, hadAlpha};
    keptBytes += size;
}

}  // namespace

FileFault decodedPicture(const std::string& path, Pixmap& pixels, bool& hadAlpha,
                         std::string& failure) {
    // The file is read once, no larger than a picture the decoder takes can be.
    FileContent file = ReadWholeFile(path, MaxPictureFileBytes());
    if (file.fault != FileFault::None) {
        failure = file.reason;
        return file.fault;
    }
    const std::string resolved = ResolvePath(path);
    const auto found = decoded.find(resolved);
    // The comparison looks at the sizes before any byte.
    if (found != decoded.end() && found->second.bytes == file.bytes) {
        pixels = found->second.pixels;
        hadAlpha = found->second.hadAlpha;
        return FileFault::None;
    }
    // A file that does not decode is damaged, as an unreadable one is of no use either.
    if (!DecodePixmapPNG(file.bytes, pixels, hadAlpha, &failure)) return FileFault::Unreadable;
    keep(resolved, std::move(file.bytes), pixels, hadAlpha);
    return FileFault::None;
}

void forgetDecodedPictures() {
    decoded.clear();
    keptBytes = 0;
}

}  // namespace platform_internal
