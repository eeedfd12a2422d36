#pragma once

#include "core/loader/ASplashView.h"
#include "engine/ui/CanvasGroup.h"

namespace Orvanta::Modules::Loader::UI {

// The splash: an icon over a screen-filling background, each under an opacity group.
class SplashView : public ASplashView {
  public:
    SplashView() = default;
    // The scene's wiring: the opacity group of the whole splash and that of its icon.
    SplashView(engine::Ref<engine::ui::CanvasGroup> mainCanvasGroup,
               engine::Ref<engine::ui::CanvasGroup> iconCanvasGroup);

    // Both groups at full opacity, the icon's first.
    void ShowFast() override;
    // The icon fades out over 0.3 s, then the whole splash over 0.2 s.
    engine::Tween Hide() override;

  private:
    engine::Ref<engine::ui::CanvasGroup> _mainCanvasGroup;
    engine::Ref<engine::ui::CanvasGroup> _iconCanvasGroup;
};

}  // namespace Orvanta::Modules::Loader::UI
