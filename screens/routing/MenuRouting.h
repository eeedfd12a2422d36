#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/signals/BaseSignalProducers.h"
#include "engine/di/IObjectResolver.h"
#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/tasks/Task.h"
#include "gameplay/common/IAlertPopups.h"
#include "gameplay/modes/ModesServices.h"
#include "gameplay/settings/ISettingsService.h"
#include "gametools/WindowsAnalyticsService.h"
#include "screens/routing/GameplayRouting.h"
#include "screens/routing/MenuServices.h"
#include "screens/widgets/menu/MenuThemeViewData.h"
#include "screens/windows/MenuWindow.h"
#include "services/classes/ClassesDataService.h"
#include "services/daily/DailyService.h"
#include "services/deeplinks/DeepLinkDataService.h"
#include "services/hintsreward/HintsRewardService.h"
#include "services/leaderboard/LeaderboardDataService.h"
#include "services/reload/AppReloadService.h"
#include "services/statistics/StatisticsDataService.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Game {
class StartGamePopup;
}
namespace Client::Game::Loadings {
class LoadingLevelPopup;
}

namespace Client::Routing {

// Puts the main menu on screen and wires its controls to what they open: the next main level (at once or
// through the start-game pop-up), the daily puzzles, the statistics, the settings, the gift pop-over, the
// leaderboard (from the header's place panel) and the classes (from the header's class badge).
// After the menu has appeared it opens the first pop-up that applies (a free-hint notification, then the
// one-time daily welcome). Every opening subscribes its own handlers; they are all removed once that
// opening's window has finished hiding. Lives for the whole run; main thread only.
class MenuRouting : public GameLifecycle::Modes::IMenuRouting, public engine::di::IInjectable {
  public:
    using Interfaces = std::tuple<GameLifecycle::Modes::IMenuRouting>;

    // The collaborators, in the order the container supplies them.
    struct Collaborators {
        std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager;
        std::shared_ptr<Scripts::Game::ISettingsService> settingsService;
        std::shared_ptr<GameplayRouting> gameplayRouting;
        std::shared_ptr<Scripts::DataManger::Services::ClassesDataService> classesDataService;
        std::shared_ptr<Scripts::DataManger::Services::StatisticsDataService> statisticsDataService;
        std::shared_ptr<Scripts::DataManger::Services::DailyService> dailyService;
        std::shared_ptr<Orvanta::Core::Signaling::Base::MainMenuOpenedSignalProducer> mainMenuOpenedSignal;
        std::shared_ptr<IMenuThemes> themesDataService;
        std::shared_ptr<IMenuProgress> progressDataService;
        std::shared_ptr<IMenuFeatures> featuresStateService;
        std::shared_ptr<Scripts::Services::IAlertPopups> alertPopupsBehaviorService;
        std::shared_ptr<Scripts::DataManger::Services::DeepLinkDataService> deepLinkDataService;
        std::shared_ptr<Services::Reload::AppReloadService> appReloadService;
        std::shared_ptr<Analytics::WindowsAnalyticsService> windowsAnalyticsService;
        std::shared_ptr<Orvanta::Core::Audio::AudioManager> audioManager;
        std::shared_ptr<Scripts::DataManger::Services::HintsRewardService> hintsRewardService;
        std::shared_ptr<IGiftPopover> giftPopover;
        std::shared_ptr<Scripts::DataManger::Services::LeaderboardDataService> leaderboardDataService;
    };

    static constexpr const char* FREE_HINT_NOTIFICATION = "notification_free_hint";
    static constexpr const char* UNLOCK_HINT_KEY = "unlock_hint";
    // How far below the daily entry's button the locked-daily hint points.
    static constexpr float kUnlockHintGap = 12;

    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    void Construct(Collaborators collaborators);

    // Opens the menu again after every re-initialisation of the game.
    void AddListenerForReinit();
    void OpenMenuWindow();
    void OpenDaily(bool needToAnimate, bool isBackFromDailyGameplay) override;

    // The card's record of the current theme, and whether daily goals are on.
    std::pair<Scripts::Routing::MenuThemeViewData, bool> GetThemeViewData();
    Windows::MenuWindow* Menu() const { return _menuWindow.Get(); }

  private:
    // One wait for the first theme: it ends once, by the theme, the player closing the pop-up, or the time.
    struct LevelsWait {
        engine::Ref<Game::Loadings::LoadingLevelPopup> popup;
        std::shared_ptr<std::optional<engine::HandlerId>> handler =
            std::make_shared<std::optional<engine::HandlerId>>();
        bool over = false;
    };

    // The handlers one opening added, removed together.
    struct Opening {
        std::vector<std::function<void()>> windowListeners;
        std::vector<std::function<void()>> serviceListeners;
    };

    template <class... Args, class F>
    void ListenWindow(engine::Event<Args...>& event, F&& handler);
    template <class... Args, class F>
    void ListenService(engine::Event<Args...>& event, F&& handler);

    void InitDailyView();
    void InitGiftButtons(bool isFreeHintAvailable);
    void OpenPopupAfterOpenMenuWindow();
    bool TryToOpenGiftFromDeepLink();
    bool ShowDailyWelcomePopupIfRequired();
    void DeepLinkOpenGift();
    void OpenGiftFromMenu();
    void DailyEntryPointViewClick();
    void StartGameWithInternetChecking();
    // Asks for the themes again and waits behind the loading pop-up: the first theme closes it and starts
    // the level; after the configured wait the no-internet alert takes its place, whose try-again plays
    // again.
    void WaitForTheFirstTheme();
    void StartGame();
    engine::Task<> BlockRaycastForASecond();
    engine::Task<> GiveWayToTheAlertAfterTheWait(std::shared_ptr<LevelsWait> wait);
    void OmShowStartGame();
    void SendButtonTouchAnalytics(const std::string& placement);
    void OnClickStatistics();
    void OnClickSettings();
    void UpdateInfoOnMain();
    void SendAnalyticsEvent();
    void InitializeClasses();
    void InitializeLeaderboardPanel();
    void OnClickLeaderboard();
    void PlayAudioClick();
    void RemoveAllMenuListeners(const std::shared_ptr<Opening>& opening);

    Collaborators _c;
    engine::Ref<Windows::MenuWindow> _menuWindow;
    std::int64_t _currentThemeKey = 0;
    std::shared_ptr<Opening> _opening;
    engine::Ref<Game::StartGamePopup> _boundStartGamePopup;
};

}  // namespace Client::Routing
