#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/object/Object.h"
#include "engine/ui/RectTransform.h"
#include "ui/windows/BaseWindow.h"
#include "ui/windows/Side.h"

namespace Orvanta::UI {

// What the windows that slide in and out share: the moving rectangle, the sides they come from and leave
// towards (by default in from the top, out at the bottom), how many parent sizes away they start, and the
// parent's size. Position means the rectangle's anchored position, (0, 0) being its resting place.
class BaseWindowSliding : public BaseWindow {
  public:
    void SetWindowTransform(engine::ui::RectTransform* windowTransform) {
        _windowTransform = windowTransform;
    }
    void SetShowSide(Side side) { _showSide = side; }
    void SetHideSide(Side side) { _hideSide = side; }
    void SetMultiplierPos(float multiplier) { _multiplierPos = multiplier; }
    // A parent size stored with the window, used instead of the parent's rectangle.
    void SetStoredParentSize(engine::Rect parentSize) {
        _parentSize = parentSize;
        _inited = true;
    }

  protected:
    BaseWindowSliding() = default;
    BaseWindowSliding(const BaseWindowSliding&) = default;

    // The off-screen position towards a side: the parent's width or height times the multiplier.
    engine::Vector2 GetPos(Side side);
    // The stored size when there is one, else the parent's current rectangle (which is then stored).
    engine::Rect GetParentSize();
    // The window's own rectangle becomes the moving one when none is set.
    void TakeOwnTransformIfUnset();
    void SetPosition(engine::Vector2 position) { _windowTransform->SetAnchoredPosition(position); }

    engine::Ref<engine::ui::RectTransform> _windowTransform;
    Side _showSide = Side::Top;
    Side _hideSide = Side::Bottom;
    float _multiplierPos = 1;

  private:
    engine::Rect _parentSize;
    bool _inited = false;
};

}  // namespace Orvanta::UI
