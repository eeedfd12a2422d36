#pragma once

#include <SDL.h>

#include <string>

#include "engine/render/RenderTarget.h"

namespace Client::testing {

struct Pixel {
    Uint8 r, g, b;
};

// The colour of a drawn pixel, counted from the top-left corner.
Pixel PixelAt(const SDL_Surface& surface, int x, int y);

// Saves the target as <renders>/<name>.png (the build's renders folder, or the test's temporary one), records
// it as the test's screenshot and gives the path.
std::string SaveRender(const engine::render::RenderTarget& target, const std::string& name);

}  // namespace Client::testing
