#pragma once

#include "engine/object/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/windows/BaseWindow.h"

namespace Orvanta::UI {

// A window that fades its canvas group in (0.3 s, out-quad, from the alpha it has) and out (0.3 s, in-quad).
class BaseWindowAnimatedAlpha : public BaseWindow {
  public:
    void SetCanvasGroup(engine::ui::CanvasGroup* canvasGroup) { _canvasGroup = canvasGroup; }

    engine::Sequence Show() override;
    engine::Sequence Hide() override;
    void ShowFast() override;
    void HideFast() override;

  protected:
    BaseWindowAnimatedAlpha() = default;
    BaseWindowAnimatedAlpha(const BaseWindowAnimatedAlpha&) = default;

  private:
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
};

}  // namespace Orvanta::UI
