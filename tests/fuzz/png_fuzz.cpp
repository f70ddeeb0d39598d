// Random bytes as a picture: decoding must give the picture or refuse the file, from its header
// when it declares more than the game can hold, never a crash or an allocation out of proportion.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/images.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runOnFile(data, size, "gfx/stuff/fuzz.png",
              [] { FreeImage(LoadImage("gfx/stuff/fuzz.png", kImageMasked | kImageFiltered)); });
    return 0;
}
