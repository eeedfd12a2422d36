#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdks::firebase {

// One parameter of a Firebase Analytics event: a 64-bit integer, a 64-bit float or a text.
struct Parameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const Parameter&) const = default;
};

// Firebase Analytics. Calls may come from any thread; the stand-in takes them over on the main thread, at
// once when called there, else at the next frame. While collection is switched off events are dropped.
class FirebaseAnalytics {
  public:
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::vector<Parameter> parameters);
    static void SetUserProperty(std::string_view name, std::string_view value);
    static void SetUserId(std::string_view id);
    // Forgets the user id and the user properties.
    static void ResetAnalyticsData();
    static void SetAnalyticsCollectionEnabled(bool enabled);
};

}  // namespace sdks::firebase
