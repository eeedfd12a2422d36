/*
 * Computes the preferred size of an element that keeps its ratio inside its parent, and starts a
 * new layout pass when something it depends on changes. The enable, parent-change and per-frame
 * hooks keep the cached parent and its last size current; all triggers end in one guarded rebuild.
 */
#include "gametools/AspectRatioLayoutElement.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Client::Scripts::Tools {

namespace {

// Squared distance below which two sizes count as equal, as the engine's vector equality has it.
constexpr float kEqualSquared = 1e-10f;

}  // namespace

bool AspectRatioLayoutElement::Fits(engine::Vector2& parentSize) const {
    // Also keeps the height calculation from dividing by zero. The flag is never cleared, so an
    // element logs this once in its lifetime.
    if (_aspectRatio <= 0) {
        if (!_reportedBadRatio)
            engine::Log::Error("[AspectRatioLayoutElement] " + Name() + ": the ratio " +
                               std::to_string(_aspectRatio) + " is not above 0; it asks for its minimum size");
        _reportedBadRatio = true;
        return false;
    }
    if (!_parentRectTransform)
        return false;
    parentSize = _parentRectTransform->GetRect().Size();
    return true;
}

float AspectRatioLayoutElement::PreferredWidth() const {
    engine::Vector2 parent;
    if (!Fits(parent))
        return _minSize;
    // For a ratio of 2, a 300 by 100 parent is wide enough and gives 200 by 100; a 100 by 100
    // parent gives 100 by 50.
    const float width = parent.x >= parent.y * _aspectRatio ? parent.y * _aspectRatio : parent.x;
    return std::max(_minSize, width);
}

float AspectRatioLayoutElement::PreferredHeight() const {
    engine::Vector2 parent;
    if (!Fits(parent))
        return _minSize;
    const float height = parent.x >= parent.y * _aspectRatio ? parent.y : parent.x / _aspectRatio;
    // The minimum is applied to each side separately, so a small parent can break the ratio: 20 by
    // 20 at ratio 4 gives 20 by 10, not 20 by 5.
    return std::max(_minSize, height);
}

void AspectRatioLayoutElement::Awake() {
    _rectTransform = dynamic_cast<engine::ui::RectTransform*>(&GetTransform());
}

void AspectRatioLayoutElement::OnEnable() {
    // Comes first so that the rebuild addresses the current parent.
    TakeParent();
    SetDirty();
}

void AspectRatioLayoutElement::OnTransformParentChanged() {
    TakeParent();
    SetDirty();
}

void AspectRatioLayoutElement::Update() {
    const engine::Vector2 size = _parentRectTransform ? _parentRectTransform->GetRect().Size() : engine::Vector2{};
    const engine::Vector2 change = size - _lastParentSize;
    if (change.x * change.x + change.y * change.y >= kEqualSquared) {
        _lastParentSize = size;
        SetDirty();
    }
}

void AspectRatioLayoutElement::TakeParent() {
    engine::Transform* parent = GetTransform().Parent();
    _parentRectTransform = parent ? dynamic_cast<engine::ui::RectTransform*>(parent) : nullptr;
    _lastParentSize = _parentRectTransform ? _parentRectTransform->GetRect().Size() : engine::Vector2{};
}

// Lays the parent (or the element itself at the root) out again at once; a size change that this causes is
// taken in by the same pass.
void AspectRatioLayoutElement::SetDirty() {
    // The rebuild can change this element's own size, which calls back into this method; the flag
    // stops that from recursing.
    if (!IsActiveAndEnabled() || _rebuilding || !_rectTransform)
        return;
    _rebuilding = true;
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(_parentRectTransform ? *_parentRectTransform
                                                                                  : *_rectTransform);
    _rebuilding = false;
}

}  // namespace Client::Scripts::Tools
