#pragma once

#include <cstdint>
#include <tuple>

#include "services/themes/ICpaConditionMetAnalyticsService.h"

namespace Client::Analytics {

// The engaged-player condition's counter of completed levels. Until the condition's days, thresholds and
// saved counters are built, it only logs and counts the levels it is told of in this run; it sends nothing.
class CpaConditionMetAnalyticsService final
    : public Scripts::DataManger::Services::ICpaConditionMetAnalyticsService {
  public:
    using Interfaces = std::tuple<Scripts::DataManger::Services::ICpaConditionMetAnalyticsService>;

    // Logs "[CpaConditionMetAnalyticsService] Level completed (<count> in this run)" at the info level.
    void LevelCompleted() override;
    std::int32_t LevelsCompletedInThisRun() const { return _levelsCompletedInThisRun; }

  private:
    std::int32_t _levelsCompletedInThisRun = 0;
};

}  // namespace Client::Analytics
