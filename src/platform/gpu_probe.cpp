#include "platform/gpu_probe.h"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string_view>

namespace platform_internal {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
constexpr std::array<std::string_view, 4> kSoftwareRasterisers = {"llvmpipe", "softpipe",
                                                                  "Software Rasterizer", "swrast"};
constexpr int kAnswerWaitMs = 5000;
constexpr std::size_t kLongestAnswer = 256;

pid_t probeProcess = -1;
int answerPipe = -1;
GpuProbe probe;

// What the OpenGL driver of a hidden window's context calls itself; empty when there is none.
std::string glRendererOfThisDisplay() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return {};
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) return {};
    if (SDL_GL_CreateContext(window) == nullptr) return {};
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return text != nullptr ? reinterpret_cast<const char*>(text) : std::string{};
}

// The probe process: it writes the name down the pipe and ends at once, leaving the display
// connection, the driver and whatever it started to the system to take back.
[[noreturn]] void answer(int pipeEnd) {
    std::string name = glRendererOfThisDisplay();
    if (name.size() > kLongestAnswer) name.resize(kLongestAnswer);
    std::size_t written = 0;
    while (written < name.size()) {
        const ssize_t n = write(pipeEnd, name.data() + written, name.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    _exit(0);
}

// The name the probe wrote before it ended; empty when it wrote none in time.
std::string readAnswer() {
    std::string name;
    std::array<char, kLongestAnswer> chunk{};
    pollfd waiting{answerPipe, POLLIN, 0};
    while (name.size() < kLongestAnswer && poll(&waiting, 1, kAnswerWaitMs) > 0) {
        const ssize_t n = read(answerPipe, chunk.data(), chunk.size());
        if (n <= 0) break;
        name.append(chunk.data(), static_cast<std::size_t>(n));
    }
    return name;
}

void collectProbe() {
    const std::string name = readAnswer();
    close(answerPipe);
    answerPipe = -1;
    int status = 0;
    if (waitpid(probeProcess, &status, WNOHANG) == 0) {
        kill(probeProcess, SIGKILL);
        waitpid(probeProcess, &status, 0);
    }
    probeProcess = -1;
    probe.glRenderer = name;
    if (name.empty()) {
        probe.answer = GpuAnswer::NoOpenGl;
    } else {
        probe.answer = softwareRasteriser(name) ? GpuAnswer::SoftwareRasteriser : GpuAnswer::Gpu;
    }
}

}  // namespace

void startGpuProbe() {
    if (probeProcess != -1 || probe.answer != GpuAnswer::NotAsked) return;
    int ends[2];
    if (pipe(ends) != 0) return;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        answer(ends[1]);
    }
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        return;
    }
    probeProcess = child;
    answerPipe = ends[0];
}

bool softwareRasteriser(const std::string& glRenderer) {
    for (const std::string_view marker : kSoftwareRasterisers) {
        if (glRenderer.find(marker) != std::string::npos) return true;
    }
    return false;
}

const GpuProbe& gpuProbe() {
    if (probeProcess != -1) collectProbe();
    return probe;
}

// The probe writes its whole answer at once and then ends, so anything to read, or the pipe's
// end, means the answer is in.
bool gpuProbeAnswered() {
    if (probeProcess == -1) return true;
    pollfd waiting{answerPipe, POLLIN, 0};
    return poll(&waiting, 1, 0) != 0;
}

}  // namespace platform_internal
