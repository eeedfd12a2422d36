/*
 * Runs the daily puzzle, from the calendar window and the loading of a day's document to the start
 * of a game and the saved progress. OpenDailyWindow subscribes to the window; a chosen day sets
 * _chosenDate and starts its load, and Play leads to StartGame or to a wait for _onLevelLoaded.
 * _chosenDate is the shared key by which the cached document, the progress and a won level are
 * found. LoadLocalDataAsync belongs before the first opening, as it fills the cached list and
 * gives the merge helper its language and group.
 */
#include "services/daily/DailyService.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

#include "core/tools/KeyTranslation.h"
#include "core/tools/MainTimer.h"
#include "core/tools/NetworkConnectionChecker.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "gametools/GameConstants.h"
#include "model/progress/DailyProgress.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::DataManger::Services {

namespace pb = com::orvanta::quintavo;
using engine::DateTime;
using Orvanta::Ads::RewardResult;
using Orvanta::Core::Tools::KeyTranslation;
using Orvanta::Core::Tools::MainTimer;
using Orvanta::RemoteConfig::RemoteConfigManager;

namespace {

constexpr const char* kTrophyLevelsKey = "trophyLevels";
constexpr const char* kLevelsCountForDailyKey = "levelsCountForDaily";
// Stands in when the remote text cannot be read; text that is read but unusable is replaced in
// TrophyGoalsOf.
constexpr const char* kTrophyLevelsDefault = "10,40,70";

std::string Translate(const std::string& key) {
    return KeyTranslation::TranslateKey(key, false);
}

// The translation keys count months from 0: March gives "month_2" and December "month_11".
std::string MonthName(DateTime date) {
    return Translate("month_" + std::to_string(date.Month() - 1));
}

// A remote value that cannot be read (no configuration yet, a value of another type) gives its default.
std::int32_t RemoteInt(const char* key, std::int32_t fallback) {
    try {
        return RemoteConfigManager::GetInt(key);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("[DailyService] The remote value ") + key + " is unreadable: " +
                             error.what());
        return fallback;
    }
}

std::string RemoteText(const char* key, const char* fallback) {
    try {
        return RemoteConfigManager::GetString(key);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("[DailyService] The remote value ") + key + " is unreadable: " +
                             error.what());
        return fallback;
    }
}

// Returns an owned string because strtol in ParseGoals needs a terminated buffer, which a
// string_view does not promise. Blank text gives an empty string.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// The merge helper is built from the member _levelsDataProvider, since the parameter has been
// moved from by then. The class must therefore declare that member before the helper.
DailyService::DailyService(std::shared_ptr<ProgressDataService> progressDataService,
                           std::shared_ptr<LevelsDataProvider> levelsDataProvider,
                           std::shared_ptr<UserDataService> userDataService,
                           std::shared_ptr<IDailyScreens> screens,
                           std::shared_ptr<FeaturesStateService> featuresStateService,
                           std::shared_ptr<ISettingsService> settingsService,
                           std::shared_ptr<IAlertPopups> alertPopups, std::shared_ptr<AudioManager> audioManager,
                           std::shared_ptr<WindowsAnalyticsService> windowsAnalyticsService,
                           std::shared_ptr<IAdsController> adsController)
    : _progressDataService(std::move(progressDataService)),
      _levelsDataProvider(std::move(levelsDataProvider)),
      _userDataService(std::move(userDataService)),
      _screens(std::move(screens)),
      _featuresStateService(std::move(featuresStateService)),
      _settingsService(settingsService),
      _alertPopups(std::move(alertPopups)),
      _audioManager(std::move(audioManager)),
      _windowsAnalyticsService(std::move(windowsAnalyticsService)),
      _adsController(std::move(adsController)),
      _lastUpdateMergeHelper(_levelsDataProvider) {
    // Dispose removes these handlers by position, so the order here (update, question, solution)
    // has to match its indexes 0, 1 and 2.
    _checkerHandlers = {
        _lastUpdateMergeHelper.OnUpdateItem().Add(
            [this](const DailyData& data, DateTime date) { OnUpdateItem(data, date); }),
        _lastUpdateMergeHelper.OnQuestionWasChangedInCurrentLevel().Add(
            [this](const DailyData& data, DateTime date) { OnQuestionWasChangedInCurrentLevel(data, date); }),
        _lastUpdateMergeHelper.OnSolutionWasChangedInCurrentLevel().Add(
            [this](const DailyData& data, DateTime date) { OnSolutionWasChangedInCurrentLevel(data, date); }),
    };
}

DailyService::~DailyService() {
    DetachWindow();
    // The timer's event does not belong to this object and the handler captures this, so a tick
    // after destruction would reach a dead service.
    if (_tickHandler)
        MainTimer::EverySecondTime().Remove(*_tickHandler);
}

engine::Task<> DailyService::LoadLocalDataAsync() {
    // With the fallback of -1, even a player with 0 completed levels passes IsUnlocked.
    _countOfLevelsForUnlockDaily = RemoteInt(kLevelsCountForDailyKey, -1);
    std::optional<pb::ActualDailyList> cached = co_await _levelsDataProvider->LoadCachedDailyAsync();
    _cachedDailyList = cached ? std::move(*cached) : pb::ActualDailyList();
    _lastUpdateMergeHelper.UpdateParams(Orvanta::Localizations::AppLocalization::CurrentLanguage(),
                                        _featuresStateService->DailyGroup());
}

// The language argument is not used; LoadLocalDataAsync reads the current language from
// AppLocalization.
engine::Task<> DailyService::ReInit(Orvanta::Localizations::SystemLanguageOrvanta) {
    co_await LoadLocalDataAsync();
}

void DailyService::Dispose() {
    _lastUpdateMergeHelper.OnUpdateItem().Remove(_checkerHandlers[0]);
    _lastUpdateMergeHelper.OnQuestionWasChangedInCurrentLevel().Remove(_checkerHandlers[1]);
    _lastUpdateMergeHelper.OnSolutionWasChangedInCurrentLevel().Remove(_checkerHandlers[2]);
    DetachWindow();
    _openMainMenuAction = nullptr;
}

// ---- Properties -------------------------------------------------------------------------------------------

bool DailyService::IsUnlocked() const {
    return _userDataService->CompletedLevelsCount.GetValue() >= _countOfLevelsForUnlockDaily;
}

// The levels still to be won, which drops to zero or below once the daily is unlocked: 10 required
// and 12 won gives -2.
std::int32_t DailyService::CountOfLevelsForUnlockDaily() const {
    return _countOfLevelsForUnlockDaily - _userDataService->CompletedLevelsCount.GetValue();
}

bool DailyService::IsEnable() const {
    return _featuresStateService->IsDailyEnabled() && IsUnlocked();
}

bool DailyService::UnlockedPopupWasShown() const {
    return engine::PlayerPrefs::GetInt(GameConstants::PlayerPrefsKeys::DailyUnlockedPopupWasShown, 0) == 1;
}

void DailyService::SetUnlockedPopupWasShown(bool shown) {
    engine::PlayerPrefs::SetInt(GameConstants::PlayerPrefsKeys::DailyUnlockedPopupWasShown, shown ? 1 : 0);
    engine::PlayerPrefs::Save();
}

// Raises the event alone; the stored flag is written by SetUnlockedPopupWasShown.
void DailyService::UpdateReactUnlockedPopupWasShown() {
    _onDailyUnlockPopupShown.Invoke();
}

std::int32_t DailyService::QuantityCompletedLevels() const {
    return _progressDataService->ProgressData().totalcompleteddailylevels();
}

std::int32_t DailyService::QuantityCompletedQuests() const {
    return _progressDataService->ProgressData().totalcompleteddailywords();
}

// Gives a writable reference into the saved progress, and the protobuf accessor creates the
// message if it is absent. Changes made through it reach storage with SaveProgress.
pb::DailyProgressData& DailyService::Daily() const {
    return *_progressDataService->ProgressData().mutable_dailyprogressdata();
}

// ---- The chosen date for the daily game -------------------------------------------------------------------

bool DailyService::HasCached(DateTime date) const {
    return _cachedDailyList.dailydata().contains(KeyOf(date));
}

// The pointer leads into the cached list, so it must not be kept across a reload of the list or
// the removal of the entry. It is null for a day that is not cached.
const pb::DailyData* DailyService::Cached(DateTime date) const {
    auto found = _cachedDailyList.dailydata().find(KeyOf(date));
    return found == _cachedDailyList.dailydata().end() ? nullptr : &found->second;
}

const pb::DailyData* DailyService::GetCurrentDailyTheme() const {
    return Cached(_chosenDate);
}

pb::ThemeLevelProgressData* DailyService::GetCurrentLevelProgressData() {
    return pb::GetLevelProgressDataByDate(Daily(), _chosenDate);
}

std::int32_t DailyService::GetCurrentDailyDateProgress() const {
    return pb::GetProgressByDate(Daily(), _chosenDate);
}

// The number of levels won doubles as the zero-based index of the next one: after 2 wins, level
// index 2 is current. A day without progress starts at 0.
std::int32_t DailyService::LevelIndexOf(DateTime date) const {
    const std::int32_t progress = pb::GetProgressByDate(Daily(), date);
    return progress < 0 ? 0 : progress;
}

const pb::ThemeLevel* DailyService::GetCurrentDailyLevel() const {
    const pb::DailyData* daily = Cached(_chosenDate);
    if (!daily)
        return nullptr;
    const std::int32_t index = LevelIndexOf(_chosenDate);
    // A finished day of four levels has index 4, which is past the end and gives null.
    return index < daily->levels_size() ? &daily->levels(index) : nullptr;
}

// Builds a text such as "Mar 5, 2026" from the translated month name.
std::string DailyService::GetCurrentDailyDateTitle() const {
    const DateTime date = CurrentDate();
    // Three characters, not bytes: most languages' month names are not ASCII.
    const std::string shortMonth = engine::ToUtf8(engine::ToUtf16(MonthName(date)).substr(0, 3));
    return shortMonth + " " + std::to_string(date.Day()) + ", " + std::to_string(date.Year());
}

// ---- The window -------------------------------------------------------------------------------------------

void DailyService::OpenDailyWindow(std::function<void()> openMainMenu, bool needToAnimate,
                                   bool isBackFromDailyGameplay) {
    _serverRequestPaths.clear();
    IDailyWindow* window = _screens->GetDailyWindow();
    // Tested before anything of an earlier opening is detached, so its callback and subscriptions
    // stay as they were when no window can be had.
    if (!window) {
        engine::Log::Error("[DailyService] The daily window has no template");
        return;
    }
    DetachWindow();
    _openMainMenuAction = std::move(openMainMenu);
    _dailyWindow = window;
    // The cells of an earlier opening are the window's to drop.
    _chosenDay = nullptr;

    // MinValue means that no day is chosen, as SetChoiceDateToMin leaves it, and the calendar then
    // opens on today's page.
    const DateTime pageDate = _chosenDate == DateTime::MinValue ? DateTime::Today() : _chosenDate.Date();
    std::optional<DailyLevelsPanelData> panel;
    bool isCompleted = false;
    if (isBackFromDailyGameplay) {
        isCompleted = pb::IsDateCompleted(Daily(), _chosenDate);
        const std::int32_t progress = pb::GetProgressByDate(Daily(), _chosenDate);
        panel = DailyLevelsPanelData{progress < 0 ? 0 : progress, _chosenDate, isCompleted};
    }
    // Read again at each opening and before Init, which receives the goals; CompleteDailyLevel and
    // the trophy pop-up use the same list later.
    _trophyGoals = TrophyGoalsOf(RemoteText(kTrophyLevelsKey, kTrophyLevelsDefault));

    window->Init(DailyWindowData{pageDate, DateTime::Today(), &Daily().progressdata(), panel, _trophyGoals,
                                 needToAnimate});
    _screens->ReplaceCurrent(*window);

    // Adds a handler and stores the matching removal, so DetachWindow can undo all of them without
    // knowing the events' types.
    auto listen = [this](auto& event, auto handler) {
        const engine::HandlerId id = event.Add(std::move(handler));
        _windowSubscriptions.push_back([&event, id] { event.Remove(id); });
    };
    listen(window->OnDayChosen(), [this](ICalendarNumberDay* day) { SetCurrentCalendarNumberDay(day); });
    listen(window->OnPlayClicked(), [this] { OnClickDailyPlayButton(); });
    listen(window->OnSettingsClicked(), [this] { OpenSettingsWindow(); });
    listen(window->OnBackClicked(), [this] { OpenMainMenu(); });
    listen(window->OnDestroyed(), [this] { RemoveListeners(); });
    listen(window->OnTrophyClicked(),
           [this](std::int32_t index, DateTime date) { OpenTrophyClaimPopup(index, date); });
    listen(window->OnPlayAudioClick(), [this] { PlayAudioClick(); });
    listen(window->OnAllDaysCompleted(), [this] { SetChoiceDateToMin(); });

    // Comes after the subscriptions, so that a day chosen by this call is heard by
    // SetCurrentCalendarNumberDay.
    window->ChoiceTodayCalendarNumberDay(pageDate, isCompleted);
}

// The stored removals refer to events inside the window, so they have to run while it still
// exists. A second call finds the list empty and does nothing.
void DailyService::DetachWindow() {
    for (const auto& unsubscribe : _windowSubscriptions)
        unsubscribe();
    _windowSubscriptions.clear();
}

// A playable day belongs to the shown month, is not in the future and is not completed. The null
// test must stay first, since the other tests use the cell.
bool DailyService::ValidateCalendarNumberDay(const ICalendarNumberDay* day) const {
    if (!day || day->IsOtherMonth() || day->Date().Date() > DateTime::Today())
        return false;
    const CalendarDayStatus status = day->Status();
    return status == CalendarDayStatus::InProgress || status == CalendarDayStatus::Unlocked ||
           status == CalendarDayStatus::Locked;
}

void DailyService::SetCurrentCalendarNumberDay(ICalendarNumberDay* day) {
    // Choosing the same cell again is ignored; otherwise its running load would be stopped and
    // asked for anew.
    if (!ValidateCalendarNumberDay(day) || day == _chosenDay)
        return;
    if (_chosenDay)
        _chosenDay->SetHighlighted(false);
    // Set before the window is updated, as the progress state and the load below go by the new
    // date.
    _chosenDate = day->Date();
    _chosenDay = day;
    if (_dailyWindow) {
        _dailyWindow->SetCurrentDate(_chosenDate);
        _dailyWindow->SetButtonDescriptionText(GetCurrentDailyDateTitle());
        _dailyWindow->SetIconState(day->Status());
        _dailyWindow->SetProgressState(pb::IsDateWasStarted(Daily(), _chosenDate));
    }
    day->SetHighlighted(true);
    // Has to come before the new load starts, because it stops every registered path and would
    // stop that one too.
    CancelLoadingRequest();
    StartLoadingIfRequiredAsync(_chosenDate).Forget();
}

// Loads the day's document unless a load is registered or the day is cached. A cached day gets a
// check for a newer copy instead.
engine::Task<> DailyService::StartLoadingIfRequiredAsync(DateTime date) {
    if (_serverRequestPaths.contains(date))
        co_return;
    if (const pb::DailyData* cached = Cached(date)) {
        CheckLastUpdatesAsync(*cached, date).Forget();
        co_return;
    }
    std::string path = _levelsDataProvider->GetDailyPath(_featuresStateService->DailyGroup(), date);
    // Registered before the await, so CancelLoadingRequest can find the path and a second call for
    // this day returns early.
    _serverRequestPaths[date] = path;
    auto control = std::make_shared<Orvanta::Core::DataManager::Provider::ServerRequestControl>();
    std::optional<pb::DailyData> document;
    // Holds a failure back until the registry entry is removed; a leftover entry would block later
    // loads of this day.
    std::exception_ptr error;
    try {
        document = co_await _levelsDataProvider->LoadDailyFromServerAsync(path, control);
    } catch (...) {
        error = std::current_exception();
    }
    // Looked up afresh, since OpenDailyWindow may have cleared the map during the await and an
    // iterator from before it would be invalid.
    auto entry = _serverRequestPaths.find(date);
    if (entry != _serverRequestPaths.end() && entry->second == path)
        _serverRequestPaths.erase(entry);
    if (error)
        std::rethrow_exception(error);
    // A load stopped by a change of day gives nothing to keep.
    if (!document || control->ShouldCancel())
        co_return;
    (*_cachedDailyList.mutable_dailydata())[KeyOf(date)] = *document;
    SaveCachedListWithoutWaiting();
    // Raised once the document is in the list, so a listener that starts the game finds it through
    // GetCurrentDailyTheme.
    _onLevelLoaded.Invoke(date, *document);
}

// Takes the document by value, because the entry in the list may change while the check waits for
// the server.
engine::Task<> DailyService::CheckLastUpdatesAsync(DailyData cached, DateTime date) {
    const bool updated = co_await _lastUpdateMergeHelper.CheckLastUpdate(std::move(cached), date);
    if (updated)
        SaveCachedListWithoutWaiting();
}

void DailyService::SaveCachedListWithoutWaiting() {
    _levelsDataProvider->SaveCachedDailyAsync(_cachedDailyList).Forget();
}

// ---- Play -------------------------------------------------------------------------------------------------

void DailyService::OnClickDailyPlayButton() {
    // Also refuses when no day is chosen, since a null cell fails the validation.
    if (!ValidateCalendarNumberDay(_chosenDay) || !GetCurrentLevelProgressData())
        return;
    PlayAudioClick();
    if (_dailyWindow)
        _dailyWindow->SetHideAnimationToPos();
    // Asked for cached days as well, so play does not start offline even when the document is at
    // hand.
    if (!Orvanta::Core::Tools::NetworkConnectionChecker::IsConnected()) {
        _alertPopups->ShowNoInternet(::Client::Scripts::Services::NoInternetPlace::StartDaily);
        return;
    }
    // Progress of 0 or more means the day was unlocked before, so no second ad is shown; a
    // negative value leads to the ad.
    if (pb::GetProgressByDate(Daily(), _chosenDate) >= 0) {
        HandleStartDailyGame();
        return;
    }
    _adsController->ShowRewardedOrInter("daily_unlock", [this](RewardResult result) {
        // Any result other than Canceled unlocks the day.
        if (result != RewardResult::Canceled)
            UnlockChosenDate();
    });
}

// Progress 0 is what CalendarDayStatusOf reads as Unlocked. It is saved before the game starts, so
// the day stays unlocked if play is broken off.
void DailyService::UnlockChosenDate() {
    pb::AddInProgressDate(Daily(), _chosenDate, 0);
    _progressDataService->SaveProgress();
    if (_dailyWindow) {
        _dailyWindow->UpdateCalendarDayStatus(_chosenDate);
        _dailyWindow->SetIconState(CalendarDayStatus::Unlocked);
    }
    HandleStartDailyGame();
    _onDailyDateChanged.Invoke(_chosenDate, 0);
}

void DailyService::HandleStartDailyGame() {
    if (HasCached(_chosenDate))
        StartGame();
    else
        EnableButtonLoaderAndStartTimer();
}

// Stopping the requests also clears the load handler and the timer through ResetLoader, so neither
// can act once the game is running.
void DailyService::StartGame() {
    CancelLoadingRequest();
    const pb::ThemeLevelProgressData* level = GetCurrentLevelProgressData();
    // The flag is true for a level not yet started, and also when the day has no level progress.
    _screens->StartDailyGame(!(level && level->wasstarted()));
}

// Starts no load itself: it waits for the one begun when the day was chosen, and
// OnLevelLoadedHandler goes on from there.
void DailyService::EnableButtonLoaderAndStartTimer() {
    if (_dailyWindow) {
        _dailyWindow->SetStartButtonInteractable(false);
        _dailyWindow->SetButtonLoaderVisible(true);
    }
    // The stored ids keep a second press from adding the handlers twice, while the counter below
    // starts over each time.
    if (!_levelLoadedHandler)
        _levelLoadedHandler = _onLevelLoaded.Add(
            [this](DateTime date, const DailyData& document) { OnLevelLoadedHandler(date, document); });
    _loadingCounter = LOADING_TICKS;
    if (!_tickHandler)
        _tickHandler = MainTimer::EverySecondTime().Add([this] { CheckLoadingTimeAndShowPopup(); });
}

void DailyService::CheckLoadingTimeAndShowPopup() {
    // Counts down before testing: from 3, the ticks give 2, 1 and 0, and the third one opens the
    // pop-up.
    if (--_loadingCounter > 0)
        return;
    if (_tickHandler)
        MainTimer::EverySecondTime().Remove(*_tickHandler);
    // Just the timer ends here. The load handler stays, so a document that arrives late still
    // closes the pop-up and can start the game.
    _tickHandler.reset();
    if (_dailyWindow)
        _dailyWindow->SetButtonLoaderVisible(false);
    _alertPopups->ShowLoadingLevelsPopup(::Client::Scripts::Services::NoInternetPlace::StartDaily, [this] {
        if (_dailyWindow)
            _dailyWindow->EnableButtonLoader();
    });
}

// Serves a single document and then removes itself. If the timer is still running, StartGame ends
// it by way of CancelLoadingRequest.
void DailyService::OnLevelLoadedHandler(DateTime date, const DailyData&) {
    _screens->CloseLoadingLevelPopup();
    if (_levelLoadedHandler)
        _onLevelLoaded.Remove(*_levelLoadedHandler);
    _levelLoadedHandler.reset();
    // A document for a day other than the chosen one must not start the game, which would run on
    // the wrong date.
    if (date == _chosenDate)
        StartGame();
}

// Asks the loads to stop but leaves the map alone; each load removes its own entry when it
// returns.
void DailyService::CancelLoadingRequest() {
    for (const auto& [date, path] : _serverRequestPaths)
        _levelsDataProvider->StopLoadingJsonForServersAll(path);
    ResetLoader();
}

void DailyService::ResetLoader() {
    if (_levelLoadedHandler)
        _onLevelLoaded.Remove(*_levelLoadedHandler);
    _levelLoadedHandler.reset();
    if (_tickHandler)
        MainTimer::EverySecondTime().Remove(*_tickHandler);
    _tickHandler.reset();
    if (_dailyWindow)
        _dailyWindow->EnableButtonLoader();
}

// ---- A won level and the trophies -------------------------------------------------------------------------

void DailyService::CompleteDailyLevel(std::int32_t countOfWordsInLevel) {
    pb::DailyProgressData& daily = Daily();
    const std::int32_t progress = pb::UpProgressByDate(daily, _chosenDate);
    // The fourth win completes the day, while the first three reset the level progress for the
    // next level.
    if (progress == 4)
        pb::AddCompletedDate(daily, _chosenDate);
    else
        pb::ResetLevelProgress(daily, _chosenDate);

    // Counted after the progress went up, so this win is included. The exact match reports a goal
    // when it is reached: with goals 10, 40 and 70, a count of 40 sends trophy 2, and 41 sends
    // nothing.
    const std::int32_t count = pb::GetCountOfCompletedLevelsThisMonth(daily, _chosenDate);
    for (size_t i = 0; i < _trophyGoals.size(); ++i)
        if (_trophyGoals[i] == count) {
            _windowsAnalyticsService->SendTrophyAchieved(static_cast<std::int32_t>(i + 1), _chosenDate.Month());
            break;
        }

    // The totals are changed and saved before the event below, so its listeners read values that
    // include this level.
    pb::ProgressData& progressData = _progressDataService->ProgressData();
    progressData.set_totalcompleteddailylevels(progressData.totalcompleteddailylevels() + 1);
    progressData.set_totalcompleteddailywords(progressData.totalcompleteddailywords() + countOfWordsInLevel);
    _progressDataService->SaveProgress();
    _userDataService->CompletedLevelsCountAdd(1);
    _onDailyLevelComplete.Invoke(_chosenDate, progress);
}

// Picks one of three plural forms by the last digits: 21 takes "trophy_levels", 22 takes
// "trophy_levels_1", and 10, 11 and 12 take "trophy_levels_2". The tests on n % 100 keep 11 to 14
// out of the first two forms, also for 111 or 112.
std::string DailyService::TrophyLevelsKey(std::int32_t levelsCount) {
    const std::int32_t n = std::abs(levelsCount);
    if (n % 10 == 1 && n % 100 != 11)
        return "trophy_levels";
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
        return "trophy_levels_1";
    return "trophy_levels_2";
}

// Formats in two steps: the number goes into its plural form, and that phrase goes into the full
// sentence with the month.
std::string DailyService::GetTrophyDescription(std::int32_t levelsCount, DateTime date) {
    const std::string count = engine::Format(Translate(TrophyLevelsKey(levelsCount)), levelsCount);
    return engine::Format(Translate("trophy_text"), count, MonthName(date));
}

// Reads the comma-separated integers and leaves out each piece that is not a whole number, so "10,
// x,70" gives 10 and 70.
std::vector<std::int32_t> DailyService::ParseGoals(std::string_view text) {
    std::vector<std::int32_t> goals;
    if (Trim(text).empty())
        return goals;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further comma the piece runs to the end of the text, and start then moves past
        // the size, which ends the loop.
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string piece = Trim(text.substr(start, comma - start));
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(piece.c_str(), &end, 10);
        // The end pointer refuses trailing characters as in "40a", errno catches values too large
        // for long, and the range test covers platforms where long is wider than 32 bits.
        if (!piece.empty() && end == piece.c_str() + piece.size() && errno == 0 && value >= INT32_MIN &&
            value <= INT32_MAX)
            goals.push_back(static_cast<std::int32_t>(value));
        start = comma + 1;
    }
    return goals;
}

std::vector<std::int32_t> DailyService::TrophyGoalsOf(std::string_view text) {
    std::vector<std::int32_t> goals = ParseGoals(text);
    // The number of goals is tested first, so a short list does not reach the indexes. Equal
    // neighbours such as 10,10,70 are refused too, as one count would match two goals.
    const bool usable = goals.size() == TROPHY_GOALS_DEFAULT.size() && goals[0] > 0 && goals[0] < goals[1] &&
                        goals[1] < goals[2];
    if (usable)
        return goals;
    engine::Log::Warning("[DailyService] The trophy goals \"" + std::string(text) +
                         "\" are not three ascending positive numbers; the default goals stand");
    return TROPHY_GOALS_DEFAULT;
}

void DailyService::OpenTrophyClaimPopup(std::int32_t index, DateTime date) {
    // The negative test has to precede the cast, which would turn -1 into a huge size.
    if (index < 0 || static_cast<size_t>(index) >= _trophyGoals.size())
        return;
    std::shared_ptr<engine::ui::Sprite> icon = _dailyWindow ? _dailyWindow->TrophyIcon(index) : nullptr;
    _screens->OpenTrophyClaimPopup(
        std::move(icon), GetTrophyDescription(_trophyGoals[static_cast<size_t>(index)], date),
        [this](const std::string& soundId) { PlayAudioClick(soundId); },
        [this, index, date] {
            // Analytics counts trophies from 1, whereas the saved progress keeps the zero-based
            // index. The claim is saved before the trophies bar and the listeners are told.
            _windowsAnalyticsService->SendTrophyClaimed(index + 1, date.Month());
            pb::AddReceivedTrophy(Daily(), date, index);
            _progressDataService->SaveProgress();
            if (_dailyWindow)
                _dailyWindow->UpdateTrophiesBar();
            _onClaimedTrophy.Invoke(date);
        });
}

// ---- Small handlers ---------------------------------------------------------------------------------------

void DailyService::OpenMainMenu() {
    PlayAudioClick();
    if (_openMainMenuAction)
        _openMainMenuAction();
    CancelLoadingRequest();
    _screens->CloseDailyWindow();
    _adsController->ShowInterstitial("main", nullptr, false);
}

void DailyService::OpenSettingsWindow() {
    PlayAudioClick();
    // The settings service is held weakly; if it is gone, the click has no effect beyond its
    // sound.
    if (std::shared_ptr<ISettingsService> settings = _settingsService.lock())
        settings->OpenSettingsWindow(::Client::Scripts::Data::Place::Daily);
}

void DailyService::PlayAudioClick(const std::string& soundId) {
    if (_audioManager && _audioManager->Sfx())
        _audioManager->Sfx()->Play(soundId, 1, 1, true);
}

// Leaves no day chosen: Play is refused until a cell is picked, and the next opening falls back to
// today's page.
void DailyService::SetChoiceDateToMin() {
    _chosenDate = DateTime::MinValue;
    if (_dailyWindow)
        _dailyWindow->SetCurrentDate(_chosenDate);
    _chosenDay = nullptr;
}

void DailyService::RemoveListeners() {
    DetachWindow();
    _openMainMenuAction = nullptr;
    _chosenDay = nullptr;
    // Cleared before ResetLoader, which would otherwise call into the window that is being
    // destroyed.
    _dailyWindow = nullptr;
    ResetLoader();
}

// ---- Newer copies -----------------------------------------------------------------------------------------

void DailyService::UpdateItem(const DailyData& newData, DateTime date) {
    auto& list = *_cachedDailyList.mutable_dailydata();
    auto found = list.find(KeyOf(date));
    // Replaces an existing entry but adds none, so a day that has left the list stays out.
    if (found == list.end())
        return;
    found->second = newData;
    SaveCachedListWithoutWaiting();
}

void DailyService::OnUpdateItem(const DailyData& newData, DateTime date) {
    // A copy: the in-level handlers replace the cached document while it is compared.
    const DailyData* cached = Cached(date);
    if (!cached)
        return;
    const DailyData old = *cached;
    // The level index comes from the saved progress of the checked date, which need not be the
    // chosen one.
    _lastUpdateMergeHelper.CheckInProcessLevelChanges(old, newData, date, LevelIndexOf(date));
}

void DailyService::OnQuestionWasChangedInCurrentLevel(const DailyData& newData, DateTime date) {
    UpdateItem(newData, date);
    const std::int32_t index = LevelIndexOf(date);
    // A finished day has an index past its last level, so the copy is stored but no event is
    // raised.
    if (index < newData.levels_size())
        _onQuestionWasChangedInProcess.Invoke(newData.levels(index).words());
}

// The level's progress is reset and saved before the event, so listeners that read it find the
// reset state along with the new solution.
void DailyService::OnSolutionWasChangedInCurrentLevel(const DailyData& newData, DateTime date) {
    pb::ResetLevelProgress(Daily(), date);
    _progressDataService->SaveProgress();
    UpdateItem(newData, date);
    const std::int32_t index = LevelIndexOf(date);
    if (index < newData.levels_size())
        _onSolutionWasChangedInProcess.Invoke(newData.levels(index).solution());
}

}  // namespace Client::Scripts::DataManger::Services
