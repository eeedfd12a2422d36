/*
 * Starts SDL video, SDL_ttf and SDL_image for the first SdlVideo alive and shuts them down with
 * the last, counting holders under a mutex.
 */
#include "engine/render/Sdl.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <mutex>

namespace engine::render {
namespace {

std::mutex gMutex;
int gHolders = 0;

}  // namespace

SdlError::SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}

SdlVideo::SdlVideo() {
    std::lock_guard lock(gMutex);
    if (gHolders++ > 0)
        return;
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // Tests and headless runs draw off-screen: without a display server SDL's dummy driver still gives
    // software renderers.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // A display may be named but unusable, so a failed start is tried once more with the dummy
        // driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            --gHolders;
            throw SdlError("SDL video");
        }
    }
    if (TTF_Init() != 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // A constructor that throws gets no destructor call, so the count and the video subsystem
        // are given back by hand.
        --gHolders;
        throw SdlError("SDL_ttf");
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlVideo::~SdlVideo() {
    std::lock_guard lock(gMutex);
    if (--gHolders > 0)
        return;
    IMG_Quit();
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Holds SDL for the length of the call, so it can be asked before anything else has started video;
// the dummy and offscreen drivers count as no display.
bool SdlVideo::DisplayAvailable() {
    SdlVideo video;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::string(driver) != "dummy" && std::string(driver) != "offscreen" &&
           SDL_GetNumVideoDisplays() > 0;
}

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

}  // namespace engine::render
