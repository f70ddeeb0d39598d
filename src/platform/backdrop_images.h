#pragma once
// The frame's backdrop kept as it was drawn, to be put back when the next frame's is the same.
#include <memory>

#include "platform/images.h"

namespace platform_internal {

// What of an image decides how it draws: its pixels, which are replaced but never changed in
// place, its options and its handle.
struct ImageLook {
    std::shared_ptr<const Pixmap> picture;
    int options = 0;
    float handleX = 0.0f;
    float handleY = 0.0f;
    bool operator==(const ImageLook&) const = default;
};
ImageLook imageLookOf(int image);

// Lets go of the kept backdrop and its pictures (a new canvas, the images released).
void forgetBackdrop();

}  // namespace platform_internal
