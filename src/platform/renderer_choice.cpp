// The renderer the window draws with. A machine without a GPU offers OpenGL on a software
// rasteriser as its accelerated renderer, which spends several times the CPU of SDL's own
// software renderer on the same frames; there the game draws on its own canvas with SDL's
// software renderer, and the window's surface is shown without going through OpenGL either.
// Whether OpenGL runs on a GPU is asked by the probe process, so that on such a machine no
// OpenGL driver is loaded into the game. SDL_RENDER_DRIVER, when set, decides alone.
#include <SDL.h>

#include <string>

#include "platform/gpu_probe.h"
#include "platform/platform_internal.h"

namespace platform_internal {
namespace {

constexpr const char* kSoftwareDriver = "software";
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

std::string rendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return "unknown";
    return info.name;
}

// What the OpenGL driver behind the renderer calls itself; empty for other renderers.
std::string glRendererOf(SDL_Renderer* renderer) {
    if (rendererName(renderer).rfind("opengl", 0) != 0 || SDL_GL_GetCurrentContext() == nullptr)
        return {};
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return text != nullptr ? reinterpret_cast<const char*>(text) : std::string{};
}

bool softwareRendererInfo(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

DrawingChoice chooseDrawing() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver != nullptr && *driver != '\0') {
        const bool software = SDL_strcasecmp(driver, kSoftwareDriver) == 0;
        return {software ? Drawing::Canvas : Drawing::Accelerated, true, ""};
    }
    if (headless()) return {Drawing::Canvas, false, ""};
    const GpuProbe& probe = gpuProbe();
    if (probe.answer == GpuAnswer::SoftwareRasteriser)
        return {Drawing::Canvas, false, "no GPU: OpenGL runs on " + probe.glRenderer};
    return {Drawing::Accelerated, false, ""};
}

SDL_Renderer* createAcceleratedRenderer(SDL_Window* window, const DrawingChoice& choice) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) return nullptr;
    // The probe may not have answered: OpenGL found on a software rasteriser here is given up too.
    const bool rasterised = !choice.byUser && softwareRasteriser(glRendererOf(renderer));
    if (softwareRendererInfo(renderer) || rasterised) {
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    return renderer;
}

std::string describeRenderer(SDL_Renderer* renderer) {
    return rendererName(renderer);
}

}  // namespace platform_internal
