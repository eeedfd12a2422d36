#include "app/analytics/CpaConditionMetAnalyticsService.h"

#include <string>

#include "engine/log/Log.h"

namespace Client::Analytics {

void CpaConditionMetAnalyticsService::LevelCompleted() {
    ++_levelsCompletedInThisRun;
    engine::Log::Info("[CpaConditionMetAnalyticsService] Level completed (" +
                      std::to_string(_levelsCompletedInThisRun) + " in this run)");
}

}  // namespace Client::Analytics
