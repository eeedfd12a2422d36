#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstring>

#include "engine/render/Sdl.h"

namespace engine::render::testing {

// Whether two surfaces hold the same pixels once both are in RGBA, whatever their formats and pitches.
inline bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    SurfacePtr left(SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0));
    SurfacePtr right(SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0));
    if (!left || !right || left->w != right->w || left->h != right->h)
        return false;
    for (int row = 0; row < left->h; ++row)
        if (std::memcmp(static_cast<const std::uint8_t*>(left->pixels) + row * left->pitch,
                        static_cast<const std::uint8_t*>(right->pixels) + row * right->pitch,
                        static_cast<std::size_t>(left->w) * 4) != 0)
            return false;
    return true;
}

}  // namespace engine::render::testing
