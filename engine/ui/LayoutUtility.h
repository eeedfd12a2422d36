#pragma once

namespace engine::ui {

class RectTransform;

// The layout sizes of an element, from the active and enabled layout elements on its object: the highest
// priority that has an opinion wins, and among equals the largest value. Without any opinion the minimum and
// preferred sizes are 0 and the flexible size is 0. The preferred size is never below the minimum.
namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);

inline float GetMinWidth(const RectTransform& rect) {
    return GetMinSize(rect, 0);
}
inline float GetMinHeight(const RectTransform& rect) {
    return GetMinSize(rect, 1);
}
inline float GetPreferredWidth(const RectTransform& rect) {
    return GetPreferredSize(rect, 0);
}
inline float GetPreferredHeight(const RectTransform& rect) {
    return GetPreferredSize(rect, 1);
}

}  // namespace LayoutUtility
}  // namespace engine::ui
