#include "app/analytics/GameplayProgressionAnalytics.h"

#include "platform/analytics/AnalyticsManager.h"

namespace Client::Analytics {

using Orvanta::Analytics::AnalyticPlatforms;
using Orvanta::Analytics::AnalyticsManager;
using Orvanta::Analytics::EventParameters;

void GameplayProgressionAnalytics::SendMainContentCompleted(std::int32_t levelCount,
                                                            std::int32_t themeCount) {
    EventParameters parameters;
    parameters.Add("level_count", levelCount);
    parameters.Add("theme_count", themeCount);
    AnalyticsManager::LogOnce(MAIN_CONTENT_COMPLETION_EVENT, MAIN_CONTENT_COMPLETION_EVENT, parameters,
                              AnalyticPlatforms::Firebase);
}

}  // namespace Client::Analytics
