// A system that gives the game no more threads (a low limit of processes per user): what the
// platform would load ahead on threads of its own loads on the game's thread, as it would
// without them, and the log says so once.
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdint>
#include <string>
#include <vector>

#include "contentkit/png_writer.h"
#include "contentkit/wav_writer.h"
#include "platform/audio.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "support/captured_output.h"
#include "support/program_folder.h"

namespace {

// Every thread started while it lives asks for a stack as large as the whole address space,
// which the system refuses as it refuses a thread above the process limit, whoever runs the
// test: the limit itself does not hold for root.
class NoThreadsLeft {
  public:
    NoThreadsLeft() {
        pthread_getattr_default_np(&previous_);
        pthread_attr_t huge;
        pthread_attr_init(&huge);
        pthread_attr_setstacksize(&huge, std::size_t{1} << 47);
        pthread_setattr_default_np(&huge);
        pthread_attr_destroy(&huge);
    }
    ~NoThreadsLeft() {
        pthread_setattr_default_np(&previous_);
        pthread_attr_destroy(&previous_);
    }
    NoThreadsLeft(const NoThreadsLeft&) = delete;
    NoThreadsLeft& operator=(const NoThreadsLeft&) = delete;

  private:
    pthread_attr_t previous_;
};

TEST(RefusedThreadsTest, SoundsAndPicturesLoadOnTheGamesThreadWithOneLineSaid) {
    ProgramFolder folder;
    contentkit::writeWav(folder.file("sounds/music9.wav"), std::vector<float>(4000, 0.25f),
                         {22050, 1, 16});
    const char* const pictures[] = {"gfx/9/1_1.png", "gfx/9/1_2.png", "gfx/9/2_1.png"};
    for (int n = 0; n < 3; ++n) {
        contentkit::writePng(
            folder.file(pictures[n]),
            contentkit::RgbaImage(2, 2, {static_cast<std::uint8_t>(n), 0, 0, 255}));
    }
    int sound = 0;
    std::vector<int> images;
    std::string log;
    {
        const NoThreadsLeft noThreads;
        log = printed([&] {
            LoadSoundAhead("sounds/music9.wav");
            sound = LoadSound("sounds/music9.wav", 0);
            for (const char* picture : pictures)
                images.push_back(LoadImage(picture, 0));
            LoadSoundAhead("sounds/music9.wav");  // refused again, and not said again
        });
    }
    EXPECT_NE(sound, 0);
    ASSERT_EQ(images.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        ASSERT_NE(images[n], 0) << pictures[n];
        EXPECT_EQ(ImagePixels(images[n]).pixel(1, 1), (static_cast<std::uint32_t>(n) << 24 | 0xFFu))
            << pictures[n];
    }
    EXPECT_EQ(linesOf(log),
              std::vector<std::string>{
                  "the system refused a thread (Resource temporarily unavailable): what "
                  "it would have loaded ahead loads on the game's own thread"});
}

}  // namespace
