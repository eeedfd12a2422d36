#pragma once

#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "ui/skeletal/SkeletalAnimator.h"
#include "ui/windows/BaseWindowAnimatedPos.h"

namespace Client::Windows {

// What the two "try again" pop-ups share: an animated picture that plays its first animation once each time
// the window shows, and a try-again button that raises OnTryAgainClick and then closes the window, so the
// retry starts while the pop-up is still on screen for its closing slide.
class TryAgainWindow : public Orvanta::UI::BaseWindowAnimatedPos {
  public:
    void SetTryAgainParts(Orvanta::UI::Skeletal::SkeletalAnimator* animation, engine::ui::Button* button) {
        _animation = animation;
        _button = button;
    }
    engine::ui::Button* TryAgainButton() const { return _button.Get(); }

    engine::Sequence Show() override;

    engine::Event<> OnTryAgainClick;

  protected:
    TryAgainWindow() = default;
    TryAgainWindow(const TryAgainWindow&) = default;

    void Start() override;
    void OnDestroy() override;

  private:
    void OnTryAgain();

    engine::Ref<Orvanta::UI::Skeletal::SkeletalAnimator> _animation;
    engine::Ref<engine::ui::Button> _button;
};

}  // namespace Client::Windows
