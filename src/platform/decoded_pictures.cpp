#include "platform/decoded_pictures.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/file_stamp.h"
#include "platform/files.h"
#include "platform/picture_prefetch.h"
#include "platform/pixel_order.h"

namespace platform_internal {
namespace {

struct DecodedFile {
    FileStamp stamp;
    std::shared_ptr<const Pixmap> pixels;
    bool hadAlpha = false;
    std::uint64_t lastUse = 0;  // the later, the more recently loaded
};

// Pictures no image holds any more are kept up to this many bytes, for the next level (or the
// same one started again) to load without decoding them; beyond it the cache lets the least
// recently loaded of them go when it takes a new one.
constexpr std::size_t kIdleBytes = std::size_t{32} << 20;

std::unordered_map<std::string, DecodedFile> decoded;
std::size_t keptBytes = 0;  // the pixels of every picture kept, held by images or not
std::uint64_t uses = 0;

bool idle(const DecodedFile& file) {
    return file.pixels.use_count() == 1;
}

void forget(std::unordered_map<std::string, DecodedFile>::iterator entry) {
    keptBytes -= entry->second.pixels->rgba.size();
    decoded.erase(entry);
}

std::size_t idlePictureBytes() {
    std::size_t bytes = 0;
    for (const auto& [path, file] : decoded) {
        if (idle(file)) bytes += file.pixels->rgba.size();
    }
    return bytes;
}

// The pictures images hold take no memory of the cache's own, whatever their size. Most calls
// find the idle ones within their bytes: only then are they listed and sorted.
void letIdlePicturesGo() {
    if (keptBytes <= kIdleBytes) return;
    std::size_t idleBytes = idlePictureBytes();
    if (idleBytes <= kIdleBytes) return;
    std::vector<std::pair<std::uint64_t, std::string>> idleByUse;
    for (const auto& [path, file] : decoded) {
        if (idle(file)) idleByUse.emplace_back(file.lastUse, path);
    }
    std::sort(idleByUse.begin(), idleByUse.end());
    for (const auto& [lastUse, path] : idleByUse) {
        if (idleBytes <= kIdleBytes) return;
        const auto entry = decoded.find(path);
        idleBytes -= entry->second.pixels->rgba.size();
        forget(entry);
    }
}

void store(const std::string& resolved, const FileStamp& stamp,
           std::shared_ptr<const Pixmap> pixels, bool hadAlpha) {
    const auto old = decoded.find(resolved);
    if (old != decoded.end()) forget(old);
    keptBytes += pixels->rgba.size();
    decoded[resolved] = {stamp, std::move(pixels), hadAlpha, ++uses};
}

void keep(const std::string& resolved, const FileStamp& stamp, std::shared_ptr<const Pixmap> pixels,
          bool hadAlpha) {
    store(resolved, stamp, std::move(pixels), hadAlpha);
    letIdlePicturesGo();
}

// The idle pictures are let go once for them all: each is newer than every picture before it
// and none is held meanwhile, so the same ones go as when they are let go after each.
void keepFinishedPrefetches() {
    std::vector<std::pair<std::string, PrefetchedPicture>> finished = takeFinishedPrefetches();
    if (finished.empty()) return;
    for (auto& [resolved, picture] : finished)
        store(resolved, picture.stamp, std::move(picture.pixels), picture.hadAlpha);
    letIdlePicturesGo();
}

}  // namespace

FileFault decodedPicture(const std::string& path, std::shared_ptr<const Pixmap>& pixels,
                         bool& hadAlpha, std::string& failure) {
    // The file is read once, no larger than a picture the decoder takes can be.
    FileContent file = ReadWholeFile(path, MaxPictureFileBytes());
    if (file.fault != FileFault::None) {
        failure = file.reason;
        return file.fault;
    }
    const std::string& resolved = file.resolved;
    const FileStamp stamp = stampOf(file.bytes);
    keepFinishedPrefetches();
    const auto found = decoded.find(resolved);
    if (found != decoded.end() && found->second.stamp == stamp) {
        found->second.lastUse = ++uses;
        pixels = found->second.pixels;
        hadAlpha = found->second.hadAlpha;
        return FileFault::None;
    }
    prefetchFolderOf(resolved, [](const std::string& other) { return !decoded.contains(other); });
    PrefetchedPicture ahead;
    if (takePrefetched(resolved, ahead) && ahead.stamp == stamp) {
        pixels = ahead.pixels;
        hadAlpha = ahead.hadAlpha;
        keep(resolved, stamp, std::move(ahead.pixels), hadAlpha);
        return FileFault::None;
    }
    // A file that does not decode is damaged, as an unreadable one is of no use either.
    auto fresh = std::make_shared<Pixmap>();
    if (!decodePictureBlueFirst(file.bytes, *fresh, hadAlpha, &failure))
        return FileFault::Unreadable;
    pixels = std::move(fresh);
    keep(resolved, stamp, pixels, hadAlpha);
    return FileFault::None;
}

void forgetDecodedPictures() {
    stopPrefetching();
    decoded.clear();
    keptBytes = 0;
}

}  // namespace platform_internal
