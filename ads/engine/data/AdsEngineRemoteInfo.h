#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/engine/data/FloorTable.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::AdsEngine {

// The ad engine's remote settings; each member's name is its remote key.
enum class AdsEngineRemoteKey : std::int32_t {
    ads_multi_inters_on,
    ads_multi_inters_config_ios,
    ads_multi_inters_config_gp,
    ads_multi_inters_disable_b2b,
    ads_test_events,
    ads_adunits_timeout,
    ads_adunits_timeout_max,
    ads_adunits_retry_counts,
    ads_session_timeout,
    ads_up_mid_count,
    ads_max_load_as_average,
    predict_request_delay,
};

std::string_view RemoteKeyName(AdsEngineRemoteKey key);

// The engine's built-in defaults, one table per App; no key takes an empty remote text. The floor tables
// ("ads_multi_inters_config_*", a JSON object of ad-unit id to floor) default to none, the attempts per
// position ("ads_adunits_retry_counts", a JSON list of integers) to one attempt.
class AdsEngineRemoteInfo {
  public:
    static RemoteConfig::RemoteDefaultsOf<AdsEngineRemoteKey>& Defaults();

    // The platform's floor table; a value that is not a JSON object of numbers is logged and gives none.
    static FloorTable ReadFloorTable(bool ios);
    // The attempts per position; a value that is not a JSON list of integers, or an empty one, is logged
    // (when malformed) and gives [1].
    static std::vector<int> ReadAttempts();
};

}  // namespace Orvanta::AdsEngine
