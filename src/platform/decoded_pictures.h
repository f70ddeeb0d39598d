#pragma once
// Pictures decoded from PNG files, kept by the file's bytes: a level loads the same character
// and object frames again after the last level freed them, and decoding them again is most of
// a level's set-up. A file is decoded again whenever its bytes differ from those it was decoded
// from, so a file that changed is never shown as it was.
#include <string>

#include "platform/files.h"
#include "platform/images.h"

namespace platform_internal {

// The file's picture and whether it had an alpha channel, or what kept the file from being read
// with the reason: a file that reads but does not decode counts as unreadable.
FileFault decodedPicture(const std::string& path, Pixmap& pixels, bool& hadAlpha,
                         std::string& failure);
void forgetDecodedPictures();

}  // namespace platform_internal
