#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Levels.pb.h"
#include "Saves.pb.h"
#include "ads/IAdsController.h"
#include "engine/di/EntryPoints.h"
#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "gameplay/common/IAlertPopups.h"
#include "gameplay/modes/IDailyService.h"
#include "gameplay/settings/ISettingsService.h"
#include "gametools/WindowsAnalyticsService.h"
#include "services/daily/DailyLastUpdateMergeHelper.h"
#include "services/daily/IDailyScreens.h"
#include "services/progress/ProgressDataService.h"
#include "services/providers/LevelsDataProvider.h"
#include "services/providers/features/FeaturesStateService.h"
#include "services/reload/IGlobalReInitable.h"
#include "services/themes/IAdsAnalyticsParamsGetter.h"
#include "services/themes/IDataStatistics.h"
#include "services/user/UserDataService.h"
#include "ui/audio/AudioManager.h"

namespace Client::Scripts::DataManger::Services {

// The daily puzzles: one puzzle of four levels per calendar date, cached on the device, fetched from the
// content servers when missing and checked for a newer copy when cached. It opens the daily window and
// handles its events: choosing a day, the unlock by an ad, the wait for a missing puzzle, the start of the
// daily game, the trophies of a month and their claim; it books each won level in the saved progress.
// Dates are local calendar dates; the cache is keyed by the ticks of the date's midnight. Main thread only.
class DailyService : public ::Client::Services::Reload::IGlobalReInitable,
                     public IAdsAnalyticsParamsGetter,
                     public IDataStatistics,
                     public ::Client::GameLifecycle::Modes::IDailyService,
                     public engine::di::IDisposable {
  public:
    // Not bound as an IAdsAnalyticsParamsGetter: the ads controller that holds those is one of its
    // collaborators.
    using Interfaces = std::tuple<::Client::GameLifecycle::Modes::IDailyService, IDataStatistics>;
    using LevelsDataProvider = ::Client::DataManger::AppDataProvider::LevelsDataProvider;
    using IAlertPopups = ::Client::Scripts::Services::IAlertPopups;
    using ISettingsService = ::Client::Scripts::Game::ISettingsService;
    using AudioManager = Orvanta::Core::Audio::AudioManager;
    using WindowsAnalyticsService = ::Client::Analytics::WindowsAnalyticsService;
    using IAdsController = Orvanta::Ads::IAdsController;
    using Dependencies =
        std::tuple<ProgressDataService, LevelsDataProvider, UserDataService, IDailyScreens, FeaturesStateService,
                   ISettingsService, IAlertPopups, AudioManager, WindowsAnalyticsService, IAdsController>;
    using DailyData = com::orvanta::quintavo::DailyData;

    // The trophy thresholds when the remote ones are unusable.
    static inline const std::vector<std::int32_t> TROPHY_GOALS_DEFAULT{10, 40, 70};
    // How many one-second ticks Play waits for a missing puzzle before the levels-loading pop-up.
    static constexpr int LOADING_TICKS = 4;

    DailyService(std::shared_ptr<ProgressDataService> progressDataService,
                 std::shared_ptr<LevelsDataProvider> levelsDataProvider,
                 std::shared_ptr<UserDataService> userDataService, std::shared_ptr<IDailyScreens> screens,
                 std::shared_ptr<FeaturesStateService> featuresStateService,
                 std::shared_ptr<ISettingsService> settingsService, std::shared_ptr<IAlertPopups> alertPopups,
                 std::shared_ptr<AudioManager> audioManager,
                 std::shared_ptr<WindowsAnalyticsService> windowsAnalyticsService,
                 std::shared_ptr<IAdsController> adsController);

    // Leaves the window and the timer, which may outlive it.
    ~DailyService() override;

    // The unlock threshold from the remote configuration, the cached puzzles and the checker's group.
    virtual engine::Task<> LoadLocalDataAsync();
    // Loads the local data again; the argument is not used.
    engine::Task<> ReInit(Orvanta::Localizations::SystemLanguageOrvanta language) override;
    // Stops following the checker and the window and drops the menu's callback.
    void Dispose() override;

    // Unlocked once the player has completed the remote count of levels (default -1: at once).
    virtual bool IsUnlocked() const;
    // How many main levels the player still has to complete before the daily puzzles open.
    virtual std::int32_t CountOfLevelsForUnlockDaily() const;
    // The pop-up announcing that the daily puzzles have opened has been shown (preference "dupws", saved at
    // once).
    bool UnlockedPopupWasShown() const;
    void SetUnlockedPopupWasShown(bool shown);
    void UpdateReactUnlockedPopupWasShown();

    // Opens the daily window on the chosen date's month (today's when none); openMainMenu leads back.
    virtual void OpenDailyWindow(std::function<void()> openMainMenu, bool needToAnimate,
                                 bool isBackFromDailyGameplay);

    // IDataStatistics ("daily") and IAdsAnalyticsParamsGetter ("daily").
    bool IsEnable() const override;
    std::string Key() const override { return "daily"; }
    std::int32_t QuantityCompletedQuests() const override;
    std::string AnalyticsMode() const override { return "daily"; }
    std::int32_t AnalyticsLevelTotalMode() const override { return QuantityCompletedLevels(); }
    std::int32_t AnalyticsLevel() const override { return GetCurrentDailyDateProgress() + 1; }

    // IDailyService: the chosen date's puzzle, level and record.
    engine::DateTime CurrentDate() const override { return _chosenDate; }
    com::orvanta::quintavo::ThemeLevelProgressData* GetCurrentLevelProgressData() override;
    std::int32_t GetCurrentDailyDateProgress() const override;
    const com::orvanta::quintavo::ThemeLevel* GetCurrentDailyLevel() const override;
    const DailyData* GetCurrentDailyTheme() const override;
    // "{month} {day}, {year}" with the first three characters of the translated month name ("month_0" is
    // January): "Mar 5, 2026", "мар 5, 2026".
    std::string GetCurrentDailyDateTitle() const override;
    std::int32_t QuantityCompletedLevels() const override;
    void CompleteDailyLevel(std::int32_t countOfWordsInLevel) override;
    engine::Event<const std::string&>& OnSolutionWasChangedInProcess() override {
        return _onSolutionWasChangedInProcess;
    }
    engine::Event<const Words&>& OnQuestionWasChangedInProcess() override {
        return _onQuestionWasChangedInProcess;
    }

    // The trophy's text: "trophy_text" with the count ("trophy_levels", "_1" or "_2" by the plural rule of
    // the count) and the month's name.
    static std::string GetTrophyDescription(std::int32_t levelsCount, engine::DateTime date);
    // The count key of a number of levels, by its last digits.
    static std::string TrophyLevelsKey(std::int32_t levelsCount);
    // The thresholds of a comma-separated text: pieces that do not read as integers are skipped; a blank
    // text gives none.
    static std::vector<std::int32_t> ParseGoals(std::string_view text);
    // The month's trophy thresholds: the parsed remote list when it holds exactly three ascending positive
    // goals, else TROPHY_GOALS_DEFAULT with a warning.
    static std::vector<std::int32_t> TrophyGoalsOf(std::string_view text);

    const std::vector<std::int32_t>& TrophyGoals() const { return _trophyGoals; }
    const com::orvanta::quintavo::ActualDailyList& CachedDailyList() const { return _cachedDailyList; }

    engine::Event<engine::DateTime, std::int32_t>& OnDailyDateChanged() { return _onDailyDateChanged; }
    engine::Event<engine::DateTime, std::int32_t>& OnDailyLevelComplete() { return _onDailyLevelComplete; }
    engine::Event<engine::DateTime>& OnClaimedTrophy() { return _onClaimedTrophy; }
    engine::Event<>& OnDailyUnlockPopupShown() { return _onDailyUnlockPopupShown; }
    engine::Event<engine::DateTime, const DailyData&>& OnLevelLoaded() { return _onLevelLoaded; }

  private:
    com::orvanta::quintavo::DailyProgressData& Daily() const;
    bool HasCached(engine::DateTime date) const;
    const DailyData* Cached(engine::DateTime date) const;
    static std::int64_t KeyOf(engine::DateTime date) { return date.Date().Ticks(); }
    bool ValidateCalendarNumberDay(const ICalendarNumberDay* day) const;
    void SetCurrentCalendarNumberDay(ICalendarNumberDay* day);
    engine::Task<> StartLoadingIfRequiredAsync(engine::DateTime date);
    engine::Task<> CheckLastUpdatesAsync(DailyData cached, engine::DateTime date);
    void OnClickDailyPlayButton();
    void UnlockChosenDate();
    void HandleStartDailyGame();
    void StartGame();
    void EnableButtonLoaderAndStartTimer();
    void CheckLoadingTimeAndShowPopup();
    void OnLevelLoadedHandler(engine::DateTime date, const DailyData& document);
    void CancelLoadingRequest();
    void ResetLoader();
    void OpenTrophyClaimPopup(std::int32_t index, engine::DateTime date);
    void OpenMainMenu();
    void OpenSettingsWindow();
    void PlayAudioClick(const std::string& soundId = "tap");
    void SetChoiceDateToMin();
    void RemoveListeners();
    void DetachWindow();
    void UpdateItem(const DailyData& newData, engine::DateTime date);
    std::int32_t LevelIndexOf(engine::DateTime date) const;
    void SaveCachedListWithoutWaiting();
    void OnUpdateItem(const DailyData& newData, engine::DateTime date);
    void OnQuestionWasChangedInCurrentLevel(const DailyData& newData, engine::DateTime date);
    void OnSolutionWasChangedInCurrentLevel(const DailyData& newData, engine::DateTime date);

    std::shared_ptr<ProgressDataService> _progressDataService;
    std::shared_ptr<LevelsDataProvider> _levelsDataProvider;
    std::shared_ptr<UserDataService> _userDataService;
    std::shared_ptr<IDailyScreens> _screens;
    std::shared_ptr<FeaturesStateService> _featuresStateService;
    // Held weakly: the levels' listeners on the settings window's events hold the daily service.
    std::weak_ptr<ISettingsService> _settingsService;
    std::shared_ptr<IAlertPopups> _alertPopups;
    std::shared_ptr<AudioManager> _audioManager;
    std::shared_ptr<WindowsAnalyticsService> _windowsAnalyticsService;
    std::shared_ptr<IAdsController> _adsController;
    DailyLastUpdateMergeHelper _lastUpdateMergeHelper;

    engine::DateTime _chosenDate = engine::DateTime::MinValue;
    ICalendarNumberDay* _chosenDay = nullptr;
    com::orvanta::quintavo::ActualDailyList _cachedDailyList;
    std::function<void()> _openMainMenuAction;
    IDailyWindow* _dailyWindow = nullptr;
    std::vector<std::int32_t> _trophyGoals;
    std::map<engine::DateTime, std::string> _serverRequestPaths;
    std::int32_t _countOfLevelsForUnlockDaily = -1;
    std::int32_t _loadingCounter = 0;
    // The window's handlers of this opening, removed at the next opening and when the window goes.
    std::vector<std::function<void()>> _windowSubscriptions;
    std::optional<engine::HandlerId> _levelLoadedHandler;
    std::optional<engine::HandlerId> _tickHandler;
    std::vector<engine::HandlerId> _checkerHandlers;

    engine::Event<engine::DateTime, std::int32_t> _onDailyDateChanged;
    engine::Event<engine::DateTime, std::int32_t> _onDailyLevelComplete;
    engine::Event<engine::DateTime> _onClaimedTrophy;
    engine::Event<> _onDailyUnlockPopupShown;
    engine::Event<engine::DateTime, const DailyData&> _onLevelLoaded;
    engine::Event<const std::string&> _onSolutionWasChangedInProcess;
    engine::Event<const Words&> _onQuestionWasChangedInProcess;
};

}  // namespace Client::Scripts::DataManger::Services
