#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Levels.pb.h"
#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"
#include "services/providers/ALastUpdateMergeHelper.h"

namespace Client::Scripts::DataManger {

// Finds out whether the content servers hold a newer copy of a cached daily puzzle (its "lastupdate" stamp
// strictly later, in UTC), fetches that copy, and tells whether the change touches the level being played.
// The caller applies the copy through the events, each with the newer copy and the date the check was
// started for. One check per puzzle at a time (keyed by its day in Unix seconds); a step's entry leaves the
// registry however the step ends, so one network error does not stop that puzzle's checks for the run.
// Main thread only.
class DailyLastUpdateMergeHelper final : public ALastUpdateMergeHelper<com::orvanta::quintavo::DailyData> {
  public:
    using DailyData = com::orvanta::quintavo::DailyData;

    explicit DailyLastUpdateMergeHelper(
        std::shared_ptr<Client::DataManger::AppDataProvider::LevelsDataProvider> levelsDataProvider);

    // True when a newer copy came (OnUpdateItem was raised with it); false when none, when the puzzle is
    // being checked already, or when the check was stopped. A failing server step reaches the caller.
    engine::Task<bool> CheckLastUpdate(DailyData cached, engine::DateTime chosenDate);
    // Compares the levels of two copies and raises the in-level events for the current level.
    void CheckInProcessLevelChanges(const DailyData& oldData, const DailyData& newData, engine::DateTime date,
                                    int currentLevelIndex);

    engine::Event<const DailyData&, engine::DateTime>& OnUpdateItem() { return _onUpdateItem; }
    engine::Event<const DailyData&, engine::DateTime>& OnSolutionWasChangedInCurrentLevel() {
        return _onSolutionWasChangedInCurrentLevel;
    }
    engine::Event<const DailyData&, engine::DateTime>& OnQuestionWasChangedInCurrentLevel() {
        return _onQuestionWasChangedInCurrentLevel;
    }
    bool IsChecking(const DailyData& daily) const { return ServerRequestPaths.contains(KeyOf(daily)); }

    // The copy's stamp as a UTC time; the smallest time when it has none.
    static engine::DateTime LastUpdateOf(const DailyData& daily);
    // The registry key of a puzzle: its day in whole seconds since 1970 (UTC).
    static std::int64_t KeyOf(const DailyData& daily) { return daily.key().seconds(); }

  private:
    engine::Event<const DailyData&, engine::DateTime> _onUpdateItem;
    engine::Event<const DailyData&, engine::DateTime> _onSolutionWasChangedInCurrentLevel;
    engine::Event<const DailyData&, engine::DateTime> _onQuestionWasChangedInCurrentLevel;
};

}  // namespace Client::Scripts::DataManger
