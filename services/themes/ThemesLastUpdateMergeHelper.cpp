/*
 * Checks a cached theme against the content servers in two steps, first the small stamp and then,
 * if that is later, the theme document itself. CheckThemeLastUpdate passes its copy to
 * CheckLastUpdate, which runs each request through the base class's RunStep under the theme's key
 * and raises the update event just before it answers true. A separate synchronous path hands the
 * levels of two copies to CompareCurrentLevel, whose callbacks raise the in-level events with the
 * whole newer theme.
 */
#include "services/themes/ThemesLastUpdateMergeHelper.h"

#include <utility>

#include "engine/time/TimestampConversion.h"

namespace Client::Scripts::DataManger {


ThemesLastUpdateMergeHelper::ThemesLastUpdateMergeHelper(
    std::shared_ptr<Client::DataManger::AppDataProvider::LevelsDataProvider> levelsDataProvider)
    : ALastUpdateMergeHelper(std::move(levelsDataProvider)) {}

// A theme without a stamp gets the minimum time, so a stamped server copy later than that minimum
// counts as newer than it. CheckLastUpdate converts each result to UTC before it compares, so the
// two sides share one time base.
engine::DateTime ThemesLastUpdateMergeHelper::LastUpdateOf(const ThemeData& theme) {
    if (!theme.has_lastupdate())
        return engine::DateTime::MinValue;
    return engine::FromTimestamp(theme.lastupdate());
}

// The theme is taken by value because the check suspends while the servers answer, and a reference
// to the caller's copy might not last that long.
engine::Task<bool> ThemesLastUpdateMergeHelper::CheckThemeLastUpdate(ThemeData cached) {
    co_return co_await CheckLastUpdate(std::move(cached));
}

engine::Task<bool> ThemesLastUpdateMergeHelper::CheckLastUpdate(ThemeData cached) {
    const std::int64_t key = cached.key();
    // Tested before the first await, so a repeated call for a theme in flight ends at once with
    // false and sends no request.
    if (ServerRequestPaths.contains(key))
        co_return false;
    // Both steps below measure against this one time, so the fetched copy has to beat the cached
    // one and not the stamp.
    const engine::DateTime cachedTime = LastUpdateOf(cached).ToUniversalTime();

    StepResult<engine::DateTime> stamp = co_await RunStep<engine::DateTime>(
        key, LevelsDataProvider->GetThemeLastUpdatePath(GroupKey, key),
        [this](std::string path, ControlPtr control) {
            return GetLevelLastUpdateFromServerAsync(std::move(path), std::move(control));
        });
    // An equal stamp stops here: with a cached stamp of 5000, a server stamp of 5000 answers false
    // and 5001 goes on to the fetch.
    if (stamp.control->ShouldCancel() || stamp.value.ToUniversalTime() <= cachedTime)
        co_return false;

    StepResult<std::optional<ThemeData>> theme = co_await RunStep<std::optional<ThemeData>>(
        key, LevelsDataProvider->GetPathForUniqueTheme(GroupKey, key),
        [this](std::string path, ControlPtr control) {
            return GetLevelFromServerAsync(std::move(path), GroupKey, std::move(control));
        });
    // The empty result is ruled out first, since the last test dereferences it. The copy's own
    // stamp is compared again because the stamp request may promise more than the document holds:
    // a stamp of 9000 with a copy stamped 5000 still answers false.
    if (!theme.value || theme.control->ShouldCancel() ||
        LastUpdateOf(*theme.value).ToUniversalTime() <= cachedTime)
        co_return false;
    _onUpdateItem.Invoke(*theme.value);
    co_return true;
}

engine::Task<engine::DateTime> ThemesLastUpdateMergeHelper::GetLevelLastUpdateFromServerAsync(
    std::string path, ControlPtr control) {
    co_return co_await LevelsDataProvider->GetThemeLastUpdateFromServerAsync(std::move(path),
                                                                             std::move(control));
}

engine::Task<std::optional<ThemesLastUpdateMergeHelper::ThemeData>>
ThemesLastUpdateMergeHelper::GetLevelFromServerAsync(std::string path, std::string groupKey,
                                                     ControlPtr control) {
    co_return co_await LevelsDataProvider->LoadThemeFromServerAsync(std::move(path), std::move(groupKey),
                                                                    std::move(control));
}

void ThemesLastUpdateMergeHelper::CheckInProcessThemeLevelChanges(const ThemeData& oldData,
                                                                  const ThemeData& newData,
                                                                  int currentLevelIndex) {
    CheckInProcessLevelChanges(oldData, newData, currentLevelIndex);
}

void ThemesLastUpdateMergeHelper::CheckInProcessLevelChanges(const ThemeData& oldData,
                                                             const ThemeData& newData,
                                                             int currentLevelIndex) {
    // The callbacks capture newData by reference, so they may run only while this call lasts.
    CompareCurrentLevel(
        oldData.levels(), newData.levels(), currentLevelIndex,
        [&] { _onSolutionWasChangedInCurrentLevel.Invoke(newData); },
        [&] { _onQuestionWasChangedInCurrentLevel.Invoke(newData); });
}

}  // namespace Client::Scripts::DataManger
