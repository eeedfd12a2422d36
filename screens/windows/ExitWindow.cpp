/*
 * Fills the pop-up's texts for the chosen exit type, reports its opening and the player's answer
 * to analytics, and runs the caller's exit or cancel action. Awake wires the buttons, while
 * Initialize stores the type and the actions that the click handlers read later. Each handler
 * reports first and then closes.
 */
#include "screens/windows/ExitWindow.h"

#include "ui/localization/LocalizationText.h"

namespace Client::Windows {

using Orvanta::Localizations::LocalizationText;
using Orvanta::Localizations::Rule;

void ExitWindow::InjectFrom(engine::di::IObjectResolver& resolver) {
    auto services = resolver.ResolveAll<IExitWindowAnalytics>();
    // With no registered service the pointer stays as it was and reports are skipped; with
    // several, the first one is taken.
    if (!services.empty())
        _windowsAnalyticsService = services.front();
}

void ExitWindow::Awake() {
    BaseWindowAnimatedPosAlpha::Awake();
    if (_exitButton)
        _exitButton->OnClick().Add(this, &ExitWindow::OnExitClicked);
    if (_cancelButton)
        _cancelButton->OnClick().Add(this, &ExitWindow::OnCancelClicked);
}

void ExitWindow::Initialize(ExitType exitType, std::function<void()> onExit, std::function<void()> onCancel) {
    _exitType = exitType;
    _onExit = std::move(onExit);
    _onCancel = std::move(onCancel);
    if (exitType == ExitType::App) {
        if (_windowsAnalyticsService)
            _windowsAnalyticsService->SendQuitAppWindowOpen();
        ExitApp();
    } else {
        if (_windowsAnalyticsService)
            _windowsAnalyticsService->SendExitGameWindowOpen();
        ExitGame();
    }
}

void ExitWindow::ExitApp() {
    if (_title)
        LocalizationText::Show(*_title, Rule::Create("exit_app_title"));
    if (_exitButtonText)
        LocalizationText::Show(*_exitButtonText, Rule::Create("exit_yes_app"));
}

void ExitWindow::ExitGame() {
    if (_title)
        LocalizationText::Show(*_title, Rule::Create("exit_game_title"));
    if (_exitButtonText)
        LocalizationText::Show(*_exitButtonText, Rule::Create("exit_yes_game"));
}

// The stored type picks the report, so Initialize has to come first: cancelling a Game window
// sends SendExitGameWindowAction with "no".
void ExitWindow::SendAction(const char* action) {
    if (!_windowsAnalyticsService)
        return;
    if (_exitType == ExitType::App)
        _windowsAnalyticsService->SendQuitAppWindowAction(action);
    else
        _windowsAnalyticsService->SendExitGameWindowAction(action);
}

void ExitWindow::OnExitClicked() {
    SendAction("yes");
    // The copy lives on the stack, so the action can still run whatever Close does to this window
    // and its members.
    std::function<void()> onExit = _onExit;
    Close();
    if (onExit)
        onExit();
}

void ExitWindow::OnCancelClicked() {
    SendAction("no");
    Close(_onCancel);
}

void ExitWindow::OnCloseButtonClicked() {
    SendAction("close");
    Close(_onCancel);
}

}  // namespace Client::Windows
