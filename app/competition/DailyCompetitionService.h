#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/competition/DailyCompetitionSources.h"
#include "engine/di/IObjectResolver.h"
#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/tasks/Task.h"
#include "gameplay/common/IAlertPopups.h"
#include "gameplay/settings/ISettingsService.h"
#include "gametools/WindowsAnalyticsService.h"
#include "screens/routing/GameplayRouting.h"
#include "screens/windows/DailyCompetitionWindow.h"
#include "services/competition/DailyCompetitionThemeData.h"
#include "services/competition/IDailyCompetitionService.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Managers {

// The challenge of the day: fills and wires DailyCompetitionWindow with the themes completed today and the
// next ones to play, the points each gives, the player's leaderboard place, the goals, and buttons that play
// on (or, right after a finished theme, open the leaderboard), open the leaderboard, the settings and the
// statistics. Each opening attaches its own handlers; they go when the window starts to hide or when the
// next opening starts, so a press acts once whatever window instance the manager hands out. Main thread only.
class DailyCompetitionService final : public IDailyCompetitionService, public engine::di::IInjectable {
  public:
    using Interfaces = std::tuple<IDailyCompetitionService>;
    using StartArgs = GameLifecycle::Data::StartArgs;

    static constexpr int kMinRows = 4;
    static constexpr int kTitleSwitchThemes = 3;
    static constexpr const char* kPlacement = "challenge_screen";
    static constexpr const char* kChallengeTitle = "challenge_of_the_day";
    static constexpr const char* kGoalsOverTitle = "today_goals_over";

    // The collaborators, in the order the container supplies them.
    struct Collaborators {
        std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager;
        std::shared_ptr<Orvanta::Core::Audio::AudioManager> audioManager;
        std::shared_ptr<Scripts::Game::ISettingsService> settingsService;
        std::shared_ptr<ICompetitionRoad> road;
        std::shared_ptr<ICompetitionScreens> screens;
        std::shared_ptr<ICompetitionImages> images;
        std::shared_ptr<Scripts::Services::IAlertPopups> alertPopupsBehaviorService;
        std::shared_ptr<Routing::GameplayRouting> gameplayRouting;
        std::shared_ptr<Analytics::WindowsAnalyticsService> windowsAnalyticsService;
    };

    DailyCompetitionService() = default;
    ~DailyCompetitionService() override;

    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    void Construct(Collaborators collaborators);

    void SetOpenMenuCallback(std::function<void()> openMenu) override { _openMenu = std::move(openMenu); }
    void OpenDailyCompetitionWindow(std::optional<StartArgs> args, bool isAnimationRequired) override;
    // The way back from the leaderboard: the kept arguments, no animation.
    void OpenDailyCompetitionWindowWithoutAnimation();

    // The rows of today's challenge: the themes completed today, then the loaded ones until four rows.
    std::vector<DailyCompetitionThemeData> CreateData() const;
    // The points of the row at count: a completed theme's recorded rank points, else the base score of its
    // place among today's themes.
    std::int32_t GetScore(std::int32_t count, bool isCompleted) const;
    static std::int32_t GetBaseScore(std::int32_t count);

    const std::function<void()>& OpenMenuCallback() const { return _openMenu; }
    const std::optional<StartArgs>& LastStartArgs() const { return _startArgs; }
    Windows::DailyCompetitionWindow* Window() const { return _window.Get(); }

  private:
    // The handlers one opening added: those that go when its window starts to hide, and the one that waits
    // for the window's end.
    struct Opening {
        std::vector<std::function<void()>> untilHide;
        std::vector<std::function<void()>> untilDestroyed;
    };
    template <class... Args, class F>
    void Listen(std::vector<std::function<void()>>& list, engine::Event<Args...>& event, F&& handler);
    void DropOpening(const std::shared_ptr<Opening>& opening, bool all);
    void Subscribe(Windows::DailyCompetitionWindow& window);
    void InitializeLeaderboardPanel(Windows::DailyCompetitionWindow& window);
    engine::Task<> LoadIconsAsync(engine::Ref<Windows::DailyCompetitionWindow> window);
    void WaitForLateIcon(engine::Ref<Windows::DailyCompetitionWindow> window,
                         engine::Ref<Widgets::DailyCompetitionTheme> row);
    engine::Task<> SetLateIconAsync(engine::Ref<Windows::DailyCompetitionWindow> window,
                                    engine::Ref<Widgets::DailyCompetitionTheme> row,
                                    std::shared_ptr<std::optional<engine::HandlerId>> handler);
    void PlayOrOpenLeaderboard();
    void OpenLeaderboardFromPanel();
    void OpenSettings();
    void BackToMenuFromSettings();
    void ShowLoaders();
    void PlaySound(const std::string& id);
    ICompetitionScreens::LeaderboardAnalyticsParams LeaderboardParams() const;
    std::int32_t TodayCompletedThemes() const;
    // Replaces this service's one subscription to a back-to-menu event.
    void ListenBackToMenu(std::optional<std::pair<engine::Event<>*, engine::HandlerId>>& slot,
                          engine::Event<>& event, std::function<void()> handler);
    static void DropBackToMenu(std::optional<std::pair<engine::Event<>*, engine::HandlerId>>& slot);

    Collaborators _c;
    std::function<void()> _openMenu;
    std::optional<StartArgs> _startArgs;
    engine::Ref<Windows::DailyCompetitionWindow> _window;
    std::shared_ptr<Opening> _opening;
    std::optional<std::pair<engine::Event<>*, engine::HandlerId>> _settingsBack;
    std::optional<std::pair<engine::Event<>*, engine::HandlerId>> _leaderboardBack;
};

}  // namespace Client::Managers
