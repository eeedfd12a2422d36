#include "services/themes/ThemesLastUpdateMergeHelper.h"

#include <exception>
#include <utility>

#include "engine/time/TimestampConversion.h"

namespace Client::Scripts::DataManger {

namespace pb = com::orvanta::quintavo;
using Orvanta::Core::DataManager::Provider::ServerRequestControl;

ThemesLastUpdateMergeHelper::ThemesLastUpdateMergeHelper(
    std::shared_ptr<Client::DataManger::AppDataProvider::LevelsDataProvider> levelsDataProvider)
    : ALastUpdateMergeHelper(std::move(levelsDataProvider)) {}

engine::DateTime ThemesLastUpdateMergeHelper::LastUpdateOf(const ThemeData& theme) {
    if (!theme.has_lastupdate())
        return engine::DateTime::MinValue;
    return engine::FromTimestamp(theme.lastupdate());
}

engine::Task<bool> ThemesLastUpdateMergeHelper::CheckThemeLastUpdate(ThemeData cached) {
    co_return co_await CheckLastUpdate(std::move(cached));
}

engine::Task<bool> ThemesLastUpdateMergeHelper::CheckLastUpdate(ThemeData cached) {
    const std::int64_t key = cached.key();
    if (ServerRequestPaths.contains(key))
        co_return false;
    const engine::DateTime cachedTime = LastUpdateOf(cached).ToUniversalTime();

    auto stampControl = std::make_shared<ServerRequestControl>();
    std::string stampPath = LevelsDataProvider->GetThemeLastUpdatePath(GroupKey, key);
    RemoveAndCancelDuplicateIfRequired(key, stampPath);
    _stepControls[key] = stampControl;
    engine::DateTime serverTime;
    std::exception_ptr error;
    try {
        serverTime = co_await GetLevelLastUpdateFromServerAsync(stampPath, stampControl);
    } catch (...) {
        error = std::current_exception();
    }
    EndStep(key, stampPath, stampControl);
    if (error)
        std::rethrow_exception(error);
    if (stampControl->ShouldCancel() || serverTime.ToUniversalTime() <= cachedTime)
        co_return false;

    auto themeControl = std::make_shared<ServerRequestControl>();
    std::string themePath = LevelsDataProvider->GetPathForUniqueTheme(GroupKey, key);
    RemoveAndCancelDuplicateIfRequired(key, themePath);
    _stepControls[key] = themeControl;
    std::optional<ThemeData> theme;
    try {
        theme = co_await GetLevelFromServerAsync(themePath, GroupKey, themeControl);
    } catch (...) {
        error = std::current_exception();
    }
    EndStep(key, themePath, themeControl);
    if (error)
        std::rethrow_exception(error);
    if (!theme || themeControl->ShouldCancel() || LastUpdateOf(*theme).ToUniversalTime() <= cachedTime)
        co_return false;
    _onUpdateItem.Invoke(*theme);
    co_return true;
}

void ThemesLastUpdateMergeHelper::EndStep(std::int64_t key, const std::string& path,
                                          const ControlPtr& control) {
    auto step = _stepControls.find(key);
    if (step == _stepControls.end() || step->second != control)
        return;
    _stepControls.erase(step);
    auto entry = ServerRequestPaths.find(key);
    if (entry != ServerRequestPaths.end() && entry->second == path)
        ServerRequestPaths.erase(entry);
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
    if (oldData.levels_size() != newData.levels_size())
        return;
    for (int i = 0; i < oldData.levels_size(); ++i) {
        const pb::ThemeLevel& oldLevel = oldData.levels(i);
        const pb::ThemeLevel& newLevel = newData.levels(i);
        if (oldLevel.words_size() != newLevel.words_size())
            return;
        if (i != currentLevelIndex)
            continue;
        if (oldLevel.solution() != newLevel.solution()) {
            _onSolutionWasChangedInCurrentLevel.Invoke(newData);
            continue;
        }
        for (int j = 0; j < oldLevel.words_size(); ++j)
            if (oldLevel.words(j).question() != newLevel.words(j).question())
                _onQuestionWasChangedInCurrentLevel.Invoke(newData);
    }
}

}  // namespace Client::Scripts::DataManger
