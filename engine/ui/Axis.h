#pragma once

#include "engine/math/Vector.h"

namespace engine::ui {

// Layout code works on one axis at a time: 0 is horizontal, 1 vertical.
enum class Axis { Horizontal = 0, Vertical = 1 };

inline float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline void Set(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
inline Vector2 With(Vector2 v, int axis, float value) {
    Set(v, axis, value);
    return v;
}

}  // namespace engine::ui
