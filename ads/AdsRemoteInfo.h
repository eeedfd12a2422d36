#pragma once

#include <cstdint>
#include <string_view>

#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::Ads {

// The ads module's remotely configurable settings; each member's name is its remote key.
enum class AdsRemoteKey : std::int32_t {
    ad_mediators_rules,
    crosspromo_close_timeout,
    crosspromo_on,
    backfill_on,
    prebinnding_on,
    admob_test_device_ids,
    ads_expire_inter_timeout,
    ads_expire_reward_timeout,
    ads_on_banners,
    ad_inter_placements_off,
    inter_start,
    inter_delay,
    reward_inter_delay,
    banner_start,
};

std::string_view RemoteKeyName(AdsRemoteKey key);

// The ads module's built-in defaults, one table per App, made on first use and changeable in place until the
// ads module's stage registers it (the game's first stages replace a few). A fetched value must pass its
// check or the default holds: "ad_mediators_rules" a JSON object of texts, "inter_start" and "inter_delay"
// not negative; no key takes an empty remote text.
class AdsRemoteInfo {
  public:
    static RemoteConfig::RemoteDefaultsOf<AdsRemoteKey>& Defaults();
};

}  // namespace Orvanta::Ads
