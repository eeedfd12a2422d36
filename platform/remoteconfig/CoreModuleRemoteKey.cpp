#include "platform/remoteconfig/CoreModuleRemoteKey.h"

#include <array>
#include <string>

#include "engine/loop/App.h"

namespace Orvanta::RemoteConfig {
namespace {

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

// The built-in defaults, in the order of the enumeration.
RemoteDefaultsOf<CoreModuleRemoteKey> MakeDefaults() {
    using Key = CoreModuleRemoteKey;
    const std::pair<Key, RemoteConfigValue::Value> defaults[] = {
        {Key::vibration, 1},
        {Key::sounds, 1},
        {Key::music, 1},
        {Key::ads_expire_inter_timeout, 3600},
        {Key::ads_expire_reward_timeout, 3600},
        {Key::ads_on_banners, 1},
        {Key::ad_inter_placements_off, std::string()},
        {Key::inter_start, 4},
        {Key::inter_delay, 90},
        {Key::reward_inter_delay, 1},
        {Key::banner_start, 1},
        {Key::revenue_threshold, 0.0f},
        {Key::ab_test_name, std::string()},
        {Key::ab_test_group, std::string()},
        {Key::n_reward_completed, -1},
        {Key::cpe_n_all, 40},
        {Key::cmp_tcf_days, 7},
        {Key::onboarding_game_end_events, std::string()},
        {Key::coins_count, 20},
        {Key::lives_start_level, 4},
        {Key::max_lives, 5},
        {Key::lives_enable, 1},
        {Key::lives_restore_price, 50},
        {Key::lives_restore_time, 900},
    };
    RemoteDefaultsOf<CoreModuleRemoteKey> table;
    for (const auto& [key, value] : defaults)
        table.Add(key, std::make_shared<RemoteConfigValue>(value, std::string(RemoteKeyName(key))));
    return table;
}

struct DefaultsState {
    RemoteDefaultsOf<CoreModuleRemoteKey> defaults = MakeDefaults();
};

}  // namespace

std::string_view RemoteKeyName(CoreModuleRemoteKey key) {
    return kNames.at(static_cast<size_t>(key));
}

RemoteDefaultsOf<CoreModuleRemoteKey>& ModuleRemoteValues::Defaults() {
    return engine::App::Current().Local<DefaultsState>().defaults;
}

}  // namespace Orvanta::RemoteConfig
