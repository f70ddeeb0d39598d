/*
 * Checks how sound files are found by name and then loaded on demand. Each test writes small WAV
 * files into its own program folder, lets scanSoundDir fill sfxName from the file names, and then
 * has loadObjSound turn a name into a handle in sfxHandle. The scan has to come before a load,
 * since the load finds its file through the stored name. These tables are global, so the fixture
 * clears them around each test.
 */
#include "shared/sound_loader.h"
#include "gameobjects/object_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "contentkit/wav_writer.h"
#include "gameobjects/object_types.h"
#include "platform/audio.h"
#include "shared/sound_tables.h"
#include "support/captured_output.h"
#include "support/program_folder.h"

namespace {

class SoundLoaderTest : public testing::Test {
  protected:
    void SetUp() override {
        // Cleared before and after: before, so that nothing left by an earlier test is seen, and
        // after, so that nothing leaks into the next one.
        resetSoundTables();
        std::fill(std::begin(objTypeHearRange), std::end(objTypeHearRange), 0);
        // scanSoundDir ends the program when this folder is not there, so it must exist even for a
        // test that adds no sounds.
        std::filesystem::create_directories(folder.file("sounds"));
    }

    void TearDown() override {
        resetSoundTables();
        std::fill(std::begin(objTypeHearRange), std::end(objTypeHearRange), 0);
    }

    // Writes a real, if very short, WAV file, because the load tests need the audio code to accept
    // it and give a handle other than 0.
    void sound(const std::string& name) {
        const std::vector<float> samples(64, 0.25f);
        contentkit::writeWav(folder.file("sounds/" + name), samples, {});
    }

    // scanSoundDir's log lines.
    static std::string scan() { return printed(scanSoundDir); }

    ProgramFolder folder;
};

TEST_F(SoundLoaderTest, NamesAreThePartAfterTheIdUpToTheNextDash) {
    for (const char* name : {"sfx12-punch.wav", "sfx13-big-punch.wav", "sfx0-clear.wav",
                             "sfx128-edge.wav", "music1.wav"}) {
        sound(name);
    }
    const std::string log = scan();
    EXPECT_EQ(sfxName[12], "punch.wav");
    EXPECT_EQ(sfxName[13], "big");
    EXPECT_EQ(sfxName[0], "clear.wav");
    EXPECT_EQ(sfxName[128], "edge.wav");
    // "music1.wav" lacks the sfx prefix and is passed over silently, unlike an sfx file with a bad
    // id, which is logged. Id 128 is the highest one accepted; 129 is skipped in the next test.
    EXPECT_EQ(log, "");

    loadObjSound(12, 0);
    EXPECT_NE(sfxHandle[12], 0);
    // The file is sfx13-big-punch.wav, but the name kept is "big".
    loadObjSound(13, 0);
    EXPECT_EQ(sfxHandle[13], 0);
}

TEST_F(SoundLoaderTest, NamesWithoutAUsableIdAreSkippedWithALogLine) {
    const char* skipped[] = {"sfx.wav",      "sfxabc-x.wav", "sfx129-x.wav",
                             "sfx200-x.wav", "sfx5.wav",     "sfx6"};
    for (const char* name : skipped)
        sound(name);
    sound("sfx7-kept.wav");
    const std::string log = scan();
    for (const char* name : skipped)
        EXPECT_NE(log.find(name), std::string::npos) << name;
    EXPECT_EQ(sfxName[0], "");
    // "sfx5.wav" has an id but no dash, so there is no name to keep and slot 5 stays empty.
    EXPECT_EQ(sfxName[5], "");
    EXPECT_EQ(sfxName[7], "kept.wav");
}

TEST_F(SoundLoaderTest, NoSoundsFolderEndsTheProgram) {
    std::filesystem::remove_all(folder.file("sounds"));
    // The scan exits the process, so the death test runs it in a child and checks the exit code
    // and the error text there.
    EXPECT_EXIT(scanSoundDir(), testing::ExitedWithCode(255), "failed to read sounds directory");
}

TEST_F(SoundLoaderTest, TheFirstLoadDecidesWhetherASoundLoops) {
    sound("sfx20-step.wav");
    sound("sfx21-hum.wav");
    scan();
    objTypeHearRange[5] = 300;

    loadObjSound(20, 0);  // a map's sound first
    const int handle = sfxHandle[20];
    ASSERT_NE(handle, 0);
    loadObjSound(20, 5);
    // A second load finds the handle already set and returns without looking at spot 5, so its
    // range of 300 does not make the sound loop.
    EXPECT_EQ(sfxHandle[20], handle);
    EXPECT_EQ(SoundLoops(handle), 0);

    loadObjSound(21, 5);  // an object type with a hearing range first
    ASSERT_NE(sfxHandle[21], 0);
    EXPECT_EQ(SoundLoops(sfxHandle[21]), 1);
}

TEST_F(SoundLoaderTest, IdsAndSpotsBeyondTheTablesAreRefused) {
    sound("sfx20-step.wav");
    scan();
    const std::string log = printed([] {
        loadObjSound(-1, 0);
        loadObjSound(kMaxSoundHandles + 1, 0);
        loadObjSound(kMaxSoundHandles, 0);  // beyond the names: no file to find
        loadObjSound(20, kMaxObjTypeSpots + 1);
    });
    EXPECT_NE(log.find("sound id -1"), std::string::npos);
    EXPECT_NE(log.find("sound id 150"), std::string::npos);
    EXPECT_EQ(sfxHandle[kMaxSoundHandles], 0);
    // A spot beyond the table does not stop the sound from loading. It only has no hearing range
    // to consult, so the sound does not loop.
    ASSERT_NE(sfxHandle[20], 0);
    EXPECT_EQ(SoundLoops(sfxHandle[20]), 0);
}

}  // namespace
