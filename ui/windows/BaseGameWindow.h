#pragma once

#include <functional>

#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"

namespace Orvanta::UI {

// The base of the screen a level is played on. Its back button, the back key and its settings button pause
// the game while an exit or settings window is up; leaving through the exit window raises OnClickHome.
//
// While shown, two back-key rules run on the main timer's tick, in this order: the base window's (its layer's
// top and no upper layer open) and the game rule (no window open in the Popup layer).
class BaseGameWindow : public BaseWindowAnimatedMultiple {
  public:
    void SetButtons(engine::ui::Button* backButton, engine::ui::Button* settingsButton) {
        _backButton = backButton;
        _settingsButton = settingsButton;
    }

    // The player confirmed leaving the level for the home screen.
    engine::Event<>& OnClickHome() { return _onClickHome; }
    // True when an exit or settings window pauses the game, false when it resumes.
    engine::Event<bool>& OnPauseChanged() { return _onPauseChanged; }

    // Whether the window's canvas group takes input.
    virtual void SetInteractable(bool value);

    void OnShowed() override;
    void OnStartHide() override;
    // The leave request: pause and ask the exit window.
    void OnCloseButtonClicked() override;

  protected:
    void Start() override;
    void OnDestroy() override;

    virtual void OnClickBackButton();
    virtual void OnClickSettingsButton();
    // A screen opens its exit window and calls onExitRequested when the player leaves, onExitCanceled when
    // the player stays. Nothing in the base.
    virtual void OpenExitWindow(std::function<void()> onExitRequested, std::function<void()> onExitCanceled) {
    }
    // A screen opens its settings window and calls onClose when it closes. Nothing in the base.
    virtual void OpenSettings(std::function<void()> onClose) {}

  private:
    void StartGameBackKeyRule();
    void StopGameBackKeyRule();
    void CheckGameBackKey();
    void Resume();

    engine::Ref<engine::ui::Button> _backButton;
    engine::Ref<engine::ui::Button> _settingsButton;
    engine::Event<> _onClickHome;
    engine::Event<bool> _onPauseChanged;
};

}  // namespace Orvanta::UI
