#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Sdl.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine::render {

// Where frames are drawn: a window on the screen, or a surface in memory drawn by SDL's software renderer
// (headless runs and tests). Both are drawn through the same SDL renderer calls.
class RenderTarget {
  public:
    // A resizable, high-density-aware window of the given size in screen points. Throws SdlError.
    static std::unique_ptr<RenderTarget> OpenWindow(const std::string& title, int width, int height);
    // A surface of the given pixel size. Throws SdlError.
    static std::unique_ptr<RenderTarget> Offscreen(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    SDL_Renderer* Renderer() const { return _renderer; }
    // Null for an off-screen target.
    SDL_Window* Window() const { return _window; }
    // The drawable size in pixels.
    Vector2 PixelSize() const;
    // Pixels per screen point: above 1 on a high-density display.
    float PixelDensity() const;
    // An off-screen target takes a new pixel size (what it held is lost); a window is resized by its user.
    void Resize(int width, int height);
    void Present();

    // The pixels drawn so far, as a 32-bit RGBA surface.
    SurfacePtr ReadPixels() const;
    // Saves what was drawn as a PNG (an off-screen target's own pixels, a window's read back). Throws
    // SdlError when the file cannot be written.
    void SavePng(const std::string& path) const;

  private:
    RenderTarget() = default;

    SdlVideo _video;
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

}  // namespace engine::render
