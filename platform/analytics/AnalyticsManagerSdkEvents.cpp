// The analytics manager's own events: levels, A/B test, terms, consent, tracking permission, push and
// erasure, and the A/B test's remote hooks.
#include <string>

#include "core/tools/SessionManager.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/AnalyticsManagerState.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "sdks/firebase/FirebaseAnalytics.h"

namespace Orvanta::Analytics {

using namespace detail;
using RemoteConfig::CoreModuleRemoteKey;
using RemoteConfig::RemoteConfigManager;

namespace {

constexpr const char* kCpeNAllKey = "cpe_n_all";

// The remote text of a core key; empty where the core keys are not registered, as in a program without the
// core module: then there is no A/B test.
std::string CoreRemoteText(CoreModuleRemoteKey key) {
    // Only the argument error is turned into an empty text; any other exception passes on to the
    // caller.
    try {
        return RemoteConfigManager::GetString(key);
    } catch (const engine::ArgumentError&) {
        return {};
    }
}

// An event of the session's "session_id" and the given parameters, to the main platforms.
void SendWithSession(std::string_view eventKey, EventParameters extra = {}) {
    // "session_id" is put in here because the event goes out without the common parameters, which
    // would otherwise bring it. An extra of the same name would replace it.
    EventParameters parameters = WithSessionId();
    for (auto& [name, value] : extra)
        parameters.insert_or_assign(name, std::move(value));
    AnalyticsManager::LogEvent(eventKey, parameters, true);
}

}  // namespace

namespace detail {

void OnFetchCompleteHandler(bool success) {
    if (!success)
        return;
    const std::string name = CoreRemoteText(CoreModuleRemoteKey::ab_test_name);
    const std::string group = CoreRemoteText(CoreModuleRemoteKey::ab_test_group);
    // The cached text has the form "colours:blue". If either half is missing it becomes "none",
    // even when an earlier fetch had set a pair; a failed fetch leaves the earlier text in place.
    State().abTestCached = name.empty() || group.empty() ? "none" : name + ":" + group;
}

}  // namespace detail

void AnalyticsManager::SendCPEnAll(std::int32_t completedLevelsCount) {
    const auto& cpeNAll = State().cpeNAll;
    // The getter must be set before the first call, otherwise this throws even if the event has
    // already gone out.
    if (!cpeNAll)
        throw engine::NotImplementedError("Set _cpeNAll in InitializeClient");
    // The count must equal the remote value exactly: with 25, neither 24 nor 26 sends anything.
    // The stored mark is checked first, so the remote value is no longer read once the event has
    // been logged.
    if (engine::PlayerPrefs::HasKey(kCpeNAllKey) || completedLevelsCount != cpeNAll())
        return;
    EventParameters parameters;
    parameters.insert_or_assign("triggering_level", completedLevelsCount);
    // The same key serves as mark and as event name. Adjust is added to the main platforms for
    // this event, and the common parameters are left out.
    LogOnce(kCpeNAllKey, kCpeNAllKey, parameters, MainWith(AnalyticPlatforms::Adjust), true);
}

void AnalyticsManager::SendABTest(std::string_view test, std::string_view group) {
    EventParameters parameters;
    parameters.insert_or_assign("test_name", std::string(test));
    parameters.insert_or_assign("group_name", std::string(group));
    // The session id is added last here, unlike in SendWithSession, so the parameters go out as
    // test_name, group_name, session_id.
    parameters.insert_or_assign("session_id", Core::Tools::SessionManager::SessionID());
    LogEvent("ab_test", parameters, true);
}

void AnalyticsManager::TermsAndPrivacyShow() {
    SendWithSession("terms_and_privacy_show");
}

void AnalyticsManager::TermsAndPrivacyAction(std::string_view action) {
    SendWithSession("terms_and_privacy_action", {{"action", std::string(action)}});
}

void AnalyticsManager::ConsentStatus(std::string_view status) {
    SendWithSession("consent_status", {{"status", std::string(status)}});
}

void AnalyticsManager::ConsentShow() {
    SendWithSession("consent_show");
}

void AnalyticsManager::ConsentAction(bool adsAll, std::int32_t countAllow) {
    SendWithSession("consent_action", {{"ads_permissions", adsAll}, {"all_permissions", countAllow}});
}

// A granted permission sends two events, "att_action" with "accepted" and then "att_allow"; a
// refusal sends only "att_action" with "rejected".
void AnalyticsManager::IDFAAction(bool isGranted) {
    SendWithSession("att_action", {{"action", std::string(isGranted ? "accepted" : "rejected")}});
    if (isGranted)
        SendWithSession("att_allow");
}

void AnalyticsManager::SendNotificationPermissionAction(std::string_view action) {
    SendWithSession("push_action", {{"action", std::string(action)}});
}

void AnalyticsManager::SendNotificationOpen(std::string_view key, std::string_view notificationTime) {
    SendWithSession("push_open",
                    {{"key", std::string(key)}, {"notification_time", std::string(notificationTime)}});
}

void AnalyticsManager::SendResetProgress() {
    SendWithSession("user_data_erase");
}

// Reports an A/B pair once by comparing the fetched name and group with the pair kept locally. A
// change in either half counts as a new pair.
void AnalyticsManager::CheckAb(bool isFetched) {
    if (!isFetched)
        return;
    constexpr auto kNameKey = CoreModuleRemoteKey::ab_test_name;
    constexpr auto kGroupKey = CoreModuleRemoteKey::ab_test_group;
    const std::string name = CoreRemoteText(kNameKey);
    const std::string group = CoreRemoteText(kGroupKey);
    // Half a pair is ignored and leaves the local copy as it was, so a pair that later arrives
    // complete is still compared with the last complete one.
    if (name.empty() || group.empty())
        return;
    // The keys are checked before their values are read, so a first run, with nothing kept
    // locally, goes on to report.
    if (RemoteConfigManager::HasLocalKey(kNameKey) && RemoteConfigManager::HasLocalKey(kGroupKey) &&
        RemoteConfigManager::GetLocalString(kNameKey) == name &&
        RemoteConfigManager::GetLocalString(kGroupKey) == group)
        return;
    // The pair is kept locally before the event is logged. This is what stops the next fetch, or a
    // later run, from reporting the same pair again.
    RemoteConfigManager::SetLocalString(kNameKey, name);
    RemoteConfigManager::SetLocalString(kGroupKey, group);
    sdks::firebase::FirebaseAnalytics::SetUserProperty("ab_test_name", name);
    sdks::firebase::FirebaseAnalytics::SetUserProperty("ab_group_name", group);
    engine::Log::Info("[CheckAb] Setup AbName=" + name + " AbGroup=" + group);
    SendABTest(name, group);
}

}  // namespace Orvanta::Analytics
