/*
 * Holds the analytics configuration for the current App and passes events on to Firebase. The
 * specific events and LogOnce end in LogEvent, which merges in the default parameters, logs the
 * result and converts it for Firebase. The configuration comes from PreInitialize; before that,
 * events still go out, only without defaults. What must outlast a run, the user id and the
 * once-only marks, is kept in PlayerPrefs instead of the App's state.
 */
#include "platform/analytics/AnalyticsManager.h"

#include <type_traits>
#include <utility>
#include <vector>

#include "core/tools/SessionManager.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "sdks/adjust/Adjust.h"
#include "sdks/facebook/Facebook.h"
#include "sdks/firebase/FirebaseAnalytics.h"

namespace Orvanta::Analytics {
namespace {

struct ManagerState {
    std::optional<AnalyticsParameters> parameters;
    UninstallTrackingPushTokenRequestMode pushTokenRequestMode =
        UninstallTrackingPushTokenRequestMode::Automatic;
    bool initializeStarted = false;
};

// Tied to the current App, so another App starts with no configuration and with the flag down.
ManagerState& State() {
    return engine::App::Current().Local<ManagerState>();
}

// Changing this key would cut installations off from their stored id, and each would get a new
// one.
constexpr const char* kUserIdKey = "analytics_user_id";

// 32 random hexadecimal digits from the App's random source.
std::string NewUserId() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    for (int word = 0; word < 4; ++word) {
        // Each of the four words yields eight digits, lowest four bits first: 0x12345678 becomes
        // "87654321".
        std::uint32_t bits = engine::App::Current().RandomSource().NextUInt32();
        for (int digit = 0; digit < 8; ++digit, bits >>= 4)
            id.push_back(kDigits[bits & 0xF]);
    }
    return id;
}

// Gives nothing for an absent value. Integers widen to 64 bits and floating-point values to
// double.
std::optional<sdks::firebase::Parameter> ToFirebase(const std::string& name, const ParameterValue& value) {
    using Value = decltype(sdks::firebase::Parameter::value);
    std::optional<Value> converted = std::visit(
        [](const auto& held) -> std::optional<Value> {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return std::nullopt;
            else if constexpr (std::is_same_v<T, std::string>)
                return Value(held);
            else if constexpr (std::is_same_v<T, bool>)
                return Value(std::int64_t{held ? 1 : 0});
            else if constexpr (std::is_integral_v<T>)
                return Value(static_cast<std::int64_t>(held));
            else
                return Value(static_cast<double>(held));
        },
        value);
    if (!converted)
        return std::nullopt;
    return sdks::firebase::Parameter{name, std::move(*converted)};
}

}  // namespace

void AnalyticsManager::LogEvent(std::string_view eventKey, const EventParameters& parameters,
                                AnalyticPlatforms platforms, bool ignoreDefaults) {
    // A copy, since the caller's parameters must not gain the defaults.
    EventParameters all = parameters;
    const auto& configuration = State().parameters;
    // Every getter runs for each such event, even when its value is then discarded because the
    // event already has that name. Example: own {level: 3} with defaults {level: 1, lang: "en"}
    // gives {level: 3, lang: "en"}.
    if (!ignoreDefaults && configuration && configuration->DefaultParamsGetters)
        for (const auto& [name, getter] : *configuration->DefaultParamsGetters)
            all.try_emplace(name, getter());
    // Logged whatever the platforms are, so an event that is not for Firebase still shows up here.
    engine::Log::Info(EventLogLine(eventKey, all));
    if (HasFlag(platforms, AnalyticPlatforms::Firebase)) {
        std::vector<sdks::firebase::Parameter> firebaseParameters;
        for (const auto& [name, value] : all)
            if (auto converted = ToFirebase(name, value))
                firebaseParameters.push_back(std::move(*converted));
        sdks::firebase::FirebaseAnalytics::LogEvent(eventKey, std::move(firebaseParameters));
    }
}

void AnalyticsManager::LogOnce(std::string_view eventKey, std::string_view onceKey,
                               const EventParameters& parameters, AnalyticPlatforms platforms,
                               bool ignoreDefaults) {
    // Only the presence of the key counts, not its value.
    if (engine::PlayerPrefs::HasKey(onceKey))
        return;
    // The mark is saved before the event is logged: if the game ends in between, the event is lost
    // rather than sent a second time at the next run.
    engine::PlayerPrefs::SetInt(onceKey, 1);
    engine::PlayerPrefs::Save();
    LogEvent(eventKey, parameters, platforms, ignoreDefaults);
}

void AnalyticsManager::PreInitialize(AnalyticsParameters parameters) {
    // Replaces the whole earlier configuration; nothing is merged.
    State().parameters = std::move(parameters);
}

void AnalyticsManager::SetUninstallTrackingPushTokenRequestMode(UninstallTrackingPushTokenRequestMode mode) {
    State().pushTokenRequestMode = mode;
}

void AnalyticsManager::Initialize() {
    // Sets the flag and nothing else; LogEvent does not depend on it.
    State().initializeStarted = true;
}

// Refers to the live state, so a later PreInitialize changes what a kept reference shows.
const std::optional<AnalyticsParameters>& AnalyticsManager::Parameters() {
    return State().parameters;
}

UninstallTrackingPushTokenRequestMode AnalyticsManager::PushTokenRequestMode() {
    return State().pushTokenRequestMode;
}

bool AnalyticsManager::IsInitializeStarted() {
    return State().initializeStarted;
}

void AnalyticsManager::TermsAndPrivacyAction(std::string action) {
    EventParameters parameters;
    parameters.Add("session_id", Core::Tools::SessionManager::SessionID());
    parameters.Add("action", std::move(action));
    LogEvent("terms_and_privacy_action", parameters, AnalyticPlatforms::Firebase);
}

void AnalyticsManager::SendResetProgress() {
    EventParameters parameters;
    parameters.Add("session_id", Core::Tools::SessionManager::SessionID());
    LogEvent("user_data_erase", parameters, AnalyticPlatforms::Firebase);
}

void AnalyticsManager::FogetMe() {
    // Before PreInitialize the default platform set of AnalyticsParameters applies, so a request
    // to forget the player is not dropped for lack of a configuration.
    const AnalyticPlatforms platforms = State().parameters ? State().parameters->AllAnalyticsPlatforms
                                                           : AnalyticsParameters{}.AllAnalyticsPlatforms;
    if (HasFlag(platforms, AnalyticPlatforms::Firebase)) {
        sdks::firebase::FirebaseAnalytics::ResetAnalyticsData();
        sdks::firebase::FirebaseAnalytics::SetAnalyticsCollectionEnabled(false);
    }
    if (HasFlag(platforms, AnalyticPlatforms::Adjust))
        sdks::adjust::Adjust::GdprForgetMe();
}

std::string AnalyticsManager::GetUserId() {
    std::string id = engine::PlayerPrefs::GetString(kUserIdKey);
    // An empty stored text counts as no id. Once stored, the same id is returned by later calls.
    if (id.empty()) {
        id = NewUserId();
        engine::PlayerPrefs::SetString(kUserIdKey, id);
    }
    return id;
}

void AnalyticsManager::FacebookManualInitialize() {
    const auto& parameters = Parameters();
    // The configuration is tested first because the platform check reads through it. Calling again
    // after the SDK has started does nothing.
    if (!parameters || !HasFlag(parameters->AllAnalyticsPlatforms, AnalyticPlatforms::Facebook) ||
        sdks::facebook::Facebook::IsInitialized())
        return;
    sdks::facebook::Facebook::Init({});
}

}  // namespace Orvanta::Analytics
