/*
 * Runs the pause and leave flow of a level screen. A button press or the back key first drops the
 * game's own back-key rule and raises the pause event with true, then opens the exit or settings
 * window. The callbacks handed to that window either raise the home event or go through Resume,
 * which raises false and listens again.
 */
#include "ui/windows/BaseGameWindow.h"

#include "core/tools/MainTimer.h"
#include "engine/input/Input.h"
#include "ui/windows/WindowsManager.h"

namespace Orvanta::UI {

using Core::Tools::MainTimer;

void BaseGameWindow::SetInteractable(bool value) {
    _canvasGroup->SetInteractable(value);
}

void BaseGameWindow::Start() {
    if (_backButton)
        _backButton->OnClick().Add(this, &BaseGameWindow::OnClickBackButton);
    if (_settingsButton)
        _settingsButton->OnClick().Add(this, &BaseGameWindow::OnClickSettingsButton);
}

void BaseGameWindow::OnDestroy() {
    StopGameBackKeyRule();
    if (_backButton)
        _backButton->OnClick().RemoveAll();
    if (_settingsButton)
        _settingsButton->OnClick().RemoveAll();
    BaseWindowAnimatedMultiple::OnDestroy();
}

void BaseGameWindow::OnShowed() {
    BaseWindowAnimatedMultiple::OnShowed();
    StartGameBackKeyRule();
}

void BaseGameWindow::OnStartHide() {
    StopGameBackKeyRule();
    BaseWindowAnimatedMultiple::OnStartHide();
}

void BaseGameWindow::OnClickBackButton() {
    OnCloseButtonClicked();
}

void BaseGameWindow::OnCloseButtonClicked() {
    StopGameBackKeyRule();
    _onPauseChanged.Invoke(true);
    // The callbacks may run after this window is gone, so they hold a reference that is tested
    // first instead of a bare this.
    engine::Ref<BaseGameWindow> window(*this);
    OpenExitWindow(
        [window] {
            if (window)
                window->_onClickHome.Invoke();
        },
        [window] {
            if (window)
                window->Resume();
        });
}

void BaseGameWindow::OnClickSettingsButton() {
    StopGameBackKeyRule();
    _onPauseChanged.Invoke(true);
    OpenSettings([window = engine::Ref<BaseGameWindow>(*this)] {
        if (window)
            window->Resume();
    });
}

void BaseGameWindow::Resume() {
    _onPauseChanged.Invoke(false);
    StartGameBackKeyRule();
}

void BaseGameWindow::StartGameBackKeyRule() {
    if (!BackButtonEnabled)
        return;
    StopGameBackKeyRule();  // one subscription at a time
    MainTimer::OnTick().Add(this, &BaseGameWindow::CheckGameBackKey);
}

void BaseGameWindow::StopGameBackKeyRule() {
    MainTimer::OnTick().Remove(this, &BaseGameWindow::CheckGameBackKey);
}

void BaseGameWindow::CheckGameBackKey() {
    WindowsManager* manager = Manager();
    // When the base window's rule has already opened an exit window in the Popup layer during this
    // tick, the layer test fails here, so one key release pauses the game once.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && manager &&
        !manager->IsOpenedAny(WindowLayersEnum::Popup))
        OnCloseButtonClicked();
}

}  // namespace Orvanta::UI
