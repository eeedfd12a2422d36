#include "sdks/firebase/FirebaseAnalytics.h"

#include <utility>

#include "engine/loop/App.h"
#include "engine/tasks/MainThreadQueue.h"
#include "engine/text/NumberFormat.h"
#include "sdks/common/AnalyticsJournal.h"
#include "sdks/firebase/FirebaseAnalyticsControl.h"
#include "sdks/firebase/FirebaseApp.h"

namespace sdks::firebase {
namespace {

constexpr const char* kService = "Analytics";

std::string Describe(const std::vector<Parameter>& parameters) {
    std::string text = "{";
    for (const Parameter& parameter : parameters) {
        if (text.size() > 1)
            text += ", ";
        text += parameter.name + ": ";
        if (const auto* integer = std::get_if<std::int64_t>(&parameter.value))
            text += std::to_string(*integer);
        else if (const auto* number = std::get_if<double>(&parameter.value))
            text += engine::FormatNumber(*number);
        else
            text += std::get<std::string>(parameter.value);
    }
    return text + "}";
}

EventParameters Journalled(const std::vector<Parameter>& parameters) {
    EventParameters journalled;
    for (const Parameter& parameter : parameters)
        journalled.emplace_back(
            parameter.name,
            std::visit([](const auto& value) { return ParameterValue(value); }, parameter.value));
    return journalled;
}

}  // namespace

FirebaseAnalyticsControl& FirebaseAnalyticsControl::Current() {
    return engine::App::Current().Local<FirebaseAnalyticsControl>();
}

void FirebaseAnalytics::LogEvent(std::string_view name) {
    LogEvent(name, {});
}

void FirebaseAnalytics::LogEvent(std::string_view name, std::vector<Parameter> parameters) {
    engine::RunOnMainThread([name = std::string(name), parameters = std::move(parameters)]() mutable {
        auto& control = FirebaseAnalyticsControl::Current();
        if (!control._collectionEnabled)
            return;
        LogFirebase(FirebaseLogLevel::Info, kService, "event " + name + " " + Describe(parameters));
        AnalyticsJournal::Append("Firebase", name, Journalled(parameters));
        control._events.push_back({std::move(name), std::move(parameters)});
    });
}

void FirebaseAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    engine::RunOnMainThread([name = std::string(name), value = std::string(value)] {
        LogFirebase(FirebaseLogLevel::Info, kService, "user property " + name + " = " + value);
        FirebaseAnalyticsControl::Current()._userProperties[name] = value;
    });
}

void FirebaseAnalytics::SetUserId(std::string_view id) {
    engine::RunOnMainThread([id = std::string(id)] {
        LogFirebase(FirebaseLogLevel::Info, kService, "user id " + id);
        FirebaseAnalyticsControl::Current()._userId = id;
    });
}

void FirebaseAnalytics::ResetAnalyticsData() {
    engine::RunOnMainThread([] {
        LogFirebase(FirebaseLogLevel::Info, kService, "analytics data reset");
        auto& control = FirebaseAnalyticsControl::Current();
        control._userProperties.clear();
        control._userId.reset();
        ++control._resets;
    });
}

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    engine::RunOnMainThread([enabled] {
        LogFirebase(FirebaseLogLevel::Info, kService, enabled ? "collection on" : "collection off");
        FirebaseAnalyticsControl::Current()._collectionEnabled = enabled;
    });
}

}  // namespace sdks::firebase
