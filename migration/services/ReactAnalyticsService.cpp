#include "migration/services/ReactAnalyticsService.h"

#include "platform/analytics/AnalyticsManager.h"

namespace Client::Scripts::React::Services {

using Orvanta::Analytics::AnalyticPlatforms;
using Orvanta::Analytics::AnalyticsManager;

void ReactAnalyticsService::StartMigrationProgress() {
    AnalyticsManager::LogEvent(MIGRATION_START, AnalyticPlatforms::Firebase, false);
}

void ReactAnalyticsService::FinishMigrationProgress() {
    AnalyticsManager::LogEvent(MIGRATION_END, AnalyticPlatforms::Firebase, false);
}

}  // namespace Client::Scripts::React::Services
