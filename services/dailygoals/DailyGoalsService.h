#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "DailyGoals.pb.h"
#include "engine/di/EntryPoints.h"
#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"
#include "gameplay/common/DailyGoalsEventsCollector.h"
#include "services/dailygoals/IDailyGoalsAnalytics.h"
#include "services/dailygoals/IDailyGoalsView.h"
#include "services/progress/ProgressDataService.h"
#include "services/providers/LevelsDataProvider.h"
#include "services/providers/features/FeaturesStateService.h"
#include "services/quiz/QuizDataService.h"
#include "services/reload/IGlobalReInitable.h"
#include "services/themes/ThemesDataService.h"

namespace Client::Scripts::DataManger::Services {

// The day's goals: the configuration from the content server (cached when the validator accepts it), the
// player's complexity, rising after a run of completed days and falling after a run of missed ones or a long
// absence, and today's record, rolled over when the local day changes. Counts the player's actions from the
// gameplay's relay, the quiz and the themes, decides when the day's goals are completed (all but the last,
// the quiz, whose fetch starts then), and feeds every registered goals card with its rows, its status and the
// countdown to midnight. Main thread only.
class DailyGoalsService : public ::Client::Services::Reload::IGlobalReInitable,
                          public engine::di::IDisposable {
  public:
    using LevelsDataProvider = ::Client::DataManger::AppDataProvider::LevelsDataProvider;
    using DailyGoalsEventsCollector = ::Client::Scripts::Services::DailyGoalsEventsCollector;
    using Dependencies =
        std::tuple<ProgressDataService, LevelsDataProvider, QuizDataService, ThemesDataService,
                   FeaturesStateService, DailyGoalsEventsCollector, IDailyGoalsAnalytics>;
    using DailyGoalsConfig = com::orvanta::quintavo::DailyGoalsConfig;
    using GoalType = com::orvanta::quintavo::GoalType;

    DailyGoalsService(std::shared_ptr<ProgressDataService> progressDataService,
                      std::shared_ptr<LevelsDataProvider> levelsDataProvider,
                      std::shared_ptr<QuizDataService> quizDataService,
                      std::shared_ptr<ThemesDataService> themesDataService,
                      std::shared_ptr<FeaturesStateService> featuresStateService,
                      std::shared_ptr<DailyGoalsEventsCollector> dailyGoalsEventsCollector,
                      std::shared_ptr<IDailyGoalsAnalytics> gameplayProgressionAnalytics);

    // Detaches the eight handlers.
    void Dispose() override;
    // Takes the saved records and the cached configuration; the day check (or, without a usable cache, the
    // server load) goes on unawaited.
    virtual engine::Task<> LoadDataAsync();
    virtual void AddListeners();
    engine::Task<> ReInit(Orvanta::Localizations::SystemLanguageOrvanta language) override;

    // The feature is on, its configuration is present and the quiz is on.
    bool IsEnable() const;

    // The cards. A card stays registered until it unregisters, which it does before it goes.
    void Register(IDailyGoalsView& view);
    void Unregister(const std::string& viewId);
    bool IsRegistered(const std::string& viewId) const;
    // The card registered under the key, or null.
    IDailyGoalsView* FindView(const std::string& viewId) const;
    // Takes the pending changes for the asking card and applies them at once to every other card.
    GoalsChangeView GetDailyGoalChangeInfo(const std::string& viewId);
    std::vector<DailyGoalInfoData> GetInfoData() const;
    TypeStatusDailyGoalsView GetDailyGoalsStatus();

    // Counting.
    void FinishedBasicLevel();
    void FinishedDailyLevel();
    void FinishedBookLevel();
    void CompletedTheme();
    void SolvedWord(std::int32_t countWords);
    void UsedHint();
    void SolvedQuiz();
    void CompletedDailyGoalsForToday();
    void CompletedBasicLevel() { IncrementDailyGoal(GoalType::basic_levels); }
    void CompletedAnyLevel() { IncrementDailyGoal(GoalType::any_levels); }
    void SolvedPhrases() { IncrementDailyGoal(GoalType::phrases_solved); }
    void LearnedFact() { IncrementDailyGoal(GoalType::facts_learned); }
    void CompletedDailyLevel() { IncrementDailyGoal(GoalType::daily_levels); }

    // The countdown's second: the roll-over at midnight, else the cards' timer text.
    void UpdateTimer();

    const com::orvanta::quintavo::DailyGoalsUserProgressData& UserData() const { return _userData; }
    const com::orvanta::quintavo::DailyGoalsProgressData& ProgressRecord() const { return _progressData; }
    const std::optional<DailyGoalsConfig>& Config() const { return _config; }
    bool IsUpdatedDaily() const { return _isUpdatedDaily; }
    engine::DateTime NextDay() const { return _nextDay; }

    engine::Event<>& OnGoalsCompleted() { return _onGoalsCompleted; }
    engine::Event<bool>& OnDailyGoalsLoadedFromServer() { return _onDailyGoalsLoadedFromServer; }

    // The key of a goal type's title: "quiz", else its name followed by "_goal".
    static std::string GoalTitleKey(GoalType type);

  private:
    using ControlPtr = LevelsDataProvider::ControlPtr;

    bool TryApplyConfig(const std::optional<DailyGoalsConfig>& config);
    engine::Task<> LoadDataFromServerAsync();
    void DisableDailyGoals(bool notifyViews);
    engine::Task<> CheckLastUpdate();
    engine::Task<std::optional<DailyGoalsConfig>> LoadDailyGoalsFromServer();
    void UpdateDailyGoalsForToday();
    std::vector<GoalType> GetTodayGoalsTypes() const;
    std::int32_t GetMaxGoalValue(GoalType type) const;
    void IncrementDailyGoal(GoalType type, std::int32_t value = 1);
    void CheckCompletedDailyGoals();
    void VerifyRang();
    void UpdatedSequenceOneDay();
    void RaiseRank();
    void DowngradeRankForNonFulfillment();
    void SetInfoByView(IDailyGoalsView& view);
    void SetTimerText(IDailyGoalsView& view) const;
    bool IsCompletedToday(GoalType type) const;
    std::int32_t Pending(GoalType type) const;
    void StartQuizDownloading();
    void StartQuiz();
    engine::Task<> SaveProgressDataAsync();
    engine::DateTime RecordDate() const;

    std::shared_ptr<ProgressDataService> _progressDataService;
    std::shared_ptr<LevelsDataProvider> _levelsDataProvider;
    std::shared_ptr<QuizDataService> _quizDataService;
    std::shared_ptr<ThemesDataService> _themesDataService;
    std::shared_ptr<FeaturesStateService> _featuresStateService;
    std::shared_ptr<DailyGoalsEventsCollector> _dailyGoalsEventsCollector;
    std::shared_ptr<IDailyGoalsAnalytics> _gameplayProgressionAnalytics;

    com::orvanta::quintavo::DailyGoalsUserProgressData _userData;
    com::orvanta::quintavo::DailyGoalsProgressData _progressData;
    std::optional<DailyGoalsConfig> _config;
    std::map<GoalType, std::int32_t> _completedDailyGoalsByDay;
    std::map<std::string, IDailyGoalsView*> _goalsViews;
    ControlPtr _serverControl;
    bool _isUpdatedDaily = false;
    engine::DateTime _nextDay;
    bool _isNeededShowAnimation = false;
    engine::HandlerId _timerHandler = 0;
    engine::Event<> _onGoalsCompleted;
    engine::Event<bool> _onDailyGoalsLoadedFromServer;
};

}  // namespace Client::Scripts::DataManger::Services
