#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine::render {

// An SVG's own size in pixels read from its root element's width and height, without parsing the rest: as
// the rasteriser decides it for absolute lengths (user units, px, in, cm, mm, pt, pc at its 90 pixels an
// inch). None where only a full parse can tell (percentages, font-relative units, a missing or unusual
// attribute, no root element found, any style in the file), and for a size the rasteriser refuses (zero or
// negative).
std::optional<Vector2> ReadSvgSize(std::string_view text);

}  // namespace engine::render
