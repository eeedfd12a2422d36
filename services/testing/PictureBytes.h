#pragma once

#include <cstdint>

#include "engine/io/Bytes.h"

namespace Client::testing {

enum class PictureFormat { Png, Jpeg };

// An encoded picture of one colour (0xRRGGBB), as a content server would send it.
engine::io::Bytes PictureBytes(int width, int height, PictureFormat format = PictureFormat::Png,
                               std::uint32_t rgb = 0x3080c0);

}  // namespace Client::testing
