#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Levels.pb.h"
#include "Quizzes.pb.h"
#include "data/providers/ServerRequestControl.h"
#include "engine/di/EntryPoints.h"
#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "gameplay/common/IAlertPopups.h"
#include "gameplay/modes/IQuizDataService.h"
#include "services/progress/ProgressDataService.h"
#include "services/providers/LevelsDataProvider.h"
#include "services/providers/features/FeaturesStateService.h"
#include "services/quiz/IQuizGameRouting.h"
#include "services/quiz/IQuizNotifications.h"
#include "services/reload/IGlobalReInitable.h"
#include "services/themes/IAdsAnalyticsParamsGetter.h"
#include "services/themes/IDataStatistics.h"
#include "services/user/UserDataService.h"

namespace Client::Scripts::DataManger::Services {

// The day's quiz: which quiz is the day's (one more after a used quiz, on the first fetch of a later day),
// fetching it from the quiz cache or the content server, the player's run through it and the quiz totals,
// all saved inside the player's progress after each step; the quiz reminder; the start of the quiz game.
//
// The feature is on while both the quiz and the daily-goals features are; it counts for the statistics only
// when the daily goals' configuration enables it too (SetEnabledGoals). A quiz that arrives without
// questions, with question positions other than 0 to n - 1 or with a right answer outside its answers is
// refused, logged with its key, and counts as none. Main thread only.
class QuizDataService : public ::Client::Services::Reload::IGlobalReInitable,
                        public IAdsAnalyticsParamsGetter,
                        public IDataStatistics,
                        public ::Client::GameLifecycle::Modes::IQuizDataService,
                        public engine::di::IDisposable {
  public:
    using LevelsDataProvider = ::Client::DataManger::AppDataProvider::LevelsDataProvider;
    using IAlertPopups = ::Client::Scripts::Services::IAlertPopups;
    using Interfaces = std::tuple<IDataStatistics, IAdsAnalyticsParamsGetter,
                                  ::Client::GameLifecycle::Modes::IQuizDataService>;
    using Dependencies = std::tuple<ProgressDataService, LevelsDataProvider, FeaturesStateService,
                                    IQuizGameRouting, IAlertPopups, IQuizNotifications, UserDataService>;
    using QuizzesUserProgressData = com::orvanta::quintavo::QuizzesUserProgressData;
    using RestartQuizReason = com::orvanta::quintavo::RestartQuizReason;

    QuizDataService(std::shared_ptr<ProgressDataService> progressDataService,
                    std::shared_ptr<LevelsDataProvider> levelsDataProvider,
                    std::shared_ptr<FeaturesStateService> featuresStateService,
                    std::shared_ptr<IQuizGameRouting> gameplayRouting,
                    std::shared_ptr<IAlertPopups> alertPopups,
                    std::shared_ptr<IQuizNotifications> notifications,
                    std::shared_ptr<UserDataService> userDataService);

    // Takes the two records from the progress (new ones when missing) while the feature is enabled.
    virtual void LoadData();
    // While the feature is enabled, the cached quiz becomes the day's quiz, or none.
    virtual engine::Task<> LoadCachedDataAsync();
    // Cancels a running fetch, then loads the records and the cache again; the argument is not used.
    engine::Task<> ReInit(Orvanta::Localizations::SystemLanguageOrvanta language) override;
    // Drops all listeners of both events and cancels a running fetch.
    void Dispose() override;

    bool IsFeatureEnabled() const;
    bool IsConfigDailyGoals() const { return _isConfigDailyGoals; }
    void SetEnabledGoals(bool isEnabled) { _isConfigDailyGoals = isEnabled; }

    // IDataStatistics ("quizzes") and IAdsAnalyticsParamsGetter ("quiz").
    bool IsEnable() const override { return IsFeatureEnabled() && _isConfigDailyGoals; }
    std::string Key() const override { return "quizzes"; }
    std::int32_t QuantityCompletedLevels() const override;
    std::int32_t QuantityCompletedQuests() const override;
    std::string AnalyticsMode() const override { return "quiz"; }
    std::int32_t AnalyticsLevelTotalMode() const override { return QuantityCompletedLevels(); }
    std::int32_t AnalyticsLevel() const override;

    // Fetches the day's quiz (the reminder is scheduled first); raises OnQuizLoaded when one came.
    engine::Task<> StartQuizDataLoading();
    // The opening from the daily goals: the held quiz when it is still relevant, else a fetch behind the
    // loading pop-up. Without network the no-internet alert; a second opening while one runs does nothing.
    void StartQuizFromDailyGoals();
    // Starts the quiz game of a quiz notification when a relevant quiz is held, and says whether it did.
    virtual bool StartQuizDeeplink();
    // The number of the day's quiz, advanced on the first fetch of a later day after a used quiz.
    std::int32_t GetIndexQuiz();
    // Whether the held quiz is no longer the day's (begun on an earlier day, or completed today).
    bool IsNotRelevantQuiz() const;

    // The question at the position, or none; a position in range also becomes TargetQuestions and is saved.
    std::optional<QuizQuestion> GetQuestion(std::int32_t index);

    // IQuizDataService.
    const QuizData* CurrentQuiz() const override { return _quizData ? &*_quizData : nullptr; }
    QuizProgressData* ProgressRecord() override { return _progressData ? &*_progressData : nullptr; }
    bool IsRestart() const override { return _isRestart; }
    std::vector<QuizQuestion> GetQuestions() const override;
    std::int32_t GetAmountQuestions() const override;
    std::int32_t GetRightAnswerIndex() override;
    std::string GetRightAnswer() override;
    void ChooseAnswer(std::int32_t index) override;
    void UsedBooster(const std::vector<std::int32_t>& wrongAnswers) override;
    void ShowMistakePopup() override;
    void ContinueProgress(std::int32_t wrongAnswer) override;
    void AnswerRightQuestion() override;
    // Takes the run's right answers back from the totals and starts the run afresh as a restart.
    void ResetProgress(RestartQuizReason reason) override;
    void CompletedQuiz() override;
    engine::Task<> SetCurrentLevelWasStartedAndSaveAsync() override;
    void SaveProgress() override;

    const QuizzesUserProgressData* UserRecord() const { return _userData ? &*_userData : nullptr; }

    engine::Event<>& OnCompletedQuiz() { return _onCompletedQuiz; }
    engine::Event<>& OnQuizLoaded() { return _onQuizLoaded; }

  private:
    using ControlPtr = LevelsDataProvider::ControlPtr;

    // Whole days from the local date of the last fetch to today's.
    std::int32_t DaysSinceLastFetch() const;
    // The run for the quiz: kept when it is that quiz's and not a restart, else a fresh one.
    void GetNewProgress(std::int64_t key, bool isReset);
    void StartQuizGameAndSave();
    void DropPendingStart();
    void PlaningNotification(bool send);
    void CancelFetch();
    // Puts both records into the live progress.
    void PutIntoProgress();
    engine::Task<bool> SaveProgressDataAsync();
    // The quiz when it can be played; none, logged with its key, otherwise.
    static std::optional<QuizData> Accepted(std::optional<QuizData> quiz);

    std::shared_ptr<ProgressDataService> _progressDataService;
    std::shared_ptr<LevelsDataProvider> _levelsDataProvider;
    std::shared_ptr<FeaturesStateService> _featuresStateService;
    std::shared_ptr<IQuizGameRouting> _gameplayRouting;
    std::shared_ptr<IAlertPopups> _alertPopups;
    std::shared_ptr<IQuizNotifications> _notifications;
    std::shared_ptr<UserDataService> _userDataService;

    std::optional<QuizzesUserProgressData> _userData;
    std::optional<QuizProgressData> _progressData;
    std::optional<QuizData> _quizData;
    bool _isConfigDailyGoals = false;
    bool _isLoading = false;
    bool _isTryOpenQuiz = false;
    bool _isRestart = false;  // the run was made by a restart; never saved
    ControlPtr _serverRequestControl;
    engine::HandlerId _pendingStart = 0;
    engine::Event<> _onCompletedQuiz;
    engine::Event<> _onQuizLoaded;
};

}  // namespace Client::Scripts::DataManger::Services
