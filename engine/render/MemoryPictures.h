#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Sdl.h"

namespace engine::render {

// How a picture is sampled when drawn larger or smaller than its pixels.
enum class FilterMode { Point, Bilinear };

// Pictures held in memory by name (downloaded and decoded at run time), which the renderer draws in place of
// a file of that name. They belong to the current App; main thread only.
class MemoryPictures {
  public:
    struct Picture {
        SurfacePtr pixels;
        FilterMode filterMode = FilterMode::Bilinear;
        // Changes with every Put, so that a renderer knows a replaced picture from the one it drew.
        std::uint64_t revision = 0;
    };

    // Keeps the pixels under the name, replacing a picture of that name.
    static void Put(const std::string& name, SurfacePtr pixels, FilterMode filterMode);
    // Forgets the name's picture; false when there was none.
    static bool Remove(const std::string& name);
    // The name's picture, or null.
    static const Picture* Find(const std::string& name);
};

}  // namespace engine::render
