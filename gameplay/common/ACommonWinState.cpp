/*
 * Runs the win screen of a finished level: it opens the screen, answers its buttons, reports
 * analytics and asks for a rating or an interstitial once the screen is open. DoEnter goes through
 * the base and then attaches the listeners, which DoExit takes off again. While the rating request
 * or the ad is up the screen takes no input, and every way out of it ends in AllowInput. Without a
 * connection, Continue leads to an alert instead of the next window.
 */
#include "gameplay/common/ACommonWinState.h"

#include <string>

#include "gametools/GameConstants.h"
#include "core/tools/KeyTranslation.h"
#include "core/tools/MainTimer.h"
#include "core/tools/NetworkConnectionChecker.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "gameplay/common/GameplayStartArgs.h"
#include "gameplay/lifecycle/states/ADisposeState.h"
#include "gameplay/lifecycle/states/StateArgs.h"
#include "ui/localization/LockitKey.h"

namespace Client::GameLifecycle::AStates {

namespace {

using Orvanta::Core::Tools::MainTimer;

}  // namespace

void ACommonWinState::InjectFrom(engine::di::IObjectResolver& resolver) {
    AWinState::InjectFrom(resolver);
    AlertPopupsBehaviorService = resolver.Resolve<Scripts::Services::IAlertPopups>();
    ThemesDataService = resolver.Resolve<Data::IThemesDataService>();
    _rateUsModule = resolver.Resolve<Data::IRateUsModule>();
    FactImageService = resolver.Resolve<Data::IFactImageService>();
    ProgressionAnalytics = resolver.Resolve<Orvanta::Analytics::Services::LevelProgressionAnalytics>();
    AdsController = resolver.Resolve<Orvanta::Ads::IAdsController>();
    GameScreens = resolver.Resolve<Data::IGameScreens>();
}

// AddListeners uses WinWindow, so ShowWinWindow must have run by the time the base's DoEnter
// returns. Level is set only after that call; code running inside it has to read the payload,
// since Level still holds the previous win.
void ACommonWinState::DoEnter(const Data::WinArgs& payload) {
    ResetTimer();
    AWinState::DoEnter(payload);
    Level = payload.Level;
    AddListeners();
    ThemesDataService->CheckLastUpdateOfCurrentThemeAsync().Forget();
}

void ACommonWinState::ShowWinWindow(const Data::WinArgs& payload) {
    WinWindow = &GameScreens->GetWinWindow();
    _winWindowObject = &WinWindow->Window();
    WinWindow->Initialize(payload);
    // A screen kept from an earlier win still holds this state's handler: it runs once per opening.
    WinWindow->OnOpenedWindow().Remove(this, &ACommonWinState::TryOpenRateUsOrInter);
    // Added before ReplaceCurrent, so the opening is noticed even if the screen opens at once.
    WinWindow->OnOpenedWindow().Add(this, &ACommonWinState::TryOpenRateUsOrInter);
    WindowsManager->ReplaceCurrent(WinWindow->Window());
    SendWinScreenShowAnalytics();
}

void ACommonWinState::AddListeners() {
    WinWindow->ContinueButton().OnClick().Add(this, &ACommonWinState::CheckConnectionAndOpenNextWindow);
    WinWindow->ShareButton().OnClick().Add(this, &ACommonWinState::ShareFact);
    MainTimer::EverySecondTime().Add(this, &ACommonWinState::UpdateTimer);
}

// The screen is touched only while it exists, but the timer handlers must go in either case, or
// they would keep calling a state that was left. RemoveAll clears every click handler on the two
// buttons, not just this state's.
void ACommonWinState::RemoveListeners() {
    if (HasWinWindow()) {
        WinWindow->ContinueButton().OnClick().RemoveAll();
        WinWindow->ShareButton().OnClick().RemoveAll();
        WinWindow->OnOpenedWindow().Remove(this, &ACommonWinState::TryOpenRateUsOrInter);
    }
    MainTimer::EverySecondTime().Remove(this, &ACommonWinState::UpdateTimer);
    // Added by ShowNoInternetAlert and not by AddListeners; it may still be waiting if the level
    // is left with the alert open.
    MainTimer::OnTick().Remove(this, &ACommonWinState::AllowInputOnceNoPopupIsOpen);
}

void ACommonWinState::DoExit() {
    RemoveListeners();
    FactImageService->ClearFactImageCache(Level.key());
    AWinState::DoExit();
}

void ACommonWinState::CheckConnectionAndOpenNextWindow() {
    if (Orvanta::Core::Tools::NetworkConnectionChecker::IsConnected()) {
        SendWinScreenActionAnalytics("continue");
        OpenNextWindow();
        return;
    }
    ShowNoInternetAlert();
}

void ACommonWinState::ShowNoInternetAlert() {
    AlertPopupsBehaviorService->ShowNoInternet(Scripts::Services::NoInternetPlace::WinWindow,
                                               [this] { TryAgainNoInternetClickCallback(); });
    // Removing first keeps a single handler however often the alert is shown.
    MainTimer::OnTick().Remove(this, &ACommonWinState::AllowInputOnceNoPopupIsOpen);
    MainTimer::OnTick().Add(this, &ACommonWinState::AllowInputOnceNoPopupIsOpen);
}

// Watches each tick until no popup is open, so input comes back even if the alert is closed
// without its retry button. A missing WindowsManager counts as no popup.
void ACommonWinState::AllowInputOnceNoPopupIsOpen() {
    if (WindowsManager && WindowsManager->IsOpenedAny(Orvanta::UI::WindowLayersEnum::Popup))
        return;
    MainTimer::OnTick().Remove(this, &ACommonWinState::AllowInputOnceNoPopupIsOpen);
    AllowInput();
}

// Retrying only gives input back; the connection is checked again at the next press of Continue.
void ACommonWinState::TryAgainNoInternetClickCallback() {
    AllowInput();
}

void ACommonWinState::GoToDisposeState() {
    using namespace Orvanta::Core::GameLifecycle::Gameplay::States;
    EnterState<ADisposeState>(DisposeArgs{});
}

void ACommonWinState::TryOpenRateUsOrInter() {
    // The screen may open again after the level was left; only the win in play asks.
    if (!IsActive() || !HasWinWindow())
        return;
    // False stops the screen from taking clicks and true lets it take them again, as AllowInput
    // does.
    WinWindow->SetBlockRaycasts(false);
    // When the rating request is shown, its callback restores input and no interstitial follows
    // for this opening. Otherwise the ad's callback does so, whatever result it reports.
    if (_rateUsModule->TryShowRateUs([this] { AllowInput(); }))
        return;
    AdsController->ShowInterstitial(
        GameConstants::AdsPlacement::WinGame, [this](bool) { AllowInput(); }, false);
}

void ACommonWinState::AllowInput() {
    // An ad may close after the screen is gone, so its existence is checked here too.
    if (HasWinWindow())
        WinWindow->SetBlockRaycasts(true);
}

void ACommonWinState::ShareFact() {
    // Sent before the platform is checked, so a press counts even where nothing can be shared.
    SendWinScreenActionAnalytics("share");
    const std::string text =
        Level.phrase() + "\n\n" + Orvanta::Core::Tools::KeyTranslation::TranslateKey(Orvanta::Localizations::LockitKey::SHARE_TEXT, false);
    const auto& shareSheet = engine::App::Current().GetPlatform().shareSheet;
    if (!shareSheet) {
        engine::Log::Warning("[ACommonWinState] This platform has no share sheet; nothing is shared");
        return;
    }
    shareSheet->ShareText(text);
}

void ACommonWinState::SendWinScreenShowAnalytics() {
    const auto& context = Scope().Context();
    ProgressionAnalytics->SendWinScreenShow(
        context.LevelProgressionEventParams(),
        {{"level_total_mode", Data::GetStartArgs(context).LevelTotalMode}});
}

// DoEnter calls ResetTimer before anything else, so the time sent with an action belongs to this
// win and not to an earlier one.
void ACommonWinState::SendWinScreenActionAnalytics(std::string_view action) {
    const auto& context = Scope().Context();
    ProgressionAnalytics->SendWinScreenAction(
        action, context.LevelProgressionEventParams(),
        {{"level_total_mode", Data::GetStartArgs(context).LevelTotalMode}, {"time_spent", _timer}});
}

}  // namespace Client::GameLifecycle::AStates
