#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Levels.pb.h"
#include "engine/di/EntryPoints.h"
#include "engine/event/Event.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "gameplay/common/IThemesDataService.h"
#include "model/SystemLanguageOrvanta.h"
#include "services/images/ThemeImagesDataService.h"
#include "services/progress/INewDayInRealTimeObserver.h"
#include "services/progress/ProgressDataService.h"
#include "services/providers/LevelsDataProvider.h"
#include "services/reload/IGlobalReInitable.h"
#include "services/themes/IAdsAnalyticsParamsGetter.h"
#include "services/themes/ICpaConditionMetAnalyticsService.h"
#include "services/themes/IDataStatistics.h"
#include "services/themes/IGameplayProgressionAnalytics.h"
#include "services/themes/ThemesLastUpdateMergeHelper.h"
#include "services/themes/ThemesQueueLoader.h"
#include "services/user/UserDataService.h"

namespace Client::Scripts::DataManger::Services {

// The main road of play: a queue of at most four themes ready to be played, the head being played, and the
// player's position on the road in the saved progress. It refills the queue from the content servers one
// theme at a time in the order the server gives for the position, completes levels and themes, keeps the
// last three themes completed today, follows the themes group of the language and takes in a newer server
// copy of the current theme where it touches the level being played. Main thread only.
class ThemesDataService final : public IDataStatistics,
                                public ::Client::GameLifecycle::Data::IThemesDataService,
                                public IAdsAnalyticsParamsGetter,
                                public ::Client::Services::Reload::IGlobalReInitable,
                                public INewDayInRealTimeObserver,
                                public engine::di::IDisposable,
                                public std::enable_shared_from_this<ThemesDataService> {
  public:
    using Interfaces = std::tuple<::Client::GameLifecycle::Data::IThemesDataService>;
    using LevelsDataProvider = ::Client::DataManger::AppDataProvider::LevelsDataProvider;
    using Dependencies =
        std::tuple<LevelsDataProvider, ProgressDataService, UserDataService, ThemeImagesDataService,
                   IGameplayProgressionAnalytics, ICpaConditionMetAnalyticsService>;
    using ThemeData = com::orvanta::quintavo::ThemeData;
    using ThemeLevel = com::orvanta::quintavo::ThemeLevel;
    using Language = Orvanta::Localizations::SystemLanguageOrvanta;
    using Words = google::protobuf::RepeatedPtrField<com::orvanta::quintavo::ThemeLevelWord>;

    static constexpr int COUNT_OF_DOWNLOADED_THEMES = 4;
    static constexpr int COUNT_OF_COMPLETED_THEMES = 3;
    // How long a change of language waits for the first theme of a language with none cached.
    static constexpr int REINIT_FIRST_THEME_WAIT_SECONDS = 10;

    ThemesDataService(std::shared_ptr<LevelsDataProvider> levelsDataProvider,
                      std::shared_ptr<ProgressDataService> progressDataService,
                      std::shared_ptr<UserDataService> userDataService,
                      std::shared_ptr<ThemeImagesDataService> themeImagesDataService,
                      std::shared_ptr<IGameplayProgressionAnalytics> gameplayProgressionAnalytics,
                      std::shared_ptr<ICpaConditionMetAnalyticsService> cpaConditionMetAnalyticsService);

    // IDataStatistics ("basic") and IAdsAnalyticsParamsGetter ("no_mode").
    bool IsEnable() const override { return true; }
    std::string Key() const override { return "basic"; }
    std::int32_t QuantityCompletedLevels() const override;
    std::int32_t QuantityCompletedQuests() const override;
    std::string AnalyticsMode() const override { return "no_mode"; }
    std::int32_t AnalyticsLevelTotalMode() const override { return QuantityCompletedLevels(); }
    std::int32_t AnalyticsLevel() const override { return CurrentThemeLevelIndex() + 1; }

    std::int32_t CurrentThemeLevelIndex() const;
    std::int32_t ThemeIndexForLoading() const;
    Language CurrentLanguage() const;
    const std::optional<com::orvanta::quintavo::ActualThemesList>& CachedThemes() const {
        return _cachedThemes;
    }
    const std::optional<std::deque<ThemeData>>& CompletedThemes() const { return _completedThemes; }
    bool AllThemesQueueLoaded() const override;
    // The themes of the queue, and those completed today that are kept.
    std::int32_t CachedThemesCount() const override;
    std::int32_t CompletedThemesCount() const override;
    bool IsThemeLoaded() const;

    // The start-up load: the group key, the cache, its validation, today's completed themes, then the
    // refill; waits for the first theme when there is none to play. CancelLoading ends that wait as
    // cancelled.
    engine::Task<> LoadDataAsync();
    // Follows the remote configuration's fetches (a change of the themes group).
    void AddListeners();
    // The head theme; null when there is none.
    const ThemeData* GetCurrentLoadedTheme() const override;
    // The current level of the head theme; null when there is none.
    const ThemeLevel* GetCurrentThemeLevel() const override;
    // The current level was won; it had this many words. Only while IsThemeLoaded.
    void CompleteLevelInTheme(std::int32_t countOfWordsInLevel) override;
    // Asks the server for a newer copy of the head theme; saves the cache when one came.
    engine::Task<> CheckLastUpdateOfCurrentThemeAsync() override;
    void LoadMissingThemes() override;
    // The head theme's name and key, its current level's key, and the level number (index + 1).
    std::tuple<std::optional<std::string>, std::int64_t, std::int64_t, std::int32_t> GetParamsForAnalytics()
        const;
    // Rebuilds today's completed themes from the progress.
    void LoadCompletedThemes();
    void HandleNewDayInRealTime() override;
    // Loads the language's themes as at start-up; with none cached, ContentUnavailableError when the first
    // does not come within REINIT_FIRST_THEME_WAIT_SECONDS (its loading then stops).
    engine::Task<> ReInit(Language language) override;
    engine::Task<bool> SaveCachedThemesAsync();
    void CancelLoading();
    // Asks for the next theme again at once, unless the queue is full: a load waiting for its next try is
    // stopped and started afresh. For a player who asks to play while no theme has arrived.
    void RequestThemesAgain();
    void Dispose() override;
    // After a fetch of the remote configuration: follows a new themes group of the language.
    void UpdateGroupKeyIfRequired(bool success);

    engine::Event<>& OnFirstThemeLoaded() override { return _onFirstThemeLoaded; }
    engine::Event<>& OnAllThemesLoaded() override { return _onAllThemesLoaded; }
    engine::Event<>& OnLoadDataCompleted() { return _onLoadDataCompleted; }
    engine::Event<>& OnCompletedLevel() { return _onCompletedLevel; }
    engine::Event<>& OnCompletedTheme() { return _onCompletedTheme; }
    engine::Event<const ThemeData&, Language, std::int32_t>& OnLoadedThemeData() {
        return _onLoadedThemeData;
    }
    engine::Event<const std::string&>& OnSolutionWasChangedInProcess() override {
        return _onSolutionWasChangedInProcess;
    }
    engine::Event<const Words&>& OnQuestionWasChangedInProcess() override {
        return _onQuestionWasChangedInProcess;
    }

    const ThemesQueueLoader& QueueLoader() const { return _themesQueueLoader; }
    const std::string& GroupKey() const { return _groupKey; }

  private:
    com::orvanta::quintavo::ProgressData& Progress() const;
    void ValidateCachedThemesAndClearIfRequired();
    void CompleteThemeIfValidationFault();
    engine::Task<> LoadThemes();
    void AddRemainingThemesToLoadingQueue();
    engine::Task<bool> HandleFirstThemeLoaded();
    void HandleLoadedTheme(const ThemeData& themeData);
    void CompleteTheme(const ThemeData& currentTheme);
    // Removes the head; when the new head is looped, the main content has just been completed.
    void DequeueHeadAndReportMainContentCompletion();
    void AddCompletedTheme(const ThemeData& theme);
    void LoadCompletedIfRequired();
    void ClearCachedThemes();
    void ClearCachedThemesAndCorrectIndexes();
    void DecrementLoopIndex();
    void DecrementIndexForLoading();
    std::string BoundsDetails(bool loopIndexFirst) const;
    static void ReportIndexBoundsIssueIfRequired(bool& flag, const std::string& message);
    void ResetCurrentLevelProgress();
    void SaveProgressWithoutWaiting();
    void SaveCachedThemesWithoutWaiting();
    void CheckIntProcessLevelChanges(const ThemeData& newData);
    void QuestionWasChangedInCurrentLevelCallback(const ThemeData& newData);
    void SolutionWasChangedInCurrentLevelCallback(const ThemeData& newData);
    void UpdateItemsInQueue(const ThemeData& newData);

    std::shared_ptr<LevelsDataProvider> _levelsDataProvider;
    std::shared_ptr<ProgressDataService> _progressDataService;
    std::shared_ptr<UserDataService> _userDataService;
    std::shared_ptr<ThemeImagesDataService> _themeImagesDataService;
    std::shared_ptr<IGameplayProgressionAnalytics> _gameplayProgressionAnalytics;
    std::shared_ptr<ICpaConditionMetAnalyticsService> _cpaConditionMetAnalyticsService;
    ThemesQueueLoader _themesQueueLoader;
    ThemesLastUpdateMergeHelper _themesLastUpdateMergeHelper;

    std::optional<com::orvanta::quintavo::ActualThemesList> _cachedThemes;
    std::optional<std::deque<ThemeData>> _completedThemes;
    std::string _groupKey;
    std::optional<engine::CancellationTokenSource> _firstThemeAwaiterCts{std::in_place};
    bool _loopIndexBoundsIssueReported = false;
    bool _themeIndexForLoadingBoundsIssueReported = false;

    engine::Event<> _onFirstThemeLoaded;
    engine::Event<> _onAllThemesLoaded;
    engine::Event<> _onLoadDataCompleted;
    engine::Event<> _onCompletedLevel;
    engine::Event<> _onCompletedTheme;
    engine::Event<const ThemeData&, Language, std::int32_t> _onLoadedThemeData;
    engine::Event<const std::string&> _onSolutionWasChangedInProcess;
    engine::Event<const Words&> _onQuestionWasChangedInProcess;
};

}  // namespace Client::Scripts::DataManger::Services
