#pragma once

#include <cstdint>
#include <string_view>

#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::Ads {

// The ads module's remotely configurable settings that the game replaces; each member's name is its remote
// key.
enum class AdsRemoteKey : std::int32_t {
    crosspromo_on,
    backfill_on,
    prebinnding_on,
    inter_start,
    ad_inter_placements_off,
    reward_inter_delay,
};

std::string_view RemoteKeyName(AdsRemoteKey key);

// The ads module's built-in defaults, one table per App. The ad engine is not built, so the table holds no
// key yet and the game's replacements change nothing.
class AdsRemoteInfo {
  public:
    static RemoteConfig::RemoteDefaultsOf<AdsRemoteKey>& Defaults();
};

}  // namespace Orvanta::Ads
