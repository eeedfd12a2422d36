/*
 * Hands both erase requests straight to the SDK's static analytics manager and keeps no state
 * between the calls.
 */
#include "app/analytics/EraseDataAnalytics.h"

#include "platform/analytics/AnalyticsManager.h"

namespace Client::Analytics {

void EraseDataAnalytics::SendResetProgress() {
    Orvanta::Analytics::AnalyticsManager::SendResetProgress();
}

void EraseDataAnalytics::ForgetMe() {
    Orvanta::Analytics::AnalyticsManager::FogetMe();
}

}  // namespace Client::Analytics
