/*
 * Each sender fills a fresh parameter set and logs it as one event. Strings are passed on as
 * given, so callers have to keep to the agreed values.
 */
#include "gameplay/popups/PopupsAnalytics.h"

#include "platform/analytics/AnalyticsManager.h"

namespace Client::Game {

using Orvanta::Analytics::AnalyticPlatforms;
using Orvanta::Analytics::AnalyticsManager;
using Orvanta::Analytics::EventParameters;

void PopupsAnalytics::SendDailyModePopupAction(const std::string& action) {
    EventParameters parameters;
    parameters.Add("action", action);
    AnalyticsManager::LogEvent("daily_mode_popup_action", parameters, AnalyticPlatforms::Firebase);
}

void PopupsAnalytics::SendStartPopupShow(const std::string& type) {
    EventParameters parameters;
    parameters.Add("type", type);
    AnalyticsManager::LogEvent("block_start_popup_show", parameters, AnalyticPlatforms::Firebase);
}

// StartGamePopup gives the same type here as in its show event: cancelling a saved game sends
// "continue" with "cancel".
void PopupsAnalytics::SendStartPopupAction(const std::string& type, const std::string& action) {
    EventParameters parameters;
    parameters.Add("type", type);
    parameters.Add("action", action);
    AnalyticsManager::LogEvent("block_start_popup_action", parameters, AnalyticPlatforms::Firebase);
}

}  // namespace Client::Game
