#pragma once

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Client::Widgets {

// The animated base of the screens' header bars: an opacity group, a container that slides vertically and a
// settings button. The screens wire the buttons; the panel exposes them and animates. A panel without a
// container makes no slide tween and moves nothing.
class ATopPanel : public engine::Component {
  public:
    void SetParts(engine::ui::CanvasGroup* canvasGroup, engine::ui::RectTransform* container,
                  engine::ui::Button* settingsButton) {
        _canvasGroup = canvasGroup;
        _containerRectTransform = container;
        _settingsButton = settingsButton;
    }
    engine::ui::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    engine::ui::RectTransform* ContainerRectTransform() const { return _containerRectTransform.Get(); }
    engine::ui::Button* SettingsButton() const { return _settingsButton.Get(); }

    // Moves the container by offsetY, so that it can slide back to its rest place.
    virtual void PrepareToAppearAnimation(float offsetY);
    // The container's slide to anchored y 0; an empty tween without a container.
    virtual engine::Tween AppearFromTop(float duration);
    // The container's slide by offsetY from where it is.
    virtual engine::Tween HideToTop(float duration, float offsetY);
    // The same slides, awaited; cancelling the token kills the tween and ends the wait as cancelled.
    virtual engine::Task<> AppearFromTop(float duration, engine::CancellationToken token);
    virtual engine::Task<> HideToTop(float duration, engine::CancellationToken token, float offsetY);
    virtual void RemoveAllListeners();

    engine::Tween ShowByAlphaAsync(float duration);
    engine::Tween HideByAlphaAsync(float duration);
    engine::Task<> ShowByAlphaAsync(float duration, engine::CancellationToken token);
    engine::Task<> HideByAlphaAsync(float duration, engine::CancellationToken token);

  protected:
    void OnDestroy() override;

  private:
    engine::Tween FadeTo(float alpha, float duration);

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::RectTransform> _containerRectTransform;
    engine::Ref<engine::ui::Button> _settingsButton;
};

// An awaited tween: an empty one completes at once.
engine::Task<> AwaitTween(engine::Tween tween, engine::CancellationToken token);

}  // namespace Client::Widgets
