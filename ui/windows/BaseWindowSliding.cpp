/*
 * Turns a side into an off-screen position and supplies the rectangle and parent size this needs.
 * A parent 1080 wide with multiplier 2 puts the left side at (-2160, 0).
 */
#include "ui/windows/BaseWindowSliding.h"

namespace Orvanta::UI {

engine::Vector2 BaseWindowSliding::GetPos(Side side) {
    const engine::Rect parent = GetParentSize();
    const float width = parent.width * _multiplierPos;
    const float height = parent.height * _multiplierPos;
    switch (side) {
        case Side::Left:
            return {-width, 0};
        case Side::Right:
            return {width, 0};
        case Side::Top:
            return {0, height};
        case Side::Bottom:
            return {0, -height};
    }
    return {0, 0};
}

engine::Rect BaseWindowSliding::GetParentSize() {
    // Only SetStoredParentSize sets _inited; without it the parent is read again on each call, so
    // a resized parent counts at once.
    if (!_inited)
        _parentSize = _windowTransform->ParentRect();
    return _parentSize;
}

void BaseWindowSliding::TakeOwnTransformIfUnset() {
    if (!_windowTransform)
        _windowTransform = dynamic_cast<engine::ui::RectTransform*>(&GetTransform());
}

}  // namespace Orvanta::UI
