#pragma once

#include <memory>

#include "gameplay/common/ACommonWinState.h"
#include "gameplay/common/IAppRouting.h"
#include "gameplay/modes/ModesServices.h"

namespace Client::GameLifecycle::Modes {

// The win of a theme level. Continue waits for the theme queue (four themes known, counting those completed
// today) behind the loading-levels pop-up, then asks for the "finish_level" interstitial and, once it has
// closed, opens the challenge of the day, reports "today_challenge_show" and disposes the level. Leaving
// brings the shown completed-levels counter up to date.
class WinState final : public AStates::ACommonWinState {
  public:
    using ACommonWinState::ACommonWinState;

    static constexpr int THEMES_TO_CONTINUE = 4;

    void InjectFrom(engine::di::IObjectResolver& resolver) override;

  protected:
    void DoExit() override;
    void OpenNextWindow() override;

  private:
    bool ThemesReady() const;
    void OnAllThemesLoaded();
    void StopWaitingForThemes();
    void FinishLevel();

    std::shared_ptr<Data::IAppRouting> _appRouting;
    std::shared_ptr<ICompletedLevelsCounter> _completedLevels;
    std::shared_ptr<ITodayChallengeAnalytics> _todayChallenge;
    engine::Ref<Orvanta::UI::BaseWindow> _loadingPopup;
};

}  // namespace Client::GameLifecycle::Modes
