/*
 * Drives a level from loading to its win, loss or exit. InjectFrom has to run before OnLoaded,
 * which finds the window and the saved time through the injected objects. Win, Lose and Exit are
 * raised from interstitial callbacks that capture this, so the object must live until they have
 * run.
 */
#include "gameplay/lifecycle/AGameplay.h"

#include "core/tools/MainTimer.h"
#include "gameplay/lifecycle/IGameplayContext.h"

namespace Orvanta::Core::GameLifecycle::Gameplay {

using Tools::MainTimer;

void AGameplay::InjectFrom(engine::di::IObjectResolver& resolver) {
    ProgressionAnalytics = resolver.Resolve<Analytics::Services::LevelProgressionAnalytics>();
    VibrationManager = resolver.Resolve<UI::IVibrationManager>();
    WindowsManager = resolver.Resolve<UI::WindowsManager>().get();
    AdsController = resolver.Resolve<Ads::IAdsController>();
    _scope = *resolver.Resolve<Gameplay::Scope>();
}

void AGameplay::OnLoaded() {
    // The window comes first because Subscribe attaches only to a window already held, and the
    // saved time is loaded before ticks can add to it.
    _gameWindow = LevelGameWindow();
    LoadTimerData();
    Subscribe();
}

UI::BaseGameWindow* AGameplay::LevelGameWindow() {
    return WindowsManager->GetCachedWindowByType<UI::BaseGameWindow>();
}

void AGameplay::Subscribe() {
    Unsubscribe();
    MainTimer::EverySecondTime().Add(this, &AGameplay::UpdateTimeOnLevel);
    if (_gameWindow) {
        _gameWindow->OnClickHome().Add(this, &AGameplay::OnExit);
        _gameWindow->OnPauseChanged().Add(this, &AGameplay::OnPause);
    }
}

void AGameplay::Unsubscribe() {
    MainTimer::EverySecondTime().Remove(this, &AGameplay::UpdateTimeOnLevel);
    // The window may be gone by now, leaving the reference empty; the timer is detached either
    // way.
    if (_gameWindow) {
        _gameWindow->OnClickHome().Remove(this, &AGameplay::OnExit);
        _gameWindow->OnPauseChanged().Remove(this, &AGameplay::OnPause);
    }
}

void AGameplay::LoadTimerData() {
    ILevelProgressData* progress = _scope.Context().LevelProgressData();
    // Without progress data the count starts at 0.
    _timer = progress ? progress->TimeSpent() : 0;
}

void AGameplay::UpdateTimeOnLevel() {
    ++_timer;
}

void AGameplay::SaveProgress(bool completed) {
    // The timer started from the saved time, so it replaces that value: 40 saved plus 20 counted
    // writes 60.
    if (ILevelProgressData* progress = _scope.Context().LevelProgressData())
        progress->SetTimeSpent(_timer);
}

void AGameplay::OnWin() {
    // The data is updated before the report, which reads the try count and time from it. A loss
    // reports first and so sends the values from before its update.
    UpdateDataOnWin();
    SendWinGameAnalytics();
    CreateWinSequence();
    Unsubscribe();
}

engine::Sequence AGameplay::CreateWinSequence() {
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.AppendInterval(2.0f);
    // Callbacks are placed at absolute times within the 2 s interval, not after it.
    sequence.InsertCallback(
        0.0f, [this] { VibrationManager->VibrateIfSupportAndEnabled(UI::VibrationType::HANDHELD); });
    sequence.InsertCallback(1.2f, [this] {
        SetWindowInteractable(false);
        AdsController->ShowInterstitial(
            "game_win",
            [this](bool) {
                // Input returns before Win is raised, so its handlers find the window interactive.
                // The callback's flag is ignored.
                SetWindowInteractable(true);
                CallWin();
            },
            false);
    });
    return sequence;
}

void AGameplay::OnLose() {
    SendFailGameAnalytics();
    UpdateDataOnLose();
    SetWindowInteractable(false);
    AdsController->ShowInterstitial(
        "game_lose",
        [this](bool) {
            SetWindowInteractable(true);
            CallLose();
        },
        false);
}

void AGameplay::OnExit() {
    // Unsubscribing first keeps a second home click from starting another exit.
    Unsubscribe();
    SendQuitGameAnalytics();
    AdsController->ShowInterstitial(
        "leave_game", [this](bool) { CallExit(); }, false);
}

void AGameplay::CallWin() {
    _win.Invoke();
}

void AGameplay::CallLose() {
    _lose.Invoke();
}

void AGameplay::CallExit() {
    _exit.Invoke();
}

Analytics::EventParameters AGameplay::EndOfLevelParameters() const {
    const ILevelProgressData* progress = _scope.Context().LevelProgressData();
    if (!progress)
        return {};
    // The time comes from the progress data, so it includes newly counted seconds only once
    // SaveProgress has written them.
    return Analytics::EventParameters{{"try", progress->TryCount()}, {"time_spent", progress->TimeSpent()}};
}

void AGameplay::SendQuitGameAnalytics() {
    ProgressionAnalytics->SendQuitGame(_scope.Context().LevelProgressionEventParams(),
                                       EndOfLevelParameters());
}

void AGameplay::SendFailGameAnalytics() {
    ProgressionAnalytics->SendFailGame(_scope.Context().LevelProgressionEventParams(),
                                       EndOfLevelParameters());
}

void AGameplay::SendWinGameAnalytics() {
    ProgressionAnalytics->SendWinGame(_scope.Context().LevelProgressionEventParams(), EndOfLevelParameters());
}

void AGameplay::SetWindowInteractable(bool value) {
    if (_gameWindow)
        _gameWindow->SetInteractable(value);
}

}  // namespace Orvanta::Core::GameLifecycle::Gameplay
