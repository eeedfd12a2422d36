/*
 * Builds the ads module's table of default remote settings and gives each App its own copy.
 * MakeDefaults pairs each key with a value and an optional check, and takes the remote name from
 * kNames through RemoteKeyName. A new setting therefore needs an enum member, a name at the same
 * position and an entry in the defaults.
 */
#include "ads/AdsRemoteInfo.h"

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/loop/App.h"
#include "platform/remoteconfig/RemoteConfigValue.h"
#include "platform/remoteconfig/RemoteValueValidators.h"

namespace Orvanta::Ads {
namespace {

using RemoteConfig::RemoteConfigValue;
using RemoteConfig::RemoteValueValidators;

// Indexed by the numeric value of AdsRemoteKey, so the order must match the enum; swapping two
// names would silently bind each key to the other's remote value.
constexpr std::array<std::string_view, 14> kNames{
    "ad_mediators_rules",
    "crosspromo_close_timeout",
    "crosspromo_on",
    "backfill_on",
    "prebinnding_on",
    "admob_test_device_ids",
    "ads_expire_inter_timeout",
    "ads_expire_reward_timeout",
    "ads_on_banners",
    "ad_inter_placements_off",
    "inter_start",
    "inter_delay",
    "reward_inter_delay",
    "banner_start",
};

const RemoteConfigValue::Validation kNotNegative = [](const RemoteConfigValue& value) {
    return RemoteValueValidators::IsGreaterOrEqualThen(value, 0);
};

struct Entry {
    AdsRemoteKey key;
    RemoteConfigValue::Value value;
    // Left empty for entries that name no check of their own.
    RemoteConfigValue::Validation validation = {};
};

// In the order the module adds them.
RemoteConfig::RemoteDefaultsOf<AdsRemoteKey> MakeDefaults() {
    using Key = AdsRemoteKey;
    const Entry defaults[] = {
        {Key::crosspromo_on, 1},
        {Key::backfill_on, 0},
        {Key::prebinnding_on, 0},
        {Key::ad_mediators_rules,
         std::string(R"({ "ironSource": "ironsource", "Applovin": "max", "default": "max" })"),
         [](const RemoteConfigValue& value) {
             // Valid JSON is not enough: it must parse as a map from text to text, so an array is
             // refused.
             return RemoteValueValidators::IsValidJson<std::map<std::string, std::string>>(value);
         }},
        {Key::crosspromo_close_timeout, 3},
        {Key::admob_test_device_ids, std::string()},
        {Key::ads_expire_inter_timeout, 3600},
        {Key::ads_expire_reward_timeout, 3600},
        {Key::ads_on_banners, 1},
        {Key::inter_start, 4, kNotNegative},
        {Key::inter_delay, 90, kNotNegative},
        {Key::ad_inter_placements_off, std::string(),
         [](const RemoteConfigValue& value) {
             // A minimum count of 0 lets a list with empty parts, such as "a,,b", pass.
             return RemoteValueValidators::IsSplitedByWithMinCount(value, 0, ',');
         }},
        {Key::reward_inter_delay, 1},
        {Key::banner_start, 1},
    };
    RemoteConfig::RemoteDefaultsOf<AdsRemoteKey> table;
    for (const Entry& entry : defaults)
        table.Add(entry.key, std::make_shared<RemoteConfigValue>(
                                 entry.value, std::string(RemoteKeyName(entry.key)), entry.validation));
    return table;
}

struct AdsDefaults {
    // Runs MakeDefaults when an App's instance is created, so changes made for one App don't reach
    // another.
    RemoteConfig::RemoteDefaultsOf<AdsRemoteKey> table = MakeDefaults();
};

}  // namespace

std::string_view RemoteKeyName(AdsRemoteKey key) {
    // A value outside the enum makes at() throw std::out_of_range instead of reading past the
    // table.
    return kNames.at(static_cast<std::size_t>(key));
}

RemoteConfig::RemoteDefaultsOf<AdsRemoteKey>& AdsRemoteInfo::Defaults() {
    return engine::App::Current().Local<AdsDefaults>().table;
}

}  // namespace Orvanta::Ads
