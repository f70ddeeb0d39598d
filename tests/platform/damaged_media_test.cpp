// Pictures and sounds whose headers ask for more than the game can hold, and damaged files: each
// is refused with one line naming it, before any memory is taken for its pixels or samples.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "contentkit/file_output.h"
#include "contentkit/png_writer.h"
#include "contentkit/wav_writer.h"
#include "platform/audio.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "support/captured_output.h"
#include "support/program_folder.h"

namespace {

using Bytes = std::vector<uint8_t>;

// GoogleTest builds a new fixture for each test, so no test sees the files another one wrote into
// its folder.
class DamagedMediaTest : public testing::Test {
  protected:
    ProgramFolder folder;
};

// A valid picture of 2 x 2 opaque pixels, from which the picture cases are made by changing the
// declared size or cutting bytes off.
Bytes smallPng() {
    return contentkit::encodePng(contentkit::RgbaImage(2, 2, {10, 20, 30, 255}));
}

// Only the declared size is changed, so the files stay tiny and the reason given must come from
// the header. Each limit is met alone: 8,193 x 1 is few pixels but too wide, while 8,192 x 8,192
// passes both side limits and fails on its 67,108,864 pixels. An empty reason is found in any
// string, so those two cases check just the start of the line.
TEST_F(DamagedMediaTest, PicturesBeyondWhatTheGameCanHoldAreRefusedFromTheirHeader) {
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    Bytes cut = smallPng();
    cut.resize(cut.size() / 2);
    const Case cases[] = {
        {"65,535 square", contentkit::withDeclaredSize(smallPng(), 65535, 65535),
         "declares 65535 x 65535 pixels, wider than 8192"},
        {"8,193 wide", contentkit::withDeclaredSize(smallPng(), 8193, 1), "wider"},
        {"8,193 tall", contentkit::withDeclaredSize(smallPng(), 1, 8193), "taller"},
        {"8,192 square", contentkit::withDeclaredSize(smallPng(), 8192, 8192), "megapixels"},
        {"cut in half", cut, ""},
        {"not a PNG", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contentkit::writeFileBytes(folder.file("gfx/stuff/bad.png"), c.bytes);
        // Starts at -1, so that the 0 expected below can come from nothing but the load itself.
        int image = -1;
        const std::vector<std::string> lines =
            linesOf(printed([&] { image = LoadImage("gfx\\stuff\\bad.png", kImageMasked); }));
        EXPECT_EQ(image, 0);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].find("image gfx/stuff/bad.png not loaded: "), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
    }
    // A picture that is not there is none, without a line.
    EXPECT_EQ(printed([] { EXPECT_EQ(LoadImage("gfx/none.png", 0), 0); }), "");
}

// Each expected value is the 8-bit pixel put in, packed with red in the top byte: 128, 64, 200,
// 255 gives 0x8040C8FF. A gamma change would move middle values such as 128 and 64 while leaving 0
// and 255 alone. The last two pixels show that colour is not multiplied by alpha: white stays
// white at alpha 0.
TEST_F(DamagedMediaTest, SixteenBitChannelsAreScaledToEightBitsWithoutAGammaChange) {
    contentkit::RgbaImage picture(3, 1);
    picture.setPixel(0, 0, {128, 64, 200, 255});
    picture.setPixel(1, 0, {1, 254, 0, 128});
    picture.setPixel(2, 0, {255, 255, 255, 0});
    contentkit::writeFileBytes(folder.file("gfx/deep.png"), contentkit::encodePng16(picture));
    const int image = LoadImage("gfx/deep.png", 0);
    ASSERT_NE(image, 0);
    const Pixmap pixels = ImagePixels(image);
    EXPECT_EQ(pixels.pixel(0, 0), 0x8040C8FFu);
    EXPECT_EQ(pixels.pixel(1, 0), 0x01FE0080u);
    EXPECT_EQ(pixels.pixel(2, 0), 0xFFFFFF00u);
}

std::vector<float> silence(int samples) {
    return std::vector<float>(static_cast<std::size_t>(samples), 0.0f);
}

TEST_F(DamagedMediaTest, SoundsOutOfProportionAreRefusedWithTheirLine) {
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    Bytes cut = contentkit::encodeWav(silence(100), {22050, 1, 16});
    // Twenty bytes hold the 12-byte RIFF header and the 8-byte head of the first chunk, whose body
    // is then missing.
    cut.resize(20);
    Bytes huge = contentkit::encodeWav(silence(100), {22050, 1, 16});
    for (size_t at = 40; at < 44; ++at)  // the data chunk's length: about 4 GB
        huge[at] = 0xFF;
    // The rates refused lie just outside the accepted range: 3,999 below and 192,001 above. The 65
    // MB case is a file of about 1.6 MB, 1,600,000 samples of one byte each, so it is refused for
    // its size after conversion and not for its size on disk.
    const Case cases[] = {
        {"1 Hz", contentkit::encodeWav(silence(1000), {1, 1, 16}), "sample rate of 1 Hz"},
        {"3,999 Hz", contentkit::encodeWav(silence(1000), {3999, 1, 16}), "3999 Hz"},
        {"192,001 Hz", contentkit::encodeWav(silence(1000), {192001, 2, 16}), "192001 Hz"},
        {"65 MB once converted", contentkit::encodeWav(silence(1'600'000), {4000, 1, 8}),
         "once converted"},
        {"cut short", cut, "past the end of the file"},
        {"a 4 GB data chunk", huge, "a chunk of 4294967295 bytes at byte 36, past the end"},
        {"not a WAV", Bytes{'R', 'I', 'F', 'F'}, "not a RIFF WAVE file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contentkit::writeFileBytes(folder.file("sounds/sfx9-bad.wav"), c.bytes);
        int sound = -1;
        const std::vector<std::string> lines =
            linesOf(printed([&] { sound = LoadSound("sounds\\sfx9-bad.wav", 0); }));
        EXPECT_EQ(sound, 0);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].find("sound sounds/sfx9-bad.wav not loaded: "), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
    }
    // The lowest rate accepted, in the same 8-bit format as the 65 MB case but with 1,000 samples,
    // loads without a line. A missing file gives 0, also without a line.
    contentkit::writeWav(folder.file("sounds/sfx9-ok.wav"), silence(1000), {4000, 1, 8});
    EXPECT_EQ(printed([] { EXPECT_NE(LoadSound("sounds/sfx9-ok.wav", 0), 0); }), "");
    EXPECT_EQ(printed([] { EXPECT_EQ(LoadSound("sounds/sfx9-.wav", 0), 0); }), "");
}

TEST_F(DamagedMediaTest, ASoundLoadedAheadGivesWhatLoadingTheFileThenGives) {
    const Bytes good = contentkit::encodeWav(silence(1000), {22050, 1, 16});
    const Bytes bad = {'R', 'I', 'F', 'F'};
    const Bytes none;  // no file
    // The contents are held by reference because the helper below knows the missing file by the
    // address of its object. With copies, a case that wants no file would get an empty one.
    struct Case {
        const char* what;
        const Bytes& ahead;
        const Bytes& then;
        bool loads;
        const char* line;
    };
    const Case cases[] = {
        {"unchanged", good, good, true, ""},
        {"damaged since", good, bad, false, "not a RIFF WAVE file"},
        {"mended since", bad, good, true, ""},
        {"damaged all along", bad, bad, false, "not a RIFF WAVE file"},
        {"written since", none, good, true, ""},
        {"removed since", good, none, false, ""},
    };
    // Removes the old file first, so the case with no file really has none, and the others do not
    // depend on what the previous step left.
    const auto place = [this, &none](const Bytes& bytes) {
        std::filesystem::remove(folder.file("sounds/music9.wav"));
        if (&bytes != &none) contentkit::writeFileBytes(folder.file("sounds/music9.wav"), bytes);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(c.ahead);
        LoadSoundAhead("sounds\\music9.wav");
        // Comes before the file is replaced, so that the loading ahead works on the first content
        // and not on the second.
        finishSoundsAhead();
        place(c.then);
        int sound = -1;
        const std::string line = printed([&] { sound = LoadSound("sounds/music9.wav", 0); });
        EXPECT_EQ(sound != 0, c.loads);
        // An empty text stands for no output at all. That covers both a sound that loads and a
        // file that has gone, which is no sound but not worth a line.
        if (*c.line == '\0') {
            EXPECT_EQ(line, "");
        } else {
            EXPECT_EQ(line.find("sound sounds/music9.wav not loaded: "), 0u) << line;
            EXPECT_NE(line.find(c.line), std::string::npos) << line;
        }
        // Loaded once more, the sound comes from the file again.
        EXPECT_EQ(LoadSound("sounds/music9.wav", 0) != 0, c.loads);
    }
    place(good);
    LoadSoundAhead("sounds/music9.wav");  // never taken: stopping the platform lets it go
}

}  // namespace
