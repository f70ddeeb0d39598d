#pragma once
// Pictures decoded ahead on the processor's other cores. The game loads a folder's pictures one
// after another (a fighter's frames, a font's glyphs, a map's scenery), and decoding them is most
// of the time a start or a level's set-up takes; so the first picture loaded from a folder sets
// the folder's other PNG files decoding in the background, and each of them is then taken from
// there when the game loads it. Decoding is all the workers do: what a load reports (a damaged
// file's line, the cache's bookkeeping) stays with the game's own thread.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_stamp.h"
#include "platform/images.h"

namespace platform_internal {

struct PrefetchedPicture {
    FileStamp stamp;  // of the bytes it was decoded from
    std::shared_ptr<const Pixmap> pixels;
    bool hadAlpha = false;
};

// Whether `left` comes before `right` in the order the game loads a folder's pictures: names
// alike but for their numbers (a fighter's frames 2_1.png and 10_1.png, a font's glyphs) in the
// order of those numbers, the rest as text.
bool inLoadingOrder(const std::string& left, const std::string& right);

// Sets the other PNG files of the folder of `resolved` decoding, the first time a file of that
// folder is loaded; `wanted` tells which of them the caller has no picture of yet. A folder of
// very many or very large files is left alone.
void prefetchFolderOf(const std::string& resolved,
                      const std::function<bool(const std::string&)>& wanted);

// The picture decoded ahead from the file, waiting for it when a worker is at it; false when
// it was not (or did not decode), and then no worker will: the caller decodes the file itself.
bool takePrefetched(const std::string& resolved, PrefetchedPicture& picture);

// The pictures decoded ahead and not taken yet, handed over to the caller.
std::vector<std::pair<std::string, PrefetchedPicture>> takeFinishedPrefetches();

// Waits until no picture waits for a worker or is being decoded.
void waitForPrefetches();

// Every worker stopped and every picture decoded ahead dropped.
void stopPrefetching();

}  // namespace platform_internal
