#include "engine/render/RenderTarget.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <link.h>

#include <string_view>

namespace engine::render {
namespace {

// The GL driver a window's renderer loaded stays loaded for the rest of the run. SDL unloads it with the
// display and loads it again for the next window, and Mesa does not free on unload what its driver keeps:
// every round would leak what nothing can name any more.
void KeepGlDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
            if (path.ends_with("_dri.so") || path.find("/libGLX_mesa.so") != std::string_view::npos)
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::OpenWindow(const std::string& title, int width, int height) {
    std::unique_ptr<RenderTarget> target(new RenderTarget());
    target->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!target->_window)
        throw SdlError("Cannot open a window");
    target->_renderer =
        SDL_CreateRenderer(target->_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!target->_renderer)
        target->_renderer = SDL_CreateRenderer(target->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!target->_renderer)
        throw SdlError("Cannot draw in the window");
    SDL_SetRenderDrawBlendMode(target->_renderer, SDL_BLENDMODE_BLEND);
    KeepGlDriverLoaded();
    return target;
}

std::unique_ptr<RenderTarget> RenderTarget::Offscreen(int width, int height) {
    std::unique_ptr<RenderTarget> target(new RenderTarget());
    target->Resize(width, height);
    return target;
}

RenderTarget::~RenderTarget() {
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_surface)
        SDL_FreeSurface(_surface);
    if (_window)
        SDL_DestroyWindow(_window);
}

Vector2 RenderTarget::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

float RenderTarget::PixelDensity() const {
    if (!_window)
        return 1;
    int points = 0, pixels = 0, unused = 0;
    SDL_GetWindowSize(_window, &points, &unused);
    SDL_GetRendererOutputSize(_renderer, &pixels, &unused);
    return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

void RenderTarget::Resize(int width, int height) {
    if (_window)
        return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        throw SdlError("Cannot make an off-screen surface");
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        throw SdlError("Cannot draw off-screen");
    }
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_surface)
        SDL_FreeSurface(_surface);
    _surface = surface;
    _renderer = renderer;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void RenderTarget::Present() {
    SDL_RenderPresent(_renderer);
}

SurfacePtr RenderTarget::ReadPixels() const {
    Vector2 size = PixelSize();
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y),
                                                     32, SDL_PIXELFORMAT_RGBA32));
    if (!pixels)
        throw SdlError("Cannot hold the frame's pixels");
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) != 0)
        throw SdlError("Cannot read the frame's pixels");
    return pixels;
}

void RenderTarget::SavePng(const std::string& path) const {
    // An off-screen target's surface is the frame itself: once the renderer has drawn what it queued, it is
    // written as it stands, without a copy of the whole frame.
    SurfacePtr copy;
    SDL_Surface* pixels = _surface;
    if (pixels) {
        if (SDL_RenderFlush(_renderer) != 0)
            throw SdlError("Cannot draw the frame");
    } else {
        copy = ReadPixels();
        pixels = copy.get();
    }
    if (IMG_SavePNG(pixels, path.c_str()) != 0)
        throw SdlError("Cannot write " + path);
}

}  // namespace engine::render
