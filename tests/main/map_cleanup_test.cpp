/*
 * Loads sounds and pictures, plants their handles in the global music, tile and frame tables, runs
 * freeMap(), and checks both sides of the release: the table entry is back to 0 and the handle no
 * longer answers. A handle is probed by asking for a property that was non-zero while it was
 * loaded, SoundLoops() for sounds and ImageWidth() for pictures. Resources that must outlive a map
 * are checked the other way round.
 */
#include "main/map_cleanup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/character_types.h"
#include "contentkit/character_writer.h"
#include "contentkit/object_type_writer.h"
#include "contentkit/png_writer.h"
#include "contentkit/wav_writer.h"
#include "gameobjects/object_type_files.h"
#include "gameobjects/object_types.h"
#include "platform/audio.h"
#include "platform/images.h"
#include "shared/constant_tables.h"
#include "shared/frame_image_cache.h"
#include "shared/music_tables.h"
#include "support/captured_output.h"
#include "tests/main/render_fixture.h"
#include "world/scenery_layers.h"

namespace {

class MapCleanupTest : public RenderTest {
  protected:
    // One test replaces preloadObjTypes, so the lists are filled again here. This override hides
    // the base version, which has to be called by hand to free the frame timer and turn the draw
    // log off.
    void TearDown() override {
        fillPreloadLists();
        RenderTest::TearDown();
    }

    // The samples are silent because only the loop flag matters: a live handle loaded this way
    // answers 1 to SoundLoops().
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
    // A sound loaded without looping also answers 0, so this shows a release only because the same
    // handle answered 1 before.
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
    // Forty pieces name the same set and number, so all of them lead to the one handle in
    // tileImage[2][7].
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
    // The limit holds for each index separately: 30, 30, 30 is still the map's, while a single 31
    // in the first or the last place is enough to keep a picture.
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

// A preloaded type whose frames lie in the folders a map's frames use keeps pictures that are
// loaded: its frames are released with the map's and loaded again, not kept as numbers the
// next map's pictures take.
TEST_F(MapCleanupTest, APreloadedTypeWithFramesInAMapsFoldersGetsThemLoadedAgain) {
    constexpr int kType = 5;
    contentkit::writePng(folder.file(contentkit::frameImagePath(1, 2, 3)),
                         contentkit::RgbaImage(6, 4));
    contentkit::ObjectTypeFile file;
    // The 1, 2, 3 here match the path of the picture written above and the cache entry
    // frameImage[1][2][3]. All three are within 30, so freeMap() releases that picture.
    file.frames = {{1, 1, 2, 3, 0, 0}};
    contentkit::writeObjectType(folder.file(contentkit::objectTypePath(kType)), file);
    fillImageFolderNames();
    preloadObjTypes = {std::to_string(kType)};
    printed([] { loadObjectType(kType); });
    ASSERT_NE(objTypePic[objSpot[kType]][1], 0);

    cleanUp();
    const int picture = objTypePic[objSpot[kType]][1];
    EXPECT_EQ(picture, frameImage[1][2][3]);
    EXPECT_EQ(ImageWidth(picture), 6) << "a picture that is loaded";
    const int next = image(9, 9);  // the next map's first picture
    EXPECT_NE(next, picture);
    // Still 6 and not 9, so the new 9 by 9 picture has not taken over the type's handle.
    EXPECT_EQ(ImageWidth(picture), 6);
}

}  // namespace
