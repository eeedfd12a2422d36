/*
 * Leads the player from the won tutorial to the first main level. The win window's continue button
 * swaps in the gift window, whose own button checks the connection and then starts the game, or
 * waits for the first theme if none is loaded. _waitingForTheme records whether the theme event is
 * subscribed, and the ways out of the wait all pass through StopWaitingForTheme. Separately, the
 * notification permission is asked for, followed by the consent flow.
 */
#include "tutorials/states/WinStateTutorial.h"

#include <optional>

#include "core/tools/NetworkConnectionChecker.h"
#include "gameplay/modes/ModesResolve.h"
#include "gameplay/popups/LoadingLevelPopup.h"
#include "platform/consent/OrvantaLegal.h"
#include "services/analytics/AdditionalParamsProvider.h"

namespace Client::GameLifecycle::Tutorials {

namespace {
using Orvanta::Core::Tools::NetworkConnectionChecker;
using Scripts::Services::NoInternetPlace;
}  // namespace

void WinStateTutorial::InjectFrom(engine::di::IObjectResolver& resolver) {
    ACommonWinState::InjectFrom(resolver);
    _gameplayRouting = resolver.Resolve<Routing::GameplayRouting>();
    _progress = resolver.Resolve<Data::IProgressDataService>();
    // These three may be missing from the scope, so their uses are guarded: without them the gift
    // window is told that daily goals are off, and no permission or analytics step runs.
    _dailyGoals = Modes::ResolveOptional<Scripts::DataManger::Services::DailyGoalsService>(resolver);
    _notifications = Modes::ResolveOptional<ITutorialNotifications>(resolver);
    _windowsAnalytics = Modes::ResolveOptional<Analytics::WindowsAnalyticsService>(resolver);
}

void WinStateTutorial::ShowWinWindow(const Data::WinArgs& payload) {
    // Looked up before the win window is shown, because its continue button leads to GiveGift,
    // which needs the gift window.
    _gift = WindowsManager->GetWindow<Windows::GiftDeliveryWindow>();
    if (Windows::GiftDeliveryWindow* gift = Gift())
        gift->Initialize(_dailyGoals && _dailyGoals->IsEnable());
    ACommonWinState::ShowWinWindow(payload);
}

void WinStateTutorial::AddListeners() {
    ACommonWinState::AddListeners();
    // Drops the handlers the common state put on the button, so a click gives the gift and does
    // nothing else.
    WinWindow->ContinueButton().OnClick().RemoveAll();
    WinWindow->ContinueButton().OnClick().Add(this, &WinStateTutorial::GiveGift);
    if (Windows::GiftDeliveryWindow* gift = Gift(); gift && gift->ContinueButton())
        gift->ContinueButton()->OnClick().Add(this, &WinStateTutorial::CheckConnectionAndOpenNextWindow);
}

void WinStateTutorial::RemoveListeners() {
    ACommonWinState::RemoveListeners();
    if (Windows::GiftDeliveryWindow* gift = Gift(); gift && gift->ContinueButton())
        gift->ContinueButton()->OnClick().RemoveAll();
    if (_notifications)
        _notifications->CallPermissionEvent().Remove(this, &WinStateTutorial::OnNotificationPermission);
    StopWaitingForTheme();
}

void WinStateTutorial::GiveGift() {
    Windows::GiftDeliveryWindow* gift = Gift();
    // A missing gift window is answered like a missing connection: the alert shows and the win
    // window stays current.
    if (!NetworkConnectionChecker::IsConnected() || !gift) {
        ShowNoInternetAlert();
        return;
    }
    SendWinScreenActionAnalytics("continue");
    WindowsManager->ReplaceCurrent(*gift);
}

void WinStateTutorial::CheckConnectionAndOpenNextWindow() {
    if (_windowsAnalytics) {
        const auto* theme = ThemesDataService->GetCurrentLoadedTheme();
        const auto* level = ThemesDataService->GetCurrentThemeLevel();
        // Sent before the connection check, so a touch made offline is reported too. Without a
        // theme or level the name is empty and the keys are 0; the index is counted from zero, so
        // 0 is sent as 1.
        _windowsAnalytics->SendGameStartTouch(
            theme ? theme->name() : std::string(), theme ? theme->key() : 0, level ? level->key() : 0,
            _progress->ProgressData().currentthemelevelindex() + 1, GAME_START_TYPE, GAME_START_PLACEMENT);
    }
    if (NetworkConnectionChecker::IsConnected()) {
        OpenNextWindow();
        return;
    }
    AlertPopupsBehaviorService->ShowNoInternet(NoInternetPlace::AfterTutorial,
                                               [this] { TryAgainNoInternetClickCallback(); });
}

void WinStateTutorial::OpenNextWindow() {
    if (ThemesDataService->GetCurrentLoadedTheme()) {
        StartGame();
        return;
    }
    // Ends an earlier wait first, so reaching this point twice leaves a single subscription.
    StopWaitingForTheme();
    _waitingForTheme = true;
    ThemesDataService->OnFirstThemeLoaded().Add(this, &WinStateTutorial::OnFirstThemeLoaded);
    // Once the popup runs this callback, a theme that loads later no longer starts the game from
    // here.
    _loadingPopup = AlertPopupsBehaviorService->ShowLoadingLevelsPopup(NoInternetPlace::WinWindow,
                                                                       [this] { StopWaitingForTheme(); });
}

void WinStateTutorial::OnFirstThemeLoaded() {
    // The wait ends before the popup closes, so if closing runs the popup's callback, it finds the
    // flag cleared and does nothing.
    StopWaitingForTheme();
    if (auto* popup = _loadingPopup.Get())
        WindowsManager->Close(popup);
    _loadingPopup.Reset();
    if (IsActive())
        StartGame();
}

void WinStateTutorial::StopWaitingForTheme() {
    // Makes the call harmless when nothing is awaited, as when listeners are removed without a
    // wait.
    if (!_waitingForTheme)
        return;
    _waitingForTheme = false;
    ThemesDataService->OnFirstThemeLoaded().Remove(this, &WinStateTutorial::OnFirstThemeLoaded);
}

void WinStateTutorial::StartGame() {
    // The mode is set before the game starts, and this state moves on to disposal only after the
    // start was requested.
    Scripts::Analytics::AdditionalParamsProvider::SetData(Scripts::Analytics::ModeType::Main);
    _gameplayRouting->StartGame(true, std::nullopt);
    GoToDisposeState();
}

// No rating prompt and no interstitial after the tutorial: the notifications ask for their permission, then
// the consent flow runs.
void WinStateTutorial::TryOpenRateUsOrInter() {
    if (!IsActive() || !HasWinWindow() || !_notifications)
        return;
    // This may be called more than once, so the handler is removed before it is added, and then
    // the request that can raise the event is made.
    _notifications->CallPermissionEvent().Remove(this, &WinStateTutorial::OnNotificationPermission);
    _notifications->CallPermissionEvent().Add(this, &WinStateTutorial::OnNotificationPermission);
    _notifications->InitializeNotification();
}

void WinStateTutorial::OnNotificationPermission() {
    // Unsubscribes at once, so a repeated event does not open the consent flow again.
    _notifications->CallPermissionEvent().Remove(this, &WinStateTutorial::OnNotificationPermission);
    // The answer is ignored: either way the win window blocks raycasts again, if it still exists
    // when the flow ends.
    Orvanta::Legal::OrvantaLegal::ShowConsent([this](bool) {
        if (HasWinWindow())
            WinWindow->SetBlockRaycasts(true);
    });
}

}  // namespace Client::GameLifecycle::Tutorials
