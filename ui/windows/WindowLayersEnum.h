#pragma once

#include <cstdint>

namespace Orvanta::UI {

// The four window layers. A higher value is an upper layer for the back key and the banner; the drawing order
// comes from each layer's configured minimum sorting order.
enum class WindowLayersEnum : std::int32_t { Fullscreen = 0, Popup = 1, Splash = 2, Popover = 3 };

inline constexpr int kWindowLayerCount = 4;

}  // namespace Orvanta::UI
