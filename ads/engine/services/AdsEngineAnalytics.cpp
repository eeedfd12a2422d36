/*
 * Builds the ad test events and sends them through the analytics manager. Each Log method follows
 * the same path: it returns at once when the remote switch is off, takes the parameters from
 * Start, adds its own and passes them to Send. No state is kept between calls, and the switch is
 * asked anew on each one, so callers need not check it themselves.
 */
#include "ads/engine/services/AdsEngineAnalytics.h"

#include <sstream>

#include "ads/engine/data/AdsEngineRemoteInfo.h"
#include "core/tools/SessionManager.h"
#include "platform/analytics/AnalyticsManager.h"

namespace Orvanta::AdsEngine {
namespace {

using Analytics::EventParameters;

// The session id goes in before anything else, which makes it the first parameter; the Log methods
// add to the returned set.
EventParameters Start() {
    EventParameters parameters;
    parameters.insert_or_assign("session_id", Core::Tools::SessionManager::SessionID());
    return parameters;
}

// "id:revenue:floor:level" per entry, joined by ";".
std::string EntriesText(const std::vector<FloorEntry>& entries) {
    // An entry "a" with revenue 0.5, floor 2 and level 1 becomes "a:0.5:2:1". A value that is not
    // set is written as 0 and looks the same as a real 0. An empty list gives an empty text.
    std::ostringstream text;
    // Empty for the first entry only, so the text neither starts nor ends with ";".
    const char* separator = "";
    for (const FloorEntry& entry : entries) {
        text << separator << entry.AdUnitId << ':' << entry.Revenue.value_or(0) << ':'
             << entry.Floor.value_or(0) << ':' << entry.Level.value_or(0);
        separator = ";";
    }
    return text.str();
}

void Send(const char* name, const EventParameters& parameters) {
    Analytics::AnalyticsManager::LogEvent(name, parameters, true);
}

}  // namespace

bool AdsEngineAnalytics::Enabled() {
    return RemoteConfig::RemoteConfigManager::GetBool(AdsEngineRemoteKey::ads_test_events);
}

void AdsEngineAnalytics::LogFloorList(const std::vector<FloorEntry>& entries) {
    if (!Enabled())
        return;
    auto parameters = Start();
    parameters.insert_or_assign("entries", EntriesText(entries));
    Send(kFloorListEvent, parameters);
}

void AdsEngineAnalytics::LogLoaded(const FlooredAdInfo& info) {
    if (!Enabled())
        return;
    auto parameters = Start();
    parameters.insert_or_assign("ad_unit", info.Info.ADUnitIdentifier());
    parameters.insert_or_assign("network", info.Info.NetworkName());
    // The revenue goes out as the ad holds it, not in micros as in the planner's form.
    parameters.insert_or_assign("revenue", info.Info.Revenue());
    parameters.insert_or_assign("floor", static_cast<double>(info.Floor.value_or(0)));
    Send(kLoadedEvent, parameters);
}

void AdsEngineAnalytics::LogLoadFailed(const std::string& platform, const std::string& adUnitId, float floor,
                                       const std::string& error) {
    if (!Enabled())
        return;
    auto parameters = Start();
    parameters.insert_or_assign("platform", platform);
    parameters.insert_or_assign("ad_unit", adUnitId);
    parameters.insert_or_assign("floor", static_cast<double>(floor));
    parameters.insert_or_assign("error", error);
    Send(kLoadFailedEvent, parameters);
}

void AdsEngineAnalytics::LogClick(const Ads::IAdInfo& info, const std::string& placement) {
    if (!Enabled())
        return;
    auto parameters = Start();
    parameters.insert_or_assign("ad_unit", info.ADUnitIdentifier());
    parameters.insert_or_assign("placement", placement);
    Send(kClickEvent, parameters);
}

void AdsEngineAnalytics::LogPass(const std::vector<FloorEntry>& entries, float elapsedSeconds, float wait,
                                 int pass, const std::string& attempts) {
    if (!Enabled())
        return;
    auto parameters = Start();
    parameters.insert_or_assign("entries", EntriesText(entries));
    parameters.insert_or_assign("elapsed", static_cast<double>(elapsedSeconds));
    parameters.insert_or_assign("wait", static_cast<double>(wait));
    parameters.insert_or_assign("pass", pass);
    parameters.insert_or_assign("attempts", attempts);
    Send(kPassEvent, parameters);
}

}  // namespace Orvanta::AdsEngine
