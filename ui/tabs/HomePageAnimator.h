#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/tabs/PageAnimators.h"

namespace Orvanta::UI::Tabs {

// The home page: it fades, and its two side groups slide in from the screen's edges.
class HomePageAnimator : public AMonoPageAnimator {
  public:
    using AMonoPageAnimator::Hide;
    using AMonoPageAnimator::Show;

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::RectTransform> _leftBorderGroupRectTransform;
    engine::Ref<engine::ui::RectTransform> _rightBorderGroupRectTransform;

    void HideFast() override;
    void ShowFast() override;
    engine::Tween Hide() override;
    engine::Tween Show() override;
    void Prepare() override;

  private:
    void PlaceSidesOffScreen();
    float LeftOffScreenX() const;
    float RightOffScreenX() const;
};

}  // namespace Orvanta::UI::Tabs
