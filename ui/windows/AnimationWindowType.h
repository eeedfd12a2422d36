#pragma once

#include <cstdint>

namespace Orvanta::UI {

// How a multiple-animation window shows and hides. Any other value behaves as none.
enum class AnimationWindowType : std::uint8_t { alpha = 0, pos = 1, none = 255 };

}  // namespace Orvanta::UI
