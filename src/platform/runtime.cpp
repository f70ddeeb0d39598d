#include "platform/runtime.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/gpu_probe.h"
#include "platform/platform_internal.h"

namespace {

bool started = false;
bool headlessDrivers = false;
std::string folderOverride;
std::string currentFolder;
bool throwRuntimeErrors = false;

std::string executableFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return std::filesystem::current_path().string();
    std::string folder = base;
    SDL_free(base);
    return folder;
}

// The C library's starting threshold for blocks taken straight from the system.
constexpr int kLargeBlock = 128 * 1024;

// Large blocks (a map's pictures) come from the system and go back to it when freed, so that
// resident memory follows what the game holds. Left to itself the C library raises the threshold
// to the largest block freed so far, and blocks below it then stay in the heap when freed: the
// first reloads of a map in a process would leave resident memory some MiB higher.
void handLargeBlocksBack() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void openAudio() {
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Print(std::string("audio unavailable: ") + Mix_GetError());
        return;
    }
    Mix_AllocateChannels(32);
}

// Whether OpenGL runs on a GPU is asked before SDL starts: the probe process is forked from
// this one while it has no thread of SDL's yet, and answers while the start-up goes on.
bool gpuWorthAsking() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return !headlessDrivers && (driver == nullptr || *driver == '\0');
}

// The video drivers that show nothing, which SDL falls back to when it finds no display.
bool showsNothing(const std::string& driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Whether SDL_VIDEODRIVER, a list of names, names the driver; the headless drivers set it too.
bool askedFor(const std::string& driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    std::istringstream names(asked != nullptr ? asked : "");
    for (std::string name; std::getline(names, name, ',');) {
        if (SDL_strcasecmp(name.c_str(), driver.c_str()) == 0) return true;
    }
    return false;
}

// Started without a display (over ssh, on a console) SDL opens the window on a driver that shows
// nothing, and the game would play unseen with nothing said.
void requireDisplay() {
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current != nullptr ? current : "";
    if (showsNothing(driver) && !askedFor(driver)) {
        RuntimeError(
            "cannot open a window: no display was found "
            "(SDL_VIDEODRIVER=offscreen runs the game without one)");
    }
}

// Every hint the game gives SDL, all given before SDL starts: SDL keeps its hints in a list
// without a lock, which its audio thread reads as it starts and the sounds loaded ahead read as
// they decode, so a hint set once the audio is open would race with them.
void setHints() {
    if (headlessDrivers) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        // A headless window never has the focus, and without it SDL drops controller input.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // When the game draws on its own canvas, the window's surface is SDL's own picture in memory,
    // not an OpenGL texture. SDL reads this only for a window's surface, which a window drawn
    // with an accelerated renderer never asks for.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

namespace platform_internal {
bool headless() {
    return headlessDrivers;
}
}  // namespace platform_internal

void useHeadlessDrivers() {
    headlessDrivers = true;
}
void useProgramFolder(const std::string& folder) {
    folderOverride = folder;
}

void startPlatform() {
    if (started) return;
    handLargeBlocksBack();
    if (gpuWorthAsking()) platform_internal::startGpuProbe();
    setHints();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) !=
        0) {
        RuntimeError(std::string("cannot start SDL: ") + SDL_GetError());
    }
    requireDisplay();
    currentFolder = folderOverride.empty() ? executableFolder() : folderOverride;
    std::error_code error;
    std::filesystem::current_path(currentFolder, error);
    if (error) RuntimeError("cannot enter the program folder " + currentFolder);
    platform_internal::addControllerMappings(currentFolder);
    openAudio();
    started = true;
}

void stopPlatform() {
    if (!started) return;
    platform_internal::releaseSounds();
    platform_internal::releaseImages();
    platform_internal::releaseStreams();
    platform_internal::releaseGraphicsResources();
    platform_internal::closeControllers();
    platform_internal::resetInput();
    platform_internal::resetTimers();
    platform_internal::resetSeams();
    Mix_CloseAudio();
    SDL_Quit();
    started = false;
}

bool platformStarted() {
    return started;
}
bool rendererChoiceReady() {
    return platform_internal::gpuProbeAnswered();
}
std::string programFolder() {
    return currentFolder;
}

void Print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void PrintError(const std::string& text) {
    std::fflush(stdout);
    std::fputs(text.c_str(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

void throwOnRuntimeError(bool on) {
    throwRuntimeErrors = on;
}

void RuntimeError(const std::string& message) {
    if (throwRuntimeErrors) throw RuntimeErrorThrown{message};
    std::fflush(stdout);
    std::fputs(message.c_str(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::_Exit(kRuntimeErrorStatus);
}

void exitProgram(int status) {
    std::fflush(stdout);
    stopPlatform();
    std::exit(status);
}

void End() {
    exitProgram(0);
}

void showMessageBox(const std::string& caption, const std::string& text) {
    std::fputs((caption + ": " + text + "\n").c_str(), stderr);
    if (!headlessDrivers) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
    }
}
