/*
 * Keeps a limited queue of themes, whose head is the one being played, and refills it theme by
 * theme. Start-up reads the saved queue, checks it against the player's group and waits for a
 * theme only when there is nothing to show. A loaded theme advances one of two saved counters,
 * from which the next request is built, until the queue is full; completing a theme removes the
 * head and resumes the refill. Dropping themes steps the counters back. The group key must be set
 * before themes are checked or requested, and loading cancelled before the queue is replaced.
 */
#include "services/themes/ThemesDataService.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "gametools/RemoteConfigHelper.h"
#include "gametools/ThemesIconNamesHelper.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/tasks/Await.h"
#include "engine/time/DateTime.h"
#include "model/LocalWallTime.h"
#include "model/levels/ActualThemesQueue.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "services/reload/GlobalReinitService.h"
#include "services/textures/TexturesManager.h"

namespace Client::Scripts::DataManger::Services {

namespace pb = com::orvanta::quintavo;
using Client::Protobuf::ActualThemesQueue;
using Client::Tools::ThemesIconNamesHelper;
using Orvanta::RemoteConfig::RemoteConfigManager;

namespace {

// Compares calendar dates in local time, not a span of 24 hours: a theme completed at 23:59 is no
// longer today's two minutes later. Without a timestamp the answer is false.
bool IsToday(const pb::DailyChallengeProgressData& daily) {
    return daily.has_lastthemecompletedday() &&
           pb::TimestampToLocalWallTime(&daily.lastthemecompletedday()).Date() == engine::DateTime::Today();
}

}  // namespace

// The two helpers are built from the members, not from the parameters, which have been moved from
// by then. Their events are bound here, while the remote config event is bound in AddListeners;
// Dispose undoes both.
ThemesDataService::ThemesDataService(
    std::shared_ptr<LevelsDataProvider> levelsDataProvider,
    std::shared_ptr<ProgressDataService> progressDataService,
    std::shared_ptr<UserDataService> userDataService,
    std::shared_ptr<ThemeImagesDataService> themeImagesDataService,
    std::shared_ptr<IGameplayProgressionAnalytics> gameplayProgressionAnalytics,
    std::shared_ptr<ICpaConditionMetAnalyticsService> cpaConditionMetAnalyticsService)
    : _levelsDataProvider(std::move(levelsDataProvider)),
      _progressDataService(std::move(progressDataService)),
      _userDataService(std::move(userDataService)),
      _themeImagesDataService(std::move(themeImagesDataService)),
      _gameplayProgressionAnalytics(std::move(gameplayProgressionAnalytics)),
      _cpaConditionMetAnalyticsService(std::move(cpaConditionMetAnalyticsService)),
      _themesQueueLoader(_levelsDataProvider, _themeImagesDataService),
      _themesLastUpdateMergeHelper(_levelsDataProvider) {
    _themesQueueLoader.OnThemeLoaded().Add(this, &ThemesDataService::HandleLoadedTheme);
    _themesLastUpdateMergeHelper.OnUpdateItem().Add(this, &ThemesDataService::CheckIntProcessLevelChanges);
    _themesLastUpdateMergeHelper.OnQuestionWasChangedInCurrentLevel().Add(
        this, &ThemesDataService::QuestionWasChangedInCurrentLevelCallback);
    _themesLastUpdateMergeHelper.OnSolutionWasChangedInCurrentLevel().Add(
        this, &ThemesDataService::SolutionWasChangedInCurrentLevelCallback);
}

// Gives the progress service's own record, not a copy: a write through it changes the shared
// progress at once, but is stored only by a later save.
pb::ProgressData& ThemesDataService::Progress() const {
    return _progressDataService->ProgressData();
}

std::int32_t ThemesDataService::QuantityCompletedLevels() const {
    return Progress().totalcompletedthemeslevels();
}

std::int32_t ThemesDataService::QuantityCompletedQuests() const {
    return Progress().totalcompletedthemeswords();
}

std::int32_t ThemesDataService::CurrentThemeLevelIndex() const {
    return Progress().currentthemelevelindex();
}

std::int32_t ThemesDataService::ThemeIndexForLoading() const {
    return Progress().themeindexforloading();
}

ThemesDataService::Language ThemesDataService::CurrentLanguage() const {
    return _userDataService->LevelsLanguage();
}

// False before the queue has been read, as well as while it is short of themes.
bool ThemesDataService::AllThemesQueueLoaded() const {
    return _cachedThemes && _cachedThemes->themesdata_size() == COUNT_OF_DOWNLOADED_THEMES;
}

std::int32_t ThemesDataService::CachedThemesCount() const {
    return _cachedThemes ? _cachedThemes->themesdata_size() : 0;
}

std::int32_t ThemesDataService::CompletedThemesCount() const {
    return _completedThemes ? static_cast<std::int32_t>(_completedThemes->size()) : 0;
}

bool ThemesDataService::IsThemeLoaded() const {
    return _cachedThemes && _cachedThemes->themesdata_size() > 0;
}

// Points into the cached queue, so it must not be used after the queue is changed, cleared or
// reset; callers that change the queue copy the theme first.
const ThemesDataService::ThemeData* ThemesDataService::GetCurrentLoadedTheme() const {
    return IsThemeLoaded() ? &_cachedThemes->themesdata(0) : nullptr;
}

// Null without a theme and also when the saved index lies outside it: index 5 in a theme of 5
// levels has no level.
const ThemesDataService::ThemeLevel* ThemesDataService::GetCurrentThemeLevel() const {
    const ThemeData* head = GetCurrentLoadedTheme();
    const std::int32_t index = CurrentThemeLevelIndex();
    if (!head || index < 0 || index >= head->levels_size())
        return nullptr;
    return &head->levels(index);
}

// Start-up

engine::Task<> ThemesDataService::LoadDataAsync() {
    ::Client::Services::Reload::GlobalReinitService::AddReinitableEntity(shared_from_this());
    // Comes first because the check of the cached themes and the requests both go by this key.
    _groupKey = Client::Tools::RemoteConfigHelper::GetThemesGroupKey(CurrentLanguage());
    _themesLastUpdateMergeHelper.UpdateParams(CurrentLanguage(), _groupKey);
    _cachedThemes = co_await _levelsDataProvider->LoadCachedThemesAsync();
    ValidateCachedThemesAndClearIfRequired();
    // Not awaited, so that slow images do not hold up the start.
    _themeImagesDataService->LoadCachedOrServerImagesForThemesAsync(_cachedThemes).Forget();
    // Must come before LoadThemes, which decides by the completed themes whether it has to wait
    // for a first theme.
    LoadCompletedThemes();
    co_await LoadThemes();
}

// Kept apart from the constructor, so until this is called a new remote config does not change the
// group.
void ThemesDataService::AddListeners() {
    RemoteConfigManager::OnFetchComplete().Add(this, &ThemesDataService::UpdateGroupKeyIfRequired);
}

void ThemesDataService::ValidateCachedThemesAndClearIfRequired() {
    if (!IsThemeLoaded())
        return;
    const auto& themes = _cachedThemes->themesdata();
    // One theme of another group is enough to clear the queue; ClearCachedThemes still keeps a
    // head the player has begun.
    if (std::ranges::any_of(themes, [&](const ThemeData& theme) { return theme.groupkey() != _groupKey; }))
        ClearCachedThemes();
    // Asked again because the clearing may have emptied the queue. An index at or past the number
    // of levels, such as 5 of 5, leaves nothing to play in the head.
    if (IsThemeLoaded() && CurrentThemeLevelIndex() >= GetCurrentLoadedTheme()->levels_size())
        CompleteThemeIfValidationFault();
}

// Moves past a head that has no level at the saved index. Unlike CompleteTheme it adds nothing to
// the completed themes and raises no event, as the player has not just finished anything.
void ThemesDataService::CompleteThemeIfValidationFault() {
    _progressDataService->EmergencyUpdateThemeIndex();
    DequeueHeadAndReportMainContentCompletion();
    ResetCurrentLevelProgress();
    SaveProgressWithoutWaiting();
}

// Waits only when there is neither a cached theme nor one completed today; in the other cases the
// missing themes load in the background and the caller goes on at once.
engine::Task<> ThemesDataService::LoadThemes() {
    // An empty list, unlike none, lets requests start: AddRemainingThemesToLoadingQueue does
    // nothing without a list.
    if (!_cachedThemes)
        _cachedThemes.emplace();
    if (!_completedThemes)
        _completedThemes.emplace();
    const int count = _cachedThemes->themesdata_size();
    if (count == 0) {
        // Themes completed today give the player something to see, so the next one need not be
        // waited for.
        if (!_completedThemes->empty()) {
            AddRemainingThemesToLoadingQueue();
            co_return;
        }
        co_await HandleFirstThemeLoaded();
        co_return;
    }
    if (count < COUNT_OF_DOWNLOADED_THEMES)
        AddRemainingThemesToLoadingQueue();
}

void ThemesDataService::LoadMissingThemes() {
    if (CachedThemesCount() < COUNT_OF_DOWNLOADED_THEMES)
        AddRemainingThemesToLoadingQueue();
}

// Asks again from the same place, because the counters move only when a theme has been loaded. A
// full queue, or one not read yet, is left alone.
void ThemesDataService::RequestThemesAgain() {
    if (!_cachedThemes || AllThemesQueueLoaded())
        return;
    _themesQueueLoader.CancelLoading();
    AddRemainingThemesToLoadingQueue();
}

void ThemesDataService::AddRemainingThemesToLoadingQueue() {
    if (!_cachedThemes)
        return;
    // Asks for a single theme, the one after the counters; HandleLoadedTheme asks for the next
    // once this one is in. With 3 main themes given and none looped, the request carries Index 3
    // and LoopIndex -1.
    _themesQueueLoader.AddThemeToQueue(
        ThemeRequestData{_groupKey, Progress().themeindexforloading(), Progress().loopindex()});
}

// Starts the refill and waits until a theme lands in the empty queue. CancelLoading ends the wait
// through the token, and the exception then passes to the caller.
engine::Task<bool> ThemesDataService::HandleFirstThemeLoaded() {
    _firstThemeAwaiterCts.emplace();
    // The wait keeps its own token, since CancelLoading resets the source while the wait is still
    // pending.
    const engine::CancellationToken token = _firstThemeAwaiterCts->Token();
    auto loaded = std::make_shared<bool>(false);
    // Added before the request, so that a theme delivered inside that call is not missed. The flag
    // is shared so that it outlives whichever of handler and wait goes last.
    const engine::HandlerId handler = _onFirstThemeLoaded.Add([loaded] { *loaded = true; });
    AddRemainingThemesToLoadingQueue();
    try {
        engine::Task<> wait = engine::WaitUntil([loaded] { return *loaded; }, token);
        co_await wait;
    } catch (...) {
        _onFirstThemeLoaded.Remove(handler);
        throw;
    }
    _onFirstThemeLoaded.Remove(handler);
    _firstThemeAwaiterCts.reset();
    _onLoadDataCompleted.Invoke();
    co_return true;
}

// Adds a loaded theme to the queue, moves the counter it used up and, while there is room,
// requests the next, so the queue fills by a chain of single loads.
void ThemesDataService::HandleLoadedTheme(const ThemeData& themeData) {
    pb::ProgressData& progress = Progress();
    ThemeData theme = themeData;
    // Stamped with the counters as they were when the theme was requested, so this has to come
    // before they move.
    theme.set_expectedindex(progress.themeindexforloading());
    theme.set_loopedindex(progress.loopindex());
    if (!_cachedThemes)
        _cachedThemes.emplace();
    ActualThemesQueue queue(*_cachedThemes);
    queue.Enqueue(theme);
    _onLoadedThemeData.Invoke(theme, CurrentLanguage(), progress.themeindexforloading());

    // With the counters at 3 and -1, a main theme moves them to 4 and -1, while a looped theme of
    // prior 7 moves them to 3 and 7. This must precede the next request, which would otherwise ask
    // for the same theme again.
    if (theme.islooped())
        progress.set_loopindex(theme.prior());
    else
        progress.set_themeindexforloading(progress.themeindexforloading() + 1);
    SaveProgressWithoutWaiting();

    // A count of 1 means that the queue was empty before, which is what HandleFirstThemeLoaded
    // waits for.
    if (queue.Count() == 1)
        _onFirstThemeLoaded.Invoke();
    if (queue.Count() == COUNT_OF_DOWNLOADED_THEMES)
        _onAllThemesLoaded.Invoke();
    else
        AddRemainingThemesToLoadingQueue();
    SaveCachedThemesWithoutWaiting();
}

// Completion

void ThemesDataService::CompleteLevelInTheme(std::int32_t countOfWordsInLevel) {
    const ThemeData* head = GetCurrentLoadedTheme();
    if (!head)
        throw engine::InvalidOperationError("A level was completed while no theme is loaded");
    // A copy, because CompleteTheme takes the head out of the queue and the pointer would then be
    // invalid.
    const ThemeData currentTheme = *head;
    _userDataService->CompletedLevelsCountAdd(1);
    pb::ProgressData& progress = Progress();
    // The totals are raised before the choice below, so the last level of a theme counts like the
    // others.
    progress.set_totalcompletedthemeslevels(progress.totalcompletedthemeslevels() + 1);
    progress.set_totalcompletedthemeswords(progress.totalcompletedthemeswords() + countOfWordsInLevel);
    _cpaConditionMetAnalyticsService->LevelCompleted();

    // The index counts from 0: in a theme of 5 levels the last has index 4, and 4 + 1 equals 5.
    if (currentTheme.levels_size() == progress.currentthemelevelindex() + 1) {
        CompleteTheme(currentTheme);
        return;
    }
    _progressDataService->CompleteLevel();
    ResetCurrentLevelProgress();
    SaveProgressWithoutWaiting();
    _onCompletedLevel.Invoke();
}

// The order matters: the head leaves the queue before the refill is requested, so that there is
// room, and the event comes last, so that its listeners find the next theme at the head and the
// level progress cleared.
void ThemesDataService::CompleteTheme(const ThemeData& currentTheme) {
    _progressDataService->CompleteTheme(currentTheme);
    AddCompletedTheme(currentTheme);
    if (IsThemeLoaded()) {
        DequeueHeadAndReportMainContentCompletion();
        AddRemainingThemesToLoadingQueue();
    }
    ResetCurrentLevelProgress();
    SaveProgressWithoutWaiting();
    SaveCachedThemesWithoutWaiting();
    _onCompletedTheme.Invoke();
}

// Needs an existing queue, which both callers make sure of. When a main theme of prior 12 leaves
// and the new head is looped, the report carries the total of completed levels and 12. An emptied
// queue reports nothing.
void ThemesDataService::DequeueHeadAndReportMainContentCompletion() {
    ActualThemesQueue queue(*_cachedThemes);
    const std::optional<ThemeData> head = queue.Dequeue();
    // Read from the theme that leaves, since the new head no longer tells how many came before.
    const std::int32_t prior = head ? head->prior() : 0;
    if (!queue.IsEmpty() && queue.Peek()->islooped())
        _gameplayProgressionAnalytics->SendMainContentCompleted(QuantityCompletedLevels(), prior);
}

void ThemesDataService::AddCompletedTheme(const ThemeData& theme) {
    if (!_completedThemes)
        _completedThemes.emplace();
    _completedThemes->push_back(theme);
    if (static_cast<int>(_completedThemes->size()) <= COUNT_OF_COMPLETED_THEMES)
        return;
    // The key is taken before the entry goes, as it names the icon to unload. One theme is added
    // per call, so dropping one is enough to keep the limit.
    const std::int64_t oldest = _completedThemes->front().key();
    _completedThemes->pop_front();
    // Forced, so the icon goes however many uses are still counted.
    Client::Managers::TexturesManager::UnloadTexture(ThemesIconNamesHelper::GetBigIconName(oldest), true);
}

void ThemesDataService::LoadCompletedThemes() {
    const pb::ProgressData& progress = Progress();
    if (!progress.has_dailychallengeprogress()) {
        _completedThemes.reset();
        return;
    }
    // Today's list in memory is kept: its themes are complete, while a rebuilt one has only what
    // the daily progress stores.
    if (IsToday(progress.dailychallengeprogress()) && _completedThemes && !_completedThemes->empty())
        return;
    LoadCompletedIfRequired();
}

void ThemesDataService::LoadCompletedIfRequired() {
    const pb::DailyChallengeProgressData& daily = Progress().dailychallengeprogress();
    // The daily record is of another day, or holds no theme, so the list is dropped rather than
    // shown as today's.
    if (!IsToday(daily) || daily.completedthemes_size() == 0) {
        _completedThemes.reset();
        return;
    }
    _completedThemes.emplace();
    // Takes the newest themes, which stand at the end: with 7 saved and a limit of 3, the loop
    // would start at 4. With fewer than the limit it starts at 0.
    const int first = std::max(0, daily.completedthemes_size() - COUNT_OF_COMPLETED_THEMES);
    for (int i = first; i < daily.completedthemes_size(); ++i) {
        const pb::DailyChallengeCompletedTheme& completed = daily.completedthemes(i);
        // Only key, name and group are restored; such a theme has no levels and serves for
        // display, not for play.
        ThemeData& theme = _completedThemes->emplace_back();
        theme.set_key(completed.key());
        theme.set_name(completed.name());
        theme.set_groupkey(completed.groupkey());
        _themeImagesDataService->LoadImageAsync(completed.key(), completed.groupkey()).Forget();
    }
}

// After midnight the saved day is no longer today, so yesterday's completed themes are dropped
// here.
void ThemesDataService::HandleNewDayInRealTime() {
    LoadCompletedThemes();
}

// Clearing

void ThemesDataService::ClearCachedThemes() {
    if (!_cachedThemes)
        return;
    const pb::ProgressData& progress = Progress();
    const pb::ThemeLevelProgressData& level = progress.currentlevelprogress();
    // A theme counts as begun from its second level on, or on the first level once any letter has
    // been completed or filled in.
    const bool started = progress.currentthemelevelindex() > 0 ||
                         (progress.currentthemelevelindex() == 0 &&
                          (level.completedlettersindexes_size() > 0 || level.filledletters_size() > 0));
    ActualThemesQueue queue(*_cachedThemes);
    std::optional<ThemeData> keptHead;
    // Taken out before the clearing, so that neither its counter nor its images are touched, and
    // the player can finish it.
    if (started && !queue.IsEmpty())
        keptHead = queue.Dequeue();
    // Collected while the themes are still in the queue; the clearing below leaves nothing to read
    // the keys from.
    std::vector<std::int64_t> keys;
    for (const ThemeData& theme : queue.AsReadOnly())
        keys.push_back(theme.key());
    // With the main counter at 5 and three main themes cached, the first of them begun, two are
    // dropped and the counter goes to 3, so the next request follows the kept head.
    ClearCachedThemesAndCorrectIndexes();
    // The queue object works on the cached list itself, which the call above has emptied, so the
    // kept theme becomes the head again.
    if (keptHead)
        queue.Enqueue(std::move(keptHead));
    _themeImagesDataService->ClearAndUnloadCache(keys);
}

// Takes back the steps that loading made, so the dropped themes are asked for again. Counters of 5
// and 1 with one main and two looped themes in the queue end at 4 and -1.
void ThemesDataService::ClearCachedThemesAndCorrectIndexes() {
    ActualThemesQueue queue(*_cachedThemes);
    while (std::optional<ThemeData> theme = queue.Dequeue()) {
        if (theme->islooped() && Progress().loopindex() != -1)
            DecrementLoopIndex();
        else
            DecrementIndexForLoading();
    }
}

// Puts the counter that ran out of bounds first in the message, as in "LI=-1, TIFL=0, CTC=2" for
// the loop counter.
std::string ThemesDataService::BoundsDetails(bool loopIndexFirst) const {
    const std::string loopIndex = "LI=" + std::to_string(Progress().loopindex()) + ", ";
    const std::string indexForLoading = "TIFL=" + std::to_string(Progress().themeindexforloading()) + ", ";
    const int cached = _cachedThemes ? _cachedThemes->themesdata_size() : 0;
    return (loopIndexFirst ? loopIndex + indexForLoading : indexForLoading + loopIndex) +
           "CTC=" + std::to_string(cached) + ", Gr=" + _groupKey;
}

void ThemesDataService::DecrementLoopIndex() {
    pb::ProgressData& progress = Progress();
    // The lowest value is -1, meaning no looped theme yet, so a step from 0 is still allowed.
    if (progress.loopindex() < 0) {
        ReportIndexBoundsIssueIfRequired(
            _loopIndexBoundsIssueReported,
            "Attempt to decrement LoopIndex below bounds. " + BoundsDetails(true));
        return;
    }
    progress.set_loopindex(progress.loopindex() - 1);
}

void ThemesDataService::DecrementIndexForLoading() {
    pb::ProgressData& progress = Progress();
    // The lowest value is 0, one higher than the loop counter's, because this one counts the
    // themes given.
    if (progress.themeindexforloading() <= 0) {
        ReportIndexBoundsIssueIfRequired(
            _themeIndexForLoadingBoundsIssueReported,
            "Attempt to decrement ThemeIndexForLoading below bounds. " + BoundsDetails(false));
        return;
    }
    progress.set_themeindexforloading(progress.themeindexforloading() - 1);
}

// Logs an out-of-range error without throwing it, and only once per flag, so a loop over many
// themes does not fill the log. The flag belongs to the service, one for each counter.
void ThemesDataService::ReportIndexBoundsIssueIfRequired(bool& flag, const std::string& message) {
    if (flag)
        return;
    flag = true;
    engine::Log::Exception(std::out_of_range(message));
}

// Language, group and reloads

engine::Task<> ThemesDataService::ReInit(Language) {
    // Stops the old language's requests before the lists go, so that a late theme does not land in
    // the new queue.
    CancelLoading();
    _cachedThemes.reset();
    _completedThemes.reset();
    // Runs the whole start-up again, which reads the new language and group. With a usable cached
    // theme it need not wait for the server.
    engine::Task<> load = LoadDataAsync();
    if (!load.IsCompleted()) {
        // The player waits behind the loading window: a first theme that does not come in time ends the wait,
        // with nothing of the language left loading.
        engine::CancellationTokenSource timer;
        engine::Task<> timeout = engine::Delay(std::chrono::seconds(REINIT_FIRST_THEME_WAIT_SECONDS),
                                               engine::DelayType::UnscaledDeltaTime, timer.Token());
        // The load stands at 0 and the timer at 1, so any other winner than 0 means that the time
        // ran out. The load is copied in, as it is awaited again below.
        std::vector<engine::Task<>> waits{load, timeout};
        const std::size_t first = co_await engine::WhenAny(std::move(waits));
        // Ends the delay when the load has won; after a timeout it has no effect.
        timer.Cancel();
        if (first != 0) {
            // Also ends the load's own wait for a first theme, which would otherwise go on after
            // the error.
            CancelLoading();
            throw ::Client::Services::Reload::ContentUnavailableError(
                "no theme of the group \"" + _groupKey + "\" came within " +
                std::to_string(REINIT_FIRST_THEME_WAIT_SECONDS) + " s");
        }
    }
    // Already ended here; awaiting it passes on its exception, which the index from WhenAny does
    // not show.
    co_await load;
}

// Runs after each fetch of the remote config. A failed fetch or an unchanged group leaves queue,
// images and requests as they are.
void ThemesDataService::UpdateGroupKeyIfRequired(bool success) {
    if (!success)
        return;
    std::string groupKey = Client::Tools::RemoteConfigHelper::GetThemesGroupKey(CurrentLanguage());
    if (groupKey == _groupKey)
        return;
    _themeImagesDataService->ClearAndUnloadCache();
    // Replaced before any new request, since the requests carry this key.
    _groupKey = std::move(groupKey);
    CancelLoading();
    // With themes in the queue, a begun head stays and the rest is replaced in the background.
    // With none, the start-up path is used, which may wait for a first theme.
    if (IsThemeLoaded()) {
        ClearCachedThemes();
        AddRemainingThemesToLoadingQueue();
    } else {
        LoadThemes().Forget();
    }
}

engine::Task<bool> ThemesDataService::SaveCachedThemesAsync() {
    // With no queue an empty list is saved, which replaces the themes stored before.
    return _levelsDataProvider->SaveCachedThemesAsync(_cachedThemes.value_or(pb::ActualThemesList()));
}

// Leaves the queue and the counters alone, so a later request goes on from where loading stopped.
void ThemesDataService::CancelLoading() {
    if (_firstThemeAwaiterCts)
        _firstThemeAwaiterCts->Cancel();
    _firstThemeAwaiterCts.reset();
    _themesLastUpdateMergeHelper.CancelLoading();
    _themesQueueLoader.CancelLoading();
}

// Newer server copies

engine::Task<> ThemesDataService::CheckLastUpdateOfCurrentThemeAsync() {
    if (!IsThemeLoaded())
        co_return;
    const bool updated = co_await _themesLastUpdateMergeHelper.CheckThemeLastUpdate(*GetCurrentLoadedTheme());
    // The newer data reaches the queue through the event handlers below; what remains here is to
    // store it.
    if (updated)
        SaveCachedThemesWithoutWaiting();
}

void ThemesDataService::CheckIntProcessLevelChanges(const ThemeData& newData) {
    // Only the head is being played, so news of other themes cannot disturb a level in progress
    // and is ignored.
    const ThemeData* head = GetCurrentLoadedTheme();
    if (!head || head->key() != newData.key())
        return;
    // The handlers replace the cached head while the levels are compared: compare against a copy.
    const ThemeData cachedHead = *head;
    _themesLastUpdateMergeHelper.CheckInProcessThemeLevelChanges(cachedHead, newData,
                                                                 CurrentThemeLevelIndex());
}

// The queue is updated before the event, so listeners that read the current level find the new
// words. The player's progress in the level stays.
void ThemesDataService::QuestionWasChangedInCurrentLevelCallback(const ThemeData& newData) {
    UpdateItemsInQueue(newData);
    _onQuestionWasChangedInProcess.Invoke(newData.levels(CurrentThemeLevelIndex()).words());
}

void ThemesDataService::SolutionWasChangedInCurrentLevelCallback(const ThemeData& newData) {
    UpdateItemsInQueue(newData);
    // Letters entered for the old solution do not fit the new one, so here, unlike with a changed
    // question, the level starts over.
    ResetCurrentLevelProgress();
    SaveProgressWithoutWaiting();
    _onSolutionWasChangedInProcess.Invoke(newData.levels(CurrentThemeLevelIndex()).solution());
}

// Overwrites the theme where it stands, so the order of the queue and its length do not change. A
// key not in the queue changes nothing.
void ThemesDataService::UpdateItemsInQueue(const ThemeData& newData) {
    if (!_cachedThemes)
        return;
    for (ThemeData& theme : *_cachedThemes->mutable_themesdata())
        if (theme.key() == newData.key())
            theme = newData;
}

std::tuple<std::optional<std::string>, std::int64_t, std::int64_t, std::int32_t>
ThemesDataService::GetParamsForAnalytics() const {
    // Counts from 1 for the reports: index 0 is level 1. It is given even when no theme is loaded.
    const std::int32_t number = CurrentThemeLevelIndex() + 1;
    const ThemeData* head = GetCurrentLoadedTheme();
    if (!head)
        return {std::nullopt, 0, 0, number};
    const ThemeLevel* level = GetCurrentThemeLevel();
    // The level's key is 0 when the index points past the theme's levels; name and key of the
    // theme are still given.
    return {head->name(), head->key(), level ? level->key() : 0, number};
}

// Saves and disposal

void ThemesDataService::ResetCurrentLevelProgress() {
    *Progress().mutable_currentlevelprogress() = pb::ThemeLevelProgressData();
}

// Callers go on without knowing whether the save succeeded; the progress in memory is already up
// to date.
void ThemesDataService::SaveProgressWithoutWaiting() {
    _progressDataService->SaveProgressDataAsync().Forget();
}

void ThemesDataService::SaveCachedThemesWithoutWaiting() {
    SaveCachedThemesAsync().Forget();
}

// Undoes the bindings of the constructor and of AddListeners, then drops the listeners of the
// service's own events. The remote config event is static and outlives the service, so a binding
// left there would call into a destroyed object.
void ThemesDataService::Dispose() {
    _themesLastUpdateMergeHelper.OnUpdateItem().Remove(this, &ThemesDataService::CheckIntProcessLevelChanges);
    _themesLastUpdateMergeHelper.OnQuestionWasChangedInCurrentLevel().Remove(
        this, &ThemesDataService::QuestionWasChangedInCurrentLevelCallback);
    _themesLastUpdateMergeHelper.OnSolutionWasChangedInCurrentLevel().Remove(
        this, &ThemesDataService::SolutionWasChangedInCurrentLevelCallback);
    _themesQueueLoader.OnThemeLoaded().Remove(this, &ThemesDataService::HandleLoadedTheme);
    RemoteConfigManager::OnFetchComplete().Remove(this, &ThemesDataService::UpdateGroupKeyIfRequired);
    _onAllThemesLoaded.RemoveAll();
    _onCompletedTheme.RemoveAll();
    _onFirstThemeLoaded.RemoveAll();
    _onLoadDataCompleted.RemoveAll();
}

}  // namespace Client::Scripts::DataManger::Services
