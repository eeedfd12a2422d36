#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/widgets/buttons/AnimatedButton.h"

namespace Client::Widgets {

// The label fades out in half the duration, takes the new text and fades back in; a cancelled switch leaves
// the new text shown at once.
engine::Task<> SwitchTextAsync(engine::Ref<engine::ui::Text> label, std::string newText, float duration,
                               engine::CancellationToken token, float delay = 0,
                               engine::Ease ease = engine::Ease::Linear);

// An animated button that grows to 1.1 while pressed and can switch the colours of its background and label
// and its label's text, instantly or animated. A cancelled switch is no failure: the element takes its target
// at once and the switch completes normally.
class ButtonWithAnimation : public AnimatedButton {
  public:
    void SetParts(engine::ui::Text* textButton, engine::ui::Image* backgroundImage) {
        _textButton = textButton;
        _backgroundImage = backgroundImage;
    }

    // The opacity group's interactable and ray-blocking flags (the button's own flag stays as it is).
    void SetInteractable(bool interactable);

    void SetColorBackground(engine::Color color);
    void SetColorText(engine::Color color);
    engine::Task<> SetColorBackgroundAsync(engine::Color color, float duration,
                                           engine::CancellationToken token, float delay = 0,
                                           engine::Ease ease = engine::Ease::Linear);
    engine::Task<> SetColorTextAsync(engine::Color color, float duration, engine::CancellationToken token,
                                     float delay = 0, engine::Ease ease = engine::Ease::Linear);
    // The label fades out in half the duration, takes the new text and fades back in.
    engine::Task<> SwitchTextAsync(std::string newText, float duration, engine::CancellationToken token,
                                   float delay = 0, engine::Ease ease = engine::Ease::Linear);

    using AnimatedButton::GetAppearTween;
    // Towards full scale and opacity when show is set, towards 0 otherwise.
    engine::Tween GetAppearTween(float duration, float delay, bool show, engine::Ease ease);
    // Not interactable while it plays; interactable afterwards only when shown. Cancelling the token kills
    // the tween and ends the wait as cancelled, the button left non-interactable.
    engine::Task<> GetAppearAsync(float duration, engine::CancellationToken token, float delay, bool show,
                                  engine::Ease ease);

    void PrepareForAppearAnimation() override;
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

  private:
    static engine::Task<> RecolorAsync(engine::Ref<engine::ui::Graphic> graphic, engine::Color color,
                                       float duration, engine::CancellationToken token, float delay,
                                       engine::Ease ease);
    void ScaleTo(float scale);

    engine::Ref<engine::ui::Text> _textButton;
    engine::Ref<engine::ui::Image> _backgroundImage;
    engine::Tween _pressTween;
};

}  // namespace Client::Widgets
