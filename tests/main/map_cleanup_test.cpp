#include "main/map_cleanup.h"

#include <gtest/gtest.h>

#include <vector>

#include "characters/character_types.h"
#include "contentkit/wav_writer.h"
#include "platform/audio.h"
#include "platform/images.h"
#include "shared/frame_image_cache.h"
#include "shared/music_tables.h"
#include "support/captured_output.h"
#include "tests/main/render_fixture.h"
#include "world/scenery_layers.h"

namespace {

class MapCleanupTest : public RenderTest {
  protected:
    int loopingSound() {
        const std::vector<float> samples(100, 0.0f);
        contentkit::writeWav(folder.file("music1.wav"), samples, {});
        return LoadSound("music1.wav", kSoundLoop);
    }

    static std::vector<std::string> cleanUp() {
        return linesOf(printed([] { freeMap(); }));
    }
};

TEST_F(MapCleanupTest, TheLevelMusicIsStoppedAndReleased) {
    const int music = loopingSound();
    ASSERT_EQ(SoundLoops(music), 1);
    musicSound[2] = music;
    musicChannel[2] = PlaySound(music);
    EXPECT_EQ(cleanUp().front(), "FREE MAP!!");
    EXPECT_EQ(SoundLoops(music), 0);
    for (int slot = 1; slot <= kMaxMusicSlots; ++slot) {
        EXPECT_EQ(musicSound[slot], 0);
        EXPECT_EQ(musicChannel[slot], 0);
    }
}

TEST_F(MapCleanupTest, AnImageSharedByManyPiecesIsReleasedThroughTheCache) {
    const int shared = image(4, 4);
    const int other = image(4, 4);
    tileImage[2][7] = shared;
    tileImage[3][1] = other;
    tileAmount[4] = 40;
    for (int piece = 1; piece <= 40; ++piece) {
        tileImgSet[4][piece] = 2;
        tileNumber[4][piece] = 7;
    }
    tileAmount[5] = 1;
    tileImgSet[5][1] = 3;
    tileNumber[5][1] = 1;
    cleanUp();
    EXPECT_EQ(tileImage[2][7], 0);
    EXPECT_EQ(tileImage[3][1], 0);
    EXPECT_EQ(ImageWidth(shared), 0);
    EXPECT_EQ(ImageWidth(other), 0);
}

TEST_F(MapCleanupTest, FrameImagesBeyondIndexThirtyStayForLaterMaps) {
    const int mapFrame = image(2, 2);
    const int kept = image(2, 2);
    const int keptToo = image(2, 2);
    frameImage[30][30][30] = mapFrame;
    frameImage[31][1][1] = kept;
    frameImage[1][2][31] = keptToo;
    typeUsed[1] = typeUsed[100] = 1;
    cleanUp();
    EXPECT_EQ(frameImage[30][30][30], 0);
    EXPECT_EQ(ImageWidth(mapFrame), 0);
    EXPECT_EQ(frameImage[31][1][1], kept);
    EXPECT_EQ(ImageWidth(kept), 2);
    EXPECT_EQ(frameImage[1][2][31], keptToo);
    EXPECT_EQ(typeUsed[1] + typeUsed[100], 0);
}

}  // namespace
