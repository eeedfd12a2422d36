#pragma once

#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "gameplay/animations/ConfettiAnimation.h"
#include "ui/windows/BaseWindowAnimatedPos.h"

namespace Client::Game {

// The welcome pop-up when the daily puzzles unlock: confetti once it has shown; its opener binds the
// open-daily button and Destroyed.
class DailyUnlockPopup : public Orvanta::UI::BaseWindowAnimatedPos {
  public:
    static constexpr const char* KEY_TITLE = "daily_unlock_title";
    static constexpr const char* KEY_TEXT = "daily_unlock_text";
    static constexpr const char* KEY_OPEN = "daily_unlock_open";

    void SetParts(engine::ui::Button* openDailyButton, Animations::ConfettiAnimation* confettiAnimation) {
        _openDailyButton = openDailyButton;
        _confettiAnimation = confettiAnimation;
    }

    engine::ui::Button* OpenDailyButton() const { return _openDailyButton.Get(); }
    engine::Event<>& Destroyed() { return _destroyed; }

    void OnShowed() override;
    void OnCloseButtonClicked() override;

  protected:
    void OnDestroy() override;

  private:
    engine::Ref<engine::ui::Button> _openDailyButton;
    engine::Ref<Animations::ConfettiAnimation> _confettiAnimation;
    engine::Event<> _destroyed;
};

}  // namespace Client::Game
