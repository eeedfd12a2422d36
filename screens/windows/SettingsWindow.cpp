/*
 * Takes over the controls built for the window and runs the stored close action once the closing
 * slide ends. Close passes the base class a callback that leads to RunCloseAction, and OnDestroy
 * unbinds the buttons before it announces the destruction.
 */
#include "screens/windows/SettingsWindow.h"

namespace Client::Windows {

void SettingsWindow::SetParts(const Parts& parts) {
    _backToPanel = parts.backToPanel;
    _backToPanelSpace = parts.backToPanelSpace;
    _restartLevelButton = parts.restartLevelButton;
    _backToMenuButton = parts.backToMenuButton;
    _soundsPanel = parts.soundsPanel;
    _soundsToggle = parts.soundsToggle;
    _vibrationToggle = parts.vibrationToggle;
    _vibrationPanel = parts.vibrationPanel;
    _languagePanel = parts.languagePanel;
    _fontSizeButton = parts.fontSizeButton;
    _fontSizeText = parts.fontSizeText;
    _changeKeyboardTypeButton = parts.changeKeyboardTypeButton;
    _changeKeyboardTypeText = parts.changeKeyboardTypeText;
    _levelsLanguageButton = parts.levelsLanguageButton;
    _commonButtonsPanel = parts.commonButtonsPanel;
    _privacyButton = parts.privacyButton;
    _supportButton = parts.supportButton;
}

engine::Sequence SettingsWindow::Close() {
    // The window may be gone when the slide ends, so the callback tests this reference first.
    engine::Ref<SettingsWindow> self(*this);
    return BaseWindowAnimatedPos::Close([self] {
        if (self)
            self->RunCloseAction();
    });
}

void SettingsWindow::RunCloseAction() {
    // Emptied before the call, so a second Close finds nothing to run and the action may store a
    // new one. A moved-from std::function has no guaranteed state, hence the explicit null.
    std::function<void()> action = std::move(_onClose);
    _onClose = nullptr;
    if (action)
        action();
}

void SettingsWindow::OnDestroy() {
    for (const auto& button :
         {_restartLevelButton, _backToMenuButton, _fontSizeButton, _changeKeyboardTypeButton,
          _levelsLanguageButton, _privacyButton, _supportButton})
        if (button)
            button->OnClick().RemoveAll();
    // Raised after the unbinding, so subscribers already find the buttons without listeners.
    Destroyed.Invoke();
    Destroyed.RemoveAll();
    BaseWindowAnimatedPos::OnDestroy();
}

}  // namespace Client::Windows
