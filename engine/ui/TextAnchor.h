#pragma once

namespace engine::ui {

// A corner, edge middle or centre of a rectangle: where text sits in its element, or where a layout group
// puts its children.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 along an axis (0 horizontal: left to right; 1 vertical: top to bottom).
inline float AlignmentOnAxis(TextAnchor anchor, int axis) {
    int index = static_cast<int>(anchor);
    return axis == 0 ? (index % 3) * 0.5f : (index / 3) * 0.5f;
}

}  // namespace engine::ui
