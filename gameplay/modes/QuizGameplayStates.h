#pragma once

#include <cstdint>
#include <memory>

#include "ads/IAdsController.h"
#include "engine/object/Object.h"
#include "gameplay/common/IAlertPopups.h"
#include "gameplay/common/IAppRouting.h"
#include "gameplay/lifecycle/states/ADisposeState.h"
#include "gameplay/lifecycle/states/AGameLoopState.h"
#include "gameplay/lifecycle/states/ALoseState.h"
#include "gameplay/lifecycle/states/APrepareState.h"
#include "gameplay/lifecycle/states/AWinState.h"
#include "gameplay/modes/IQuizClasses.h"
#include "gameplay/modes/IQuizDataService.h"
#include "gameplay/modes/IQuizWindow.h"
#include "gameplay/modes/QuizStartArgs.h"
#include "gameplay/popups/QuizMistakePopup.h"
#include "gametools/WindowsAnalyticsService.h"

namespace Client::GameLifecycle::Modes {

class QuizGameplay;
class QuizGameplayContext;

namespace QuizStates = Orvanta::Core::GameLifecycle::Gameplay::States;

// The preparation of a quiz: no loading window. The context takes the run's record; a mistake left pending
// restarts the quiz; the quiz screen is initialised, and after the "quiz_start" interstitial it replaces the
// current window on a first start (a replay is already on it) before the game loop begins.
class PrepareStateQuizGameplay final : public QuizStates::APrepareState<Args::QuizStartArgs> {
  public:
    using APrepareState::APrepareState;
    void InjectFrom(engine::di::IObjectResolver& resolver) override;

  protected:
    void DoEnter(const Args::QuizStartArgs& payload) override;
    void DoExit() override {}
    engine::Task<> LoadDataAsync(const Args::QuizStartArgs& payload) override;
    void OpenGameWindow(const Args::QuizStartArgs& payload) override;

  private:
    void SwitchToGameLoop();
    QuizGameplayContext& Context() const;

    std::shared_ptr<IQuizDataService> _quizDataService;
    std::shared_ptr<IQuizScreens> _screens;
    std::shared_ptr<Orvanta::Ads::IAdsController> _adsController;
};

// The quiz in play. The start analytics carry the question's key as "level_id"; leaving opens the main menu
// and closes the quiz screen, the machine staying here.
class GameLoopStateQuizGameplay final : public QuizStates::AGameLoopState<Args::QuizGameLoopArgs> {
  public:
    using AGameLoopState::AGameLoopState;
    void InjectFrom(engine::di::IObjectResolver& resolver) override;

  protected:
    void DoEnter(const Args::QuizGameLoopArgs& payload) override;
    void OnWin() override;
    void OnLose() override;
    void OnExit() override;
    void SendStartGameAnalytics() override;
    void SendRestartGameAnalytics() override;
    void SendContinueGameAnalytics() override;

  private:
    QuizGameplay& Gameplay() const;
    Orvanta::Analytics::EventParameters Extra(bool withTry, bool withReason, bool withTime) const;

    std::shared_ptr<Data::IAppRouting> _appRouting;
    std::shared_ptr<IQuizDataService> _quizDataService;
    std::shared_ptr<IQuizScreens> _screens;
    engine::Ref<Orvanta::UI::WindowsManager> _windowsManager;
};

// A completed quiz: the knowledge classes' pop-up when the feature is on, then (or at once) the quiz screen
// closes and the main menu opens, once.
class WinStateQuizGameplay final : public QuizStates::AWinState<Args::QuizWinArgs> {
  public:
    using AWinState::AWinState;
    void InjectFrom(engine::di::IObjectResolver& resolver) override;

  protected:
    void ShowWinWindow(const Args::QuizWinArgs& payload) override;

  private:
    void CloseQuizWindow();

    std::shared_ptr<Data::IAppRouting> _appRouting;
    std::shared_ptr<IQuizClasses> _classes;
    std::shared_ptr<::Client::Analytics::WindowsAnalyticsService> _windowsAnalytics;
    std::shared_ptr<IQuizScreens> _screens;
    engine::HandlerId _closedHandler = 0;
    bool _closed = false;
};

// A wrong answer: the mistake pop-up, whose restart begins the quiz again and whose try-again continues the
// same question, without the wrong answer, after a rewarded advertisement.
class LoseStateQuizGameplay final : public QuizStates::ALoseState<Args::QuizLooseArgs> {
  public:
    using ALoseState::ALoseState;
    void InjectFrom(engine::di::IObjectResolver& resolver) override;

  protected:
    void ShowLoseWindow(const Args::QuizLooseArgs& payload) override;

  private:
    void RestartQuiz();
    void ContinueQuiz();
    void OnContinueAdClosed(Orvanta::Ads::RewardResult result);
    void UnwireButtons();
    std::int64_t QuizKey() const;

    std::shared_ptr<IQuizDataService> _quizDataService;
    std::shared_ptr<Scripts::Services::IAlertPopups> _alertPopups;
    std::shared_ptr<::Client::Analytics::WindowsAnalyticsService> _windowsAnalytics;
    std::shared_ptr<Orvanta::Ads::IAdsController> _adsController;
    engine::Ref<Game::Quizzes::QuizMistakePopup> _popup;
    engine::HandlerId _restartHandler = 0;
    engine::HandlerId _tryAgainHandler = 0;
    std::int32_t _errorStep = 0;
    std::int32_t _looseStep = 0;
};

class DisposeStateQuizGameplay final : public QuizStates::ADisposeState<Args::QuizDisposeArgs> {
  public:
    using ADisposeState::ADisposeState;
};

}  // namespace Client::GameLifecycle::Modes
