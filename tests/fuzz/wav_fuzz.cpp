// Random bytes as a sound: loading must give the sound or refuse the file, when its rate or its
// converted size is out of proportion too, never a crash or an allocation out of proportion.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/audio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runOnFile(data, size, "sounds/sfx1-fuzz.wav",
              [] { FreeSound(LoadSound("sounds/sfx1-fuzz.wav", 0)); });
    return 0;
}
