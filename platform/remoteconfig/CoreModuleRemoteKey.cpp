/*
 * Supplies the names and built-in defaults of the core module's remote keys. A key's number
 * selects its name, and MakeDefaults combines name, default, check and emptiness rule into one
 * value object per key. The finished table belongs to the current App and is handed out by
 * reference.
 */
#include "platform/remoteconfig/CoreModuleRemoteKey.h"

#include <array>
#include <string>

#include "engine/loop/App.h"
#include "platform/remoteconfig/RemoteValueValidators.h"

namespace Orvanta::RemoteConfig {
namespace {

// The order is the lookup: RemoteKeyName uses the enumerator's number as the index, so a new key
// needs its name at the matching place. Raise the size with it: a surplus name does not compile,
// but a missing one leaves an empty name at the end.
constexpr std::array<std::string_view, 24> kNames{
    "vibration",
    "sounds",
    "music",
    "ads_expire_inter_timeout",
    "ads_expire_reward_timeout",
    "ads_on_banners",
    "ad_inter_placements_off",
    "inter_start",
    "inter_delay",
    "reward_inter_delay",
    "banner_start",
    "revenue_threshold",
    "ab_test_name",
    "ab_test_group",
    "n_reward_completed",
    "cpe_n_all",
    "cmp_tcf_days",
    "onboarding_game_end_events",
    "coins_count",
    "lives_start_level",
    "max_lives",
    "lives_enable",
    "lives_restore_price",
    "lives_restore_time",
};

using Validation = RemoteConfigValue::Validation;

// Compares with the integer 0; the float revenue_threshold has its own check against 0.0f.
const Validation kNotNegative = [](const RemoteConfigValue& value) {
    return RemoteValueValidators::IsGreaterOrEqualThen(value, 0);
};

// An entry that gives just a key and a value gets no check and may not be empty.
struct Entry {
    CoreModuleRemoteKey key;
    RemoteConfigValue::Value value;
    Validation validation = {};
    bool canBeEmpty = false;
};

// The built-in defaults, in the order of the enumeration.
RemoteDefaultsOf<CoreModuleRemoteKey> MakeDefaults() {
    using Key = CoreModuleRemoteKey;
    const Entry defaults[] = {
        {Key::vibration, 1},
        {Key::sounds, 1},
        {Key::music, 1},
        {Key::ads_expire_inter_timeout, 3600},
        {Key::ads_expire_reward_timeout, 3600},
        {Key::ads_on_banners, 1},
        {Key::ad_inter_placements_off, std::string(),
         [](const RemoteConfigValue& value) {
             return RemoteValueValidators::IsSplitedByWithMinCount(value, 0, ',');
         }},
        {Key::inter_start, 4, kNotNegative},
        {Key::inter_delay, 90, kNotNegative},
        {Key::reward_inter_delay, 1},
        {Key::banner_start, 1},
        {Key::revenue_threshold, 0.0f,
         [](const RemoteConfigValue& value) {
             return RemoteValueValidators::IsGreaterOrEqualThen(value, 0.0f);
         }},
        {Key::ab_test_name, std::string(), {}, true},
        {Key::ab_test_group, std::string(), {}, true},
        {Key::n_reward_completed, -1},
        {Key::cpe_n_all, 40},
        {Key::cmp_tcf_days, 7},
        {Key::onboarding_game_end_events, std::string(), {}, true},
        {Key::coins_count, 20},
        {Key::lives_start_level, 4},
        {Key::max_lives, 5},
        {Key::lives_enable, 1},
        {Key::lives_restore_price, 50},
        {Key::lives_restore_time, 900},
    };
    RemoteDefaultsOf<CoreModuleRemoteKey> table;
    // Names are looked up by key, so reordering the entries above cannot attach a name to the
    // wrong default.
    for (const Entry& entry : defaults)
        table.Add(entry.key,
                  std::make_shared<RemoteConfigValue>(entry.value, std::string(RemoteKeyName(entry.key)),
                                                      entry.validation, entry.canBeEmpty));
    return table;
}

// Another App builds its own value objects, so changes to one App's defaults do not carry over.
struct DefaultsState {
    RemoteDefaultsOf<CoreModuleRemoteKey> defaults = MakeDefaults();
};

}  // namespace

std::string_view RemoteKeyName(CoreModuleRemoteKey key) {
    // A number outside the 24 names throws std::out_of_range; a negative one becomes a huge index
    // and throws as well.
    return kNames.at(static_cast<size_t>(key));
}

// The reference is mutable: a change made through it is seen by later callers in the same App.
RemoteDefaultsOf<CoreModuleRemoteKey>& ModuleRemoteValues::Defaults() {
    return engine::App::Current().Local<DefaultsState>().defaults;
}

}  // namespace Orvanta::RemoteConfig
