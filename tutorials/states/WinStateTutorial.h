#pragma once

#include <memory>

#include "engine/object/Object.h"
#include "gameplay/common/ACommonWinState.h"
#include "gameplay/common/IProgressDataService.h"
#include "gametools/WindowsAnalyticsService.h"
#include "screens/routing/GameplayRouting.h"
#include "screens/windows/GiftDeliveryWindow.h"
#include "services/dailygoals/DailyGoalsService.h"
#include "tutorials/gameplay/TutorialGameplayServices.h"

namespace Client::GameLifecycle::Tutorials {

// The win of the tutorial level. Continue on the win screen gives the welcome gift (online; offline the
// no-internet alert), and the gift's continue, online, starts the first theme level as a new game once a
// theme is loaded, waiting behind the loading-levels pop-up until then (closing it stops the wait); offline
// the alert for after the tutorial. Instead of the rating prompt or an interstitial, the opened win screen
// starts the notifications' set-up, whose permission answer leads to the consent flow.
class WinStateTutorial final : public AStates::ACommonWinState {
  public:
    using ACommonWinState::ACommonWinState;

    static constexpr const char* GAME_START_TYPE = "game_start";
    static constexpr const char* GAME_START_PLACEMENT = "after_tutor";

    // The gift window, the routing and the progress are required; the daily goals, the notifications and
    // the window analytics are taken when registered.
    void InjectFrom(engine::di::IObjectResolver& resolver) override;

  protected:
    void ShowWinWindow(const Data::WinArgs& payload) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void CheckConnectionAndOpenNextWindow() override;
    void OpenNextWindow() override;
    void TryOpenRateUsOrInter() override;

  private:
    void GiveGift();
    void StartGame();
    void OnFirstThemeLoaded();
    void StopWaitingForTheme();
    void OnNotificationPermission();
    Windows::GiftDeliveryWindow* Gift() const { return _gift.Get(); }

    std::shared_ptr<Routing::GameplayRouting> _gameplayRouting;
    std::shared_ptr<Data::IProgressDataService> _progress;
    std::shared_ptr<Scripts::DataManger::Services::DailyGoalsService> _dailyGoals;
    std::shared_ptr<ITutorialNotifications> _notifications;
    std::shared_ptr<Analytics::WindowsAnalyticsService> _windowsAnalytics;
    engine::Ref<Windows::GiftDeliveryWindow> _gift;
    engine::Ref<Orvanta::UI::BaseWindow> _loadingPopup;
    bool _waitingForTheme = false;
};

}  // namespace Client::GameLifecycle::Tutorials
