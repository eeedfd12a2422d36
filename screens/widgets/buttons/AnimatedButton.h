#pragma once

#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "screens/widgets/buttons/IAppearable.h"

namespace Client::Widgets {

// A button that pops in: from scale 0 and opacity 0 to full size and opacity. Its rectangle and opacity group
// are the ones on its own object (a button without a group only scales).
class AnimatedButton : public engine::ui::Button, public IAppearable {
  public:
    engine::Tween GetAppearTween(float duration, float delay) final;
    void PrepareForAppearAnimation() override;

  protected:
    void Awake() override;

    engine::ui::RectTransform* Rect() const { return _rectTransform.Get(); }
    engine::ui::CanvasGroup* Group() const { return _canvasGroup.Get(); }

  private:
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
};

}  // namespace Client::Widgets
