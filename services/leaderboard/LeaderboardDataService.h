#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Leaderboard.pb.h"
#include "ads/IAdsController.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/IObjectResolver.h"
#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/time/DateTime.h"
#include "gameplay/common/IAlertPopups.h"
#include "gameplay/settings/ISettingsService.h"
#include "gameplay/settings/Place.h"
#include "gametools/WindowsAnalyticsService.h"
#include "model/leaderboard/LeaderboardPlayerData.h"
#include "services/classes/ClassesDataService.h"
#include "services/leaderboard/ALeaderboardWindow.h"
#include "services/leaderboard/LeaderboardServices.h"
#include "services/leaderboard/PlaceViewData.h"
#include "services/progress/ProgressDataService.h"
#include "services/providers/BotsDataProvider.h"
#include "services/reload/IGlobalReInitable.h"
#include "services/user/UserDataService.h"
#include "services/windows/IWindowSource.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Scripts::DataManger::Services {

// The theme parameters of a leaderboard opened from a level's flow.
struct LeaderboardAnalyticsParams {
    std::string ThemeName;
    std::string ThemeID;
    std::int64_t LevelID = 0;
    std::int32_t Level = 0;
    std::int32_t LevelTotalMode = 0;
};

// The day's competition of the player against nine generated opponents. Its state lives in the live
// progress (its LeaderboardData), so it is saved with it and kept per language; the service keeps no copy.
// A theme completed today raises the player's topics and score; a new local day starts afresh with new bots.
// It builds the table for the leaderboard window, opens and wires the window, and changes the player's name.
// Main thread only.
class LeaderboardDataService : public ::Client::Services::Reload::IGlobalReInitable,
                               public std::enable_shared_from_this<LeaderboardDataService>,
                               public engine::di::IInjectable,
                               public engine::di::IDisposable {
  public:
    using Table = ALeaderboardWindow::Table;

    static constexpr std::int32_t MAX_BOTS = 9;
    static constexpr const char* NAME_BOT = "bot_{0}";

    // The collaborators, in the order the container supplies them.
    struct Collaborators {
        std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager;
        std::shared_ptr<UserDataService> userDataService;
        std::shared_ptr<ProgressDataService> progressDataService;
        std::shared_ptr<::Client::DataManger::AppDataProvider::BotsDataProvider> botsDataProvider;
        std::shared_ptr<ClassesDataService> classesDataService;
        std::shared_ptr<ILeaderboardThemes> themesDataService;
        std::shared_ptr<Game::ISettingsService> settingsService;
        std::shared_ptr<IGameStarter> gameplayRouting;
        std::shared_ptr<::Client::Scripts::Services::IAlertPopups> alertPopupsBehaviorService;
        std::shared_ptr<Analytics::WindowsAnalyticsService> windowsAnalyticsService;
        std::shared_ptr<Orvanta::Core::Audio::AudioManager> audioManager;
        std::shared_ptr<Orvanta::Ads::IAdsController> adsController;
        std::shared_ptr<::Client::Services::Windows::IWindowSource<ALeaderboardWindow>> leaderboardWindow;
    };

    LeaderboardDataService() = default;

    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    void Construct(Collaborators collaborators);

    // Registers for language changes, gives the record a player when it has none and starts the day.
    virtual void LoadData();
    // Follows completed themes and the real-time second (for midnight); disposal removes both.
    virtual void AddListener();
    void Dispose() override;
    // Starts the day of the language's own record, the progress having loaded it.
    engine::Task<> ReInit(Orvanta::Localizations::SystemLanguageOrvanta language) override;
    // A new session starts a new board when the local day has changed.
    virtual void StartNewDayIfRequired() { StartNewDay(); }

    // The menu's place panel: the player's league and score, and those before the last completed theme
    // while that change has not been shown.
    PlaceViewData GetPlaceUser();
    void OpenLeaderboardWindow(Data::Place place, bool isProgress, std::function<void()> openPreviousWindow,
                               const LeaderboardAnalyticsParams& analyticsParams);

    // The table of the screen: the bots (moved when due) and the player, sorted and placed.
    Table GetLeaderboardTable();
    std::vector<com::orvanta::quintavo::LeaderboardPlayerData> GetLeaderboardBots();
    com::orvanta::quintavo::LeaderboardPlayerData GetUserRankAndInfo();
    // The three leagues, gold first, each by score with the player before a bot of equal score, placed from
    // 1 through gold, silver and bronze.
    static Table GetSortedLeaderboardData(
        const std::vector<com::orvanta::quintavo::LeaderboardPlayerData>& bots,
        const com::orvanta::quintavo::LeaderboardPlayerData& user, com::orvanta::quintavo::RankType userRank);

    // The score the n-th theme of the day gains (n counted after the increase).
    static std::int32_t GetScore(std::int32_t n);
    // A bot's score for its topics.
    static std::int32_t GetScoreForTopics(std::int32_t topics);
    // The analytics text of an opening place: "main", "challenge_screen_button", "challenge_screen",
    // "unknown".
    static std::string MapPlaceToString(Data::Place place);

    const com::orvanta::quintavo::LeaderBoardDataProgress& Record() const;
    engine::DateTime NextDay() const { return _nextDay; }

    engine::Event<const std::string&>& OnUpdatedUserName() { return _onUpdatedUserName; }
    engine::Event<>& OnBackToMenuButtonClicked() { return _onBackToMenuButtonClicked; }

  private:
    com::orvanta::quintavo::LeaderBoardDataProgress& Progress();
    void StartNewDay();
    void CheckingForNewDay();
    void CompletedTheme();
    void MoveBots();
    void AddBotsInTable();
    void Save();
    void InitializeLeaderboardWindow(ALeaderboardWindow& window, Data::Place place,
                                     std::function<void()> openPreviousWindow);
    void CloseWindow(Data::Place place, const std::function<void()>& openPreviousWindow);
    void OpenSettingsFromGameplayFlow();
    void StartGameFromWindow();
    void OpenChangeNamePopup();
    void PlayClick();

    Collaborators _c;
    engine::DateTime _nextDay;
    std::vector<com::orvanta::quintavo::LeaderboardPlayerData> _cacheBotsData;
    bool _isAnimated = false;
    std::int64_t _level = 1;
    bool _isProgress = false;
    engine::Ref<ALeaderboardWindow> _leaderboardWindow;
    bool _listening = false;
    engine::Event<const std::string&> _onUpdatedUserName;
    engine::Event<> _onBackToMenuButtonClicked;
};

}  // namespace Client::Scripts::DataManger::Services
