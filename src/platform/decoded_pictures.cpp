#include "platform/decoded_pictures.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "platform/files.h"

namespace platform_internal {
namespace {

// What a file held when it was decoded: its size and a 64-bit hash of its bytes, which tell a
// changed file from the one decoded without keeping its bytes.
struct FileStamp {
    std::size_t size = 0;
    std::uint64_t hash = 0;

    bool operator==(const FileStamp&) const = default;
};

struct DecodedFile {
    FileStamp stamp;
    std::shared_ptr<const Pixmap> pixels;
    bool hadAlpha = false;
};

// Pictures no image holds any more are kept up to this many bytes, for the next level (or the
// same one started again) to load without decoding them; beyond it the cache lets them go when
// it takes a new one.
constexpr std::size_t kIdleBytes = std::size_t{32} << 20;

std::unordered_map<std::string, DecodedFile> decoded;

// Eight bytes a step, each step mixed in by a multiply and a shift.
FileStamp stampOf(const std::vector<char>& bytes) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = bytes.size();
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    for (; at < bytes.size(); ++at) {
        hash = (hash ^ static_cast<unsigned char>(bytes[at])) * kMultiplier;
        hash ^= hash >> 29;
    }
    return {bytes.size(), hash};
}

bool fileBytes(const std::string& resolved, std::vector<char>& bytes) {
    std::ifstream file(resolved, std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

bool idle(const DecodedFile& file) {
    return file.pixels.use_count() == 1;
}

// Idle pictures beyond the bound go, any of them; the pictures images hold stay whatever their
// size, since they take no memory of the cache's own.
void letIdlePicturesGo() {
    std::size_t idleBytes = 0;
    for (const auto& [path, file] : decoded) {
        if (idle(file)) idleBytes += file.pixels->rgba.size();
    }
    for (auto it = decoded.begin(); it != decoded.end() && idleBytes > kIdleBytes;) {
        if (!idle(it->second)) {
            ++it;
            continue;
        }
        idleBytes -= it->second.pixels->rgba.size();
        it = decoded.erase(it);
    }
}

}  // namespace

bool decodedPicture(const std::string& path, std::shared_ptr<const Pixmap>& pixels, bool& hadAlpha,
                    std::string& failure) {
    const std::string resolved = ResolvePath(path);
    std::vector<char> bytes;
    const bool read = fileBytes(resolved, bytes);
    const FileStamp stamp = read ? stampOf(bytes) : FileStamp{};
    if (read) {
        const auto found = decoded.find(resolved);
        if (found != decoded.end() && found->second.stamp == stamp) {
            pixels = found->second.pixels;
            hadAlpha = found->second.hadAlpha;
            return true;
        }
    }
    auto fresh = std::make_shared<Pixmap>();
    if (!LoadPixmapPNG(path, *fresh, hadAlpha, &failure)) return false;
    pixels = std::move(fresh);
    if (read) {
        letIdlePicturesGo();
        decoded[resolved] = {stamp, pixels, hadAlpha};
    }
    return true;
}

void forgetDecodedPictures() {
    decoded.clear();
}

}  // namespace platform_internal
