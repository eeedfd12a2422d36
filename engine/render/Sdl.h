#pragma once

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Surface;
struct SDL_Texture;

namespace engine::render {

// A failure of SDL or one of its libraries, with SDL's own message.
class SdlError : public std::runtime_error {
  public:
    explicit SdlError(const std::string& what);
};

// Keeps SDL's video, font and image libraries initialised while any holder lives; the last one shuts them
// down. Audio is initialised on its own by the sound backend.
class SdlVideo {
  public:
    SdlVideo();
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    // True when SDL can open a window here (a display server answers).
    static bool DisplayAvailable();
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

}  // namespace engine::render
