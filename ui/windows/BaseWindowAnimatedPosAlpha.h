#pragma once

#include "engine/object/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/windows/BaseWindowSliding.h"

namespace Orvanta::UI {

// A window that slides and fades together: in from its show side (position out-quad, alpha out-quart) and out
// towards its hide side (in-quad, in-quart), 0.3 s each. The rectangle and the canvas group are set by the
// template.
class BaseWindowAnimatedPosAlpha : public BaseWindowSliding {
  public:
    void SetCanvasGroup(engine::ui::CanvasGroup* canvasGroup) { _canvasGroup = canvasGroup; }

    engine::Sequence Show() override;
    engine::Sequence Hide() override;
    void ShowFast() override;
    void HideFast() override;

  private:
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
};

}  // namespace Orvanta::UI
