/*
 * Holds the progress of one language in memory, loads and saves it through the provider, and
 * advances the theme and level indexes. LoadDataAsync has to finish first, because access before a
 * load throws. Loading also repairs a negative loading index, starts the same repair for the other
 * languages without waiting for it, and drops a daily challenge that is not from today. The
 * methods that complete a level or theme change memory only, so their caller has to save.
 */
#include "services/progress/ProgressDataService.h"

#include <exception>
#include <stdexcept>

#include "core/tools/PlayerPrefsExtensions.h"
#include "core/tools/SessionManager.h"
#include "engine/errors/Errors.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/time/DateTime.h"
#include "model/LocalWallTime.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/firebase/CrashlyticsManager.h"
#include "services/providers/LanguageName.h"
#include "services/reload/GlobalReinitService.h"
#include "services/user/BackgroundSave.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::DataManger::Services {
namespace {

using com::orvanta::quintavo::ProgressData;
using Orvanta::Core::Tools::Extensions::PlayerPrefsExtensions;
using Orvanta::Localizations::AppLocalization;

// Entry("German", -2) gives "German:-2".
std::string Entry(const std::string& language, std::int32_t index) {
    return language + ":" + std::to_string(index);
}

// Separators go between entries only: "a:1" and "b:-2" become "a:1 | b:-2", and an empty list
// gives an empty string.
std::string Join(const std::vector<std::string>& entries) {
    std::string joined;
    for (const std::string& entry : entries)
        joined += (joined.empty() ? "" : " | ") + entry;
    return joined;
}

// Serves the failure path, where the id lookup may be the very call that threw; an empty id still
// lets the event go out.
std::string DefaultUserIdOrEmpty() {
    try {
        return Orvanta::Crashlytics::CrashlyticsManager::GetDefaultUserId();
    } catch (const std::exception&) {
        return "";
    }
}

}  // namespace

ProgressDataService::ProgressDataService(std::shared_ptr<ProgressDataProvider> progressDataProvider,
                                         std::shared_ptr<UserDataService> userDataService)
    : _progressDataProvider(std::move(progressDataProvider)), _userDataService(std::move(userDataService)) {}

// The reference is good until the next load, which replaces the whole object, so do not keep it
// across a reload.
ProgressData& ProgressDataService::ProgressData() {
    if (!_progressData)
        throw engine::InvalidOperationError("The progress is read before it was loaded");
    return *_progressData;
}

// Creates the message if it is absent, so even a read through this method makes it count as
// present.
com::orvanta::quintavo::ThemeLevelProgressData& ProgressDataService::CurrentLevelProgressData() {
    return *ProgressData().mutable_currentlevelprogress();
}

// The service must be owned by a shared_ptr, since it registers itself through shared_from_this.
engine::Task<> ProgressDataService::LoadDataAsync() {
    ::Client::Services::Reload::GlobalReinitService::AddReinitableEntity(shared_from_this());
    // Later saves use this stored language, so a language change takes effect here only with the
    // next load.
    _currentLanguage = _userDataService->LevelsLanguage();
    std::optional<com::orvanta::quintavo::ProgressData> loaded =
        co_await _progressDataProvider->LoadProgressAsync(_currentLanguage);
    if (!loaded) {
        loaded.emplace();
        // Only a progress created here gets -1; a loaded one keeps its stored loop index.
        loaded->set_loopindex(-1);
    }
    _progressData = std::make_unique<com::orvanta::quintavo::ProgressData>(std::move(*loaded));
    // These calls create the parts that are missing and leave existing ones as they are. The daily
    // challenge is left out because its presence has a meaning: ClearTempProgressDataIfRequired
    // tests for it.
    _progressData->mutable_dailyprogressdata();
    _progressData->mutable_currentlevelprogress();
    _progressData->mutable_classesprogressdata();
    _progressData->mutable_leaderboarddata();

    // The old negative index has to be carried along, as the field itself reads 0 once repaired.
    std::optional<std::int32_t> negativeIndex = co_await HealCurrentLanguageIndex();
    // Not awaited, so loading does not wait for the files of the other languages.
    EmergencyResetIndexesForOtherLanguagesIfRequired(negativeIndex).Forget();
    ClearTempProgressDataIfRequired();
}

// The argument is not used: the language is read again from the user data.
engine::Task<> ProgressDataService::ReInit(Language) {
    co_await LoadDataAsync();
}

// This is not a coroutine, so with no progress loaded it throws at the call itself and not when
// the task is awaited.
engine::Task<bool> ProgressDataService::SaveProgressDataAsync() {
    return _progressDataProvider->SaveProgressAsync(ProgressData(), _currentLanguage);
}

void ProgressDataService::ClearTempProgressDataIfRequired() {
    com::orvanta::quintavo::ProgressData& progress = ProgressData();
    if (!progress.has_dailychallengeprogress())
        return;
    const auto& daily = progress.dailychallengeprogress();
    // A challenge without a completion day is dropped as well. One last completed on 10 March is
    // kept during that day and cleared on the 11th.
    if (daily.has_lastthemecompletedday() && com::orvanta::quintavo::TimestampToLocalWallTime(
                                                 &daily.lastthemecompletedday()) == engine::DateTime::Today())
        return;
    // Clearing removes the message altogether, so the next call returns early and does not save
    // again.
    progress.clear_dailychallengeprogress();
    SaveProgress();
}

void ProgressDataService::HandleNewDayInRealTime() {
    ClearTempProgressDataIfRequired();
}

// Takes the number of themes already completed today: 0 and 1 give 150, 2 gives 250, and 3 or more
// give 550. Four themes in a day thus add up to 1100.
std::int32_t ProgressDataService::RankPoints(int completedBefore) {
    if (completedBefore <= 1)
        return 150;
    if (completedBefore == 2)
        return 250;
    return 550;
}

void ProgressDataService::CompleteTheme(const com::orvanta::quintavo::ThemeData& theme) {
    com::orvanta::quintavo::ProgressData& progress = ProgressData();
    // Creates the daily record if it was cleared, in which case the count below starts again at 1.
    auto& daily = *progress.mutable_dailychallengeprogress();
    daily.set_todaycompletedthemes(daily.todaycompletedthemes() + 1);
    progress.set_currentthemeindex(progress.currentthemeindex() + 1);
    progress.set_currentthemelevelindex(0);
    *daily.mutable_lastthemecompletedday() =
        com::orvanta::quintavo::LocalDateTimeToTimestamp(engine::DateTime::Today());
    // Counted before the new entry is added. Counted afterwards, the second theme would pass 2 and
    // earn 250 instead of 150.
    const int completedBefore = daily.completedthemes_size();
    auto& completed = *daily.add_completedthemes();
    completed.set_key(theme.key());
    completed.set_name(theme.name());
    completed.set_groupkey(theme.has_groupkey() ? theme.groupkey() : std::string());
    completed.set_rankpoints(RankPoints(completedBefore));
}

// The index is not compared with the number of levels in the theme; CompleteTheme sets it back to
// 0.
void ProgressDataService::CompleteLevel() {
    ProgressData().set_currentthemelevelindex(ProgressData().currentthemelevelindex() + 1);
}

// Moves to the next theme as CompleteTheme does, but records no daily completion and gives no
// points.
void ProgressDataService::EmergencyUpdateThemeIndex() {
    com::orvanta::quintavo::ProgressData& progress = ProgressData();
    progress.set_currentthemelevelindex(0);
    progress.set_currentthemeindex(progress.currentthemeindex() + 1);
}

bool ProgressDataService::WasProgressCurrentLevel() {
    const com::orvanta::quintavo::ProgressData& progress = ProgressData();
    // Presence alone says little, because loading creates this message; the started flag decides.
    return progress.has_currentlevelprogress() && progress.currentlevelprogress().wasstarted();
}

// Returns the negative index it replaced, or nothing if there was none to repair: a stored -2
// becomes 0 and -2 is returned. A failed save throws, and so fails the load that awaits it.
engine::Task<std::optional<std::int32_t>> ProgressDataService::HealCurrentLanguageIndex() {
    const std::int32_t index = ProgressData().themeindexforloading();
    if (index >= 0)
        co_return std::nullopt;
    ProgressData().set_themeindexforloading(0);
    if (!co_await SaveProgressDataAsync())
        throw std::runtime_error("The repaired progress could not be saved to " +
                                 _progressDataProvider->GetProgressSavePath(_currentLanguage));
    co_return index;
}

engine::Task<> ProgressDataService::EmergencyResetIndexesForOtherLanguagesIfRequired(
    std::optional<std::int32_t> currentLanguageNegativeIndex) {
    // The flag is set once every other language has been gone through, so a failed run is tried
    // again on a later load.
    if (PlayerPrefsExtensions::GetBool(INDEXES_HEALED_KEY))
        co_return;
    std::vector<std::string> seen;
    std::vector<std::string> healed;
    const std::string currentKey = AppLocalization::GetLanguageString(_currentLanguage);
    const std::string currentName = ::Client::DataManger::AppDataProvider::LanguageName(_currentLanguage);
    try {
        // Reports the index as it was before the repair; without one, the current value is already
        // the original. The seen list takes every index looked at, the healed list only the
        // negative ones.
        seen.push_back(
            Entry(currentKey, currentLanguageNegativeIndex.value_or(ProgressData().themeindexforloading())));
        if (currentLanguageNegativeIndex)
            healed.push_back(Entry(currentName, *currentLanguageNegativeIndex));
        co_await HealOtherLanguages(seen, healed);
        PlayerPrefsExtensions::SetBool(INDEXES_HEALED_KEY, true);
        if (!healed.empty())
            SendIndexRestored(Orvanta::Crashlytics::CrashlyticsManager::GetDefaultUserId(),
                              currentLanguageNegativeIndex, seen.empty() ? "none" : Join(seen), Join(healed),
                              false);
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is not a failure: it is passed on without an error log or event, and the
        // flag stays unset.
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error(
            std::string("[ProgressDataService] The loading indexes of the other languages could not "
                        "be repaired: ") +
            error.what());
        // The current language was repaired and saved before this task began, so that much can
        // still be reported. The event names it alone, as the lists may have been cut short.
        if (currentLanguageNegativeIndex)
            SendIndexRestored(DefaultUserIdOrEmpty(), currentLanguageNegativeIndex,
                              Entry(currentKey, *currentLanguageNegativeIndex),
                              Entry(currentName, *currentLanguageNegativeIndex), true);
    }
}

engine::Task<> ProgressDataService::HealOtherLanguages(std::vector<std::string>& seen,
                                                       std::vector<std::string>& healed) {
    for (Language language : AppLocalization::SUPPORT_LANGUAGES) {
        if (language == _currentLanguage)
            continue;
        const std::string path = _progressDataProvider->GetProgressSavePath(language);
        // A language without a file has no stored index to repair.
        if (!engine::io::FileExists(path))
            continue;
        // Works on a separate copy, so the progress in memory stays untouched.
        std::optional<com::orvanta::quintavo::ProgressData> progress =
            co_await _progressDataProvider->LoadProgressAsync(language);
        if (!progress)
            continue;
        const std::int32_t index = progress->themeindexforloading();
        seen.push_back(Entry(AppLocalization::GetLanguageString(language), index));
        if (index >= 0)
            continue;
        healed.push_back(Entry(::Client::DataManger::AppDataProvider::LanguageName(language), index));
        progress->set_themeindexforloading(0);
        // Throwing ends the loop. Languages saved before this point stay repaired, so the next run
        // reads 0 for them and does not list them as healed.
        if (!co_await _progressDataProvider->SaveProgressAsync(*progress, language))
            throw std::runtime_error("the repaired progress could not be saved to " + path);
    }
}

void ProgressDataService::SendIndexRestored(const std::string& userId,
                                            std::optional<std::int32_t> negativeIndex,
                                            const std::string& seen, const std::string& healed, bool failed) {
    using Orvanta::Analytics::ParameterValue;
    const com::orvanta::quintavo::ProgressData* progress = _progressData.get();
    // Reads a field through its getter, or gives an empty value when no progress is loaded, where
    // ProgressData() would throw.
    auto ofProgress = [progress](std::int32_t (com::orvanta::quintavo::ProgressData::*field)() const) {
        return progress ? ParameterValue((progress->*field)()) : ParameterValue();
    };
    Orvanta::Analytics::EventParameters parameters;
    parameters.Add("session_id", Orvanta::Core::Tools::SessionManager::SessionID());
    parameters.Add("user_id", userId);
    // Sent as text, so that an empty string can stand for a current language that needed no
    // repair.
    parameters.Add("negative_index_before_reset",
                   negativeIndex ? std::to_string(*negativeIndex) : std::string());
    parameters.Add("current_theme_index",
                   ofProgress(&com::orvanta::quintavo::ProgressData::currentthemeindex));
    parameters.Add("current_theme_level_index",
                   ofProgress(&com::orvanta::quintavo::ProgressData::currentthemelevelindex));
    parameters.Add("loop_index", ofProgress(&com::orvanta::quintavo::ProgressData::loopindex));
    parameters.Add("language_level",
                   ::Client::DataManger::AppDataProvider::LanguageName(AppLocalization::CurrentLanguage()));
    parameters.Add("total_completed_themes_levels",
                   ofProgress(&com::orvanta::quintavo::ProgressData::totalcompletedthemeslevels));
    parameters.Add("total_completed_themes_words",
                   ofProgress(&com::orvanta::quintavo::ProgressData::totalcompletedthemeswords));
    parameters.Add("theme_index_for_loading_by_language", seen);
    parameters.Add("healed_indexes_by_language", healed);
    parameters.Add("other_languages_healing_failed", failed);
    Orvanta::Analytics::AnalyticsManager::LogEvent(INDEX_RESTORED_EVENT, parameters,
                                                   Orvanta::Analytics::AnalyticPlatforms::Firebase);
}

// The caller gets no result; code that must know whether the save succeeded awaits
// SaveProgressDataAsync instead.
void ProgressDataService::SaveProgress() {
    StartBackgroundSave(SaveProgressDataAsync(),
                        _progressDataProvider->GetProgressSavePath(_currentLanguage));
}

}  // namespace Client::Scripts::DataManger::Services
