#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Sdl.h"

namespace engine::render {

// Reading pictures: SVG through librsvg, PNG and JPEG through SDL2_image. Names are paths below the packaged
// resources folder ("sprites/panel.svg") or absolute paths (a downloaded picture).
namespace ImageFiles {

// Whether the picture is an SVG (drawn again at any size) by its name.
bool IsSvg(const std::string& name);
// The file a picture's name stands for.
std::string PathOf(const std::string& name);
// The picture's own size: an SVG's in its user units, a bitmap's in pixels; none when it cannot be read.
std::optional<Vector2> NaturalSize(const std::string& name);
// The picture as a 32-bit RGBA surface, an SVG rasterised at scale times its own size; null when it cannot be
// read, with the reason in error.
SurfacePtr Load(const std::string& name, float scale, std::string& error);
// An encoded PNG or JPEG held in memory as a 32-bit RGBA surface of its own size; null when the bytes are no
// such picture, with the reason in error. Needs no display, and may run on a worker thread.
SurfacePtr Decode(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace ImageFiles

}  // namespace engine::render
