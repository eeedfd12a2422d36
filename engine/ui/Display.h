#pragma once

#include "engine/math/Vector.h"

namespace engine::ui {

// The pixel size of the surface that overlay canvases cover. Headless runs keep a portrait phone screen
// (1080 x 1920, the default ScreenInfo); the renderer sets the real size, and the root canvases follow at once.
class Display {
  public:
    static constexpr Vector2 kDefaultSize{1080, 1920};

    static Vector2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    // Throws ArgumentError unless both sides are positive.
    static void SetSize(Vector2 pixels);
};

}  // namespace engine::ui
