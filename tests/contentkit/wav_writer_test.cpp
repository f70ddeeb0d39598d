/*
 * Checks encodeWav() byte by byte: the 44-byte header, the scaling of float samples, the order of
 * stereo samples and the formats it refuses. Numbers are read back as little-endian, the byte
 * order of RIFF files, so the result does not depend on the machine.
 */
#include "contentkit/wav_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/little_endian.h"

namespace {

using contentkit::WavFormat;

// Needs at least four bytes from the given offset, since the iterators are not checked.
std::string tag(const Bytes& b, size_t at) {
    return std::string(b.begin() + at, b.begin() + at + 4);
}

struct HeaderCase {
    const char* what;
    WavFormat format;
    // Counts single samples over all channels: 6 samples in 16-bit stereo are 3 frames of 4 bytes,
    // so 12 bytes of data and a file of 56.
    size_t sampleCount;
    uint32_t fileSize;
    uint32_t byteRate;
    uint16_t blockAlign;
    uint32_t dataSize;
};

TEST(ContentKitWavWriter, HeaderFieldsSitAtTheirOffsets) {
    const std::vector<HeaderCase> cases = {
        {"8-bit mono", {11025, 1, 8}, 10, 54, 11025, 1, 10},
        {"16-bit stereo", {44100, 2, 16}, 6, 56, 176400, 4, 12},
        {"8-bit stereo", {8000, 2, 8}, 4, 48, 16000, 2, 4},
        {"16-bit mono, no samples", {22050, 1, 16}, 0, 44, 44100, 2, 0},
        // An odd data chunk is followed by a pad byte that its size leaves out.
        {"8-bit mono, odd length", {11025, 1, 8}, 3, 48, 11025, 1, 3},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes wav = contentkit::encodeWav(std::vector<float>(c.sampleCount, 0.0f), c.format);
        // Stops this test on a wrong length, before the fixed offsets below are read from a buffer
        // that may be too short.
        ASSERT_EQ(wav.size(), c.fileSize);
        EXPECT_EQ(tag(wav, 0), "RIFF");
        // The RIFF size leaves out the tag and the size field itself, 8 bytes. It does count the
        // pad byte: 3 data bytes make a file of 44 + 3 + 1 = 48 and a RIFF size of 40.
        EXPECT_EQ(le32(wav, 4), c.fileSize - 8);
        EXPECT_EQ(tag(wav, 8), "WAVE");
        EXPECT_EQ(tag(wav, 12), "fmt ");
        EXPECT_EQ(le32(wav, 16), 16u);
        EXPECT_EQ(le16(wav, 20), 1u);
        EXPECT_EQ(le16(wav, 22), c.format.channels);
        EXPECT_EQ(le32(wav, 24), static_cast<uint32_t>(c.format.sampleRate));
        EXPECT_EQ(le32(wav, 28), c.byteRate);
        EXPECT_EQ(le16(wav, 32), c.blockAlign);
        EXPECT_EQ(le16(wav, 34), c.format.bitsPerSample);
        EXPECT_EQ(tag(wav, 36), "data");
        EXPECT_EQ(le32(wav, 40), c.dataSize);
    }
}

TEST(ContentKitWavWriter, SamplesAreScaledAndClamped) {
    // Beyond the plain range there are two values to clamp and a NaN, which has to come out as
    // silence: 128 in 8 bits, 0 in 16.
    const std::vector<float> samples = {-1.0f, 0.0f, 1.0f, 0.5f, 3.0f, -7.0f, NAN};

    const Bytes eight = contentkit::encodeWav(samples, {8000, 1, 8});
    // Eight-bit samples are unsigned around 128 with a scale of 127, so 0.5 gives 191.5, rounded
    // to 192. The range ends at 51, before the pad byte that seven samples need.
    EXPECT_EQ(Bytes(eight.begin() + 44, eight.begin() + 51),
              (Bytes{1, 128, 255, 192, 255, 1, 128}));

    const Bytes sixteen = contentkit::encodeWav(samples, {8000, 1, 16});
    // The scale is 32767 both ways, so -1 gives -32767 and -32768 is not reached.
    const std::vector<int16_t> expected = {-32767, 0, 32767, 16384, 32767, -32767, 0};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<int16_t>(le16(sixteen, 44 + 2 * i)), expected[i]);
    }
}

TEST(ContentKitWavWriter, StereoKeepsTheInterleavedOrder) {
    const Bytes wav = contentkit::encodeWav(std::vector<float>{1.0f, -1.0f}, {8000, 2, 16});
    EXPECT_EQ(static_cast<int16_t>(le16(wav, 44)), 32767);
    EXPECT_EQ(static_cast<int16_t>(le16(wav, 46)), -32767);
}

TEST(ContentKitWavWriter, RejectsFormatsItCannotWrite) {
    const std::vector<float> one = {0.0f};
    EXPECT_THROW(contentkit::encodeWav(one, {8000, 3, 16}), std::invalid_argument);
    EXPECT_THROW(contentkit::encodeWav(one, {8000, 1, 24}), std::invalid_argument);
    EXPECT_THROW(contentkit::encodeWav(one, {0, 1, 16}), std::invalid_argument);
    // The format itself is fine, as the stereo test shows; one sample is refused because it does
    // not fill a frame of two channels.
    EXPECT_THROW(contentkit::encodeWav(one, {8000, 2, 16}), std::invalid_argument);
}

}  // namespace
