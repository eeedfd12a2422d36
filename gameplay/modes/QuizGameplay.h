#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Levels.pb.h"
#include "engine/random/Random.h"
#include "engine/tasks/Task.h"
#include "gameplay/common/CommonGameplayServices.h"
#include "gameplay/common/GameplayServices.h"
#include "gameplay/common/IAlertPopups.h"
#include "gameplay/common/Subscriptions.h"
#include "gameplay/currencies/FiftyFiftyHintCurrencyManager.h"
#include "gameplay/lifecycle/AGameplay.h"
#include "gameplay/modes/IQuizDataService.h"
#include "gameplay/modes/IQuizWindow.h"
#include "gameplay/modes/ModesServices.h"
#include "gameplay/modes/QuizStartArgs.h"
#include "gameplay/settings/ISettingsService.h"
#include "ui/audio/AudioManager.h"

namespace Client::GameLifecycle::Modes {

// The play of a quiz on the quiz screen: the questions in order, the player's choice and confirmation, the
// reveal of the right answer, the next question, the fifty-fifty that takes wrong answers away, and the ends:
// the last question answered wins, a wrong answer loses at once, leaving is confirmed first. Every step is
// written to the run's record through the quiz data service, so a quiz left half-way resumes at the same
// question with the same choice and the same answers taken away. One per root scope, shared by all runs.
class QuizGameplay : public Orvanta::Core::GameLifecycle::Gameplay::AGameplay {
  public:
    static constexpr const char* THEME_NAME = "quiz";
    static constexpr const char* FIFTY_FIFTY_PLACEMENT = "quiz_fifty_fifty";
    static constexpr const char* COMPLETED_PLACEMENT = "quiz_completed";
    static constexpr const char* EXIT_PLACEMENT = "exit_game";

    void InjectFrom(engine::di::IObjectResolver& resolver) override;

    // Takes the quiz screen and the questions; the booster's badge shows the fifty-fifty balance.
    void Init(const Args::QuizGameLoopArgs& payload);
    // Starts the timer from the saved time and the start sequence (not awaited).
    void OnLoaded() override;
    void Reset() override;

    std::int32_t TargetStep() const { return _currentQuestionIndex; }
    std::int32_t TotalSteps() const { return static_cast<std::int32_t>(_questions.size()); }
    std::int32_t ChosenAnswerIndex() const { return _chosenAnswerIndex.value_or(-1); }
    std::int64_t CurrentQuestionId() const;

    // The answers the fifty-fifty takes from the candidates (ascending): one of two, two of three, else all.
    static std::vector<std::int32_t> TakeForFiftyFifty(std::vector<std::int32_t> candidates,
                                                       engine::IRandomSource& random);

  protected:
    void OnWin() override;
    void OnLose() override;
    void OnExit() override;
    void UpdateDataOnLose() override;
    void SendQuitGameAnalytics() override;
    void SendWinGameAnalytics() override;
    Orvanta::UI::BaseGameWindow* LevelGameWindow() override { return nullptr; }

  private:
    engine::Task<> StartAsync();
    engine::Task<> ShowNewQuestionAsync();
    engine::Task<> ConfirmAsync();
    engine::Task<> NextQuestionAsync();
    void SubscribeWindow();
    void UnsubscribeWindow();
    void OnAnswerSelected(std::int32_t index);
    void OnBoostClicked();
    void OnBoostAdClosed(Orvanta::Ads::RewardResult result);
    void SpendAndApplyBoost();
    void ApplyBoost();
    void PlaySoundCorrect(bool isCorrect);
    void OnSettingsClicked();
    void OnExitClicked();
    void SaveTime();
    void PlaySound(const char* id);
    void SetCountBoost(std::int32_t count);
    Data::IWordProgressionAnalytics::WordEvent AnswerEvent(const std::string& answer) const;
    Args::QuizStartArgs StartArgs() const;
    Orvanta::Analytics::EventParameters EndParameters(bool withWrongAnswers) const;
    const com::orvanta::quintavo::QuizQuestion* CurrentQuestion() const;

    std::shared_ptr<Scripts::Game::ISettingsService> _settingsService;
    std::shared_ptr<IQuizDataService> _quizDataService;
    std::shared_ptr<::Client::Currencies::FiftyFiftyHintCurrencyManager> _fiftyFifty;
    std::shared_ptr<Orvanta::Core::Audio::AudioManager> _audioManager;
    std::shared_ptr<Data::IFreeHintRewards> _freeHints;
    std::shared_ptr<IAnalyticsManager> _analyticsManager;
    std::shared_ptr<Data::IOnboardingGameAnalytics> _onboardingAnalytics;
    std::shared_ptr<Data::IWordProgressionAnalytics> _wordAnalytics;
    std::shared_ptr<Data::IGameplayUserData> _userData;
    std::shared_ptr<IQuizScreens> _screens;
    std::shared_ptr<Scripts::Services::IAlertPopups> _alertPopups;

    std::vector<com::orvanta::quintavo::QuizQuestion> _questions;
    std::int32_t _currentQuestionIndex = 0;
    std::optional<std::int32_t> _chosenAnswerIndex;
    IQuizWindow* _quizWindow = nullptr;
    engine::Ref<Orvanta::UI::BaseWindow> _quizWindowAlive;
    Subscriptions _windowSubscriptions;
    Subscriptions _subscriptions;
};

}  // namespace Client::GameLifecycle::Modes
