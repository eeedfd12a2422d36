/*
 * Passes events on as the engine's custom events, with parameters converted by
 * Tools::ToSdkParameters. LogEvent does not consult the initialised flag.
 */
#include "platform/analytics/platforms/EngineAnalyticsPlatform.h"

#include "platform/analytics/AnalyticsTools.h"
#include "sdks/engineanalytics/EngineAnalytics.h"

namespace Orvanta::Analytics {

engine::Task<> EngineAnalyticsPlatform::Initialize(std::function<void()> onInitCallback) {
    // Set before the callback, so a callback that asks IsInitialized gets true.
    _isInitialized = true;
    onInitCallback();
    co_return;
}

void EngineAnalyticsPlatform::LogEvent(std::string_view eventKey, EventParameters& parameters) {
    sdks::engineanalytics::EngineAnalytics::CustomEvent(eventKey, Tools::ToSdkParameters(parameters));
}

}  // namespace Orvanta::Analytics
