#pragma once

#include "engine/math/Vector.h"
#include "ui/windows/BaseWindowSliding.h"

namespace Orvanta::UI {

// A window that slides in from its show side in 0.5 s (out-quad) and, with the drag set, overshoots to the
// drag position and settles back in 0.1 s; it slides out towards its hide side in 0.3 s (in-quad). A fast
// hide leaves it on its show side, ready for the next show. There is no drag gesture.
class BaseWindowAnimatedPosWithDrag : public BaseWindowSliding {
  public:
    void SetDrag(bool drag, engine::Vector2 dragPos) {
        _drag = drag;
        _dragPos = dragPos;
    }

    void InitializeWindow(WindowsManager& manager) override;
    engine::Sequence Show() override;
    engine::Sequence Hide() override;
    void HideFast() override;

  private:
    bool _drag = false;
    engine::Vector2 _dragPos;
};

}  // namespace Orvanta::UI
