// The renderer the window draws with. A machine without a GPU offers OpenGL on a software
// rasteriser as its accelerated renderer, which spends several times the CPU of SDL's own
// software renderer on the same frames; there the software renderer runs, and its window surface
// is shown without going through OpenGL either. SDL_RENDER_DRIVER, when set, decides alone.
#include <SDL.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/platform_internal.h"
#include "platform/runtime.h"

namespace platform_internal {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
constexpr std::array<std::string_view, 4> kSoftwareRasterisers = {"llvmpipe", "softpipe",
                                                                  "Software Rasterizer", "swrast"};

std::string rendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return "unknown";
    return info.name;
}

// What the OpenGL driver behind the renderer calls itself; empty for other renderers.
std::string glRendererOf(SDL_Renderer* renderer) {
    const std::string name = rendererName(renderer);
    if (name.rfind("opengl", 0) != 0 || SDL_GL_GetCurrentContext() == nullptr) return {};
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return {};
    const unsigned char* text = getString(kGlRenderer);
    return text != nullptr ? reinterpret_cast<const char*>(text) : std::string{};
}

bool softwareRasteriser(const std::string& glRenderer) {
    for (const std::string_view marker : kSoftwareRasterisers) {
        if (glRenderer.find(marker) != std::string::npos) return true;
    }
    return false;
}

SDL_Renderer* softwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

SDL_Renderer* createRenderer(SDL_Window* window) {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool chosenByUser = driver != nullptr && *driver != '\0';
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer != nullptr && !chosenByUser) {
        const std::string glRenderer = glRendererOf(renderer);
        if (softwareRasteriser(glRenderer)) {
            SDL_DestroyRenderer(renderer);
            renderer = softwareRenderer(window);
            if (renderer != nullptr) {
                Print("Renderer: software (no GPU: OpenGL runs on " + glRenderer + ")");
                return renderer;
            }
            renderer = SDL_CreateRenderer(window, -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        }
    }
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer != nullptr) Print("Renderer: " + rendererName(renderer));
    return renderer;
}

}  // namespace platform_internal
