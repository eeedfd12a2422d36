#include "gameplay/modes/WinState.h"

#include "gametools/GameConstants.h"
#include "gameplay/common/GameplayStartArgs.h"
#include "gameplay/popups/LoadingLevelPopup.h"

namespace Client::GameLifecycle::Modes {

void WinState::InjectFrom(engine::di::IObjectResolver& resolver) {
    ACommonWinState::InjectFrom(resolver);
    _appRouting = resolver.Resolve<Data::IAppRouting>();
    _completedLevels = resolver.Resolve<ICompletedLevelsCounter>();
    _todayChallenge = resolver.Resolve<ITodayChallengeAnalytics>();
}

void WinState::DoExit() {
    StopWaitingForThemes();
    ACommonWinState::DoExit();
    _completedLevels->UpdateVisible();
}

bool WinState::ThemesReady() const {
    return ThemesDataService->AllThemesQueueLoaded() ||
           ThemesDataService->CompletedThemesCount() + ThemesDataService->CachedThemesCount() >=
               THEMES_TO_CONTINUE;
}

void WinState::OpenNextWindow() {
    if (ThemesReady()) {
        FinishLevel();
        return;
    }
    ThemesDataService->OnAllThemesLoaded().Remove(this, &WinState::OnAllThemesLoaded);
    ThemesDataService->OnAllThemesLoaded().Add(this, &WinState::OnAllThemesLoaded);
    auto* popup = AlertPopupsBehaviorService->ShowLoadingLevelsPopup(
        Scripts::Services::NoInternetPlace::WinWindow, [this] {
            // The player closed the pop-up: no more waiting, and continue can be tapped again.
            StopWaitingForThemes();
            if (HasWinWindow())
                WinWindow->SetBlockRaycasts(true);
        });
    _loadingPopup = popup;
}

void WinState::OnAllThemesLoaded() {
    StopWaitingForThemes();
    if (auto* popup = _loadingPopup.Get())
        WindowsManager->Close(popup);
    _loadingPopup.Reset();
    FinishLevel();
}

void WinState::StopWaitingForThemes() {
    ThemesDataService->OnAllThemesLoaded().Remove(this, &WinState::OnAllThemesLoaded);
}

void WinState::FinishLevel() {
    AdsController->ShowInterstitial(
        GameConstants::AdsPlacement::FinishLevel,
        [this](bool) {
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
