/*
 * Turns saved progress and a daily configuration into one day's set of goals, counts the player's
 * actions against it and keeps the registered cards up to date. Loading picks the cache or the
 * server, and both routes end in UpdateDailyGoalsForToday, which judges the old day, opens the new
 * record and refills the cards. Actions arrive through the handlers attached in AddListeners and
 * pass through IncrementDailyGoal, which changes the record, tests for completion and starts a
 * save. Beside the record runs a map of counts that cards have not yet shown; GetInfoData
 * subtracts them and GetDailyGoalChangeInfo hands them out once.
 */
#include "services/dailygoals/DailyGoalsService.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/tools/MainTimer.h"
#include "gametools/TimerExtensions.h"
#include "model/goals/DailyGoalsConfigValidator.h"
#include "model/goals/DailyGoalsProgress.h"
#include "ui/localization/LocalizationManager.h"

namespace Client::Scripts::DataManger::Services {

namespace pb = com::orvanta::quintavo;
using engine::DateTime;
using engine::TimeSpan;
using Orvanta::Core::Tools::MainTimer;
using Tools::Extensions::TimerExtensions;
using Tools::Extensions::TimerFormat;

namespace {

// An absent configuration is refused like one the validator rejects; the validator's error text is
// dropped.
bool IsValid(const std::optional<pb::DailyGoalsConfig>& config) {
    std::string error;
    return config && pb::DailyGoalsConfigValidator::Validate(&*config, error);
}

}  // namespace

DailyGoalsService::DailyGoalsService(std::shared_ptr<ProgressDataService> progressDataService,
                                     std::shared_ptr<LevelsDataProvider> levelsDataProvider,
                                     std::shared_ptr<QuizDataService> quizDataService,
                                     std::shared_ptr<ThemesDataService> themesDataService,
                                     std::shared_ptr<FeaturesStateService> featuresStateService,
                                     std::shared_ptr<DailyGoalsEventsCollector> dailyGoalsEventsCollector,
                                     std::shared_ptr<IDailyGoalsAnalytics> gameplayProgressionAnalytics)
    : _progressDataService(std::move(progressDataService)),
      _levelsDataProvider(std::move(levelsDataProvider)),
      _quizDataService(std::move(quizDataService)),
      _themesDataService(std::move(themesDataService)),
      _featuresStateService(std::move(featuresStateService)),
      _dailyGoalsEventsCollector(std::move(dailyGoalsEventsCollector)),
      _gameplayProgressionAnalytics(std::move(gameplayProgressionAnalytics)) {
    // Opening a day adds one to the index, so a new player starting from -1 gets goal set 0.
    _userData.set_indexdailygoals(-1);
}

// Worked out afresh on each call, so the answer follows the feature switches as well as the
// presence of _config. Callers that change _config must ask again afterwards.
bool DailyGoalsService::IsEnable() const {
    return _featuresStateService && _featuresStateService->IsDailyGoalsEnabled() && _config &&
           _featuresStateService->IsQuizEnabled();
}

// The language is not passed on. Only the data is loaded again; the handlers from AddListeners
// stay as they are and are not attached a second time.
engine::Task<> DailyGoalsService::ReInit(Orvanta::Localizations::SystemLanguageOrvanta) {
    co_await LoadDataAsync();
}

engine::Task<> DailyGoalsService::LoadDataAsync() {
    // With the feature off nothing is read, so the records and _config keep what they held before.
    if (!_featuresStateService->IsDailyGoalsEnabled())
        co_return;
    pb::ProgressData& progress = _progressDataService->ProgressData();
    if (progress.has_dailygoalsuserdata()) {
        _userData = progress.dailygoalsuserdata();
    } else {
        _userData = pb::DailyGoalsUserProgressData();
        // A fresh message would hold index 0, and the first roll-over would then skip to set 1.
        _userData.set_indexdailygoals(-1);
    }
    _progressData = progress.has_dailygoalsprogressdata() ? progress.dailygoalsprogressdata()
                                                          : pb::DailyGoalsProgressData();
    std::optional<pb::DailyGoalsConfig> config = co_await _levelsDataProvider->LoadCachedDailyGoalsAsync();
    // TryApplyConfig has to come before IsEnable, which is false while _config is empty.
    if (TryApplyConfig(config)) {
        _quizDataService->SetEnabledGoals(IsEnable());
        CheckLastUpdate().Forget();
    } else {
        // No usable cache means nothing to show yet, so a failure on this route switches the goals
        // off, while a failure in CheckLastUpdate keeps the cached configuration.
        LoadDataFromServerAsync().Forget();
    }
}

// Replaces _config only when the new one passes validation. A refused or absent one leaves the
// configuration in use untouched.
bool DailyGoalsService::TryApplyConfig(const std::optional<DailyGoalsConfig>& config) {
    if (!IsValid(config))
        return false;
    _config = config;
    return true;
}

engine::Task<> DailyGoalsService::LoadDataFromServerAsync() {
    std::optional<pb::DailyGoalsConfig> config = co_await LoadDailyGoalsFromServer();
    if (TryApplyConfig(config)) {
        // Listeners hear of the load before today's record is built; the registered cards get
        // their rows from UpdateDailyGoalsForToday just below.
        _onDailyGoalsLoadedFromServer.Invoke(IsEnable());
        _quizDataService->SetEnabledGoals(IsEnable());
        // TryApplyConfig has just filled _config, so the day is opened even when the quiz is
        // switched off and IsEnable is false.
        if (IsEnable() || _config)
            UpdateDailyGoalsForToday();
    } else {
        DisableDailyGoals(true);
    }
}

// Clearing _config is what turns IsEnable false; the quiz service and, on request, the listeners
// are told separately. The saved records are not touched.
void DailyGoalsService::DisableDailyGoals(bool notifyViews) {
    _config.reset();
    _quizDataService->SetEnabledGoals(false);
    if (notifyViews)
        _onDailyGoalsLoadedFromServer.Invoke(false);
}

// Zero ticks mean that no day has been recorded, given as MinValue, which equals no real day and
// which VerifyRang tests for.
DateTime DailyGoalsService::RecordDate() const {
    return _progressData.dategoals() == 0 ? DateTime::MinValue : DateTime(_progressData.dategoals()).Date();
}

engine::Task<> DailyGoalsService::CheckLastUpdate() {
    // The server is asked at most once per recorded day on this route: if the saved record is
    // already today's, the cached configuration stays in use and the record is only refreshed.
    if (_config && RecordDate() == DateTime::Today()) {
        UpdateDailyGoalsForToday();
        co_return;
    }
    std::optional<pb::DailyGoalsConfig> config = co_await LoadDailyGoalsFromServer();
    if (config)
        TryApplyConfig(config);
    // Runs whether or not the server gave a copy, so the day still rolls over on the cached
    // configuration when the request fails.
    UpdateDailyGoalsForToday();
}

// Gives a configuration only if one arrived and passed validation; in other cases the result is
// empty and the cache is not written. The caller decides whether that means keeping the old one or
// switching off.
engine::Task<std::optional<pb::DailyGoalsConfig>> DailyGoalsService::LoadDailyGoalsFromServer() {
    ControlPtr control = std::make_shared<Orvanta::Core::DataManager::Provider::ServerRequestControl>();
    // The date of the copy in use goes with the request, so that a server copy that is no newer
    // need not be fetched. Without a dated copy it is MinValue, older than anything the server
    // has.
    control->SetLastModifiedSaved(_config && _config->has_lastupdate() ? DateTime(_config->lastupdate())
                                                                       : DateTime::MinValue);
    _serverControl = control;
    std::optional<pb::DailyGoalsConfig> doc =
        co_await _levelsDataProvider->LoadDailyGoalsFromServerAsync(control);
    if (!doc)
        co_return std::nullopt;
    // The server's date travels inside the cached document, where the next run reads it back as
    // the date to compare with.
    doc->set_lastupdate(control->LastModifiedSaved().Ticks());
    _serverControl.reset();
    if (!IsValid(doc))
        co_return std::nullopt;
    co_await _levelsDataProvider->SaveCachedDailyGoalsAsync(*doc);
    co_return doc;
}

// Opens today's record if the saved one is for another day, then makes sure today's goals exist
// and refreshes the cards. Calling it again on the same day keeps the record and the index.
void DailyGoalsService::UpdateDailyGoalsForToday() {
    const DateTime today = DateTime::Today();
    _nextDay = today.AddDays(1);
    if (RecordDate() != today) {
        // VerifyRang reads the date and the completed flag of the day that ends, so it must run
        // before the record is replaced. It may also change the complexity, from which the new
        // targets are taken below.
        VerifyRang();
        _progressData = pb::DailyGoalsProgressData();
        _progressData.set_dategoals(today.Ticks());
        _userData.set_indexdailygoals(_userData.indexdailygoals() + 1);
    }
    // Counts not yet shown belong to the earlier display; the cards are about to be initialised
    // with full values, so carrying them over would subtract them from the new rows.
    _completedDailyGoalsByDay.clear();
    for (GoalType type : GetTodayGoalsTypes())
        pb::CreateProgressGoal(_progressData, type, GetMaxGoalValue(type));
    _completedDailyGoalsByDay.clear();
    for (auto& [id, view] : _goalsViews)
        SetInfoByView(*view);
    SaveProgressDataAsync().Forget();
    // Lets UpdateTimer act on _nextDay, which is a real midnight from here on.
    _isUpdatedDaily = true;
}

std::vector<pb::GoalType> DailyGoalsService::GetTodayGoalsTypes() const {
    std::vector<GoalType> types;
    // Returning early also keeps the modulo below from dividing by zero.
    if (!_config || _config->goals_size() == 0)
        return types;
    const int count = _config->goals_size();
    // The sets are used in turn, without end: index 5 with two sets gives set 1. Adding count
    // before the second modulo keeps a negative index in range, so -1 with two sets also gives 1.
    const int index = ((_userData.indexdailygoals() % count) + count) % count;
    for (int type : _config->goals(index).gtypes())
        types.push_back(static_cast<GoalType>(type));
    // The quiz is not part of the configured sets; it is added last to whichever set the day has.
    types.push_back(GoalType::quiz_solved);
    return types;
}

// Takes the target from the first metric of this type, using the complexity as position:
// thresholds 5, 10, 20 give 10 at medium. The result is -1 when the type has no metric or the list
// is too short.
std::int32_t DailyGoalsService::GetMaxGoalValue(GoalType type) const {
    if (type == GoalType::quiz_solved)
        return 1;
    for (const pb::Difficulties& metric : _config->metrics()) {
        if (metric.type() != type)
            continue;
        const int complexity = _userData.complexity();
        return complexity < metric.thresholds_size() ? metric.thresholds(complexity) : -1;
    }
    return -1;
}

bool DailyGoalsService::IsCompletedToday(GoalType type) const {
    const auto& done = _progressData.completedgoalstoday();
    return std::find(done.begin(), done.end(), type) != done.end();
}

// The part of a goal's count that no card has been shown yet, 0 if there is none.
std::int32_t DailyGoalsService::Pending(GoalType type) const {
    auto found = _completedDailyGoalsByDay.find(type);
    return found == _completedDailyGoalsByDay.end() ? 0 : found->second;
}

void DailyGoalsService::IncrementDailyGoal(GoalType type, std::int32_t value) {
    // A goal already listed as completed takes no further counts, so neither its value nor its
    // pending change can grow.
    if (!IsEnable() || IsCompletedToday(type))
        return;
    // The pending count grows before the goal is looked up, so types outside today's set gather
    // one too. It never reaches a card, because the readers walk today's goals.
    _completedDailyGoalsByDay[type] += value;
    pb::GoalProgress* goal = pb::FindTodayGoal(_progressData, type);
    if (!goal)
        return;
    goal->set_current(goal->current() + value);
    CheckCompletedDailyGoals();
    SaveProgressDataAsync().Forget();
}

void DailyGoalsService::FinishedBasicLevel() {
    // One won level feeds four goal types. Each call checks for completion by itself, so the day
    // may be completed partway through the list.
    for (GoalType type :
         {GoalType::basic_levels, GoalType::any_levels, GoalType::phrases_solved, GoalType::facts_learned})
        IncrementDailyGoal(type);
}

void DailyGoalsService::FinishedDailyLevel() {
    for (GoalType type :
         {GoalType::daily_levels, GoalType::any_levels, GoalType::phrases_solved, GoalType::facts_learned})
        IncrementDailyGoal(type);
}

void DailyGoalsService::FinishedBookLevel() {
    IncrementDailyGoal(GoalType::any_levels);
    IncrementDailyGoal(GoalType::phrases_solved);
}

void DailyGoalsService::CompletedTheme() {
    IncrementDailyGoal(GoalType::themes_passed);
}

void DailyGoalsService::SolvedWord(std::int32_t countWords) {
    IncrementDailyGoal(GoalType::words_solved, countWords);
}

void DailyGoalsService::UsedHint() {
    IncrementDailyGoal(GoalType::hints_used);
}

void DailyGoalsService::SolvedQuiz() {
    // Set before counting so that the next status asked for is the animated one.
    _isNeededShowAnimation = true;
    IncrementDailyGoal(GoalType::quiz_solved);
}

void DailyGoalsService::CompletedDailyGoalsForToday() {
    SolvedQuiz();
}

// Marks newly reached goals and completes the day when exactly one goal is still open. Once the
// day is completed it returns at once, so the quiz solved afterwards sends no goal event and does
// not complete the day again.
void DailyGoalsService::CheckCompletedDailyGoals() {
    if (!IsEnable() || _progressData.iscompleted())
        return;
    int reached = 0;
    for (auto& entry : *_progressData.mutable_todaygoals()) {
        pb::GoalProgress& goal = *entry.mutable_value();
        if (goal.current() < goal.target())
            continue;
        // Counted before the check for earlier completion, since goals reached by previous calls
        // belong to the total as well.
        ++reached;
        const auto type = static_cast<GoalType>(entry.key());
        if (IsCompletedToday(type))
            continue;
        _gameplayProgressionAnalytics->SendGoalCompleted(entry.key());
        _progressData.add_completedgoalstoday(type);
        goal.set_iscompleted(true);
    }
    // With four goals the day is completed at three reached: 3 equals 4 - 1. The one left is
    // normally the quiz, which becomes available through the event below.
    if (reached != _progressData.todaygoals_size() - 1)
        return;
    _gameplayProgressionAnalytics->SendGoalsCompleted();
    _isNeededShowAnimation = true;
    _onGoalsCompleted.Invoke();
    _progressData.set_iscompleted(true);
}

void DailyGoalsService::StartQuizDownloading() {
    // Detaches itself first, so one AddListeners call leads to at most one fetch from here,
    // however many days are completed.
    _onGoalsCompleted.Remove(this, &DailyGoalsService::StartQuizDownloading);
    _quizDataService->StartQuizDataLoading().Forget();
}

void DailyGoalsService::StartQuiz() {
    _quizDataService->StartQuizFromDailyGoals();
}

// Judges the recorded day when a later one begins. It needs _config and must see the old record,
// so UpdateDailyGoalsForToday calls it before resetting.
void DailyGoalsService::VerifyRang() {
    const DateTime last = RecordDate();
    if (last == DateTime::MinValue)
        return;
    const int days = (DateTime::Now().Date() - last).Days();
    if (days == 0)
        return;
    // With a limit of 3, a gap of 3 days still counts as a single day and a gap of 4 costs a
    // level. A record dated tomorrow gives -1 and is also treated as one day.
    if (days > _config->nosessiondaystoreducelevel()) {
        DowngradeRankForNonFulfillment();
        return;
    }
    // The run must be updated first, because RaiseRank compares it with the limits.
    UpdatedSequenceOneDay();
    RaiseRank();
}

// One signed number holds both runs: positive for completed days, negative for missed ones. A
// change of outcome restarts it at 1 or -1, so 3 followed by a missed day becomes -1, not 2.
void DailyGoalsService::UpdatedSequenceOneDay() {
    const std::int32_t sequence = _userData.sequencegoals();
    if (_progressData.iscompleted())
        _userData.set_sequencegoals(sequence <= 0 ? 1 : sequence + 1);
    else
        _userData.set_sequencegoals(sequence >= 0 ? -1 : sequence - 1);
}

void DailyGoalsService::RaiseRank() {
    if (_userData.sequencegoals() >= _config->daystoincreaselevel()) {
        // At hard there is nowhere to rise, and the run is left to grow instead of being reset.
        if (_userData.complexity() == pb::hard)
            return;
        _userData.set_complexity(static_cast<pb::GoalComplexityType>(_userData.complexity() + 1));
        // The next rise needs a whole new run.
        _userData.set_sequencegoals(0);
    }
    // The limit is stored as a positive number and the run of missed days is negative: with a
    // limit of 2, -2 <= -2 takes a level away.
    if (_userData.sequencegoals() <= -_config->daystoreducelevel())
        DowngradeRankForNonFulfillment();
}

void DailyGoalsService::DowngradeRankForNonFulfillment() {
    // At easy the run is kept as it is, so it can go on falling below the limit.
    if (_userData.complexity() <= pb::easy)
        return;
    _userData.set_complexity(static_cast<pb::GoalComplexityType>(_userData.complexity() - 1));
    _userData.set_sequencegoals(0);
}

void DailyGoalsService::UpdateTimer() {
    // Before the first day is opened _nextDay holds no midnight, so with no cards there is nothing
    // to do.
    if (!IsEnable() || (_goalsViews.empty() && !_isUpdatedDaily))
        return;
    const TimeSpan left = _nextDay - DateTime::Now();
    if (left.Ticks() <= 0 && _isUpdatedDaily) {
        // UpdateDailyGoalsForToday sets the flag again and moves _nextDay on a day, so one
        // midnight causes one roll-over.
        _isUpdatedDaily = false;
        UpdateDailyGoalsForToday();
        return;
    }
    for (auto& [id, view] : _goalsViews)
        SetTimerText(*view);
}

void DailyGoalsService::SetTimerText(IDailyGoalsView& view) const {
    view.SetTimerText(TimerExtensions::GetFormattedTime(_nextDay - DateTime::Now(), TimerFormat::HHMMSS));
}

void DailyGoalsService::Register(IDailyGoalsView& view) {
    // Called even when the goals are off, so that the card learns it is disabled; SetInfoByView
    // then leaves it without rows.
    view.EnableView(IsEnable());
    const std::string id = view.ViewId();
    auto earlier = _goalsViews.find(id);
    // Another card under the same key is replaced and must no longer start the quiz.
    if (earlier != _goalsViews.end())
        earlier->second->OnPlayQuiz().Remove(this, &DailyGoalsService::StartQuiz);
    // One handler of the service on each card, however often it registers.
    view.OnPlayQuiz().Remove(this, &DailyGoalsService::StartQuiz);
    // The map holds a plain pointer and owns nothing, so the card must unregister before it is
    // destroyed.
    _goalsViews[id] = &view;
    view.OnPlayQuiz().Add(this, &DailyGoalsService::StartQuiz);
    SetInfoByView(view);
}

void DailyGoalsService::Unregister(const std::string& viewId) {
    auto found = _goalsViews.find(viewId);
    if (found == _goalsViews.end())
        return;
    found->second->OnPlayQuiz().Remove(this, &DailyGoalsService::StartQuiz);
    _goalsViews.erase(found);
}

bool DailyGoalsService::IsRegistered(const std::string& viewId) const {
    return _goalsViews.contains(viewId);
}

IDailyGoalsView* DailyGoalsService::FindView(const std::string& viewId) const {
    auto found = _goalsViews.find(viewId);
    return found == _goalsViews.end() ? nullptr : found->second;
}

void DailyGoalsService::SetInfoByView(IDailyGoalsView& view) {
    if (!IsEnable())
        return;
    view.Initialize(GetInfoData());
    SetTimerText(view);
}

std::string DailyGoalsService::GoalTitleKey(GoalType type) {
    if (type == GoalType::quiz_solved)
        return "quiz";
    // The proto's names are already the lower snake case of the goal types.
    return pb::GoalType_Name(type) + "_goal";
}

std::vector<DailyGoalInfoData> DailyGoalsService::GetInfoData() const {
    std::vector<DailyGoalInfoData> infos;
    for (const auto& entry : _progressData.todaygoals()) {
        const auto type = static_cast<GoalType>(entry.key());
        const std::int32_t target = entry.value().target();
        // Gives the value the card showed before the pending change, so the card can count up from
        // there. Five words read for a target of 5 show 5 - 5 = 0 until the change is taken.
        const std::int32_t shown =
            (IsCompletedToday(type) ? target : entry.value().current()) - Pending(type);
        infos.push_back({entry.key(),
                         Orvanta::Localizations::LocalizationManager::TranslateKey(GoalTitleKey(type), false),
                         std::clamp(shown, 0, std::max(target, 0)), target});
    }
    return infos;
}

// Zeroes the pending counts as it collects them, so a second call returns no changes until
// something new is counted. The asking card need not be registered; its key only keeps it out of
// the loop over the others.
GoalsChangeView DailyGoalsService::GetDailyGoalChangeInfo(const std::string& viewId) {
    if (!IsEnable())
        return {TypeStatusDailyGoalsView::BeforeQuiz, {}};
    std::vector<DailyGoalChangeInfoData> changes;
    for (const auto& entry : _progressData.todaygoals()) {
        auto pending = _completedDailyGoalsByDay.find(static_cast<GoalType>(entry.key()));
        if (pending == _completedDailyGoalsByDay.end() || pending->second == 0)
            continue;
        changes.push_back({entry.key(), pending->second});
        pending->second = 0;
    }
    TypeStatusDailyGoalsView status = GetDailyGoalsStatus();
    // Only the asking card gets the animated status; the others receive its still counterpart.
    TypeStatusDailyGoalsView still = status;
    if (status == TypeStatusDailyGoalsView::QuizAnimation) {
        _isNeededShowAnimation = false;
        still = TypeStatusDailyGoalsView::Quiz;
    } else if (status == TypeStatusDailyGoalsView::CompletedAnimation) {
        _isNeededShowAnimation = false;
        still = TypeStatusDailyGoalsView::Completed;
    }
    for (auto& [id, view] : _goalsViews)
        if (id != viewId)
            view->SetNewInfo(changes, still);
    return {status, changes};
}

// Not a plain query: an animated status is given once and clears the flag, so the next call
// returns the still one.
TypeStatusDailyGoalsView DailyGoalsService::GetDailyGoalsStatus() {
    if (!IsEnable())
        return TypeStatusDailyGoalsView::BeforeQuiz;
    bool quizOpen = false;
    for (const auto& entry : _progressData.todaygoals()) {
        const auto type = static_cast<GoalType>(entry.key());
        if (type == GoalType::quiz_solved) {
            quizOpen = entry.value().current() < entry.value().target();
            continue;
        }
        // One goal below its target is enough for BeforeQuiz, with counts not yet shown left out.
        // The quiz itself is skipped above, as it only decides between Quiz and Completed.
        if (!IsCompletedToday(type) && entry.value().current() - Pending(type) < entry.value().target())
            return TypeStatusDailyGoalsView::BeforeQuiz;
    }
    if (!_isNeededShowAnimation)
        return quizOpen ? TypeStatusDailyGoalsView::Quiz : TypeStatusDailyGoalsView::Completed;
    _isNeededShowAnimation = false;
    return quizOpen ? TypeStatusDailyGoalsView::QuizAnimation : TypeStatusDailyGoalsView::CompletedAnimation;
}

void DailyGoalsService::AddListeners() {
    _onGoalsCompleted.Add(this, &DailyGoalsService::StartQuizDownloading);
    _quizDataService->OnCompletedQuiz().Add(this, &DailyGoalsService::SolvedQuiz);
    _themesDataService->OnCompletedTheme().Add(this, &DailyGoalsService::CompletedTheme);
    _dailyGoalsEventsCollector->OnReadOutWord().Add(this, &DailyGoalsService::SolvedWord);
    _dailyGoalsEventsCollector->OnFinishBasicLevel().Add(this, &DailyGoalsService::FinishedBasicLevel);
    _dailyGoalsEventsCollector->OnUseHint().Add(this, &DailyGoalsService::UsedHint);
    _dailyGoalsEventsCollector->OnFinishDailyLevel().Add(this, &DailyGoalsService::FinishedDailyLevel);
    // The lambda holds this, and the handler's id is the only means of removing it, so Dispose
    // must run before the service is destroyed.
    _timerHandler = MainTimer::EverySecondTime().Add([this] { UpdateTimer(); });
}

void DailyGoalsService::Dispose() {
    _onGoalsCompleted.Remove(this, &DailyGoalsService::StartQuizDownloading);
    _quizDataService->OnCompletedQuiz().Remove(this, &DailyGoalsService::SolvedQuiz);
    _themesDataService->OnCompletedTheme().Remove(this, &DailyGoalsService::CompletedTheme);
    _dailyGoalsEventsCollector->OnReadOutWord().Remove(this, &DailyGoalsService::SolvedWord);
    _dailyGoalsEventsCollector->OnFinishBasicLevel().Remove(this, &DailyGoalsService::FinishedBasicLevel);
    _dailyGoalsEventsCollector->OnUseHint().Remove(this, &DailyGoalsService::UsedHint);
    _dailyGoalsEventsCollector->OnFinishDailyLevel().Remove(this, &DailyGoalsService::FinishedDailyLevel);
    if (_timerHandler) {
        MainTimer::EverySecondTime().Remove(_timerHandler);
        // Zero means no timer handler, so a second Dispose does not remove it again.
        _timerHandler = 0;
    }
}

// Copies both records into the shared progress before awaiting the write. The callers here do not
// wait for it to end.
engine::Task<> DailyGoalsService::SaveProgressDataAsync() {
    pb::ProgressData& progress = _progressDataService->ProgressData();
    *progress.mutable_dailygoalsuserdata() = _userData;
    *progress.mutable_dailygoalsprogressdata() = _progressData;
    co_await _progressDataService->SaveProgressDataAsync();
}

}  // namespace Client::Scripts::DataManger::Services
