#pragma once

#include <cstdint>

namespace Orvanta::UI {

// The side a page or window comes in from or leaves towards.
enum class Side : std::int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

}  // namespace Orvanta::UI
