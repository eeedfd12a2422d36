/*
 * Drives a quiz run through its preparing, playing, winning and losing states, which hand control
 * on by entering one another with an arguments object. Preparation copies the run's record into
 * the shared context, shows an interstitial and passes the questions to the game loop. A loss
 * leads back to preparation with the replay flag set, while a win closes the quiz screen and opens
 * the main menu. The quiz data service holds the progress the states share, so it has to be reset
 * or continued before preparation is entered again.
 */
#include "gameplay/modes/QuizGameplayStates.h"

#include <algorithm>

#include "gameplay/modes/ModesResolve.h"
#include "gameplay/modes/QuizGameplay.h"
#include "gameplay/modes/QuizGameplayContext.h"
#include "ui/windows/WindowsManager.h"

namespace Client::GameLifecycle::Modes {

namespace pb = com::orvanta::quintavo;
using Orvanta::Ads::RewardResult;
using Scripts::Services::NoInternetPlace;

namespace {

constexpr const char* START_PLACEMENT = "quiz_start";
constexpr const char* MISTAKE_PLACEMENT = "quiz_mistake";
// Handed over on entry to the game loop, so a replay begins with the same count as a first run.
constexpr std::int32_t COUNT_BOOSTERS = 3;

// Closes the quiz screen when it exists.
void CloseQuizScreen(IQuizScreens& screens, Orvanta::UI::WindowsManager& windows) {
    if (IQuizWindow* window = screens.GetQuizWindow())
        windows.Close(&window->Window());
}

}  // namespace

// --- Preparing ---

void PrepareStateQuizGameplay::InjectFrom(engine::di::IObjectResolver& resolver) {
    APrepareState::InjectFrom(resolver);
    _quizDataService = resolver.Resolve<IQuizDataService>();
    _screens = resolver.Resolve<IQuizScreens>();
    _adsController = resolver.Resolve<Orvanta::Ads::IAdsController>();
}

// The cast is to a reference, so a scope holding another kind of context throws std::bad_cast here
// instead of yielding null.
QuizGameplayContext& PrepareStateQuizGameplay::Context() const {
    return dynamic_cast<QuizGameplayContext&>(Scope().Context());
}

void PrepareStateQuizGameplay::DoEnter(const Args::QuizStartArgs& payload) {
    // The lose state does not close its mistake pop-up itself before coming back here, so pop-ups
    // are cleared before preparation begins.
    WindowsManager->CloseAllPopUps(true);
    PrepareInternalAsync(payload).Forget();
    // LoadDataAsync derives the first-start flag from wasstarted, so the run is marked as started
    // after preparation is launched. Marking it earlier would make a new run look like one already
    // in progress. A missing record also takes this branch.
    const pb::QuizProgressData* record = _quizDataService->ProgressRecord();
    if (!record || !record->wasstarted())
        _quizDataService->SetCurrentLevelWasStartedAndSaveAsync().Forget();
}

engine::Task<> PrepareStateQuizGameplay::LoadDataAsync(const Args::QuizStartArgs& entered) {
    // Works on a copy because the argument is const. The completed values reach later code through
    // context.StartArgs, not through the caller's payload.
    Args::QuizStartArgs payload = entered;
    QuizGameplayContext& context = Context();
    pb::QuizProgressData* record = _quizDataService->ProgressRecord();
    // Without a record there is nothing to point the context at, so preparation fails here before
    // any context field is set.
    if (!record)
        throw engine::InvalidOperationError("the quiz has no run to play");
    pb::QuizLevelProgress& progress = context.SetProgress(*record);
    context.Gameplay = &dynamic_cast<const QuizGameplay&>(Scope().Gameplay());
    // The two flags are opposites taken from one value: a record with wasstarted false gives in
    // progress false and first start true. Restart is independent of them and comes from the
    // service.
    progress.SetIsInProgress(record->wasstarted());
    progress.SetIsFirstStart(!record->wasstarted());
    progress.SetIsRestart(_quizDataService->IsRestart());
    payload.ThemeName = QuizGameplay::THEME_NAME;
    payload.IsReplay = _quizDataService->IsRestart();
    payload.LevelId = record->key();
    // Both fields take the number of completed levels, so with 4 completed each becomes 4.
    payload.LevelIndex = payload.LevelTotalMode = _quizDataService->QuantityCompletedLevels();
    context.StartArgs = payload;
    co_return;
}

void PrepareStateQuizGameplay::OpenGameWindow(const Args::QuizStartArgs& payload) {
    // A mistake still pending on the record means the player left without settling it, so the
    // progress is reset. This precedes the window's set-up and the fetching of questions, which
    // therefore work from the reset run.
    if (const pb::QuizProgressData* record = _quizDataService->ProgressRecord();
        record && record->ismistake())
        _quizDataService->ResetProgress(pb::NONE);
    IQuizWindow* window = _screens->GetQuizWindow();
    if (!window)
        throw engine::InvalidOperationError("the game has no quiz screen");
    window->Initialize(_quizDataService->GetAmountQuestions());
    // Copied out of the payload because the advertisement callback may run after this method has
    // returned and the reference is gone.
    const bool replay = payload.IsReplay;
    // The callback ignores its bool argument, so the quiz goes on whatever the advertisement
    // reported.
    _adsController->ShowInterstitial(
        START_PLACEMENT,
        [this, replay, window](bool) {
            // The state may have been left while the advertisement was showing; without this test
            // a late callback would force the game loop on another state. The window replacement
            // below is guarded again for the same reason.
            if (!IsActive())
                return;
            if (replay) {
                SwitchToGameLoop();
                return;
            }
            WindowsManager->ReplaceCurrent(window->Window()).OnComplete([this] {
                if (IsActive())
                    SwitchToGameLoop();
            });
        },
        false);
}

// Questions are fetched at this last moment, after any reset made in OpenGameWindow.
void PrepareStateQuizGameplay::SwitchToGameLoop() {
    Args::QuizGameLoopArgs args;
    args.Questions = _quizDataService->GetQuestions();
    args.CountBoosters = COUNT_BOOSTERS;
    EnterState<QuizStates::AGameLoopState>(args);
}

// --- Playing ---

void GameLoopStateQuizGameplay::InjectFrom(engine::di::IObjectResolver& resolver) {
    AGameLoopState::InjectFrom(resolver);
    _appRouting = resolver.Resolve<Data::IAppRouting>();
    _quizDataService = resolver.Resolve<IQuizDataService>();
    _screens = resolver.Resolve<IQuizScreens>();
    _windowsManager = resolver.Resolve<Orvanta::UI::WindowsManager>().get();
}

QuizGameplay& GameLoopStateQuizGameplay::Gameplay() const {
    return dynamic_cast<QuizGameplay&>(Scope().Gameplay());
}

// The gameplay receives its questions before the base entry runs, because the analytics methods
// below read the current question from it.
void GameLoopStateQuizGameplay::DoEnter(const Args::QuizGameLoopArgs& payload) {
    Gameplay().Init(payload);
    AGameLoopState::DoEnter(payload);
}

// Builds the parameters shared by the three analytics events; the flags choose the optional ones.
// A restart passes true, true, false and so sends level_total_mode, try, reason and level_id, but
// no time_spent. Without progress in the context, the numbers fall back to 0 and the reason to
// "none".
Orvanta::Analytics::EventParameters GameLoopStateQuizGameplay::Extra(bool withTry, bool withReason,
                                                                     bool withTime) const {
    const auto& context = dynamic_cast<const QuizGameplayContext&>(Scope().Context());
    const auto* progress = context.Progress();
    Orvanta::Analytics::EventParameters parameters;
    parameters.Add("level_total_mode", context.StartArgs.LevelTotalMode);
    if (withTry)
        parameters.Add("try", progress ? progress->TryCount() : 0);
    if (withReason)
        parameters.Add("reason", progress ? progress->RestartReason() : std::string("none"));
    if (withTime)
        parameters.Add("time_spent", progress ? progress->TimeSpent() : 0);
    parameters.Add("level_id", Gameplay().CurrentQuestionId());
    return parameters;
}

void GameLoopStateQuizGameplay::SendStartGameAnalytics() {
    ProgressionAnalytics->SendStartGame(Scope().Context().LevelProgressionEventParams(),
                                        Extra(false, false, false));
}

void GameLoopStateQuizGameplay::SendRestartGameAnalytics() {
    ProgressionAnalytics->SendRestartGame(Scope().Context().LevelProgressionEventParams(),
                                          Extra(true, true, false));
}

void GameLoopStateQuizGameplay::SendContinueGameAnalytics() {
    ProgressionAnalytics->SendContinueGame(Scope().Context().LevelProgressionEventParams(),
                                           Extra(true, false, true));
}

void GameLoopStateQuizGameplay::OnWin() {
    // A missing current quiz is passed on as key 0, so the win state is still entered.
    const auto* quiz = _quizDataService->CurrentQuiz();
    EnterState<QuizStates::AWinState>(Args::QuizWinArgs{quiz ? quiz->key() : 0, Gameplay().TargetStep()});
}

void GameLoopStateQuizGameplay::OnLose() {
    // The service is told of the mistake before the state changes; the lose state then opens its
    // window from the chosen answer and the steps read here.
    _quizDataService->ShowMistakePopup();
    const QuizGameplay& gameplay = Gameplay();
    EnterState<QuizStates::ALoseState>(
        Args::QuizLooseArgs{gameplay.ChosenAnswerIndex(), gameplay.TargetStep(), gameplay.TotalSteps()});
}

void GameLoopStateQuizGameplay::OnExit() {
    _appRouting->OpenMainMenu();
    CloseQuizScreen(*_screens, *_windowsManager);
}

// --- Winning ---

void WinStateQuizGameplay::InjectFrom(engine::di::IObjectResolver& resolver) {
    AWinState::InjectFrom(resolver);
    _appRouting = resolver.Resolve<Data::IAppRouting>();
    // This service may be absent, leaving the pointer null, so ShowWinWindow tests it before use.
    _classes = ResolveOptional<IQuizClasses>(resolver);
    _windowsAnalytics = resolver.Resolve<::Client::Analytics::WindowsAnalyticsService>();
    _screens = resolver.Resolve<IQuizScreens>();
}

void WinStateQuizGameplay::ShowWinWindow(const Args::QuizWinArgs& payload) {
    // Rearms the once-only guard in CloseQuizWindow, since a value left from an earlier win would
    // block the closing.
    _closed = false;
    if (_classes && _classes->IsEnabled()) {
        const std::int64_t themeId = payload.ThemeId;
        // The payload's index counts from zero and analytics from one: index 4 is sent as level 5.
        const std::int32_t level = payload.LevelIndex + 1;
        _windowsAnalytics->SendQuizCompletedShow(themeId, level);
        // Subscribed before the opening call, since the closed event can arrive during that call
        // and would otherwise be missed.
        _closedHandler = _classes->OnProgressPopupClosed().Add([this] { CloseQuizWindow(); });
        const bool opened = _classes->OpenProgressPopupAfterQuiz(
            [this, themeId, level] { _windowsAnalytics->SendQuizCompletedAction(themeId, level); });
        // From here the closed handler is responsible for closing the quiz.
        if (opened)
            return;
    }
    // A classes service that declines reports its pop-up closed first: the quiz closes once all the same.
    CloseQuizWindow();
}

void WinStateQuizGameplay::CloseQuizWindow() {
    // A non-zero handler implies that _classes is set, because the subscription is made after that
    // pointer is tested. Zeroing it prevents a second removal.
    if (_closedHandler) {
        _classes->OnProgressPopupClosed().Remove(_closedHandler);
        _closedHandler = 0;
    }
    // When the pop-up is declined, this method runs from the handler and again from ShowWinWindow.
    // The first call reads false, stores true and closes; the second reads true and returns.
    if (std::exchange(_closed, true))
        return;
    CloseQuizScreen(*_screens, *WindowsManager);
    _appRouting->OpenMainMenu();
}

// --- Losing ---

void LoseStateQuizGameplay::InjectFrom(engine::di::IObjectResolver& resolver) {
    ALoseState::InjectFrom(resolver);
    _quizDataService = resolver.Resolve<IQuizDataService>();
    _alertPopups = resolver.Resolve<Scripts::Services::IAlertPopups>();
    _windowsAnalytics = resolver.Resolve<::Client::Analytics::WindowsAnalyticsService>();
    _adsController = resolver.Resolve<Orvanta::Ads::IAdsController>();
}

std::int64_t LoseStateQuizGameplay::QuizKey() const {
    const auto* quiz = _quizDataService->CurrentQuiz();
    return quiz ? quiz->key() : 0;
}

void LoseStateQuizGameplay::ShowLoseWindow(const Args::QuizLooseArgs& payload) {
    // Kept in fields because the button and advertisement callbacks need them later. Despite its
    // name, _errorStep holds the wrong answer's id; _looseStep holds the step.
    _errorStep = payload.WrongAnswerId;
    _looseStep = payload.WrongStep;
    // Must precede the assignment to _popup, as the old handlers are removed through the pop-up
    // they were added to. Otherwise repeated losses could leave several handlers on one button.
    UnwireButtons();
    _popup = WindowsManager->GetWindow<Game::Quizzes::QuizMistakePopup>();
    if (!_popup) {
        engine::Log::Error("[LoseStateQuizGameplay] The quiz mistake pop-up is not among the windows.");
        return;
    }
    _popup->Initialize(payload.WrongStep, payload.MaxSteps);
    if (auto* restart = _popup->RestartQuizButton())
        _restartHandler = restart->OnClick().Add([this] { RestartQuiz(); });
    if (auto* tryAgain = _popup->TryAgainButton())
        _tryAgainHandler = tryAgain->OnClick().Add([this] { ContinueQuiz(); });
    WindowsManager->Open(*_popup);
    _windowsAnalytics->SendShowQuizMistakePopup(QuizKey(), payload.WrongStep + 1);
}

// Can be called repeatedly: the handler ids are zeroed even when the pop-up or a button is gone,
// and zero ids are skipped.
void LoseStateQuizGameplay::UnwireButtons() {
    if (_popup) {
        if (auto* restart = _popup->RestartQuizButton(); restart && _restartHandler)
            restart->OnClick().Remove(_restartHandler);
        if (auto* tryAgain = _popup->TryAgainButton(); tryAgain && _tryAgainHandler)
            tryAgain->OnClick().Remove(_tryAgainHandler);
    }
    _restartHandler = _tryAgainHandler = 0;
}

void LoseStateQuizGameplay::RestartQuiz() {
    _windowsAnalytics->SendQuizMistakePopupAction("restart", QuizKey(), _looseStep + 1);
    // The reset comes before preparation is entered, because that state reads the restart flag and
    // the record from the service. The replay flag set below makes it skip replacing the current
    // window.
    _quizDataService->ResetProgress(pb::PROGRESS_RESTART);
    Args::QuizStartArgs replay;
    replay.IsReplay = true;
    EnterState<QuizStates::APrepareState>(replay);
    UnwireButtons();
}

void LoseStateQuizGameplay::ContinueQuiz() {
    _adsController->ShowRewardedOrInter(MISTAKE_PLACEMENT,
                                        [this](RewardResult result) { OnContinueAdClosed(result); });
    // Records the press itself, whatever the advertisement later yields. The step is sent counting
    // from one, so step 2 goes out as 3.
    _windowsAnalytics->SendQuizMistakePopupAction("again", QuizKey(), _looseStep + 1);
}

void LoseStateQuizGameplay::OnContinueAdClosed(RewardResult result) {
    switch (result) {
        case RewardResult::Finished: {
            // The answer's id is passed on before preparation rereads the progress; unlike a
            // restart, this path does not call ResetProgress.
            _quizDataService->ContinueProgress(_errorStep);
            Args::QuizStartArgs replay;
            replay.IsReplay = true;
            EnterState<QuizStates::APrepareState>(replay);
            UnwireButtons();
            break;
        }
        // With no advertisement to show, the player gets an alert and stays in this state. The
        // buttons remain wired, so either choice can still be pressed; the same holds for the
        // missing connection below.
        case RewardResult::NotReady:
        case RewardResult::NoRewardNoInter:
            _alertPopups->ShowNoVideoAvailableWindow(NoInternetPlace::QuizMistake);
            break;
        case RewardResult::NoInternet:
            _alertPopups->ShowNoInternet(NoInternetPlace::QuizMistake);
            break;
        // A disabled or cancelled video counts as choosing a restart, so one press of try-again
        // can report both "again" and "restart".
        case RewardResult::DisabledVideo:
        case RewardResult::Canceled:
            RestartQuiz();
            break;
    }
}

}  // namespace Client::GameLifecycle::Modes
