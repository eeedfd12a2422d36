#pragma once

#include <memory>
#include <optional>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "gameplay/common/ACommonWinState.h"
#include "gameplay/common/IAppRouting.h"
#include "gameplay/modes/ModesServices.h"

namespace Client::GameLifecycle::Modes {

// The win of a theme level. Continue goes on at once when the theme queue is known (four themes, counting
// those completed today) or the next level is already cached, so a cached theme plays on offline. Otherwise
// it asks for the missing themes and waits behind the loading-levels pop-up, at most LOADING_WAIT_SECONDS:
// then the no-internet alert offers a retry. Going on asks for the "finish_level" interstitial and, once it
// has closed, opens the challenge of the day, reports "today_challenge_show" and disposes the level. Leaving
// brings the shown completed-levels counter up to date.
class WinState final : public AStates::ACommonWinState {
  public:
    using ACommonWinState::ACommonWinState;

    static constexpr int THEMES_TO_CONTINUE = 4;
    static constexpr float LOADING_WAIT_SECONDS = 10.0f;

    void InjectFrom(engine::di::IObjectResolver& resolver) override;

  protected:
    void DoExit() override;
    void OpenNextWindow() override;

  private:
    bool ThemesReady() const;
    bool CanGoOn() const;
    void OnThemesArrived();
    engine::Task<> GiveUpWaitingAsync(engine::CancellationToken token);
    void StopWaitingForThemes();
    void CloseLoadingPopup();
    void FinishLevel();

    std::shared_ptr<Data::IAppRouting> _appRouting;
    std::shared_ptr<ICompletedLevelsCounter> _completedLevels;
    std::shared_ptr<ITodayChallengeAnalytics> _todayChallenge;
    engine::Ref<Orvanta::UI::BaseWindow> _loadingPopup;
    std::optional<engine::CancellationTokenSource> _waiting;
};

}  // namespace Client::GameLifecycle::Modes
