/*
 * Encodes float samples as a PCM WAV file in memory and then writes it out. The header states
 * sizes ahead of the data, so encodeWav checks the format and works out every size before it emits
 * a byte. Bad input throws before writeWav reaches the file.
 */
#include "contentkit/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "contentkit/binary_writer.h"
#include "contentkit/file_output.h"

namespace contentkit {

namespace {

// 4 for "WAVE", 8 + 16 for the fmt chunk and 8 for the data chunk's head make 36.
constexpr uint32_t kHeaderBytesAfterRiffSize = 36;  // "WAVE", the fmt chunk, the data chunk head
constexpr uint16_t kPcmFormat = 1;
constexpr uint32_t kPcmFmtChunkSize = 16;

void checkFormat(WavFormat format, size_t sampleCount) {
    if (format.channels != 1 && format.channels != 2) {
        throw std::invalid_argument("contentkit: WAV channels must be 1 or 2");
    }
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16) {
        throw std::invalid_argument("contentkit: WAV samples must be 8 or 16 bits");
    }
    // The byte rate of a 16-bit stereo sound must still fit the header's 32 bits.
    if (format.sampleRate <= 0 || format.sampleRate > std::numeric_limits<int32_t>::max() / 4) {
        throw std::invalid_argument("contentkit: WAV sample rate out of range");
    }
    // The channel check above has to come first: it ensures that this divides by 1 or 2, never by
    // 0.
    if (sampleCount % static_cast<size_t>(format.channels) != 0) {
        throw std::invalid_argument("contentkit: stereo samples must come in pairs");
    }
}

// NaN is caught first because std::clamp would pass it through, and std::lround has no defined
// result for it.
float clampSample(float sample) {
    if (std::isnan(sample)) return 0.0f;
    return std::clamp(sample, -1.0f, 1.0f);
}

void putSample(BinaryWriter& out, float sample, int bitsPerSample) {
    float s = clampSample(sample);
    if (bitsPerSample == 8) {
        // 8-bit PCM is unsigned with silence at 128.
        out.uint8(static_cast<uint8_t>(std::lround(128.0f + s * 127.0f)));
    } else {
        // Both signs scale by 32767, so -1 becomes -32767, stored as 0x8001, and -32768 does not
        // occur.
        out.uint16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767.0f))));
    }
}

}  // namespace

std::vector<uint8_t> encodeWav(std::span<const float> samples, WavFormat format) {
    checkFormat(format, samples.size());
    const uint32_t bytesPerSample = static_cast<uint32_t>(format.bitsPerSample) / 8;
    const uint32_t blockAlign = bytesPerSample * static_cast<uint32_t>(format.channels);
    const uint64_t dataSize = samples.size() * bytesPerSample;
    // A RIFF chunk of odd size is followed by one pad byte that its size does not count.
    const uint32_t padBytes = dataSize % 2;
    if (dataSize + kHeaderBytesAfterRiffSize + padBytes > std::numeric_limits<uint32_t>::max()) {
        throw std::length_error("contentkit: too many samples for one WAV file");
    }
    BinaryWriter out;
    // Three 8-bit mono samples give dataSize 3 and one pad byte: this field says 40, the data
    // chunk says 3, and the file has 48 bytes.
    out.raw("RIFF").uint32(static_cast<uint32_t>(kHeaderBytesAfterRiffSize + dataSize + padBytes));
    out.raw("WAVE");
    out.raw("fmt ").uint32(kPcmFmtChunkSize);
    out.uint16(kPcmFormat).uint16(static_cast<uint16_t>(format.channels));
    out.uint32(static_cast<uint32_t>(format.sampleRate));
    out.uint32(static_cast<uint32_t>(format.sampleRate) * blockAlign);
    out.uint16(static_cast<uint16_t>(blockAlign))
        .uint16(static_cast<uint16_t>(format.bitsPerSample));
    out.raw("data").uint32(static_cast<uint32_t>(dataSize));
    for (float sample : samples)
        putSample(out, sample, format.bitsPerSample);
    if (padBytes != 0) out.uint8(0);
    return out.bytes();
}

void writeWav(const std::filesystem::path& path, std::span<const float> samples, WavFormat format) {
    writeFileBytes(path, encodeWav(samples, format));
}

}  // namespace contentkit
