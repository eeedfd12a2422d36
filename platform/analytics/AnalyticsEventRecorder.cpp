/*
 * Keeps sent events in a list that belongs to the current App and turns events into log text. Send
 * formats and logs an event before storing it; EventLogLine builds the line and leaves each value
 * to ToLogText. Both formatters touch no state, so other code can use them without recording
 * anything.
 */
#include "platform/analytics/AnalyticsEventRecorder.h"

#include <type_traits>
#include <utility>

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/text/NumberFormat.h"

namespace Orvanta::Analytics {
namespace {

struct RecorderState {
    std::vector<AnalyticsEvent> events;
};

RecorderState& State() {
    return engine::App::Current().Local<RecorderState>();
}

}  // namespace

void AnalyticsEventRecorder::Send(std::string name, EventParameters parameters, AnalyticPlatforms platforms) {
    AnalyticsEvent event{std::move(name), std::move(parameters), platforms};
    // Has to come before the move below, which leaves the event's name and parameters unspecified.
    engine::Log::Info(EventLogLine(event.Name, event.Parameters));
    State().events.push_back(std::move(event));
}

// Refers to the live list: a later Send may reallocate it and invalidate references to its
// elements, and Clear empties it.
const std::vector<AnalyticsEvent>& AnalyticsEventRecorder::Events() {
    return State().events;
}

void AnalyticsEventRecorder::Clear() {
    State().events.clear();
}

// Example: level = 3 and mode = "hard" on the event "start" give [Analytics] start {level: 3,
// mode: "hard"}; without parameters the braces stay empty.
std::string EventLogLine(std::string_view name, const EventParameters& parameters) {
    std::string line = "[Analytics] " + std::string(name) + " {";
    bool first = true;
    for (const auto& [parameter, value] : parameters) {
        line += (first ? "" : ", ") + parameter + ": " + ToLogText(value);
        first = false;
    }
    return line + "}";
}

// The quotes tell the text "3" from the number 3. Quotes inside a text are not escaped.
std::string ToLogText(const ParameterValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "null";
            else if constexpr (std::is_same_v<T, std::string>)
                return "\"" + held + "\"";
            else if constexpr (std::is_same_v<T, bool>)
                return held ? "true" : "false";
            else
                return engine::FormatNumber(held);
        },
        value);
}

}  // namespace Orvanta::Analytics
