/*
 * Takes the player on from the win screen. OpenNextWindow either goes straight to FinishLevel or
 * starts a wait that has three possible ends: a theme event, the timer, or the player closing the
 * pop-up. Each of these goes through StopWaitingForThemes, which unsubscribes the handlers and
 * cancels the timer, so that one end shuts off the others.
 */
#include "gameplay/modes/WinState.h"

#include "engine/tasks/Await.h"
#include "gameplay/common/GameplayStartArgs.h"
#include "gameplay/popups/LoadingLevelPopup.h"
#include "gametools/GameConstants.h"

namespace Client::GameLifecycle::Modes {

using Scripts::Services::NoInternetPlace;

void WinState::InjectFrom(engine::di::IObjectResolver& resolver) {
    ACommonWinState::InjectFrom(resolver);
    _appRouting = resolver.Resolve<Data::IAppRouting>();
    _completedLevels = resolver.Resolve<ICompletedLevelsCounter>();
    _todayChallenge = resolver.Resolve<ITodayChallengeAnalytics>();
}

// The wait ends before the base class exits, so a late theme event can't call into a state that
// has been left.
void WinState::DoExit() {
    StopWaitingForThemes();
    ACommonWinState::DoExit();
    _completedLevels->UpdateVisible();
}

// One theme completed and three cached make 4 and are enough; one and two make 3, which is enough
// only if the queue itself reports that it is loaded.
bool WinState::ThemesReady() const {
    return ThemesDataService->AllThemesQueueLoaded() ||
           ThemesDataService->CompletedThemesCount() + ThemesDataService->CachedThemesCount() >=
               THEMES_TO_CONTINUE;
}

bool WinState::CanGoOn() const {
    return ThemesReady() || ThemesDataService->GetCurrentThemeLevel() != nullptr;
}

void WinState::OpenNextWindow() {
    if (CanGoOn()) {
        FinishLevel();
        return;
    }
    // Drops what an earlier tap may have left, so the handlers aren't subscribed twice and an old
    // timer doesn't run on beside the new one.
    StopWaitingForThemes();
    ThemesDataService->OnFirstThemeLoaded().Add(this, &WinState::OnThemesArrived);
    ThemesDataService->OnAllThemesLoaded().Add(this, &WinState::OnThemesArrived);
    ThemesDataService->LoadMissingThemes();
    if (CanGoOn()) {
        StopWaitingForThemes();
        FinishLevel();
        return;
    }
    _waiting.emplace();
    GiveUpWaitingAsync(_waiting->Token()).Forget();
    _loadingPopup = AlertPopupsBehaviorService->ShowLoadingLevelsPopup(NoInternetPlace::WinWindow, [this] {
        // The player closed the pop-up: no more waiting, and continue can be tapped again.
        StopWaitingForThemes();
        if (HasWinWindow())
            WinWindow->SetBlockRaycasts(true);
    });
}

// Serves both theme events. An arrival that doesn't yet satisfy CanGoOn leaves the subscriptions,
// the timer and the pop-up as they are.
void WinState::OnThemesArrived() {
    if (!CanGoOn())
        return;
    StopWaitingForThemes();
    CloseLoadingPopup();
    FinishLevel();
}

engine::Task<> WinState::GiveUpWaitingAsync(engine::CancellationToken token) {
    co_await engine::DelaySeconds(LOADING_WAIT_SECONDS, engine::DelayType::DeltaTime, token);
    // The state may have been left during the delay, and then no alert may appear over another
    // screen.
    if (!IsActive())
        co_return;
    StopWaitingForThemes();
    CloseLoadingPopup();
    ShowNoInternetAlert();
}

// Also called when nothing is waiting, hence the check of the optional. The source is cancelled
// before it is dropped, because the timer holds its token.
void WinState::StopWaitingForThemes() {
    ThemesDataService->OnFirstThemeLoaded().Remove(this, &WinState::OnThemesArrived);
    ThemesDataService->OnAllThemesLoaded().Remove(this, &WinState::OnThemesArrived);
    if (_waiting)
        _waiting->Cancel();
    _waiting.reset();
}

void WinState::CloseLoadingPopup() {
    if (auto* popup = _loadingPopup.Get())
        WindowsManager->Close(popup);
    _loadingPopup.Reset();
}

void WinState::FinishLevel() {
    AdsController->ShowInterstitial(
        GameConstants::AdsPlacement::FinishLevel,
        [this](bool) {
            // The callback runs later than the request, so the state may be gone from play by
            // then. Its bool is ignored: the way on is the same for either value.
            if (!IsActive())
                return;
            const Data::StartArgs args = Data::GetStartArgs(Scope().Context());
            _appRouting->OpenDailyCompetition(args);
            _todayChallenge->SendTodayChallengeShow(args.ThemeName.value_or(""), args.ThemeId.value_or(""),
                                                    args.LevelId, args.LevelIndex, args.LevelTotalMode);
            GoToDisposeState();
        },
        false);
}

}  // namespace Client::GameLifecycle::Modes
