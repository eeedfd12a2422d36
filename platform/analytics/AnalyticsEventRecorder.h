#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tools/OrderedDictionary.h"
#include "platform/analytics/AnalyticsParameters.h"

namespace Orvanta::Analytics {

// The parameters of one analytics event, in the order they were set.
using EventParameters = Core::Tools::OrderedDictionary<std::string, ParameterValue>;

struct AnalyticsEvent {
    std::string Name;
    EventParameters Parameters;
    // The platforms the event is for.
    AnalyticPlatforms Platforms = AnalyticPlatforms::None;
};

// The record of every event the analytics manager accepts, as its caller handed it over (without the common
// parameters): each is kept for the current App (tests read them) and written to the log's info level.
// Main thread only.
class AnalyticsEventRecorder {
  public:
    static void Send(std::string name, EventParameters parameters, AnalyticPlatforms platforms);
    // Every event sent in this App, oldest first.
    static const std::vector<AnalyticsEvent>& Events();
    static void Clear();
};

// The log form of a value: texts in double quotes, numbers in the invariant form, booleans as true or false,
// an absent value as null.
std::string ToLogText(const ParameterValue& value);
// The log line of an event: "[Analytics] name {parameter: value, ...}".
std::string EventLogLine(std::string_view name, const EventParameters& parameters);

}  // namespace Orvanta::Analytics
