/*
 * Builds each event's parameters and hands them to the analytics manager. Both send paths go
 * through the same merge, which starts from freshly read defaults and then fills in the caller's
 * own, so neither path can apply a different precedence.
 */
#include "gametools/ADefaultAnalyticsService.h"

#include "platform/analytics/AnalyticsManager.h"

namespace Client::Scripts::Analytics::Services {

using Orvanta::Analytics::AnalyticPlatforms;
using Orvanta::Analytics::AnalyticsManager;
using Orvanta::Analytics::EventParameters;

EventParameters ADefaultAnalyticsService::GetParams() const {
    EventParameters values;
    // A null set of defaults is an ordinary case and leaves the list empty.
    if (const auto* defaults = DefaultParams())
        for (const auto& [name, getter] : *defaults)
            values.Add(name, getter());
    return values;
}

EventParameters ADefaultAnalyticsService::Merged(const EventParameters& parameters) const {
    EventParameters values = GetParams();
    for (const auto& [name, value] : parameters)
        if (!values.contains(name))
            values.Add(name, value);
    return values;
}

void ADefaultAnalyticsService::Send(std::string_view key, const EventParameters& parameters,
                                    AnalyticPlatforms platforms, bool ignoreDefaults) const {
    AnalyticsManager::LogEvent(key, Merged(parameters), platforms, ignoreDefaults);
}

void ADefaultAnalyticsService::SendOnce(std::string_view key, const EventParameters& parameters,
                                        AnalyticPlatforms platforms, bool ignoreDefaults) const {
    AnalyticsManager::LogOnce(key, key, Merged(parameters), platforms, ignoreDefaults);
}

}  // namespace Client::Scripts::Analytics::Services
