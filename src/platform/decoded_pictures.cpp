#include "platform/decoded_pictures.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "platform/files.h"

namespace platform_internal {
namespace {

struct DecodedFile {
    std::vector<char> bytes;
    Pixmap pixels;
    bool hadAlpha = false;
};

// Beyond this many bytes of kept pictures the cache starts again empty, so that content larger
// than a few levels' worth cannot grow it without bound.
constexpr std::size_t kKeptBytes = std::size_t{96} << 20;

std::unordered_map<std::string, DecodedFile> decoded;
std::size_t keptBytes = 0;

bool fileBytes(const std::string& resolved, std::vector<char>& bytes) {
    std::ifstream file(resolved, std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

void keep(const std::string& resolved, std::vector<char> bytes, const Pixmap& pixels,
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

bool decodedPicture(const std::string& path, Pixmap& pixels, bool& hadAlpha, std::string& failure) {
    const std::string resolved = ResolvePath(path);
    std::vector<char> bytes;
    const bool read = fileBytes(resolved, bytes);
    if (read) {
        const auto found = decoded.find(resolved);
        if (found != decoded.end() && found->second.bytes == bytes) {
            pixels = found->second.pixels;
            hadAlpha = found->second.hadAlpha;
            return true;
        }
    }
    if (!LoadPixmapPNG(path, pixels, hadAlpha, &failure)) return false;
    if (read) keep(resolved, std::move(bytes), pixels, hadAlpha);
    return true;
}

void forgetDecodedPictures() {
    decoded.clear();
    keptBytes = 0;
}

}  // namespace platform_internal
