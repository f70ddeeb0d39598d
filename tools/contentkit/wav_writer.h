#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace contentkit {

struct WavFormat {
    int sampleRate = 22050;
    int channels = 1;        // 1 mono, 2 stereo
    int bitsPerSample = 16;  // 8 (unsigned) or 16 (signed)
};

// A RIFF WAVE file of uncompressed PCM: the 44-byte header, then the samples. `samples` run from
// -1 to 1 (values beyond are clamped, NaN is silence), interleaved left, right for stereo.
std::vector<uint8_t> encodeWav(std::span<const float> samples, WavFormat format);
void writeWav(const std::filesystem::path& path, std::span<const float> samples, WavFormat format);

}  // namespace contentkit
