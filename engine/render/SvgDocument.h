#pragma once

#include <librsvg/rsvg.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Sdl.h"

namespace engine::render {

// A parsed SVG file that can be rasterised again at any pixel size, whole or a rectangle of it.
class SvgDocument {
  public:
    // The file parsed; null when it cannot be read, with the reason in error.
    static std::unique_ptr<SvgDocument> Open(const std::string& path, std::string& error);
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    // Its own size in user units.
    Vector2 Size() const { return _size; }
    // The rectangle of the picture (in fractions of its size, from the top left) drawn over width x height
    // pixels, stretched on each axis as it needs, as a 32-bit RGBA surface; null on failure, with the reason
    // in error.
    SurfacePtr Rasterise(const Rect& region, int width, int height, std::string& error) const;
    // The same over the whole of a zeroed 32-bit RGBA surface the caller holds (a texture's own pixels);
    // false on failure, with the reason in error.
    bool RasteriseInto(const Rect& region, SDL_Surface& surface, std::string& error) const;
    // A band of the rectangle drawn over surface.w x fullHeight pixels: its rows from top on, as many as the
    // zeroed surface has.
    bool RasteriseRows(const Rect& region, int fullHeight, int top, SDL_Surface& surface,
                       std::string& error) const;

  private:
    SvgDocument(RsvgHandle* handle, Vector2 size) : _handle(handle), _size(size) {}

    RsvgHandle* _handle;
    Vector2 _size;
};

}  // namespace engine::render
