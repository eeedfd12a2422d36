/*
 * Plays a quiz out of window events. Init takes the window and the questions, and OnLoaded
 * launches StartAsync, which hooks the window up and shows either a new question or the saved one.
 * A selection is stored, a confirmation reveals and judges it, and the next-question click
 * advances or wins, while a wrong answer goes straight to the loss. The question index is read
 * from the run's record at the start and moved on by NextQuestionAsync. Since one object serves
 * many runs, its handlers sit in two lists, the window's and the services', that are emptied
 * between runs.
 */
#include "gameplay/modes/QuizGameplay.h"

#include <algorithm>
#include <utility>

#include "core/tools/KeyTranslation.h"
#include "engine/loop/App.h"
#include "engine/tasks/Await.h"
#include "gameplay/modes/ModesResolve.h"
#include "gameplay/modes/QuizGameplayContext.h"

namespace Client::GameLifecycle::Modes {

namespace {

using Orvanta::Ads::RewardResult;
using Orvanta::UI::VibrationType;
using Scripts::Services::NoInternetPlace;

constexpr const char* LEVEL_PLACEMENT = "level";

// Copies the answers in their stored order, so a position in the result is also an index into the
// question's answers.
std::vector<std::string> Answers(const com::orvanta::quintavo::QuizQuestion& question) {
    return {question.answers().begin(), question.answers().end()};
}

}  // namespace

// Services taken with Resolve are used without a check. Those taken through ResolveOptional may be
// null, so each use tests them first; keep that up when adding a call.
void QuizGameplay::InjectFrom(engine::di::IObjectResolver& resolver) {
    AGameplay::InjectFrom(resolver);
    _settingsService = resolver.Resolve<Scripts::Game::ISettingsService>();
    _quizDataService = resolver.Resolve<IQuizDataService>();
    _fiftyFifty = resolver.Resolve<::Client::Currencies::FiftyFiftyHintCurrencyManager>();
    _audioManager = ResolveOptional<Orvanta::Core::Audio::AudioManager>(resolver);
    _freeHints = ResolveOptional<Data::IFreeHintRewards>(resolver);
    _analyticsManager = ResolveOptional<IAnalyticsManager>(resolver);
    _onboardingAnalytics = ResolveOptional<Data::IOnboardingGameAnalytics>(resolver);
    _wordAnalytics = ResolveOptional<Data::IWordProgressionAnalytics>(resolver);
    _userData = ResolveOptional<Data::IGameplayUserData>(resolver);
    _screens = resolver.Resolve<IQuizScreens>();
    _alertPopups = resolver.Resolve<Scripts::Services::IAlertPopups>();
}

std::int64_t QuizGameplay::CurrentQuestionId() const {
    const auto* question = CurrentQuestion();
    return question ? question->key() : 0;
}

// Null when the index lies outside the list: with three questions 0 to 2 give a question and 3
// gives null. The pointer reaches into _questions, so it is good only until Init assigns the next
// list.
const com::orvanta::quintavo::QuizQuestion* QuizGameplay::CurrentQuestion() const {
    if (_currentQuestionIndex < 0 || _currentQuestionIndex >= TotalSteps())
        return nullptr;
    return &_questions[static_cast<size_t>(_currentQuestionIndex)];
}

// The screen is fetched when none is held or the held one is gone. _quizWindow alone cannot tell
// the second case, which is why _quizWindowAlive refers to the same window beside it.
void QuizGameplay::Init(const Args::QuizGameLoopArgs& payload) {
    if (!_quizWindow || !_quizWindowAlive) {
        _quizWindow = _screens->GetQuizWindow();
        _quizWindowAlive = _quizWindow ? &_quizWindow->Window() : nullptr;
    }
    _questions = payload.Questions;
    SetCountBoost(_fiftyFifty->Get());
}

void QuizGameplay::OnLoaded() {
    LoadTimerData();
    Subscribe();
    StartAsync().Forget();
}

// Drops the window's handlers, the services' handlers and the base class's own, so that the next
// run on this object starts with none left over.
void QuizGameplay::Reset() {
    UnsubscribeWindow();
    _subscriptions.RemoveAll();
    Unsubscribe();
}

// --- Start ---

engine::Task<> QuizGameplay::StartAsync() {
    // Without a record or a screen the run stays idle: no question appears and no handler is
    // added.
    auto* record = _quizDataService->ProgressRecord();
    if (!record || !_quizWindow)
        co_return;
    _currentQuestionIndex = record->targetquestions();
    _chosenAnswerIndex.reset();
    // Handlers go in before the first await, so a click made while the question is still appearing
    // is heard.
    SubscribeWindow();
    // A run counts as under way when the record holds a trace of play: a used booster, a later
    // question, a choice other than -1 or a wrong answer. Question 0 with choice 2 is restored;
    // question 0 with -1 and nothing else starts afresh. An index at or past the end also takes
    // the new-question path, where ShowNewQuestionAsync finds no question and returns.
    const bool inRange = record->targetquestions() >= 0 && record->targetquestions() < TotalSteps();
    const bool restore = inRange && (record->usedbooster() || record->targetquestions() > 0 ||
                                     record->chooseanswer() != -1 || !record->wronganswers().empty());
    if (!restore) {
        co_await ShowNewQuestionAsync();
        co_return;
    }
    _chosenAnswerIndex = record->chooseanswer();
    // restore includes the range check, so there is a question to dereference.
    const auto& question = *CurrentQuestion();
    engine::Task<> progress = _quizWindow->SetProgressAsync(_currentQuestionIndex);
    engine::Task<> shown = _quizWindow->RestoreQuestionAsync(
        question.question(), Answers(question), _currentQuestionIndex, record->chooseanswer(),
        {record->wronganswers().begin(), record->wronganswers().end()});
    co_await engine::WhenAll(std::move(progress), std::move(shown));
}

engine::Task<> QuizGameplay::ShowNewQuestionAsync() {
    const auto* question = CurrentQuestion();
    if (!question || !_quizWindowAlive)
        co_return;
    engine::Task<> progress = _quizWindow->SetProgressAsync(_currentQuestionIndex);
    engine::Task<> shown = _quizWindow->SetNewQuestionAsync(question->question(), Answers(*question));
    // Waits for both animations, so a caller that awaits this resumes when the progress and the
    // question are both in place.
    co_await engine::WhenAll(std::move(progress), std::move(shown));
}

// Clears both lists before filling them; a second call would otherwise have each click handled
// twice.
void QuizGameplay::SubscribeWindow() {
    UnsubscribeWindow();
    _subscriptions.RemoveAll();
    // The check holds its own copy of the reference, so it keeps answering for the window
    // subscribed to here even after Init points the member at another.
    engine::Ref<Orvanta::UI::BaseWindow> window = _quizWindowAlive;
    auto alive = [window] { return static_cast<bool>(window); };
    IQuizWindow& screen = *_quizWindow;
    _windowSubscriptions.Add(
        screen.OnAnswerSelected(), [this](std::int32_t index) { OnAnswerSelected(index); }, alive);
    _windowSubscriptions.Add(
        screen.OnAnswerConfirm(), [this] { ConfirmAsync().Forget(); }, alive);
    _windowSubscriptions.Add(
        screen.OnNextQuestionClick(), [this] { NextQuestionAsync().Forget(); }, alive);
    _windowSubscriptions.Add(
        screen.OnBoostClick(), [this] { OnBoostClicked(); }, alive);
    _windowSubscriptions.Add(
        screen.OnPlayCarrentSound(), [this](bool correct) { PlaySoundCorrect(correct); }, alive);
    _windowSubscriptions.Add(
        screen.OnSettingsClick(), [this] { OnSettingsClicked(); }, alive);
    _windowSubscriptions.Add(
        screen.OnExitClick(), [this] { OnExitClicked(); }, alive);
    // The system back button takes the exit button's path, confirmation included.
    _windowSubscriptions.Add(
        screen.OnSystemBackButtonClick(), [this] { OnExitClicked(); }, alive);
    // These events belong to services, not to the window, so they are kept in the other list:
    // UnsubscribeWindow leaves them, and the badges keep following the services after a wrong
    // answer until Reset or the next start.
    if (_freeHints) {
        _subscriptions.Add(_freeHints->OnChangeFreeHint(), [this](bool available) {
            if (_quizWindowAlive)
                _quizWindow->SetFreeHintBadge(available);
        });
        // Sets the badge once at the start instead of waiting for the first change.
        screen.SetFreeHintBadge(_freeHints->IsFreeHintAvailable());
    }
    _subscriptions.Add(_fiftyFifty->Data().OnVisibleChanged,
                       [this](std::int32_t value) { SetCountBoost(value); });
}

void QuizGameplay::UnsubscribeWindow() {
    _windowSubscriptions.RemoveAll();
}

void QuizGameplay::SetCountBoost(std::int32_t count) {
    if (_quizWindow && _quizWindowAlive)
        _quizWindow->SetCountBoost(count);
}

// --- Choosing and confirming ---

void QuizGameplay::OnAnswerSelected(std::int32_t index) {
    PlaySound("tap");
    // The choice is kept twice: here for ConfirmAsync to judge, and through the data service in
    // the record from which StartAsync restores it.
    _chosenAnswerIndex = index;
    SaveTime();
    _quizDataService->ChooseAnswer(index);
}

Data::IWordProgressionAnalytics::WordEvent QuizGameplay::AnswerEvent(const std::string& answer) const {
    Data::IWordProgressionAnalytics::WordEvent event;
    // The index counts from 0 and the event from 1, so the first question is reported as 1.
    event.LevelIndexInTheme = _currentQuestionIndex + 1;
    event.LevelId = CurrentQuestionId();
    const auto* record = _quizDataService->ProgressRecord();
    event.CountOfRestarts = record ? record->countoflevelrestarts() : 0;
    event.ThemeName = THEME_NAME;
    const auto* quiz = _quizDataService->CurrentQuiz();
    event.ThemeId = quiz ? std::to_string(quiz->key()) : std::string();
    event.Answer = answer;
    event.Type = "chosen_answer";
    return event;
}

// Reveals first and judges afterwards. A right answer only relabels the continue button and leaves
// the run waiting for NextQuestionAsync; a wrong one is counted and ends the run without a further
// click.
engine::Task<> QuizGameplay::ConfirmAsync() {
    const auto* question = CurrentQuestion();
    if (!_chosenAnswerIndex || !question || !_quizWindowAlive)
        co_return;
    // Copied before the await, so a selection made during the reveal cannot change the answer
    // being judged.
    const std::int32_t chosen = *_chosenAnswerIndex;
    const std::int32_t correct = question->rightanswerindex();
    // The reveal may outlast the window. This reference is tested after the await, and with the
    // window gone nothing is reported or counted.
    engine::Ref<Orvanta::UI::BaseWindow> window = _quizWindowAlive;
    co_await _quizWindow->RevealCorrectAnswer(correct);
    if (!window)
        co_return;
    // An index outside the answers gives an empty text instead of reading past the list.
    const auto answerText = [&](std::int32_t index) {
        return index >= 0 && index < question->answers_size() ? question->answers(index) : std::string();
    };
    // The event's ThemeId is the quiz's key, so without a quiz no event is sent.
    const bool reported = _wordAnalytics && _quizDataService->CurrentQuiz();
    if (chosen == correct) {
        SaveTime();
        if (reported)
            _wordAnalytics->SendGameWordEnd(AnswerEvent(answerText(chosen)));
        // With two questions, index 0 offers "next_question" and index 1 "continue".
        const bool last = _currentQuestionIndex + 1 >= TotalSteps();
        _quizWindow->SetTextContinueButton(
            Orvanta::Core::Tools::KeyTranslation::TranslateKey(last ? "continue" : "next_question", false));
        co_return;
    }
    if (reported)
        _wordAnalytics->SendGameWordFailed(AnswerEvent(answerText(chosen)), answerText(correct));
    // Raised before OnLose, whose save then includes this mistake.
    if (auto* record = _quizDataService->ProgressRecord())
        record->set_totalwronganswers(record->totalwronganswers() + 1);
    // Clicks are cut off before the loss is announced, so a second confirmation cannot lose the
    // same run again.
    UnsubscribeWindow();
    OnLose();
}

// The right answer is recorded before the test for the end, so the last question is recorded too
// when OnWin completes the quiz. With three questions, index 1 moves on to 2, while index 2 gives
// 3 >= 3 and wins.
engine::Task<> QuizGameplay::NextQuestionAsync() {
    PlaySound("tap");
    SaveTime();
    _quizDataService->AnswerRightQuestion();
    if (_currentQuestionIndex + 1 >= TotalSteps()) {
        OnWin();
        co_return;
    }
    ++_currentQuestionIndex;
    // An empty choice makes ConfirmAsync do nothing until the player picks an answer to the new
    // question.
    _chosenAnswerIndex.reset();
    co_await ShowNewQuestionAsync();
}

// --- Fifty-fifty ---

void QuizGameplay::OnBoostClicked() {
    PlaySound("tap");
    // The balance is tried first; the advertisement is offered when it cannot cover one use.
    if (_fiftyFifty->CanUse(1)) {
        SpendAndApplyBoost();
        return;
    }
    AdsController->ShowRewardedOrInter(FIFTY_FIFTY_PLACEMENT,
                                       [this](RewardResult result) { OnBoostAdClosed(result); });
}

// Only a finished advertisement earns the fifty-fifty: one is added and spent at once, leaving the
// balance as it was. A missing video or connection is explained in a pop-up, and a cancelled or
// disabled one leaves the quiz untouched.
void QuizGameplay::OnBoostAdClosed(RewardResult result) {
    switch (result) {
        case RewardResult::Finished:
            _fiftyFifty->Add(1, LEVEL_PLACEMENT, "game_screen", false);
            SpendAndApplyBoost();
            break;
        case RewardResult::NotReady:
        case RewardResult::NoRewardNoInter:
            _alertPopups->ShowNoVideoAvailableWindow(NoInternetPlace::FiftyFifty);
            break;
        case RewardResult::NoInternet:
            _alertPopups->ShowNoInternet(NoInternetPlace::FiftyFifty);
            break;
        case RewardResult::DisabledVideo:
        case RewardResult::Canceled:
            break;
    }
}

void QuizGameplay::SpendAndApplyBoost() {
    const auto* quiz = _quizDataService->CurrentQuiz();
    _fiftyFifty->Use(LEVEL_PLACEMENT, _quizDataService->GetRightAnswer(), quiz ? quiz->key() : 0,
                     CurrentQuestionId(), 1, true);
    ApplyBoost();
}

std::vector<std::int32_t> QuizGameplay::TakeForFiftyFifty(std::vector<std::int32_t> candidates,
                                                          engine::IRandomSource& random) {
    // The upper bound 2 is excluded, so the index is 0 or 1.
    if (candidates.size() == 2)
        return {candidates[static_cast<size_t>(engine::Random::Range(random, 0, 2))]};
    if (candidates.size() == 3) {
        // Shuffles by giving each candidate a random number and sorting by it. If 0, 2 and 3 draw
        // 10, 5 and 7, the order becomes 2, 3, 0 and the result is {2, 3}. Equal draws keep the
        // candidates' order, and the result need not be ascending.
        std::vector<std::pair<std::uint32_t, std::int32_t>> ordered;
        for (std::int32_t candidate : candidates)
            ordered.emplace_back(random.NextUInt32(), candidate);
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        return {ordered[0].second, ordered[1].second};
    }
    // None, one, or more than three candidates come back whole.
    return candidates;
}

void QuizGameplay::ApplyBoost() {
    const auto* question = CurrentQuestion();
    auto* record = _quizDataService->ProgressRecord();
    if (!question || !record)
        return;
    const std::int32_t right = _quizDataService->GetRightAnswerIndex();
    // Gathers the answers still worth removing: neither the right one nor any already in the
    // record. With four answers and 1 right, a clean record gives {0, 2, 3} and two go; if 0 is
    // already wrong, {2, 3} remains and one goes.
    std::vector<std::int32_t> candidates;
    for (std::int32_t index = 0; index < question->answers_size(); ++index)
        if (index != right && std::find(record->wronganswers().begin(), record->wronganswers().end(),
                                        index) == record->wronganswers().end())
            candidates.push_back(index);
    const std::vector<std::int32_t> taken =
        TakeForFiftyFifty(std::move(candidates), engine::App::Current().RandomSource());
    SaveTime();
    // The data service and the screen get the same list, so the run's record and the display agree
    // on what was taken.
    _quizDataService->UsedBooster(taken);
    if (_quizWindowAlive)
        _quizWindow->ApplyBoost(taken);
}

// --- Sounds, settings ---

void QuizGameplay::PlaySoundCorrect(bool isCorrect) {
    // Triggered by the window's own event, not by ConfirmAsync, so the window decides when in the
    // reveal the sound and the vibration come.
    PlaySound(isCorrect ? "correct" : "incorrect");
    VibrationManager->VibrateIfSupportAndEnabled(isCorrect ? VibrationType::SUCCESS
                                                           : VibrationType::LIGHT_IMPACT);
}

void QuizGameplay::OnSettingsClicked() {
    PlaySound("tap");
    _settingsService->OpenSettingsWindow(Scripts::Data::Place::Quiz);
}

void QuizGameplay::PlaySound(const char* id) {
    // Silent when there is no audio manager or it has no sound-effects player.
    if (auto* sfx = _audioManager ? _audioManager->Sfx() : nullptr)
        sfx->Play(id, 1, 1, true);
}

// --- Time and analytics ---

void QuizGameplay::SaveTime() {
    // This SaveProgress is the base class's, distinct from the data service's method of the same
    // name, which the loss and the exit call in addition.
    SaveProgress(false);
}

void QuizGameplay::UpdateDataOnLose() {
    AGameplay::UpdateDataOnLose();
    SaveProgress(false);
    // Last on purpose: what was written to the record before it, such as the mistake count, is
    // there to be saved.
    _quizDataService->SaveProgress();
}

Args::QuizStartArgs QuizGameplay::StartArgs() const {
    // A pointer cast, so a context of another type yields default arguments instead of throwing.
    const auto* context = dynamic_cast<const QuizGameplayContext*>(&Scope().Context());
    return context ? context->StartArgs : Args::QuizStartArgs{};
}

Orvanta::Analytics::EventParameters QuizGameplay::EndParameters(bool withWrongAnswers) const {
    Orvanta::Analytics::EventParameters parameters;
    parameters.Add("level_total_mode", StartArgs().LevelTotalMode);
    const auto* record = _quizDataService->ProgressRecord();
    parameters.Add("try", record ? record->countoflevelrestarts() : 0);
    parameters.Add("time_spent", record ? record->quiztimespent() : 0);
    // Only the win reports the wrong answers; a quit leaves the key out.
    if (withWrongAnswers)
        parameters.Add("count_word_fail", record ? record->totalwronganswers() : 0);
    return parameters;
}

void QuizGameplay::SendWinGameAnalytics() {
    ProgressionAnalytics->SendWinGame(Scope().Context().LevelProgressionEventParams(), EndParameters(true));
}

void QuizGameplay::SendQuitGameAnalytics() {
    ProgressionAnalytics->SendQuitGame(Scope().Context().LevelProgressionEventParams(), EndParameters(false));
}

// --- The ends ---

void QuizGameplay::OnWin() {
    // Input is switched off first because CallWin comes only with the interstitial's answer, and
    // until then the quiz screen is still there.
    if (_quizWindowAlive)
        _quizWindow->SetInteractable(false);
    _quizDataService->CompletedQuiz();
    SendWinGameAnalytics();
    VibrationManager->VibrateIfSupportAndEnabled(VibrationType::HANDHELD);
    // The callback ignores its flag, so the win proceeds whatever the advertisement reports. The
    // statements after this call do not wait for it.
    AdsController->ShowInterstitial(
        COMPLETED_PLACEMENT, [this](bool) { CallWin(); }, false);
    if (_analyticsManager && _userData)
        _analyticsManager->SendCPEnAll(_userData->CompletedLevelsCount());
    if (_onboardingAnalytics)
        _onboardingAnalytics->SendOnboardingGameNEnd();
    Unsubscribe();
}

void QuizGameplay::OnLose() {
    UpdateDataOnLose();
    Unsubscribe();
    CallLose();
}

void QuizGameplay::OnExitClicked() {
    PlaySound("tap");
    // The screen is disabled while the confirmation is up. Declining enables it again; confirming
    // leaves it disabled and goes to OnExit.
    if (_quizWindowAlive)
        _quizWindow->SetInteractive(false);
    _screens->OpenExitConfirmation([this] { OnExit(); },
                                   [this] {
                                       if (_quizWindowAlive)
                                           _quizWindow->SetInteractive(true);
                                   });
}

void QuizGameplay::OnExit() {
    const auto* record = _quizDataService->ProgressRecord();
    // A run not marked as started is not saved, though its quit event is still sent.
    if (record && record->wasstarted()) {
        SaveTime();
        _quizDataService->SaveProgress();
    }
    SendQuitGameAnalytics();
    Unsubscribe();
    AdsController->ShowInterstitial(
        EXIT_PLACEMENT,
        [this](bool) {
            // Both lists are emptied before CallExit, so no handler of this run is left when the
            // exit is announced.
            UnsubscribeWindow();
            _subscriptions.RemoveAll();
            CallExit();
        },
        false);
}

}  // namespace Client::GameLifecycle::Modes
