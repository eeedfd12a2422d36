/*
 * Names the engine's remote settings, builds their defaults and reads the two that hold JSON. The
 * enum value is the index into the names, and the defaults take their names from the same place,
 * so both follow one order. The readers get their text from RemoteConfigManager and turn malformed
 * JSON into a warning and a fallback value.
 */
#include "ads/engine/data/AdsEngineRemoteInfo.h"

#include <array>
#include <map>
#include <memory>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "platform/remoteconfig/RemoteConfigValue.h"

namespace Orvanta::AdsEngine {
namespace {

using RemoteConfig::RemoteConfigManager;
using RemoteConfig::RemoteConfigValue;

// Must keep the order of AdsEngineRemoteKey: ads_test_events has the value 4 and picks the fifth
// name. A key added to the enum needs its name at the same position here and the array size
// raised.
constexpr std::array<std::string_view, 12> kNames{
    "ads_multi_inters_on",
    "ads_multi_inters_config_ios",
    "ads_multi_inters_config_gp",
    "ads_multi_inters_disable_b2b",
    "ads_test_events",
    "ads_adunits_timeout",
    "ads_adunits_timeout_max",
    "ads_adunits_retry_counts",
    "ads_session_timeout",
    "ads_up_mid_count",
    "ads_max_load_as_average",
    "predict_request_delay",
};

RemoteConfig::RemoteDefaultsOf<AdsEngineRemoteKey> MakeDefaults() {
    using Key = AdsEngineRemoteKey;
    // The JSON defaults are spelled as std::string so that they are held as text, next to the
    // plain integers.
    const std::pair<Key, RemoteConfigValue::Value> defaults[] = {
        {Key::ads_multi_inters_on, 1},
        {Key::ads_multi_inters_config_ios, std::string("{}")},
        {Key::ads_multi_inters_config_gp, std::string("{}")},
        {Key::ads_multi_inters_disable_b2b, 0},
        {Key::ads_test_events, 0},
        {Key::ads_adunits_timeout, 10},
        {Key::ads_adunits_timeout_max, 120},
        {Key::ads_adunits_retry_counts, std::string("[1]")},
        {Key::ads_session_timeout, 1800},
        {Key::ads_up_mid_count, 3},
        {Key::ads_max_load_as_average, 0},
        {Key::predict_request_delay, 5},
    };
    RemoteConfig::RemoteDefaultsOf<AdsEngineRemoteKey> table;
    for (const auto& entry : defaults)
        table.Add(entry.first,
                  std::make_shared<RemoteConfigValue>(entry.second, std::string(RemoteKeyName(entry.first))));
    return table;
}

// Constructing it fills the table, so the App's local copy needs no separate set-up step.
struct EngineDefaults {
    RemoteConfig::RemoteDefaultsOf<AdsEngineRemoteKey> table = MakeDefaults();
};

}  // namespace

// A value outside the enum makes at() throw std::out_of_range instead of reading past the array.
std::string_view RemoteKeyName(AdsEngineRemoteKey key) {
    return kNames.at(static_cast<std::size_t>(key));
}

RemoteConfig::RemoteDefaultsOf<AdsEngineRemoteKey>& AdsEngineRemoteInfo::Defaults() {
    return engine::App::Current().Local<EngineDefaults>().table;
}

FloorTable AdsEngineRemoteInfo::ReadFloorTable(bool ios) {
    const AdsEngineRemoteKey key = ios ? AdsEngineRemoteKey::ads_multi_inters_config_ios
                                       : AdsEngineRemoteKey::ads_multi_inters_config_gp;
    const std::string text = RemoteConfigManager::GetString(key);
    try {
        // The default "{}" parses to an empty map and so gives an empty table without a warning.
        return FloorTable(engine::json::FromJson<std::map<std::string, float>>(text));
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("[Ads engine] The floor table \"") +
                             std::string(RemoteKeyName(key)) +
                             "\" is not a JSON object of floors: " + error.what());
        return {};
    }
}

std::vector<int> AdsEngineRemoteInfo::ReadAttempts() {
    const std::string text = RemoteConfigManager::GetString(AdsEngineRemoteKey::ads_adunits_retry_counts);
    std::vector<int> attempts;
    try {
        attempts = engine::json::FromJson<std::vector<int>>(text);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("[Ads engine] \"ads_adunits_retry_counts\" is not a JSON list of "
                                         "integers: ") +
                             error.what());
    }
    // Serves two cases: malformed text, where the assignment above never happened, and a valid
    // "[]", which gets here without a warning. Callers can therefore rely on at least one entry.
    if (attempts.empty())
        attempts = {1};
    return attempts;
}

}  // namespace Orvanta::AdsEngine
