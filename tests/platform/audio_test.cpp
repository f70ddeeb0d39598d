/*
 * Writes small WAV files into a temporary program folder, loads them through the platform layer,
 * and checks the handles and channels that come back. Zero is the "nothing" value throughout: a
 * missing file loads as 0, and playing sound 0 gives channel 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "contentkit/wav_writer.h"
#include "platform/audio.h"
#include "support/program_folder.h"

namespace {

// A square wave with a period of 20 samples: ten at 0.5, then ten at -0.5.
std::vector<float> tone(int samples) {
    std::vector<float> out(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i)
        out[static_cast<std::size_t>(i)] = (i % 20 < 10) ? 0.5f : -0.5f;
    return out;
}

TEST(AudioTest, LoadsEightAndSixteenBitMonoAndStereo) {
    ProgramFolder folder;
    const contentkit::WavFormat formats[] = {
        {22050, 1, 8}, {22050, 2, 8}, {44100, 1, 16}, {44100, 2, 16}};
    for (const auto& format : formats) {
        // Every format is written to the same path, so each load has to read the file afresh.
        const auto path = folder.file("sounds/tone.wav");
        contentkit::writeWav(path, tone(2000), format);
        const int sound = LoadSound("sounds/tone.wav", 0);
        EXPECT_NE(sound, 0) << format.bitsPerSample << " bit, " << format.channels << " channels";
        EXPECT_EQ(SoundLoops(sound), 0);
    }
    EXPECT_EQ(LoadSound("sounds/none.wav", 0), 0);
}

TEST(AudioTest, PlayingTakesANewChannelAndStopEndsIt) {
    ProgramFolder folder;
    contentkit::writeWav(folder.file("sounds/music1.wav"), tone(44100), {44100, 2, 16});
    const int music = LoadSound("sounds/music1.wav", kSoundLoop);
    ASSERT_NE(music, 0);
    EXPECT_EQ(SoundLoops(music), 1);
    EXPECT_EQ(PlaySound(0), 0);
    std::vector<int> channels;
    for (int i = 0; i < 40; ++i)
        channels.push_back(PlaySound(music));  // beyond 32 channels
    for (int channel : channels)
        EXPECT_EQ(ChannelPlaying(channel), 1);
    StopChannel(channels[0]);
    EXPECT_EQ(ChannelPlaying(channels[0]), 0);
    // Stopping one channel must leave its neighbour playing, although both play the same sound.
    EXPECT_EQ(ChannelPlaying(channels[1]), 1);
    SetChannelVolume(channels[1], 0.5f);
    PauseChannel(channels[1]);
    ResumeChannel(channels[1]);
    // Nothing is checked after this; the call only has to return when given the "no channel"
    // value.
    StopChannel(0);
}

}  // namespace
