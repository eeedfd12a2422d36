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

// Finds out whether the content servers hold a newer copy of a cached theme (its "lastupdate" stamp strictly
// later, in UTC), fetches that copy, and tells whether the change touches the level being played. The caller
// applies the copy through the in-level events. One check per theme at a time; a check's entry in the request
// registry leaves it however the step ends, so a failing server never blocks later checks. Main thread only.
class ThemesLastUpdateMergeHelper final : public ALastUpdateMergeHelper<com::orvanta::quintavo::ThemeData> {
  public:
    using ThemeData = com::orvanta::quintavo::ThemeData;
    explicit ThemesLastUpdateMergeHelper(
        std::shared_ptr<Client::DataManger::AppDataProvider::LevelsDataProvider> levelsDataProvider);

    // True when a newer copy came (OnUpdateItem was raised with it); false when none, when the theme is
    // being checked already, or when the check was stopped. A failing server step reaches the caller.
    engine::Task<bool> CheckThemeLastUpdate(ThemeData cached);
    // Compares the levels of two copies of a theme and raises the in-level events for the current level.
    void CheckInProcessThemeLevelChanges(const ThemeData& oldData, const ThemeData& newData,
                                         int currentLevelIndex);

    engine::Event<const ThemeData&>& OnUpdateItem() { return _onUpdateItem; }
    engine::Event<const ThemeData&>& OnSolutionWasChangedInCurrentLevel() {
        return _onSolutionWasChangedInCurrentLevel;
    }
    engine::Event<const ThemeData&>& OnQuestionWasChangedInCurrentLevel() {
        return _onQuestionWasChangedInCurrentLevel;
    }

    // The cached copy's stamp as a UTC time; the smallest time when it has none.
    static engine::DateTime LastUpdateOf(const ThemeData& theme);

  private:
    engine::Task<bool> CheckLastUpdate(ThemeData cached);
    engine::Task<engine::DateTime> GetLevelLastUpdateFromServerAsync(std::string path, ControlPtr control);
    engine::Task<std::optional<ThemeData>> GetLevelFromServerAsync(std::string path, std::string groupKey,
                                                                   ControlPtr control);
    void CheckInProcessLevelChanges(const ThemeData& oldData, const ThemeData& newData,
                                    int currentLevelIndex);
    engine::Event<const ThemeData&> _onUpdateItem;
    engine::Event<const ThemeData&> _onSolutionWasChangedInCurrentLevel;
    engine::Event<const ThemeData&> _onQuestionWasChangedInCurrentLevel;
};

}  // namespace Client::Scripts::DataManger
