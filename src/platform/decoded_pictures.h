#pragma once
// Pictures decoded from PNG files, kept by the file's contents: a level loads the same character
// and object frames again after the last level freed them, and decoding them again is most of
// a level's set-up. A file is decoded again whenever its size or the hash of its bytes differs
// from that of the bytes it was decoded from, so a file that changed is not shown as it was.
// The pixels are those the images loaded from the file hold, not a copy of them.
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/images.h"

namespace platform_internal {

// The file's picture, shared with the cache and never changed in place, and whether it had an
// alpha channel; or what kept the file from being read, with the reason: a file that reads but
// does not decode counts as unreadable.
FileFault decodedPicture(const std::string& path, std::shared_ptr<const Pixmap>& pixels,
                         bool& hadAlpha, std::string& failure);
void forgetDecodedPictures();

}  // namespace platform_internal
