#include "ads/AdsRemoteInfo.h"

#include <array>

#include "engine/loop/App.h"

namespace Orvanta::Ads {
namespace {

constexpr std::array<std::string_view, 6> kNames{
    "crosspromo_on",           "backfill_on",        "prebinnding_on", "inter_start",
    "ad_inter_placements_off", "reward_inter_delay",
};

struct AdsDefaults {
    RemoteConfig::RemoteDefaultsOf<AdsRemoteKey> table;
};

}  // namespace

std::string_view RemoteKeyName(AdsRemoteKey key) {
    return kNames.at(static_cast<std::size_t>(key));
}

RemoteConfig::RemoteDefaultsOf<AdsRemoteKey>& AdsRemoteInfo::Defaults() {
    return engine::App::Current().Local<AdsDefaults>().table;
}

}  // namespace Orvanta::Ads
