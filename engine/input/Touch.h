#pragma once

#include "engine/math/Vector.h"

namespace engine {

// Where a finger is in its gesture during the current frame.
enum class TouchPhase {
    Began,       // the finger touched the screen this frame
    Moved,       // it moved this frame
    Stationary,  // it rests on the screen without moving
    Ended,       // it was lifted this frame
    Canceled,    // the system took the touch away this frame; no release follows
};

// One finger on the screen during the current frame. Positions are screen pixels, origin at the bottom left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
