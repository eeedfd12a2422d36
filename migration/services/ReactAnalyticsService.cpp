/*
 * Sends one event with no parameters of its own to Firebase at each end of a conversion run.
 */
#include "migration/services/ReactAnalyticsService.h"

namespace Client::Scripts::React::Services {

using Orvanta::Analytics::AnalyticPlatforms;

void ReactAnalyticsService::StartMigrationProgress() {
    Send(MIGRATION_START, {}, AnalyticPlatforms::Firebase);
}

void ReactAnalyticsService::FinishMigrationProgress() {
    Send(MIGRATION_END, {}, AnalyticPlatforms::Firebase);
}

}  // namespace Client::Scripts::React::Services
