#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "CpaAnalyticsData.pb.h"
#include "engine/json/JsonRecord.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"
#include "gametools/ADefaultAnalyticsService.h"
#include "services/themes/ICpaConditionMetAnalyticsService.h"

namespace Client::Analytics {

// The attribution event "cpa_condition_met", once per installation, to Firebase and Adjust without the
// default parameters: sent when the player has been active on CountActiveDay consecutive UTC days, a day
// counting once CountActiveGameStart levels were completed on it. The counters live in
// "LocalContainer/cache/cpa_condition_met_data.bin"; the thresholds come from the remote key
// "cpaConditionMet". A threshold reached or passed counts, so lowering one remotely never strands the count.
// Inert once the event's preference exists. Main thread only.
class CpaConditionMetAnalyticsService final
    : public Scripts::Analytics::Services::ADefaultAnalyticsService,
      public Scripts::DataManger::Services::ICpaConditionMetAnalyticsService,
      public std::enable_shared_from_this<CpaConditionMetAnalyticsService> {
  public:
    using Interfaces = std::tuple<Scripts::DataManger::Services::ICpaConditionMetAnalyticsService>;

    static constexpr const char* FILE_NAME = "cpa_condition_met_data.bin";

    struct CpaConfig {
        std::int32_t CountActiveDay = 4;
        std::int32_t CountActiveGameStart = 2;

        bool operator==(const CpaConfig&) const = default;
        static constexpr auto JsonFields() {
            using engine::json::Field;
            return std::tuple{Field{"count_active_day", &CpaConfig::CountActiveDay},
                              Field{"count_active_game_start", &CpaConfig::CountActiveGameStart}};
        }
    };

    // Reloads the counters, starts a new day or breaks the run as the UTC date says, and reads the
    // thresholds. Run at start-up and at each new session, nobody waiting.
    engine::Task<> LoadAsync();
    // A level of a theme was completed.
    void LevelCompleted() override;
    // After a remote fetch: the thresholds are read again.
    void FetchAndReloadIfChanged(bool fetched);

    // The thresholds of the remote text; the defaults (4 days, 2 levels) for a blank text, one that is not
    // JSON or one of the wrong shape.
    static CpaConfig ParseConfig(const std::string& raw);
    static std::string FilePath();

    const CpaConfig& Config() const { return _config; }
    const com::orvanta::quintavo::CpaAnalyticsData& Data() const { return _data; }
    bool IsCompleted() const { return _isCompleted; }

  private:
    void CheckNewDay();
    void Save();
    static CpaConfig RemoteThresholds();

    com::orvanta::quintavo::CpaAnalyticsData _data;
    CpaConfig _config;
    bool _isCompleted = false;
};

}  // namespace Client::Analytics
