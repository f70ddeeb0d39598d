#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/runtime.h"
#include "platform/test_seams.h"
#include "support/program_folder.h"

namespace {

// The hints the platform gives SDL.
constexpr const char* kGivenHints[] = {
    SDL_HINT_VIDEODRIVER, SDL_HINT_AUDIODRIVER, SDL_HINT_NO_SIGNAL_HANDLERS,
    SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS};

void noteHintChangedWhileSdlRuns(void* changed, const char* name, const char*, const char*) {
    if (SDL_WasInit(0) != 0) static_cast<std::vector<std::string>*>(changed)->push_back(name);
}

// SDL keeps its hints in a list without a lock, which its audio thread reads as it starts: none
// may change once SDL runs. A window drawn on the game's own canvas and a plugged controller
// each need a hint of their own, given with the others before SDL starts.
TEST(StartHintsTest, EveryHintIsGivenBeforeSdlStarts) {
    ASSERT_FALSE(platformStarted());
    std::vector<std::string> changed;
    // SDL_Quit forgets these callbacks with the hints.
    for (const char* hint : kGivenHints)
        SDL_AddHintCallback(hint, noteHintChangedWhileSdlRuns, &changed);
    {
        ProgramFolder folder;
        ASSERT_TRUE(Graphics(1024, 768, 0));
        EXPECT_GE(plugVirtualController(), 0);
        EXPECT_STREQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), "0");
        EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, SDL_FALSE));
    }
    EXPECT_EQ(changed, std::vector<std::string>{});
}

}  // namespace
