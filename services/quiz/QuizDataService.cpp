/*
 * Runs the quiz of the day: loads it, keeps the player's progress through it and hands it to the
 * game. LoadData copies two records out of the stored progress, one for the player's history and
 * one for the current quiz; methods change the copies, and PutIntoProgress writes them back before
 * a save. A quiz from the cache or the server is kept only if Accepted finds it playable. A start
 * from the daily goals uses the quiz in memory, or waits on _onQuizLoaded while
 * StartQuizDataLoading fetches one. The methods that change progress need LoadData to have filled
 * both records.
 */
#include "services/quiz/QuizDataService.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/tools/NetworkConnectionChecker.h"
#include "engine/log/Log.h"
#include "engine/time/DateTime.h"
#include "model/quizzes/QuizzesUserProgressTime.h"

namespace Client::Scripts::DataManger::Services {

namespace pb = com::orvanta::quintavo;
using ::Client::Scripts::Services::NoInternetPlace;
using engine::DateTime;

namespace {

constexpr const char* kLog = "[QuizDataService] ";

// A fresh history: nothing opened yet.
pb::QuizzesUserProgressData NewUserRecord() {
    pb::QuizzesUserProgressData record;
    // Keeps GetIndexQuiz from taking progress with key 0 for a quiz that was already opened.
    record.set_lastopenquizkey(-1);
    return record;
}

// The reason the quiz cannot be played, or empty when it can.
std::string Refusal(const pb::QuizData& quiz) {
    // Must come first: the position check below dereferences the ends of the set, which is not
    // empty once there is a question.
    if (quiz.questions().empty())
        return "it has no question";
    std::set<std::int32_t> priors;
    for (const auto& [key, question] : quiz.questions()) {
        if (question.rightanswerindex() < 0 || question.rightanswerindex() >= question.answers_size())
            return "question " + std::to_string(key) + " has its right answer outside its answers";
        priors.insert(question.prior());
    }
    const auto count = static_cast<std::int32_t>(quiz.questions_size());
    // Distinct positions, as many as there are questions, running from 0 to count - 1, leave no
    // gap. With three questions, 0, 1, 1 fails on the size and 0, 1, 3 on the last position.
    // GetQuestion relies on this to find a question for each index.
    if (static_cast<std::int32_t>(priors.size()) != count || *priors.begin() != 0 ||
        *priors.rbegin() != count - 1)
        return "its question positions are not 0 to " + std::to_string(count - 1);
    return {};
}

}  // namespace

QuizDataService::QuizDataService(std::shared_ptr<ProgressDataService> progressDataService,
                                 std::shared_ptr<LevelsDataProvider> levelsDataProvider,
                                 std::shared_ptr<FeaturesStateService> featuresStateService,
                                 std::shared_ptr<IQuizGameRouting> gameplayRouting,
                                 std::shared_ptr<IAlertPopups> alertPopups,
                                 std::shared_ptr<IQuizNotifications> notifications,
                                 std::shared_ptr<UserDataService> userDataService)
    : _progressDataService(std::move(progressDataService)),
      _levelsDataProvider(std::move(levelsDataProvider)),
      _featuresStateService(std::move(featuresStateService)),
      _gameplayRouting(std::move(gameplayRouting)),
      _alertPopups(std::move(alertPopups)),
      _notifications(std::move(notifications)),
      _userDataService(std::move(userDataService)) {}

// Both switches are needed; with either one off, LoadData and LoadCachedDataAsync leave everything
// as it was.
bool QuizDataService::IsFeatureEnabled() const {
    return _featuresStateService->IsQuizEnabled() && _featuresStateService->IsDailyGoalsEnabled();
}

std::int32_t QuizDataService::QuantityCompletedLevels() const {
    return _userData ? _userData->totalcompletedquizzes() : 0;
}

std::int32_t QuizDataService::QuantityCompletedQuests() const {
    return _userData ? _userData->totalcompletedquestions() : 0;
}

// Counts from one: the question at position 0 is reported as 1, also when no progress is loaded.
std::int32_t QuizDataService::AnalyticsLevel() const {
    return (_progressData ? _progressData->targetquestions() : 0) + 1;
}

void QuizDataService::LoadData() {
    if (!IsFeatureEnabled())
        return;
    pb::ProgressData& progress = _progressDataService->ProgressData();
    // A copy, so later changes reach the stored progress through PutIntoProgress and not directly.
    _userData = progress.has_quizzezuserprogressdata() ? progress.quizzezuserprogressdata() : NewUserRecord();
    _progressData = progress.has_quizzesprogressdata() ? progress.quizzesprogressdata() : QuizProgressData();
    _isRestart = false;
}

engine::Task<> QuizDataService::LoadCachedDataAsync() {
    if (!IsFeatureEnabled())
        co_return;
    const std::int32_t index = _userData ? _userData->indexquizfortoday() : 0;
    // A missing or refused cached quiz leaves _quizData empty, which makes the next start from the
    // daily goals fetch one.
    _quizData = Accepted(co_await _levelsDataProvider->LoadCachedQuizAsync(index));
}

// The records are read again before the cache, because the cached quiz is looked up by the index
// they hold.
engine::Task<> QuizDataService::ReInit(Orvanta::Localizations::SystemLanguageOrvanta) {
    CancelFetch();
    LoadData();
    co_await LoadCachedDataAsync();
}

void QuizDataService::Dispose() {
    _onCompletedQuiz.RemoveAll();
    _onQuizLoaded.RemoveAll();
    // RemoveAll has already removed the waiting start, so its id just needs clearing.
    _pendingStart = 0;
    CancelFetch();
}

// A running load holds its own pointer to the control and still sees the cancellation; dropping
// the member makes the next load create a fresh, uncancelled one.
void QuizDataService::CancelFetch() {
    if (_serverRequestControl)
        _serverRequestControl->SetShouldCancel(true);
    _serverRequestControl.reset();
}

std::int32_t QuizDataService::DaysSinceLastFetch() const {
    const DateTime last = pb::LastGetQuizDataTime(*_userData);
    // Compares calendar dates, not elapsed hours: a quiz fetched at 23:50 is one day old at 00:10.
    return (DateTime::Today() - last.Date()).Days();
}

bool QuizDataService::IsNotRelevantQuiz() const {
    // The smallest date means that no quiz was fetched yet, so there is nothing to replace.
    if (!_userData || !_progressData || pb::LastGetQuizDataTime(*_userData) == DateTime::MinValue)
        return false;
    const std::int32_t days = DaysSinceLastFetch();
    // A quiz begun on an earlier day has expired, and so has one completed today. One fetched
    // yesterday but not started can still be played, and one started today can be resumed.
    return (days >= 1 && _progressData->wasstarted()) || (days == 0 && _progressData->iscompleted());
}

// Moves on by one however many days have passed: after five days away, a used quiz 4 is followed
// by 5, not 9. An untouched quiz keeps its number. Both records must be loaded.
std::int32_t QuizDataService::GetIndexQuiz() {
    const std::int32_t days = DaysSinceLastFetch();
    const bool used = _progressData->wasstarted() || _progressData->iscompleted() ||
                      _progressData->key() == _userData->lastopenquizkey();
    if (days >= 1 && used)
        _userData->set_indexquizfortoday(_userData->indexquizfortoday() + 1);
    return _userData->indexquizfortoday();
}

engine::Task<> QuizDataService::StartQuizDataLoading() {
    if (!_userData)
        LoadData();
    // LoadData leaves the record empty while the feature is off, so this second check ends the
    // load.
    if (!_userData)
        co_return;
    PlaningNotification(true);
    _isLoading = true;
    const std::int32_t index = GetIndexQuiz();
    if (!_serverRequestControl)
        _serverRequestControl =
            std::make_shared<Orvanta::Core::DataManager::Provider::ServerRequestControl>();
    // The local copy gives both requests the same control, even if CancelFetch clears the member
    // while this coroutine is suspended.
    ControlPtr control = _serverRequestControl;
    std::optional<QuizData> quiz;
    // The provider answers -1 for a count below 1, so the index is never divided by it.
    const std::int32_t count = co_await _levelsDataProvider->LoadCountQuizFromServerAsync(control);
    if (count != -1) {
        // Starts over when the player's index passes the number of quizzes: index 12 with 10
        // quizzes asks for number 2, while the stored index stays 12.
        const std::int32_t number = count == 0 ? index : index % count;
        quiz = Accepted(
            co_await _levelsDataProvider->LoadQuizData(number, _userData->lastopenquizkey(), control));
    }
    // The fetch time is stored only with an accepted quiz, so a failed load does not count as
    // today's fetch.
    if (quiz) {
        GetNewProgress(quiz->key(), false);
        pb::SetLastGetQuizDataTime(*_userData, DateTime::Now());
        SaveProgress();
    }
    _quizData = std::move(quiz);
    if (!_quizData) {
        _isLoading = false;
        DropPendingStart();
        co_return;
    }
    // A waiting start runs inside this call and reads _quizData, the progress and the index, so
    // all of them are set before it.
    _onQuizLoaded.Invoke();
    _isLoading = false;
}

void QuizDataService::StartQuizFromDailyGoals() {
    // Ignores further taps while an earlier start is still being handled.
    if (_isTryOpenQuiz)
        return;
    _isTryOpenQuiz = true;
    if (!Orvanta::Core::Tools::NetworkConnectionChecker::IsConnected()) {
        _alertPopups->ShowNoInternet(NoInternetPlace::StartQuiz);
        _isTryOpenQuiz = false;
        return;
    }
    // Removes the expired quiz from the cache as well as from memory; otherwise the next cached
    // load could bring it back.
    if (IsNotRelevantQuiz()) {
        _levelsDataProvider->RemoveCachedQuiz(_userData->indexquizfortoday());
        _quizData.reset();
    }
    if (_quizData) {
        StartQuizGameAndSave();
        return;
    }
    // The callback withdraws the waiting start, so a quiz that arrives afterwards is kept but does
    // not open by itself.
    _alertPopups->ShowLoadingLevelsPopup(NoInternetPlace::StartQuiz, [this] {
        DropPendingStart();
        _isLoading = false;
        _isTryOpenQuiz = false;
    });
    // Replaces an earlier waiting start, so that one loaded quiz does not start the game twice.
    DropPendingStart();
    _pendingStart = _onQuizLoaded.Add([this] { StartQuizGameAndSave(); });
    // A load already under way raises the same event when it succeeds, so a second one is not
    // begun.
    if (!_isLoading)
        StartQuizDataLoading().Forget();
}

bool QuizDataService::StartQuizDeeplink() {
    // A deeplink does not fetch: without a current quiz in memory it answers false and changes
    // nothing.
    if (!_quizData || IsNotRelevantQuiz())
        return false;
    StartQuizGameAndSave();
    return true;
}

void QuizDataService::StartQuizGameAndSave() {
    // Removed first because this method may be running as that very handler; left in place, it
    // would start the game again at the next load.
    DropPendingStart();
    PlaningNotification(false);
    // Records the quiz as opened, which lets GetIndexQuiz move on from it on a later day.
    _userData->set_lastopenquizkey(_quizData->key());
    // A quiz whose first level was already marked as started is resumed and not begun as a new
    // game.
    _gameplayRouting->StartQuizGame(_userData->indexquizfortoday(), !_progressData->wasstarted());
    _isTryOpenQuiz = false;
    SaveProgress();
}

void QuizDataService::DropPendingStart() {
    // Zero stands for no waiting start.
    if (_pendingStart)
        _onQuizLoaded.Remove(_pendingStart);
    _pendingStart = 0;
}

void QuizDataService::GetNewProgress(std::int64_t key, bool isReset) {
    // Fetching the same quiz again keeps the answers given so far; a reset passes true to replace
    // them anyway.
    if (_progressData && key == _progressData->key() && !isReset)
        return;
    QuizProgressData fresh;
    fresh.set_key(key);
    // Minus one means no answer chosen, since 0 is the index of the first answer.
    fresh.set_chooseanswer(-1);
    _progressData = std::move(fresh);
    _isRestart = isReset;
}

void QuizDataService::PlaningNotification(bool send) {
    if (!send) {
        _notifications->CancelQuizNotification();
        return;
    }
    const DateTime last = pb::LastTimeSentNotification(*_userData);
    // At most one reminder is created in a calendar day. Cancelling leaves the stored time alone,
    // so a reminder cancelled today is not created again until tomorrow.
    if ((DateTime::Today() - last.Date()).Days() > 0) {
        _notifications->CreateQuizNotification(_userData->indexquizfortoday());
        pb::SetLastTimeSentNotification(*_userData, DateTime::Now());
    }
}

// Turns an unplayable quiz into an empty one, so callers treat it just like a failed load; the
// reason goes to the log.
std::optional<QuizDataService::QuizData> QuizDataService::Accepted(std::optional<QuizData> quiz) {
    if (!quiz)
        return quiz;
    const std::string refusal = Refusal(*quiz);
    if (refusal.empty())
        return quiz;
    engine::Log::Error(std::string(kLog) + "The quiz " + std::to_string(quiz->key()) +
                       " is refused: " + refusal + ".");
    return std::nullopt;
}

std::vector<QuizDataService::QuizQuestion> QuizDataService::GetQuestions() const {
    std::vector<QuizQuestion> questions;
    if (!_quizData)
        return questions;
    for (const auto& [key, question] : _quizData->questions())
        questions.push_back(question);
    // The questions come from a protobuf map, whose iteration order is not defined, so the
    // position decides.
    std::stable_sort(questions.begin(), questions.end(),
                     [](const QuizQuestion& a, const QuizQuestion& b) { return a.prior() < b.prior(); });
    return questions;
}

std::int32_t QuizDataService::GetAmountQuestions() const {
    return _quizData ? static_cast<std::int32_t>(_quizData->questions_size()) : 0;
}

// Not a plain read: a valid index also becomes the current question and is saved. An index out of
// range changes nothing.
std::optional<QuizDataService::QuizQuestion> QuizDataService::GetQuestion(std::int32_t index) {
    if (index < 0 || !_quizData || index >= GetAmountQuestions())
        return std::nullopt;
    _progressData->set_targetquestions(index);
    SaveProgress();
    // The map's key is not the position, so the question is searched for by its prior.
    for (const auto& [key, question] : _quizData->questions())
        if (question.prior() == index)
            return question;
    return std::nullopt;
}

std::int32_t QuizDataService::GetRightAnswerIndex() {
    if (!_progressData)
        return -1;
    // Goes through GetQuestion and therefore saves the progress too; -1 also covers a finished
    // quiz, whose target lies past the last question.
    const std::optional<QuizQuestion> question = GetQuestion(_progressData->targetquestions());
    return question ? question->rightanswerindex() : -1;
}

std::string QuizDataService::GetRightAnswer() {
    if (!_progressData)
        return {};
    const std::optional<QuizQuestion> question = GetQuestion(_progressData->targetquestions());
    if (!question || question->rightanswerindex() < 0 ||
        question->rightanswerindex() >= question->answers_size())
        return {};
    return question->answers(question->rightanswerindex());
}

void QuizDataService::ChooseAnswer(std::int32_t index) {
    _progressData->set_chooseanswer(index);
    SaveProgress();
}

// Appends the answers struck out by the booster to those already known to be wrong, so both stay
// marked after a reload.
void QuizDataService::UsedBooster(const std::vector<std::int32_t>& wrongAnswers) {
    _progressData->set_usedbooster(true);
    for (std::int32_t answer : wrongAnswers)
        _progressData->add_wronganswers(answer);
    SaveProgress();
}

void QuizDataService::ShowMistakePopup() {
    _progressData->set_ismistake(true);
    SaveProgress();
}

// Gives another try at the same question: the target stays, the choice and booster are cleared,
// and the wrong answer remains marked.
void QuizDataService::ContinueProgress(std::int32_t wrongAnswer) {
    _progressData->set_ismistake(false);
    _progressData->set_chooseanswer(-1);
    _progressData->set_usedbooster(false);
    _progressData->set_iscompleted(false);
    _progressData->add_wronganswers(wrongAnswer);
    SaveProgress();
}

void QuizDataService::AnswerRightQuestion() {
    _progressData->set_targetquestions(_progressData->targetquestions() + 1);
    _progressData->set_chooseanswer(-1);
    _progressData->set_usedbooster(false);
    // Wrong answers belong to one question and would mark the wrong indices in the next.
    _progressData->clear_wronganswers();
    _userData->set_totalcompletedquestions(_userData->totalcompletedquestions() + 1);
    // With five questions, answering the one at position 4 raises the target to 5 and completes
    // the quiz.
    if (_progressData->targetquestions() >= GetAmountQuestions())
        _progressData->set_iscompleted(true);
    SaveProgress();
}

void QuizDataService::ResetProgress(RestartQuizReason reason) {
    // Takes back the questions counted in this attempt: a total of 23 with the target at 3 returns
    // to 20. This has to happen before GetNewProgress sets up a new record without that target.
    _userData->set_totalcompletedquestions(_userData->totalcompletedquestions() -
                                           _progressData->targetquestions());
    // Read before the record is replaced, so the number of restarts carries over.
    const std::int32_t restarts = _progressData->countoflevelrestarts();
    GetNewProgress(_progressData->key(), true);
    _progressData->set_restartquizreason(reason);
    _progressData->set_countoflevelrestarts(restarts + 1);
    SaveProgress();
}

void QuizDataService::CompletedQuiz() {
    // Listeners run before the totals below are raised, so they still see the counts without this
    // quiz.
    _onCompletedQuiz.Invoke();
    _userDataService->CompletedLevelsCountAdd(1);
    _userData->set_lastcompletedquizkey(_userData->lastopenquizkey());
    _userData->set_totalcompletedquizzes(_userData->totalcompletedquizzes() + 1);
    _progressData->set_iscompleted(true);
    SaveProgress();
    // The index is unchanged here, so this removes the quiz just played; GetIndexQuiz moves on
    // from it on a later day.
    _levelsDataProvider->RemoveCachedQuiz(_userData->indexquizfortoday());
}

// Unlike SaveProgress, this waits for the save to finish and does not check the records, so both
// must be loaded.
engine::Task<> QuizDataService::SetCurrentLevelWasStartedAndSaveAsync() {
    _progressData->set_wasstarted(true);
    co_await SaveProgressDataAsync();
}

// Overwrites both stored records whole, creating them if the progress had none.
void QuizDataService::PutIntoProgress() {
    pb::ProgressData& progress = _progressDataService->ProgressData();
    *progress.mutable_quizzezuserprogressdata() = *_userData;
    *progress.mutable_quizzesprogressdata() = *_progressData;
}

engine::Task<bool> QuizDataService::SaveProgressDataAsync() {
    PutIntoProgress();
    co_return co_await _progressDataService->SaveProgressDataAsync();
}

void QuizDataService::SaveProgress() {
    // Without both records there is nothing to write, and PutIntoProgress would dereference an
    // empty one.
    if (!_userData || !_progressData)
        return;
    PutIntoProgress();
    _progressDataService->SaveProgress();
}

}  // namespace Client::Scripts::DataManger::Services
