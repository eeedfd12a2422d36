/*
 * Checks a cached daily puzzle against the server in two steps: first its stamp, then, if that is
 * later, the whole document. Both steps run under the puzzle's key, and a document that passes
 * goes out through an event before the check returns true. A handler of that event can then call
 * CheckInProcessLevelChanges, which compares two copies without any request.
 */
#include "services/daily/DailyLastUpdateMergeHelper.h"

#include <utility>

#include "engine/time/TimestampConversion.h"

namespace Client::Scripts::DataManger {

DailyLastUpdateMergeHelper::DailyLastUpdateMergeHelper(
    std::shared_ptr<Client::DataManger::AppDataProvider::LevelsDataProvider> levelsDataProvider)
    : ALastUpdateMergeHelper(std::move(levelsDataProvider)) {}

engine::DateTime DailyLastUpdateMergeHelper::LastUpdateOf(const DailyData& daily) {
    // The smallest time makes any real server stamp count as later.
    if (!daily.has_lastupdate())
        return engine::DateTime::MinValue;
    return engine::FromTimestamp(daily.lastupdate());
}

engine::Task<bool> DailyLastUpdateMergeHelper::CheckLastUpdate(DailyData cached, engine::DateTime chosenDate) {
    const std::int64_t key = KeyOf(cached);
    if (ServerRequestPaths.contains(key))
        co_return false;
    const engine::DateTime cachedTime = LastUpdateOf(cached).ToUniversalTime();

    StepResult<engine::DateTime> stamp = co_await RunStep<engine::DateTime>(
        key, LevelsDataProvider->GetDailyLastUpdatePath(GroupKey, engine::FromTimestamp(cached.key())),
        [this](std::string path, ControlPtr control) {
            return LevelsDataProvider->GetDailyLastUpdateFromServerAsync(std::move(path), std::move(control));
        });
    // An equal stamp ends the check here, which spares the document request.
    if (stamp.control->ShouldCancel() || stamp.value.ToUniversalTime() <= cachedTime)
        co_return false;

    StepResult<std::optional<DailyData>> daily = co_await RunStep<std::optional<DailyData>>(
        key, LevelsDataProvider->GetDailyPath(GroupKey, chosenDate),
        [this](std::string path, ControlPtr control) {
            return LevelsDataProvider->LoadDailyFromServerAsync(std::move(path), std::move(control));
        });
    // The copy's own stamp is tested too: with 5000 cached and a server stamp of 9000, a fetched
    // copy still stamped 5000 is refused.
    if (!daily.value || daily.control->ShouldCancel() ||
        LastUpdateOf(*daily.value).ToUniversalTime() <= cachedTime)
        co_return false;
    _onUpdateItem.Invoke(*daily.value, chosenDate);
    co_return true;
}

void DailyLastUpdateMergeHelper::CheckInProcessLevelChanges(const DailyData& oldData, const DailyData& newData,
                                                            engine::DateTime date, int currentLevelIndex) {
    CompareCurrentLevel(
        oldData.levels(), newData.levels(), currentLevelIndex,
        [&] { _onSolutionWasChangedInCurrentLevel.Invoke(newData, date); },
        [&] { _onQuestionWasChangedInCurrentLevel.Invoke(newData, date); });
}

}  // namespace Client::Scripts::DataManger
