#pragma once

#include <cstdint>
#include <string_view>

#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::RemoteConfig {

// The core module's remotely configurable settings; each member's name is its remote key.
enum class CoreModuleRemoteKey : std::int32_t {
    vibration,
    sounds,
    music,
    ads_expire_inter_timeout,
    ads_expire_reward_timeout,
    ads_on_banners,
    ad_inter_placements_off,
    inter_start,
    inter_delay,
    reward_inter_delay,
    banner_start,
    revenue_threshold,
    ab_test_name,
    ab_test_group,
    n_reward_completed,
    cpe_n_all,
    cmp_tcf_days,
    onboarding_game_end_events,
    coins_count,
    lives_start_level,
    max_lives,
    lives_enable,
    lives_restore_price,
    lives_restore_time,
};

std::string_view RemoteKeyName(CoreModuleRemoteKey key);

// The core module's defaults, registered by the remote-configuration start-up stage. inter_start,
// inter_delay and revenue_threshold take no negative remote value; the A/B test's name and group and the
// onboarding events may be empty. The table is made on first use in each App and may be changed before it
// is registered (the game replaces a few entries).
class ModuleRemoteValues {
  public:
    static RemoteDefaultsOf<CoreModuleRemoteKey>& Defaults();
};

}  // namespace Orvanta::RemoteConfig
